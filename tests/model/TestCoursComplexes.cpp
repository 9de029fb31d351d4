// Free resources for a course and the sessions of complex courses: what
// makes a resource busy at a course's places (its links, its occurrences,
// its yearly occupation and unavailabilities), the free run of a session
// inside its parent, and the partition rows of a class.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "CoursDeLEcoleDeTest.h"
#include "SallesDeTest.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCrsCo.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRessourceLibre.h"

namespace zem::tests {
namespace {

namespace RL = WinRessourceLibre;
namespace CO = WinCrsCo;
namespace L = WinRelationCoursRessource;

class CoursComplexes : public CoursDeLEcoleDeTest {};

TEST_F(CoursComplexes, ALinkedResourceIsNeverFreeAndOccurrencesCountForAnUnplacedCourse) {
  const std::uint32_t cours = NouveauCours();
  Lier(cours, dupont_, L::Professeur);
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  EXPECT_FALSE(RL::EstRessourceLibrePourCoursCourant(L::Professeur, dupont_, Semaines(1, 52)));
  EXPECT_TRUE(RL::EstRessourceLibrePourCoursCourant(L::Professeur, martin_, Semaines(1, 52)));
  EXPECT_TRUE(RL::TenirCompteIndisponibilites);
  // A room of two occurrences: busy for the unplaced course once it holds both.
  const std::uint32_t labo = NouvelleSalle("Labo", 2);
  const std::int32_t nonPlace = WinCours::PlaceNonPlace();
  Lier(cours, labo, L::Salle);
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  EXPECT_TRUE(RL::RessourceLibreSurPlaces(L::Salle, labo, WinFrequence::SemaineAB, cours,
                                          Semaines(1, 52), 2, nonPlace));
  Lier(cours, labo, L::Salle);
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  EXPECT_FALSE(RL::RessourceLibreSurPlaces(L::Salle, labo, WinFrequence::SemaineAB, cours,
                                           Semaines(1, 52), 2, nonPlace));
  // A single plain room is never busy for an unplaced course.
  EXPECT_TRUE(RL::RessourceLibreSurPlaces(L::Salle, s1_, WinFrequence::SemaineAB, cours,
                                          Semaines(1, 52), 2, nonPlace));
}

// A placed course against a scripted yearly occupation of the room: one
// cell at week 3, place 11.
TEST_F(CoursComplexes, TheCellsOfTheCoursePlacesAndWeeksDecide) {
  const std::uint32_t cours = NouveauCours();
  struct Cas {
    const char* quoi;
    std::uint32_t cellule;
    bool tenir;
    std::uint8_t semaine;
    std::int32_t place;
    bool libre;
  };
  const std::uint32_t bit24 = 0x01000000, bit29 = 0x20000000;
  const Cas cas[] = {
      {"a course there", 1, true, WinFrequence::SemaineAB, 10, false},
      {"flag 24 only", bit24, true, WinFrequence::SemaineAB, 10, true},
      {"flag 29", bit29, true, WinFrequence::SemaineAB, 10, false},
      {"flag 29 not counted", bit29, false, WinFrequence::SemaineAB, 10, true},
      {"before the cell", 1, true, WinFrequence::SemaineAB, 8, true},
      {"week A (3 is odd)", 1, true, WinFrequence::SemaineA, 10, false},
      {"week B", 1, true, WinFrequence::SemaineB, 10, true},
      {"week kind Q: no week looked at", 1, true, WinFrequence::SemaineQ, 10, true},
  };
  WinPreference::InfosBaseCourante().SemainesQ1 = Semaines(1, 1) + Semaines(3, 3);
  WinPreference::InfosBaseCourante().SemainesQ2 = Semaines(2, 2) + Semaines(4, 4);
  for (const Cas& c : cas) {
    RL::Services.OccupationAnnuelle = [&](std::uint8_t, std::uint32_t,
                                          const TypeDomaineHebdomadaire&) {
      return RL::TOccupationAnnuelle([&](int semaine, std::int32_t place) {
        return semaine == 3 && place == 11 ? c.cellule : 0u;
      });
    };
    RL::TenirCompteIndisponibilites = c.tenir;
    EXPECT_EQ(
        RL::RessourceLibreSurPlaces(L::Salle, s1_, c.semaine, cours, Semaines(1, 4), 2, c.place),
        c.libre)
        << c.quoi;
  }
}

TEST_F(CoursComplexes, ASessionTakesTheFirstFreeRunOfItsParent) {
  const std::uint32_t pere = NouveauCours(), fils = NouveauCours(fr_);
  Filiation(pere, fils);
  Fixer(pere, &TCours::Duree, std::int32_t{4});
  struct Cas {
    const char* quoi;
    std::uint8_t periodePere, periodeFils;
    std::vector<bool> prisesA, prisesB;
    std::int32_t place, duree;
    std::uint8_t semaine;
  };
  const std::int32_t np = WinCours::PlaceNonPlace();
  const Cas cas[] = {
      {"all free",
       WinFrequence::SemaineAB,
       WinFrequence::SemaineAB,
       {0, 0, 0, 0},
       {0, 0, 0, 0},
       0,
       4,
       WinFrequence::SemaineAB},
      {"first taken in A only",
       WinFrequence::SemaineAB,
       WinFrequence::SemaineAB,
       {1, 0, 0, 0},
       {0, 0, 1, 0},
       0,
       2,
       WinFrequence::SemaineB},
      {"taken both then free",
       WinFrequence::SemaineAB,
       WinFrequence::SemaineAB,
       {1, 0, 0, 1},
       {1, 0, 0, 0},
       1,
       2,
       WinFrequence::SemaineAB},
      {"a parent of week A",
       WinFrequence::SemaineA,
       WinFrequence::SemaineA,
       {1, 0, 1, 0},
       {0, 0, 0, 0},
       1,
       1,
       WinFrequence::SemaineA},
      {"both of week kind Q: no run",
       WinFrequence::SemaineQ,
       WinFrequence::SemaineQ,
       {0, 0, 0, 0},
       {0, 0, 0, 0},
       np,
       0,
       WinFrequence::SemaineAB},
      {"everything taken",
       WinFrequence::SemaineAB,
       WinFrequence::SemaineAB,
       {1, 1, 1, 1},
       {1, 1, 1, 1},
       np,
       0,
       WinFrequence::SemaineAB},
  };
  for (const Cas& c : cas) {
    Fixer(pere, &TCours::Periode, c.periodePere);
    Fixer(fils, &TCours::Periode, c.periodeFils);
    CO::Services.MarquerOccupationSeance = [&](std::vector<bool>& a, std::vector<bool>& b) {
      a = c.prisesA;
      b = c.prisesB;
    };
    ASSERT_TRUE(WinCours::AllerAuCours(fils));
    CO::CalculerSeanceLibre();
    EXPECT_EQ(CO::SeancePlace, c.place) << c.quoi;
    EXPECT_EQ(CO::SeanceDuree, c.duree) << c.quoi;
    EXPECT_EQ(CO::SeanceSemaine, c.semaine) << c.quoi;
  }
  // In consultation: not placed, no flag.
  Lier(fils, dupont_, L::Professeur);
  CO::Services.EnConsultation = [] { return true; };
  ASSERT_TRUE(WinCours::AllerAuCours(fils));
  CO::CalculerSeanceLibre();
  EXPECT_EQ(CO::SeancePlace, np);
  EXPECT_FALSE(CO::ProfesseurRepete);
  EXPECT_FALSE(CO::ValeursPropres);
  // Out of it: the teacher of one session only, a subject of its own.
  CO::Services.EnConsultation = {};
  ASSERT_TRUE(WinCours::AllerAuCours(fils));
  CO::CalculerSeanceLibre();
  EXPECT_FALSE(CO::ProfesseurRepete);
  EXPECT_TRUE(CO::ValeursPropres);
}

TEST_F(CoursComplexes, ASiblingOverlappingTheSessionHoldsItsResources) {
  const std::uint32_t pere = NouveauCours(), a = NouveauCours(), b = NouveauCours();
  Filiation(pere, a);
  Filiation(pere, b);
  Fixer(pere, &TCours::Duree, std::int32_t{4});
  for (std::uint32_t f : {a, b}) Fixer(f, &TCours::Duree, std::int32_t{2});
  Fixer(a, &TCours::Place, std::int32_t{0});  // at the start of its parent
  Fixer(b, &TCours::Place, std::int32_t{1});
  Lier(b, dupont_, L::Professeur);
  Lier(b, e_.c6A, L::Classe);
  ASSERT_TRUE(WinCours::AllerAuCours(a));
  EXPECT_TRUE(CO::RessourceDansCoursFreres(L::Professeur, dupont_));
  EXPECT_FALSE(RL::EstRessourceLibrePourCoursCourant(L::Professeur, dupont_, Semaines(1, 52)));
  EXPECT_TRUE(CO::RessourceDansCoursFreres(L::PartieDeClasse, e_.g1));  // a part of 6A
  Fixer(b, &TCours::Place, std::int32_t{2});
  ASSERT_TRUE(WinCours::AllerAuCours(a));
  EXPECT_FALSE(CO::RessourceDansCoursFreres(L::Professeur, dupont_));
  ASSERT_TRUE(WinCours::AllerAuCours(pere));
  EXPECT_TRUE(CO::CoursComplexeAvecRessources(false));
}

TEST_F(CoursComplexes, ThePartitionRowsOfAClassListEachPartitionThenItsParts) {
  CO::RemplirLignesPartitions(e_.c6A);
  ASSERT_EQ(CO::LignesPartitions.size(), 6u);
  EXPECT_EQ(CO::NombreLignesSelectionnees(), 6u);
  // Demi before Langues, each followed by its parts.
  const auto& lignes = CO::LignesPartitions;
  EXPECT_EQ(lignes[0].Numero, e_.demi);
  EXPECT_EQ(std::set<std::uint32_t>({lignes[1].Numero, lignes[2].Numero}),
            std::set<std::uint32_t>({e_.g1, e_.g2}));
  EXPECT_EQ(lignes[3].Numero, e_.langues);
  EXPECT_EQ(std::set<std::uint32_t>({lignes[4].Numero, lignes[5].Numero}),
            std::set<std::uint32_t>({e_.anglais, e_.allemand}));
  EXPECT_EQ(CO::LignesPartitions[0].Drapeaux[1], 1);
  EXPECT_EQ(CO::LignesPartitions[1].Drapeaux[3], 1);
  CO::LignesPartitions[1].Selection = false;
  EXPECT_EQ(CO::NombreLignesSelectionnees(), 5u);
  CO::RemplirLignesPartitions(e_.c5B);
  EXPECT_TRUE(CO::LignesPartitions.empty());
}

// A course is complex when some week of those asked holds two teachers, two
// classes or two parts linked to it; a simple course taught together is not.
TEST_F(CoursComplexes, TwoResourcesOfAKindInOneWeekMakeACourseComplex) {
  struct Lien {
    std::uint8_t genre;
    std::uint32_t ressource;
    int de, a;  // weeks
  };
  const struct {
    const char* nom;
    std::vector<Lien> liens;
    int de, a;  // the weeks asked
    bool coEnseignement, complexe;
  } cas[] = {
      {"one teacher, one class", {{L::Professeur, dupont_, 1, 52}, {L::Classe, e_.c6A, 1, 52}},
       1, 52, false, false},
      {"two teachers", {{L::Professeur, dupont_, 1, 52}, {L::Professeur, martin_, 1, 52}},
       1, 52, false, true},
      {"two teachers taken in turn", {{L::Professeur, dupont_, 1, 20}, {L::Professeur, martin_, 21, 52}},
       1, 52, false, false},
      {"together outside the weeks asked",
       {{L::Professeur, dupont_, 1, 52}, {L::Professeur, martin_, 40, 52}}, 1, 30, false, false},
      {"two parts", {{L::PartieDeClasse, e_.g1, 1, 52}, {L::PartieDeClasse, e_.g2, 1, 52}},
       1, 52, false, true},
      {"two classes", {{L::Classe, e_.c6A, 1, 52}, {L::Classe, e_.c5B, 1, 52}}, 1, 52, false, true},
      {"one teacher twice", {{L::Professeur, dupont_, 1, 30}, {L::Professeur, dupont_, 20, 52}},
       1, 52, false, false},
      {"taught together", {{L::Professeur, dupont_, 1, 52}, {L::Professeur, martin_, 1, 52}},
       1, 52, true, false},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    const std::uint32_t c = NouveauCours();
    for (const Lien& l : k.liens) Lier(c, l.ressource, l.genre, Semaines(l.de, l.a));
    Fixer(c, &TCours::CoEnseignement, k.coEnseignement);
    EXPECT_EQ(L::EstCoursComplexe(c, Semaines(k.de, k.a)), k.complexe);
  }
}

}  // namespace
}  // namespace zem::tests
