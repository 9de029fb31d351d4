// Half-board: the loads of the lunch services that level 0 works out, the
// starts a class or a teacher may not take without leaving itself a free
// service, the draw of a class to its least-loaded services, the day bounds
// and the split of a course into half-day parts. Days of 12 places, the
// lunch range 8 and 9, a service on each.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BancRegles.h"
#include "EcoleDemiPension.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/constraints/WinContraintesDemiPension.h"

namespace zem {
namespace {

using namespace tests;

TEST(TContrainteDeDemiPension, AClassKeepsAFreeLunchService) {
  const TRaisons r4041 = R({40, 41});
  struct Cas {
    std::string nom;
    std::int32_t duree;
    std::uint8_t genre;
    std::vector<Attendu> attendus;
    std::int32_t occurrences = 1;
  };
  const std::vector<Cas> cas{
      {"one place: either service stays free", 1, GenreClasse, {{1, 8, 0}, {1, 9, 0}}},
      {"two places over both services",
       2,
       GenreClasse,
       {{1, 8, Imp, r4041}, {2, 20, Imp, r4041}, {1, 7, 0}, {1, 9, 0}, {1, 6, 0}}},
      // Day 2 has no half-board: nothing forbidden, and a class is drawn
      // there to the starts over the services as on a day where they all
      // stay free.
      {"a day without half-board", 2, GenreClasse, {{1, 32, 10}, {1, 30, 0}}},
      {"a teacher of one occurrence", 2, GenreProfesseur, {{1, 8, Imp, r4041}, {1, 9, 0}}},
      {"a teacher of two occurrences", 2, GenreProfesseur, {{1, 8, 0}}, 2},
      {"a room", 2, GenreSalle, {{1, 8, 0}}},
      // Wherever it starts, the course takes both services: no mark at all.
      {"a course over every service wherever it starts", 11, GenreClasse, {{1, 0, 0}, {1, 1, 0}}},
  };
  for (const Cas& c : cas) {
    EcoleDemiPension b;
    b.m.DefinirOccurrences(GenreProfesseur, 1, c.occurrences);
    const std::uint32_t cours = b.Cours(c.duree, c.genre);
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier(c.attendus, c.nom);
  }
  // Without half-board nothing is marked.
  EcoleDemiPension sans(false);
  const std::uint32_t cours = sans.Cours(2);
  sans.Preparer();
  sans.Evaluer(cours);
  sans.Verifier({{1, 8, 0}}, "half-board off");
}

TEST(TContrainteDeDemiPension, TheServicesTakenByTheClassesOtherCoursesCount) {
  // A course of the class at place 9 of day 0 takes the second service:
  // a course of one place at 8 would take the first.
  EcoleDemiPension b;
  const std::uint32_t cours = b.Cours(1);
  b.Place(9);
  // A course of another class does not count.
  b.Place(8 + 12, GenreClasse, 2);
  b.Preparer();
  b.Evaluer(cours);
  b.Verifier({{1, 8, Imp, R({40, 41})}, {1, 7, 0}, {1, 20, 0}}, "course at 9");
}

struct CasServices {
  std::string nom;
  bool repartition;
  bool equilibrer;
  // The classes at each service on day 0.
  std::pair<std::int32_t, std::int32_t> occupation;
  // A course of the class itself at place 9 of day 0: it eats at the first
  // service, and no longer counts in its load.
  bool coursA9;
  std::uint32_t permis;
  std::uint32_t meilleurs;
  std::int32_t maximum = 0;
  bool secondActif = true;
};

TEST(TContrainteInitialisationInfosDP, TheServicesPermittedAndTheLeastLoaded) {
  const std::vector<CasServices> cas{
      {"neither share nor balance", false, false, {3, 1}, false, 0b11, 0b11},
      // Capacities 3 + 1 + 1: loads 80 % and 40 %.
      {"balanced", false, true, {3, 1}, false, 0b11, 0b10},
      {"balanced, the class taken out of its service", false, true, {4, 1}, true, 0b11, 0b10},
      // A maximum of 0 is a capacity of 1: loads of 200 %.
      {"shared, no room left", true, false, {1, 1}, false, 0, 0},
      {"shared, the class's own place given back", true, false, {1, 1}, true, 0b01, 0b01, 1},
      {"the second service inactive", false, true, {3, 1}, false, 0b01, 0b01, 0, false},
  };
  for (const CasServices& c : cas) {
    EcoleDemiPension b;
    TParametresRegles& p = b.m.Parametres;
    p.Repartition = c.repartition;
    p.EquilibrerServices = c.equilibrer;
    p.ServicesDemiPension[0].MaximumClasses = c.maximum;
    p.ServicesDemiPension[1].MaximumClasses = c.maximum;
    p.ServicesDemiPension[1].ServiceActif = c.secondActif;
    b.Occupation(0, 0, c.occupation.first);
    b.Occupation(1, 0, c.occupation.second);
    const std::uint32_t cours = b.Cours(1);
    if (c.coursA9) b.Place(9);
    b.Preparer();
    b.Evaluer(cours);
    const TypeInfoDP& dp = b.jeu->ContexteCours().InfoDP(0, 1);
    EXPECT_EQ(dp.ServicesPermis, c.permis) << c.nom;
    EXPECT_EQ(dp.MeilleursServices, c.meilleurs) << c.nom;
  }
}

TEST(TContrainteDeDemiPension, AClassIsDrawnToItsLeastLoadedService) {
  // Balanced, the second service the less loaded on day 0.
  EcoleDemiPension b;
  b.m.Parametres.EquilibrerServices = true;
  b.Occupation(0, 0, 3);
  b.Occupation(1, 0, 1);
  const std::uint32_t cours = b.Cours(1);
  b.Preparer();
  b.Evaluer(cours);
  // At 8 the second service stays free; at 9 it does not; 7 is before the
  // services. Day 2 has no half-board: the starts over the services still
  // get the bonus. Day 1's two services are equally loaded: a course of one
  // place always takes one of them.
  b.Verifier({{1, 8, 10}, {2, 8, 10}, {1, 9, 0}, {1, 7, 0}, {1, 32, 10}, {1, 33, 10}, {1, 31, 0},
              {1, 20, 0}},
             "balanced");
}

TEST(TContrainteDeDemiPension, TheDayBoundsFollowTheFreeServices) {
  {
    // Without half-board the lunch range is morning and afternoon alike.
    EcoleDemiPension b(false);
    const std::uint32_t cours = b.Cours(2);
    b.Preparer();
    b.Evaluer(cours);
    const TypeInfoDJ& dj = b.jeu->ContexteCours().InfoDJ(3, 2);
    EXPECT_EQ(dj.FinMatin, 10);
    EXPECT_EQ(dj.DebutApresMidi, 8);
    EXPECT_TRUE(dj.FenetresDemiPension.empty());
    EXPECT_TRUE(dj.RepartitionsDemiJournees.empty());
  }
  // The class's course at 9 takes the second service: the morning ends at 8
  // and the afternoon starts at 9, where the first service lies.
  EcoleDemiPension b;
  const std::uint32_t cours = b.Cours(2);
  b.Place(9);
  b.Preparer();
  b.Evaluer(cours);
  const TypeInfoDJ& dj = b.jeu->ContexteCours().InfoDJ(0, 1);
  EXPECT_EQ(dj.FinMatin, 8);
  EXPECT_EQ(dj.DebutApresMidi, 9);
  ASSERT_EQ(dj.FenetresDemiPension.size(), 11u);
  // At offset 7 the course takes the first service too: no service left.
  EXPECT_EQ(dj.FenetresDemiPension[7].Debut, 10);
  EXPECT_EQ(dj.FenetresDemiPension[7].Fin, 8);
  EXPECT_EQ(dj.FenetresDemiPension[2].Debut, 8);
  EXPECT_EQ(dj.FenetresDemiPension[2].Fin, 9);
  ASSERT_EQ(dj.RepartitionsDemiJournees.size(), 11u);
  // At offset 2: two morning places; at 9: one place in the window's
  // afternoon, of which one over the lunch range.
  EXPECT_EQ(dj.RepartitionsDemiJournees[2].Compteurs,
            (std::array<std::int32_t, 9>{2, 2, 0, 0, 0, 0, 0, 2, 2}));
  // A day without half-board keeps the lunch range's bounds.
  EXPECT_EQ(b.jeu->ContexteCours().InfoDJ(2, 1).FinMatin, 10);
}

TEST(WinContraintesDemiPension, ACourseIsSplitIntoHalfDayParts) {
  TParametresRegles p;
  p.DebutDemiPension = 8;
  p.FinDemiPension = 10;
  struct Cas {
    std::string nom;
    std::int32_t decalage;
    std::int32_t premier;
    std::int32_t dernier;
    bool bloc;
    std::pair<std::int32_t, std::int32_t> fenetre;
    TEnsemble256 occupes;
    std::array<std::int32_t, 9> attendus;
  };
  TEnsemble256 trou;
  for (int i : {0, 1, 4, 5}) Ensemble256::Inclure(trou, i);
  const std::vector<Cas> cas{
      {"a morning course", 2, 0, 1, true, {8, 10}, {}, {2, 2, 0, 0, 0, 0, 0, 2, 2}},
      {"an afternoon course", 10, 0, 1, true, {8, 10}, {}, {0, 0, 0, 0, 0, 2, 2, 2, 2}},
      {"inside the window", 8, 0, 1, true, {8, 10}, {}, {0, 0, 0, 2, 0, 0, 0, 2, 2}},
      // Places 7 to 10: one morning place, one afternoon place, and the two
      // lunch places, which may join either half.
      {"across the window", 7, 0, 3, true, {8, 10}, {}, {1, 1, 2, 0, 2, 1, 1, 4, 4}},
      // Two runs, 4-5 and 8-9 from offset 4: the morning run and the lunch
      // run counted apart, the span as a whole.
      {"two runs", 4, 0, 5, false, {8, 10}, trou, {4, 2, 0, 2, 0, 0, 0, 6, 4}},
  };
  for (const Cas& c : cas) {
    const TRepartitionDemiJournees r = WinContraintesDemiPension::PartiesDansDemiJournees(
        p, c.decalage, c.premier, c.dernier, c.bloc, c.fenetre.first, c.fenetre.second,
        c.occupes);
    EXPECT_EQ(r.Compteurs, c.attendus) << c.nom;
  }
}

// The lunch services count the classes that eat at each: a course placed
// over the first service leaves its class the second one alone, which then
// counts it on that day and week; taken off, or undone through the trail,
// the count goes back. Without maxima nor balance nothing is counted.
TEST(TPlacement, APlacementOverTheLunchRangeMovesItsClassFromServiceToService) {
  for (const bool comptes : {true, false}) {
    EcoleDemiPension e;
    e.m.Parametres.Repartition = comptes;
    const std::uint32_t c = e.Cours(1);
    e.m.Indexer();
    const TIndexSemaines index(S({1, 2}));
    e.m.OccupationServices = WinContraintesDemiPension::RecompterServices(e.m);
    // A class free over both services counts at neither.
    for (int s : {0, 1}) EXPECT_EQ(e.m.OccupationService(s, 1, 0), 0) << s;
    TPlacement placement(e.m, index);
    const std::size_t point = placement.PointDeReprise();
    placement.PlacerCours(c, Pose, 8, SemaineAB, S({1, 2}));
    ASSERT_EQ(e.m.Place[c], 8);
    EXPECT_EQ(e.m.OccupationService(1, 1, 0), comptes ? 1 : 0);
    EXPECT_EQ(e.m.OccupationService(1, 2, 0), comptes ? 1 : 0);
    EXPECT_EQ(e.m.OccupationService(0, 1, 0), 0);
    // Day 2 has no half-board but counts all the same: its services are
    // the day's too.
    placement.PlacerCours(c, Pose, 33, SemaineAB, S({1, 2}));
    EXPECT_EQ(e.m.OccupationService(1, 1, 0), 0);
    EXPECT_EQ(e.m.OccupationService(0, 1, 2), comptes ? 1 : 0);
    EXPECT_EQ(WinContraintesDemiPension::RecompterServices(e.m), e.m.OccupationServices);
    placement.RevenirA(point);
    EXPECT_EQ(e.m.Etat[c], NonPlace);
    for (int s : {0, 1})
      for (int jour : {0, 2}) EXPECT_EQ(e.m.OccupationService(s, 1, jour), 0) << s << jour;
  }
}

}  // namespace
}  // namespace zem
