// The values of the places of a course: minimum and maximum over weeks,
// covering starts, the marks of the end of the day, the walks over starts
// with tables and masks, the steps, the key and the notes to the
// diagnostics.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/CustomDiagnostics.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {
namespace {

using namespace tests;

const TIndexSemaines ToutesLesSemaines(Hebdo::Annee);

// Every note the value table gives, as text.
class TDiagnosticsNotes : public TCustomDiagnostics {
 public:
  void Reinitialiser(const TContexteContraintes& contexte) override {
    Notes.push_back("reinitialiser " + std::to_string(contexte.Cours));
  }
  void NoterRaisonSemaine(int semaine, int place, int raison, bool parRessource, std::int32_t cause,
                          std::int32_t detail) override {
    Notes.push_back("semaine " + std::to_string(semaine) + " place " + std::to_string(place) +
                    " raison " + std::to_string(raison) + (parRessource ? " ressource" : "") +
                    " cause " + std::to_string(cause) + "/" + std::to_string(detail));
  }
  void NoterRaisonSemaines(TSemaines semaines, int place, int raison, bool parRessource,
                           std::int32_t cause, std::int32_t detail) override {
    Notes.push_back("semaines " + std::to_string(semaines) + " place " + std::to_string(place) +
                    " raison " + std::to_string(raison) + (parRessource ? " ressource" : "") +
                    " cause " + std::to_string(cause) + "/" + std::to_string(detail));
  }
  void NoterRaisonPlaces(TSemaines semaines, int premiere, int derniere, int raison) override {
    Notes.push_back("plages " + std::to_string(semaines) + " " + std::to_string(premiere) + ".." +
                    std::to_string(derniere) + " raison " + std::to_string(raison));
  }
  std::vector<std::string> Notes;
};

// A value table whose relaxed marks can be made as a relaxing table makes them.
class TValeursAssouplissables : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  void MarquerAssouplies(TSemaines semaines, int place) {
    AjouterAuxTables(semaines, place, false);
  }
  // The step numbers taken on to the given one (above every step yet).
  void AllerAEtape(std::uint32_t etape) { Etape_ = etape; }
};

struct Banc {
  TModelePlacement modele = ModeleDeTest();
  TReserveVI reserve;
  TContexteContraintesCours contexte;
  TValeursAssouplissables valeurs;

  explicit Banc(int duree = 1, const TIndexSemaines& index = ToutesLesSemaines)
      : contexte(GrilleDeTest(), modele, index), valeurs(GrilleDeTest(), index, reserve) {
    contexte.Cours = 7;
    contexte.Duree = duree;
    contexte.JourEvalue = GrilleDeTest().NombreJours;
  }
  void Initialiser(TSemaines semaines, TCustomDiagnostics* d = nullptr,
                   TCustomDiagnostics* assouplis = nullptr) {
    valeurs.Initialiser(&contexte, d, false, semaines, assouplis);
  }
};

