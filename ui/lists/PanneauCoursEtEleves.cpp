/*
 * Shows, below a resource list, a foldable panel with a tab for unplaced courses and a tab for
 * students. DisposerSous decides which tabs may be seen, splits the height between list and panel,
 * then lets ActualiserListeEleves dock, refresh or withdraw the students' list. There is one such
 * list for all panels, so its parent widget is checked to know whether it is docked here. Whether
 * the students are open is shared by all panels too, while the fold of the courses is remembered
 * per list kind.
 */
#include "ui/lists/PanneauCoursEtEleves.h"

#include <QWidget>

#include <algorithm>

#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/lists/FicLstSelectionEleves.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace {
// The room kept between the list and the tab.
constexpr int EcartListeOnglet = 20;
}  // namespace

namespace P = PanneauCoursNonPlaces;
namespace FLSE = FicLstSelectionEleves;

TPanneauCoursEtEleves::TPanneauCoursEtEleves(QWidget* parent, std::uint8_t genreListe,
                                             const std::string& cleEleves)
    : TPanneauCoursNonPlaces(parent, genreListe), genre_(genreListe & 15) {
  // Keeps the low four bits of the kind as the index into PagesDepliees: 18 gives 2.
  TabEleve = new TXebsSkinTabSheet(PageCoursNonPlaces, Traduction::Traduire(cleEleves));
  TabEleve->setObjectName(QStringLiteral("TabEleve"));
  TXebsSkinPageControlPopup& page = *PageCoursNonPlaces;
  // The list may be narrow: both tabs stay in sight, their captions cut.
  page.setUsesScrollButtons(false);
  page.setElideMode(Qt::ElideRight);
  // Folding and changing tab lead to the same handler, as both alter what must be remembered and
  // laid out.
  page.OnBascule = [this](TXebsSkinPageControlPopup&) { AffichageCoursNonPlaceOuEleveChange(); };
  page.OnChange = [this](TXebsSkinPageControl&) { AffichageCoursNonPlaceOuEleveChange(); };
  // The students' sheet is not left for the courses' sheet while it has none.
  page.OnChanging = [this](TXebsSkinPageControl& p, bool& permis) {
    permis = !(p.currentWidget() == TabEleve && !TabCoursNonPlaces->isEnabled());
  };
}

TPanneauCoursEtEleves::~TPanneauCoursEtEleves() {
  // Done before the base class and the child widgets go: Qt deletes children with their parent, so
  // a list still docked in the tab would be destroyed with it.
  if (FLSE::ListeElevesIntegree && FLSE::ListeIntegree() &&
      FLSE::ListeIntegree()->PanelElevesSelection->parentWidget() == TabEleve)
    FLSE::RetirerListeEleves();
}

bool TPanneauCoursEtEleves::OngletElevesPossible() {
  return (WinGrill::Affichages.GrilleZoomActive || WinGrill::Affichages.GrilleAbsencesClasse) &&
         WinPreference::InfosBaseCourante().GererEleves != 0;
}

void TPanneauCoursEtEleves::Montrer(bool coursDemandes) {
  Demander(coursDemandes);
  TXebsSkinPageControlPopup& page = *PageCoursNonPlaces;
  // Students left open in another list's panel open here too, since the flag is shared. Otherwise
  // the courses' tab comes up, folded as it last was for this kind.
  page.SetTabIndex(FLSE::ElevesAffiches ? TabEleve->PageIndex() : TabCoursNonPlaces->PageIndex());
  page.SetDeplie(FLSE::ElevesAffiches || P::PagesDepliees[genre_]);
}

void TPanneauCoursEtEleves::Cacher() {
  // Only the students docked here are withdrawn: another list may hold them.
  if (FLSE::ListeIntegree() && FLSE::ListeIntegree()->PanelElevesSelection->parentWidget() == TabEleve)
    FLSE::RetirerListeEleves();
  Retirer();
  hide();
}

