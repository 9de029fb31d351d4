/*
 * Drives an SMS sending form in which the chosen template, the recipients' source and part, and
 * the memo text all feed one recount, CompterDestinataires. That recount rebuilds the merge in
 * infos_, fills the three labels and enables or disables the two sending buttons. Envoyer then
 * works from the state the last recount left: the recipients held by infos_ and the number in
 * nombreSMS_. Initialiser has to come before the first showing, because the set-up done then reads
 * the merge to configure the template table.
 */
#include "publish/sms/ecrans/FicEditionEtEnvoiSMS.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>

#include <algorithm>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinSMSType.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/mail/FrameChoixDestinatairePublipostage.h"
#include "publish/sms/WinEnvoiSMS.h"
#include "publish/sms/ecrans/FicAffSMSType.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

// The placeholders must keep their order and type: CompterDestinataires passes the short recipient
// text for %s, then the count for %d.
const Traduction::TTexte TextesEditionEtEnvoiSMS[] = {
    {"FicEditionEtEnvoiSMSTitre", "Envoi de SMS"},
    {"FicEditionEtEnvoiSMSEnvoyer", "Envoyer"},
    {"FicEditionEtEnvoiSMSEnregEtEnvoi", "Enregistrer le modèle et envoyer"},
    {"FicEditionEtEnvoiSMSAnnuler", "Annuler"},
    {"FicEditionEtEnvoiSMSFermer", "Fermer"},
    {"FicEditionEtEnvoiSMSSelectionner", "Choisissez un modèle de SMS dans la liste"},
    {"FicEditionEtEnvoiSMSNbConcernes", "%s concernés : %d"},
    {"FicEditionEtEnvoiSMSNbSansSMS", "%s ne pouvant recevoir de SMS : %d"},
    {"FicEditionEtEnvoiSMS", "SMS à envoyer : %d"},
    {"FicEditionEtEnvoiSMSConfirmer", "Voulez-vous envoyer %d SMS ?"},
    {"FicEditionEtEnvoiSMS1EnvoisCorrects", "Le SMS a été envoyé."},
    {"FicEditionEtEnvoiSMSNbEnvoisCorrects", "%d SMS ont été envoyés."},
    // The batch skips a recipient whose message the base refused: the user
    // is told how many did not get theirs.
    {"FicEditionEtEnvoiSMSNonRetenus", "%d destinataire(s) n'ont pu recevoir le SMS."},
};

// The value of the merge's Categorie that marks a council merge; it sets SansEleve in the template
// table.
constexpr std::uint8_t CategorieConseil = 1;

}  // namespace

