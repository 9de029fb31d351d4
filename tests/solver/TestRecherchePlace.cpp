// The exclusion map of a course's starting places and the blocking sets of
// a place, on small placed schools.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ModeleDeTest.h"
#include "framework/Mathematique.h"
#include "solver/control/WinCoursComplices.h"
#include "solver/control/WinDiagnostic.h"
#include "solver/control/WinPermutationCours.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinParametresEvaluation.h"

namespace zem {
namespace {

using namespace tests;

// A place off the grid, given to courses that are not placed.
constexpr std::int32_t Hors = 50;

// The excluded positions of a day in one week.
std::vector<std::int32_t> Exclues(const TRecherchePlace& carte, int semaine, int jour) {
  // The positions are gathered in rising order, so the result compares directly with the sorted
  // lists of the cases.
  std::vector<std::int32_t> v;
  for (std::int32_t p = 0; p < carte.PlacesParJour(); ++p)
    if (carte.Exclue(Hebdo::Seule(semaine), jour, p)) v.push_back(p);
  return v;
}

struct TCasCarte {
  std::string Nom;
  // Fills the model and gives the course whose map is drawn.
  std::function<std::uint32_t(TModelePlacement&)> Ecole;
  // Zero ignores nothing; a case that sets a bit drops that reason from the map.
  TRaisons RaisonsIgnorees = 0;
  // The positions excluded on day 1 in week 1 and in week 2.
  std::vector<std::int32_t> Semaine1;
  // Kept apart from week 1 so that a constraint limited to some weeks shows in its own weeks and
  // not in the other.
  std::vector<std::int32_t> Semaine2;
};

// The course is off the grid and tied to its teacher for the whole year. It must be added before
// the model is indexed, as the cases do.
std::uint32_t CoursDuProfesseur(TModelePlacement& m, std::int32_t duree, std::uint32_t professeur = 1) {
  const std::uint32_t c = m.AjouterCours({.Duree = duree, .Place = Hors});
  m.AjouterLien(c, GenreProfesseur, professeur, Hebdo::Annee);
  return c;
}

// Both ends are included: 17 to 18 covers two places. Places count over the week at ten a day, so
// place 14 is day 1, position 4.
void Indisponible(TModelePlacement& m, std::uint8_t article, std::uint32_t numero,
                  std::uint8_t genre, std::int32_t debut, std::int32_t fin,
                  TSemaines semaines = Hebdo::Annee) {
  m.AjouterDisponibilite({.GenreArticle = article,
                          .NumeroArticle = numero,
                          .GenreDisponibilite = genre,
                          .PlaceDebut = debut,
                          .PlaceFin = fin,
                          .Semaines = semaines});
}

TEST(RecherchePlace, ExcludedStartsOfACourse) {
  const std::vector<TCasCarte> cas{
      {.Nom = "a course of three places may not start at the last two of a day",
       .Ecole = [](TModelePlacement& m) { return CoursDuProfesseur(m, 3); },
       .Semaine1 = {8, 9},
       .Semaine2 = {8, 9}},
      {.Nom = "a teacher's unavailable place excludes the starts that cover it",
       .Ecole =
           [](TModelePlacement& m) {
             // Position 4 is hit by a course of two places starting at 3 or 4. Position 9 is
             // excluded in both weeks because the course would run past the day, while 3 and 4 are
             // excluded in week 1 alone.
             Indisponible(m, ArticleProfesseur, 1, IndisponibiliteDure, 14, 14, S({1}));
             return CoursDuProfesseur(m, 2);
           },
       .Semaine1 = {3, 4, 9},
       .Semaine2 = {9}},
      {.Nom = "an optional unavailability counts",
       .Ecole =
           [](TModelePlacement& m) {
             // Place 12 is day 1, position 2, and a course of one place loses just that start.
             Indisponible(m, ArticleProfesseur, 1, IndisponibiliteSouple, 12, 12);
             return CoursDuProfesseur(m, 1);
           },
       .Semaine1 = {2},
       .Semaine2 = {2}},
      {.Nom = "unless the base ignores it for teachers",
       .Ecole =
           [](TModelePlacement& m) {
             // The same school as in the case before; only the ignored reason differs, and
             // position 2 is open again.
             Indisponible(m, ArticleProfesseur, 1, IndisponibiliteSouple, 12, 12);
             return CoursDuProfesseur(m, 1);
           },
       .RaisonsIgnorees = R({RaisonIndispoOptionnelleProfesseurs}),
       .Semaine1 = {},
       .Semaine2 = {}},
      {.Nom = "a part of a class obeys its class; a wish excludes nothing",
       .Ecole =
           [](TModelePlacement& m) {
             // Part 4 belongs to class 2 and the course is tied to the part alone, so position 0
             // can be excluded only by going up to the class. The wish would have shown at
             // positions 5 and 6.
             m.DefinirPartie(4, 2);
             Indisponible(m, ArticleClasse, 2, IndisponibiliteDure, 10, 10);
             Indisponible(m, ArticleClasse, 2, Voeu, 15, 16);
             const std::uint32_t c = m.AjouterCours({.Duree = 1, .Place = Hors});
             m.AjouterLien(c, GenrePartieDeClasse, 4, Hebdo::Annee);
             return c;
           },
       .Semaine1 = {0},
       .Semaine2 = {0}},
      {.Nom = "the course's own unavailability, in its weeks",
       .Ecole =
           [](TModelePlacement& m) {
             // The course is made first, because its number is the article of the unavailability
             // that follows.
             const std::uint32_t c = CoursDuProfesseur(m, 1);
             Indisponible(m, ArticleCours, c, IndisponibiliteDure, 17, 18, S({2}));
             return c;
           },
       .Semaine1 = {},
       .Semaine2 = {7, 8}},
      {.Nom = "a parent's child at an offset moves its unavailable places back",
       .Ecole =
           [](TModelePlacement& m) {
             // Four places in a day of ten rule out starts 7, 8 and 9 by length alone.
             const std::uint32_t pere = m.AjouterCours({.Duree = 4, .Parente = CoursParent, .Place = Hors});
             // For a child, the place is the offset from its parent's start: it covers the
             // parent's start plus 2 and plus 3.
             const std::uint32_t f = m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = pere, .Place = 2});
             m.AjouterLien(f, GenreProfesseur, 3, Hebdo::Annee);
             // Place 15 is position 5. The child meets it when the parent starts at 3 (3 + 2) or
             // at 2 (2 + 3), hence the excluded starts 2 and 3.
             Indisponible(m, ArticleProfesseur, 3, IndisponibiliteDure, 15, 15);
             // Position 1 is before the child's offset: it never meets the child.
             Indisponible(m, ArticleProfesseur, 3, IndisponibiliteDure, 11, 11);
             return pere;
           },
       .Semaine1 = {2, 3, 7, 8, 9},
       .Semaine2 = {2, 3, 7, 8, 9}},
  };
  for (const TCasCarte& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new model for each case, since the cases add their own courses and unavailabilities.
    TModelePlacement m = ModeleDeTest();
    const std::uint32_t cours = c.Ecole(m);
    // Indexing comes after the case has filled the model and before the map reads it.
    m.Indexer();
    const TRecherchePlace carte(m, cours, S({1, 2}), c.RaisonsIgnorees);
    EXPECT_EQ(carte.Cours(), cours);
    EXPECT_EQ(Exclues(carte, 1, 1), c.Semaine1);
    EXPECT_EQ(Exclues(carte, 2, 1), c.Semaine2);
    // Weeks outside the map's are never written.
    EXPECT_EQ(Exclues(carte, 3, 1), std::vector<std::int32_t>{});
  }
}

