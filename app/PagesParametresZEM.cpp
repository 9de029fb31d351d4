/*
 * Fills the service slots through which the settings window and its pages reach the work groups,
 * the skin data and the course grids. Initialiser hands one lookup function to InstallerCouleurs
 * and InstallerActualisation; the closures keep a copy and call it at each use, so they hold no
 * pointer to the work groups and cope with there being none. Finaliser empties the same slots.
 */
#include "app/PagesParametresZEM.h"

#include <QApplication>
#include <QWidget>

#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametrePreferencesPlacement.h"
#include "calendar/ecrans/FrameParametrePreferencesCouleurs.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffDomaine.h"
#include "solver/placement/windows/PanneauPreferencesPlacement.h"
#include "ui/courses/WinTraiterCours.h"
#include "ui/skin/XeSkinData.h"

namespace zem::PagesParametresZEM {

namespace {

namespace Couleurs = FrameParametrePreferencesCouleurs;

// Null groups, an unknown code and a group of another class all end as null, so callers have one
// test to make.
TGroupeDeTravailZEM* GroupeDeCode(TGroupesDeTravailZEM* groupes, const std::string& code) {
  return groupes ? dynamic_cast<TGroupeDeTravailZEM*>(groupes->GroupeDeTravailParNom(code))
                 : nullptr;
}

}  // namespace

void InstallerCouleurs(std::function<TGroupesDeTravailZEM*()> groupes) {
  // The lookup is captured by value because the parameter is gone once this function returns,
  // while the slot is called much later.
  Couleurs::Services.GroupesDeTravail = [groupes] {
    std::vector<Couleurs::TGroupeCouleurs> liste;
    TGroupesDeTravailZEM* g = groupes();
    if (!g) return liste;
    for (int i = 0; i < g->Nombre(); ++i) {
      // Elements of another class are skipped, so a rank in the list may differ from the rank in
      // the work groups; the code identifies a group.
      const auto* groupe = dynamic_cast<const TGroupeDeTravailZEM*>(g->Element(i));
      if (!groupe) continue;
      Couleurs::TGroupeCouleurs c;
      c.Code = groupe->Code();
      c.Titre = groupe->Titre;
      c.Visible = groupe->Visible;
      c.Courant = groupe == g->GroupeCourant();
      groupe->JeuxCouleursPropres(c.Jeu);
      c.JeuParDefaut = groupe->JeuxCouleursParDefaut;
      liste.push_back(std::move(c));
    }
    return liste;
  };
  Couleurs::Services.NiveauxDeGris = [groupes] {
    const TGroupesDeTravailZEM* g = groupes();
    return g && g->NiveauxDeGris();
  };
  Couleurs::Services.DefinirNiveauxDeGris = [groupes](bool gris) {
    if (TGroupesDeTravailZEM* g = groupes()) g->SetNiveauxDeGris(gris);
  };
  Couleurs::Services.DonnerJeuxCouleurs = [groupes](const std::string& code,
                                                    const TJeuxCouleurs& jeu, bool imposer) {
    // The page holds only copies, so the group is found again by its code; a code that no longer
    // matches changes nothing.
    if (TGroupeDeTravailZEM* groupe = GroupeDeCode(groupes(), code)) {
      if (imposer)
        groupe->ImposerJeuxCouleurs(jeu);
      else
        groupe->AppliquerJeuxCouleurs(jeu);
    }
  };
  FicParametre::Services.ActualiserCouleursGroupes = [groupes] {
    if (TGroupesDeTravailZEM* g = groupes())
      if (TGroupeDeTravailZEM* courant = g->GroupeCourant()) g->JeuxCouleursChanges(*courant);
  };
  FicParametre::Services.AppliquerJeuxCouleursFenetres = [](const TJeuxCouleurs& jeu) {
    if (TXebsSkinData* h = Habillage(1)) h->SetSkinJeuxCouleurs(jeu);
    // update() only schedules a repaint, and it is asked for even when skin data 1 is absent.
    for (QWidget* w : QApplication::topLevelWidgets()) w->update();
  };
}

void InstallerActualisation(std::function<TGroupesDeTravailZEM*()> groupes) {
  // The courses of the selection may sit elsewhere in a day of another shape.
  FicParametre::Services.ActualiserGrillesSelection = [] {
    // The selection counts from 1: with Nombre at 3, ranks 1, 2 and 3 are read.
    const TSelectionCours& selection = WinRubri::SelectionCourante();
    WinTraiterCours::TListeCours cours;
    for (std::uint32_t i = 1; i <= selection.Cours.Nombre; ++i)
      cours.push_back(selection.Cours.Valeur(i));
    if (!cours.empty()) WinTraiterCours::ActualiserGrillesPourCours(cours);
  };
  FicParametre::Services.ActualiserAffichages = [groupes] {
    // Comes before the early return below, so the periods are refreshed even when no display is
    // open.
    if (WinAffDomaine::Services.InitialiserChoixPeriodes)
      WinAffDomaine::Services.InitialiserChoixPeriodes();
    TGroupesDeTravailZEM* g = groupes();
    const TCompositionAffichage* c = WinAffichage::CompositionCourante();
    if (!g || !c || !c->Affichage) return;
    TAffichageZEM& affichage = *c->Affichage;
    // The display and its options are taken from the composition before QuitterAffichage, since c
    // may not describe them afterwards. The display object itself must outlive that call, as it is
    // entered again by reference.
    const std::uint16_t option = c->Options;
    g->QuitterAffichage();
    g->AfficherAffichage(affichage, option);
  };
}

void Initialiser() {
  FicParametrePreferencesPlacement::Services.CreerPanneauPreferences =
      &PanneauPreferencesPlacement::Creer;
  const auto groupes = []() -> TGroupesDeTravailZEM* {
    TApplicationZem* a = TApplicationZem::Instance();
    return a ? a->GroupesDeTravail() : nullptr;
  };
  InstallerCouleurs(groupes);
  InstallerActualisation(groupes);
}

void Finaliser() {
  FicParametrePreferencesPlacement::Services.CreerPanneauPreferences = nullptr;
  Couleurs::Services = {};
  // These slots are cleared one by one, not with the whole structure, because ViolationsZEM fills
  // others in the same FicParametre::Services.
  FicParametre::Services.ActualiserCouleursGroupes = nullptr;
  FicParametre::Services.AppliquerJeuxCouleursFenetres = nullptr;
  FicParametre::Services.ActualiserAffichages = nullptr;
  FicParametre::Services.ActualiserGrillesSelection = nullptr;
}

}  // namespace zem::PagesParametresZEM
