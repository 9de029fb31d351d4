// The course sheet's rules: its information rows for no course, one course
// and several, whether it may change them (the notice computed at every
// fill), the period strip's width, the diagnosis letters, and where it goes
// beside the block held on a grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "ui/courses/WinAffCours.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/resources/courses/WinFicheCours.h"
#include "ui/resources/courses/WinListeCours.h"

namespace zem::tests {
namespace {

namespace F = WinFicheCours;
using Traduction::Traduire;

struct EcoleFiche : EcoleGrilles {
  std::uint32_t X = 0, Y = 0;
  EcoleFiche() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}, {L::Salle, s101}}, 4, C::Pose);
    Y = Cours(Maths, 3, AB, {{L::Professeur, Martin}, {L::Classe, c6A}});
    for (const std::uint32_t c : {X, Y}) {
      C::AllerAuCours(c);
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      Xi::Modifier(C::Unite().Handle());
    }
  }
  ~EcoleFiche() { WinAffCours::SelectionnerCours({}); }
  TSelectionCours& Resume(const std::vector<std::uint32_t>& cours) {
    WinAffCours::SelectionnerCours(cours);
    return WinRubri::SelectionCourante();
  }
};

F::TContexteFiche Contexte(std::uint8_t groupe, bool semainesOuvertes, bool multi = false) {
  F::TContexteFiche x;
  x.GroupeDeTravail = groupe;
  x.ZoomMultiCalendrier = multi;
  x.SemainesAffichees = AnneeEntiere;
  x.SemainesCommunes = semainesOuvertes ? AnneeEntiere : TypeDomaineHebdomadaire();
  return x;
}

TEST(FicheCours, TheInformationRowsFollowTheNumberOfCourses) {
  EcoleFiche e;
  // No course: the plural title without a number, no duration, no state.
  const F::TInformations vide = F::RemplirInformations(e.Resume({}), Contexte(3, true));
  EXPECT_EQ(vide.Titre, Traduire("FicRubriCoursMinuscules"));
  EXPECT_FALSE(vide.DureeVisible);
  EXPECT_FALSE(vide.PlaceVisible);
  EXPECT_FALSE(vide.EtatVisible);
  // One placed course: its duration, its day and hour, its week kind, its
  // free places and state.
  const F::TInformations un = F::RemplirInformations(e.Resume({e.X}), Contexte(3, true));
  EXPECT_EQ(un.Titre, "1 " + Traduire("FicRubriCoursMinuscule"));
  EXPECT_TRUE(un.DureeVisible);
  EXPECT_FALSE(un.Duree.empty());
  EXPECT_TRUE(un.PlaceVisible);
  EXPECT_NE(un.Place.find(Traduire("FicRubriA")), std::string::npos) << un.Place;
  EXPECT_TRUE(un.FrequenceVisible);
  EXPECT_TRUE(un.PlacesLibresVisible);
  EXPECT_TRUE(un.EtatVisible);
  EXPECT_EQ(un.Etat, C::Pose);
  // The course not placed: no place.
  EXPECT_FALSE(F::RemplirInformations(e.Resume({e.Y}), Contexte(3, true)).PlaceVisible);
  // Two courses: the cumulated duration; nothing of one course.
  const F::TInformations deux = F::RemplirInformations(e.Resume({e.X, e.Y}), Contexte(3, true));
  EXPECT_EQ(deux.Titre, "2 " + Traduire("FicRubriCoursMinuscules"));
  EXPECT_EQ(deux.Duree.rfind(Traduire("FicRubriDureeCumulee") + " ", 0), 0u) << deux.Duree;
  for (const bool visible : {deux.PlaceVisible, deux.FrequenceVisible, deux.PlacesLibresVisible,
                             deux.SiteVisible, deux.EffectifVisible, deux.BandeVisible, deux.EtatVisible})
    EXPECT_FALSE(visible);
}

TEST(FicheCours, TheNoticeOfCoursesNotModifiableIsComputedAtEveryFill) {
  EcoleFiche e;
  struct Cas {
    std::vector<std::uint32_t> Cours;
    std::uint8_t Groupe;
    bool SemainesOuvertes, Modifiable, Notice;
  };
  // Before, the notice was set for one course only: several courses kept
  // what the last one-course fill left.
  const Cas cas[] = {
      {{e.X}, 3, false, false, true},
      {{e.X, e.Y}, 3, true, true, false},
      {{e.X, e.Y}, 3, false, false, true},
      {{e.X}, 3, true, true, false},
      {{e.X, e.Y}, 7, true, false, false},  // councils: never modifiable, no notice
      {{e.X}, 1, false, true, false},       // forecast: modifiable
  };
  for (const Cas& c : cas) {
    const F::TInformations i =
        F::RemplirInformations(e.Resume(c.Cours), Contexte(c.Groupe, c.SemainesOuvertes));
    EXPECT_EQ(i.Modifiable, c.Modifiable) << c.Cours.size() << " " << int(c.Groupe);
    EXPECT_EQ(i.NonModifiableVisible, c.Notice) << c.Cours.size() << " " << int(c.Groupe);
    EXPECT_EQ(i.Rangees, c.Notice ? 3 : 2);
  }
}

