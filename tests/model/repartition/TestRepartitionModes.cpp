// The distribution modes: their texts, which courses each suits (counts,
// weeks, periods), which courses a run takes, how many children each gives
// and how they are laid out, and the names given to the partitions made.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/repartition/WinRepar.h"
#include "model/repartition/CoursRepartisDeTest.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"

namespace zem::tests {
namespace {

namespace Repar = WinRepar;
namespace L = WinRelationCoursRessource;
using TSemaines = TypeDomaineHebdomadaire;

// A mode outside the known ones must still give a text, "?", instead of failing. Bit 0x80 does not
// count as part of the mode: 0x81 reads as 1 and gives "Simple", while 0xFF without that bit is
// 0x7F, which is still above 7 and gives "?".
TEST(ModesRepartition, EachModeHasTheTextTheDumpPrints) {
  const std::vector<std::pair<std::uint8_t, std::string>> cas = {
      {0, "Aucun"},    {1, "Simple"},       {2, "Alterné"},  {3, "SimpleQ"}, {4, "AlternéQ"},
      {5, "Personnalisé"}, {6, "QUnProf"}, {7, "AUnProf"}, {8, "?"},       {0x81, "Simple"},
      {0xFF, "?"}};
  // The mode is widened to int for the message because a uint8_t would be streamed as a character,
  // not a number.
  for (const auto& [mode, texte] : cas) EXPECT_EQ(Repar::TexteModeRepartition(mode), texte) << int{mode};
}

// The resources test: mode × teachers, classes, parts, duration and week
// kind.
TEST(ModesRepartition, AModeSuitsACourseByItsTeachersClassesPartsDurationAndWeekKind) {
  struct Cas {
    std::uint8_t mode;
    // Teachers, classes and parts, in the order in which the braces in the check below hand them
    // over. All three have the same type, so a swap would compile and quietly test something else.
    std::uint32_t t, k, c;
    std::int32_t d;
    std::uint8_t periode;
    bool attendu;
  };
  constexpr std::uint8_t AB = WinFrequence::SemaineAB, A = WinFrequence::SemaineA;
  // The rows come in near pairs where one count tips the answer. Mode 2 needs a place per teacher:
  // two teachers over 2 places pass, three fail. Modes 3, 4 and 6 need weeks AB, so the same
  // counts in weeks A fail. Mode 6 wants two shares, classes and parts added: 1+0 and 1+1 pass,
  // since a lone class may be split, but 2+1 fails. Mode 7 needs a place per share, so three parts
  // fit 3 places and not 2, and a single part or no share at all fails.
  for (const Cas& x : {
           Cas{0, 0, 0, 0, 1, AB, true},   Cas{1, 1, 1, 0, 2, AB, false},
           Cas{1, 2, 1, 0, 1, AB, true},   Cas{2, 2, 1, 0, 2, AB, true},
           Cas{2, 3, 1, 0, 2, AB, false},  // three teachers over two places
           Cas{3, 2, 1, 0, 2, AB, true},   Cas{3, 2, 1, 0, 2, A, false},
           Cas{3, 3, 1, 0, 2, AB, false},  Cas{4, 2, 0, 2, 2, AB, true},
           Cas{4, 2, 0, 2, 1, AB, false},  Cas{4, 2, 0, 2, 2, A, false},
           Cas{5, 2, 1, 0, 2, AB, false},  Cas{6, 1, 1, 0, 2, AB, true},
           Cas{6, 1, 0, 2, 2, AB, true},   Cas{6, 1, 1, 1, 2, AB, true},
           Cas{6, 1, 2, 1, 2, AB, false},  Cas{6, 1, 1, 0, 2, A, false},
           Cas{6, 2, 1, 0, 2, AB, false},  Cas{7, 1, 1, 0, 2, A, true},
           Cas{7, 1, 1, 0, 1, AB, false},  // one class needs two places
           Cas{7, 1, 0, 3, 3, AB, true},   Cas{7, 1, 0, 3, 2, AB, false},
           Cas{7, 1, 0, 1, 2, AB, false},  Cas{7, 1, 0, 0, 2, AB, false},
           Cas{8, 2, 1, 0, 2, AB, false},
       }) {
    SCOPED_TRACE(testing::Message() << "mode " << int{x.mode} << " t " << x.t << " k " << x.k
                                    << " c " << x.c << " D " << x.d << " periode "
                                    << int{x.periode});
    EXPECT_EQ(Repar::ModeCompatibleComptes(x.mode, {x.t, x.k, x.c, x.d, x.periode}), x.attendu);
  }
}

// Which courses a run takes (kind 3 unless said), and why not.
TEST(ModesRepartition, ARunTakesACourseOnlyWhenItsModeSuitsItsCounts) {
  using RR = Repar::TRefusRun;
  struct Cas {
    const char* nom;
    // The mode of the course, the mode forced by the run (0 for none) and the kind of run. A
    // forced mode wins over the course's own: with m=1 and f=2, three teachers over 2 places are
    // refused as too short, which is mode 2's rule and not mode 1's.
    std::uint8_t m, f, genre;
    Repar::TComptesCours n;
    bool pere;
    RR attendu;
  };
  constexpr std::uint8_t AB = WinFrequence::SemaineAB, A = WinFrequence::SemaineA;
  // The reason matters as much as the refusal, since several rules can fail at once: mode 3 with
  // three teachers over 2 places answers PasQuinzaine, not DureeTropCourte. Having no mode is
  // refused for two teachers but accepted for one. The kind of run counts too: mode 4 without a
  // class is refused in kind 3 and taken in kind 2 with identical counts.
  for (const Cas& x : {
           Cas{"simple of two", 1, 0, 3, {2, 1, 0, 2, AB}, false, RR::Aucune},
           Cas{"a parent", 1, 0, 3, {2, 1, 0, 2, AB}, true, RR::NiEnseignementNiSimple},
           Cas{"personalised", 5, 0, 3, {2, 1, 0, 2, AB}, false, RR::NiEnseignementNiSimple},
           Cas{"two teachers without mode", 0, 0, 3, {2, 1, 0, 2, AB}, false, RR::SansMode},
           Cas{"no mode but a forced one", 0, 1, 3, {2, 1, 0, 2, AB}, false, RR::Aucune},
           Cas{"one teacher without mode", 0, 0, 3, {1, 1, 0, 2, AB}, false, RR::Aucune},
           Cas{"alternated over too few places", 2, 0, 3, {3, 1, 0, 2, AB}, false,
               RR::DureeTropCourte},
           Cas{"forced alternated over too few places", 1, 2, 3, {3, 1, 0, 2, AB}, false,
               RR::DureeTropCourte},
           Cas{"fortnight in weeks A", 3, 0, 3, {2, 1, 0, 2, A}, false, RR::PasQuinzaine},
           Cas{"fortnight of three teachers", 3, 0, 3, {3, 1, 0, 2, AB}, false, RR::PasQuinzaine},
           Cas{"fortnight without class", 4, 0, 3, {2, 0, 0, 2, AB}, false, RR::PasQuinzaine},
           Cas{"fortnight without class in a preview of kind 2", 4, 0, 2, {2, 0, 0, 2, AB}, false,
               RR::Aucune},
           Cas{"one teacher over one part", 7, 0, 3, {1, 0, 1, 2, AB}, false,
               RR::RessourcesInadaptees},
           Cas{"one teacher, one class, one place", 7, 0, 3, {1, 1, 0, 1, AB}, false,
               RR::RessourcesInadaptees},
           Cas{"one teacher, three parts, two places", 7, 0, 3, {1, 0, 3, 2, AB}, false,
               RR::RessourcesInadaptees},
           Cas{"one teacher, three parts, three places", 7, 0, 3, {1, 0, 3, 3, AB}, false,
               RR::Aucune},
           Cas{"fortnight of one teacher over three parts", 6, 0, 3, {1, 0, 3, 2, AB}, false,
               RR::RessourcesInadaptees},
           Cas{"fortnight of one teacher over two parts", 6, 0, 3, {1, 0, 2, 2, AB}, false,
               RR::Aucune},
           Cas{"one teacher's mode with two teachers", 6, 0, 3, {2, 1, 0, 2, AB}, false,
               RR::RessourcesInadaptees},
       }) {
    SCOPED_TRACE(x.nom);
    EXPECT_EQ(Repar::RefusRun(x.m, x.f, x.genre, x.n, x.pere), x.attendu);
  }
}

// These counts must agree with the lists PlanDesFils returns in the next test: for two teachers
// and one class, both give 4 children in mode 3 and 8 in mode 4.
TEST(ModesRepartition, EachModeGivesItsNumberOfChildren) {
  struct Cas {
    std::uint8_t mode;
    std::uint32_t t, k, c, fils;
  };
  // For two teachers, mode 2 gives 2 slices × 2 teachers = 4, mode 3 gives 2 weeks × 2 teachers =
  // 4, and mode 4 combines both for 8. Mode 7 gives one child per share but at least two: a lone
  // class gives 2, two classes and one part give 3. Modes 0 and 5 give none.
  for (const Cas& x : {Cas{0, 2, 1, 0, 0}, Cas{1, 3, 1, 0, 3}, Cas{2, 2, 1, 0, 4},
                       Cas{3, 2, 1, 0, 4}, Cas{4, 2, 1, 0, 8}, Cas{5, 2, 1, 0, 0},
                       Cas{6, 1, 0, 2, 2}, Cas{7, 1, 1, 0, 2}, Cas{7, 1, 0, 2, 2},
                       Cas{7, 1, 0, 3, 3}, Cas{7, 1, 2, 1, 3}})
    EXPECT_EQ(Repar::NombreDeFilsAttendus(x.mode, x.t, x.k, x.c), x.fils)
        << "mode " << int{x.mode} << " t " << x.t << " k " << x.k << " c " << x.c;
}

// The children of each mode: whose they are, whose shares they take, their
// place within the parent, length and week kind.
TEST(ModesRepartition, TheChildrenOfEachModeAreLaidOutByTeacherShareAndSlice) {
  using F = Repar::TFilsPrevu;
  constexpr std::int32_t NP = 40;  // the not-placed place
  // In the expected children, week kind 0 stands for weeks A, 1 for weeks B and 2 for both.
  constexpr std::uint8_t AB = 2;
  struct Cas {
    const char* nom;
    std::uint8_t m, f;
    std::uint32_t t, k, c;
    std::int32_t d, p;
    // Each child reads: teacher index, index of the teacher whose shares it takes, index of the
    // share (-1 when the plan goes by teacher), place, length, week kind.
    std::vector<F> fils;
  };
  // When the duration does not divide evenly, the last slice takes the remainder: 3 places from
  // place 5 for two teachers give 1 place at 5, then 2 at 6. In the two-teacher modes, the shares
  // taken are those of (teacher + slice + week) modulo 2: in mode 4, teacher 1 in slice 1 of weeks
  // A takes the shares of (1+1+0) mod 2 = 0.
  for (const Cas& x : {
           Cas{"simple: one child per teacher",
               1, 0, 2, 1, 0, 2, 0, {{0, 0, -1, 0, 2, AB}, {1, 1, -1, 0, 2, AB}}},
           Cas{"alternated over four places: in the second slice each takes the other's shares",
               2, 0, 2, 1, 0, 4, 0,
               {{0, 0, -1, 0, 2, AB}, {1, 1, -1, 0, 2, AB}, {0, 1, -1, 2, 2, AB},
                {1, 0, -1, 2, 2, AB}}},
           Cas{"no mode but two teachers over enough places alternates as forced",
               0, 2, 2, 1, 0, 3, 5,
               {{0, 0, -1, 5, 1, AB}, {1, 1, -1, 5, 1, AB}, {0, 1, -1, 6, 2, AB},
                {1, 0, -1, 6, 2, AB}}},
           Cas{"simple fortnight: the first teacher his shares in A, the second's in B",
               3, 0, 2, 1, 0, 2, 0,
               {{0, 0, -1, 0, 2, 0}, {0, 1, -1, 0, 2, 1}, {1, 1, -1, 0, 2, 0},
                {1, 0, -1, 0, 2, 1}}},
           Cas{"alternated fortnight: two slices of two weeks each",
               4, 0, 2, 1, 0, 2, 0,
               {{0, 0, -1, 0, 1, 0}, {0, 1, -1, 0, 1, 1}, {1, 1, -1, 0, 1, 0},
                {1, 0, -1, 0, 1, 1}, {0, 1, -1, 1, 1, 0}, {0, 0, -1, 1, 1, 1},
                {1, 0, -1, 1, 1, 0}, {1, 1, -1, 1, 1, 1}}},
           Cas{"one teacher's fortnight: his first share in A, his second in B",
               6, 0, 1, 0, 2, 2, 0, {{0, 0, 0, 0, 2, 0}, {0, 0, 1, 0, 2, 1}}},
           Cas{"one teacher, one class, three places: one place then two",
               7, 0, 1, 1, 0, 3, 10, {{0, 0, 0, 10, 1, AB}, {0, 0, 1, 11, 2, AB}}},
           Cas{"one teacher over three parts, not placed: every child at the not-placed place",
               7, 0, 1, 0, 3, 3, NP,
               {{0, 0, 0, NP, 1, AB}, {0, 0, 1, NP, 1, AB}, {0, 0, 2, NP, 1, AB}}},
       }) {
    SCOPED_TRACE(x.nom);
    // The vectors are compared element by element, so the order of the children is checked too:
    // slice first, then teacher, then week.
    EXPECT_EQ(Repar::PlanDesFils(x.m, x.f, x.t, x.k, x.c, x.d, x.p, AB, NP), x.fils);
  }
}

// Unique names: the bare name, then "_A" ... "_Z", then "AA", "AB" ...; a
// name of 11 or 12 characters is shortened so that the suffix still tells
// the candidates apart, and a search that runs out answers empty.
TEST(ModesRepartition, APartitionNameIsMadeUniqueWithinTwelveCharacters) {
  std::set<std::string> pris;
  // Names are compared on their first 12 characters, so a suffix added beyond the twelfth would
  // never make a name free. The set is captured by reference, so names added later are seen by the
  // same predicate.
  const auto estPris = [&](const std::string& n) { return pris.count(n.substr(0, 12)) != 0; };
  // The trailing space is dropped even when the name is free.
  EXPECT_EQ(Repar::NomUnique("MATHS ", estPris), "MATHS");
  pris = {"MATHS"};
  EXPECT_EQ(Repar::NomUnique("MATHS", estPris), "MATHS_A");
  pris.insert("MATHS_A");
  EXPECT_EQ(Repar::NomUnique("MATHS", estPris), "MATHS_B");
  // Inserting "_A" again is harmless in a set. With all 26 letters taken, the search moves on to
  // two letters without the underscore, which keeps the name at the same length.
  for (char x = 'A'; x <= 'Z'; ++x) pris.insert(std::string("MATHS_") + x);
  EXPECT_EQ(Repar::NomUnique("MATHS", estPris), "MATHSAA");
  pris.insert("MATHSAA");
  EXPECT_EQ(Repar::NomUnique("MATHS", estPris), "MATHSAB");

  // Twelve characters: every suffixed candidate stays distinct.
  pris = {"ABCDEFGHIJKL"};
  // The base is cut to 10 characters to leave room for "_A", giving exactly 12.
  EXPECT_EQ(Repar::NomUnique("ABCDEFGHIJKLMN", estPris), "ABCDEFGHIJ_A");
  pris.insert("ABCDEFGHIJ_A");
  EXPECT_EQ(Repar::NomUnique("ABCDEFGHIJKL", estPris), "ABCDEFGHIJ_B");

  // Every candidate taken: none.
  EXPECT_EQ(Repar::NomUnique("X", [](const std::string&) { return true; }), "");
}

// Over the base: a mode suits a course over each of its periods, and a
// partition name is unique in its class.
class ModesSurLaBase : public CoursRepartisDeTest {
 protected:
  // The base fixture is set up before Preparer is called. The year is split into two periods,
  // weeks 1 to 19 and 20 to 52, so that a course can have different teachers in each.
  void SetUp() override {
    CoursRepartisDeTest::SetUp();
    Preparer({{1, 19}, {20, 52}});
  }
};

TEST_F(ModesSurLaBase, AModeSuitsACourseOnlyWhenItSuitsEachOfItsPeriods) {
  const std::uint32_t c = NouveauCours();
  Lier(c, e_.c6A, L::Classe);
  Lier(c, dupont_, L::Professeur);
  Lier(c, martin_, L::Professeur, Semaines(1, 19));  // the first period only
  // ModeRepartitionPossible takes no course: it answers for the current one, so the test moves to
  // the course again after each change before asking.
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  EXPECT_TRUE(Repar::ModeRepartitionPossible(Repar::ModeAucun));
  EXPECT_FALSE(Repar::ModeRepartitionPossible(Repar::ModeSimple));  // one teacher in T2
  // The two refusals come from opposite periods: ModeSimple fails on the second, which has one
  // teacher, and ModeAUnProf on the first, which has two.
  EXPECT_FALSE(Repar::ModeRepartitionPossible(Repar::ModeAUnProf));
  // This second link covers the remaining weeks, so both periods now have two teachers.
  Lier(c, martin_, L::Professeur, Semaines(20, 52));
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  EXPECT_TRUE(Repar::ModeRepartitionPossible(Repar::ModeSimple));
  EXPECT_TRUE(Repar::ModeRepartitionPossible(Repar::ModeAlterne));
  EXPECT_TRUE(Repar::ModeRepartitionPossible(Repar::ModeSimpleQ));
  // A course of the weeks A alone suits no fortnight mode.
  Fixer(c, &TCours::DomainePotentiel, WinPreference::InfosBaseCourante().SemainesQ1);
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  EXPECT_FALSE(Repar::ModeRepartitionPossible(Repar::ModeSimpleQ));
  EXPECT_TRUE(Repar::ModeRepartitionPossible(Repar::ModeSimple));

  // The walker action drops a mode the course no longer suits.
  Fixer(c, &TCours::ModeRepartition, Repar::ModeAlterneQ);
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  // The answer is false even though the mode is dropped, so it must not be read as "nothing was
  // changed"; the stored value is checked next. The course is still limited to weeks A here, which
  // rules out ModeAlterneQ.
  EXPECT_FALSE(Repar::AnnulerModeImpossible());
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::ModeRepartition), Repar::ModeAucun);
}

// Uniqueness is per class: once "MA" exists in 6A, the same name is still free in 5B. The last
// check relies on a partition that this test does not create, and the result keeps the case of the
// name asked for.
TEST_F(ModesSurLaBase, APartitionNameIsMadeUniqueInItsClass) {
  EXPECT_EQ(Repar::NomPartitionUnique("MA", e_.c6A), "MA");
  ASSERT_TRUE(WinPartition::CreerPartition("MA", e_.c6A, true));
  EXPECT_EQ(Repar::NomPartitionUnique("MA", e_.c6A), "MA_A");
  EXPECT_EQ(Repar::NomPartitionUnique("MA", e_.c5B), "MA");
  // The class's partitions compare with case ignored, as the table does.
  EXPECT_EQ(Repar::NomPartitionUnique("langues", e_.c6A), "langues_A");
}

}  // namespace
}  // namespace zem::tests
