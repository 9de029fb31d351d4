// The volatile children of a parent: how many arrangements they have, the
// arrangements walked (children in the way skipped), the arrangement
// applied through the placement, and the best arrangement kept per place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinCoursVolatils.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {
namespace {

using namespace tests;
using namespace WinCoursVolatils;

// Places run by days of ten over five days, as the last test lays them out, so 50 is the first
// number past the last place, 49.
constexpr std::int32_t Hors = 50;

// What a case asks of one child. Decalage is the start of the child counted from its parent's
// start, and goes into the child's Place as it stands: with the parent at 20, an offset of 2 means
// place 22.
struct TFils {
  std::int32_t Duree;
  std::uint8_t Periode;
  // The teacher of the child: children of one teacher may not overlap.
  std::uint32_t Professeur;
  std::int32_t Decalage = 0;
};

// Adds an unplaced parent, then its children in the order given, which is the order of the letters
// in the arrangement codes and of Enfants. The caller calls Indexer before it asks anything about
// the family.
std::uint32_t Parent(TModelePlacement& m, std::int32_t duree, std::uint8_t periode,
                     const std::vector<TFils>& fils) {
  const std::uint32_t p = m.AjouterCours({.Duree = duree, .Periode = periode, .Parente = CoursParent, .Place = Hors});
  for (const TFils& f : fils) {
    const std::uint32_t c = m.AjouterCours(
        {.Duree = f.Duree, .Periode = f.Periode, .Parente = CoursFils, .CoursPere = p, .Place = f.Decalage});
    m.AjouterLien(c, GenreProfesseur, f.Professeur, Hebdo::Annee);
  }
  // A parent is linked to the resources of its children.
  std::vector<std::uint32_t> professeurs;
  // Two children of one teacher give the parent a single link to that teacher.
  for (const TFils& f : fils)
    if (std::find(professeurs.begin(), professeurs.end(), f.Professeur) == professeurs.end()) {
      professeurs.push_back(f.Professeur);
      m.AjouterLien(p, GenreProfesseur, f.Professeur, Hebdo::Annee);
    }
  return p;
}

// A family and what is expected of it. Combinaisons is a count made without looking at overlaps,
// so it can exceed the number of arrangements walked: 16 against 4 for the parent of the weeks A.
struct TCasVolatils {
  std::string Nom;
  std::int32_t Duree;
  std::uint8_t Periode;
  std::vector<TFils> Fils;
  std::int32_t Combinaisons;
  // One letter per child, in walk order. The letter's rank from A is twice the offset, plus one
  // for a child of the weeks B; a weekly child is written like one of the weeks A. So C is offset
  // 1, E offset 2 and F offset 2 in the weeks B. Two weekly children of 2 places in 4 give AE and
  // EA: C would leave no room for the other.
  std::vector<std::string> Arrangements;
};

TEST(CoursVolatils, ArrangementsOfTheChildrenOfAParent) {
  const std::vector<TCasVolatils> cas{
      {.Nom = "two weekly children of one teacher in four places",
       .Duree = 4,
       .Periode = SemaineAB,
       .Fils = {{2, SemaineAB, 1}, {2, SemaineAB, 1}},
       .Combinaisons = 3,
       .Arrangements = {"AE", "EA"}},
      {.Nom = "children of the weeks A and B share the places",
       .Duree = 2,
       .Periode = SemaineAB,
       .Fils = {{2, SemaineA, 1}, {2, SemaineB, 1}},
       .Combinaisons = 4,
       .Arrangements = {"AB", "BA"}},
      {.Nom = "a parent of the weeks A keeps its children there",
       .Duree = 2,
       .Periode = SemaineA,
       .Fils = {{1, SemaineA, 1}, {1, SemaineB, 2}},
       .Combinaisons = 16,
       .Arrangements = {"AA", "AC", "CA", "CC"}},
      {.Nom = "children longer than the gaps have no arrangement",
       .Duree = 4,
       .Periode = SemaineAB,
       .Fils = {{3, SemaineAB, 1}, {2, SemaineAB, 1}},
       .Combinaisons = 2,
       .Arrangements = {}},
      {.Nom = "children of different teachers overlap freely",
       .Duree = 2,
       .Periode = SemaineAB,
       .Fils = {{1, SemaineAB, 1}, {2, SemaineAB, 2}},
       .Combinaisons = 2,
       .Arrangements = {"AA", "CA"}},
  };
  for (const TCasVolatils& c : cas) {
    SCOPED_TRACE(c.Nom);
    TModelePlacement m = ModeleDeTest();
    const std::uint32_t p = Parent(m, c.Duree, c.Periode, c.Fils);
    m.Indexer();
    EXPECT_EQ(NombreDeCombinaisons(m, p), c.Combinaisons);
    EXPECT_FALSE(TropDeCombinaisons(m, p));
    // The walk is given no placement here and moves the children in the model itself, so the copy
    // shows that it puts their offsets and weeks back.
    const TModelePlacement avant = m;
    std::vector<std::string> vus;
    int courants = 0;
    // Returning false lets the walk go on to its end, and the walk then returns false as well.
    EXPECT_FALSE(ParcourirArrangements(m, p, [&](std::string_view code, bool courant) {
      vus.emplace_back(code);
      courants += courant ? 1 : 0;
      return false;
    }));
    // The order counts too: the last child moves fastest, as in AA, AC, CA, CC.
    EXPECT_EQ(vus, c.Arrangements);
    // The arrangement the children have is met once at most.
    EXPECT_LE(courants, 1);
    EXPECT_EQ(m.Place, avant.Place);
    EXPECT_EQ(m.Periode, avant.Periode);
  }
}

// The count gives up once past the limit, while the walk has no such limit of its own.
TEST(CoursVolatils, MoreThanAHundredAndTwentyArrangementsAreTooMany) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t p =
      Parent(m, 6, SemaineAB, {{1, SemaineA, 1}, {1, SemaineA, 2}, {1, SemaineA, 3}});
  m.Indexer();
  // 12 offsets and halves each: the count stops after the second child.
  EXPECT_EQ(NombreDeCombinaisons(m, p), 144);
  EXPECT_TRUE(TropDeCombinaisons(m, p));
  // Asked about a child, the answer is that of its whole family.
  EXPECT_TRUE(TropDeCombinaisons(m, m.Enfants(p)[1]));
  int n = 0;
  // With three different teachers nothing overlaps, so there are 12 x 12 x 12 = 1728 arrangements
  // to walk, well over the 200 wanted. Returning true stops the walk at once and becomes its
  // result.
  EXPECT_TRUE(ParcourirArrangements(m, p, [&](std::string_view, bool) { return ++n == 200; }));
  EXPECT_EQ(n, 200);
}