TEST(RecherchePlace, MarkingAndTestingPlaces) {
  // Built without a model: ten places a day, weeks 1 to 3, nothing excluded. The course number is
  // then 0.
  TRecherchePlace carte(10, S({1, 2, 3}), 5);
  EXPECT_EQ(carte.Cours(), 0u);
  EXPECT_FALSE(carte.Exclue(S({1, 2, 3}), 2, 4));
  // Week 9 is outside the map; the mark goes to week 2 and week 9 is dropped without an error.
  carte.Marquer(S({2, 9}), 2, true, 4);
  EXPECT_TRUE(carte.Exclue(S({2}), 2, 4));
  // One excluded week among those asked is enough: week 1 is free here, week 2 is not.
  EXPECT_TRUE(carte.Exclue(S({1, 2}), 2, 4));
  // The weeks asked are not cut to the map's: week 9 was never written.
  EXPECT_FALSE(carte.Exclue(S({1, 3, 9}), 2, 4));
  // With no week asked, no week can exclude the place.
  EXPECT_FALSE(carte.Exclue(0, 2, 4));
  EXPECT_FALSE(carte.Exclue(S({2}), 1, 4));
  // A position past the day changes nothing.
  const TRecherchePlace avant = carte;
  // Positions run from 0 to 9, so 10 is the first one out of range.
  carte.Marquer(S({1}), 0, true, 10);
  // Here the position is good and the day is out of range; the comparison of whole maps below
  // covers both calls.
  carte.Marquer(S({1}), 7, true, 3);
  EXPECT_EQ(carte, avant);
  // A day all excluded is marked full; freeing a place clears the mark;
  // adding positions never clears it.
  for (std::int32_t p = 0; p < 10; ++p) carte.Marquer(S({1}), 3, true, p);
  // One bit for each day, so day 3 sets bit 3. Were the mark not kept in step with the positions,
  // it would disagree with them after a change.
  EXPECT_EQ(carte.Semaine(1).JoursPleins, 1u << 3);
  carte.Marquer(S({1}), 3, false, 5);
  EXPECT_EQ(carte.Semaine(1).JoursPleins, 0u);
  TEnsemble256 positions;
  // Position 5 is the one gap left in week 1, day 3. The two others are past the ten places of the
  // day, and 200 checks that the far part of the set is cut as well.
  for (int p : {5, 12, 200}) Ensemble256::Inclure(positions, p);
  carte.MarquerPositions(S({1, 3}), 3, positions);
  // Filling the gap at 5 makes the day full again, this time through the call that adds a whole
  // set.
  EXPECT_EQ(carte.Semaine(1).JoursPleins, 1u << 3);
  EXPECT_EQ(Exclues(carte, 3, 3), std::vector<std::int32_t>{5});
  // Read straight from the stored set: the helper stops at the end of the day and would not see a
  // stray 12.
  EXPECT_FALSE(Ensemble256::Contient(carte.Semaine(3).Positions[3], 12));
  // A copy is a checkpoint of the search.
  const TRecherchePlace copie = carte;
  carte.Marquer(S({3}), 0, true, 0);
  // The copy holds its own positions, so a mark made later on the original does not reach it.
  EXPECT_FALSE(copie.Exclue(S({3}), 0, 0));
  EXPECT_TRUE(carte.Exclue(S({3}), 0, 0));
}

