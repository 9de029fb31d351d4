/*
 * Lets the user choose how manual placement treats locked courses, with each click written
 * straight into the live user settings. It also holds BasculerVerrouillage, ActiverDeplacement and
 * ImageVerrou, which the meeting page calls too, so they take the boxes and settings as arguments
 * and depend on neither page. The lower group hosts a panel made by the function in Services; that
 * function must be set before a page is built, as only the constructor looks for it.
 * DisposerPreferences then fits the group to the page at each resize.
 */
#include "calendar/ecrans/FicParametrePreferencesPlacement.h"

#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>

#include "calendar/ecrans/FicParametre.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicParametrePreferencesPlacement[] = {
    {"FicEtatPagePlacementCours", "Placement des cours"},
    {"FicParametrePreferencesPlacementTitre", "Préférences de placement des cours"},
    {"FicEtatPlacementManuel", "Placement manuel"},
    {"FicParametrePreferencesPlacementChoixMeilleurePlace", "Choix de la meilleure place"},
    {"WinEtatPasDeposerCrsVerrouilles",
     "Ne pas déplacer les cours verrouillés lors d'un placement manuel"},
    {"WinEtatDeplacerCoursVerrouilles", "Autoriser le déplacement des cours verrouillés"},
    {"WinEtatImposerCoursPlaces", "Verrouiller les cours placés à la main"},
    {"WinEtatTjsPoseCoursPlaces", "Rendre toujours placés les cours placés à la main"},
};

using Traduction::Traduire;

TParametresUtilisateur& ParametresPlacement() { return WinParametreUtilisateur::Parametres(); }

}  // namespace

namespace FicParametrePreferencesPlacement {

// Ticked, the box makes the second one available and leaves its setting as it was. Unticked, it
// forces that setting to true, so the disabled box shows a tick that matches what is stored.
void BasculerVerrouillage(QCheckBox* verrouillage, QCheckBox* deplacement, bool& nePasDeposer,
                          bool& deplacer) {
  nePasDeposer = verrouillage->isChecked();
  ActiverDeplacement(deplacement, nePasDeposer);
  if (!nePasDeposer) {
    deplacer = true;
    // The setting is already written, so the box is brought into line without sending signals.
    const QSignalBlocker bloqueur(deplacement);
    deplacement->setChecked(true);
  }
}

// Consultation wins over the setting: the box then stays disabled whichever value is passed.
void ActiverDeplacement(QCheckBox* deplacement, bool nePasDeposer) {
  deplacement->setEnabled(nePasDeposer && !WinFichier::EnConsultation());
}

QLabel* ImageVerrou(QWidget* parent, const char* nom, const char* image, int x, int y) {
  QLabel* l = ControlesFiches::Label(parent, nom, "", QRect(x, y, 18, 18));
  l->setPixmap(QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, image)));
  return l;
}

}  // namespace FicParametrePreferencesPlacement

namespace PrefPlacement = FicParametrePreferencesPlacement;

TFicheParametrePreferencesPlacement::TFicheParametrePreferencesPlacement(QWidget* owner)
    : TXeSkinFrame(owner) {
  using ControlesFiches::Case;
  setObjectName(QStringLiteral("FicheParametrePreferencesPlacement"));
  const TParametresUtilisateur& u = ParametresPlacement();
  const bool consultation = WinFichier::EnConsultation();
  FicParametre::TitrePage(this, Traduire("FicParametrePreferencesPlacementTitre"));

  GroupBox7 = FicParametre::Groupe(this, "GroupBox7",
                                   FicParametre::EntreBlancs(Traduire("FicEtatPlacementManuel")),
                                   QRect(10, 40, 720, 140));
  CheckVerrouillage = Case(GroupBox7, "CheckVerrouillage",
                           Traduire("WinEtatPasDeposerCrsVerrouilles"), 0, QRect(40, 22, 660, 22));
  CheckDeplacement = Case(GroupBox7, "CheckDeplacement", Traduire("WinEtatDeplacerCoursVerrouilles"),
                          0, QRect(40, 48, 660, 22));
  ControlesFiches::Panneau(GroupBox7, "PanelSeparation")->setGeometry(12, 77, 696, 1);
  CheckEtatPositionImpose = Case(GroupBox7, "CheckEtatPositionImpose",
                                 Traduire("WinEtatImposerCoursPlaces"), 1, QRect(40, 84, 660, 22));
  CheckEtatPositionTjsPose = Case(GroupBox7, "CheckEtatPositionTjsPose",
                                  Traduire("WinEtatTjsPoseCoursPlaces"), 2, QRect(40, 110, 660, 22));
  PrefPlacement::ImageVerrou(GroupBox7, "ImageVerrouillageImpose", "VerrouRouge", 14, 24);
  PrefPlacement::ImageVerrou(GroupBox7, "ImageDeplacementAutorise", "VerrouRouge", 14, 50);
  PrefPlacement::ImageVerrou(GroupBox7, "ImageEtatPositionImpose", "VerrouRouge", 14, 86);
  PrefPlacement::ImageVerrou(GroupBox7, "ImageEtatPositionTjsPose", "VerrouVert", 14, 112);

  GroupBoxChoixMeilleurePlace = FicParametre::Groupe(
      this, "GroupBoxChoixMeilleurePlace",
      FicParametre::EntreBlancs(Traduire("FicParametrePreferencesPlacementChoixMeilleurePlace")),
      QRect(10, 190, 720, 60));
  // An empty std::function throws when called, so it is tested first; without one the group keeps
  // its initial height of 60.
  if (PrefPlacement::Services.CreerPanneauPreferences) {
    // Made without a parent because setWidget later gives it to the scroll area; until then this
    // code owns it and must delete it if no panel comes back.
    auto* contenu = new QWidget;
    contenu->setObjectName(QStringLiteral("ContenuPreferences"));
    PanelPreferences = PrefPlacement::Services.CreerPanneauPreferences(contenu, consultation);
    if (PanelPreferences) {
      // The scroll area does not resize its widget by default, so the content takes the panel's
      // size and a shorter viewport brings up the vertical bar.
      contenu->setFixedSize(PanelPreferences->size());
      DefilementPreferences = new QScrollArea(GroupBoxChoixMeilleurePlace);
      DefilementPreferences->setObjectName(QStringLiteral("DefilementPreferences"));
      DefilementPreferences->setFrameShape(QFrame::NoFrame);
      DefilementPreferences->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      DefilementPreferences->viewport()->setAutoFillBackground(false);
      DefilementPreferences->setWidget(contenu);
      // Must follow setWidget, which turns automatic background filling on for the widget it
      // receives.
      contenu->setAutoFillBackground(false);
      DisposerPreferences();
    } else {
      delete contenu;
    }
  }

  CheckEtatPositionImpose->setChecked(u.EtatPoseManuelle == 1);
  CheckEtatPositionTjsPose->setChecked(u.EtatPoseManuelle == 2);
  CheckVerrouillage->setChecked(u.NePasDeplacerVerrouilles);
  CheckDeplacement->setChecked(u.DeplacementVerrouilles);
  PrefPlacement::ActiverDeplacement(CheckDeplacement, u.NePasDeplacerVerrouilles);

  connect(CheckVerrouillage, &QCheckBox::clicked, this,
          &TFicheParametrePreferencesPlacement::CheckVerrouillageClick);
  connect(CheckDeplacement, &QCheckBox::clicked, this,
          &TFicheParametrePreferencesPlacement::CheckDeplacementClick);
  // Captures the pointer by value, as the loop variable is gone when a click arrives.
  for (QCheckBox* cb : {CheckEtatPositionImpose, CheckEtatPositionTjsPose})
    connect(cb, &QCheckBox::clicked, this, [this, cb] { CheckEtatPositionImposeClick(cb); });
}

