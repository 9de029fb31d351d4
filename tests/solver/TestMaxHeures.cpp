// The maximum hours of a teacher or a class in a morning, an afternoon and
// a day: small schools → the value and reasons at each place and week. The
// grid's mornings end at place 6, its afternoons start at place 4 (without
// half-board the lunch range 4-5 counts in both).

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "BancRegles.h"
#include "EcoleDemiPension.h"

namespace zem {
namespace {

using namespace tests;

struct CasMaxHeures {
  std::string nom;
  std::uint8_t genre;
  TLimitesHoraires limites;
  std::int32_t duree;
  // The resource's placed courses of one place.
  std::vector<std::int32_t> places;
  std::vector<Attendu> attendus;
  std::int32_t placesParHeure = 1;
  std::uint32_t options = 0;
  std::int32_t occurrences = 1;
};

TEST(TContrainteMaxHeureRessource, NoMoreHoursThanTheLimits) {
  const std::vector<CasMaxHeures> cas{
      {"a morning of 4 holding 2: a course of 2 fits, of 3 does not",
       GenreProfesseur,
       {.MaxHeuresMatin = 4},
       3,
       {0, 1},
       {{1, 2, Imp, R({9})}, {2, 3, Imp, R({9})}, {1, 4, 0}, {1, 12, 0}}},
      {"the course of 2", GenreProfesseur, {.MaxHeuresMatin = 4}, 2, {0, 1}, {{1, 2, 0}, {1, 4, 0}}},
      // Two places an hour: a tolerance of one place.
      {"the tolerance lets the course of 3 pass",
       GenreProfesseur,
       {.MaxHeuresMatin = 4},
       3,
       {0, 1},
       {{1, 2, 0}},
       2},
      {"no tolerance when the maximum holds on each week",
       GenreProfesseur,
       {.MaxHeuresMatin = 4},
       3,
       {0, 1},
       {{1, 2, Imp, R({9})}},
       2,
       1u << 2},
      {"a teacher of two occurrences", GenreProfesseur, {.MaxHeuresMatin = 4}, 3, {0, 1},
       {{1, 2, 0}}, 1, 0, 2},
      {"a class's day of 3 holding 2",
       GenreClasse,
       {.MaxHeuresParJour = 3},
       2,
       {12, 13},
       {{1, 15, Imp, R({8})}, {2, 18, Imp, R({8})}, {1, 25, 0}}},
      // Without half-board a course in the lunch range counts in the morning
      // and in the afternoon. Counted over a fortnight too, the weeks here
      // facing none: the course of every week counts once in its week
      // against twice the limit, and passes it nowhere (no 5, 6).
      {"a lunch course counts in both halves",
       GenreProfesseur,
       {.MaxHeuresMatin = 1, .MaxHeuresApresMidi = 1},
       1,
       {4},
       {{1, 1, Imp, R({9})},
        {1, 8, Imp, R({10})},
        {1, 5, Imp, R({9, 10})},
        {1, 11, 0}}},
      {"no limit: nothing", GenreClasse, {}, 3, {0, 1}, {{1, 2, 0}}},
      // The counters of a class's day: the course alone passes the limit on
      // a day that holds nothing, and a full day refuses even its last
      // start, in both weeks, the other days left alone.
      {"a class's day of 2 refuses a course of 3 on every day, empty or not",
       GenreClasse,
       {.MaxHeuresParJour = 2},
       3,
       {12},
       {{1, 0, Imp, R({8})}, {2, 7, Imp, R({8})}, {1, 14, Imp, R({8})}, {2, 47, Imp, R({8})}}},
      // A day holding anything refuses the place past the last start of a
      // course longer than one place, whose counter starts at 1, with the
      // limit's reason (beside the day's end and the fortnight's), whether
      // its starts pass or not; a day holding nothing refuses it for the
      // day's end alone.
      {"a class's day of 4 holding 1 or 3 refuses its place past the last start",
       GenreClasse,
       {.MaxHeuresParJour = 4},
       2,
       {12, 20, 21, 22},
       {{1, 10, 0},
        {2, 18, 0},
        {1, 19, Imp, R({4, 8, 53})},
        {2, 19, Imp, R({4, 8, 53})},
        {1, 23, Imp, R({8})},
        {2, 28, Imp, R({8})},
        {1, 29, Imp, R({4, 8, 53})},
        {1, 38, 0},
        {1, 39, Imp, R({53})}}},
      {"a class's full day of 3 refuses a course of 1 at every start",
       GenreClasse,
       {.MaxHeuresParJour = 3},
       1,
       {10, 11, 12},
       {{1, 13, Imp, R({8})},
        {2, 19, Imp, R({8})},
        {1, 15, Imp, R({8})},
        {2, 9, 0},
        {1, 20, 0},
        {2, 49, 0}}},
  };
  for (const CasMaxHeures& c : cas) {
    BancRegles b;
    b.m.Geometrie = TGeometrie::De(5, 10 / c.placesParHeure, 10);
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    b.m.Parametres.OptionsPlacement = c.options;
    b.m.DefinirOccurrences(GenreProfesseur, 1, c.occurrences);
    b.m.DefinirLimitesHoraires(c.genre, 1, c.limites);
    const std::uint32_t cours = b.m.AjouterCours({.Duree = c.duree});
    b.m.AjouterLien(cours, c.genre, 1, Hebdo::Annee);
    for (std::int32_t place : c.places) {
      const std::uint32_t autre = b.m.AjouterCours(
          {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
      b.m.AjouterLien(autre, c.genre, 1, Hebdo::Annee);
    }
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier(c.attendus, c.nom);
  }
}

// A course held by two classes is weighed against each class's own limit,
// and again against a limit changed between two evaluations: what one
// class's allowance was worked out to never stands for another's.
TEST(TContrainteMaxHeureRessource, EachClassOfACourseHasItsOwnLimit) {
  BancRegles b;
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
  b.m.DefinirLimitesHoraires(GenreClasse, 2, {.MaxHeuresParJour = 5});
  const std::uint32_t cours = b.m.AjouterCours({.Duree = 2});
  b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  b.m.AjouterLien(cours, GenreClasse, 2, Hebdo::Annee);
  // Class 1 holds two places on day 1, class 2 two on day 2.
  for (const auto& [classe, place] : {std::pair{1u, 12}, {1u, 13}, {2u, 22}, {2u, 23}}) {
    const std::uint32_t autre =
        b.m.AjouterCours({.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(autre, GenreClasse, classe, Hebdo::Annee);
  }
  b.Preparer();
  for (const std::uint32_t premiere : {1u, 2u}) {
    // Both orders of the classes' links give the same answer.
    if (premiere == 2) {
      b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 5});
      b.m.DefinirLimitesHoraires(GenreClasse, 2, {.MaxHeuresParJour = 3});
    }
    b.Evaluer(cours);
    const int serree = premiere == 1 ? 15 : 25;
    const int large = premiere == 1 ? 25 : 15;
    for (int semaine : {1, 2}) {
      EXPECT_FALSE(b.valeurs->EstSemainePossible(semaine, serree)) << premiere << " " << semaine;
      EXPECT_EQ(b.valeurs->Raisons(serree, Hebdo::Seule(semaine)), R({8})) << premiere;
      EXPECT_TRUE(b.valeurs->EstSemainePossible(semaine, large)) << premiere << " " << semaine;
    }
  }
}

// A course held by a teacher with a morning limit and by a class with a
// daily one: the rule serves the two in turn, each with the counters of its
// own limits, evaluation after evaluation (the teacher's morning of day 0
// holds 2 of 4, the class's day 1 holds 2 of 3, the course is 3 long).
TEST(TContrainteMaxHeureRessource, ATeacherAndAClassAreEachWeighedByTheirOwnKindOfLimit) {
  BancRegles b;
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.DefinirOccurrences(GenreProfesseur, 1, 1);
  b.m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresMatin = 4});
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
  const std::uint32_t cours = b.m.AjouterCours({.Duree = 3});
  b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
  b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  for (const auto& [genre, place] : {std::pair{GenreProfesseur, 0}, {GenreProfesseur, 1},
                                     {GenreClasse, 12}, {GenreClasse, 13}}) {
    const std::uint32_t autre =
        b.m.AjouterCours({.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(autre, genre, 1, Hebdo::Annee);
  }
  b.Preparer();
  for (int fois = 1; fois <= 2; ++fois) {
    b.Evaluer(cours);
    b.Verifier({{1, 2, Imp, R({9})},
                {2, 2, Imp, R({9})},
                {1, 15, Imp, R({8})},
                {2, 15, Imp, R({8})},
                {1, 22, 0},
                {2, 22, 0}},
               "evaluation " + std::to_string(fois));
  }
}

// Courses of several lengths held by two classes of their own daily limits,
// evaluated in turn, whole and at one place: each is weighed by its own
// length against each class's limit, whatever course or class was weighed
// before.
TEST(TContrainteMaxHeureRessource, EachCourseIsWeighedByItsOwnLengthWhateverCameBefore) {
  BancRegles b;
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
  b.m.DefinirLimitesHoraires(GenreClasse, 2, {.MaxHeuresParJour = 4});
  // Class 1 holds two places on day 1, class 2 two on day 2.
  for (const auto& [classe, place] : {std::pair{1u, 12}, {1u, 13}, {2u, 22}, {2u, 23}}) {
    const std::uint32_t autre =
        b.m.AjouterCours({.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(autre, GenreClasse, classe, Hebdo::Annee);
  }
  const auto deuxClasses = [&](std::int32_t duree) {
    const std::uint32_t c = b.m.AjouterCours({.Duree = duree});
    b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
    b.m.AjouterLien(c, GenreClasse, 2, Hebdo::Annee);
    return c;
  };
  const std::uint32_t un = deuxClasses(1);
  const std::uint32_t deux = deuxClasses(2);
  const std::uint32_t trois = b.m.AjouterCours({.Duree = 3});
  b.m.AjouterLien(trois, GenreClasse, 2, Hebdo::Annee);
  b.Preparer();
  struct Etape {
    const char* nom;
    std::uint32_t cours;
    // -1: a whole evaluation; otherwise the place evaluated alone.
    int place;
    // Whether the course may start at 15 (day 1) and at 25 (day 2).
    bool a15;
    bool a25;
  };
  const std::vector<Etape> etapes{
      {"one place fits both days", un, -1, true, true},
      {"two places pass class 1's day of 3", deux, -1, false, true},
      {"one place again", un, -1, true, true},
      {"three places pass class 2's day of 4 only", trois, -1, true, false},
      {"two places at 15 alone", deux, 15, false, true},
      {"two places at 25 alone", deux, 25, false, true},
      {"one place at 25 alone", un, 25, true, true},
      {"three places at 25 alone", trois, 25, true, false},
      {"two places whole", deux, -1, false, true},
      {"one place at 15 alone", un, 15, true, true},
  };
  for (const Etape& e : etapes) {
    if (e.place < 0)
      b.Evaluer(e.cours);
    else
      b.EvaluerAPlace(e.cours, e.place);
    for (int semaine : {1, 2}) {
      if (e.place != 25) {
        EXPECT_EQ(b.valeurs->EstSemainePossible(semaine, 15), e.a15) << e.nom << " " << semaine;
      }
      if (e.place != 15) {
        EXPECT_EQ(b.valeurs->EstSemainePossible(semaine, 25), e.a25) << e.nom << " " << semaine;
      }
    }
  }
}

// A placed course evaluated again is weighed without its own place, whole
// and at one place, its day holding it or not.
TEST(TContrainteMaxHeureRessource, APlacedCourseIsWeighedWithoutItsOwnPlace) {
  struct Cas {
    const char* nom;
    std::int32_t place;
    // Whether it may take 15 (day 1 holding two others).
    bool a15;
  };
  const std::vector<Cas> cas{
      {"placed on day 1", 14, true},
      {"placed on day 2", 24, true},
      {"not placed", -1, true},
  };
  for (const Cas& e : cas) {
    BancRegles b;
    b.m.Geometrie = TGeometrie::De(5, 10, 10);
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
    for (std::int32_t place : {12, 13}) {
      const std::uint32_t autre = b.m.AjouterCours(
          {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
      b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    }
    const std::uint32_t cours =
        e.place < 0 ? b.m.AjouterCours({.Duree = 1})
                    : b.m.AjouterCours(
                          {.Duree = 1, .Place = e.place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    b.Preparer();
    b.Evaluer(cours);
    for (int semaine : {1, 2}) {
      EXPECT_EQ(b.valeurs->EstSemainePossible(semaine, 15), e.a15) << e.nom << " " << semaine;
    }
    b.EvaluerAPlace(cours, 15);
    for (int semaine : {1, 2}) {
      EXPECT_EQ(b.valeurs->EstSemainePossible(semaine, 15), e.a15) << e.nom << " at 15 alone";
    }
  }
}

TEST(TContrainteMaxHeureRessource, TheTwoWeeksOfAFortnightCountTogether) {
  // Weeks 1 and 2 paired; a morning of 4 holding 2 places every week. Each
  // week alone the course of 3 is forbidden by the weekly maximum (9);
  // counted over the fortnight, twice 3 places and twice 2 pass twice 4
  // too (5).
  BancRegles b;
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.Parametres.SemainesAppariees[1] = 2;
  b.m.Parametres.SemainesAppariees[2] = 1;
  b.m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresMatin = 4});
  const std::uint32_t cours = b.m.AjouterCours({.Duree = 3});
  b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
  for (std::int32_t place : {0, 1}) {
    const std::uint32_t autre = b.m.AjouterCours(
        {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
  }
  b.Preparer();
  b.Evaluer(cours);
  b.Verifier({{1, 2, Imp, R({5, 9})}, {2, 2, Imp, R({5, 9})}, {1, 12, 0}}, "fortnight");
  // Relaxing the weekly reason leaves the fortnight's.
  b.Evaluer(cours, ModeNormal, R({9}));
  b.Verifier({{1, 2, Imp, R({5})}}, "weekly relaxed");
}

// Weeks facing none: the maximum of each week alone and that of two weeks
// together weigh the same courses, the second against twice the limit, and
// the courses are those placed at each evaluation, however the class's day
// changed since the last.
TEST(TContrainteMaxHeureRessource, BothMaximaWeighTheDayAsItIsAtEachEvaluation) {
  struct Etape {
    std::string nom;
    // How many of the class's courses of one place (at 10, 11, ...) are placed.
    int places;
    TRaisons raisons;
  };
  const std::vector<Etape> etapes{
      {"a day of 3 holding 2 takes a third place", 2, 0},
      {"holding 3 it takes none", 3, R({8})},
      {"holding 6 it passes twice the limit too", 6, R({4, 8})},
      {"holding 4 again only the week's limit", 4, R({8})},
      {"empty", 0, 0},
  };
  BancRegles b;
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
  const std::uint32_t cours = b.m.AjouterCours({.Duree = 1});
  b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  std::vector<std::uint32_t> autres;
  for (std::int32_t place = 10; place < 16; ++place) {
    autres.push_back(b.m.AjouterCours(
        {.Duree = 1, .Place = place, .Etat = NonPlace, .DomaineCours = Hebdo::Annee}));
    b.m.AjouterLien(autres.back(), GenreClasse, 1, Hebdo::Annee);
  }
  b.Preparer();
  for (const Etape& e : etapes) {
    for (std::size_t i = 0; i < autres.size(); ++i)
      b.m.DefinirEtat(autres[i], static_cast<int>(i) < e.places ? Pose : NonPlace);
    b.Evaluer(cours);
    for (int semaine : {1, 2}) {
      EXPECT_EQ(b.valeurs->Raisons(17, Hebdo::Seule(semaine)), e.raisons) << e.nom;
      EXPECT_EQ(b.valeurs->EstSemainePossible(semaine, 17), e.raisons == 0) << e.nom;
      // The next day holds none.
      EXPECT_TRUE(b.valeurs->EstSemainePossible(semaine, 27)) << e.nom;
    }
  }
}

// The day sums of a class are kept from one evaluation to the next: each
// evaluation still weighs the other courses as they stand, whichever
// course is evaluated, wherever a course moved, whatever weeks it took, and
// once the model is indexed again with a course more.
TEST(TContrainteMaxHeureRessource, TheDaySumsKeptFollowEachCoursesPlaceWeeksAndTheModel) {
  BancRegles b;
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
  const auto cours = [&](std::int32_t place, std::uint8_t etat) {
    const std::uint32_t c =
        b.m.AjouterCours({.Duree = 1, .Place = place, .Etat = etat, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
    return c;
  };
  const std::uint32_t evalue = cours(50, NonPlace);
  const std::uint32_t place12 = cours(12, Pose);
  const std::uint32_t a = cours(10, Pose);
  const std::uint32_t c = cours(11, Pose);
  const std::uint32_t d = cours(20, Pose);
  b.Preparer();
  // Whether the evaluated course may take 17 (day 1) and 27 (day 2) in
  // weeks 1 and 2.
  const auto verifier = [&](std::uint32_t x, std::array<bool, 4> attendu, const char* nom) {
    b.Evaluer(x);
    EXPECT_EQ(b.valeurs->EstSemainePossible(1, 17), attendu[0]) << nom;
    EXPECT_EQ(b.valeurs->EstSemainePossible(2, 17), attendu[1]) << nom;
    EXPECT_EQ(b.valeurs->EstSemainePossible(1, 27), attendu[2]) << nom;
    EXPECT_EQ(b.valeurs->EstSemainePossible(2, 27), attendu[3]) << nom;
  };
  verifier(evalue, {false, false, true, true}, "day 1 holds 3");
  // Evaluated itself, the course at 12 leaves day 1 holding 2.
  verifier(place12, {true, true, true, true}, "its own place taken off");
  verifier(evalue, {false, false, true, true}, "day 1 holds 3 again");
  b.m.DefinirPlace(a, 21);
  verifier(evalue, {true, true, true, true}, "one of day 1 moved to day 2");
  b.m.DefinirPlace(c, 22);
  verifier(evalue, {true, true, false, false}, "day 2 holds 3");
  b.m.DefinirDomaineCours(d, S({1}));
  verifier(evalue, {true, true, false, true}, "one of day 2 in week 1 only");
  cours(23, Pose);
  b.m.Indexer();
  verifier(evalue, {true, true, false, false}, "a course more on day 2");
}

// A daily maximum alone refuses a start only where the day's sum reaches
// the least value of its starts: the limit less the course's part plus 1,
// or 1 past the day's last start; two weeks of a fortnight share the sum of
// theirs less 1. The
// evaluations that refuse nothing are told so from the day sums alone:
// each case sits on one side of that edge, whole or at one place.
struct CasJourSansRefus {
  std::string nom;
  std::int32_t duree;
  // The evaluated course's weeks, and whether weeks 1 and 2 pair.
  TSemaines semaines;
  bool quinzaine;
  // The class's placed courses of one place on day 1, of every week, then
  // of week 2 only.
  std::vector<std::int32_t> places;
  std::vector<std::int32_t> placesSemaineB;
  // The maxima's reasons (each week alone 8, a fortnight 4) at the starts
  // of day 1 from 13, then past its last start, weeks 1 and 2.
  std::array<TRaisons, 2> raisons;
  std::array<TRaisons, 2> raisonsFin;
};

TEST(TContrainteMaxHeureRessource, ADayRefusesNothingExactlyWhileItsSumStaysUnderItsStarts) {
  const TRaisons semaine = R({8});
  const TRaisons quinzaine = R({4});
  const std::vector<CasJourSansRefus> cas{
      {"a course of 1 beside 2 of 3", 1, Hebdo::Annee, false, {10, 11}, {}, {0, 0}, {0, 0}},
      {"a course of 1 beside 3 of 3", 1, Hebdo::Annee, false, {10, 11, 12}, {},
       {semaine, semaine}, {semaine, semaine}},
      // 3 - 2 + 1 = 2: one place leaves every start, and refuses the place
      // past the last, whose value is 1 (against twice the limit as well).
      {"a course of 2 beside 1 of 3", 2, Hebdo::Annee, false, {10}, {}, {0, 0},
       {semaine | quinzaine, semaine | quinzaine}},
      {"a course of 2 beside 2 of 3", 2, Hebdo::Annee, false, {10, 11}, {}, {semaine, semaine},
       {semaine | quinzaine, semaine | quinzaine}},
      // Each evaluated week against its own day's sum.
      {"a course of week 1 beside 2 in week 2", 1, S({1}), false, {}, {10, 11}, {0, 0}, {0, 0}},
      {"a course of week 1 beside 3 in week 2", 1, S({1}), false, {}, {10, 11, 12},
       {0, semaine}, {0, semaine}},
      // Twice (6 - 2 + 1) - 1 = 9 shared: two of every week count 8 in each
      // week, and one more of week 2 brings week 2 to 10 (and to its own
      // 3), week 1 staying at 8.
      {"a fortnight under its shared starts", 1, Hebdo::Annee, true, {10, 11}, {}, {0, 0},
       {0, 0}},
      {"a fortnight at its shared starts in one week", 1, Hebdo::Annee, true, {10, 11}, {12},
       {0, quinzaine | semaine}, {0, quinzaine | semaine}},
  };
  for (const CasJourSansRefus& q : cas) {
    BancRegles b;
    b.m.Geometrie = TGeometrie::De(5, 10, 10);
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    if (q.quinzaine) {
      b.m.Parametres.SemainesAppariees[1] = 2;
      b.m.Parametres.SemainesAppariees[2] = 1;
    }
    b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
    const std::uint32_t cours = b.m.AjouterCours(
        {.Duree = q.duree,
         .Periode = q.semaines == Hebdo::Annee ? SemaineAB : SemaineA,
         .DomaineCours = q.semaines});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    const auto placer = [&](std::int32_t place, std::uint8_t periode, TSemaines semaines) {
      const std::uint32_t autre = b.m.AjouterCours(
          {.Duree = 1, .Periode = periode, .Place = place, .Etat = Pose, .DomaineCours = semaines});
      b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    };
    for (std::int32_t place : q.places) placer(place, SemaineAB, Hebdo::Annee);
    for (std::int32_t place : q.placesSemaineB) placer(place, SemaineB, S({2}));
    b.Preparer();
    const int fin = 19 - q.duree + 1;
    const auto verifier = [&](const std::string& nom, int premiere, int derniere) {
      for (int w : {1, 2}) {
        const auto k = static_cast<std::size_t>(w - 1);
        for (int p = premiere; p <= derniere; ++p)
          EXPECT_EQ(b.valeurs->Raisons(p, Hebdo::Seule(w)) & (semaine | quinzaine),
                    p <= fin ? q.raisons[k] : q.raisonsFin[k])
              << q.nom << nom << ": week " << w << ", place " << p;
      }
    };
    b.Evaluer(cours);
    verifier("", 13, 19);
    // The next day holds none.
    for (int w : {1, 2})
      EXPECT_EQ(b.valeurs->Raisons(25, Hebdo::Seule(w)) & (semaine | quinzaine), 0u)
          << q.nom << ": week " << w;
    b.EvaluerAPlace(cours, 15);
    verifier(", at one place", 15, 15);
  }
}

// Weeks facing none: the maximum of two weeks together weighs the sums of
// the maximum of each week alone against twice the limit, which most often
// leaves it refusing nothing where the week's refuses nothing. Not always:
// four places an hour grant each week alone half an hour (2 places) over a
// daily limit of 1, more than the fortnight's doubling grants. Each case
// sits on one side of that edge, whole or at one place.
struct CasQuinzaineSansRefus {
  std::string nom;
  // The hours of a day of 8 places (8: one place an hour; 2: four), and the
  // class's daily limit in places.
  std::int32_t heures;
  std::int32_t limite;
  // The class's placed courses of one place on day 1 (8 to 15).
  std::vector<std::int32_t> places;
  // The maxima's reasons (each week alone 8, a fortnight 4) at 12.
  TRaisons raisons;
};

TEST(TContrainteMaxHeureRessource, TheFortnightRefusesWhereItsLimitIsUnderTheWeeksOwn) {
  const TRaisons semaine = R({8});
  const TRaisons quinzaine = R({4});
  const std::vector<CasQuinzaineSansRefus> cas{
      // One place an hour, a limit of 3 (twice 3 for the fortnight).
      {"a day of 3 holding 2", 8, 3, {8, 9}, 0},
      {"a day of 3 holding 3", 8, 3, {8, 9, 10}, semaine},
      // Four places an hour, a limit of 1: 3 each week alone, 2 together.
      {"under both limits", 2, 1, {8}, 0},
      {"under the week's limit, at the fortnight's", 2, 1, {8, 9}, quinzaine},
      {"at both limits", 2, 1, {8, 9, 10}, semaine | quinzaine},
  };
  for (const CasQuinzaineSansRefus& q : cas) {
    BancRegles b;
    b.m.Geometrie = TGeometrie::De(5, q.heures, 8);
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = q.limite});
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    for (std::int32_t place : q.places) {
      const std::uint32_t autre = b.m.AjouterCours(
          {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
      b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    }
    b.Preparer();
    const auto verifier = [&](const std::string& nom) {
      for (int w : {1, 2}) {
        EXPECT_EQ(b.valeurs->Raisons(12, Hebdo::Seule(w)) & (semaine | quinzaine), q.raisons)
            << q.nom << nom << ": week " << w;
        EXPECT_EQ(b.valeurs->EstSemainePossible(w, 12), q.raisons == 0) << q.nom << nom;
      }
    };
    b.Evaluer(cours);
    verifier("");
    // The next day holds none.
    for (int w : {1, 2})
      EXPECT_EQ(b.valeurs->Raisons(20, Hebdo::Seule(w)) & (semaine | quinzaine), 0u)
          << q.nom << ": week " << w;
    b.EvaluerAPlace(cours, 12);
    verifier(", at one place");
  }
}

// A change of the courses around the evaluated one, and whether it may then
// take 17 (day 1) and 27 (day 2) in weeks 1 and 2.
struct TEtapeSommes {
  const char* nom;
  std::function<void()> changer;
  std::array<bool, 4> attendu;
};

// Each step made, then seen by evaluations at one place at the places
// avant (in that order: the first meets the change), by a whole
// evaluation, then at one place again at the places apres.
void SuivreEtapesSommes(BancRegles& b, std::uint32_t evalue,
                        const std::vector<TEtapeSommes>& etapes, std::initializer_list<int> avant,
                        std::initializer_list<int> apres) {
  const auto verifier = [&](const TEtapeSommes& e, int place, const std::string& quand) {
    const std::size_t i = place == 17 ? 0 : 2;
    EXPECT_EQ(b.valeurs->EstSemainePossible(1, place), e.attendu[i]) << e.nom << quand;
    EXPECT_EQ(b.valeurs->EstSemainePossible(2, place), e.attendu[i + 1]) << e.nom << quand;
  };
  for (const TEtapeSommes& e : etapes) {
    e.changer();
    for (const int place : avant) {
      b.EvaluerAPlace(evalue, place);
      verifier(e, place, ": at " + std::to_string(place) + " alone");
    }
    b.Evaluer(evalue);
    verifier(e, 17, "");
    verifier(e, 27, "");
    for (const int place : apres) {
      b.EvaluerAPlace(evalue, place);
      verifier(e, place, ": at " + std::to_string(place) + " after the whole");
    }
  }
}

// The day sums kept for a class follow every change of a course between
// two evaluations, whole or at one place, in whatever order they come: a
// link's weeks, a length, a place, a state. At one place, the evaluated day
// is weighed as the whole evaluation just before weighs it, and as it stands
// after a change that no whole evaluation has seen.
TEST(TContrainteMaxHeureRessource, TheDaySumsKeptFollowEveryChangeWholeOrAtOnePlace) {
  BancRegles b;
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
  std::vector<std::uint32_t> liens;
  const auto cours = [&](std::int32_t place, std::uint8_t etat) {
    const std::uint32_t c =
        b.m.AjouterCours({.Duree = 1, .Place = place, .Etat = etat, .DomaineCours = Hebdo::Annee});
    liens.push_back(b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee));
    return c;
  };
  const std::uint32_t evalue = cours(50, NonPlace);
  const std::uint32_t a = cours(10, Pose);
  cours(11, Pose);
  const std::uint32_t d = cours(12, Pose);
  const std::uint32_t lienB = liens[2];
  b.Preparer();
  const std::vector<TEtapeSommes> etapes{
      {"day 1 holds 3", [] {}, {false, false, true, true}},
      {"one of day 1 in week 1 only by its link", [&] { b.m.DefinirSemainesLien(lienB, S({1})); },
       {false, true, true, true}},
      {"one of day 1 twice as long", [&] { b.m.DefinirDuree(a, 2); }, {false, false, true, true}},
      {"the long one moved to day 2", [&] { b.m.DefinirPlace(a, 20); }, {true, true, true, true}},
      {"day 2 holds 3", [&] { b.m.DefinirPlace(d, 22); }, {true, true, false, false}},
      {"one of day 2 no longer placed", [&] { b.m.DefinirEtat(d, NonPlace); },
       {true, true, true, true}},
      {"placed again", [&] { b.m.DefinirEtat(d, Pose); }, {true, true, false, false}},
  };
  // At one place first, the change not yet seen by a whole evaluation;
  // then at one place again, after the whole evaluation.
  SuivreEtapesSommes(b, evalue, etapes, {17, 27}, {27, 17});
}

// The day sums kept for a class are counted again when the limits set
// change, the courses standing as they were: a sum counts only the
// counters of the limits set (a half-day's part for a limit of that
// half-day, the day's for a daily limit). Day 1 holds 3 in its morning
// (10 to 12) and 3 in its afternoon (16 to 18); a course of 1 is tried at
// 13 (the morning's) and 19 (the afternoon's), each step evaluated whole
// after the one before.
TEST(TContrainteMaxHeureRessource, TheDaySumsKeptAreCountedAgainForOtherLimits) {
  BancRegles b;
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  const std::uint32_t evalue = b.m.AjouterCours({.Duree = 1});
  b.m.AjouterLien(evalue, GenreClasse, 1, Hebdo::Annee);
  for (const std::int32_t place : {10, 11, 12, 16, 17, 18}) {
    const std::uint32_t c = b.m.AjouterCours(
        {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
  }
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresMatin = 3});
  b.Preparer();
  const struct {
    const char* nom;
    TLimitesHoraires limites;
    std::vector<Attendu> attendus;
  } etapes[] = {
      {"a morning of 3", {.MaxHeuresMatin = 3}, {{1, 13, Imp, R({9})}, {2, 19, 0}}},
      {"the limit moved to the afternoon",
       {.MaxHeuresApresMidi = 3},
       {{1, 13, 0}, {1, 19, Imp, R({10})}, {2, 19, Imp, R({10})}}},
      {"a day of 7 besides", {.MaxHeuresParJour = 7, .MaxHeuresApresMidi = 3},
       {{1, 13, 0}, {2, 19, Imp, R({10})}}},
      {"a day of 6 with an afternoon of 4", {.MaxHeuresParJour = 6, .MaxHeuresApresMidi = 4},
       {{1, 13, Imp, R({8})}, {2, 19, Imp, R({8})}, {1, 23, 0}}},
      {"a day of 6 with a morning of 4", {.MaxHeuresParJour = 6, .MaxHeuresMatin = 4},
       {{2, 13, Imp, R({8})}, {1, 19, Imp, R({8})}, {2, 23, 0}}},
      {"a morning of 3 alone again", {.MaxHeuresMatin = 3},
       {{1, 13, Imp, R({9})}, {1, 19, 0}, {2, 23, 0}}},
  };
  for (const auto& e : etapes) {
    b.m.DefinirLimitesHoraires(GenreClasse, 1, e.limites);
    b.Evaluer(evalue);
    b.Verifier(e.attendus, e.nom);
  }
}

// The day sums kept for a class are counted again when the half-day bounds
// of its days move, its courses and limits standing as they were: under
// half-board a day's morning ends where the earliest service free for the
// class begins. Day 0 holds courses at 6 and 9, the class taking the
// second service (9); the first (8) switched on and off moves the morning's
// end from 8 to the lunch range's, and the course at 9 out of the morning
// of 2 at most and back. Each step, evaluated whole then at one place (3,
// in the morning), gives what a bench that never kept a sum gives.
TEST(TContrainteMaxHeureRessource, TheDaySumsKeptAreCountedAgainWhenTheHalfDaysMove) {
  const auto ecole = [](EcoleDemiPension& e) {
    e.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresMatin = 2});
    const std::uint32_t evalue = e.Cours(1);
    e.Place(6);
    e.Place(9);
    e.Preparer();
    return evalue;
  };
  EcoleDemiPension b;
  const std::uint32_t evalue = ecole(b);
  // Every value and reason of both weeks.
  const auto valeurs = [](const BancRegles& x) {
    std::vector<std::pair<std::int32_t, TRaisons>> v;
    for (const int w : {1, 2})
      for (int place = 0; place < x.m.Geometrie.PlacesParSemaine; ++place)
        v.emplace_back(x.valeurs->Valeur(w, place), x.valeurs->Raisons(place, Hebdo::Seule(w)));
    return v;
  };
  std::vector<bool> possibles;
  for (const bool premier : {true, false, true, false}) {
    const std::string nom = premier ? "the first service on" : "the first service off";
    b.m.Parametres.ServicesDemiPension[0].ServiceActif = premier;
    EcoleDemiPension neuve;
    neuve.m.Parametres.ServicesDemiPension[0].ServiceActif = premier;
    const std::uint32_t evalueNeuve = ecole(neuve);
    b.Evaluer(evalue);
    neuve.Evaluer(evalueNeuve);
    EXPECT_EQ(valeurs(b), valeurs(neuve)) << nom;
    possibles.push_back(b.valeurs->EstSemainePossible(1, 3));
    b.EvaluerAPlace(evalue, 3);
    neuve.EvaluerAPlace(evalueNeuve, 3);
    EXPECT_EQ(valeurs(b), valeurs(neuve)) << nom << ", at one place";
  }
  // The bounds moved the course at 9 out of the morning and back.
  EXPECT_EQ(possibles, (std::vector<bool>{true, false, true, false}));
}

// The day sums kept for a class follow a child by its parent's place, and a
// course held through two links, one a week, by each of its links: a child
// of offset 1 of a parent at 10, a course at 12 held in week 1 by one link
// and in week 2 by the other, and a course at 13 fill day 1 to 3. Each step
// is seen by an evaluation at one place first, then by a whole one.
TEST(TContrainteMaxHeureRessource, TheDaySumsKeptFollowAChildByItsParentAndACourseByEachLink) {
  BancRegles b;
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
  const auto place = [&](TCoursModele c) {
    c.Etat = Pose;
    c.DomaineCours = Hebdo::Annee;
    return b.m.AjouterCours(c);
  };
  const std::uint32_t evalue = b.m.AjouterCours({.Duree = 1, .Place = 50});
  b.m.AjouterLien(evalue, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t pere = place({.Duree = 2, .Parente = CoursParent, .Place = 10});
  b.m.AjouterLien(pere, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t fils =
      place({.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 1});
  b.m.AjouterLien(fils, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t deuxLiens = place({.Duree = 1, .Place = 12});
  b.m.AjouterLien(deuxLiens, GenreClasse, 1, S({1}));
  const std::uint32_t lienB = b.m.AjouterLien(deuxLiens, GenreClasse, 1, S({2}));
  const std::uint32_t autre = place({.Duree = 1, .Place = 13});
  b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  const std::vector<TEtapeSommes> etapes{
      {"day 1 holds 3", [] {}, {false, false, true, true}},
      {"the parent moved to day 2, its child with it", [&] { b.m.DefinirPlace(pere, 20); },
       {true, true, true, true}},
      {"the course of two links moved to day 2", [&] { b.m.DefinirPlace(deuxLiens, 23); },
       {true, true, true, true}},
      {"day 2 holds 3", [&] { b.m.DefinirPlace(autre, 22); }, {true, true, false, false}},
      {"the link of week 2 held in week 1 instead", [&] { b.m.DefinirSemainesLien(lienB, S({1})); },
       {true, true, false, true}},
      {"the parent back on day 1", [&] { b.m.DefinirPlace(pere, 10); },
       {true, true, true, true}},
  };
  SuivreEtapesSommes(b, evalue, etapes, {27}, {});
}

// Weeks 1 and 2 paired, a class of a day of 2 that a group holds, and its
// course of one place to evaluate.
std::uint32_t PreparerClasseSurQuinzaine(BancRegles& b) {
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.Parametres.SemainesAppariees[1] = 2;
  b.m.Parametres.SemainesAppariees[2] = 1;
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 2});
  b.m.AjouterComposanteGroupe(1, GenreClasse, 1);
  const std::uint32_t cours = b.m.AjouterCours({.Duree = 1});
  b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  return cours;
}

// A class's courses held through one link a week (weeks 1 and 2 paired)
// and taken by a group holding the class: each counts in both weeks, once
// each. A day of 2 holding 2 refuses a third place each week alone (8), and
// over the fortnight its 4 places and the course's 2 pass twice 2 (4); the
// next day holds none.
TEST(TContrainteMaxHeureRessource, ACourseHeldThroughOneLinkAWeekCountsOnceInEachWeek) {
  BancRegles b;
  const std::uint32_t cours = PreparerClasseSurQuinzaine(b);
  for (std::int32_t place : {12, 13}) {
    const std::uint32_t autre = b.m.AjouterCours(
        {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(autre, GenreGroupe, 1, Hebdo::Annee);
    b.m.AjouterLien(autre, GenreClasse, 1, S({1}));
    b.m.AjouterLien(autre, GenreClasse, 1, S({2}));
  }
  b.Preparer();
  b.Evaluer(cours);
  b.Verifier({{1, 15, Imp, R({4, 8})}, {2, 15, Imp, R({4, 8})}, {1, 25, 0}, {2, 25, 0}},
             "held one week at a time");
}

// The same courses over a fortnight, whatever links hold them: held one
// link a week by the class, met by those links before or after the
// group's, or held by the class alone, each counts in the fortnight's total
// as a course of a single link does (4), the weeks alone as before (8).
TEST(TContrainteMaxHeureRessource, AFortnightCountsACourseWhateverLinksHoldIt) {
  struct CasLiens {
    std::string nom;
    bool groupeDAbord;
    bool groupe;
  };
  const std::vector<CasLiens> cas{
      {"the group's link first", true, true},
      {"the class's links of each week first", false, true},
      {"the class's links of each week alone", false, false},
  };
  for (const CasLiens& l : cas) {
    BancRegles b;
    const std::uint32_t cours = PreparerClasseSurQuinzaine(b);
    for (std::int32_t place : {12, 13}) {
      const std::uint32_t autre = b.m.AjouterCours(
          {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
      if (l.groupe && l.groupeDAbord) b.m.AjouterLien(autre, GenreGroupe, 1, Hebdo::Annee);
      b.m.AjouterLien(autre, GenreClasse, 1, S({1}));
      b.m.AjouterLien(autre, GenreClasse, 1, S({2}));
      if (l.groupe && !l.groupeDAbord) b.m.AjouterLien(autre, GenreGroupe, 1, Hebdo::Annee);
    }
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier({{1, 15, Imp, R({4, 8})}, {2, 15, Imp, R({4, 8})}, {1, 25, 0}, {2, 25, 0}},
               l.nom);
    // The weekly reasons relaxed, the fortnight's total alone forbids.
    b.Evaluer(cours, ModeNormal, R({8}));
    b.Verifier({{1, 15, Imp, R({4})}, {2, 15, Imp, R({4})}, {1, 25, 0}}, l.nom + ", weekly relaxed");
  }
}

// A class's daily maximum of 3 over a fortnight (weeks 1 and 2 paired, twice
// the limit): a course of every week counts twice in each week's total and
// in the course's values of its starts, one of week A in week A's total
// only, and the two weeks share their values of the starts. Its day 1
// holds two courses of every week (10, 11), and one of week A at 12 when
// asked. Places 13 to 19 of day 1 are read, whole and at one place.
struct CasQuinzaineParJour {
  std::string nom;
  std::int32_t duree;
  bool coursSemaineA;
  // The reasons at each place of day 1 from 13 (its last start, then its
  // last place, for a course of 2), weeks 1 and 2.
  std::array<TRaisons, 2> raisons;
  std::array<TRaisons, 2> raisonsFin;
};

TEST(TContrainteMaxHeureRessource, TheTwoWeeksOfAFortnightShareTheValuesOfTheirStarts) {
  const std::vector<CasQuinzaineParJour> cas{
      // Twice (6 - 2 + 1) - 1 = 9 against week A's 2 * 4 + 1 and week B's
      // 2 * 4; each week alone, 2 + 1 of 3 and 3 + 1 in week A.
      {"one place, week A over both limits", 1, true, {R({4, 8}), 0}, {R({4, 8}), 0}},
      {"one place, under both limits", 1, false, {0, 0}, {0, 0}},
      // Twice (6 - 4 + 1) - 1 = 5, passed in both weeks; each week alone 2
      // + 2 of 3. Past the last start the shared value is 1.
      {"two places, over both limits in both weeks",
       2,
       false,
       {R({4, 8}), R({4, 8})},
       {R({4, 8, 53}), R({4, 8, 53})}},
  };
  for (const CasQuinzaineParJour& q : cas) {
    BancRegles b;
    b.m.Geometrie = TGeometrie::De(5, 10, 10);
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    b.m.Parametres.SemainesAppariees[1] = 2;
    b.m.Parametres.SemainesAppariees[2] = 1;
    b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
    const std::uint32_t cours = b.m.AjouterCours({.Duree = q.duree});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    for (std::int32_t place : {10, 11}) {
      const std::uint32_t autre = b.m.AjouterCours(
          {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
      b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    }
    if (q.coursSemaineA) {
      const std::uint32_t a = b.m.AjouterCours(
          {.Duree = 1, .Periode = SemaineA, .Place = 12, .Etat = Pose, .DomaineCours = S({1})});
      b.m.AjouterLien(a, GenreClasse, 1, Hebdo::Annee);
    }
    b.Preparer();
    const int fin = q.duree == 1 ? 19 : 18;
    const auto verifier = [&](const std::string& nom) {
      for (int w : {1, 2}) {
        const auto k = static_cast<std::size_t>(w - 1);
        for (int p = 13; p <= 19; ++p) {
          const TRaisons r = p <= fin ? q.raisons[k] : q.raisonsFin[k];
          EXPECT_EQ(b.valeurs->Raisons(p, Hebdo::Seule(w)), r)
              << q.nom << nom << ": week " << w << ", place " << p;
          EXPECT_EQ(b.valeurs->EstSemainePossible(w, p), r == 0)
              << q.nom << nom << ": week " << w << ", place " << p;
        }
        // The next day holds none.
        EXPECT_TRUE(b.valeurs->EstSemainePossible(w, 25)) << q.nom << nom;
      }
    };
    b.Evaluer(cours);
    verifier("");
    b.EvaluerAPlace(cours, 15);
    EXPECT_EQ(b.valeurs->Raisons(15, Hebdo::Seule(1)), q.raisons[0]) << q.nom << ", at 15 alone";
    EXPECT_EQ(b.valeurs->Raisons(15, Hebdo::Seule(2)), q.raisons[1]) << q.nom << ", at 15 alone";
    // The fortnight's total relaxed, the weeks alone are left.
    b.Evaluer(cours, ModeNormal, R({4}));
    for (int w : {1, 2})
      EXPECT_EQ(b.valeurs->Raisons(15, Hebdo::Seule(w)),
                q.raisons[static_cast<std::size_t>(w - 1)] & R({8}))
          << q.nom << ", fortnight relaxed";
  }
}

// A class's daily maximum of 3, a parent of 4 whose children of one place
// stand at its offsets 0 and 3 (placed at 10 or not), and the class's other
// courses placed at the places given; the parent is evaluated as many times
// as asked, then at place 12 alone, and weighs there as told.
void VerifierParentDeDeuxEnfants(const std::string& nom, const std::vector<std::int32_t>& places,
                                 bool parentPlace, int evaluations, bool possible) {
  BancRegles b;
  b.m.Geometrie = TGeometrie::De(5, 10, 10);
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
  const auto tenu = [&](TCoursModele c) {
    if (parentPlace) {
      c.Etat = Pose;
      c.DomaineCours = Hebdo::Annee;
    }
    return c;
  };
  const std::uint32_t pere =
      b.m.AjouterCours(tenu({.Duree = 4, .Parente = CoursParent, .Place = parentPlace ? 10 : 0}));
  b.m.AjouterLien(pere, GenreClasse, 1, Hebdo::Annee);
  for (std::int32_t decalage : {0, 3}) {
    const std::uint32_t fils = b.m.AjouterCours(
        tenu({.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = decalage}));
    b.m.AjouterLien(fils, GenreClasse, 1, Hebdo::Annee);
  }
  for (std::int32_t place : places) {
    const std::uint32_t autre = b.m.AjouterCours(
        {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
  }
  b.Preparer();
  for (int fois = 0; fois < evaluations; ++fois) {
    b.Evaluer(pere);
    for (int w : {1, 2}) {
      EXPECT_EQ(b.valeurs->EstSemainePossible(w, 12), possible) << nom << ", week " << w;
      EXPECT_EQ(b.valeurs->Raisons(12, Hebdo::Seule(w)), possible ? 0 : R({8}))
          << nom << ", week " << w;
      // The next day holds none.
      EXPECT_TRUE(b.valeurs->EstSemainePossible(w, 22)) << nom << ", week " << w;
    }
  }
  b.EvaluerAPlace(pere, 12);
  EXPECT_EQ(b.valeurs->EstSemainePossible(1, 12), possible) << nom << ", at 12 alone";
}

struct CasParent {
  std::string nom;
  std::vector<std::int32_t> places;
  bool possible;
};

// A parent whose children leave a gap between them weighs in a class's day
// the places of its children only: children of one place at offsets 0 and
// 3 of a parent of 4 weigh 2 against a daily maximum of 3, next to the
// class's courses already in the day.
TEST(TContrainteMaxHeureRessource, AParentWeighsThePlacesOfItsChildrenOnly) {
  const std::vector<CasParent> cas{
      {"a day holding 1: 1 + 2 of 3", {10}, true},
      {"a day holding 2: 2 + 2 pass 3", {10, 11}, false},
  };
  for (const CasParent& k : cas) VerifierParentDeDeuxEnfants(k.nom, k.places, false, 1, k.possible);
}

// A placed parent evaluated again: the places its children hold in the
// class's day are its own, taken off the day before its part is weighed at
// each start (a day of 3, the parent's children at 10 and 13 weighing 2).
// Twice: the day sums kept from the first evaluation serve the second.
TEST(TContrainteMaxHeureRessource, APlacedParentIsWeighedWithoutItsChildrensPlaces) {
  const std::vector<CasParent> cas{
      {"its children alone on the day: 0 + 2 of 3", {}, true},
      {"a day holding 1 besides: 1 + 2 of 3", {11}, true},
      {"a day holding 2 besides: 2 + 2 pass 3", {11, 17}, false},
  };
  for (const CasParent& k : cas) VerifierParentDeDeuxEnfants(k.nom, k.places, true, 2, k.possible);
}

// The courses of a class that a group holding it takes too are linked to
// the class and to the group, so that the walk over the class's courses
// meets each of them twice: each counts once, in the weeks it holds the
// class, against the class's maximum as against its weights.
struct CasCoursDeGroupe {
  std::string nom;
  // The class's places already held, by courses of the group's two classes.
  std::vector<std::int32_t> places;
  // The weeks of their link to the class; none: the group's other class's
  // courses.
  TSemaines semainesClasse;
  std::vector<Attendu> attendus;
};

TEST(TContrainteMaxHeureRessource, ACourseMetThroughItsClassAndAGroupCountsOnce) {
  const std::vector<CasCoursDeGroupe> cas{
      {"a day of 3 holding 2: a third fits", {12, 13}, Hebdo::Annee, {{1, 15, 0}, {2, 15, 0}}},
      {"holding 3: a fourth does not",
       {12, 13, 14},
       Hebdo::Annee,
       {{1, 15, Imp, R({8})}, {2, 15, Imp, R({8})}, {1, 25, 0}}},
      {"the class in the weeks B only: their courses count in those",
       {12, 13, 14},
       S({2}),
       {{1, 15, 0}, {2, 15, Imp, R({8})}}},
      {"the courses of the group's other class do not count", {12, 13, 14}, 0, {{1, 15, 0}}},
  };
  // The same with the pedagogical weights (a day of 3 weighted places, each
  // course weighing 1).
  for (const bool poids : {false, true}) {
    for (const CasCoursDeGroupe& c : cas) {
      BancRegles b;
      b.m.Geometrie = TGeometrie::De(5, 10, 10);
      b.m.Parametres.DebutDemiPension = 4;
      b.m.Parametres.FinDemiPension = 6;
      if (poids)
        b.m.Parametres.LimitePoidsJournee = 3;
      else
        b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 3});
      b.m.AjouterComposanteGroupe(1, GenreClasse, 1);
      b.m.AjouterComposanteGroupe(1, GenreClasse, 2);
      const std::uint32_t cours = b.m.AjouterCours({.Duree = 1});
      b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee, 1);
      for (std::int32_t place : c.places) {
        const std::uint32_t autre = b.m.AjouterCours(
            {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
        if (c.semainesClasse != 0) b.m.AjouterLien(autre, GenreClasse, 1, c.semainesClasse, 1);
        b.m.AjouterLien(autre, GenreClasse, 2, Hebdo::Annee, 1);
        b.m.AjouterLien(autre, GenreGroupe, 1, Hebdo::Annee);
      }
      b.Preparer();
      b.Evaluer(cours);
      std::vector<Attendu> attendus = c.attendus;
      if (poids)
        for (Attendu& a : attendus)
          if (a.raisons != 0) a.raisons = R({33});
      b.Verifier(attendus, c.nom + (poids ? " (weights)" : ""));
    }
  }
}

struct CasPoids {
  std::string nom;
  std::int32_t limiteMatin;
  std::int32_t limiteJournee;
  std::int32_t poids;
  std::uint8_t genre;
  std::vector<Attendu> attendus;
};

TEST(TContraintePoidsPedagogiques, AClassCarriesNoMoreWeightThanTheLimits) {
  // The class holds a course of weight 2 at place 0.
  const std::vector<CasPoids> cas{
      {"a morning of 3: a course of weight 1 fits", 3, 0, 1, GenreClasse, {{1, 1, 0}}},
      {"a course of weight 2 does not", 3, 0, 2, GenreClasse,
       {{1, 1, Imp, R({34})}, {2, 3, Imp, R({34})}, {1, 7, 0}, {1, 11, 0}}},
      {"a day of 2, already carried", 0, 2, 1, GenreClasse,
       {{1, 1, Imp, R({33})}, {1, 8, Imp, R({33})}, {1, 11, 0}}},
      // A part counts the courses that hold it, not those of its class.
      {"a course of a part", 3, 0, 2, GenrePartieDeClasse, {{1, 1, 0}}},
      {"no limit", 0, 0, 5, GenreClasse, {{1, 1, 0}}},
  };
  for (const CasPoids& c : cas) {
    BancRegles b;
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    b.m.Parametres.LimitePoidsMatin = c.limiteMatin;
    b.m.Parametres.LimitePoidsJournee = c.limiteJournee;
    b.m.DefinirPartie(1, 1);
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1});
    b.m.AjouterLien(cours, c.genre, 1, Hebdo::Annee, c.poids);
    const std::uint32_t autre =
        b.m.AjouterCours({.Duree = 1, .Place = 0, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee, 2);
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier(c.attendus, c.nom);
  }
}

}  // namespace
}  // namespace zem