TEST(RecherchePlace, EachWeekCoveredKeepsItsOwnExclusions) {
  // Weeks far apart, the first and the last of the year among them: each
  // keeps its own exclusions, whatever the weeks between.
  TRecherchePlace carte(8, S({1, 17, 40, 52}), 6);
  // Each mark is looked for in all four weeks below; were two weeks to share their storage, one
  // would show the other's mark.
  carte.Marquer(S({40}), 5, true, 7);
  carte.Marquer(S({1, 52}), 0, true, 0);
  for (const int w : {1, 17, 40, 52}) {
    SCOPED_TRACE(w);
    EXPECT_EQ(carte.Exclue(S({w}), 5, 7), w == 40);
    EXPECT_EQ(carte.Exclue(S({w}), 0, 0), w == 1 || w == 52);
    // The stored set must agree with the answer given by the question above.
    EXPECT_EQ(Ensemble256::Contient(carte.Semaine(w).Positions[5], 7), w == 40);
  }
  // A week the map does not cover reads empty.
  for (const int w : {0, 2, 39, 41, 53})
    EXPECT_EQ(carte.Semaine(w), TRecherchePlace::TSemaineExclusions{}) << w;
  // Two maps of other weeks differ, even with nothing excluded.
  EXPECT_NE(TRecherchePlace(8, S({1, 17}), 6), TRecherchePlace(8, S({1, 18}), 6));
  // The counterpart of the line above: equal weeks give equal maps, so the difference there comes
  // from the weeks alone.
  EXPECT_EQ(TRecherchePlace(8, S({1, 17}), 6), TRecherchePlace(8, S({1, 17}), 6));
}

TEST(RecherchePlace, EffectiveWeekOfASwap) {
  struct {
    // The two arguments do not play the same part. When either is SemaineAB the first one stays:
    // AB with A gives AB, A with AB gives A. Otherwise the second wins: A with B gives B.
    std::uint8_t A, B, Attendu;
  } const cas[] = {{SemaineA, SemaineB, SemaineB},
                   {SemaineAB, SemaineA, SemaineAB},
                   {SemaineA, SemaineAB, SemaineA},
                   {SemaineB, SemaineB, SemaineB}};
  for (const auto& c : cas) EXPECT_EQ(SemaineEffective(c.A, c.B), c.Attendu);
}

// The courses a course could swap with.

// Teacher 1's timetable on the test grid. Course 1, of two places at 12 and
// 13 in room 1 with class 1, is the one analysed; the others are teacher
// 1's, each with a class of its own, of one place.
struct TEcolePermutations {
  TModelePlacement Modele = ModeleDeTest();
  // Courses are numbered in the order they are added, and the tests use those numbers, so a new
  // call belongs at the end.
  std::uint32_t Cours(std::int32_t place, std::uint32_t classe, std::int32_t duree = 1,
                      std::uint32_t professeur = 1, std::uint32_t salle = 0) {
    const std::uint32_t c = Modele.AjouterCours({.Duree = duree,
                                                 .Place = place,
                                                 .Etat = Pose,
                                                 .DomainePotentiel = Hebdo::Annee,
                                                 .DomaineCours = Hebdo::Annee});
    Modele.AjouterLien(c, GenreProfesseur, professeur, Hebdo::Annee);
    Modele.AjouterLien(c, GenreClasse, classe, Hebdo::Annee);
    // Room 0 means no room, and no link is added for it.
    if (salle != 0) Modele.AjouterLien(c, GenreSalle, salle, Hebdo::Annee);
    return c;
  }
  TEcolePermutations() {
    Cours(12, 1, 2, 1, 1);
    // Course 1 takes two places: put at 15, it would cover 15 and 16, where course 5 stands.
    Cours(15, 2);  // 2: the course at its place would run into course 5
    Cours(22, 3);  // 3: its class may never have a course at 12
    // A hard refusal at course 1's place, so course 3 cannot come here and is dropped from the
    // answer.
    Indisponible(Modele, ArticleClasse, 3, IndisponibiliteDure, 12, 12);
    Cours(32, 4);  // 4: class 1 would rather not be there
    // Covers 32 and 33, both places course 1 would take. Being optional, it leaves course 4 in the
    // answer with a reason attached.
    Indisponible(Modele, ArticleClasse, 1, IndisponibiliteSouple, 32, 33);
    Cours(16, 5);  // 5: free to swap
    Cours(25, 7);  // 6: room 1 is taken there by course 7, another teacher's
    // Given to teacher 2, so it is no candidate itself; its part is to hold room 1 at place 25.
    Cours(25, 6, 1, 2, 1);
    Modele.Indexer();
  }
};

