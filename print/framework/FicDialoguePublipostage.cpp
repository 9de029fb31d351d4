/*
 * Asks, before a mailing, whether to print everything and e-mail a copy or to e-mail first and
 * print the rest. Executer builds the dialog, hands it the caller's two procedures and runs it
 * modally; the first procedure words the choices on each show, before the width is fitted to them,
 * and the second reads the answer once on closing. Configurer is the ready-made wording a caller
 * can use in its opening procedure, and MailPuisImpression reads the answer. The dialog is
 * destroyed when Executer returns, so the closing procedure must copy out what it needs.
 */
#include "print/framework/FicDialoguePublipostage.h"

#include <algorithm>

#include <memory>

#include "app/noyau/WinApplicationZem.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

const Traduction::TTexte TextesPublipostage[] = {
    {"FicDialoguePublipostageTitre", "Publipostage"},
    {"FicDialoguePublipostageImprimerMailDoubleDestinataires",
     "Imprimer et envoyer un double par email aux destinataires qui le souhaitent"},
    {"FicDialoguePublipostageImprimerMailDestinataires",
     "Envoyer par email aux destinataires qui le souhaitent et imprimer les autres"},
    {"FicDialoguePublipostageMailOnly", "Envoyer par email uniquement"},
    {"FicDialoguePublipostageImprimerMailDoubleProfesseurs",
     "Imprimer et envoyer un double par email aux professeurs qui le souhaitent"},
    {"FicDialoguePublipostageImprimerMailProfesseurs",
     "Envoyer par email aux professeurs qui le souhaitent et imprimer les autres"},
    {"FicDialoguePublipostageImprimerMailDoubleResponsables",
     "Imprimer et envoyer un double par email aux parents qui le souhaitent"},
    {"FicDialoguePublipostageImprimerMailResponsables",
     "Envoyer par email aux parents qui le souhaitent et imprimer les autres"},
    {"FicDialoguePublipostageImprimerMailDoubleEleves",
     "Imprimer et envoyer un double par email aux élèves qui le souhaitent"},
    {"FicDialoguePublipostageImprimerMailEleves",
     "Envoyer par email aux élèves qui le souhaitent et imprimer les autres"},
};

std::string TraduirePublipostage(const char* cle) { return Traduction::Traduire(cle); }

}  // namespace

TFicheDialoguePublipostage::TFicheDialoguePublipostage(QWidget* owner)
    : TXeSkinFormArrondie(owner, "Publipostage des ...") {
  setObjectName(QStringLiteral("FicheDialoguePublipostage"));
  SetClientSize(460, 150);
  QWidget* c = Client();
  PanelDialoguePublipostage = new QWidget(c);
  PanelDialoguePublipostage->setObjectName(QStringLiteral("PanelDialoguePublipostage"));
  PanelDialoguePublipostage->setGeometry(0, 0, 460, 150);
  PanelChoix = new QWidget(PanelDialoguePublipostage);
  PanelChoix->setObjectName(QStringLiteral("PanelChoix"));
  PanelChoix->setGeometry(0, 0, 460, 110);
  RadioGroupCourrier = new TXeSkinGroupBox(PanelChoix);
  RadioGroupCourrier->setObjectName(QStringLiteral("RadioGroupCourrier"));
  RadioGroupCourrier->SetCaption("ENVOI DES COURRIERS");
  RadioGroupCourrier->setGeometry(8, 6, 444, 98);
  ChoixDouble = new TXeSkinRadioButton(RadioGroupCourrier);
  ChoixDouble->setObjectName(QStringLiteral("ChoixDouble"));
  ChoixDouble->SetCaption(
      "Imprimer et envoyer un double par email aux parents qui le souhaitent");
  ChoixDouble->setGeometry(12, 26, 424, 24);
  ChoixMail = new TXeSkinRadioButton(RadioGroupCourrier);
  ChoixMail->setObjectName(QStringLiteral("ChoixMail"));
  ChoixMail->SetCaption("Envoyer par email aux parents qui le souhaitent et imprimer les autres");
  ChoixMail->setGeometry(12, 58, 424, 24);
  ChoixDouble->SetChecked(true);
  PanelBoutons = new QWidget(PanelDialoguePublipostage);
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  PanelBoutons->setGeometry(0, 110, 460, 40);
  ButtonRetour = new TXebsSkinButton(PanelBoutons);
  ButtonRetour->setObjectName(QStringLiteral("ButtonRetour"));
  ButtonRetour->SetCaption("Retour");
  // Escape and Retour end with mrCancel, which Executer turns into false; mrOk alone gives true.
  ButtonRetour->Cancel = true;
  ButtonRetour->ModalResult = mrCancel;
  ButtonRetour->setGeometry(240, 8, 100, 25);
  ButtonImprimer = new TXebsSkinButton(PanelBoutons);
  ButtonImprimer->setObjectName(QStringLiteral("ButtonImprimer"));
  ButtonImprimer->SetCaption("Imprimer / Mailer");
  ButtonImprimer->ModalResult = mrOk;
  ButtonImprimer->setGeometry(350, 8, 100, 25);
}