TEST(TValeursPlaces, MinimumAndMaximumOverWeeks) {
  Banc b;
  b.Initialiser(Hebdo::Annee);
  TValeursPlaces& v = b.valeurs;
  v.Affecter(1, 0, 5);
  v.Affecter(2, 0, Imp);
  v.Affecter(3, 0, INT32_MIN);
  v.Affecter(4, 0, ValeurPlace::PlusGrande);
  v.Affecter(5, 0, -30);
  struct Cas {
    TSemaines semaines;
    std::int32_t minimum, maximum;
  };
  const std::vector<Cas> cas = {
      {0, ValeurPlace::PlusGrande, INT32_MIN},
      {S({1, 2, 3}), Imp, 5},  // the marker comes first and is answered at once
      {S({3}), INT32_MIN, INT32_MIN},
      {S({1, 5}), -30, 5},
      {S({1, 4, 5}), -30, ValeurPlace::PlusGrande},
      {S({6, 7}), 0, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(v.Minimum(c.semaines, 0), c.minimum) << c.semaines;
    EXPECT_EQ(v.Maximum(c.semaines, 0), c.maximum) << c.semaines;
  }
  v.AjouterSemaines(S({1, 2, 5}), 0, 10);
  EXPECT_EQ(v.Valeur(1, 0), 15);
  EXPECT_EQ(v.Valeur(2, 0), Imp);
  EXPECT_EQ(v.Valeur(5, 0), -20);
  v.AffecterToutesPlaces(3, S({9}));
  EXPECT_EQ(v.Valeur(9, 49), 3);
  EXPECT_EQ(v.Minimum(Hebdo::Annee, 49), 0);
}

// Only the indexed weeks have values: the others read 0 and are never written.
TEST(TValeursPlaces, WeeksOutsideTheIndexHoldNoValue) {
  TReserveVI reserve;
  TValeursPlaces v(GrilleDeTest(), TIndexSemaines(S({2, 5, 9})), reserve);
  v.Affecter(3, 4, 12);
  v.Affecter(5, 4, 12);
  v.Ajouter(4, 4, 7);
  EXPECT_EQ(v.Valeur(3, 4), 0);
  EXPECT_EQ(v.Valeur(4, 4), 0);
  EXPECT_EQ(v.Valeur(5, 4), 12);
  EXPECT_EQ(v.Minimum(S({3, 4}), 4), ValeurPlace::PlusGrande);
  EXPECT_EQ(v.Minimum(S({2, 3, 5}), 4), 0);
  // The week tables know every week.
  v.MarquerSemainesImpossibles(S({3, 5}), 4, {}, false, 44);
  EXPECT_EQ(v.SemainesImpossibles(4), S({3, 5}));
  EXPECT_EQ(v.Raisons(4, Hebdo::Annee), R({44}));
}

TEST(TValeursPlaces, CoveringStarts) {
  TReserveVI reserve;
  const TValeursPlaces v(GrilleDeTest(), ToutesLesSemaines, reserve);
  struct Cas {
    int place, duree, premier, dernier;
  };
  const std::vector<Cas> cas = {
      {12, 3, 10, 12}, {18, 3, 16, 17}, {19, 3, 17, 17}, {9, 3, 7, 7},
      {10, 1, 10, 10}, {19, 1, 19, 19}, {0, 3, 0, 0},    {15, 0, 15, 15},
      {5, 10, 0, 0},   {5, 11, 0, -1},  {49, 2, 48, 48},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(v.PremierDebut(c.place, c.duree), c.premier) << c.place << " " << c.duree;
    EXPECT_EQ(v.DernierDebut(c.place, c.duree), c.dernier) << c.place << " " << c.duree;
  }
}

TEST(TValeursPlaces, InitialiserMarksTheStartsPassingTheEndOfTheDay) {
  struct Cas {
    int duree;
    std::vector<int> impossibles;  // in day 0, the same in every day
  };
  const std::vector<Cas> cas = {
      {1, {}},
      {3, {8, 9}},
      {10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // Longer than the day: no start anywhere, and nothing outside the grid.
      {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Cas& c : cas) {
    Banc b(c.duree);
    b.Initialiser(S({1, 2}));
    for (int jour = 0; jour < 5; ++jour)
      for (int i = 0; i < 10; ++i) {
        const int p = jour * 10 + i;
        const bool impossible =
            std::find(c.impossibles.begin(), c.impossibles.end(), i) != c.impossibles.end();
        EXPECT_EQ(b.valeurs.SemainesImpossibles(p), impossible ? S({1, 2}) : 0u)
            << "duree " << c.duree << " place " << p;
        EXPECT_EQ(b.valeurs.Raisons(p, S({1})), impossible ? R({53}) : 0u);
        EXPECT_EQ(b.valeurs.Valeur(1, p), impossible ? Imp : 0);
        EXPECT_EQ(b.valeurs.Valeur(3, p), 0);
      }
  }
}

TEST(TValeursPlaces, ReasonZeroMarksNothingAndPossibilityOfEmptySets) {
  Banc b;
  b.Initialiser(Hebdo::Annee);
  TValeursPlaces& v = b.valeurs;
  EXPECT_FALSE(v.Interdire(4, 12, {}, true, false, 0));
  v.InterdireSemaines(S({4, 5}), 12, {}, true, false, 0);
  EXPECT_FALSE(v.InterdireCouvrant(4, 12, {}, true, false, 0, {}, nullptr, 1, 12));
  EXPECT_EQ(v.SemainesImpossibles(12), 0u);
  EXPECT_EQ(v.Valeur(4, 12), 0);
  EXPECT_FALSE(v.EstPossible(0, 12));
  EXPECT_TRUE(v.EstPossibleSansViolation(0, 12));
  EXPECT_TRUE(v.Interdire(4, 12, {}, true, false, 44));
  EXPECT_FALSE(v.EstSemainePossible(4, 12));
  EXPECT_TRUE(v.EstSemainePossible(5, 12));
  EXPECT_FALSE(v.EstPossible(S({4, 5}), 12));
  EXPECT_TRUE(v.EstPossible(S({5}), 12));
  // A reason above 55 marks the place but is kept in no reason set.
  v.Interdire(6, 13, {}, true, false, 60);
  EXPECT_EQ(v.Valeur(6, 13), Imp);
  EXPECT_EQ(v.Raisons(13, Hebdo::Annee), 0u);
}

// A course of 3 places: the starts that cover places 12 to 13.
TEST(TValeursPlaces, WalksVisitTheCoveringStartsSkippingTheTable) {
  Banc b;
  b.Initialiser(Hebdo::Annee);
  TValeursPlaces& v = b.valeurs;
  std::vector<int> vus;
  auto noter = [&](int, int s) {
    vus.push_back(s);
    return s == 11;
  };
  EXPECT_TRUE(v.ParcourirDebuts(4, 12, noter, {}, nullptr, 3, 13));
  EXPECT_EQ(vus, (std::vector<int>{10, 11, 12, 13}));
  // The table holds one week set per place of the day, by start.
  std::vector<TSemaines> table(10, 0);
  table[1] = S({4});
  table[3] = S({5});
  vus.clear();
  EXPECT_FALSE(v.ParcourirDebuts(4, 12, noter, table, nullptr, 3, 13));
  EXPECT_EQ(vus, (std::vector<int>{10, 12, 13}));
  v.DefinirIgnorerDomaine(true);  // not allowed by Initialiser
  EXPECT_FALSE(v.IgnorerDomaine);
  b.valeurs.Initialiser(&b.contexte, nullptr, true, Hebdo::Annee);
  v.DefinirIgnorerDomaine(true);
  vus.clear();
  v.ParcourirDebuts(4, 12, noter, table, nullptr, 3, 13);
  EXPECT_EQ(vus, (std::vector<int>{10, 11, 12, 13}));
  v.DefinirIgnorerDomaine(false);
  // Over a week set, each start gets the weeks not in its element.
  std::vector<std::pair<int, TSemaines>> recus;
  const TSemaines sortie = v.ParcourirDebutsSemaines(
      S({4, 5, 6}), 12,
      [&](TSemaines w, int s) {
        recus.emplace_back(s, w);
        return s == 13 ? w : 0;
      },
      table, nullptr, 3, 13);
  const std::vector<std::pair<int, TSemaines>> attendus = {
      {10, S({4, 5, 6})}, {11, S({5, 6})}, {12, S({4, 5, 6})}, {13, S({4, 6})}};
  EXPECT_EQ(recus, attendus);
  EXPECT_EQ(sortie, S({4, 6}));
}

// A parent of 3 places (day 1, places 10 to 19) whose child at offset 0
// sits in weeks 5 to 8 and whose child at offset 1 sits in weeks 1 to 4: a
// start covers the range in the weeks of the offsets that fall in it.
TEST(TValeursPlaces, MaskedWalksTakeTheWeeksOfEveryOffsetInTheRange) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t pere = m.AjouterCours({.Duree = 3, .Parente = CoursParent});
  const std::uint32_t f0 =
      m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 0});
  const std::uint32_t f1 =
      m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 1});
  m.AjouterLien(f0, GenreProfesseur, 1, Hebdo::Intervalle(5, 8));
  m.AjouterLien(f1, GenreProfesseur, 1, Hebdo::Intervalle(1, 4));
  m.Indexer();
  const TMasqueCours masque(m, ToutesLesSemaines, pere, Hebdo::Annee, false);
  ASSERT_EQ(masque.Semaines(0), Hebdo::Intervalle(5, 8));
  ASSERT_EQ(masque.Semaines(1), Hebdo::Intervalle(1, 4));
  ASSERT_EQ(masque.Semaines(2), 0u);

  Banc b(3);
  b.Initialiser(Hebdo::Annee);
  TValeursPlaces& v = b.valeurs;
  const TSemaines huit = Hebdo::Intervalle(1, 8);
  // One place: start 13 covers it at offset 0, 12 at offset 1, 11 at offset 2.
  v.InterdireCouvrantSemaines(huit, 13, {}, true, false, 45, {}, &masque, 3, 13);
  EXPECT_EQ(v.SemainesImpossibles(13), Hebdo::Intervalle(5, 8));
  EXPECT_EQ(v.SemainesImpossibles(12), Hebdo::Intervalle(1, 4));
  EXPECT_EQ(v.SemainesImpossibles(11), 0u);
  // A range of two places: start 12 covers 12 at offset 0 and 13 at offset 1,
  // so in weeks 1 to 8 (not only in the weeks of its first offset).
  b.Initialiser(Hebdo::Annee);
  v.InterdireCouvrantSemaines(huit, 12, {}, true, false, 45, {}, &masque, 3, 13);
  EXPECT_EQ(v.SemainesImpossibles(13), Hebdo::Intervalle(5, 8));
  EXPECT_EQ(v.SemainesImpossibles(12), huit);
  EXPECT_EQ(v.SemainesImpossibles(11), Hebdo::Intervalle(1, 4));
  EXPECT_EQ(v.SemainesImpossibles(10), 0u);
  std::vector<TSemaines> couvrantes(10, ~TSemaines{0});
  v.SemainesCouvrantes(huit, 12, &masque, 3, 13, couvrantes);
  EXPECT_EQ(couvrantes, (std::vector<TSemaines>{0, Hebdo::Intervalle(1, 4), huit,
                                                Hebdo::Intervalle(5, 8), 0, 0, 0, 0, 0, 0}));
  // One week at a time the walk agrees with the set walk.
  for (int w = 1; w <= 8; ++w) {
    std::vector<int> vus;
    v.ParcourirDebuts(
        w, 12,
        [&](int, int s) {
          vus.push_back(s);
          return false;
        },
        {}, &masque, 3, 13);
    EXPECT_EQ(vus, (w <= 4 ? std::vector<int>{11, 12} : std::vector<int>{12, 13})) << w;
  }
}

// A course of three places linked every week, and a parent whose two
// children are linked in weeks 1 to 6 and 3 to 8, over eight weeks: the
// first's mask holds every week at each offset, the parent's only some.
struct MasquesDeuxRaisons {
  TModelePlacement m = ModeleDeTest();
  std::uint32_t simple = 0;
  std::uint32_t pere = 0;
  TIndexSemaines index{Hebdo::Intervalle(1, 8)};
  MasquesDeuxRaisons() {
    simple = m.AjouterCours({.Duree = 3});
    m.AjouterLien(simple, GenreProfesseur, 1, Hebdo::Annee);
    pere = m.AjouterCours({.Duree = 3, .Parente = CoursParent});
    const std::uint32_t f0 =
        m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = pere, .Place = 0});
    const std::uint32_t f1 =
        m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 2});
    m.AjouterLien(f0, GenreProfesseur, 1, Hebdo::Intervalle(1, 6));
    m.AjouterLien(f1, GenreProfesseur, 1, Hebdo::Intervalle(3, 8));
    m.Indexer();
  }
};

