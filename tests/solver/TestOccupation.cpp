// The occupancy of resources: one course at a time for a resource of one
// occurrence, at most as many as its occurrences for a room or a teacher of
// several (and for every room group around a room), and the fortnight spread
// of one subject; with the cousins that reach these rules and those that
// do not.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BancRegles.h"
#include "solver/placement/constraints/WinContraintesOccupation.h"

namespace zem {
namespace {

using namespace tests;

struct CasOccupation {
  std::string nom;
  std::function<std::uint32_t(TModelePlacement&)> construire;
  std::vector<Attendu> attendus;
  int mode = ModeNormal;
};

void Jouer(const std::vector<CasOccupation>& cas) {
  for (const CasOccupation& c : cas) {
    BancRegles b;
    const std::uint32_t cours = c.construire(b.m);
    b.Preparer();
    b.Evaluer(cours, c.mode);
    b.Verifier(c.attendus, c.nom);
  }
}

// A course of 2 places of resource (genre, 1), and another course of the
// same resource at place 23 (2 places) in the state and kind given.
std::function<std::uint32_t(TModelePlacement&)> UnAutre(std::uint8_t genre, std::uint8_t etat,
                                                        std::uint8_t periode = SemaineAB,
                                                        TSemaines domaine = S({1, 2}),
                                                        std::int32_t occurrences = 1) {
  return [=](TModelePlacement& m) {
    m.DefinirOccurrences(genre, 1, occurrences);
    const std::uint32_t c = m.AjouterCours({.Duree = 2});
    m.AjouterLien(c, genre, 1, Hebdo::Annee);
    const std::uint32_t autre = m.AjouterCours(
        {.Duree = 2, .Periode = periode, .Place = 23, .Etat = etat, .DomaineCours = domaine});
    m.AjouterLien(autre, genre, 1, Hebdo::Annee);
    return c;
  };
}

TEST(TContrainteNonSimultaneiteRessource, AResourceOfOneOccurrenceHoldsOneCourseAtATime) {
  const TRaisons pose = R({45, 47});
  const std::vector<CasOccupation> cas = {
      {"a placed course of the class: every start overlapping it, 47 and 45",
       UnAutre(GenreClasse, Pose),
       {{1, 21, 0}, {1, 22, Imp, pose}, {1, 23, Imp, pose}, {2, 24, Imp, pose}, {1, 25, 0}}},
      {"an imposed one: 49 and 45", UnAutre(GenreProfesseur, Impose), {{1, 23, Imp, R({45, 49})}}},
      {"one always placed: 48 and 45",
       UnAutre(GenreSalle, ToujoursPose),
       {{1, 23, Imp, R({45, 48})}}},
      {"a course of weeks A blocks the weeks A only",
       UnAutre(GenrePartieDeClasse, Pose, SemaineA),
       {{1, 23, Imp, pose}, {2, 23, 0}}},
      {"a placed course whose weeks miss the evaluated ones is no cousin",
       UnAutre(GenreClasse, Pose, SemaineAB, S({5})),
       {{1, 23, 0}}},
      {"a course in failure is no cousin", UnAutre(GenreClasse, EnEchec), {{1, 23, 0}}},
      {"nor one not placed", UnAutre(GenreClasse, NonPlace), {{1, 23, 0}}},
      {"a teacher of 2 occurrences is not held by this rule",
       UnAutre(GenreProfesseur, Pose, SemaineAB, S({1, 2}), 2),
       {{1, 23, 0}}},
      {"a class course meets the courses of its parts",
       [](TModelePlacement& m) {
         m.DefinirPartie(4, 1);
         const std::uint32_t c = m.AjouterCours({});
         m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
         const std::uint32_t p = m.AjouterCours({.Place = 8, .Etat = Pose, .DomaineCours = S({1})});
         m.AjouterLien(p, GenrePartieDeClasse, 4, Hebdo::Annee);
         return c;
       },
       // Week 2, where the class is less busy, gets the weekly balance's
       // bonus for the part's course of week 1.
       {{1, 8, Imp, R({45, 47})}, {2, 8, 2}}},
      {"and the courses of a group holding it",
       [](TModelePlacement& m) {
         m.AjouterComposanteGroupe(3, GenreClasse, 1);
         const std::uint32_t c = m.AjouterCours({});
         m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
         const std::uint32_t g =
             m.AjouterCours({.Place = 8, .Etat = Impose, .DomaineCours = S({1, 2})});
         m.AjouterLien(g, GenreGroupe, 3, Hebdo::Annee);
         return c;
       },
       {{1, 8, Imp, R({45, 49})}}},
      {"two parts of a class in no relation may run at once",
       [](TModelePlacement& m) {
         m.DefinirPartie(4, 1);
         m.DefinirPartie(5, 1);
         const std::uint32_t c = m.AjouterCours({});
         m.AjouterLien(c, GenrePartieDeClasse, 4, Hebdo::Annee);
         const std::uint32_t p = m.AjouterCours({.Place = 8, .Etat = Pose, .DomaineCours = S({1})});
         m.AjouterLien(p, GenrePartieDeClasse, 5, Hebdo::Annee);
         return c;
       },
       {{1, 8, 15}}},  // drawn there by the grouping of parts, not blocked
      {"a class council is never a cousin",
       [](TModelePlacement& m) {
         const std::uint32_t c = m.AjouterCours({});
         m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
         const std::uint32_t conseil =
             m.AjouterCours({.Place = 8, .Etat = Pose, .DomaineCours = S({1}), .StatutCours = 1});
         m.AjouterLien(conseil, GenreProfesseur, 1, Hebdo::Annee);
         return c;
       },
       {{1, 8, 0}}},
  };
  Jouer(cas);
}

// A course of two classes and a teacher meets a course they share through
// each of them, and is kept off it at every evaluation, however the shared
// course moved or changed state since the last.
TEST(TContrainteNonSimultaneiteRessource, ACourseSharedThroughSeveralResourcesIsKeptOffEachTime) {
  struct Etape {
    std::string nom;
    std::int32_t place;
    std::uint8_t etat;
    // The second class's link to the shared course.
    TSemaines semainesClasse2;
    std::vector<Attendu> attendus;
  };
  const TRaisons pose = R({45, 47});
  const std::vector<Etape> etapes{
      {"placed at 23", 23, Pose, Hebdo::Annee,
       {{1, 21, 0}, {1, 22, Imp, pose}, {2, 23, Imp, pose}, {2, 24, Imp, pose}, {2, 25, 0}}},
      {"the same again", 23, Pose, Hebdo::Annee, {{1, 22, Imp, pose}, {2, 24, Imp, pose}}},
      {"imposed there", 23, Impose, Hebdo::Annee,
       {{1, 22, Imp, R({45, 49})}, {2, 24, Imp, R({45, 49})}}},
      {"moved to 33", 33, Pose, Hebdo::Annee,
       {{1, 23, 0}, {2, 23, 0}, {1, 32, Imp, pose}, {2, 34, Imp, pose}}},
      {"the second class holding it in week 1 only", 33, Pose, S({1}),
       {{1, 32, Imp, pose}, {2, 34, Imp, pose}, {2, 35, 0}}},
      {"not placed", 33, NonPlace, Hebdo::Annee, {{1, 33, 0}, {2, 33, 0}}},
  };
  BancRegles b;
  const std::uint32_t cours = b.m.AjouterCours({.Duree = 2});
  const std::uint32_t commun = b.m.AjouterCours({.Duree = 2, .DomaineCours = S({1, 2})});
  for (const std::uint32_t c : {cours, commun}) {
    b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
    b.m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
  }
  b.m.AjouterLien(cours, GenreClasse, 2, Hebdo::Annee);
  const std::uint32_t lienClasse2 = b.m.AjouterLien(commun, GenreClasse, 2, Hebdo::Annee);
  b.Preparer();
  for (const Etape& e : etapes) {
    b.m.DefinirPlace(commun, e.place);
    b.m.DefinirEtat(commun, e.etat);
    b.m.DefinirSemainesLien(lienClasse2, e.semainesClasse2);
    b.Evaluer(cours);
    b.Verifier(e.attendus, e.nom);
  }
}

// A course of weeks A shared by the two classes of the evaluated course,
// met first through a class that holds it in none of its weeks, or in
// some of them only: met again through the other class, it blocks its
// weeks all the same, whatever the first meeting marked.
TEST(TContrainteNonSimultaneiteRessource, ACourseMetAgainInMoreOfItsWeeksBlocksThemAll) {
  struct Cas {
    std::string nom;
    std::uint8_t periode;
    TSemaines semainesClasse1;
    std::vector<Attendu> attendus;
  };
  const TRaisons pose = R({45, 47});
  const std::vector<Cas> cas{
      {"a course of weeks A held by the first class in week 2 only", SemaineA, S({2}),
       {{1, 22, Imp, pose}, {1, 23, Imp, pose}, {1, 24, Imp, pose}}},
      {"a course of every week held by the first class in week 2 only", SemaineAB, S({2}),
       {{1, 22, Imp, pose}, {2, 22, Imp, pose}, {1, 24, Imp, pose}, {2, 24, Imp, pose}}},
      {"held by the first class in week 1 only", SemaineAB, S({1}),
       {{1, 23, Imp, pose}, {2, 23, Imp, pose}}},
  };
  for (const Cas& c : cas) {
    BancRegles b;
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 2});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    b.m.AjouterLien(cours, GenreClasse, 2, Hebdo::Annee);
    const std::uint32_t commun = b.m.AjouterCours(
        {.Duree = 2, .Periode = c.periode, .Place = 23, .Etat = Pose, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(commun, GenreClasse, 1, c.semainesClasse1);
    b.m.AjouterLien(commun, GenreClasse, 2, Hebdo::Annee);
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier(c.attendus, c.nom);
  }
}

// Two classes of the evaluated course each hold a course at one time:
// the second marks what the first left, by its weeks, its length and its
// state.
TEST(TContrainteNonSimultaneiteRessource, CoursesOfTheClassesAtOneTimeEachMarkTheirOwn) {
  struct Lie {
    std::int32_t duree;
    std::uint8_t etat;
    TSemaines domaine;
  };
  struct Cas {
    std::string nom;
    Lie premier;
    Lie second;
    // Week, place, the occupation reasons expected there (none: possible).
    std::vector<Attendu> attendus;
  };
  const TRaisons pose = R({45, 47});
  const std::vector<Cas> cas{
      {"the same span in more weeks", {2, Pose, S({1})}, {2, Pose, S({1, 2})},
       {{1, 22, 0, pose}, {2, 22, 0, pose}, {2, 24, 0, pose}, {2, 25, 0, 0}}},
      {"a longer span", {1, Pose, S({1, 2})}, {2, Pose, S({1, 2})},
       {{1, 22, 0, pose}, {1, 24, 0, pose}, {2, 24, 0, pose}, {1, 25, 0, 0}}},
      {"the same span always placed", {2, Pose, S({1, 2})}, {2, ToujoursPose, S({1, 2})},
       {{1, 22, 0, R({45, 47, 48})}, {2, 24, 0, R({45, 47, 48})}}},
      {"the same span and state", {2, Pose, S({1, 2})}, {2, Pose, S({1, 2})},
       {{1, 22, 0, pose}, {2, 24, 0, pose}, {1, 21, 0, 0}}},
  };
  for (const Cas& c : cas) {
    BancRegles b;
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 2});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    b.m.AjouterLien(cours, GenreClasse, 2, Hebdo::Annee);
    std::uint32_t classe = 1;
    for (const Lie& l : {c.premier, c.second}) {
      const std::uint32_t lie = b.m.AjouterCours(
          {.Duree = l.duree, .Place = 23, .Etat = l.etat, .DomaineCours = l.domaine});
      b.m.AjouterLien(lie, GenreClasse, classe++, Hebdo::Annee);
    }
    b.Preparer();
    b.Evaluer(cours);
    for (const Attendu& a : c.attendus) {
      const TRaisons occupation = R({45, 47, 48, 49});
      EXPECT_EQ(b.valeurs->Raisons(a.place, Hebdo::Seule(a.semaine)) & occupation, a.raisons)
          << c.nom << ": week " << a.semaine << ", place " << a.place;
      EXPECT_EQ(b.valeurs->EstSemainePossible(a.semaine, a.place), a.raisons == 0)
          << c.nom << ": week " << a.semaine << ", place " << a.place;
    }
  }
}