TEST(CoursVolatils, CodeOfTheCurrentArrangement) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t p = Parent(m, 3, SemaineAB, {{1, SemaineA, 1, 1}, {1, SemaineB, 1, 0}});
  const std::uint32_t simple = m.AjouterCours({.Place = Hors});
  m.Indexer();
  // The first child, at offset 1 in the weeks A, gives C; the second, at offset 0 in the weeks B,
  // gives B.
  EXPECT_EQ(CodeArrangementCourant(m, p), "CB");
  EXPECT_EQ(CodeArrangementCourant(m, simple), "");
  // A course without children has nothing to walk: had the callback been called, its true would
  // have come back.
  EXPECT_FALSE(ParcourirArrangements(m, simple, [](std::string_view, bool) { return true; }));
}

TEST(CoursVolatils, AnArrangementAppliedThroughThePlacementAndUndone) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t p = Parent(m, 4, SemaineAB, {{2, SemaineAB, 1}, {2, SemaineA, 2, 2}});
  m.Indexer();
  // Week 1 is a week A and week 2 a week B, so a child moved from one half to the other shows in
  // the occupation of its teacher.
  TPlacement placement(m, TIndexSemaines(S({1, 2})));
  placement.PlacerCours(p, Pose, 10, SemaineAB, Hebdo::Annee);
  ASSERT_EQ(m.Etat[p], Pose);
  const TModelePlacement avant = m;
  // The walk takes the parent off its place and puts it back.
  std::vector<std::string> vus;
  ParcourirArrangements(
      m, p,
      [&](std::string_view code, bool) {
        vus.emplace_back(code);
        // Given a placement, the walk shows each arrangement with the parent unplaced.
        EXPECT_EQ(m.Etat[p], NonPlace);
        return false;
      },
      &placement);
  EXPECT_FALSE(vus.empty());
  EXPECT_EQ(m.Etat, avant.Etat);
  EXPECT_EQ(m.Place, avant.Place);
  EXPECT_EQ(placement.Occupation().OccupationHebdo(GenreProfesseur, 2, 1), 2);
  // Child 2 weekly at 0, child 3 at 2 in the weeks B.
  const std::size_t point = placement.PointDeReprise();
  // The parent leaves its place before its children move and is placed again afterwards, so the
  // occupation is taken off with the old arrangement and put back with the new one.
  placement.PlacerCours(p, NonPlace, Hors, SemaineAB, Hebdo::Annee);
  AppliquerArrangement(placement, p, "AF");
  placement.PlacerCours(p, Pose, 20, SemaineAB, Hebdo::Annee);
  const std::uint32_t f2 = m.Enfants(p)[1];
  EXPECT_EQ(m.Place[f2], 2);
  EXPECT_EQ(m.Periode[f2], SemaineB);
  EXPECT_EQ(CodeArrangementCourant(m, p), "AF");
  // The second child's two places have gone from week 1 to week 2.
  EXPECT_EQ(placement.Occupation().OccupationHebdo(GenreProfesseur, 2, 1), 0);
  EXPECT_EQ(placement.Occupation().OccupationHebdo(GenreProfesseur, 2, 2), 2);
  placement.RevenirA(point);
  EXPECT_EQ(m.Place, avant.Place);
  EXPECT_EQ(m.Periode, avant.Periode);
  EXPECT_EQ(placement.Occupation().OccupationHebdo(GenreProfesseur, 2, 1), 2);
}