// Two reasons marked at the starts covering a range in one walk leave the
// values, the reasons, the impossible weeks of the evaluation and of the
// step and the answer as two walks one after the other leave them: with no
// mask, with a mask whose offsets hold every week or only some, over every
// evaluated week or some, with weeks outside the index, at the ends of a
// day, for one start and for none.
TEST(TValeursPlaces, TwoReasonsInOneWalkAsInTwo) {
  const MasquesDeuxRaisons modele;
  const TModelePlacement& m = modele.m;
  const TIndexSemaines& index = modele.index;
  const std::uint32_t simple = modele.simple;
  const TMasqueCours plein(m, index, simple, Hebdo::Annee, false);
  const TMasqueCours partiel(m, index, modele.pere, Hebdo::Annee, false);
  const TMasqueCours unique(m, index, simple, Hebdo::Annee, true);
  ASSERT_EQ(plein.Semaines(2) & Hebdo::Intervalle(1, 8), Hebdo::Intervalle(1, 8));
  ASSERT_EQ(partiel.Semaines(2), Hebdo::Intervalle(3, 8));
  ASSERT_EQ(unique.NombreDecalages(), 1);
  struct Cas {
    const char* nom;
    const TMasqueCours* masque;
    TSemaines semaines;
    int duree;
    int premiere;
    int derniere;
  };
  const TSemaines toutes = Hebdo::Intervalle(1, 8);
  const Cas cas[] = {
      {"no mask, every week", nullptr, toutes, 3, 13, 14},
      {"no mask, some weeks and one outside", nullptr, S({2, 5, 20}), 3, 13, 14},
      {"a full mask, every week", &plein, toutes, 3, 12, 12},
      {"a full mask, some weeks", &plein, S({1, 8}), 3, 10, 11},
      {"a full mask at the end of a day", &plein, toutes, 3, 18, 19},
      {"a full mask at the start of a day", &plein, toutes, 3, 20, 20},
      {"a mask of some weeks at some offsets", &partiel, toutes, 3, 13, 13},
      {"the weeks every offset holds", &partiel, Hebdo::Intervalle(3, 6), 3, 13, 14},
      {"a mask of one offset for a longer course", &unique, toutes, 3, 13, 13},
      {"a course of one place", &plein, toutes, 1, 15, 16},
      {"an empty range", &plein, toutes, 3, 14, 13},
      {"no week", &plein, 0, 3, 13, 14},
      {"only weeks outside the index", nullptr, S({30, 31}), 3, 13, 14},
  };
  for (const Cas& c : cas) {
    Banc une(c.duree, index);
    Banc deux(c.duree, index);
    une.Initialiser(toutes);
    deux.Initialiser(toutes);
    // Some marks before, of other reasons.
    for (Banc* b : {&une, &deux}) b->valeurs.InterdireSemaines(S({2, 3}), 12, {}, true, true, 44);
    const TSemaines r1 =
        une.valeurs.InterdireCouvrantSemainesDeuxRaisons(c.semaines, c.premiere, 47, 45, c.masque,
                                                         c.duree, c.derniere);
    TSemaines r2 = deux.valeurs.InterdireCouvrantSemaines(c.semaines, c.premiere, {}, true, true,
                                                          47, {}, c.masque, c.duree, c.derniere);
    r2 |= deux.valeurs.InterdireCouvrantSemaines(c.semaines, c.premiere, {}, true, true, 45, {},
                                                 c.masque, c.duree, c.derniere);
    EXPECT_EQ(r1, r2) << c.nom;
    for (int p = 0; p < une.valeurs.NombrePlaces(); ++p) {
      EXPECT_EQ(une.valeurs.SemainesImpossibles(p), deux.valeurs.SemainesImpossibles(p))
          << c.nom << ", place " << p;
      EXPECT_EQ(une.valeurs.SemainesImpossiblesOuAssouplies(p),
                deux.valeurs.SemainesImpossiblesOuAssouplies(p))
          << c.nom << ", place " << p;
      EXPECT_EQ(une.valeurs.SemainesImpossiblesEtape(p), deux.valeurs.SemainesImpossiblesEtape(p))
          << c.nom << ", place " << p;
      for (int w = 1; w <= 8; ++w) {
        EXPECT_EQ(une.valeurs.Valeur(w, p), deux.valeurs.Valeur(w, p))
            << c.nom << ", place " << p << ", week " << w;
        EXPECT_EQ(une.valeurs.Raisons(p, Hebdo::Seule(w)), deux.valeurs.Raisons(p, Hebdo::Seule(w)))
            << c.nom << ", place " << p << ", week " << w;
      }
    }
  }
}

// Prepared once for a mask, a duration and the reason of an occupied place,
// the two reasons' walk marks a run of ranges, weeks and first reasons as
// the two separate walks of each do; its inline form marks them as the
// call does, the step of the last call included, in a plain table and in
// one whose diagnostics are noted.
TEST(TValeursPlaces, TwoReasonsPreparedOnceForManyCalls) {
  const MasquesDeuxRaisons modele;
  const TModelePlacement& m = modele.m;
  const TIndexSemaines& index = modele.index;
  const std::uint32_t simple = modele.simple;
  const TMasqueCours plein(m, index, simple, Hebdo::Annee, false);
  const TMasqueCours partiel(m, index, modele.pere, Hebdo::Annee, false);
  const TSemaines toutes = Hebdo::Intervalle(1, 8);
  struct Appel {
    TSemaines semaines;
    int premiere;
    int derniere;
    int raison;
  };
  // Weeks every offset of the partial mask holds and weeks it does not,
  // overlapping ranges, a first reason of 0 and one out of the sets, at the
  // ends of days, one evaluated week alone (beside a week outside the index
  // or not, over one start or several), and no week.
  const Appel appels[] = {
      {S({5}), 21, 22, 48},
      {S({4, 20}), 26, 26, 47},
      {S({2}), 30, 31, 49},
      {toutes, 13, 14, 47},
      {Hebdo::Intervalle(3, 6), 10, 11, 48},
      {S({1, 2}), 12, 12, 49},
      {S({2, 7, 20}), 18, 19, 0},
      {toutes, 20, 20, 60},
      {Hebdo::Intervalle(4, 8), 14, 13, 47},
      {Hebdo::Intervalle(4, 8), 15, 16, 48},
      {S({3, 4}), 29, 29, 49},
      {S({6}), 10, 10, 48},
      {S({7, 20}), 40, 40, 47},
      {0, 33, 34, 47},
  };
  const auto memes = [](const TValeursPlaces& a, const TValeursPlaces& b, bool etape,
                        const std::string& nom) {
    for (int p = 0; p < a.NombrePlaces(); ++p) {
      EXPECT_EQ(a.SemainesImpossibles(p), b.SemainesImpossibles(p)) << nom << ", place " << p;
      EXPECT_EQ(a.SemainesImpossiblesOuAssouplies(p), b.SemainesImpossiblesOuAssouplies(p))
          << nom << ", place " << p;
      if (etape) {
        EXPECT_EQ(a.SemainesImpossiblesEtape(p), b.SemainesImpossiblesEtape(p))
            << nom << ", place " << p;
        EXPECT_EQ(a.SemainesImpossiblesOuAssoupliesEtape(p),
                  b.SemainesImpossiblesOuAssoupliesEtape(p))
            << nom << ", place " << p;
      }
      for (int w = 1; w <= 8; ++w) {
        EXPECT_EQ(a.Valeur(w, p), b.Valeur(w, p)) << nom << ", place " << p << ", week " << w;
        EXPECT_EQ(a.Raisons(p, Hebdo::Seule(w)), b.Raisons(p, Hebdo::Seule(w)))
            << nom << ", place " << p << ", week " << w;
      }
    }
  };
  for (const TMasqueCours* masque : {static_cast<const TMasqueCours*>(nullptr), &plein, &partiel}) {
    for (int occupe : {45, 0}) {
      for (const bool notes : {false, true}) {
        Banc une(3, index);
        Banc deux(3, index);
        Banc enLigne(3, index);
        Banc ecrite(3, index);
        TDiagnosticsNotes d1;
        TDiagnosticsNotes d3;
        TDiagnosticsNotes d4;
        une.Initialiser(toutes, notes ? &d1 : nullptr);
        deux.Initialiser(toutes);
        enLigne.Initialiser(toutes, notes ? &d3 : nullptr);
        ecrite.Initialiser(toutes, notes ? &d4 : nullptr);
        const TValeursPlaces::TDeuxRaisonsPreparees preparees =
            une.valeurs.PreparerDeuxRaisons(occupe, masque, 3);
        const TValeursPlaces::TDeuxRaisonsPreparees preparees3 =
            enLigne.valeurs.PreparerDeuxRaisons(occupe, masque, 3);
        const TValeursPlaces::TDeuxRaisonsPreparees preparees4 =
            ecrite.valeurs.PreparerDeuxRaisons(occupe, masque, 3);
        const TValeursPlaces::TEcritureDeuxRaisons ecriture =
            ecrite.valeurs.PreparerEcriture(preparees4);
        const std::string nom = std::string(masque == nullptr ? "no mask" : "a mask") +
                                ", occupied " + std::to_string(occupe) + (notes ? ", noted" : "");
        for (const Appel& a : appels) {
          const TSemaines r1 = une.valeurs.InterdireCouvrantSemainesDeuxRaisons(
              preparees, a.semaines, a.premiere, a.raison, a.derniere);
          TSemaines r2 = deux.valeurs.InterdireCouvrantSemaines(
              a.semaines, a.premiere, {}, true, true, a.raison, {}, masque, 3, a.derniere);
          r2 |= deux.valeurs.InterdireCouvrantSemaines(a.semaines, a.premiere, {}, true, true,
                                                       occupe, {}, masque, 3, a.derniere);
          enLigne.valeurs.InterdireCouvrantDeuxRaisons(preparees3, a.semaines, a.premiere, a.raison,
                                                       a.derniere);
          // Through the writing prepared, the call taking what it leaves.
          if (!TValeursPlaces::InterdireCouvrantDeuxRaisons(ecriture, a.semaines, a.premiere,
                                                            a.raison, ecriture.Bits(a.raison),
                                                            a.derniere))
            ecrite.valeurs.InterdireCouvrantSemainesDeuxRaisons(preparees4, a.semaines, a.premiere,
                                                                a.raison, a.derniere);
          EXPECT_EQ(r1, r2) << nom << ", range " << a.premiere << "-" << a.derniere << ", reason "
                            << a.raison;
          memes(enLigne.valeurs, une.valeurs, true,
                nom + ", inline after range " + std::to_string(a.premiere));
          memes(ecrite.valeurs, une.valeurs, true,
                nom + ", written after range " + std::to_string(a.premiere));
          EXPECT_EQ(ecrite.valeurs.Interdictions(), enLigne.valeurs.Interdictions())
              << nom << ", written after range " << a.premiere;
        }
        if (!notes) memes(une.valeurs, deux.valeurs, false, nom);
        EXPECT_EQ(d3.Notes, d1.Notes) << nom;
        EXPECT_EQ(d4.Notes, d1.Notes) << nom;
      }
    }
  }
}

