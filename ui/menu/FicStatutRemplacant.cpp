/*
 * Shows a modal dialog that sets the replacer status of the selected teachers, together with what
 * becomes of the subjects they can teach as replacers. The state is the pair Tous and Aucun, read
 * from the selection at construction, advanced by clicks on the check box and drawn by
 * ActualiserInterface. The choice of subjects lives outside the dialog, in the namespace variable
 * ModeMatieres, which the radio buttons write. Ouvrir hands both to AppliquerStatutRemplacant once
 * the dialog is validated.
 */
#include "ui/menu/FicStatutRemplacant.h"

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// The keys must stay spelled exactly as the constructor passes them to Traduire, including the
// lower-case t of "titreGroupBox".
const Traduction::TTexte TextesFicStatutRemplacant[] = {
    {"FicheStatutRemplacantTitreFiche", "Statut de remplaçant"},
    {"FicheStatutRemplacanttitreGroupBox", "Matières pouvant être enseignées lors d'un remplacement"},
    {"FicheStatutRemplacantAffecter",
     "Affecter à chaque professeur sélectionné UNIQUEMENT les matières qu'il enseigne"},
    {"FicheStatutRemplacantEnlever", "Enlever toutes les matières à tous les enseignants sélectionnés"},
    {"FicheStatutRemplacantRemplacant", "Remplaçant"},
    {"FicheStatutRemplacantRemplacants", "Remplaçants"},
    {"FicheStatutRemplacantAnnuler", "Annuler"},
    {"FicheStatutRemplacantValider", "Valider"},
};

using Traduction::Traduire;
// Wide enough for the whole captions of the subjects' choices.
constexpr int Largeur = 560;
namespace S = WinSaisieRessources;

}  // namespace

TFicheStatutRemplacant::TFicheStatutRemplacant(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheStatutRemplacant"));
  SetXeSkinData(Habillage(0));
  SetCaption(Traduire("FicheStatutRemplacantTitreFiche"));
  QWidget* c = Client();
  CheckBoxRemplacant = new TXeSkinCheckBox(c);
  CheckBoxRemplacant->setObjectName(QStringLiteral("CheckBoxRemplacant"));
  // The third state stands for a mixed selection, where some teachers are replacers and others are
  // not.
  CheckBoxRemplacant->AllowGrayed = true;
  CheckBoxRemplacant->SetCaption(Traduire(S::NombreElementsSelectionnes() < 2
                                              ? "FicheStatutRemplacantRemplacant"
                                              : "FicheStatutRemplacantRemplacants"));
  CheckBoxRemplacant->setGeometry(8, 8, Largeur - 16, 20);
  CheckBoxRemplacant->OnClick = [this](TXeCustomCBRB&) { CheckBoxRemplacantMouseUp(); };
  GroupBoxMatiere = new TXeSkinGroupBox(c);
  GroupBoxMatiere->setObjectName(QStringLiteral("GroupBoxMatiere"));
  GroupBoxMatiere->SetCaption(Traduire("FicheStatutRemplacanttitreGroupBox"));
  GroupBoxMatiere->setGeometry(8, 34, Largeur - 16, 74);
  const auto radio = [this](const char* nom, const char* cle, int y, void (TFicheStatutRemplacant::*f)()) {
    auto* r = new TXeSkinRadioButton(GroupBoxMatiere);
    r->setObjectName(QLatin1String(nom));
    r->SetCaption(Traduire(cle));
    r->setGeometry(10, y, Largeur - 36, 20);
    // f is captured by value, because the click comes long after this helper has returned.
    r->OnClick = [this, f](TXeCustomCBRB&) { (this->*f)(); };
    return r;
  };
  RdBtnAffecter = radio("RdBtnAffecter", "FicheStatutRemplacantAffecter", 22,
                        &TFicheStatutRemplacant::RdBtnAffecterMouseUp);
  RdBtnEnlever = radio("RdBtnEnlever", "FicheStatutRemplacantEnlever", 46,
                       &TFicheStatutRemplacant::RdBtnEnleverMouseUp);
  PanelBtnFiche = ControlesFiches::Panneau(c, "PanelBtnFiche");
  PanelBtnFiche->setGeometry(0, 114, Largeur, 36);
  BoutonsValiderAnnuler(PanelBtnFiche, Largeur, 4, BtnValider, BtnAnnuler);
  // Valider at the right, as in the other entry dialogs of the selection.
  const int xValider = BtnValider->x();
  // xValider was read beforehand because this move overwrites the position that Annuler takes
  // next.
  BtnValider->move(BtnAnnuler->x(), BtnValider->y());
  BtnAnnuler->move(xValider, BtnAnnuler->y());
  BtnValider->SetCaption(Traduire("FicheStatutRemplacantValider"));
  BtnAnnuler->SetCaption(Traduire("FicheStatutRemplacantAnnuler"));
  Tous = S::TousRemplacants();
  // Tous wins if both queries answer true, so the pair starts with at most one flag set.
  Aucun = !Tous && S::AucunRemplacant();
  // The height is that of the button panel's bottom edge, 114 + 36 = 150; moving a control above
  // means adjusting both.
  SetClientSize(Largeur, 150);
}

