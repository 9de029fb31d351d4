/*
 * Shows five check boxes filled from stored settings and writes each click straight back, so the
 * page keeps no copy of its own. The three boxes on locked meetings work on the user's settings,
 * reached through ParametresRencontres; the two compaction boxes work on bits of one byte of the
 * base's parameters and also report a modification. The constructor lays out the controls, fills
 * them, and only then connects the handlers. The rule linking the two lock boxes comes from the
 * course placement page, so a change there acts on both pages.
 */
#include "calendar/ecrans/FicParametrePlacementRencontre.h"

#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametrePreferencesPlacement.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicParametrePlacementRencontre[] = {
    {"FicEtatPagePlacementRencontre", "Placement des rencontres"},
    {"FicParametrePlacementRencontre", "Préférences de placement des rencontres"},
    {"FicParametrePlacementRencontrePlacementManuel", "Placement manuel"},
    {"FicParametrePlacementRencontreVerrouillage",
     "Ne pas déplacer les rencontres verrouillées lors d'un placement manuel"},
    {"FicParametrePlacementRencontreDeplacement",
     "Autoriser le déplacement des rencontres verrouillées"},
    {"FicParametrePlacementRencontreVerrouillageSiManuel",
     "Verrouiller les rencontres placées à la main"},
    {"FicParametrePlacementRencontreChoixMeilleureplace", "Choix de la meilleure place"},
    {"FicCalculRencontresPourProfs", "Compacter les rencontres pour les professeurs"},
    {"FicCalculRencontresPourParents", "Compacter les rencontres pour les parents"},
};

using Traduction::Traduire;
namespace PlacementRencontre = FicParametrePlacementRencontre;

TParametresUtilisateur& ParametresRencontres() { return WinParametreUtilisateur::Parametres(); }

}  // namespace

TFicheParametreRencontre::TFicheParametreRencontre(QWidget* owner) : TXeSkinFrame(owner) {
  using ControlesFiches::Case;
  using FicParametrePreferencesPlacement::ImageVerrou;
  setObjectName(QStringLiteral("FicheParametreRencontre"));
  const TParametresUtilisateur& u = ParametresRencontres();
  FicParametre::TitrePage(this, Traduire("FicParametrePlacementRencontre"));

  GroupBoxPlacementRencontre =
      FicParametre::Groupe(this, "GroupBoxPlacementRencontre",
                           Traduire("FicParametrePlacementRencontrePlacementManuel"),
                           QRect(10, 40, 720, 114));
  CheckVerrouillage =
      Case(GroupBoxPlacementRencontre, "CheckVerrouillage",
           Traduire("FicParametrePlacementRencontreVerrouillage"), 0, QRect(40, 22, 660, 22));
  CheckDeplacement =
      Case(GroupBoxPlacementRencontre, "CheckDeplacement",
           Traduire("FicParametrePlacementRencontreDeplacement"), 0, QRect(40, 48, 660, 22));
  ControlesFiches::Panneau(GroupBoxPlacementRencontre, "PanelSeparation")
      ->setGeometry(12, 77, 696, 1);
  CheckEtatPositionImpose =
      Case(GroupBoxPlacementRencontre, "CheckEtatPositionImpose",
           Traduire("FicParametrePlacementRencontreVerrouillageSiManuel"), 1,
           QRect(40, 84, 660, 22));
  // Each picture starts at 14 and is 18 pixels wide, so it ends at 32, short of the boxes at 40.
  // Its top lies 2 pixels below that of its box (24 for 22, 50 for 48, 86 for 84), so move the two
  // together.
  ImageVerrou(GroupBoxPlacementRencontre, "ImageVerrouillageImpose", "VerrouRouge", 14, 24);
  ImageVerrou(GroupBoxPlacementRencontre, "ImageDeplacementAutorise", "VerrouRouge", 14, 50);
  ImageVerrou(GroupBoxPlacementRencontre, "ImageEtatPositionImpose", "VerrouRouge", 14, 86);

  GroupBoxCompacter =
      FicParametre::Groupe(this, "GroupBoxCompacter",
                           Traduire("FicParametrePlacementRencontreChoixMeilleureplace"),
                           QRect(10, 164, 720, 80));
  CheckBoxCompacterPourProfs = Case(GroupBoxCompacter, "CheckBoxCompacterPourProfs",
                                    Traduire("FicCalculRencontresPourProfs"), 0,
                                    QRect(12, 22, 690, 22));
  CheckBoxCompacterPourParents = Case(GroupBoxCompacter, "CheckBoxCompacterPourParents",
                                      Traduire("FicCalculRencontresPourParents"), 0,
                                      QRect(12, 48, 690, 22));

  // A copy is enough here, as the constructor only reads the bits. A value of 3 ticks both boxes,
  // 2 only the one for the parents, 0 neither.
  const std::uint8_t compactage = WinPreference::InfosBaseCourante().CalculRencontres;
  CheckBoxCompacterPourProfs->setChecked((compactage & PlacementRencontre::CompacterPourProfs) != 0);
  CheckBoxCompacterPourParents->setChecked((compactage & PlacementRencontre::CompacterPourParents) != 0);
  // Only 1 means locked; 3, the value stored for an unticked box, leaves it unticked, as does any
  // other value.
  CheckEtatPositionImpose->setChecked(u.RencontresEtatPoseManuelle == 1);
  CheckVerrouillage->setChecked(u.RencontresNePasDeplacerVerrouillees);
  CheckDeplacement->setChecked(u.RencontresDeplacementVerrouillees);
  // The box shows its stored setting even when disabled; it can be clicked only if locked meetings
  // are not to be moved and the base is not in consultation.
  FicParametrePreferencesPlacement::ActiverDeplacement(CheckDeplacement,
                                                       u.RencontresNePasDeplacerVerrouillees);

  // The clicked signal comes from the user's action and not from setChecked, so filling the boxes
  // from code does not run these handlers.
  connect(CheckVerrouillage, &QCheckBox::clicked, this,
          &TFicheParametreRencontre::CheckVerrouillageClick);
  connect(CheckDeplacement, &QCheckBox::clicked, this,
          &TFicheParametreRencontre::CheckDeplacementClick);
  connect(CheckEtatPositionImpose, &QCheckBox::clicked, this,
          &TFicheParametreRencontre::CheckEtatPositionImposeClick);
  connect(CheckBoxCompacterPourProfs, &QCheckBox::clicked, this,
          [this](bool coche) { CompacterClick(PlacementRencontre::CompacterPourProfs, coche); });
  connect(CheckBoxCompacterPourParents, &QCheckBox::clicked, this,
          [this](bool coche) { CompacterClick(PlacementRencontre::CompacterPourParents, coche); });
}