// Courses of other lengths evaluated in turn on the same values, through
// two classes each holding a placed course: every walk of each evaluation
// keeps off the starts of the length evaluated, whatever the evaluation
// before it marked.
TEST(TContrainteNonSimultaneiteRessource, CoursesOfOtherLengthsEvaluatedInTurnKeepOffTheirOwnStarts) {
  BancRegles b;
  std::vector<std::uint32_t> parDuree;
  for (const std::int32_t duree : {1, 2, 3}) {
    parDuree.push_back(b.m.AjouterCours({.Duree = duree}));
    b.m.AjouterLien(parDuree.back(), GenreClasse, 1, Hebdo::Annee);
    b.m.AjouterLien(parDuree.back(), GenreClasse, 2, Hebdo::Annee);
  }
  // Class 1 holds places 23-24, class 2 place 33.
  const std::uint32_t premier =
      b.m.AjouterCours({.Duree = 2, .Place = 23, .Etat = Pose, .DomaineCours = S({1, 2})});
  b.m.AjouterLien(premier, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t second =
      b.m.AjouterCours({.Duree = 1, .Place = 33, .Etat = Pose, .DomaineCours = S({1, 2})});
  b.m.AjouterLien(second, GenreClasse, 2, Hebdo::Annee);
  b.Preparer();
  const TRaisons pose = R({45, 47});
  for (const std::int32_t duree : {2, 1, 3, 2}) {
    b.Evaluer(parDuree[static_cast<std::size_t>(duree - 1)]);
    for (const std::int32_t place : {20, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35}) {
      // A start overlapping 23-24 or 33.
      const bool occupee = (place + duree - 1 >= 23 && place <= 24) ||
                           (place + duree - 1 >= 33 && place <= 33);
      for (const int semaine : {1, 2}) {
        const std::string nom = "length " + std::to_string(duree) + ", week " +
                                std::to_string(semaine) + ", place " + std::to_string(place);
        EXPECT_EQ(b.valeurs->Raisons(place, Hebdo::Seule(semaine)) & R({45, 47, 48, 49}),
                  occupee ? pose : 0)
            << nom;
        EXPECT_EQ(b.valeurs->EstSemainePossible(semaine, place), !occupee) << nom;
      }
    }
  }
}

// Evaluated at one place, a course meets the linked courses of the day of
// that place, up to its first and last places, and not those of the days
// around.
TEST(TContrainteNonSimultaneiteRessource, AtOnePlaceTheLinkedCoursesOfItsWholeDayCount) {
  struct Cas {
    std::string nom;
    std::int32_t evaluee;
    std::int32_t lie;
    std::int32_t dureeLie;
    bool bloquee;
  };
  for (const Cas& c : std::vector<Cas>{
           {"the last place of a day", 29, 29, 1, true},
           {"a course of the day's last places", 29, 28, 2, true},
           {"the first place of a day", 20, 20, 1, true},
           {"a course of the next day's first places", 29, 30, 2, false},
           {"a course of the day before", 20, 18, 2, false},
       }) {
    BancRegles b;
    const std::uint32_t cours = b.m.AjouterCours({});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    const std::uint32_t lie =
        b.m.AjouterCours({.Duree = c.dureeLie, .Place = c.lie, .Etat = Pose, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(lie, GenreClasse, 1, Hebdo::Annee);
    b.Preparer();
    b.EvaluerAPlace(cours, c.evaluee);
    EXPECT_EQ((b.valeurs->Raisons(c.evaluee, S({1})) & R({45, 47})) == R({45, 47}), c.bloquee)
        << c.nom;
  }
}

TEST(TContrainteNonSimultaneiteRessource, APlacedCourseThatMayBeMovedOnlyCosts) {
  // Evaluated with urgency 0 and 2 places; the other placed course (2
  // places) with urgency -40 may be displaced: a penalty of its urgency.
  struct Cas {
    std::string nom;
    std::uint8_t etat;
    std::int32_t nonUrgence;
    std::int32_t duree;
    bool chaineVersLeCours;
    std::int32_t attendu;
  };
  for (const Cas& c : std::vector<Cas>{
           {"displaceable: its urgency as a penalty", Pose, -40, 2, false, -40},
           {"displaceable with a positive urgency: no penalty", Pose, 5, 2, false, 0},
           {"locked: impossible", ToujoursPose, -40, 2, false, Imp},
           {"longer and more urgent: impossible", Pose, -40, 3, false, Imp},
           {"displaced by the evaluated course before: impossible", Pose, -40, 2, true, Imp},
       }) {
    BancRegles b;
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 2});
    b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
    const std::uint32_t autre = b.m.AjouterCours({.Duree = c.duree,
                                                  .Place = 23,
                                                  .Etat = c.etat,
                                                  .DomaineCours = S({1, 2}),
                                                  .NonUrgence = c.nonUrgence,
                                                  .CoursDeposePar = c.chaineVersLeCours ? 3u : 0u});
    // Course 3 was displaced by the evaluated course.
    b.m.AjouterCours({.CoursDeposePar = cours});
    b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
    b.Preparer();
    b.Evaluer(cours, ModeDeplacement);
    EXPECT_EQ(b.valeurs->Valeur(1, 23), c.attendu) << c.nom;
    // Outside a move, always impossible.
    b.Evaluer(cours, ModeNormal);
    EXPECT_EQ(b.valeurs->Valeur(1, 23), Imp) << c.nom;
  }
}

// In a permutation search, a course of the permutation tried leaves its own
// first place to the evaluated course (they would swap), not the others.
TEST(TContrainteNonSimultaneiteRessource, ACourseOfThePermutationTriedLeavesItsPlace) {
  class TPermutation : public TPermutationEssayee {
   public:
    explicit TPermutation(std::uint32_t cours) : Cours(cours) {}
    bool Contient(std::uint32_t coursPere) const override { return coursPere == Cours; }
    std::uint32_t Cours;
  };
  for (const bool dansLaPermutation : {true, false}) {
    BancRegles b;
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 2});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    const std::uint32_t autre =
        b.m.AjouterCours({.Duree = 2, .Place = 23, .Etat = Pose, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    b.Preparer();
    const TPermutation permutation(dansLaPermutation ? autre : 99);
    b.jeu->Permutation = &permutation;
    b.Evaluer(cours, ModePermutation);
    b.Verifier({{1, 22, Imp, R({45, 47})},
                {1, 23, dansLaPermutation ? 0 : Imp, dansLaPermutation ? 0 : R({45, 47})},
                {1, 24, Imp, R({45, 47})}},
               dansLaPermutation ? "in the permutation" : "outside it");
  }
}
// The occupation's reasons are never relaxed: whatever an evaluation
// relaxes, a placed course keeps its places off with its state's reason and
// that of an occupied place.
TEST(TContrainteNonSimultaneiteRessource, TheOccupationReasonsAreNeverRelaxed) {
  struct Cas {
    std::string nom;
    std::uint8_t etat;
    TRaisons assouplies;
    TRaisons attendues;
  };
  const TRaisons occupation = R({45, 47, 48, 49});
  for (const Cas& c : std::vector<Cas>{
           {"nothing relaxed", Pose, 0, R({45, 47})},
           {"the occupied place relaxed", Pose, R({45}), R({45, 47})},
           {"the placed course's reason relaxed", Pose, R({47}), R({45, 47})},
           {"both relaxed", Pose, R({45, 47}), R({45, 47})},
           {"an imposed course's reason relaxed", Impose, R({45, 49}), R({45, 49})},
           {"everything relaxed", ToujoursPose, ~TRaisons{0}, R({45, 48})},
       }) {
    BancRegles b;
    const std::uint32_t cours = UnAutre(GenreClasse, c.etat)(b.m);
    b.Preparer();
    b.Evaluer(cours, ModeNormal, c.assouplies);
    EXPECT_EQ(b.valeurs->Raisons(23, S({1})) & occupation, c.attendues) << c.nom;
    EXPECT_FALSE(b.valeurs->EstSemainePossible(1, 23)) << c.nom;
  }
}

// A course of two classes meets, through each, a placed course held off
// the grid (a place before the first or past the last) and one at the last
// places of the week: only the latter's starts are kept off, in a whole
// evaluation as at one place of its day, and whichever class meets them
// first.
TEST(TContrainteNonSimultaneiteRessource, ACourseOffTheGridKeepsNothingOff) {
  struct Cas {
    std::string nom;
    std::int32_t place;
    // The starts of the evaluated course kept off by the occupation.
    std::vector<int> gardees;
  };
  const int n = ModeleDeTest().Geometrie.PlacesParSemaine;
  const std::vector<Cas> cas{
      {"before the first place", -1, {}},
      {"past the last place", n, {}},
      {"far past it", n + 7, {}},
      {"at the last two places", n - 2, {n - 3, n - 2}},
  };
  for (const Cas& c : cas) {
    for (const bool inverse : {false, true}) {
      BancRegles b;
      const std::uint32_t cours = b.m.AjouterCours({.Duree = 2});
      b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
      b.m.AjouterLien(cours, GenreClasse, 2, Hebdo::Annee);
      const std::uint32_t lie = b.m.AjouterCours(
          {.Duree = 2, .Place = c.place, .Etat = Pose, .DomaineCours = S({1, 2})});
      b.m.AjouterLien(lie, GenreClasse, inverse ? 2 : 1, Hebdo::Annee);
      b.m.AjouterLien(lie, GenreClasse, inverse ? 1 : 2, Hebdo::Annee);
      b.Preparer();
      const std::string nom = c.nom + (inverse ? ", met first through the second class" : "");
      const auto gardee = [&](int place) {
        return std::find(c.gardees.begin(), c.gardees.end(), place) != c.gardees.end();
      };
      b.Evaluer(cours);
      for (int p = 0; p < n; ++p)
        for (const int w : {1, 2})
          EXPECT_EQ((b.valeurs->Raisons(p, Hebdo::Seule(w)) & R({45, 47})) == R({45, 47}),
                    gardee(p))
              << nom << ": week " << w << ", place " << p;
      b.EvaluerAPlace(cours, n - 2);
      EXPECT_EQ((b.valeurs->Raisons(n - 2, S({1})) & R({45, 47})) == R({45, 47}), gardee(n - 2))
          << nom << ", at one place";
    }
  }
}


TEST(WinContraintesOccupation, DisplacementChainsThatGoRoundAreRefused) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t a = m.AjouterCours({.Etat = Pose, .CoursDeposePar = 2});
  m.AjouterCours({.Etat = Pose, .CoursDeposePar = 3});
  m.AjouterCours({.Etat = Pose, .CoursDeposePar = 2});  // 2 and 3 go round
  const std::uint32_t d = m.AjouterCours({.Etat = Pose, .CoursDeposePar = 0});
  const std::uint32_t e = m.AjouterCours({.Etat = Pose, .CoursDeposePar = d});
  const std::uint32_t evalue = m.AjouterCours({});
  m.Indexer();
  EXPECT_FALSE(WinContraintesOccupation::EstDeplacable(m, a, evalue, 0, 1));
  EXPECT_TRUE(WinContraintesOccupation::EstDeplacable(m, e, evalue, 0, 1));
  EXPECT_FALSE(WinContraintesOccupation::EstDeplacable(m, e, d, 0, 1));
  EXPECT_EQ(WinContraintesOccupation::RaisonLaPlusForte(R({47, 49})), 49);
  EXPECT_EQ(WinContraintesOccupation::RaisonLaPlusForte(R({45})), 0);
}