// Each half of the weeks keeps its own code per place, index 0 for the weeks A and 1 for the weeks
// B. A new arrangement replaces the kept one just where its value is better, and its value is
// taken along with its code.
TEST(CoursVolatils, TheBestArrangementOfEachPlaceIsKept) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t p = Parent(m, 4, SemaineAB, {{2, SemaineAB, 1}, {2, SemaineAB, 1, 2}});
  m.Indexer();
  const TIndexSemaines index(S({1, 2}));
  TReserveVI reserve;
  TValeursPlaces valeurs(m.Geometrie, index, reserve);
  TValeursPlaces autre(m.Geometrie, index, reserve);
  valeurs.AffecterToutesPlaces(10, S({1, 2}));
  autre.AffecterToutesPlaces(5, S({1, 2}));
  autre.Affecter(1, 3, 30);  // better at place 3 in week 1 (a week A)
  autre.Affecter(2, 4, 30);  // better at place 4 in week 2 (a week B)
  TArrangementsVolatils arrangements;
  arrangements.Commencer(m, p);
  EXPECT_EQ(arrangements.CoursEvalue(), p);
  // Before any comparison, every place tested holds the arrangement the children have: offsets 0
  // and 2, hence AE.
  EXPECT_EQ(arrangements.Code(0, 3), "AE");
  arrangements.Retenir(m, SemaineA, S({1, 2}), autre, "EA", valeurs);
  arrangements.Retenir(m, SemaineB, S({1, 2}), autre, "EA", valeurs);
  EXPECT_EQ(arrangements.Code(0, 3), "EA");
  EXPECT_EQ(valeurs.Valeur(1, 3), 30);
  // In week 1 place 4 is worth 5 against 10, so the weeks A keep AE there, while in week 2 its 30
  // wins for the weeks B.
  EXPECT_EQ(arrangements.Code(0, 4), "AE");
  EXPECT_EQ(arrangements.Code(1, 4), "EA");
  EXPECT_EQ(arrangements.Code(1, 3), "AE");
  EXPECT_EQ(valeurs.Valeur(2, 4), 30);
  EXPECT_EQ(valeurs.Valeur(1, 5), 10);
  // A place outside the grid has no code.
  EXPECT_EQ(arrangements.Code(0, 500), "");
}

TEST(CoursVolatils, ARunArrangesVolatileChildrenWhereFixedOnesFail) {
  // Teacher 1 is free only at the first place of a day, teacher 2 only at
  // the second; the children stand the other way round.
  for (const bool volatils : {false, true}) {
    SCOPED_TRACE(volatils);
    TModelePlacement m = ModeleDeTest();
    // The first child stands at offset 1 and the second at 0, which is CA. Teacher 1 would need
    // the parent to start one place before a day and teacher 2 at its second place, so no start
    // suits both.
    const std::uint32_t p = Parent(m, 2, SemaineAB, {{1, SemaineAB, 1, 1}, {1, SemaineAB, 2, 0}});
    m.CoursFilsVolatiles[p] = volatils ? 1 : 0;
    for (int jour = 0; jour < 5; ++jour) {
      m.AjouterDisponibilite({ArticleProfesseur, 1, IndisponibiliteDure, 10 * jour + 1, 10 * jour + 9, Hebdo::Annee});
      m.AjouterDisponibilite({ArticleProfesseur, 2, IndisponibiliteDure, 10 * jour, 10 * jour, Hebdo::Annee});
      m.AjouterDisponibilite({ArticleProfesseur, 2, IndisponibiliteDure, 10 * jour + 2, 10 * jour + 9, Hebdo::Annee});
    }
    m.Indexer();
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = S({1, 2});
    THoteMoteur hote;
    TCalcul calcul(m, parametres, hote);
    calcul.BouclePlacement();
    if (!volatils) {
      // The failed course keeps the arrangement it came with.
      EXPECT_EQ(m.Etat[p], EnEchec);
      EXPECT_EQ(CodeArrangementCourant(m, p), "CA");
      continue;
    }
    EXPECT_EQ(m.Etat[p], Pose);
    // With the children swapped to AC, teacher 1 has the first place of the day and teacher 2 the
    // second, so the parent has to start a day.
    EXPECT_EQ(m.Place[p] % 10, 0);
    EXPECT_EQ(CodeArrangementCourant(m, p), "AC");
    EXPECT_EQ(calcul.Evaluation().ArrangementsVolatils.CoursEvalue(), p);
  }
}

}  // namespace
}  // namespace zem
