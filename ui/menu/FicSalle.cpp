/*
 * Runs one modal dialog that enters either a capacity or a number of rooms for the selected rooms.
 * Saisir sets Capacite before showing, because the show event calls FormShow, which picks the
 * label, range and starting value from it. Valider applies the value through WinSaisieRessources
 * and then closes the dialog itself. Initialiser registers the texts and the menu operation.
 */
#include "ui/menu/FicSalle.h"

#include <QPushButton>

#include "framework/Traduction.h"
#include "model/resources/WinSalle.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinSaisieRessources.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicSalle[] = {
    {"FicSalleModifierLaSelection", "Modifier la sélection"},
    {"FicSalleSaisieCapacite", "Capacité :"},
    {"FicSalleSaisieNbSalle", "Nombre de salles :"},
    {"FicSalleAnnuler", "Annuler"},
    {"FicSalleValider", "Valider"},
};

using Traduction::Traduire;

// The largest capacity the entry offers (the room table takes any count of
// seats; beyond this no room of a school goes).
constexpr int CapaciteMaximale = 9999;

}  // namespace

TFicheSaisieSalle::TFicheSaisieSalle(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheSaisieSalle"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicSalleModifierLaSelection"));
  QWidget* c = Client();
  LabelSaisie = Label(c, "LabelSaisie", "Saisie :", QRect(8, 8, 158, 18));
  LabelSaisie->setAlignment(Qt::AlignHCenter);
  Saisie = new TXebsSkinSpinEdit(c);
  Saisie->setObjectName(QStringLiteral("Saisie"));
  Saisie->setSingleStep(1);
  Saisie->setGeometry(52, 28, 70, 22);
  // Valider gets modal result 0 where Annuler gets mrCancel: its click handler closes the dialog
  // once the value has been applied.
  BtnValider = Bouton(c, "BtnValider", Traduire("FicSalleValider"), 0, QRect(92, 56, 76, 24));
  BtnValider->SetDefault(true);
  BtnAnnuler = Bouton(c, "BtnAnnuler", Traduire("FicSalleAnnuler"), mrCancel, QRect(8, 56, 76, 24));
  BtnAnnuler->Cancel = true;
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  SetClientSize(174, 86);
}

void TFicheSaisieSalle::FormShow() {
  LabelSaisie->setText(
      VersQString(Traduire(Capacite ? "FicSalleSaisieCapacite" : "FicSalleSaisieNbSalle")));
  // The range is set before the value so that the first room's value is held to the limit of this
  // kind and not to the spin box's earlier range.
  Saisie->setRange(0, Capacite ? CapaciteMaximale : WinSalle::OccurencesMaximales);
  Saisie->SetValue(WinSaisieRessources::ValeurPremiereSalle(Capacite));
  Saisie->setFocus();
  Saisie->selectAll();
}

void TFicheSaisieSalle::BtnValiderClick() {
  // Applied while the dialog is still open; the modal result comes after, which is why Saisir has
  // no need to look at what ShowModal returns.
  WinSaisieRessources::AppliquerSaisieSalle(Capacite, Saisie->Value());
  SetModalResult(mrOk);
}

void TFicheSaisieSalle::showEvent(QShowEvent* e) {
  FormShow();
  TXeSkinFormArrondie::showEvent(e);
}

namespace FicSalle {

void Saisir(bool capacite) {
  TFicheSaisieSalle fiche(FenetreDeRattachement());
  fiche.Capacite = capacite;
  fiche.ShowModal();
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicSalle);
  // The menu passes an integer: 0 asks for the number of rooms, another value for the capacity.
  WinCommandesMenus::DefinirOperation("FicSalle.Saisir",
                                      [](std::int32_t capacite) { Saisir(capacite != 0); });
}

}  // namespace FicSalle
}  // namespace zem