// A resource of several occurrences holds at most that many courses at a
// place; the course itself may take several of them.
TEST(TContrainteNonSimultaneiteGroupeDeSalles, SeveralOccurrencesCountTheCoursesAtAPlace) {
  struct Cas {
    std::string nom;
    std::uint8_t genre;
    std::int32_t occurrences;
    int autres;        // other courses at place 23
    int liensDuCours;  // links of the evaluated course to the resource
    bool possible;
  };
  for (const Cas& c : std::vector<Cas>{
           {"a room of 3 occurrences with two other courses", GenreSalle, 3, 2, 1, true},
           {"with three", GenreSalle, 3, 3, 1, false},
           {"a course needing two of its occurrences beside two others", GenreSalle, 3, 2, 2,
            false},
           {"a teacher of 2 occurrences with one other course", GenreProfesseur, 2, 1, 1, true},
           {"a teacher of 2 occurrences never holds three courses at once", GenreProfesseur, 2, 2,
            1, false},
       }) {
    BancRegles b;
    b.m.DefinirOccurrences(c.genre, 1, c.occurrences);
    const std::uint32_t cours = b.m.AjouterCours({});
    for (int i = 0; i < c.liensDuCours; ++i) b.m.AjouterLien(cours, c.genre, 1, Hebdo::Annee);
    for (int i = 0; i < c.autres; ++i) {
      const std::uint32_t x = b.m.AjouterCours(
          {.Place = 23, .Etat = i == 0 ? Impose : Pose, .DomaineCours = S({1, 2})});
      b.m.AjouterLien(x, c.genre, 1, Hebdo::Annee);
    }
    b.Preparer();
    b.Evaluer(cours);
    EXPECT_EQ(b.valeurs->EstSemainePossible(1, 23), c.possible) << c.nom;
    EXPECT_TRUE(b.valeurs->EstSemainePossible(1, 24)) << c.nom;
    if (!c.possible) {
      // The strongest occupation reason met there, without 45.
      EXPECT_EQ(b.valeurs->Raisons(23, S({1})), R({49})) << c.nom;
    }
  }
}