// The values' writing takes directly the weeks every offset of the mask
// holds, with a reason to note (the first or that of an occupied place),
// and leaves the others to the call; so written, ranges are marked as the
// call marks them, the step of the last and the count of marks included.
TEST(TValeursPlaces, TwoReasonsWrittenDirectlyAsTheCallMarksThem) {
  const MasquesDeuxRaisons modele;
  const TMasqueCours plein(modele.m, modele.index, modele.simple, Hebdo::Annee, false);
  // Weeks 1 to 6 at the first two offsets, 3 to 8 at the last.
  const TMasqueCours partiel(modele.m, modele.index, modele.pere, Hebdo::Annee, false);
  const TSemaines toutes = Hebdo::Intervalle(1, 8);
  struct Cas {
    const TMasqueCours* masque;
    int occupe;
    TSemaines semaines;
    int raison;
    bool directe;
  };
  const Cas cas[] = {
      {nullptr, 45, toutes, 47, true},    {nullptr, 0, S({2}), 48, true},
      {nullptr, 45, S({2, 20}), 0, true}, {nullptr, 0, S({2}), 0, false},
      {&plein, 0, toutes, 49, true},      {&partiel, 45, Hebdo::Intervalle(3, 6), 49, true},
      {&partiel, 0, S({4}), 47, true},    {&partiel, 45, S({2, 4}), 47, false},
      {&partiel, 45, S({7}), 48, false},  {&partiel, 0, S({5}), 0, false},
  };
  // Overlapping ranges, at the ends of days.
  const std::pair<int, int> plages[] = {{13, 14}, {14, 15}, {21, 22}, {30, 31}, {40, 40}};
  for (const Cas& c : cas) {
    const std::string nom = std::string(c.masque == nullptr  ? "no mask"
                                        : c.masque == &plein ? "a full mask"
                                                             : "a partial mask") +
                            ", occupied " + std::to_string(c.occupe) + ", reason " +
                            std::to_string(c.raison);
    Banc appel(3, modele.index);
    Banc ecrite(3, modele.index);
    appel.Initialiser(toutes);
    ecrite.Initialiser(toutes);
    const TValeursPlaces::TDeuxRaisonsPreparees preparees =
        appel.valeurs.PreparerDeuxRaisons(c.occupe, c.masque, 3);
    const TValeursPlaces::TEcritureDeuxRaisons ecriture =
        ecrite.valeurs.PreparerEcriture(ecrite.valeurs.PreparerDeuxRaisons(c.occupe, c.masque, 3));
    EXPECT_EQ(ecriture.Directe(c.semaines, c.raison), c.directe) << nom;
    for (const auto& [premiere, derniere] : plages) {
      appel.valeurs.InterdireCouvrantSemainesDeuxRaisons(preparees, c.semaines, premiere, c.raison,
                                                         derniere);
      if (c.directe)
        TValeursPlaces::EcrireCouvrantDeuxRaisons(ecriture, c.semaines, premiere,
                                                  ecriture.Bits(c.raison), derniere);
      else
        EXPECT_FALSE(TValeursPlaces::InterdireCouvrantDeuxRaisons(
            ecriture, c.semaines, premiere, c.raison, ecriture.Bits(c.raison), derniere))
            << nom;
    }
    if (!c.directe) continue;
    EXPECT_EQ(ecrite.valeurs.Interdictions(), appel.valeurs.Interdictions()) << nom;
    for (int p = 0; p < appel.valeurs.NombrePlaces(); ++p) {
      const TValeursPlaces& a = ecrite.valeurs;
      const TValeursPlaces& b = appel.valeurs;
      EXPECT_EQ(a.SemainesImpossibles(p), b.SemainesImpossibles(p)) << nom << ", place " << p;
      EXPECT_EQ(a.SemainesImpossiblesOuAssouplies(p), b.SemainesImpossiblesOuAssouplies(p))
          << nom << ", place " << p;
      EXPECT_EQ(a.SemainesImpossiblesEtape(p), b.SemainesImpossiblesEtape(p))
          << nom << ", place " << p;
      for (int w = 1; w <= 8; ++w) {
        EXPECT_EQ(a.Valeur(w, p), b.Valeur(w, p)) << nom << ", place " << p << ", week " << w;
        EXPECT_EQ(a.Raisons(p, Hebdo::Seule(w)), b.Raisons(p, Hebdo::Seule(w)))
            << nom << ", place " << p << ", week " << w;
      }
    }
  }
}

// A table that takes the shape of another of a grid with days of another
// length finds the starts covering a range within the days of that grid.
TEST(TValeursPlaces, TwoReasonsInlineInTheDaysOfACopiedGrid) {
  TReserveVI reserve;
  const TIndexSemaines index(S({1, 2}));
  // The same number of places as the test grid, days of 5.
  const TGeometrie courte = TGeometrie::De(10, 5, 5);
  ASSERT_EQ(courte.PlacesParSemaine, GrilleDeTest().PlacesParSemaine);
  TValeursPlaces autre(courte, index, reserve);
  autre.Initialiser(nullptr, nullptr, false, S({1, 2}));
  TValeursPlaces v(GrilleDeTest(), index, reserve);
  TValeursPlaces attendu(courte, index, reserve);
  TValeursPlaces ecrite(GrilleDeTest(), index, reserve);
  v.Copier(autre);
  attendu.Copier(autre);
  ecrite.Copier(autre);
  ASSERT_EQ(v.Geometrie(), courte);
  const TValeursPlaces::TDeuxRaisonsPreparees p = v.PreparerDeuxRaisons(45, nullptr, 3);
  const TValeursPlaces::TDeuxRaisonsPreparees q = attendu.PreparerDeuxRaisons(45, nullptr, 3);
  // Place 15 begins a day of 5 places: no start before it covers 16.
  v.InterdireCouvrantDeuxRaisons(p, S({1, 2}), 16, 47, 17);
  attendu.InterdireCouvrantSemainesDeuxRaisons(q, S({1, 2}), 16, 47, 17);
  // And so for the writing prepared after the copy.
  const TValeursPlaces::TEcritureDeuxRaisons ecriture =
      ecrite.PreparerEcriture(ecrite.PreparerDeuxRaisons(45, nullptr, 3));
  EXPECT_TRUE(TValeursPlaces::InterdireCouvrantDeuxRaisons(ecriture, S({1, 2}), 16, 47,
                                                           ecriture.Bits(47), 17));
  for (int place = 0; place < v.NombrePlaces(); ++place) {
    EXPECT_EQ(v.SemainesImpossibles(place), attendu.SemainesImpossibles(place)) << place;
    EXPECT_EQ(v.Raisons(place, S({1, 2})), attendu.Raisons(place, S({1, 2}))) << place;
    EXPECT_EQ(ecrite.SemainesImpossibles(place), attendu.SemainesImpossibles(place)) << place;
    EXPECT_EQ(ecrite.Raisons(place, S({1, 2})), attendu.Raisons(place, S({1, 2}))) << place;
  }
  EXPECT_EQ(v.SemainesImpossibles(14), 0u);
  EXPECT_EQ(v.SemainesImpossibles(15), S({1, 2}));
  EXPECT_EQ(v.SemainesImpossibles(17), S({1, 2}));
  EXPECT_EQ(v.SemainesImpossibles(18), 0u);
}