// The caller's procedure comes after the default title, so it may replace it, and before
// AjusterLargeur, which measures the captions it has just set.
void TFicheDialoguePublipostage::FormShow() {
  SetCaption(TraduirePublipostage("FicDialoguePublipostageTitre"));
  if (SurAffichage) SurAffichage(*this);
  AjusterLargeur();
}

// Works from the wider of the two choices and never goes below 460. A choice 500 wide gives a
// window of 536: the group takes 520 and each choice 536 - 36 = 500, so the text fits exactly. At
// 400 the result stays 460 and the buttons keep x = 240 and 350, the places the constructor gave
// them.
void TFicheDialoguePublipostage::AjusterLargeur() {
  int choix = 0;
  for (TXeSkinRadioButton* b : {ChoixDouble, ChoixMail})
    choix = std::max(choix, b->sizeHint().width());
  // The group's margins and the panel's around the widest choice.
  const int largeur = std::max(460, choix + 36);
  SetClientSize(largeur, 150);
  PanelDialoguePublipostage->setGeometry(0, 0, largeur, 150);
  PanelChoix->setGeometry(0, 0, largeur, 110);
  RadioGroupCourrier->setGeometry(8, 6, largeur - 16, 98);
  ChoixDouble->setGeometry(12, 26, largeur - 36, 24);
  ChoixMail->setGeometry(12, 58, largeur - 36, 24);
  PanelBoutons->setGeometry(0, 110, largeur, 40);
  ButtonRetour->setGeometry(largeur - 220, 8, 100, 25);
  ButtonImprimer->setGeometry(largeur - 110, 8, 100, 25);
}

void TFicheDialoguePublipostage::FormClose() {
  if (SurFermeture) SurFermeture(*this);
}

void TFicheDialoguePublipostage::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // Rearmed on each show, so a dialog shown again reports its closing again.
  fermee_ = false;
  FormShow();
}

void TFicheDialoguePublipostage::done(int r) {
  // Whatever closes it (a button, the close box, Escape), the caller reads
  // the choice once.
  if (!fermee_) {
    // Set before the procedure runs: if that procedure closes the dialog itself, done comes back
    // here without a second call. The base class ends the dialog only afterwards, with the choices
    // still as the user left them.
    fermee_ = true;
    FormClose();
  }
  TXeSkinFormArrondie::done(r);
}

namespace FicDialoguePublipostage {

// The procedures are moved into the dialog before ShowModal, since FormShow calls the first one as
// the window appears. An empty procedure is skipped.
bool Executer(bool Afficher, TFicheDialoguePublipostage::TProcedure SurAffichage,
              TFicheDialoguePublipostage::TProcedure SurFermeture) {
  if (!Afficher) return true;
  TFicheDialoguePublipostage* d = nullptr;
  // Skinned by the program's application; a program without it (tests)
  // shows the plain window.
  if (auto* a = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance()))
    a->CreerFicheHabillee(d, 1);
  else
    d = new TFicheDialoguePublipostage();
  // Takes ownership whichever branch created the dialog, so it is freed on every way out.
  std::unique_ptr<TFicheDialoguePublipostage> garde(d);
  d->SurAffichage = std::move(SurAffichage);
  d->SurFermeture = std::move(SurFermeture);
  return d->ShowModal() == mrOk;
}

// Stores the kind and the print flag, selects the first choice, then words both. Generique wins
// over Genre. A Genre above 2 without Generique returns early: the captions stay as they were, but
// the fields and the selection have already changed.
void Configurer(TFicheDialoguePublipostage& Dialogue, std::uint8_t Genre, bool AvecImpression,
                bool Generique) {
  Dialogue.GenreDestinataires = Genre;
  Dialogue.AvecImpression = AvecImpression;
  Dialogue.ChoixDouble->SetChecked(true);
  struct TCles {
    const char* Double;
    const char* Mail;
  };
  TCles cles{};
  if (Generique)
    cles = {"FicDialoguePublipostageImprimerMailDoubleDestinataires",
            "FicDialoguePublipostageImprimerMailDestinataires"};
  else if (Genre == 0)
    cles = {"FicDialoguePublipostageImprimerMailDoubleProfesseurs",
            "FicDialoguePublipostageImprimerMailProfesseurs"};
  else if (Genre == 1)
    cles = {"FicDialoguePublipostageImprimerMailDoubleResponsables",
            "FicDialoguePublipostageImprimerMailResponsables"};
  else if (Genre == 2)
    cles = {"FicDialoguePublipostageImprimerMailDoubleEleves",
            "FicDialoguePublipostageImprimerMailEleves"};
  else
    return;
  Dialogue.ChoixDouble->SetCaption(TraduirePublipostage(cles.Double));
  // Without printing there are no "others" to print, so the second choice becomes e-mail only,
  // whatever the kind of recipients.
  Dialogue.ChoixMail->SetCaption(
      TraduirePublipostage(AvecImpression ? cles.Mail : "FicDialoguePublipostageMailOnly"));
}

bool MailPuisImpression(const TFicheDialoguePublipostage& Dialogue) {
  return Dialogue.ChoixMail->Checked();
}

// Adds the default texts that FormShow and Configurer look up by key.
void Initialiser() { Traduction::AjouterTextes(TextesPublipostage); }

}  // namespace FicDialoguePublipostage

}  // namespace zem