TEST(FicheCours, ARefusalIsExplainedOnlyInTheTimetableGroupWithSeveralCalendars) {
  EcoleFiche e;
  // A single calendar (or another work group): no message at all.
  EXPECT_EQ(F::RaisonNonModifiable(e.Resume({e.X}), Contexte(3, false)), "");
  EXPECT_EQ(F::RaisonNonModifiable(e.Resume({e.X}), Contexte(7, false, true)), "");
}

TEST(FicheCours, ThePeriodStripWidthFollowsThePeriods) {
  struct Cas {
    int Q, Largeur;
  };
  for (const Cas& c : {Cas{0, 1}, Cas{2, 31}, Cas{7, 36}, Cas{52, 261}, Cas{100, 261}})
    EXPECT_EQ(F::LargeurBandePeriodes(c.Q), c.Largeur) << c.Q;
}

TEST(FicheCours, TheDiagnosisLettersComeInTheirOrder) {
  const auto lettres = [](std::vector<int> raisons) {
    std::vector<std::string> cles;
    for (const F::TLettre& l : F::LettresDiagnostic([&](int r) {
           return std::find(raisons.begin(), raisons.end(), r) != raisons.end();
         }))
      cles.push_back(l.Cle);
    return cles;
  };
  EXPECT_EQ(lettres({40, 5, 12}), (std::vector<std::string>{"LettreBitmapGarantie", "LettreBitmapMHRessource",
                                                             "LettreBitmapDemiPension"}));
  EXPECT_EQ(lettres({20, 29, 2}), std::vector<std::string>{});
  EXPECT_EQ(lettres({28, 36, 37, 13}),
            (std::vector<std::string>{"LettreBitmapJournee", "LettreBitmapIncompatibilite",
                                      "LettreBitmapPoids", "LettreBitmapSite"}));
}

TEST(FicheCours, ABlockEndingAtTheDaysLastPlaceEndsAtTheGridsBottom) {
  F::TGeometrieGrille g;
  g.LargeurTitresLignes = 40;
  g.HauteurTitresColonnes = 20;
  g.HautGrille = 5;
  g.LargeurColonne = 100;
  g.HauteurLigne = 10;
  g.PlacesParJour = 20;
  // Tuesday (day 1), places 18 and 19: the last two of the day. Before, the
  // bottom was taken from (place + duration) mod places per day, the grid's
  // top.
  const F::TRect r = F::RectangleBloc(20 + 18, 2, g);
  EXPECT_EQ(r.Gauche, 140);
  EXPECT_EQ(r.Droite, 240);
  EXPECT_EQ(r.Haut, 25 + 180);
  EXPECT_EQ(r.Bas, 25 + 200);
  EXPECT_GT(r.Bas, r.Haut);
  const F::TRect debut = F::RectangleBloc(0, 3, g);
  EXPECT_EQ(debut.Haut, 25);
  EXPECT_EQ(debut.Bas, 55);
}

TEST(FicheCours, TheSheetStandsBesideTheBlock) {
  const F::TRect bloc{500, 300, 600, 340};
  struct Cas {
    F::TRect Fiche;
    int Gauche;
  };
  const Cas cas[] = {
      {{100, 100, 300, 400}, 100},  // apart from the block: unchanged
      {{450, 100, 650, 400}, 300},  // over it: its right edge on the block's left
      {{150, 100, 650, 400}, 15},   // no room left of the block: desktop left + 15
      {{5, 100, 205, 400}, 15},     // at the desktop's edge
  };
  for (const Cas& c : cas) EXPECT_EQ(F::GaucheFichePresDuBloc(c.Fiche, bloc, 0), c.Gauche) << c.Fiche.Gauche;
}

TEST(FicheCours, TheListsHintsNameTheCoursesResources) {
  EcoleFiche e;
  C::AllerAuCours(e.X);
  EXPECT_EQ(WinListeCours::TexteHintCoursCourant("ColCoursProf", AnneeEntiere),
            WinAffMatiere::TexteProfesseursCours(", ", AnneeEntiere));
  EXPECT_NE(WinListeCours::TexteHintCoursCourant("ColCoursSalle", AnneeEntiere), "");
  EXPECT_EQ(WinListeCours::TexteHintCoursCourant("ColCoursDuree", AnneeEntiere), "");
  EXPECT_NE(WinListeCours::TexteFantomeCoursCourant(AnneeEntiere).find(" -- "), std::string::npos);
  EXPECT_EQ(C::Unite().NumeroCourant(), e.X);
}

}  // namespace
}  // namespace zem::tests