// A table that marks its places its own way: a week set week by week, by
// the plain table's marking of one week. The marks a plain table writes in
// place for a week set are those.
class TValeursParAppels : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  bool MarqueSesPlaces() const override { return true; }
  TSemaines MarquerSemainesImpossibles(TSemaines semaines, int place, TIdentifiantsSource source,
                                       bool parRessource, int raison) override {
    ++Appels;
    Hebdo::PourChaque(semaines, [&](int w) {
      TValeursPlaces::MarquerPlaceImpossible(w, place, source, parRessource, raison);
    });
    return semaines;
  }
  int Appels = 0;
};

// Marks of a week set at a place and at the starts covering a range, with
// and without a mask (whose offsets hold the weeks or not) or a table of
// weeks to pass, the table ignored or not, a new step or not, weeks outside
// the index, a reason beyond the reason sets, an empty range: a plain
// table leaves the values, the reasons and the
// impossible weeks of the evaluation and of the step, and answers the
// weeks, as the calls of the marking routine at each place leave them.
TEST(TValeursPlaces, MarksWrittenInPlaceAsByTheMarkingCalls) {
  const MasquesDeuxRaisons modele;
  const TIndexSemaines& index = modele.index;
  const TMasqueCours partiel(modele.m, index, modele.pere, Hebdo::Annee, false);
  const TMasqueCours plein(modele.m, index, modele.simple, Hebdo::Annee, false);
  const TMasqueCours unique(modele.m, index, modele.simple, Hebdo::Annee, true);
  ASSERT_EQ(unique.NombreDecalages(), 1);
  const TSemaines toutes = Hebdo::Intervalle(1, 8);
  std::vector<TSemaines> table(10, 0);
  table[1] = S({4});
  table[3] = S({3, 5});
  struct Cas {
    const char* nom;
    bool couvrant;
    TSemaines semaines;
    int premiere;
    int derniere;
    int raison;
    bool reinitialiser;
    const TMasqueCours* masque;
    bool avecTable;
    bool ignorer;
  };
  const Cas cas[] = {
      {"a place", false, S({2, 5}), 12, 12, 44, true, nullptr, false, false},
      {"a place, weeks outside", false, S({1, 30}), 17, 17, 47, false, nullptr, false, false},
      {"a place, a reason past the sets", false, toutes, 18, 18, 60, true, nullptr, false, false},
      {"a place, no week", false, 0, 19, 19, 44, true, nullptr, false, false},
      {"covering, no mask", true, toutes, 12, 13, 42, true, nullptr, false, false},
      {"covering, same step", true, S({2, 3, 20}), 15, 15, 44, false, nullptr, false, false},
      {"covering, a mask", true, toutes, 13, 14, 45, true, &partiel, false, false},
      {"covering, the weeks of every offset of a mask", true, Hebdo::Intervalle(3, 6), 13, 14, 46,
       true, &partiel, false, false},
      {"covering, a full mask", true, S({1, 8, 20}), 10, 11, 47, false, &plein, false, false},
      {"covering, weeks of the first offsets alone", true, S({1, 2}), 13, 13, 48, true, &partiel,
       false, false},
      {"covering, a mask of one offset", true, toutes, 13, 14, 49, true, &unique, false, false},
      {"covering, an empty range", true, toutes, 14, 13, 44, true, nullptr, false, false},
      {"covering, a table", true, S({3, 4, 5}), 12, 13, 47, true, nullptr, true, false},
      {"covering, a table ignored", true, S({3, 4, 5}), 12, 13, 48, true, nullptr, true, true},
      {"covering, a mask and a table", true, toutes, 12, 12, 49, true, &partiel, true, false},
      {"covering, the end of a day", true, toutes, 19, 19, 60, true, nullptr, false, false},
      {"covering, no week", true, 0, 12, 13, 44, true, nullptr, false, false},
  };
  for (const Cas& c : cas) {
    TReserveVI reserve;
    TContexteContraintesCours contexte(GrilleDeTest(), modele.m, index);
    contexte.Cours = 7;
    contexte.Duree = 3;
    contexte.JourEvalue = GrilleDeTest().NombreJours;
    TValeursPlaces plaine(GrilleDeTest(), index, reserve);
    TValeursParAppels appels(GrilleDeTest(), index, reserve);
    TValeursPlaces* tables[] = {&plaine, &appels};
    TSemaines sorties[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      TValeursPlaces& v = *tables[i];
      v.Initialiser(&contexte, nullptr, true, toutes);
      v.DefinirIgnorerDomaine(c.ignorer);
      // A mark before, of another reason, in the step the case may go on.
      v.InterdireSemaines(S({2, 3}), 13, {}, true, true, 41);
      if (c.couvrant)
        sorties[i] = v.InterdireCouvrantSemaines(
            c.semaines, c.premiere, {}, c.reinitialiser, true, c.raison,
            c.avecTable ? std::span<const TSemaines>(table) : std::span<const TSemaines>{},
            c.masque, 3, c.derniere);
      else
        v.InterdireSemaines(c.semaines, c.premiere, {}, c.reinitialiser, true, c.raison);
    }
    EXPECT_GT(appels.Appels, 0) << c.nom;
    EXPECT_EQ(sorties[0], sorties[1]) << c.nom;
    for (int p = 0; p < plaine.NombrePlaces(); ++p) {
      EXPECT_EQ(plaine.SemainesImpossibles(p), appels.SemainesImpossibles(p))
          << c.nom << ", place " << p;
      EXPECT_EQ(plaine.SemainesImpossiblesOuAssouplies(p),
                appels.SemainesImpossiblesOuAssouplies(p))
          << c.nom << ", place " << p;
      EXPECT_EQ(plaine.SemainesImpossiblesEtape(p), appels.SemainesImpossiblesEtape(p))
          << c.nom << ", place " << p;
      for (int w = 1; w <= 8; ++w) {
        EXPECT_EQ(plaine.Valeur(w, p), appels.Valeur(w, p))
            << c.nom << ", place " << p << ", week " << w;
        EXPECT_EQ(plaine.Raisons(p, Hebdo::Seule(w)), appels.Raisons(p, Hebdo::Seule(w)))
            << c.nom << ", place " << p << ", week " << w;
      }
    }
  }
}

// The possible places of a range in one word are those EstSemainePossible
// answers for, place by place.
TEST(TValeursPlaces, PossiblePlacesOfARangeInOneWord) {
  Banc b(2);
  b.Initialiser(Hebdo::Intervalle(1, 10));
  TValeursPlaces& v = b.valeurs;
  v.InterdireSemaines(S({3}), 12, {}, true, false, 44);
  v.InterdireSemaines(S({3, 4}), 14, {}, true, false, 44);
  v.InterdireSemaines(S({4}), 15, {}, true, false, 44);
  struct Cas {
    int semaine;
    int premiere;
    int nombre;
  };
  const Cas cas[] = {{3, 10, 10}, {4, 10, 10}, {5, 10, 10}, {3, 12, 1}, {4, 0, 50},
                     {3, 40, 10}, {0, 10, 10}, {53, 10, 10}, {3, 10, 0}};
  for (const Cas& c : cas) {
    std::uint64_t attendu = 0;
    for (int q = 0; q < c.nombre; ++q)
      if (v.EstSemainePossible(c.semaine, c.premiere + q)) attendu |= std::uint64_t{1} << q;
    EXPECT_EQ(v.PlacesPossibles(c.semaine, c.premiere, c.nombre), attendu)
        << c.semaine << ", " << c.premiere << ", " << c.nombre;
  }
  // The end of each day is impossible for a course of two places (its last
  // place), and the places marked in week 3.
  EXPECT_EQ(v.PlacesPossibles(3, 10, 10), 0b0111101011u);
}

