/*
 * Runs a small modal dialog with one spin box for the number of recent bases and hands a validated
 * number to Registre. The constructor fills the box from the current number; Parametrer shows the
 * dialog and, on mrOk alone, sets the number and then has it written. Initialiser registers the
 * texts that the constructor translates, so it has to run before the first dialog.
 */
#include "ui/menu/FicNombreBases.h"

#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicNombreBases[] = {
    {"FicNombreBasesTitre", "Nombre de bases mémorisées"},
    {"FicNombreBasesLibelle", "Nombre de bases proposées dans « Rouvrir une base » :"},
};

using Traduction::Traduire;

}  // namespace

TFicheNombreBases::TFicheNombreBases(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheNombreBases"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicNombreBasesTitre"));
  QWidget* c = Client();
  constexpr int Largeur = 420;
  LabelNombre =
      Label(c, "LabelNombre", Traduire("FicNombreBasesLibelle"), QRect(12, 14, Largeur - 100, 22));
  EditNombre = new QSpinBox(c);
  EditNombre->setObjectName(QStringLiteral("EditNombre"));
  // The range comes before the value because a QSpinBox clamps setValue to the range it has at
  // that moment.
  EditNombre->setRange(0, Registre::MaximumBasesRecentes);
  EditNombre->setValue(Registre::NombreBases());
  EditNombre->setGeometry(Largeur - 80, 14, 68, 22);
  BoutonsValiderAnnuler(c, Largeur, 52, BtnValider, BtnAnnuler);
  SetClientSize(Largeur, 88);
}

namespace FicNombreBases {

bool Parametrer() {
  TFicheNombreBases fiche(FenetreDeRattachement());
  if (fiche.ShowModal() != mrOk) return false;
  // Set first, then written: EcrireNombreBases takes no argument and so depends on the number just
  // set.
  Registre::FixerNombreBases(fiche.EditNombre->value());
  Registre::EcrireNombreBases();
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesFicNombreBases); }

}  // namespace FicNombreBases
}  // namespace zem
