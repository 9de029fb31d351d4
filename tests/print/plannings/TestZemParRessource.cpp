// The week occupation cache on the small school: entries by genre and
// Numero, the weeks that empty it, entries refilled in place, a course
// Numero or a count per place, the unavailability flags of a class that its
// parts share, and the tables' current records kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/CoursDeLEcoleDeTest.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "print/plannings/WinZemParRessource.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {
namespace zem_par_ressource {

// The same codes go to Lier and to the cache, so a course linked as KPartie is looked up under
// KPartie.
constexpr std::uint8_t KProf = 0, KGroupe = 1, KClasse = 2, KPartie = 3, KSalle = 4;

class ZemParRessource : public CoursDeLEcoleDeTest {
 protected:
  void SetUp() override {
    CoursDeLEcoleDeTest::SetUp();
    // Odd weeks are weeks A, even weeks B.
    auto& infos = WinPreference::InfosBaseCourante();
    // Both domains are emptied before the loop, so that afterwards week 1 is in SemainesQ1 alone,
    // week 2 in SemainesQ2 alone, and so on up to 52.
    infos.SemainesQ1 = infos.SemainesQ2 = TypeDomaineHebdomadaire{};
    for (int s = 1; s <= 52; ++s) (s % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(s);
  }
  // Builds a course one place long and returns its Numero, which is the value the tests then look
  // for in a cell. The weeks serve twice, for the link to the resource and for the course's own
  // domain, so a narrower domain limits both.
  std::uint32_t Cours(std::uint32_t ressource, std::uint8_t genre, std::int32_t place,
                      const TypeDomaineHebdomadaire& semaines = Semaines(1, 52)) {
    const std::uint32_t c = NouveauCours();
    Lier(c, ressource, genre, semaines);
    Fixer(c, &TCours::Etat, std::uint8_t{3});
    Fixer(c, &TCours::Place, place);
    Fixer(c, &TCours::Duree, std::int32_t{1});
    Fixer(c, &TCours::DomaineCours, semaines);
    return c;
  }
  static TypeDomaineHebdomadaire Semaine(int s) {
    TypeDomaineHebdomadaire w{};
    w.Inclure(s);
    return w;
  }
  // Reads one cell of the A half. A missing entry or a place past the end gives 0xDEADBEEF rather
  // than 0, because 0 is what an empty cell holds and a test expecting 0 must not pass for lack of
  // an entry.
  static std::uint32_t CelluleA(const TZemParRessource& z, std::uint8_t g, std::uint32_t n,
                                std::size_t place) {
    const TOccupation* o = z.Occupation(g, n);
    return o && place < o->A.size() ? o->A[place] : 0xDEADBEEF;
  }
};

TEST_F(ZemParRessource, ANewCacheKnowsNothing) {
  TZemParRessource z;
  for (std::uint8_t g : {KProf, KGroupe, KClasse, KPartie, KSalle})
    for (std::uint32_t n : {0u, e_.c6A, e_.g1, 99999u}) {
      EXPECT_EQ(z.Occupation(g, n), nullptr);
      // The second identical lookup shows that the first one did not create an entry.
      EXPECT_EQ(z.Occupation(g, n), nullptr) << int(g) << " " << n;
    }
  EXPECT_EQ(z.Occupation(7, e_.c6A), nullptr);
  EXPECT_TRUE(z.Semaines() == TypeDomaineHebdomadaire{});
}

TEST_F(ZemParRessource, TheWeeksEmptyTheCacheOnlyWhenTheyChange) {
  TZemParRessource z;
  z.DefinirSemaines(Semaine(1));
  z.CalculerRessource(KClasse, e_.c6A, false);
  ASSERT_NE(z.Occupation(KClasse, e_.c6A), nullptr);
  // This domain is a new object with the same content, so the cache has to compare the weeks by
  // value to keep its entries.
  z.DefinirSemaines(Semaine(1));
  EXPECT_NE(z.Occupation(KClasse, e_.c6A), nullptr) << "the same weeks keep every entry";
  z.DefinirSemaines(Semaine(2));
  EXPECT_EQ(z.Occupation(KClasse, e_.c6A), nullptr) << "other weeks empty the cache";
  EXPECT_TRUE(z.Semaines() == Semaine(2));
  // An entry is computed again for week 2, so that the null found next comes from Vider and not
  // from the change of weeks.
  z.CalculerRessource(KClasse, e_.c6A, false);
  z.Vider();
  EXPECT_EQ(z.Occupation(KClasse, e_.c6A), nullptr);
  EXPECT_TRUE(z.Semaines() == Semaine(2)) << "emptying keeps the weeks";
}

TEST_F(ZemParRessource, CellsHoldTheCoursesOfTheWeeksOnly) {
  const std::uint32_t annuel = Cours(e_.c6A, KClasse, 1);
  // Its weeks start at 3, so with week 1 chosen place 2 must stay 0.
  Cours(e_.c6A, KClasse, 2, Semaines(3, 52));
  const std::uint32_t partie = Cours(e_.g1, KPartie, 3);
  TZemParRessource z;
  z.DefinirSemaines(Semaine(1));
  z.CalculerRessource(KClasse, e_.c6A, false);
  z.CalculerRessource(KPartie, e_.g1, false);
  struct Cas {
    std::uint8_t genre;
    std::uint32_t numero;
    std::size_t place;
    std::uint32_t attendu;
  };
  const Cas cas[] = {
      {KClasse, e_.c6A, 0, 0},       {KClasse, e_.c6A, 1, annuel},
      {KClasse, e_.c6A, 2, 0},  // not in week 1
      {KClasse, e_.c6A, 3, 0},  // the part's course is the part's alone
      {KPartie, e_.g1, 3, partie},   {KPartie, e_.g1, 1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.genre) + " place " + std::to_string(c.place));
    EXPECT_EQ(CelluleA(z, c.genre, c.numero, c.place), c.attendu);
    // Week 1 is an odd week, yet B is expected to hold the same Numero as A: a course of weeks 1
    // to 52 runs in both kinds of week.
    EXPECT_EQ(z.Occupation(c.genre, c.numero)->B[c.place], c.attendu) << "every week: both halves";
  }
}

// The last argument of CalculerRessource chooses what a cell holds. With false, place 4 has the
// Numero of the second course created; with true, the same entry is filled again and place 4
// counts 2 while the free place 3 counts 0.
TEST_F(ZemParRessource, TwoCoursesInAPlaceGiveTheLastOrTheirCount) {
  Cours(e_.c6A, KClasse, 4);
  const std::uint32_t dernier = Cours(e_.c6A, KClasse, 4);
  TZemParRessource z;
  z.DefinirSemaines(Semaine(1));
  z.CalculerRessource(KClasse, e_.c6A, false);
  EXPECT_EQ(CelluleA(z, KClasse, e_.c6A, 4), dernier);
  z.CalculerRessource(KClasse, e_.c6A, true);
  EXPECT_EQ(Cellule::Valeur(CelluleA(z, KClasse, e_.c6A, 4)), 2u);
  EXPECT_EQ(Cellule::Valeur(CelluleA(z, KClasse, e_.c6A, 3)), 0u);
}

TEST_F(ZemParRessource, ARecomputedEntryIsRefilledInPlace) {
  TZemParRessource z;
  z.DefinirSemaines(Semaine(1));
  z.CalculerRessource(KClasse, e_.c6A, false);
  const TOccupation* avant = z.Occupation(KClasse, e_.c6A);
  ASSERT_NE(avant, nullptr);
  // The cell is checked as empty first, so the Numero read through the same pointer at the end can
  // only come from the second computation.
  ASSERT_EQ(avant->A[5], 0u);
  const std::uint32_t c = Cours(e_.c6A, KClasse, 5);
  z.CalculerRessource(KClasse, e_.c6A, false);
  EXPECT_EQ(z.NombreEntrees(KClasse), 1u);
  EXPECT_EQ(z.Occupation(KClasse, e_.c6A), avant);
  EXPECT_EQ(avant->A[5], c) << "the occupation taken before shows the new cells";
}

// Computing a Numero that no class has still creates an entry. A later lookup then finds zero
// cells instead of the null that means not computed yet.
TEST_F(ZemParRessource, AnUnknownNumeroIsCachedAllZero) {
  TZemParRessource z;
  z.DefinirSemaines(Semaine(1));
  z.CalculerRessource(KClasse, 99999, false);
  const TOccupation* o = z.Occupation(KClasse, 99999);
  ASSERT_NE(o, nullptr);
  // Without this check the loop below would pass on empty vectors without comparing a single cell.
  ASSERT_FALSE(o->A.empty());
  for (const auto* moitie : {&o->A, &o->B})
    for (const std::uint32_t cellule : *moitie) EXPECT_EQ(cellule, 0u);
}

TEST_F(ZemParRessource, AClassUnavailabilityFlagsItsPartsButNoGroup) {
  namespace D = WinDisponibilite;
  // The two 6s bound the unavailability to one place, so place 6 is expected to carry the flag and
  // its neighbour 5 is not.
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Classe, e_.c6A, D::GD_IndisponibiliteDure, 6, 6,
                                    Semaines(1, 52)));
  TZemParRessource z;
  z.DefinirSemaines(Semaine(1));
  z.CalculerRessource(KClasse, e_.c6A, false);
  z.CalculerRessource(KPartie, e_.g1, false);
  z.CalculerRessource(KClasse, e_.c5B, false);
  EXPECT_TRUE(CelluleA(z, KClasse, e_.c6A, 6) & Cellule::Bit30);
  EXPECT_FALSE(CelluleA(z, KClasse, e_.c6A, 5) & Cellule::Bit30);
  EXPECT_TRUE(CelluleA(z, KPartie, e_.g1, 6) & Cellule::Bit30) << "a part has its class's";
  // Another class at the same place shows that the flag follows the class and not the place.
  EXPECT_FALSE(CelluleA(z, KClasse, e_.c5B, 6) & Cellule::Bit30);
}