void TPanneauCoursEtEleves::AffichageCoursNonPlaceOuEleveChange() {
  TXebsSkinPageControlPopup& page = *PageCoursNonPlaces;
  if (page.currentWidget() == TabCoursNonPlaces) {
    // On the courses' tab the fold is saved for this kind; on the students' tab only the shared
    // flag follows it, so the fold saved for the courses is not lost.
    FLSE::ElevesAffiches = false;
    P::PagesDepliees[genre_] = page.Deplie();
  } else {
    FLSE::ElevesAffiches = page.Deplie();
  }
  // The owner's layout brings the students' list up to date.
  if (SurDisposition)
    SurDisposition();
  else
    ActualiserListeEleves();
}

void TPanneauCoursEtEleves::ActualiserListeEleves() {
  TXebsSkinPageControlPopup& page = *PageCoursNonPlaces;
  // The students count as open only if the panel is not hidden, is unfolded and has their tab both
  // visible and current.
  const bool ouvert = FLSE::ElevesAffiches && !isHidden() && page.Deplie() &&
                      page.isTabVisible(TabEleve->PageIndex()) && page.currentWidget() == TabEleve;
  TFicheListeElevesSelection* eleves = FLSE::ListeIntegree();
  const bool ici = eleves && eleves->PanelElevesSelection->parentWidget() == TabEleve;
  if (ouvert) {
    // Docks the list if it is docked nowhere, refreshes it if it is here, and leaves it alone if
    // another panel holds it.
    if (!FLSE::ListeElevesIntegree || !eleves)
      FLSE::IntegrerListeEleves(TabEleve, 1);
    else if (ici)
      eleves->Actualiser(0);
  } else if (ici) {
    FLSE::RetirerListeEleves();
  }
}

void TPanneauCoursEtEleves::DisposerSous(QWidget& panneauListe, QWidget& liste, bool coursVisibles,
                                         bool selection) {
  TXebsSkinPageControlPopup& page = *PageCoursNonPlaces;
  TXebsSkinTabSheet& tabCours = *TabCoursNonPlaces;
  const TFicheCrsNonPlaces* cours = CoursNonPlaces();
  const int n = cours ? static_cast<int>(cours->CoursListes.size()) : 0;
  const bool eleves = OngletElevesPossible();
  // Without a courses window the tab is hidden; with one that has no course, the tab stays visible
  // but disabled.
  coursVisibles = coursVisibles && cours;
  const bool visible = eleves || coursVisibles;
  page.setTabVisible(TabEleve->PageIndex(), eleves);
  page.setTabVisible(tabCours.PageIndex(), coursVisibles);
  if (visible) {
    TabEleve->setEnabled(eleves && selection);
    MettreAJourOnglet(n);
    tabCours.setEnabled(coursVisibles && n > 0);
    // The sheet shown is one that may be.
    if (!eleves && coursVisibles) page.SetTabIndex(tabCours.PageIndex());
    if (eleves && !coursVisibles) page.SetTabIndex(TabEleve->PageIndex());
  }
  setVisible(visible);
  if (visible) {
    // The courses unfold only if there is at least one, even when their saved state is open.
    const bool deplie = (FLSE::ElevesAffiches && page.currentWidget() == TabEleve) ||
                        (P::PagesDepliees[genre_] && n > 0 && page.currentWidget() == &tabCours);
    if (page.Deplie() != deplie) page.SetDeplie(deplie);
    const int h = page.HauteurCourante();
    const QRect zone = panneauListe.geometry();
    // With an area 600 high and a page of 30, the list gets 550 and the panel the last 50, where
    // the page starts at 10 and is 40 high. In an area too low for both, the list's height stops
    // at 0.
    const int hauteurListe = std::max(zone.height() - h - EcartListeOnglet, 0);
    // The area read above is reduced here, so the caller must give the list's panel its full
    // bounds again before each call, or the list shrinks further every time.
    panneauListe.setGeometry(zone.x(), zone.y(), zone.width(), hauteurListe);
    liste.setGeometry(0, 0, zone.width(), hauteurListe);
    setGeometry(zone.x(), zone.y() + hauteurListe, zone.width(), h + EcartListeOnglet);
    page.setGeometry(2, 10, std::max(zone.width() - 4, 0), h + 10);
  }
  // Comes last because it reads the visibility, the current tab and the fold that were set above.
  ActualiserListeEleves();
}

}  // namespace zem