TEST(TValeursPlaces, AddingOverCoveringStartsNotesTheReason) {
  TDiagnosticsNotes notes;
  Banc b(2);
  b.Initialiser(S({1, 2}), &notes);
  TValeursPlaces& v = b.valeurs;
  notes.Notes.clear();
  EXPECT_FALSE(v.AjouterCouvrant(1, 12, true, 2, {}, -10, nullptr, 2, 12));
  EXPECT_EQ(v.Valeur(1, 11), -10);
  EXPECT_EQ(v.Valeur(1, 12), -10);
  EXPECT_EQ(v.Valeur(1, 13), 0);
  EXPECT_EQ(notes.Notes,
            (std::vector<std::string>{"semaine 1 place 11 raison 2 ressource cause 0/0",
                                      "semaine 1 place 12 raison 2 ressource cause 0/0"}));
  v.AjouterDebuts(S({1, 2}), 15, false, 1, 30, nullptr, 2);
  EXPECT_EQ(v.Valeur(1, 14), 30);
  EXPECT_EQ(v.Valeur(2, 15), 30);
  // Saturation, and the marker untouched by an addition.
  v.AjouterValeur(1, 14, false, 1, ValeurPlace::PlusGrande);
  EXPECT_EQ(v.Valeur(1, 14), ValeurPlace::PlusGrande);
  v.Interdire(2, 16, {}, false, false, 44);
  v.AjouterValeurSemaines(S({1, 2}), 16, false, 1, 5);
  EXPECT_EQ(v.Valeur(2, 16), Imp);
  EXPECT_EQ(v.Valeur(1, 16), 5);
}

// An amount added over a run of places of one week leaves the values and the
// notes an addition at each place in turn leaves: the week's cells of an
// index of several weeks, the marker kept, the saturation, the ends of the
// run, a week outside the index.
TEST(TValeursPlaces, AddingOverARunOfPlacesAsAtEachInTurn) {
  struct Cas {
    TSemaines indexees;
    int semaine, premiere, derniere;
    std::int32_t montant;
    bool notes;
  };
  const std::vector<Cas> cas = {
      {S({1, 2, 3}), 2, 10, 14, 7, false},
      {S({1, 2, 3}), 3, 10, 14, -7, true},
      {S({1, 2, 3}), 1, 12, 12, ValeurPlace::PlusGrande, false},
      {S({4}), 4, 0, 5, -3, false},
      {S({1, 2, 3}), 2, 14, 13, 9, false},  // an empty run
      {S({1, 2, 3}), 5, 10, 14, 9, true},   // a week without values
      {S({1, 2, 3}), 5, 10, 14, 9, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.indexees) + " week " + std::to_string(c.semaine) + " " +
                 std::to_string(c.premiere) + ".." + std::to_string(c.derniere));
    const TIndexSemaines index(c.indexees);
    TDiagnosticsNotes notesEnSuite, notesUneAUne;
    Banc enSuite(1, index), uneAUne(1, index);
    enSuite.Initialiser(c.indexees, c.notes ? &notesEnSuite : nullptr);
    uneAUne.Initialiser(c.indexees, c.notes ? &notesUneAUne : nullptr);
    for (Banc* b : {&enSuite, &uneAUne}) {
      for (int p = 9; p <= 15; ++p) b->valeurs.Affecter(c.semaine, p, 100 * p);
      b->valeurs.Affecter(c.semaine, 11, Imp);
      b->valeurs.Affecter(c.semaine, 13, ValeurPlace::PlusGrande - 1);
    }
    notesEnSuite.Notes.clear();
    notesUneAUne.Notes.clear();
    const int rang = index.Rang(c.semaine);
    enSuite.valeurs.AjouterValeurAuRangPlaces(c.semaine, rang, c.premiere, c.derniere, true, 3,
                                              c.montant);
    for (int p = c.premiere; p <= c.derniere; ++p)
      uneAUne.valeurs.AjouterValeurAuRang(c.semaine, rang, p, true, 3, c.montant);
    for (int w : {1, 2, 3, 4, 5}) {
      for (int p = 0; p < GrilleDeTest().PlacesParSemaine; ++p) {
        ASSERT_EQ(enSuite.valeurs.Valeur(w, p), uneAUne.valeurs.Valeur(w, p))
            << "week " << w << " place " << p;
      }
    }
    EXPECT_EQ(notesEnSuite.Notes, notesUneAUne.Notes);
    EXPECT_EQ(notesEnSuite.Notes.empty(), !c.notes || c.premiere > c.derniere);
  }
}

// Amounts added at the starts of a word of one week leave the values and the
// notes an addition at each start in turn leaves: the week's cells of an
// index of several weeks, the marker kept, the saturation either way, an
// amount of 0, an empty word, a week outside the index.
TEST(TValeursPlaces, AddingAtAWordOfStartsAsAtEachInTurn) {
  struct Cas {
    TSemaines indexees;
    int semaine, premiere;
    std::uint64_t places;
    bool notes;
  };
  const std::vector<Cas> cas = {
      {S({1, 2, 3}), 2, 9, 0b1111111, false},
      {S({1, 2, 3}), 3, 9, 0b1010110, true},
      {S({4}), 4, 9, 0b0101001, false},
      {S({1, 2, 3}), 2, 9, 0, false},      // no start
      {S({1, 2, 3}), 5, 9, 0b111, true},   // a week without values
      {S({1, 2, 3}), 5, 9, 0b111, false},
  };
  const std::array<std::int32_t, 7> montants{7, -5, ValeurPlace::PlusGrande, 0, -3, 4,
                                             -2147483647};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.indexees) + " week " + std::to_string(c.semaine) + " starts " +
                 std::to_string(c.places));
    const TIndexSemaines index(c.indexees);
    TDiagnosticsNotes notesMot, notesUneAUne;
    Banc mot(1, index), uneAUne(1, index);
    mot.Initialiser(c.indexees, c.notes ? &notesMot : nullptr);
    uneAUne.Initialiser(c.indexees, c.notes ? &notesUneAUne : nullptr);
    for (Banc* b : {&mot, &uneAUne}) {
      for (int p = 9; p <= 15; ++p) b->valeurs.Affecter(c.semaine, p, 100 * p);
      b->valeurs.Affecter(c.semaine, 10, Imp);
      b->valeurs.Affecter(c.semaine, 11, ValeurPlace::PlusGrande - 1);
      b->valeurs.Affecter(c.semaine, 13, ValeurPlace::PlusPetite + 1);
    }
    notesMot.Notes.clear();
    notesUneAUne.Notes.clear();
    const int rang = index.Rang(c.semaine);
    mot.valeurs.AjouterValeursAuRangMot(c.semaine, rang, c.premiere, c.places, true, 3,
                                        montants.data());
    for (std::uint64_t p = c.places; p != 0; p &= p - 1) {
      const int q = std::countr_zero(p);
      uneAUne.valeurs.AjouterValeurAuRang(c.semaine, rang, c.premiere + q, true, 3,
                                          montants[static_cast<std::size_t>(q)]);
    }
    for (int w : {1, 2, 3, 4, 5}) {
      for (int p = 0; p < GrilleDeTest().PlacesParSemaine; ++p) {
        ASSERT_EQ(mot.valeurs.Valeur(w, p), uneAUne.valeurs.Valeur(w, p))
            << "week " << w << " place " << p;
      }
    }
    EXPECT_EQ(notesMot.Notes, notesUneAUne.Notes);
    EXPECT_EQ(notesMot.Notes.empty(), !c.notes || c.places == 0);
  }
}