TEST_F(ZemParRessource, AGenreIsComputedWholeAndItsTableKeepsItsPlace) {
  auto& classes = WinClasse::Unite();
  auto& parties = WinPartieDeClasse::Unite();
  std::size_t nClasses = 0, nParties = 0;
  // The comma expression counts the record, then returns false so that the walk goes on. The
  // totals are what CalculerGenre must reach.
  classes.Parcourir(0, [&] { return ++nClasses, false; });
  parties.Parcourir(0, [&] { return ++nParties, false; });
  // The tables are positioned after the counting walks, on records whose Numero can be compared
  // once the cache has gone through them.
  ASSERT_TRUE(classes.AllerA(e_.c5B));
  ASSERT_TRUE(parties.AllerA(e_.g2));
  TZemParRessource z;
  z.DefinirSemaines(Semaine(1));
  z.CalculerGenre(KClasse, false);
  z.CalculerGenre(KPartie, false);
  EXPECT_EQ(z.NombreEntrees(KClasse), nClasses) << "the default record's included";
  EXPECT_EQ(z.NombreEntrees(KPartie), nParties);
  EXPECT_NE(z.Occupation(KClasse, WinClasse::NumeroClasseParDefaut()), nullptr);
  EXPECT_EQ(classes.NumeroCourant(), e_.c5B);
  EXPECT_EQ(parties.NumeroCourant(), e_.g2);
  // The class computed here is not the current one, so a computation that left the table on 6A
  // would show on the next line.
  z.CalculerRessource(KClasse, e_.c6A, false);
  EXPECT_EQ(classes.NumeroCourant(), e_.c5B);
  EXPECT_EQ(z.NombreEntrees(KGroupe), 0u);
}

TEST_F(ZemParRessource, AGroupsCourseIsACourseOfItsClassesAndParts) {
  // Euro gathers 5B and the part Anglais of 6A.
  const std::uint32_t c = Cours(e_.euro, KGroupe, 2);
  TZemParRessource z;
  z.DefinirSemaines(Semaine(1));
  for (std::uint8_t g : {KClasse, KPartie}) z.CalculerGenre(g, false);
  z.CalculerRessource(KGroupe, e_.euro, false);
  struct Cas {
    std::uint8_t genre;
    std::uint32_t numero;
    std::uint32_t attendu;
  };
  // The course is linked to the group alone. 5B belongs to Euro whole and shows it, as does the
  // part Anglais; 6A is there only through that part, so its own cell stays 0, as does that of its
  // part outside the group.
  const Cas cas[] = {{KGroupe, e_.euro, c},  {KClasse, e_.c5B, c},      {KPartie, e_.anglais, c},
                     {KClasse, e_.c6A, 0},   {KPartie, e_.allemand, 0}};
  for (const Cas& k : cas) EXPECT_EQ(CelluleA(z, k.genre, k.numero, 2), k.attendu) << k.numero;
}

}  // namespace zem_par_ressource
}  // namespace
}  // namespace zem::tests
