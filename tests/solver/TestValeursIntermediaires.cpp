// The counters of the indirect constraints and their pools: lending and
// giving back, counting down to the threshold, bits taken away, the excess
// under the threshold, the per-day sums.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/control/WinDiagnostic.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {
namespace {

using namespace tests;

struct BancCompteurs {
  TModelePlacement modele = ModeleDeTest();
  TReserveVI reserve;
  TIndexSemaines index{Hebdo::Intervalle(1, 4)};
  TContexteContraintesCours contexte{GrilleDeTest(), modele, index};
  TValeursPlaces valeurs{GrilleDeTest(), index, reserve};

  BancCompteurs() {
    contexte.Cours = 3;
    contexte.Duree = 1;
    valeurs.Initialiser(&contexte, nullptr, false, index.Semaines());
  }
};

TEST(TReserveVI, LendingGivingBackAndTakingAgain) {
  BancCompteurs b;
  TValeursIntermediaires* v1 = b.valeurs.ValeursIntermediaires();
  TValeursIntermediaires* v2 = b.valeurs.ValeursIntermediaires();
  EXPECT_NE(v1, v2);
  EXPECT_EQ(b.reserve.Nombre(), 2);
  EXPECT_EQ(v1->Proprietaire(), &b.valeurs);
  EXPECT_EQ(v1->NombrePlaces(), 50);
  EXPECT_EQ(v1->Index(), b.index);
  TValeursIntermediaires* r1 = v1;
  b.valeurs.RendreValeursIntermediaires(v1);
  b.valeurs.RendreValeursIntermediaires(v2);
  EXPECT_EQ(v1, nullptr);
  EXPECT_EQ(r1->Proprietaire(), nullptr);
  EXPECT_EQ(b.valeurs.ValeursIntermediaires(), r1);
  EXPECT_EQ(b.reserve.Nombre(), 2);
  b.valeurs.ViderReserve();
  EXPECT_EQ(b.reserve.Nombre(), 0);
}

// A value taken is the first free one of the pool, whatever the order the
// values were given back in and the values put before them since.
TEST(TReserveVI, TheFirstFreeValueIsLent) {
  TReserveVI reserve;
  const TIndexSemaines index(S({1}));
  TValeursPlaces cent(TGeometrie::De(5, 20, 20), index, reserve);
  TValeursPlaces centVingt(TGeometrie::De(5, 24, 24), index, reserve);
  std::vector<TValeursIntermediaires*> v;
  for (int i = 0; i < 4; ++i) v.push_back(centVingt.ValeursIntermediaires());
  std::vector<TValeursIntermediaires*> rendues = v;
  centVingt.RendreValeursIntermediaires(rendues[3]);
  centVingt.RendreValeursIntermediaires(rendues[1]);
  EXPECT_EQ(centVingt.ValeursIntermediaires(), v[1]);
  EXPECT_EQ(centVingt.ValeursIntermediaires(), v[3]);
  // A value of fewer places goes before them all.
  TValeursIntermediaires* petite = cent.ValeursIntermediaires();
  ASSERT_EQ(reserve.Element(0).NombrePlaces(), 100);
  rendues = v;
  centVingt.RendreValeursIntermediaires(rendues[2]);
  centVingt.RendreValeursIntermediaires(rendues[0]);
  EXPECT_EQ(centVingt.ValeursIntermediaires(), v[0]);
  cent.RendreValeursIntermediaires(petite);
  EXPECT_EQ(centVingt.ValeursIntermediaires(), v[2]);
  // Every value of 120 places is lent: a new one.
  TValeursIntermediaires* nouvelle = centVingt.ValeursIntermediaires();
  EXPECT_EQ(std::find(v.begin(), v.end(), nouvelle), v.end());
  EXPECT_EQ(reserve.Nombre(), 6);
  EXPECT_NE(cent.ValeursIntermediaires(), nullptr);
  EXPECT_EQ(reserve.Nombre(), 6);
}

// The pool is kept in ascending order of place count, and a search stops at
// the first larger one.
TEST(TReserveVI, AscendingPlaceCounts) {
  TReserveVI reserve;
  const TIndexSemaines index(S({1}));
  TValeursPlaces cent(TGeometrie::De(5, 20, 20), index, reserve);
  TValeursPlaces centVingt(TGeometrie::De(5, 24, 24), index, reserve);
  TValeursPlaces centDix(TGeometrie::De(5, 22, 22), index, reserve);
  TValeursIntermediaires* a = centVingt.ValeursIntermediaires();
  TValeursIntermediaires* b = cent.ValeursIntermediaires();
  centVingt.RendreValeursIntermediaires(a);
  cent.RendreValeursIntermediaires(b);
  ASSERT_EQ(reserve.Nombre(), 2);
  EXPECT_EQ(reserve.Element(0).NombrePlaces(), 100);
  EXPECT_EQ(reserve.Element(1).NombrePlaces(), 120);
  TValeursIntermediaires* c = centDix.ValeursIntermediaires();
  EXPECT_EQ(c->NombrePlaces(), 110);
  ASSERT_EQ(reserve.Nombre(), 3);
  EXPECT_EQ(reserve.Element(1).NombrePlaces(), 110);
  EXPECT_EQ(reserve.Element(2).NombrePlaces(), 120);
  // Another index of weeks is another shape.
  TValeursPlaces autresSemaines(TGeometrie::De(5, 20, 20), TIndexSemaines(S({1, 2})), reserve);
  EXPECT_NE(autresSemaines.ValeursIntermediaires()->Index(), index);
  EXPECT_EQ(reserve.Nombre(), 4);
}

// Tables of one place count but another grid or other weeks take values of
// their own shape, asked for in any order, and a value put in the pool
// meanwhile is found by the shape it has.
TEST(TReserveVI, ShapesOfOnePlaceCountAskedInTurn) {
  TReserveVI reserve;
  const TIndexSemaines index(S({1}));
  TValeursPlaces cinqJours(TGeometrie::De(5, 20, 20), index, reserve);
  TValeursPlaces dixJours(TGeometrie::De(10, 10, 10), index, reserve);
  TValeursPlaces deuxSemaines(TGeometrie::De(5, 20, 20), TIndexSemaines(S({1, 2})), reserve);
  ASSERT_EQ(cinqJours.NombrePlaces(), dixJours.NombrePlaces());
  const auto forme = [](const TValeursIntermediaires* v, const TValeursPlaces& t) {
    return v != nullptr && v->Proprietaire() == &t && v->Geometrie() == t.Geometrie() &&
           v->Index() == t.Index();
  };
  TValeursIntermediaires* a1 = cinqJours.ValeursIntermediaires();
  TValeursIntermediaires* gardee = a1;
  cinqJours.RendreValeursIntermediaires(a1);
  TValeursIntermediaires* b1 = dixJours.ValeursIntermediaires();
  EXPECT_NE(b1, gardee);
  EXPECT_TRUE(forme(b1, dixJours));
  TValeursIntermediaires* c1 = deuxSemaines.ValeursIntermediaires();
  EXPECT_TRUE(forme(c1, deuxSemaines));
  EXPECT_NE(c1, gardee);
  // Back to the first shape: its free value again, then a new one.
  a1 = cinqJours.ValeursIntermediaires();
  EXPECT_EQ(a1, gardee);
  TValeursIntermediaires* a2 = cinqJours.ValeursIntermediaires();
  EXPECT_TRUE(forme(a2, cinqJours));
  EXPECT_NE(a2, a1);
  EXPECT_EQ(reserve.Nombre(), 4);
  // Another shape asked for in between, then the first value of the first
  // shape given back: it is the one lent next.
  dixJours.RendreValeursIntermediaires(b1);
  TValeursIntermediaires* b2 = dixJours.ValeursIntermediaires();
  cinqJours.RendreValeursIntermediaires(a1);
  EXPECT_EQ(cinqJours.ValeursIntermediaires(), gardee);
  EXPECT_TRUE(forme(b2, dixJours));
  // Every value of each shape is lent: each gets a new one of its shape.
  TValeursIntermediaires* b3 = dixJours.ValeursIntermediaires();
  TValeursIntermediaires* a3 = cinqJours.ValeursIntermediaires();
  EXPECT_TRUE(forme(b3, dixJours));
  EXPECT_TRUE(forme(a3, cinqJours));
  EXPECT_EQ(reserve.Nombre(), 6);
  // A table that takes another's grid asks for values of its new shape.
  TValeursPlaces copie(TGeometrie::De(5, 20, 20), index, reserve);
  TValeursIntermediaires* d1 = copie.ValeursIntermediaires();
  EXPECT_TRUE(forme(d1, copie));
  copie.RendreValeursIntermediaires(d1);
  copie.Copier(dixJours);
  ASSERT_EQ(copie.Geometrie(), dixJours.Geometrie());
  EXPECT_TRUE(forme(copie.ValeursIntermediaires(), copie));
  // An emptied pool lends new values.
  reserve.Vider();
  EXPECT_EQ(reserve.Nombre(), 0);
  EXPECT_TRUE(forme(cinqJours.ValeursIntermediaires(), cinqJours));
  EXPECT_EQ(reserve.Nombre(), 1);
}

// However many values the pool holds, the one lent is the first free one,
// as values of other shapes come and go before it.
TEST(TReserveVI, TheFirstFreeOfManyValues) {
  TReserveVI reserve;
  const TIndexSemaines index(S({1}));
  TValeursPlaces cent(TGeometrie::De(5, 20, 20), index, reserve);
  TValeursPlaces dixJours(TGeometrie::De(10, 10, 10), index, reserve);
  for (const int nombre : {10, 63, 64, 65, 70}) {
    reserve.Vider();
    std::vector<TValeursIntermediaires*> v;
    for (int i = 0; i < nombre; ++i) v.push_back(cent.ValeursIntermediaires());
    ASSERT_EQ(reserve.Nombre(), nombre);
    for (const int rendue : {nombre - 1, 3, nombre / 2}) {
      TValeursIntermediaires* r = v[static_cast<std::size_t>(rendue)];
      cent.RendreValeursIntermediaires(r);
    }
    // A value of another shape in between, given back at once.
    TValeursIntermediaires* autre = dixJours.ValeursIntermediaires();
    dixJours.RendreValeursIntermediaires(autre);
    EXPECT_EQ(cent.ValeursIntermediaires(), v[3]) << nombre;
    EXPECT_EQ(cent.ValeursIntermediaires(), v[static_cast<std::size_t>(nombre / 2)]) << nombre;
    EXPECT_EQ(cent.ValeursIntermediaires(), v[static_cast<std::size_t>(nombre - 1)]) << nombre;
    TValeursIntermediaires* nouvelle = cent.ValeursIntermediaires();
    EXPECT_EQ(std::find(v.begin(), v.end(), nouvelle), v.end()) << nombre;
    EXPECT_EQ(nouvelle->Proprietaire(), &cent) << nombre;
    EXPECT_EQ(reserve.Nombre(), nombre + 2) << nombre;
  }
}

TEST(TValeursIntermediaires, CountingDownToTheThreshold) {
  BancCompteurs b;
  TValeursIntermediaires& v = *b.valeurs.ValeursIntermediaires();
  v.AffecterToutesPlaces(1, b.index.Semaines());
  EXPECT_EQ(v.Seuil(1, 12), 1);
  // 1 - 1 = 0 < 1: the place becomes impossible.
  EXPECT_TRUE(v.DecompterEtInterdire(1, 12, {1, {5, 6}}, false, 45));
  EXPECT_EQ(b.valeurs.Valeur(1, 12), Imp);
  EXPECT_EQ(b.valeurs.Raisons(12, S({1})), R({45}));
  // Once impossible in the step, a second count answers false.
  EXPECT_FALSE(v.Decompter(1, 12, 1));
  EXPECT_EQ(v.Valeur(1, 12), -1);
  // A new step: the place counts again.
  b.valeurs.ReinitialiserEtape();
  EXPECT_TRUE(v.Decompter(1, 12, 1));
  // A place already impossible in the step is not counted as new.
  b.valeurs.Interdire(2, 13, {}, false, false, 44);
  EXPECT_FALSE(v.Decompter(2, 13, 1));
  // Not under the threshold: 1 + 5 - 1 = 5.
  v.Ajouter(3, 14, 5);
  EXPECT_FALSE(v.Decompter(3, 14, 1));
  // Over a week set, the weeks that fell under the threshold.
  b.valeurs.ReinitialiserEtape();
  EXPECT_EQ(v.DecompterSemainesEtInterdire(S({2, 3, 4, 9}), 20, {1, {}}, false, 45), S({2, 3, 4}));
  EXPECT_EQ(b.valeurs.SemainesImpossibles(20), S({2, 3, 4}));
  // A week outside the index counts nothing.
  EXPECT_FALSE(v.Decompter(9, 21, 5));
  // Counting down the amount that has no opposite raises the counter to the top.
  EXPECT_FALSE(v.Decompter(1, 22, INT32_MIN));
  EXPECT_EQ(v.Valeur(1, 22), ValeurPlace::PlusGrande);
}

TEST(TValeursIntermediaires, TakingBitsAway) {
  BancCompteurs b;
  TValeursIntermediaires& v = *b.valeurs.ValeursIntermediaires();
  v.AffecterToutesPlaces(0, b.index.Semaines());
  v.AjouterBits(1, 10, 0b0110, 12);
  v.AjouterBits(1, 10, 0, 12);
  EXPECT_EQ(v.Valeur(1, 9), 0);
  EXPECT_EQ(v.Valeur(1, 11), 0b0110);
  EXPECT_FALSE(v.RetirerBits(1, 11, 0b1000, false, 40));  // bits not set
  EXPECT_EQ(v.Valeur(1, 11), 0b0110);
  EXPECT_FALSE(v.RetirerBits(1, 11, 0b0010, false, 40));
  EXPECT_TRUE(v.RetirerBits(1, 11, 0b0100, false, 40));  // the last bit
  EXPECT_EQ(b.valeurs.SemainesImpossibles(11), S({1}));
  EXPECT_FALSE(v.RetirerBits(1, 11, 0b0100, false, 40));  // already 0
  EXPECT_FALSE(v.RetirerBits(1, 13, 0b0100, false, 40));  // never set
  v.AjouterBits(2, 12, 1u << 31, 12);
  v.AjouterBits(3, 12, 1u << 31, 12);
  EXPECT_EQ(v.RetirerBitsSemaines(S({1, 2, 3}), 12, 0xFFFFFFFFu, false, 41), S({1, 2, 3}));
  EXPECT_EQ(b.valeurs.Raisons(12, S({2})), R({41}));
}

TEST(TValeursIntermediaires, ExcessUnderTheThreshold) {
  BancCompteurs b;
  TValeursIntermediaires& v = *b.valeurs.ValeursIntermediaires();
  struct Cas {
    std::int32_t valeur;
    bool enQuarts;
    std::int32_t depassement;
  };
  const std::vector<Cas> cas = {
      {-3, false, 4},
      {-3, true, 1},
      {-4, true, 2},
      {-7, true, 2},
      {-8, true, 3},
      {0, false, 1},
      {0, true, 1},
      {5, false, -4},
      {5, true, 0},
      {Imp, false, ValeurPlace::PlusGrande},
      {INT32_MIN, true, ValeurPlace::PlusGrande},
      {ValeurPlace::PlusPetite, false, 2147483647},
  };
  for (const Cas& c : cas) {
    v.Affecter(1, 0, c.valeur);
    v.EnQuarts = c.enQuarts;
    EXPECT_EQ(v.Depassement(1, 0), c.depassement) << c.valeur << " " << c.enQuarts;
  }
}

TEST(TValeursIntermediaires, EntriesStartAStepAndMarkCoveringStarts) {
  BancCompteurs b;
  b.contexte.Duree = 2;
  b.valeurs.Initialiser(&b.contexte, nullptr, false, b.index.Semaines());
  TValeursIntermediaires& v = *b.valeurs.ValeursIntermediaires();
  v.AffecterToutesPlaces(2, b.index.Semaines());
  // Two places counted down over the starts covering [12, 13]: 11, 12, 13.
  EXPECT_EQ(v.AppliquerDecompteSemainesCouvrant(S({1, 2}), 12, {}, true, false, 45, {}, 1, nullptr,
                                                2, 13),
            0u);
  EXPECT_EQ(v.AppliquerDecompteSemainesCouvrant(S({1, 2}), 12, {}, true, false, 45, {}, 1, nullptr,
                                                2, 13),
            S({1, 2}));
  for (int p : {11, 12, 13}) EXPECT_EQ(b.valeurs.SemainesImpossibles(p), S({1, 2})) << p;
  EXPECT_EQ(b.valeurs.SemainesImpossibles(14), 0u);
  // The sums of a day, counted down at each covering start.
  TReserveCumuls cumuls;
  std::unique_ptr<TCumulParPlace> cumul = cumuls.Prendre(GrilleDeTest(), b.index);
  std::vector<TSemaines> sauf(10, 0);
  sauf[3] = S({3});
  cumul->AjouterJour(3, 2, 5, sauf);
  EXPECT_EQ(cumul->Valeur(3, 22), 5);
  EXPECT_EQ(cumul->Valeur(3, 23), 0);
  EXPECT_EQ(cumul->Valeur(3, 12), 0);
  v.AffecterToutesPlaces(5, b.index.Semaines());
  EXPECT_TRUE(v.AppliquerCumulCouvrant(3, 22, {}, true, false, 9, {}, *cumul, nullptr, 2, 22));
  EXPECT_EQ(b.valeurs.SemainesImpossibles(21), S({3}));
  EXPECT_EQ(b.valeurs.SemainesImpossibles(22), S({3}));
  EXPECT_FALSE(v.AppliquerCumulCouvrant(3, 15, {}, true, false, 9, {}, *cumul, nullptr, 2, 15));
  // Counting down the place itself, then forbidding its covering starts.
  v.AffecterToutesPlaces(1, b.index.Semaines());
  EXPECT_TRUE(v.DecompterEtInterdireDebuts(4, 35, true, false, 10, 1, nullptr, 2));
  EXPECT_EQ(b.valeurs.SemainesImpossibles(34), S({4}));
  EXPECT_EQ(b.valeurs.SemainesImpossibles(35), S({4}));
  EXPECT_TRUE(v.AppliquerDecompte(4, 40, {}, true, false, 8, 1));
  EXPECT_EQ(b.valeurs.SemainesImpossibles(40), S({4}));
  EXPECT_EQ(b.valeurs.SemainesImpossibles(41), 0u);
  v.AjouterBits(4, 44, 1, 45);
  EXPECT_TRUE(v.AppliquerRetraitCouvrant(4, 45, true, false, 40, {}, 1, nullptr, 2, 45));
  EXPECT_EQ(b.valeurs.SemainesImpossibles(44), S({4}));
  cumuls.Rendre(cumul);
  EXPECT_EQ(cumul, nullptr);
}

// An entry that starts a step notes the owner's diagnostics of the step for
// its weeks and range, when it marked something.
TEST(TValeursIntermediaires, EntriesNoteTheStepToTheOwnersDiagnostics) {
  BancCompteurs b;
  TDiagnostics diagnostics(50, b.index.Semaines(), &b.modele);
  b.valeurs.Initialiser(&b.contexte, &diagnostics, false, b.index.Semaines());
  TValeursIntermediaires& v = *b.valeurs.ValeursIntermediaires();
  v.AffecterToutesPlaces(2, b.index.Semaines());
  auto plages = [&](int p) {
    return diagnostics.LireRaisons(b.index.Semaines(), p, TDiagnostics::EntreePlages);
  };
  v.AppliquerDecompteSemainesCouvrant(S({1}), 12, {}, true, false, 45, {}, 1, nullptr, 1, 13);
  EXPECT_EQ(plages(12), 0u);  // nothing marked: nothing noted
  v.AppliquerDecompteSemainesCouvrant(S({1}), 12, {}, false, false, 45, {}, 1, nullptr, 1, 13);
  EXPECT_EQ(b.valeurs.SemainesImpossibles(12), S({1}));
  EXPECT_EQ(plages(12), 0u);  // no step started: nothing noted
  v.AppliquerDecompteSemainesCouvrant(S({2}), 12, {}, true, false, 47, {}, 2, nullptr, 1, 13);
  EXPECT_EQ(plages(12), R({47}));
  EXPECT_EQ(plages(13), R({47}));
  EXPECT_EQ(plages(14), 0u);
  EXPECT_EQ(diagnostics.LireRaisons(S({1}), 12, TDiagnostics::EntreeGenerale), R({45}));
}

// A day's sums counted down place by place: each place refuses its week
// when its counter falls under 1, whether or not the day's sum moved it, and
// a counter keeps what is left for the next count.
TEST(TValeursIntermediaires, DaySumsCountedDownAtEachPlace) {
  struct Cas {
    const char* nom;
    std::int32_t somme;     // added to day 2 of week 3 (places 20 to 29)
    std::int32_t valeur;    // every counter of the day
    int basse;              // a place whose counter is 0 (-1: none)
    bool refus;             // answer of the count
    TSemaines a20, a25;     // weeks refused at 20 and 25
    std::int32_t reste25;   // counter left at 25
  };
  const Cas cas[] = {
      {"nothing added, every counter above", 0, 2, -1, false, 0, 0, 2},
      {"nothing added, one counter already under", 0, 2, 25, true, 0, S({3}), 0},
      {"nothing added, every counter at 1", 0, 1, -1, false, 0, 0, 1},
      {"added within the limit", 1, 2, -1, false, 0, 0, 1},
      {"added past the limit", 2, 2, -1, true, S({3}), S({3}), 0},
      {"added within, one counter already under", 1, 2, 20, true, S({3}), 0, 1},
  };
  for (const Cas& c : cas) {
    BancCompteurs b;
    TValeursIntermediaires& v = *b.valeurs.ValeursIntermediaires();
    v.AffecterToutesPlaces(c.valeur, b.index.Semaines());
    if (c.basse >= 0) v.Affecter(3, c.basse, 0);
    TReserveCumuls cumuls;
    std::unique_ptr<TCumulParPlace> cumul = cumuls.Prendre(GrilleDeTest(), b.index);
    if (c.somme != 0) cumul->AjouterJour(3, 2, c.somme, {});
    EXPECT_EQ(v.AppliquerDecomptesCumul(3, 20, 29, {}, false, 9, *cumul), c.refus) << c.nom;
    EXPECT_EQ(b.valeurs.SemainesImpossibles(20), c.a20) << c.nom;
    EXPECT_EQ(b.valeurs.SemainesImpossibles(25), c.a25) << c.nom;
    EXPECT_EQ(b.valeurs.SemainesImpossibles(19), 0u) << c.nom;
    EXPECT_EQ(b.valeurs.SemainesImpossibles(30), 0u) << c.nom;
    EXPECT_EQ(v.Valeur(3, 25), c.reste25) << c.nom;
    // The other weeks are not counted.
    EXPECT_EQ(v.Valeur(2, 25), c.valeur) << c.nom;
    // A week outside the index counts nothing and refuses nothing.
    EXPECT_FALSE(v.AppliquerDecomptesCumul(9, 20, 29, {}, false, 9, *cumul)) << c.nom;
    cumuls.Rendre(cumul);
  }
}

// A day counted from the initial values of its starts, told the least of
// them, refuses the places the same count of a table holding those values
// refuses, with the same reason, and tells so the same way: refused exactly
// when some initial value is not above the day's amount (a place past the
// values given starting at 1).
TEST(TValeursIntermediaires, DayCountedFromInitialValuesRefusesAsTheTableDoes) {
  struct Cas {
    const char* nom;
    std::vector<std::int32_t> initiales;  // at places 20 onwards
    std::int32_t montant;                 // the day's amount
    std::vector<int> refusees;            // places refused in week 3
  };
  const Cas cas[] = {
      {"nothing added, every value at 1 or more", {1, 3, 2, 1, 1, 2, 2, 1, 1, 1}, 0, {}},
      {"nothing added, one value at 0", {2, 2, 0, 2, 2, 2, 2, 2, 2, 2}, 0, {22}},
      {"every value just above the amount", {4, 5, 4, 9, 4, 4, 4, 4, 4, 4}, 3, {}},
      {"one value equal to the amount", {4, 5, 3, 9, 4, 4, 4, 4, 4, 4}, 3, {22}},
      {"every value under the amount", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, 3,
       {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"values for the first starts, the others at 1, nothing added",
       {5, 5, 5, 5, 5, 5, 5, 5}, 0, {}},
      {"values for the first starts, the others at 1, something added",
       {5, 5, 5, 5, 5, 5, 5, 5}, 1, {28, 29}},
      {"a negative value, a large amount", {-7, 2147483647, 8, 8, 8, 8, 8, 8, 8, 8},
       2147483646, {20, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"an impossible value, nothing added", {2, ValeurPlace::Impossible, 2, 2, 2, 2, 2, 2, 2, 2},
       0, {21}},
      {"an impossible value, a large amount", {2147483647, ValeurPlace::Impossible, 9, 9, 9, 9, 9},
       2147483646, {21, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"every value the same, equal to the amount", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 3,
       {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"every value the same, just above the amount", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 3, {}},
      {"the same values for the first starts, equal to the amount", {2, 2, 2, 2, 2, 2, 2}, 2,
       {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"no values given, something added", {}, 1, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
  };
  for (const Cas& c : cas) {
    BancCompteurs parJour;
    BancCompteurs parTable;
    TValeursIntermediaires& jour = *parJour.valeurs.ValeursIntermediaires();
    TValeursIntermediaires& table = *parTable.valeurs.ValeursIntermediaires();
    table.AffecterToutesPlaces(1, parTable.index.Semaines());
    table.AffecterPlaces(3, 20, c.initiales);
    TReserveCumuls cumuls;
    std::unique_ptr<TCumulParPlace> cumul = cumuls.Prendre(GrilleDeTest(), parTable.index);
    if (c.montant != 0) cumul->AjouterJour(3, 2, c.montant, {});
    std::int32_t plusPetite = c.initiales.size() < 10 ? 1 : c.initiales.front();
    for (const std::int32_t x : c.initiales) plusPetite = std::min(plusPetite, x);
    const bool refusParJour =
        jour.AppliquerDecomptesJour(3, 20, 29, {}, false, 9, c.initiales, plusPetite, c.montant);
    EXPECT_EQ(refusParJour, !c.refusees.empty()) << c.nom;
    EXPECT_EQ(table.AppliquerDecomptesCumul(3, 20, 29, {}, false, 9, *cumul), refusParJour)
        << c.nom;
    for (int p = 19; p <= 30; ++p) {
      const bool refusee =
          std::find(c.refusees.begin(), c.refusees.end(), p) != c.refusees.end();
      EXPECT_EQ(parJour.valeurs.SemainesImpossibles(p), refusee ? S({3}) : 0u)
          << c.nom << " " << p;
      EXPECT_EQ(parJour.valeurs.SemainesImpossibles(p), parTable.valeurs.SemainesImpossibles(p))
          << c.nom << " " << p;
      EXPECT_EQ(parJour.valeurs.Raisons(p, S({3})), refusee ? R({9}) : 0u) << c.nom << " " << p;
    }
    // Values all the same may be told so: the same places refused, with
    // the same reason.
    if (std::all_of(c.initiales.begin(), c.initiales.end(),
                    [&](std::int32_t x) { return x == c.initiales.front(); })) {
      BancCompteurs egales;
      TValeursIntermediaires& e = *egales.valeurs.ValeursIntermediaires();
      EXPECT_EQ(e.AppliquerDecomptesJour<true>(3, 20, 29, {}, false, 9, c.initiales, plusPetite,
                                               c.montant),
                refusParJour)
          << c.nom;
      for (int p = 19; p <= 30; ++p) {
        EXPECT_EQ(egales.valeurs.SemainesImpossibles(p), parJour.valeurs.SemainesImpossibles(p))
            << c.nom << " " << p;
        EXPECT_EQ(egales.valeurs.Raisons(p, S({3})), parJour.valeurs.Raisons(p, S({3})))
            << c.nom << " " << p;
      }
    }
    cumuls.Rendre(cumul);
  }
}

// A day counted with what the count asks of its week prepared once counts
// as the day counted alone: the same answer, the same places refused with
// the same reason, the same step left to the marks that follow, and the
// owner's choice to ignore the tables taken; so too where the days are not
// marked at once (a week outside the index, a negative amount, an owner
// noting diagnostics), and for every day of a week prepared once.
TEST(TValeursIntermediaires, DayCountedWithItsWeekPreparedCountsAsAlone) {
  struct Cas {
    const char* nom;
    int semaine;
    std::vector<std::int32_t> initiales;  // at the first places of each day
    std::int32_t montant;
    bool diagnostics;
    bool directs;  // what PreparerDecomptesJour tells
    TSemaines a3;  // the weeks then impossible at place 3
  };
  const Cas cas[] = {
      {"every place refused", 3, {}, 1, false, true, S({3})},
      {"some places refused", 3, {4, 1, 3, 9, 2}, 2, false, true, 0},
      {"none refused", 3, {4, 5, 3, 9, 4}, 2, false, true, 0},
      {"a week outside the index", 9, {1, 1}, 2, false, false, 0},
      {"a negative amount", 3, {1, 2, 1}, -2, false, true, 0},
      {"an owner noting diagnostics", 3, {1, 3}, 2, true, false, S({3})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    BancCompteurs seul;
    BancCompteurs prepare;
    TDiagnostics diagnosticsSeul(50, seul.index.Semaines(), &seul.modele);
    TDiagnostics diagnosticsPrepare(50, prepare.index.Semaines(), &prepare.modele);
    if (c.diagnostics) {
      seul.valeurs.Initialiser(&seul.contexte, &diagnosticsSeul, false, seul.index.Semaines());
      prepare.valeurs.Initialiser(&prepare.contexte, &diagnosticsPrepare, false,
                                  prepare.index.Semaines());
    }
    TValeursIntermediaires& a = *seul.valeurs.ValeursIntermediaires();
    TValeursIntermediaires& b = *prepare.valeurs.ValeursIntermediaires();
    seul.valeurs.IgnorerDomaine = true;
    prepare.valeurs.IgnorerDomaine = true;
    std::int32_t plusPetite = c.initiales.size() < 10 ? 1 : c.initiales.front();
    for (const std::int32_t x : c.initiales) plusPetite = std::min(plusPetite, x);
    const TValeursIntermediaires::TDecomptesJour semaine =
        b.PreparerDecomptesJour(c.semaine, b.DecomptesJourDirects(10));
    EXPECT_EQ(semaine.Directs, c.directs);
    for (int jour = 0; jour < 5; ++jour) {
      const int s0 = jour * 10;
      EXPECT_EQ(b.AppliquerDecomptesJour(semaine, c.semaine, s0, s0 + 9, {}, false, 9, c.initiales,
                                         plusPetite, c.montant),
                a.AppliquerDecomptesJour(c.semaine, s0, s0 + 9, {}, false, 9, c.initiales,
                                         plusPetite, c.montant))
          << jour;
    }
    EXPECT_EQ(b.IgnorerDomaine, a.IgnorerDomaine);
    // A mark in the step the days left.
    seul.valeurs.Interdire(2, 49, {}, false, false, 7);
    prepare.valeurs.Interdire(2, 49, {}, false, false, 7);
    for (int p = 0; p < 50; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(prepare.valeurs.SemainesImpossibles(p), seul.valeurs.SemainesImpossibles(p));
      EXPECT_EQ(prepare.valeurs.SemainesImpossiblesEtape(p),
                seul.valeurs.SemainesImpossiblesEtape(p));
      EXPECT_EQ(prepare.valeurs.Raisons(p, Hebdo::Annee), seul.valeurs.Raisons(p, Hebdo::Annee));
    }
    EXPECT_EQ(prepare.valeurs.SemainesImpossibles(3), c.a3);
  }
}

// Sums added by whole days tell whether an amount was left out of some
// places of a day: a daily limit counts a day from its first place alone
// while none was. Emptied, the sums tell none again.
TEST(TCumulParPlace, TellWhetherAnAmountWasLeftOutOfSomePlacesOfADay) {
  struct Cas {
    const char* nom;
    int semaine;
    std::int32_t montant;
    std::vector<TSemaines> table;
    bool inegaux;
    std::int32_t a23;  // the amount at place 23, the day's fourth
  };
  const std::vector<Cas> cas{
      {"no table", 3, 5, {}, false, 5},
      {"a table leaving out another week", 3, 5, {0, 0, 0, S({4})}, false, 5},
      {"a table leaving out the week at one place", 3, 5, {0, 0, 0, S({3})}, true, 0},
      {"a table shorter than the day, leaving out its first place", 3, 5, {S({3})}, true, 5},
      {"nothing added", 3, 0, {0, 0, 0, S({3})}, false, 0},
      {"a week not indexed", 9, 5, {0, 0, 0, S({9})}, false, 0},
  };
  const TIndexSemaines index(Hebdo::Intervalle(1, 4));
  TReserveCumuls cumuls;
  for (const Cas& c : cas) {
    std::unique_ptr<TCumulParPlace> cumul = cumuls.Prendre(GrilleDeTest(), index);
    cumul->AjouterJour(1, 0, 2, {});
    cumul->AjouterJour(c.semaine, 2, c.montant, c.table);
    EXPECT_EQ(cumul->JoursInegaux(), c.inegaux) << c.nom;
    EXPECT_EQ(cumul->Valeur(c.semaine, 23), c.a23) << c.nom;
    // The places no table leaves out take the amount whatever the others.
    EXPECT_EQ(cumul->Valeur(c.semaine, 25), index.Rang(c.semaine) >= 0 ? c.montant : 0) << c.nom;
    EXPECT_EQ(cumul->Valeur(c.semaine, 30), 0) << c.nom;
    cumul->Vider();
    EXPECT_FALSE(cumul->JoursInegaux()) << c.nom;
    cumul->AjouterJour(c.semaine, 2, c.montant, c.table);
    // Lent again from the pool, as a new preparation takes them.
    cumuls.Rendre(cumul);
    EXPECT_FALSE(cumuls.Prendre(GrilleDeTest(), index)->JoursInegaux()) << c.nom;
  }
}

TEST(TReserveCumuls, LentOutOfThePoolAndGivenBackZeroed) {
  TReserveCumuls cumuls;
  const TIndexSemaines index(S({1, 2}));
  std::unique_ptr<TCumulParPlace> c = cumuls.Prendre(GrilleDeTest(), index);
  TCumulParPlace* adresse = c.get();
  c->AjouterJour(1, 0, 3, {});
  cumuls.Rendre(c);
  EXPECT_EQ(cumuls.Nombre(), 1);
  std::unique_ptr<TCumulParPlace> d = cumuls.Prendre(TGeometrie::De(5, 12, 12), index);
  EXPECT_NE(d.get(), adresse);  // another grid: a new one
  EXPECT_EQ(cumuls.Nombre(), 1);
  std::unique_ptr<TCumulParPlace> e = cumuls.Prendre(GrilleDeTest(), index);
  EXPECT_EQ(e.get(), adresse);
  EXPECT_EQ(e->Valeur(1, 0), 0);
  EXPECT_EQ(cumuls.Nombre(), 0);
}

}  // namespace
}  // namespace zem