// A word of starts whose cells and amounts all lie far from the bounds is
// added as plain sums; one cell that saturates, is the marker or leaves the
// range after the sum sends the whole word to the saturating additions, the
// plain sums taken back from the other cells. On an index of one week (the
// cells of a day in a row) and of three (a week's cells apart), each cell
// ends as ValeurPlace::Ajouter leaves it; the cells not started are kept.
TEST(TValeursPlaces, AddingAWordOfStartsSaturatesAsEachStartDoes) {
  using ValeurPlace::PlusGrande;
  using ValeurPlace::PlusPetite;
  constexpr std::int32_t bord = std::int32_t{1} << 30;
  struct Depart {
    std::int32_t valeur, montant;
  };
  struct Cas {
    const char* nom;
    std::vector<Depart> departs;  // at places 9, 10, ... in turn
  };
  const std::vector<Cas> cas = {
      {"small", {{100, 7}, {-300, -5}, {0, 0}, {bord - 8, 7}, {-bord + 5, -5}}},
      {"above", {{100, 7}, {PlusGrande - 1, 5}, {-300, -5}}},
      {"below", {{100, 7}, {PlusPetite + 1, -5}, {-300, -5}}},
      {"marker", {{100, 7}, {Imp, 3}, {-300, -5}}},
      {"one below the marker", {{100, 7}, {INT32_MIN, 1}, {-300, -5}}},
      {"the range left by the sum", {{100, 7}, {-bord, -bord}, {bord - 1, 1}, {-300, -5}}},
      {"the largest amounts", {{100, 7}, {5, INT32_MIN}, {-5, PlusGrande}, {-300, -5}}},
  };
  for (const TSemaines indexees : {S({2}), S({1, 2, 3})}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::to_string(indexees) + " " + c.nom);
      const TIndexSemaines index(indexees);
      Banc b(1, index);
      b.Initialiser(indexees);
      std::array<std::int32_t, 16> montants{};
      std::uint64_t places = 0;
      for (int p = 8; p <= 9 + 2 * static_cast<int>(c.departs.size()); ++p)
        b.valeurs.Affecter(2, p, 1000 + p);
      // Every other place started: the cells between are kept.
      for (std::size_t k = 0; k < c.departs.size(); ++k) {
        const auto q = 2 * k;
        b.valeurs.Affecter(2, 9 + static_cast<int>(q), c.departs[k].valeur);
        montants[q] = c.departs[k].montant;
        montants[q + 1] = 77;
        places |= std::uint64_t{1} << q;
      }
      b.valeurs.AjouterValeursAuRangMot(2, index.Rang(2), 9, places, true, 3, montants.data());
      EXPECT_EQ(b.valeurs.Valeur(2, 8), 1008);
      for (std::size_t k = 0; k < c.departs.size(); ++k) {
        const int p = 9 + 2 * static_cast<int>(k);
        EXPECT_EQ(b.valeurs.Valeur(2, p),
                  ValeurPlace::Ajouter(c.departs[k].valeur, c.departs[k].montant))
            << "place " << p;
        EXPECT_EQ(b.valeurs.Valeur(2, p + 1), 1000 + p + 1) << "place " << p + 1;
      }
      for (int w : {1, 3}) EXPECT_EQ(b.valeurs.Valeur(w, 9), 0) << "week " << w;
    }
  }
}

// A course of 3 places placed at place 12 forbids the other starts whose
// course would overlap it.
TEST(TValeursPlaces, InterdireChevauchements) {
  Banc b(3);
  b.Initialiser(S({1, 2, 3}));
  TValeursPlaces& v = b.valeurs;
  v.InterdireChevauchements(S({1, 2}), 12, false, 45, nullptr, 3, 14);
  for (int p : {10, 11, 13, 14}) EXPECT_EQ(v.SemainesImpossibles(p), S({1, 2})) << p;
  for (int p : {12, 15, 16}) EXPECT_EQ(v.SemainesImpossibles(p), 0u) << p;
  v.InterdireChevauchements(S({3}), 12, false, 0, nullptr, 3, 14);
  v.InterdireChevauchements(0, 12, false, 45, nullptr, 3, 14);
  EXPECT_EQ(v.SemainesImpossibles(11), S({1, 2}));
}

TEST(TValeursPlaces, StepsAreClearedWithoutTouchingTheEvaluation) {
  Banc b;
  b.Initialiser(Hebdo::Annee);
  TValeursAssouplissables& v = b.valeurs;
  v.Interdire(3, 20, {}, true, false, 44);
  v.MarquerAssouplies(S({4}), 20);
  EXPECT_EQ(v.SemainesImpossiblesEtape(20), S({3}));
  EXPECT_EQ(v.SemainesImpossiblesOuAssoupliesEtape(20), S({3, 4}));
  EXPECT_EQ(v.SemainesImpossiblesOuAssouplies(20), S({3, 4}));
  EXPECT_TRUE(v.EstPossible(S({4}), 20));
  EXPECT_FALSE(v.EstPossibleSansViolation(S({4}), 20));
  v.Interdire(5, 21, {}, true, false, 44);  // a new step
  EXPECT_EQ(v.SemainesImpossiblesEtape(20), 0u);
  EXPECT_EQ(v.SemainesImpossiblesOuAssoupliesEtape(20), 0u);
  EXPECT_EQ(v.SemainesImpossiblesEtape(21), S({5}));
  EXPECT_EQ(v.SemainesImpossibles(20), S({3}));
  v.Interdire(6, 21, {}, false, false, 44);  // the same step
  EXPECT_EQ(v.SemainesImpossiblesEtape(21), S({5, 6}));
}

// A run of refused places marked at once leaves what the same places
// marked in turn, each after a step of its own, leave: values, reasons,
// impossible weeks of the evaluation and of the step, and the steps after;
// walked as a run of places in a row where the refused places are one, and
// bit by bit where they are not.
TEST(TValeursPlaces, ARunOfPlacesMarkedAtOnceAsEachInTurn) {
  struct Cas {
    const char* nom;
    TSemaines indexees;
    int semaine;
    int premiere;
    int nombre;
    std::uint64_t refusees;
    int raison;
    std::uint32_t etape;
  };
  const TSemaines trois = S({2, 3, 9});
  const Cas cas[] = {
      {"the last refused", trois, 3, 20, 10, 0b1011000101, 44, 7},
      {"the last not refused", trois, 3, 20, 10, 0b0011000101, 44, 7},
      {"bits past the run ignored", trois, 9, 30, 6, 0xFFFFFFFFFFFFFFC5, 12, 7},
      {"the whole grid", trois, 2, 0, 50, 0x2AAAAAAAAAAAA, 1, 7},
      {"none refused", trois, 3, 10, 10, 0, 44, 7},
      {"reason 0 marks nothing", trois, 3, 10, 10, 0b1111, 0, 7},
      {"a reason past the noted ones", trois, 3, 10, 10, 0b1001, RaisonMaximale + 3, 7},
      {"a week outside the index", trois, 5, 10, 10, 0b1000000011, 44, 7},
      {"step numbers going round", trois, 3, 20, 10, 0b1010000101, 44, 0xFFFFFFFBU},
      {"one place", trois, 9, 49, 1, 1, 44, 7},
      {"one run in the middle", trois, 3, 20, 10, 0b0011111000, 44, 7},
      {"one run to the last", trois, 3, 20, 10, 0b1111111100, 44, 7},
      {"one run, bits past it ignored", trois, 9, 30, 6, 0xFFFFFFFFFFFFFFF8, 12, 7},
      {"every place of the grid", trois, 2, 0, 50, ~std::uint64_t{0}, 1, 7},
      {"one run from the first", trois, 9, 10, 10, 0b0000001111, 44, 7},
      {"one run in a week outside the index", trois, 5, 10, 10, 0b0111111110, 44, 7},
      {"one run, step numbers going round", trois, 3, 20, 10, 0b1111111111, 44, 0xFFFFFFFBU},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TIndexSemaines index(c.indexees);
    Banc seul(1, index);
    Banc run(1, index);
    Banc suite(1, index);
    for (Banc* b : {&seul, &run, &suite}) {
      b->Initialiser(c.indexees);
      // Marks of the step under way, at places of the run and past it.
      b->valeurs.Interdire(2, c.premiere, {}, true, false, 7);
      b->valeurs.Interdire(9, 49, {}, false, false, 7);
      b->valeurs.AllerAEtape(c.etape);
      b->valeurs.Interdire(3, c.premiere + c.nombre - 1, {}, false, false, 8);
    }
    const int rang = index.Rang(c.semaine);
    for (int q = 0; q < c.nombre; ++q) {
      seul.valeurs.ReinitialiserEtape();
      if (((c.refusees >> q) & 1U) != 0 && c.raison != 0)
        seul.valeurs.MarquerPlaceSansEtape(c.semaine, rang, c.premiere + q, c.raison);
    }
    run.valeurs.MarquerPlacesSansEtapes(c.semaine, rang, c.premiere, c.nombre, c.refusees,
                                        c.raison);
    suite.valeurs.MarquerPlacesSansEtapes<true>(c.semaine, rang, c.premiere, c.nombre, c.refusees,
                                                c.raison);
    const auto comparer = [&](const char* quand) {
      SCOPED_TRACE(quand);
      for (Banc* b : {&run, &suite})
        for (int p = 0; p < 50; ++p) {
          SCOPED_TRACE(b == &run ? p : 100 + p);
          TValeursPlaces& v = b->valeurs;
          for (const int w : {2, 3, 5, 9}) EXPECT_EQ(v.Valeur(w, p), seul.valeurs.Valeur(w, p));
          EXPECT_EQ(v.Raisons(p, Hebdo::Annee), seul.valeurs.Raisons(p, Hebdo::Annee));
          EXPECT_EQ(v.SemainesImpossibles(p), seul.valeurs.SemainesImpossibles(p));
          EXPECT_EQ(v.SemainesImpossiblesOuAssouplies(p),
                    seul.valeurs.SemainesImpossiblesOuAssouplies(p));
          EXPECT_EQ(v.SemainesImpossiblesEtape(p), seul.valeurs.SemainesImpossiblesEtape(p));
          EXPECT_EQ(v.SemainesImpossiblesOuAssoupliesEtape(p),
                    seul.valeurs.SemainesImpossiblesOuAssoupliesEtape(p));
        }
    };
    comparer("after the run");
    // The steps that follow, and a mark in the same step as the last place.
    for (Banc* b : {&seul, &run, &suite}) b->valeurs.Interdire(9, c.premiere, {}, false, false, 7);
    comparer("a mark in the last step");
    for (Banc* b : {&seul, &run, &suite}) b->valeurs.Interdire(3, 49, {}, true, false, 7);
    comparer("a new step");
  }
}