// The course's links to the resource are counted in the evaluated weeks at
// each evaluation, as their weeks change in between: a course needing two
// of a room's three occurrences beside two other courses there fits once
// one of its links leaves the evaluated weeks, and no longer once it comes
// back.
TEST(TContrainteNonSimultaneiteGroupeDeSalles, TheCourseTakesTheOccurrencesOfItsLinksAtEachEvaluation) {
  BancRegles b;
  b.m.DefinirOccurrences(GenreSalle, 1, 3);
  const std::uint32_t cours = b.m.AjouterCours({});
  b.m.AjouterLien(cours, GenreSalle, 1, Hebdo::Annee);
  const std::uint32_t second = b.m.AjouterLien(cours, GenreSalle, 1, Hebdo::Annee);
  for (int i = 0; i < 2; ++i) {
    const std::uint32_t x = b.m.AjouterCours(
        {.Place = 23, .Etat = i == 0 ? Impose : Pose, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(x, GenreSalle, 1, Hebdo::Annee);
  }
  b.Preparer();
  struct Etape {
    std::string nom;
    TSemaines semaines;  // of the course's second link
    bool possible;
  };
  for (const Etape& e : std::vector<Etape>{
           {"both links in the weeks", Hebdo::Annee, false},
           {"the second link out of them", S({5}), true},
           {"unchanged", S({5}), true},
           {"the second link back", Hebdo::Annee, false},
       }) {
    b.m.DefinirSemainesLien(second, e.semaines);
    b.Evaluer(cours);
    EXPECT_EQ(b.valeurs->EstSemainePossible(1, 23), e.possible) << e.nom;
    EXPECT_TRUE(b.valeurs->EstSemainePossible(1, 24)) << e.nom;
  }
}

// Room 1 in group 2 in group 3 (each group of 2 occurrences); the
// evaluated course is in room 1 (one occurrence).
struct EcoleSalles {
  BancRegles b;
  std::uint32_t cours = 0;
  EcoleSalles() {
    b.m.DefinirSalle(1, 2);
    b.m.DefinirSalle(4, 2);
    b.m.DefinirSalle(2, 3);
    b.m.DefinirSalle(5, 3);
    b.m.DefinirOccurrences(GenreSalle, 2, 2);
    b.m.DefinirOccurrences(GenreSalle, 3, 2);
    cours = b.m.AjouterCours({});
    b.m.AjouterLien(cours, GenreSalle, 1, Hebdo::Annee);
  }
  void Occuper(std::uint32_t salle, int place) {
    const std::uint32_t x =
        b.m.AjouterCours({.Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(x, GenreSalle, salle, Hebdo::Annee);
  }
};

TEST(TContrainteNonSimultaneiteGroupeDeSalles, EveryEnclosingRoomGroupIsCountedOutwards) {
  EcoleSalles e;
  e.Occuper(4, 5);  // group 2 holds one more course at 5: still room for ours
  e.Occuper(4, 6);  // group 2 full at 6
  e.Occuper(2, 6);
  e.Occuper(5, 7);  // group 3 full at 7 through group 5 and room 4
  e.Occuper(4, 7);
  e.Occuper(1, 8);  // room 1 itself taken
  e.b.Preparer();
  e.b.Evaluer(e.cours);
  e.b.Verifier(
      {{1, 5, 0}, {1, 6, Imp, R({47})}, {2, 7, Imp, R({47})}, {1, 8, Imp, R({45, 47})}, {1, 9, 0}},
      "room groups");
}

TEST(TContrainteNonSimultaneiteGroupeDeSalles, AParentCountsItsChildrenAtTheEnd) {
  // A parent of 2 places whose two children both use the room of 2
  // occurrences at offset 0 and 1; another course holds one occurrence at
  // place 23, another the two at 31.
  BancRegles b;
  b.m.DefinirOccurrences(GenreSalle, 1, 2);
  const std::uint32_t p = b.m.AjouterCours({.Duree = 2, .Parente = CoursParent});
  const std::uint32_t f1 = b.m.AjouterCours(
      {.Duree = 1, .Parente = CoursFils, .CoursPere = p, .Place = 0, .DomaineCours = S({1, 2})});
  const std::uint32_t f2 = b.m.AjouterCours(
      {.Duree = 1, .Parente = CoursFils, .CoursPere = p, .Place = 0, .DomaineCours = S({1, 2})});
  b.m.AjouterLien(p, GenreSalle, 1, Hebdo::Annee);
  b.m.AjouterLien(f1, GenreSalle, 1, Hebdo::Annee);
  b.m.AjouterLien(f2, GenreSalle, 1, Hebdo::Annee);
  const std::uint32_t x = b.m.AjouterCours({.Place = 23, .Etat = Pose, .DomaineCours = S({1})});
  b.m.AjouterLien(x, GenreSalle, 1, Hebdo::Annee);
  b.Preparer();
  b.Evaluer(p);
  // The children need 2 occurrences at offset 0: only 1 is left at 23.
  b.Verifier({{1, 23, Imp, R({45, 47})}, {1, 22, 0}, {2, 23, 0}}, "parent");
}

struct CasQuinzaine {
  std::string nom;
  bool preference;
  std::uint8_t periodeEvalue;
  std::int32_t dureeA;  // of subject 7 already in weeks A
  std::int32_t dureeB;  // in weeks B
  std::uint32_t matiereAutre;
  int impossiblesSemaine1;
  int impossiblesSemaine2;
};

TEST(TContrainteRepartitionQuinzaineMemeMatiere, AFortnightCourseGoesToTheLighterHalf) {
  // Places impossible anyway: the last place of each day (53) for a course of 2.
  const int fin = 5;
  for (const CasQuinzaine& c : std::vector<CasQuinzaine>{
           {"a course of either half goes to weeks B", true, SemaineQ, 2, 0, 7, 50, fin},
           {"to weeks A when B is heavier", true, SemaineQ, 1, 3, 7, fin, 50},
           {"equal halves change nothing", true, SemaineQ, 2, 2, 7, fin, fin},
           {"a course of weeks A is never pushed out of them", true, SemaineA, 2, 0, 7, fin, fin},
           {"another subject weighs nothing", true, SemaineQ, 2, 0, 8, fin, fin},
           {"without the preference, nothing", false, SemaineQ, 2, 0, 7, fin, fin},
           {"a weekly course is not held", true, SemaineAB, 2, 0, 7, fin, fin},
       }) {
    BancRegles b;
    b.m.Parametres.OptionsPlacement = c.preference ? 1u : 0u;
    const std::uint32_t cours =
        b.m.AjouterCours({.Duree = 2, .Periode = c.periodeEvalue, .Matiere = 7});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    auto ajouter = [&](std::int32_t duree, std::uint8_t periode, TSemaines semaines, int place) {
      if (duree == 0) return;
      const std::uint32_t x = b.m.AjouterCours({.Duree = duree,
                                                .Periode = periode,
                                                .Place = place,
                                                .Etat = Pose,
                                                .DomaineCours = semaines,
                                                .Matiere = c.matiereAutre});
      b.m.AjouterLien(x, GenreClasse, 1, Hebdo::Annee);
    };
    ajouter(c.dureeA, SemaineA, S({1}), 40);
    ajouter(c.dureeB, SemaineB, S({2}), 45);
    b.Preparer();
    b.Evaluer(cours);
    // Besides, the class's own courses block the starts overlapping them:
    // from place 40 (39 is the end of a day anyway) and from place 44.
    const int occupees1 = c.dureeA;
    const int occupees2 = c.dureeB != 0 ? c.dureeB + 1 : 0;
    EXPECT_EQ(b.NombreImpossibles(1),
              c.impossiblesSemaine1 == 50 ? 50 : c.impossiblesSemaine1 + occupees1)
        << c.nom;
    EXPECT_EQ(b.NombreImpossibles(2),
              c.impossiblesSemaine2 == 50 ? 50 : c.impossiblesSemaine2 + occupees2)
        << c.nom;
    if (c.impossiblesSemaine1 == 50) {
      EXPECT_EQ(b.valeurs->Raisons(0, S({1})), R({3})) << c.nom;
    }
  }
}

}  // namespace
}  // namespace zem