void TFicheParametrePreferencesPlacement::resizeEvent(QResizeEvent* e) {
  TXeSkinFrame::resizeEvent(e);
  DisposerPreferences();
}

void TFicheParametrePreferencesPlacement::DisposerPreferences() {
  // A resize can arrive with no panel hosted. Both pointers start null and are set after the group
  // is made, so this test also guards the use of GroupBoxChoixMeilleurePlace, which has no initial
  // value.
  if (!PanelPreferences || !DefilementPreferences) return;
  QGroupBox* groupe = GroupBoxChoixMeilleurePlace;
  const int voulue = PanelPreferences->height() + 25;
  const int place = height() - groupe->y() - 4;
  // A panel 500 high wants 525. On a page 600 high with the group at 190, 406 are left, so the
  // group takes 406 and the area scrolls within 384. With 60 or less left, the group takes its
  // full 525 and runs past the page's bottom.
  const int hauteur = place > 60 ? std::min(voulue, place) : voulue;
  groupe->resize(groupe->width(), hauteur);
  DefilementPreferences->setGeometry(2, 20, groupe->width() - 4, hauteur - 22);
}

void TFicheParametrePreferencesPlacement::CheckVerrouillageClick() {
  TParametresUtilisateur& u = ParametresPlacement();
  PrefPlacement::BasculerVerrouillage(CheckVerrouillage, CheckDeplacement, u.NePasDeplacerVerrouilles,
                          u.DeplacementVerrouilles);
}

void TFicheParametrePreferencesPlacement::CheckDeplacementClick() {
  ParametresPlacement().DeplacementVerrouilles = CheckDeplacement->isChecked();
}

// Qt has already changed the box when this runs. With the first box ticked, ticking the second
// unticks the first and stores 2; unticking the second then stores 3.
void TFicheParametrePreferencesPlacement::CheckEtatPositionImposeClick(QCheckBox* boite) {
  // The two states exclude each other; neither: the course is only placed.
  if (boite->isChecked()) {
    QCheckBox* autre = boite == CheckEtatPositionImpose ? CheckEtatPositionTjsPose
                                                        : CheckEtatPositionImpose;
    const QSignalBlocker bloqueur(autre);
    autre->setChecked(false);
  }
  // Read after the exclusion above, so at most one box is ticked and the order of the tests does
  // not matter.
  ParametresPlacement().EtatPoseManuelle = CheckEtatPositionImpose->isChecked()    ? 1
                                           : CheckEtatPositionTjsPose->isChecked() ? 2
                                                                                   : 3;
}

namespace FicParametrePreferencesPlacement {

void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametrePreferencesPlacement);
  Crochets::Declarer("FicParametrePreferencesPlacement::Services", "zem_calendar_ecrans", Services,
                     {ZEM_CROCHET(TServicesPreferencesPlacement, CreerPanneauPreferences,
                                  "PagesParametresZEM")});
  FicParametre::EnregistrerOnglet(
      {"PREF", "PLACCOURS", "FicEtatPagePlacementCours", 4,
       [](QWidget* owner) { return new TFicheParametrePreferencesPlacement(owner); }, -1, {}});
}

// Drops the function and whatever it captured; a page built later has an empty lower group, while
// one already open keeps its panel.
void Finaliser() { Services = {}; }

}  // namespace FicParametrePreferencesPlacement
}  // namespace zem