TEST(TValeursPlaces, MarksAreNotedToTheDiagnostics) {
  TDiagnosticsNotes notes;
  TDiagnosticsNotes assouplis;
  Banc b;
  b.Initialiser(S({1, 2}), &notes, &assouplis);
  TValeursAssouplissables& v = b.valeurs;
  EXPECT_EQ(notes.Notes, std::vector<std::string>{"reinitialiser 7"});
  notes.Notes.clear();
  v.Interdire(1, 12, {11, 22}, false, true, 44);
  v.InterdireSemaines(S({1, 2}), 13, {3, 0}, true, false, 45);
  // Places 14 and 15 are covered by the starts 13 to 15 of a course of 2
  // places: start 13 is impossible in weeks 1 and 2 (the step above), starts
  // 14 and 15 in week 1 and relaxed in week 2.
  v.MarquerAssouplies(S({2}), 14);
  v.MarquerAssouplies(S({2}), 15);
  v.Interdire(1, 14, {}, false, false, 12);
  v.Interdire(1, 15, {}, false, false, 12);
  v.NoterDiagnostics(S({1, 2}), 14, false, 12, 2, 15);
  // Reason 44 is noted for every week given, whatever the starts.
  v.NoterDiagnostics(S({1, 2}), 16, false, 44, 2, 16);
  v.NoterDiagnostics(S({1, 2}), 16, false, 44, 2, 15);  // an empty range
  EXPECT_EQ(notes.Notes, (std::vector<std::string>{
                             "semaine 1 place 12 raison 44 ressource cause 11/22",
                             "semaines 6 place 13 raison 45 cause 3/0",
                             "plages 6 13..13 raison 45",
                             "semaine 1 place 14 raison 12 cause 0/0",
                             "semaine 1 place 15 raison 12 cause 0/0",
                             "plages 2 14..14 raison 12",
                             "plages 2 15..15 raison 12",
                             "plages 6 16..16 raison 44",
                         }));
  // The relaxed diagnostics are prepared for the course as well, so that
  // they file their reasons under the context's current resource.
  EXPECT_EQ(assouplis.Notes, (std::vector<std::string>{
                                 "reinitialiser 7",
                                 "plages 0 13..13 raison 45",
                                 "plages 4 14..14 raison 12",
                                 "plages 4 15..15 raison 12",
                                 "plages 0 16..16 raison 44",
                             }));
  // Without diagnostics nothing is noted and nothing fails.
  b.Initialiser(S({1, 2}));
  v.Interdire(1, 12, {}, true, true, 44);
  EXPECT_EQ(v.Valeur(1, 12), Imp);
}

TEST(TValeursPlaces, TheKeyTellsWhenTheValuesServeAgain) {
  // Weeks 1 to 3 are evaluated; the course was evaluated on weeks 1 and 2.
  Banc b(1, TIndexSemaines(S({1, 2, 3})));
  b.contexte.RaisonsAssouplies = R({4});
  b.Initialiser(S({1, 2}));
  TValeursPlaces& v = b.valeurs;
  EXPECT_FALSE(v.EstCleValide(7, S({1}), R({4}), 0));  // nothing kept yet
  v.MemoriserCle();
  EXPECT_EQ(v.Contexte(), nullptr);
  EXPECT_EQ(v.CleCours(), 7u);
  EXPECT_EQ(v.CleRestriction(), 5);
  EXPECT_EQ(v.CleRaisonsAssouplies(), R({4}));
  struct Cas {
    std::uint32_t cours;
    TSemaines semaines;
    TRaisons assouplies;
    std::int32_t restriction;
    bool valide;
  };
  const std::vector<Cas> cas = {
      {7, S({1}), R({4}), 0, true},
      {7, S({1, 2}), R({4}), 3, true},  // no restriction kept: any restriction
      {8, S({1}), R({4}), 0, false},
      {7, S({1, 3}), R({4}), 0, false},  // week 3 is evaluated, not kept
      {7, S({1, 4}), R({4}), 0, true},   // week 4 is not evaluated
      {7, S({1}), R({5}), 0, false},
      {7, S({1}), 0, 0, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(v.EstCleValide(c.cours, c.semaines, c.assouplies, c.restriction), c.valide)
        << c.cours << " " << c.semaines;
  v.InvaliderCle(7);
  EXPECT_EQ(v.CleCours(), 7u);
  v.InvaliderCle(9);
  EXPECT_EQ(v.CleCours(), 0u);
  // A restricted evaluation serves only its own day.
  b.contexte.JourEvalue = 2;
  b.Initialiser(S({1, 2}));
  v.MemoriserCle();
  EXPECT_TRUE(v.EstCleValide(7, S({1}), R({4}), 2));
  EXPECT_FALSE(v.EstCleValide(7, S({1}), R({4}), 3));
  // While a context is attached, the key serves its course only.
  Banc autre(1, TIndexSemaines(S({1, 2, 3})));
  autre.contexte.Cours = 9;
  autre.Initialiser(S({1, 2}));
  autre.valeurs.MemoriserCle();
  b.Initialiser(S({1, 2}));
  v.Copier(autre.valeurs);
  EXPECT_EQ(v.CleCours(), 9u);
  EXPECT_FALSE(v.EstCleValide(9, S({1}), 0, 0));
  v.MemoriserCle();  // the context's key replaces the copied one
  EXPECT_TRUE(v.EstCleValide(7, S({1}), R({4}), 2));
}

TEST(TValeursPlaces, CopierAndReprendrePlace) {
  Banc b;
  b.Initialiser(Hebdo::Annee);
  TValeursPlaces& v = b.valeurs;
  v.Affecter(1, 12, 40);
  v.Affecter(2, 12, 25);
  v.Interdire(3, 12, {}, true, false, 44);
  v.MemoriserCle();
  const std::unique_ptr<TValeursPlaces> copie = TValeursPlaces::CreerDepuis(v);
  EXPECT_EQ(copie->Geometrie(), v.Geometrie());
  copie->Copier(v);
  EXPECT_EQ(copie->Valeur(1, 12), 40);
  EXPECT_EQ(copie->Valeur(3, 12), Imp);
  EXPECT_EQ(copie->SemainesImpossibles(12), S({3}));
  EXPECT_EQ(copie->SemainesImpossiblesEtape(12), 0u);  // a new step
  EXPECT_EQ(copie->Raisons(12, Hebdo::Annee), 0u);     // reasons are not copied
  EXPECT_EQ(copie->CleCours(), 7u);
  // Taking a place back: the other's minimum over the weeks, and its
  // impossible weeks among them.
  Banc autre;
  autre.Initialiser(Hebdo::Annee);
  autre.valeurs.Interdire(5, 12, {}, true, false, 44);
  autre.valeurs.Affecter(4, 12, -3);
  v.ReprendrePlace(autre.valeurs, S({1, 2, 4}), 12);
  EXPECT_EQ(v.Valeur(1, 12), -3);
  EXPECT_EQ(v.Valeur(4, 12), -3);
  EXPECT_EQ(v.Valeur(3, 12), Imp);
  EXPECT_EQ(v.SemainesImpossibles(12), S({3}));
  v.ReprendrePlace(autre.valeurs, S({3, 5}), 12);
  EXPECT_EQ(v.SemainesImpossibles(12), S({5}));
  EXPECT_EQ(v.Valeur(3, 12), Imp);
}

}  // namespace
}  // namespace zem
