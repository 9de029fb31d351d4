// The courses in the way of a course at a place, without a screen: the
// placed courses sharing a resource with it there (a teacher, a class, a
// part of that class), in the weeks the place is asked for, none of its own
// children, none beyond the week; the list kept until it is dropped, and
// the base never touched by the search.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EcoleGrilles.h"
#include "generateur/Generateur.h"
#include "ui/grids/WinGrillCoursGenants.h"

namespace zem::tests {
namespace {

namespace WG = WinGrill;

// X: Dupont's French to 6A, two places, not placed. In its way or not, on
// Monday and Tuesday (20 places a day): Dupont's maths to 5B at 3 (Y),
// Martin's maths to 6A in week A at 23 (Z), Bernard's maths to the half G1
// at 43 (P), Martin's maths to 5B at 3 (W: nothing shared with X), and a
// father course of Dupont's at 60 whose child lies at 61.
struct EcoleGenants : EcoleGrilles {
  std::uint32_t X = 0, Y = 0, Z = 0, P = 0, W = 0, Pere = 0, Fils = 0;
  EcoleGenants() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}});
    Y = Cours(Maths, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c5B}}, 3);
    Z = Cours(Maths, 2, A, {{L::Professeur, Martin}, {L::Classe, c6A}}, 23);
    P = Cours(Maths, 1, AB, {{L::Professeur, Bernard}, {L::PartieDeClasse, g1}}, 43);
    W = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c5B}}, 3);
    Pere = Cours(Francais, 3, AB, {{L::Professeur, Dupont}}, 60);
    Fils = Cours(Francais, 1, AB, {{L::Professeur, Dupont}}, 61);
    Filiation(Pere, {{Fils, 1}});
  }
  ~EcoleGenants() { WG::LibererCoursGenants(); }
};

TEST(CoursGenants, TheCoursesSharingAResourceAtThePlaceAreInTheWay) {
  EcoleGenants e;
  struct Cas {
    const char* Nom;
    std::uint32_t EcoleGenants::*Cours;
    std::int32_t Place;
    std::uint8_t Semaine;
    std::vector<std::uint32_t EcoleGenants::*> Genants;
  };
  using E = EcoleGenants;
  const Cas cas[] = {
      {"a free place", &E::X, 10, AB, {}},
      {"the teacher's course over the block", &E::X, 3, AB, {&E::Y}},
      {"the teacher's course under the block's end", &E::X, 2, AB, {&E::Y}},
      {"the block ending where the course starts", &E::X, 1, AB, {}},
      {"the class's course of week A, both weeks asked", &E::X, 23, AB, {&E::Z}},
      {"the class's course of week A, week A asked", &E::X, 22, A, {&E::Z}},
      {"the class's course of week A, week B asked", &E::X, 23, B, {}},
      {"a course of a half of the class", &E::X, 42, AB, {&E::P}},
      {"the father's own child", &E::Pere, 60, AB, {}},
      {"a course in the way of a father's child", &E::Pere, 2, AB, {&E::Y}},
      {"the father's child clear of it", &E::Pere, 0, AB, {}},
      {"a child looked at as its father", &E::Fils, 2, AB, {&E::Y}},
      {"a block running past the week", &E::X, 99, AB, {}},
      {"a place before the week", &E::X, -1, AB, {}},
  };
  for (const Cas& c : cas) {
    WG::ChercherCoursGenants(e.*c.Cours, AnneeEntiere, c.Place, c.Semaine);
    std::vector<std::uint32_t> attendus;
    for (const auto g : c.Genants) attendus.push_back(e.*g);
    EXPECT_EQ(WG::CoursGenants(), attendus) << c.Nom;
    EXPECT_TRUE(WG::CoursGenantsCalcules()) << c.Nom;
    for (const std::uint32_t a : attendus) EXPECT_TRUE(WG::EstCoursGenant(a)) << c.Nom;
    EXPECT_FALSE(WG::EstCoursGenant(e.W)) << c.Nom;
  }
}

// Weeks where the course in the way has none leave it out; the list lives
// until it is dropped, and the search leaves every table as it was.
TEST(CoursGenants, TheListKeepsToTheWeeksAskedAndLivesUntilDropped) {
  EcoleGenants e;
  CompteurModifications modifications;
  const std::vector<std::string> avant = generateur::TablesIncorrectes();
  const TypeDomaineHebdomadaire semainesA = TypeDomaineHebdomadaire::Intervalle(1, 52) *
                                            C::TSemainesParType::DeLaBase().DeType(A);
  const TypeDomaineHebdomadaire semainesB = TypeDomaineHebdomadaire::Intervalle(1, 52) *
                                            C::TSemainesParType::DeLaBase().DeType(B);
  WG::ChercherCoursGenants(e.X, semainesB, 23, AB);
  EXPECT_EQ(WG::CoursGenants(), std::vector<std::uint32_t>{});
  WG::ChercherCoursGenants(e.X, semainesA, 23, AB);
  EXPECT_EQ(WG::CoursGenants(), std::vector<std::uint32_t>{e.Z});
  EXPECT_TRUE(WG::LibererCoursGenants());
  EXPECT_FALSE(WG::CoursGenantsCalcules());
  EXPECT_EQ(WG::CoursGenants(), std::vector<std::uint32_t>{});
  EXPECT_FALSE(WG::EstCoursGenant(e.Z));
  EXPECT_FALSE(WG::LibererCoursGenants());
  EXPECT_EQ(modifications.Nombre, 0);
  EXPECT_EQ(generateur::TablesIncorrectes(), avant);
  TCours z{};
  ASSERT_TRUE(C::Unite().CopierArticle(e.Z, &z));
  EXPECT_EQ(z.Place, 23);
  EXPECT_EQ(z.Etat, C::Pose);
}

}  // namespace
}  // namespace zem::tests