// Hands over both settings by reference, so the shared function updates them together with the
// second box: unticking CheckVerrouillage also sets RencontresDeplacementVerrouillees to true.
void TFicheParametreRencontre::CheckVerrouillageClick() {
  TParametresUtilisateur& u = ParametresRencontres();
  FicParametrePreferencesPlacement::BasculerVerrouillage(CheckVerrouillage, CheckDeplacement,
                                                         u.RencontresNePasDeplacerVerrouillees,
                                                         u.RencontresDeplacementVerrouillees);
}

void TFicheParametreRencontre::CheckDeplacementClick() {
  ParametresRencontres().RencontresDeplacementVerrouillees = CheckDeplacement->isChecked();
}

void TFicheParametreRencontre::CheckEtatPositionImposeClick() {
  // The value 2 is never stored here: the course page uses it for its second state, which has no
  // box on this page.
  ParametresRencontres().RencontresEtatPoseManuelle = CheckEtatPositionImpose->isChecked() ? 1 : 3;
}

void TFicheParametreRencontre::CompacterClick(std::uint8_t bit, bool coche) {
  std::uint8_t& compactage = WinPreference::InfosBaseCourante().CalculRencontres;
  // Sets or clears the one bit and leaves the other alone: from 3, unticking the teachers' box
  // gives 3 & ~1 = 2. The operators work on int, hence the cast back to a byte.
  compactage = static_cast<std::uint8_t>(coche ? compactage | bit : compactage & ~bit);
  FicParametre::SignalerModification();
}

namespace FicParametrePlacementRencontre {

// The tab is given the key of its title, not the text, and a function that makes a page for the
// owner it receives, so no page is built here.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametrePlacementRencontre);
  FicParametre::EnregistrerOnglet(
      {"PREF", "PLACRENC", "FicEtatPagePlacementRencontre", 5,
       [](QWidget* owner) { return new TFicheParametreRencontre(owner); }, -1, {}});
}

}  // namespace FicParametrePlacementRencontre
}  // namespace zem