std::vector<std::tuple<std::uint32_t, std::int32_t, std::uint8_t, TRaisons, TRaisons>> Lignes(
    const TStockPermutation& stock) {
  std::vector<std::tuple<std::uint32_t, std::int32_t, std::uint8_t, TRaisons, TRaisons>> v;
  // Flattens each record into a tuple, so that a whole answer is compared at once, its order
  // included.
  for (const TPermutationPossible& e : stock.Enregistrements())
    v.emplace_back(e.Cours, e.Place, e.Periode, e.RaisonsIci, e.RaisonsLaBas);
  return v;
}

TEST(PermutationCours, CoursesATeachersCourseCanSwapWith) {
  TEcolePermutations ecole;
  TModelePlacement& m = ecole.Modele;
  // The analysis works on this very model and not on a copy, so the state before it is kept to
  // compare with.
  const TModelePlacement avant = m;
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  TStockPermutation stock;
  // Course 1 at place 12 is the one to swap, among the courses of teacher 1.
  stock.AnalyserPermutations(calcul, GenreProfesseur, 1, 1, Hebdo::Annee, 12, SemaineAB);
  // Course 2 is blocked by 5, 3 refused by its class; 4 keeps class 1's
  // wish, 6 the loss of course 1's room.
  EXPECT_EQ(Lignes(stock),
            (decltype(Lignes(stock)){{4, 32, SemaineAB, R({29}), 0},
                                     {5, 16, SemaineAB, 0, 0},
                                     {6, 25, SemaineAB, R({50}), 0}}));
  // Both start at 1 so that the zero expected below must have been written by the call.
  TRaisons ici = 1, laBas = 1;
  EXPECT_TRUE(stock.RaisonsCoursPermutation(4, ici, laBas));
  // Reasons "here" are those course 1 would meet at the candidate's place: class 1's optional
  // unavailability at 32.
  EXPECT_EQ(ici, R({29}));
  EXPECT_EQ(laBas, 0u);
  // A course dropped by the analysis and another teacher's course get the same answer, false.
  EXPECT_FALSE(stock.RaisonsCoursPermutation(2, ici, laBas));
  EXPECT_FALSE(stock.RaisonsCoursPermutation(7, ici, laBas));
  // Every course is back where it was.
  EXPECT_EQ(m.Place, avant.Place);
  EXPECT_EQ(m.Etat, avant.Etat);
  EXPECT_EQ(m.Periode, avant.Periode);
  EXPECT_EQ(m.DomaineCours, avant.DomaineCours);

  // Without a course, the candidates alone, each judged off the grid.
  stock.AnalyserPermutations(calcul, GenreProfesseur, 1, 0, Hebdo::Annee, Hors, SemaineAB);
  std::vector<std::uint32_t> cours;
  for (const TPermutationPossible& e : stock.Enregistrements()) cours.push_back(e.Cours);
  EXPECT_EQ(cours, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(m.Place, avant.Place);
}

TEST(PermutationCours, ACandidateIsBlockedByAnotherOnlyInTheWeeksTheyShare) {
  // Course 1, of two places at 12, and teacher 1's two courses at 15 and 16.
  struct TCas {
    std::string Nom;
    std::uint8_t Analyse, A, B;
    // The numbers follow the loop's order: 1 is the course analysed, 2 stands at 15 and 3 at 16.
    std::vector<std::uint32_t> Gardes;
  };
  // At 15, course 1 would cover 15 and 16, so course 2 is kept only if course 3 is absent in
  // course 1's weeks. At 16 it would cover 16 and 17, after course 3 has left, so course 3 is kept
  // in each case.
  const std::vector<TCas> cas{
      {"every week: at 15 the course would run into 16", SemaineAB, SemaineAB, SemaineAB, {3}},
      {"every week, the others in either half: still", SemaineAB, SemaineA, SemaineB, {3}},
      {"weeks A, the other at 16 in weeks B: both free", SemaineA, SemaineA, SemaineB, {2, 3}},
      {"weeks A, both others in weeks A", SemaineA, SemaineA, SemaineA, {3}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TModelePlacement m = ModeleDeTest();
    for (const auto& [place, duree, periode] :
         {std::tuple{12, 2, c.Analyse}, std::tuple{15, 1, c.A}, std::tuple{16, 1, c.B}}) {
      // The weeks a course occupies are derived from its period; a domain that did not follow the
      // period would make courses meet in weeks they do not share.
      const std::uint32_t x = m.AjouterCours({.Duree = duree,
                                              .Periode = periode,
                                              .Place = place,
                                              .Etat = Pose,
                                              .DomaineCours = m.DomaineDeSemaine(periode)});
      m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
    }
    m.Indexer();
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = S({1, 2});
    THoteMoteur hote;
    TCalcul calcul(m, parametres, hote);
    TStockPermutation stock;
    // The swap is asked in the course's own period; asking for every week would bring back the
    // clash in weeks B.
    stock.AnalyserPermutations(calcul, GenreProfesseur, 1, 1, Hebdo::Annee, 12, c.Analyse);
    std::vector<std::uint32_t> gardes;
    for (const TPermutationPossible& e : stock.Enregistrements()) gardes.push_back(e.Cours);
    EXPECT_EQ(gardes, c.Gardes);
  }
}

TEST(PermutationCours, TheConstraintContextListsTheCoursesResponsibleForEachReason) {
  // The answer comes by reason, and the stock turns it round into one record for each course.
  // Course 2 stands under 7 and 12 and so gets both reasons.
  TResponsablesParRaison t;
  t.Presentes = R({7, 12, 20, 41});
  t.Cours[7] = {2, 5};
  // Course 1 is listed here but is the one asked about, so it gets no record.
  t.Cours[12] = {1, 2, 3};
  // Reason 20 is left out, and as it is course 4's one reason, course 4 has no record at all.
  t.Cours[20] = {4};   // the breaks are not among the reasons told
  t.Cours[41] = {6};
  TResponsablesParRaison avant;
  avant.Presentes = R({9});
  avant.Cours[9] = {8};
  TStockPermutation stock;
  // Course 8 comes from this first answer alone; were the stock not emptied, it would still be
  // there after the second.
  stock.RemplirParRaison(1, avant);
  // The earlier answer is forgotten.
  stock.RemplirParRaison(1, t);
  std::vector<std::pair<std::uint32_t, TRaisons>> v;
  for (const TPermutationPossible& e : stock.Enregistrements()) v.emplace_back(e.Cours, e.RaisonsLaBas);
  // The records come in rising course number, whatever the order of the reasons.
  EXPECT_EQ(v, (std::vector<std::pair<std::uint32_t, TRaisons>>{
                   {2, R({7, 12})}, {3, R({12})}, {5, R({7})}, {6, R({41})}}));
}

TEST(PermutationCours, ReasonsOfAPlaceForASwap) {
  // Reasons noted at place 4 for the course, a teacher and two rooms.
  TModelePlacement m = ModeleDeTest();
  // The two courses differ in their site alone, which decides what reason 38 of a room becomes.
  const std::uint32_t avecSite = m.AjouterCours({.Place = Hors, .Site = 1});
  const std::uint32_t sansSite = m.AjouterCours({.Place = Hors});
  m.Indexer();
  struct TCas {
    std::string Nom;
    // Each set is noted at a different level: on a room, on the teacher, and on the place itself.
    TRaisons Salles, Professeur, Cours;
    std::uint8_t Genre;
    std::uint32_t Analyse;
    TRaisons Attendues;
  };
  // In the first case 31, 9 and 42 stay while the wishes 1 and 2 go. In the second, 47 turns the
  // rooms' reasons into 50 alone, 31 included, and the teacher's 9 stays. On a room's own grid 47
  // is kept as it is.
  const std::vector<TCas> cas{
      {"a teacher's grid: the rooms' reasons, the course's and the teacher's, wishes out",
       R({31}), R({9, 1}), R({42, 2}), GenreProfesseur, sansSite, R({9, 31, 42})},
      {"an occupied room stands for the loss of the rooms", R({47, 31}), R({9}), 0,
       GenreProfesseur, sansSite, R({9, 50})},
      {"a room's site hinders only a course with a site", R({38}), 0, 0, GenreClasse, avecSite,
       R({50})},
      {"nor a course without one", R({38}), 0, 0, GenreClasse, sansSite, R({38})},
      {"a room's grid: every reason of the place, wishes out", 0, 0, R({1, 9, 42, 47}),
       GenreSalle, sansSite, R({9, 42, 47})},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDiagnostics d(m.Geometrie.PlacesParSemaine, S({1, 2}), &m);
    // Spreads a set into one note for each reason, because a note takes a reason's number and not
    // a set.
    const auto noter = [&](std::uint8_t genre, std::uint32_t ressource, TRaisons raisons) {
      TDiagnostic* r = d.ObtenirDiagnostic(genre, ressource, true);
      for (int x = 0; x < 54; ++x)
        if ((raisons & RaisonSeule(x)) != 0) r->NoterRaison(S({1}), 4, x, 0, 0);
    };
    noter(GenreSalle, 1, c.Salles);
    noter(GenreProfesseur, 1, c.Professeur);
    // The course's reasons belong to no resource, so they are noted on the diagnosis itself.
    for (int x = 0; x < 54; ++x)
      if ((c.Cours & RaisonSeule(x)) != 0) d.NoterRaisonSemaines(S({1}), 4, x, false, 0, 0);
    // The place asked must be 4, where the notes above were made.
    EXPECT_EQ(RaisonsPlace(d, m, c.Analyse, SemaineA, 4, c.Genre), c.Attendues);
  }
}

// Blocking sets.

TLienViolationCours Lien(std::uint32_t cours, TSemaines contribution = Hebdo::Annee,
                         TSemaines siAbsent = 0, std::uint32_t esclave = 0) {
  // Each course is its own parent here. A zero in the last field means that taking this course
  // away cures the violation by itself; weeks given there mean that the violation stays in them
  // without it.
  return {.Cours = cours,
          .PereCours = cours,
          .Esclave = esclave,
          .PereEsclave = esclave,
          .DomaineContribution = contribution,
          .DomaineSiAbsent = siAbsent};
}

struct TCasComplices {
  std::string Nom;
  std::vector<TViolationPlace> Violations;
  // The largest number of courses a set may hold.
  std::int32_t Taille;
  std::vector<TObstacle> Obstacles;
  // Compared in order, since the order of the sets is part of what is tested.
  std::vector<std::vector<std::uint32_t>> Ensembles;
};

TEST(CoursComplices, ObstaclesAndBlockingSetsOfAPlace) {
  // Course 1 is the one to place; the others are placed, course 2 the most
  // urgent (non-urgency 1), course 5 the least (40).
  TModelePlacement m = ModeleDeTest();
  const std::int32_t nonUrgences[] = {0, 1, 10, 20, 40, 30};
  // The first value goes to course 1, so courses 2 to 6 get 1, 10, 20, 40 and 30.
  for (std::int32_t u : nonUrgences) m.AjouterCours({.Place = Hors, .NonUrgence = u});
  m.Indexer();
  const TSemaines w12 = S({1, 2});
  // With two obstacles sharing course 4, {4} comes first as it cures both alone. Then {3, 4},
  // whose lowest non-urgency is 10, precedes the sets holding course 2, whose lowest is 1. Of
  // these, {2, 4} with a sum of 21 precedes {2, 3} with 11.
  const std::vector<TCasComplices> cas{
      {.Nom = "no violation", .Violations = {}, .Taille = 3, .Obstacles = {}, .Ensembles = {}},
      {.Nom = "any one of the others cures it: one set each, least urgent first",
       .Violations = {{.Genre = 12, .Liens = {Lien(1), Lien(2), Lien(5), Lien(3)}}},
       .Taille = 1,
       .Obstacles = {{.Genre = 12, .Alternatives = {2, 3, 5}}},
       .Ensembles = {{5}, {3}, {2}}},
      {.Nom = "all must go: one set, or none past the size",
       .Violations = {{.Genre = 7, .Liens = {Lien(1), Lien(3, Hebdo::Annee, w12), Lien(4, Hebdo::Annee, w12)}}},
       .Taille = 2,
       .Obstacles = {{.Genre = 7, .Ensemble = {3, 4}}},
       .Ensembles = {{3, 4}}},
      {.Nom = "all must go, too many",
       .Violations = {{.Genre = 7, .Liens = {Lien(1), Lien(3, Hebdo::Annee, w12), Lien(4, Hebdo::Annee, w12)}}},
       .Taille = 1,
       .Obstacles = {{.Genre = 7, .Ensemble = {3, 4}}},
       .Ensembles = {}},
      {.Nom = "some alone, some together: the lone ones join the set",
       .Violations = {{.Genre = 7, .Liens = {Lien(1), Lien(2), Lien(4, Hebdo::Annee, w12)}}},
       .Taille = 2,
       .Obstacles = {{.Genre = 7, .Alternatives = {2}, .Ensemble = {2, 4}}},
       .Ensembles = {{2}, {2, 4}}},
      {.Nom = "a course shared by two obstacles cures both alone",
       .Violations = {{.Genre = 3, .Liens = {Lien(1), Lien(2), Lien(4)}},
                      {.Genre = 9, .Liens = {Lien(1), Lien(3), Lien(4)}}},
       .Taille = 2,
       .Obstacles = {{.Genre = 3, .Alternatives = {2, 4}}, {.Genre = 9, .Alternatives = {3, 4}}},
       .Ensembles = {{4}, {3, 4}, {2, 4}, {2, 3}}},
      {.Nom = "the courses of other weeks take no part",
       .Violations = {{.Genre = 5, .Liens = {Lien(1, w12), Lien(2, S({3})), Lien(3, S({2}))}}},
       .Taille = 3,
       .Obstacles = {{.Genre = 5, .Alternatives = {3}}},
       .Ensembles = {{3}}},
      {.Nom = "the course tied to a second course: that course",
       .Violations = {{.Genre = 20, .Liens = {Lien(1, Hebdo::Annee, 0, 4), Lien(2)}}},
       .Taille = 3,
       .Obstacles = {{.Genre = 20, .Alternatives = {4}}},
       .Ensembles = {{4}}},
      {.Nom = "the course tied to by another: the other",
       .Violations = {{.Genre = 20, .Liens = {Lien(3, Hebdo::Annee, 0, 1), Lien(2)}}},
       .Taille = 3,
       .Obstacles = {{.Genre = 20, .Alternatives = {3}}},
       .Ensembles = {{3}}},
  };
  for (const TCasComplices& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Made again for each case, because the object keeps the obstacles and the sets of its last
    // analysis.
    TCoursComplices complices(m);
    // True means that an obstacle was found, even when no set of the allowed size cures it, as in
    // the case of too many courses.
    EXPECT_EQ(complices.Analyser(1, w12, c.Violations), !c.Obstacles.empty());
    EXPECT_EQ(complices.Obstacles, c.Obstacles);
    // The sets are computed from the obstacles of the analysis above, so this call must follow it
    // and precede any reading of a set. A wrong count stops the test here.
    ASSERT_EQ(complices.CalculerEnsembles(c.Taille), static_cast<std::int32_t>(c.Ensembles.size()));
    std::vector<std::vector<std::uint32_t>> ensembles;
    for (std::int32_t i = 0; i < complices.NombreEnsembles(); ++i) ensembles.push_back(complices.Ensemble(i));
    EXPECT_EQ(ensembles, c.Ensembles);
  }
}

// The lists of an analysis by reason, as (reason, courses) pairs.
using TListesParRaison = std::vector<std::pair<int, std::vector<std::uint32_t>>>;

TListesParRaison Listes(const TResponsablesParRaison& t) {
  TListesParRaison v;
  for (int r = 0; r < TResponsablesParRaison::NombreRaisons; ++r)
    if ((t.Presentes & RaisonSeule(r)) != 0) v.emplace_back(r, t.Cours[static_cast<std::size_t>(r)]);
  return v;
}

TEST(CoursComplices, CoursesResponsibleForEachReasonOfAPlace) {
  TModelePlacement m = ModeleDeTest();
  for (int i = 0; i < 5; ++i) m.AjouterCours({.Place = Hors});
  m.Indexer();
  const TSemaines w12 = S({1, 2});
  struct TCas {
    std::string Nom;
    std::vector<TViolationPlace> Violations;
    TRaisons Raisons;
    TListesParRaison Listes;
  };
  // Unlike the blocking sets, nothing here depends on what cures a violation: course 3 stays in
  // {3, 4} although the violation would last without it. Course 2 is left out because it counts in
  // week 3 alone.
  const std::vector<TCas> cas{
      {.Nom = "no violation", .Violations = {}, .Raisons = R({7, 12}), .Listes = {}},
      {.Nom = "every other course of the weeks, whatever it would take to cure it",
       .Violations = {{.Genre = 12,
                       .Liens = {Lien(1, w12), Lien(4), Lien(2, S({3})), Lien(3, S({2}), w12)}}},
       .Raisons = R({12}),
       .Listes = {{12, {3, 4}}}},
      {.Nom = "two violations of one reason share a list; a reason not asked is left out",
       .Violations = {{.Genre = 7, .Liens = {Lien(1), Lien(5)}},
                      {.Genre = 7, .Liens = {Lien(2), Lien(1), Lien(5)}},
                      {.Genre = 9, .Liens = {Lien(1), Lien(3)}}},
       .Raisons = R({7}),
       .Listes = {{7, {2, 5}}}},
      {.Nom = "the course tied to a second course names that course alone",
       .Violations = {{.Genre = 20, .Liens = {Lien(1, Hebdo::Annee, 0, 4), Lien(2)}}},
       .Raisons = R({20}),
       .Listes = {{20, {4}}}},
      {.Nom = "the course tied to by another names the other",
       .Violations = {{.Genre = 20, .Liens = {Lien(2), Lien(3, Hebdo::Annee, 0, 1)}}},
       .Raisons = R({20}),
       .Listes = {{20, {3}}}},
      {.Nom = "a violation the course has no link in keeps an empty list",
       .Violations = {{.Genre = 5, .Liens = {Lien(2), Lien(3)}}},
       .Raisons = R({5}),
       .Listes = {{5, {}}}},
  };
  // One object serves every case, as this analysis is const and writes its answer into the
  // caller's table.
  const TCoursComplices complices(m);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TResponsablesParRaison t;
    // The result tells whether a reason was kept and not whether a course was found: the last case
    // is true with an empty list.
    EXPECT_EQ(complices.AnalyserParRaison(1, w12, c.Raisons, SemaineAB, 12,
                                          {.Violations = c.Violations}, t),
              !c.Listes.empty());
    EXPECT_EQ(Listes(t), c.Listes);
  }
}

TEST(CoursComplices, CoursesOfTheLunchServicesWhenTheirMaximaRefuseThePlace) {
  // A lunch service over positions 4 and 5 of the day (an inactive one at 6).
  // Course 1 of class 1 is analysed at place 15 (day 1, position 5).
  TModelePlacement m = ModeleDeTest();
  // The end is not included: 4 to 6 covers positions 4 and 5.
  m.Parametres.ServicesDemiPension[0] = {.DebutService = 4, .FinService = 6, .ServiceActif = true};
  m.Parametres.ServicesDemiPension[1] = {.DebutService = 6, .FinService = 7, .ServiceActif = false};
  auto cours = [&m](std::uint32_t classe, std::int32_t place, std::uint8_t periode = SemaineAB,
                    std::int32_t duree = 1) {
    // The state is derived from the place, so a course off the grid is not taken for a placed one.
    const std::uint8_t etat = place == Hors ? NonPlace : Pose;
    const std::uint32_t c = m.AjouterCours({.Duree = duree, .Periode = periode, .Place = place,
                                            .Etat = etat, .DomainePotentiel = Hebdo::Annee,
                                            .DomaineCours = Hebdo::Annee});
    m.AjouterLien(c, GenreClasse, classe, Hebdo::Annee);
    return c;
  };
  cours(1, Hors);
  // Place 14 is day 1, position 4, the first position of the service.
  const std::uint32_t dansLeService = cours(1, 14);
  cours(1, 24);                                  // another day
  // It starts at position 2 but lasts three places, up to position 4. A test on the start alone
  // would miss it.
  const std::uint32_t chevauchant = cours(1, 12, SemaineAB, 3);  // runs into the service
  cours(1, 11);                                  // before the service
  cours(1, 16);                                  // in the inactive service
  // Its number is not kept; as the seventh course added, it is the 7 written in the list below.
  cours(1, 15, SemaineA);                        // the other half of the fortnight
  const std::uint32_t semaineB = cours(1, 15, SemaineB);
  cours(2, 14);                                  // another class
  m.Indexer();
  const TCoursComplices complices(m);
  struct TCas {
    std::string Nom;
    // The reasons already found at the place. With no violation given, these alone lead to the
    // courses of the services.
    TRaisons DeLaPlace;
    std::uint8_t Periode;
    TListesParRaison Listes;
  };
  // Reason 41 alone names courses 2, 4 and 8 in weeks B, and course 7 too when every week is
  // asked. With 40 beside it, or with neither, the answer is empty and the result false.
  const std::vector<TCas> cas{
      {"the maxima alone: the courses eating at that day's services", R({41}), SemaineB,
       {{41, {dansLeService, chevauchant, semaineB}}}},
      {"every week: both halves of the fortnight", R({41}), SemaineAB,
       {{41, {dansLeService, chevauchant, 7, semaineB}}}},
      {"no service possible at all: nobody to blame", R({40, 41}), SemaineB, {}},
      {"the place free of lunch reasons", R({12}), SemaineB, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TResponsablesParRaison t;
    // Both lunch reasons are asked in each case, so the differences come from the place's reasons
    // and the period.
    EXPECT_EQ(complices.AnalyserParRaison(1, S({1, 2}), R({40, 41}), c.Periode, 15,
                                          {.RaisonsDeLaPlace = c.DeLaPlace}, t),
              !c.Listes.empty());
    EXPECT_EQ(Listes(t), c.Listes);
  }
}

TEST(CoursComplices, UrgencyKeysOfASet) {
  TModelePlacement m = ModeleDeTest();
  // The last course has the highest non-urgency there is, to test the sum at its limit.
  for (std::int32_t u : {5, 9, TMethodesMathematique::PlusInfini})
    m.AjouterCours({.Place = Hors, .NonUrgence = u});
  m.Indexer();
  TEnsembleGenant e{.Cours = {1, 2, 3}};
  // The keys are computed from the model's non-urgencies, so they mean something only after this
  // call.
  e.Evaluer(m);
  // The key is the lowest non-urgency, 5, with its sign turned.
  EXPECT_EQ(e.MinUrgence, -5);
  // The sum stays at the limit: adding 5 and 9 to it must not go past it or wrap round.
  EXPECT_EQ(e.SommeUrgence, TMethodesMathematique::PlusInfini);
}

}  // namespace
}  // namespace zem