// Aucun is left set here, so both flags can be true afterwards.
void TFicheStatutRemplacant::FormShow() {
  // None a replacer: the dialog offers to make them all replacers.
  if (Aucun) Tous = true;
  ActualiserInterface();
}

void TFicheStatutRemplacant::ActualiserInterface() {
  // Setting the controls below may fire their click handlers; the flag keeps
  // CheckBoxRemplacantMouseUp from advancing the state during a refresh.
  miseAJour_ = true;
  // False only for Tous false with Aucun true; a mixed selection (both false) still offers the
  // subject choices.
  const bool groupe = Tous || !Aucun;
  // Tous is tested before Aucun because FormShow can leave both true, and the box must then show
  // as checked.
  if (Tous)
    CheckBoxRemplacant->SetState(TCheckBoxState::cbChecked);
  else if (Aucun)
    CheckBoxRemplacant->SetState(TCheckBoxState::cbUnchecked);
  else
    CheckBoxRemplacant->SetState(TCheckBoxState::cbGrayed);
  if (groupe) {
    RdBtnAffecter->SetChecked(true);
  } else {
    RdBtnEnlever->SetCheckedSansNotification(false);
    RdBtnAffecter->SetCheckedSansNotification(false);
  }
  // Each refresh returns to the taught subjects, so a click on the check box discards an earlier
  // choice of RdBtnEnlever. This also clears the value left by a previous opening, as the variable
  // outlives the dialog.
  FicStatutRemplacant::ModeMatieres = S::MatieresEnseignees;
  GroupBoxMatiere->setEnabled(groupe);
  for (QWidget* w : {static_cast<QWidget*>(RdBtnAffecter), static_cast<QWidget*>(RdBtnEnlever)})
    w->setEnabled(groupe);
  miseAJour_ = false;
}

void TFicheStatutRemplacant::CheckBoxRemplacantMouseUp() {
  if (miseAJour_) return;
  // The order of the states is decided by EtatSuivantRemplacant; this dialog only stores the
  // resulting pair and redraws.
  const S::TEtatRemplacant e = S::EtatSuivantRemplacant({Tous, Aucun});
  Tous = e.Tous;
  Aucun = e.Aucun;
  ActualiserInterface();
}

void TFicheStatutRemplacant::RdBtnAffecterMouseUp() {
  FicStatutRemplacant::ModeMatieres = S::MatieresEnseignees;
}

void TFicheStatutRemplacant::RdBtnEnleverMouseUp() {
  FicStatutRemplacant::ModeMatieres = S::MatieresEnlevees;
}

void TFicheStatutRemplacant::showEvent(QShowEvent* e) {
  // Runs before the base handler so that the state and controls are set up before it handles the
  // showing.
  FormShow();
  TXeSkinFormArrondie::showEvent(e);
}

namespace FicStatutRemplacant {

void Ouvrir() {
  TFicheStatutRemplacant fiche(FenetreDeRattachement());
  // Any result other than mrOk leaves the teachers unchanged, though ModeMatieres may have been
  // modified by then.
  if (fiche.ShowModal() != mrOk) return;
  S::AppliquerStatutRemplacant({fiche.Tous, fiche.Aucun}, ModeMatieres);
}

void Initialiser() {
  // The texts are registered here, so this must run before the dialog is first built, since its
  // constructor translates the captions.
  Traduction::AjouterTextes(TextesFicStatutRemplacant);
  WinCommandesMenus::DefinirOperation("FicStatutRemplacant.Ouvrir", [](std::int32_t) { Ouvrir(); });
}

}  // namespace FicStatutRemplacant
}  // namespace zem