TFicheEditionEtEnvoiSMS::TFicheEditionEtEnvoiSMS(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheEditionEtEnvoiSMS"));
  SetCaption(Traduire("FicEditionEtEnvoiSMSTitre"));
  QWidget* c = Client();
  PanelContainer = new QWidget(c);
  PanelContainer->setObjectName(QStringLiteral("PanelContainer"));
  PanelDroiteSMSType = new QLabel(c);
  PanelDroiteSMSType->setObjectName(QStringLiteral("PanelDroiteSMSType"));
  PanelDroiteSMSType->setAlignment(Qt::AlignCenter);
  PanelDroiteSMSType->setText(VersQString(Traduire("FicEditionEtEnvoiSMSSelectionner")));
  ConstruireEdition(c, c, this);
  // Connected only after ConstruireEdition, which has to have set MemoTexte by then.
  connect(MemoTexte, &QPlainTextEdit::textChanged, this, [this] { MemoTexteChange(); });
  PanelInfosDest = new QWidget(c);
  PanelInfosDest->setObjectName(QStringLiteral("PanelInfosDest"));
  LabelNbDestinataires = new QLabel(PanelInfosDest);
  LabelNbDestinataires->setObjectName(QStringLiteral("LabelNbDestinataires"));
  LabelNbDestinatairesSansSMS = new QLabel(PanelInfosDest);
  LabelNbDestinatairesSansSMS->setObjectName(QStringLiteral("LabelNbDestinatairesSansSMS"));
  LabelNbSMS = new QLabel(PanelInfosDest);
  LabelNbSMS->setObjectName(QStringLiteral("LabelNbSMS"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicEditionEtEnvoiSMSAnnuler"));
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BtnEnvoyer = new TXebsSkinButton(c);
  BtnEnvoyer->setObjectName(QStringLiteral("BtnEnvoyer"));
  BtnEnvoyer->SetCaption(Traduire("FicEditionEtEnvoiSMSEnvoyer"));
  // The tag is what tells the two sending buttons apart in BtnEnvoyerClick: 0 sends only, 1 also
  // writes the text into the template.
  BtnEnvoyer->setProperty("tag", 0);
  BtnEnregistrerEtEnvoyer = new TXebsSkinButton(c);
  BtnEnregistrerEtEnvoyer->setObjectName(QStringLiteral("BtnEnregistrerEtEnvoyer"));
  BtnEnregistrerEtEnvoyer->SetCaption(Traduire("FicEditionEtEnvoiSMSEnregEtEnvoi"));
  BtnEnregistrerEtEnvoyer->setProperty("tag", 1);
  for (TXebsSkinButton* b : {BtnEnvoyer, BtnEnregistrerEtEnvoyer})
    connect(b, &QPushButton::clicked, this, [this, b] { BtnEnvoyerClick(*b); });
  FrameChoix = TXeCustomFrame::Creer<TFrameChoixDestinatairePublipostage>(PanelContainer);
  // While hidden, the container gets a height of 0 from Disposer, so the list and the editor start
  // at the top of the form.
  PanelContainer->hide();
  SetClientSize(700, 400);
}

TFicheEditionEtEnvoiSMS::~TFicheEditionEtEnvoiSMS() = default;

// Source and part go back to 0 before the frame receives its callback, so a choice the frame
// reports is never overwritten by the reset.
void TFicheEditionEtEnvoiSMS::Initialiser(TInfosPublipostage* infos) {
  infos_ = infos;
  source_ = partie_ = 0;
  FrameChoix->Proposer(infos_, [this](int source, int partie) { ChoixDestinataires(source, partie); });
  Disposer();
}

void TFicheEditionEtEnvoiSMS::ChoixDestinataires(int source, int partie) {
  source_ = source;
  partie_ = partie;
  CompterDestinataires();
}

void TFicheEditionEtEnvoiSMS::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // montre_ is set by XeSkinFormArrondieShow itself, so the set-up is not repeated on a later
  // showing, nor when it was called directly beforehand.
  if (!montre_) XeSkinFormArrondieShow();
}

void TFicheEditionEtEnvoiSMS::XeSkinFormArrondieShow() {
  montre_ = true;
  FicAffSMSType::PreparerListe(*ListeSMSType);
  // 230 is also the least list width used by Disposer. The callback refreshes with false, which
  // keeps the default template from being searched again.
  FicAffSMSType::PreparerColonnes(*ListeSMSType, *table_, false, 230,
                                  [this] { Actualiser(false); });
  ConfigurerRubriques();
  // These table settings precede Actualiser(true), whose Remplir is the first filling of the list;
  // AfficherSMSType also reads SansEleve.
  if (infos_) {
    table_->GenresAffiches = infos_->GenresDestinataires;
    table_->SansEleve = infos_->Categorie == CategorieConseil;
    // A merge of several kinds stays open after a sending, so the button then closes the form
    // rather than cancelling anything. Its modal result remains mrCancel.
    if (infos_->MultiGenre) BtnAnnuler->SetCaption(Traduire("FicEditionEtEnvoiSMSFermer"));
  }
  Actualiser(true);
  Disposer();
}

// The selection is read before the table is refilled, and the default template is looked for only
// once the rows are there. The count comes last because it depends on both the current template
// and the text shown in the editor.
void TFicheEditionEtEnvoiSMS::Actualiser(bool avecChoixParDefaut) {
  LireSelection();
  table_->Remplir();
  if (avecChoixParDefaut) table_->ChercherSMSTypeParDefaut();
  AfficherLignes();
  AfficherSMSType();
  CompterDestinataires();
}

// The prompt to choose a template and the editor share the same rectangle in Disposer, so exactly
// one of them may be visible: AfficherEdition's result decides which.
void TFicheEditionEtEnvoiSMS::AfficherSMSType() {
  PanelDroiteSMSType->setVisible(!AfficherEdition(!table_->SansEleve));
  Disposer();
}

// Runs after each change of template, source, part or text. A template number of 0, or one the
// table no longer finds, hides the counts and disables sending; so does the absence of a merge.
void TFicheEditionEtEnvoiSMS::CompterDestinataires() {
  const std::uint32_t n = table_->NumeroCourant;
  const TAffSMSType* a = n != 0 ? table_->ArticleDuNumero(n) : nullptr;
  const bool visible = a != nullptr && infos_ != nullptr;
  PanelInfosDest->setVisible(visible);
  // Zeroed before the test, so that without a template or a merge nombreSMS_ > 0 fails below and
  // no old count stays readable.
  nombreDestinataires_ = nombreSMS_ = 0;
  if (visible) {
    const std::uint8_t genre = a->_GenreDestinataire;
    // The earlier choices are emptied first so that only the current template's recipient kind
    // takes part in the merge. With 30 recipients of whom 27 can receive an SMS, the labels show
    // 30, 3 and 27.
    infos_->ViderLettresTypes();
    infos_->ChoisirLettreType(genre, static_cast<std::int32_t>(n));
    infos_->Construire(source_, partie_);
    nombreDestinataires_ = infos_->NombreDestinataires();
    nombreSMS_ = infos_->NombreDestinatairesSMS();
    const std::string court = WinCourrierStructure::TexteCourtDestinataire(genre);
    LabelNbDestinataires->setText(
        VersQString(Format(Traduire("FicEditionEtEnvoiSMSNbConcernes"), court, nombreDestinataires_)));
    LabelNbDestinatairesSansSMS->setText(VersQString(Format(
        Traduire("FicEditionEtEnvoiSMSNbSansSMS"), court, nombreDestinataires_ - nombreSMS_)));
    LabelNbSMS->setText(VersQString(Format(Traduire("FicEditionEtEnvoiSMS"), nombreSMS_)));
  }
  // Text made only of spaces counts as text here, since only an empty memo is refused.
  const bool envoi = a != nullptr && nombreSMS_ > 0 && !MemoTexte->toPlainText().isEmpty() &&
                     !WinFichier::EnConsultation();
  BtnEnvoyer->setEnabled(envoi);
  BtnEnregistrerEtEnvoyer->setEnabled(envoi);
}

void TFicheEditionEtEnvoiSMS::ListeSMSTypeSurSelection() {
  LireSelection();
  AfficherSMSType();
  CompterDestinataires();
}

// When the deletion does not succeed, the list, the editor and the counts stay as they were.
void TFicheEditionEtEnvoiSMS::ListeSMSTypeSurSuppression() {
  if (table_->SupprimerSMSType(table_->NumeroCourant)) Actualiser(false);
}

// The full recount is used because an empty or non-empty text decides whether the sending buttons
// are enabled.
void TFicheEditionEtEnvoiSMS::MemoTexteChange() { CompterDestinataires(); }

void TFicheEditionEtEnvoiSMS::BtnEnvoyerClick(TXebsSkinButton& bouton) {
  // Qt does not emit a click for a disabled button, but this method is public and can be called
  // directly.
  if (!bouton.isEnabled()) return;
  const std::string texte = DepuisQString(MemoTexte->toPlainText());
  // The template is written before the confirmation question, so answering no keeps the changed
  // template. If the template no longer exists, the text is sent without being saved.
  if (bouton.property("tag").toInt() == 1 && WinSMSType::ExisteSMSType(table_->NumeroCourant))
    WinSMSType::ModifierTexteSMSType(table_->NumeroCourant, texte);
  // With several kinds the form stays open, so the user can pick the template of the next one.
  if (Envoyer() && infos_ && !infos_->MultiGenre) SetModalResult(mrOk);
}

// Returns false without any message when there is no merge or no recipient, when the question is
// not answered yes, or when the batch fails. True means the batch went out, even if some
// recipients were not retained.
bool TFicheEditionEtEnvoiSMS::Envoyer() {
  if (!infos_ || infos_->NombreDestinataires() == 0) return false;
  TBoutonsMessage ouiNon;
  ouiNon.Inclure(mdbYes);
  ouiNon.Inclure(mdbNo);
  if (VclDialogue::AfficherMessage(true, Format(Traduire("FicEditionEtEnvoiSMSConfirmer"), nombreSMS_),
                                   "", gmConfirmation, ouiNon) != mrYes)
    return false;
  TWinEnvoiSMS envoi(DepuisQString(MemoTexte->toPlainText()));
  envoi.Vider();
  // Null entries and recipients unable to receive an SMS are left out here; they are not part of
  // the NombreNonRetenus reported below.
  for (int i = 0; i < infos_->NombreDestinataires(); ++i)
    if (TDestinataire* d = infos_->Destinataire(i); d && d->PeutRecevoirSMS())
      envoi.AjouterDestinataire(*d);
  TBoutonsMessage ok;
  ok.Inclure(mdbOk);
  if (envoi.Nombre() == 0 && envoi.NombreNonRetenus() > 0) {
    // Every message refused by the base: nothing leaves, and the user is told why.
    VclDialogue::AfficherMessage(
        true, Format(Traduire("FicEditionEtEnvoiSMSNonRetenus"), envoi.NombreNonRetenus()), "",
        gmInformation, ok);
    return false;
  }
  if (!envoi.Envoyer()) return false;
  const int n = envoi.NombreEnvoyes();
  std::string message = n == 1 ? Traduire("FicEditionEtEnvoiSMS1EnvoisCorrects")
                               : Format(Traduire("FicEditionEtEnvoiSMSNbEnvoisCorrects"), n);
  if (envoi.NombreNonRetenus() > 0) {
    message += "\\crlf\\";
    message += Format(Traduire("FicEditionEtEnvoiSMSNonRetenus"), envoi.NombreNonRetenus());
  }
  VclDialogue::AfficherMessage(true, message, "", gmInformation, ok);
  return true;
}

// Everything is placed from the client size. At 700 by 400 with the container hidden and a list of
// 230, the list spans y 6 to 292, the counts 294 to 360 and the buttons 370 to 396; the editor
// starts at x 244 and is 450 wide. The std::max calls keep a small form from giving negative
// sizes.
void TFicheEditionEtEnvoiSMS::Disposer() {
  const int l = Client()->width(), h = Client()->height();
  // isVisibleTo answers for the moment the form is shown, so the height is right even when
  // Initialiser calls this before the first showing.
  const int haut = PanelContainer->isVisibleTo(this) ? PanelContainer->height() : 0;
  PanelContainer->setGeometry(6, 0, std::max(l - 12, 0), haut);
  FrameChoix->setGeometry(0, 0, PanelContainer->width(), haut);
  const int largeurListe = std::max(ListeSMSType->LargeurNecessaire(), 230);
  const int bas = h - 34;
  ListeSMSType->setGeometry(6, haut + 6, largeurListe, std::max(bas - 80 - haut, 0));
  const int x = largeurListe + 14, le = std::max(l - x - 6, 0);
  PanelDroiteSMSType->setGeometry(x, haut + 6, le, std::max(bas - 80 - haut, 0));
  PanelSurSelection->setGeometry(x, haut + 6, le, std::max(bas - 80 - haut, 0));
  DisposerEdition(le, std::max(bas - 80 - haut, 0));
  PanelInfosDest->setGeometry(6, bas - 72, std::max(l - 12, 0), 66);
  LabelNbDestinataires->setGeometry(8, 2, std::max(l - 28, 0), 20);
  LabelNbDestinatairesSansSMS->setGeometry(8, 22, std::max(l - 28, 0), 20);
  LabelNbSMS->setGeometry(8, 42, std::max(l - 28, 0), 20);
  const int lb = 200;
  BtnAnnuler->setGeometry(l - 3 * (lb + 6), bas + 4, lb, 26);
  BtnEnvoyer->setGeometry(l - 2 * (lb + 6), bas + 4, lb, 26);
  BtnEnregistrerEtEnvoyer->setGeometry(l - (lb + 6), bas + 4, lb, 26);
}

namespace FicEditionEtEnvoiSMS {
void Initialiser() { Traduction::AjouterTextes(TextesEditionEtEnvoiSMS); }
}  // namespace FicEditionEtEnvoiSMS

}  // namespace zem
