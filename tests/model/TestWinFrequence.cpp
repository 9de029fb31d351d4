// The week kinds of courses: between the base's week sets, week numbers and
// dates, and their texts.

#include <gtest/gtest.h>

#include <string>

#include "CalendrierDeTest.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinPreference.h"

namespace zem::tests::frequences {
namespace {

using namespace WinFrequence;

// Weeks A are the odd weeks 1 to 43 and week 44, weeks B the even weeks 2 to 42.
class Frequences : public BaseCalendrier {
 protected:
  // The parent's setup comes first, since the week sets are then written over the parameters of
  // the base it prepares.
  void SetUp() override {
    BaseCalendrier::SetUp();
    TypeInfosBase& p = WinPreference::InfosBaseCourante();
    p.SemainesQ1 = TypeDomaineHebdomadaire{};
    p.SemainesQ2 = TypeDomaineHebdomadaire{};
    for (int w = 1; w <= 43; ++w) (w % 2 ? p.SemainesQ1 : p.SemainesQ2).Inclure(w);
    // Week 44 is even yet goes with the odd ones, so a kind worked out from parity instead of the
    // base's sets would fail.
    p.SemainesQ1.Inclure(44);
    p.SemainesAnnee = Semaines(1, 44);
  }
  // The dates are read from the base, so the cases below are day offsets and hold whatever year
  // the calendar has.
  static TDateTime Premier() { return WinPreference::InfosBaseCourante().DateDebutAnnee; }
  static TDateTime Dernier() { return WinPreference::InfosBaseCourante().DateFinAnnee; }
};

TEST_F(Frequences, TheKindOfAWeekSet) {
  const struct {
    TypeDomaineHebdomadaire Semaines;
    std::uint8_t Semaine;
  } cas[] = {
      {Semaines(1, 1), SemaineA},   {Semaines({{2, 2}, {50, 52}}), SemaineB},
      {Semaines(1, 2), SemaineAB},  {TypeDomaineHebdomadaire{}, SemaineQ},
      {Semaines(45, 52), SemaineQ},
  };
  // Weeks in neither set do not count: 2 with 50 to 52 is still B, and 45 to 52 alone gives
  // SemaineQ, as the empty set does. One week of each kind is enough for SemaineAB.
  for (const auto& c : cas)
    EXPECT_EQ(SemaineDeDomaine(c.Semaines), c.Semaine) << c.Semaines.EnChaine();
  TypeDomaineHebdomadaire d = Semaines(9, 9);
  DomaineDeSemaine(SemaineA, d);
  EXPECT_EQ(d, WinPreference::InfosBaseCourante().SemainesQ1);
  DomaineDeSemaine(SemaineAB, d);
  EXPECT_EQ(d, Semaines(1, 44));
  // SemaineQ empties the domain, whereas the unknown kind 7 below leaves it untouched.
  DomaineDeSemaine(SemaineQ, d);
  EXPECT_TRUE(d.Vide());
  d = Semaines(9, 9);
  DomaineDeSemaine(7, d);
  EXPECT_EQ(d, Semaines(9, 9));
}

TEST_F(Frequences, TheKindOfAWeekNumberAndOfADate) {
  EXPECT_EQ(SemaineDeNumero(1), SemaineA);
  EXPECT_EQ(SemaineDeNumero(2), SemaineB);
  EXPECT_EQ(SemaineDeNumero(45), SemaineQ);
  // A number past the last week of a year is accepted and has no kind.
  EXPECT_EQ(SemaineDeNumero(56), SemaineQ);
  const struct {
    double Jours;  // from the first day of the year
    std::uint8_t Semaine;
    bool A, B;
  } cas[] = {
      {0, SemaineA, true, false},
      {6, SemaineA, true, false},
      {7, SemaineB, false, true},
      {-6, SemaineA, true, false},  // the six days before the year are in its first week
      {-7, SemaineQ, false, false},
      {-8, SemaineQ, false, false},
      {300, SemaineA, true, false},  // week 43
  };
  // Day 300 is in week 300 / 7 + 1 = 43, an odd one, so A. Day 7 opens week 2, so B. Day -7 is the
  // first one too early for week 1.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Jours);
    EXPECT_EQ(SemaineDeDate(Premier() + c.Jours), c.Semaine);
    EXPECT_EQ(DateEnSemaineA(Premier() + c.Jours), c.A);
    EXPECT_EQ(DateEnSemaineB(Premier() + c.Jours), c.B);
  }
  // The last day of the year: no kind, but its week (44, a week A) is tested;
  // the day after is out of the year.
  EXPECT_EQ(NumeroSemaineDeDate(Dernier()), 44);
  EXPECT_EQ(SemaineDeDate(Dernier()), SemaineQ);
  EXPECT_TRUE(DateEnSemaineA(Dernier()));
  EXPECT_FALSE(DateEnSemaineA(Dernier() + 1));
  EXPECT_FALSE(DateEnSemaineB(Dernier() + 1));
}

TEST_F(Frequences, ChoicesAndKindsOneIntoTheOther) {
  EXPECT_EQ(ChoixFrequenceDeSemaine(SemaineA), 1);
  EXPECT_EQ(ChoixFrequenceDeSemaine(SemaineB), 2);
  EXPECT_EQ(ChoixFrequenceDeSemaine(SemaineAB), 0);
  // The two conversions are not inverses: SemaineQ becomes choice 0, which comes back as
  // SemaineAB.
  EXPECT_EQ(ChoixFrequenceDeSemaine(SemaineQ), 0);
  EXPECT_EQ(SemaineDeChoixSemaine(1), SemaineA);
  EXPECT_EQ(SemaineDeChoixSemaine(2), SemaineB);
  EXPECT_EQ(SemaineDeChoixSemaine(0), SemaineAB);
  // A choice outside 0 to 2 falls back to SemaineAB.
  EXPECT_EQ(SemaineDeChoixSemaine(3), SemaineAB);
}

TEST_F(Frequences, Texts) {
  EXPECT_EQ(TexteChoixSemaine(0), "");
  EXPECT_EQ(TexteChoixSemaine(1), "S1");
  EXPECT_EQ(TexteChoixSemaine(2), "S2");
  // Choice 3 has a short text but no long name, as the check on NomChoixFrequence(3) shows.
  EXPECT_EQ(TexteChoixSemaine(3), "H");
  EXPECT_EQ(NomChoixFrequence(0), "Toutes les semaines");
  EXPECT_EQ(NomChoixFrequence(3), "");
  // Bit i of the mask stands for choice i: 0b101 has bits 0 and 2, hence the names of choices 0
  // and 2, in that order.
  EXPECT_EQ(TexteEnsembleChoixFrequence(0b101), "[Toutes les semaines, Semaine B]");
  EXPECT_EQ(TexteEnsembleChoixFrequence(0b110), "[Semaine A, Semaine B]");
  EXPECT_EQ(TexteEnsembleChoixFrequence(0), "[]");
  EXPECT_EQ(NomFrequenceDeSemaine(SemaineA), "Semaine A");
  EXPECT_EQ(NomFrequenceDeSemaine(SemaineAB), "Toutes les semaines");
  EXPECT_EQ(NomFrequenceDeSemaine(SemaineQ), "");
  // Starts with another text so that the first call is seen to write its result.
  std::string texte = "inchangé";
  LibelleTechniqueSemaine(SemaineQ, texte);
  EXPECT_EQ(texte, "SemaineQ");
  LibelleTechniqueSemaine(4, texte);
  EXPECT_EQ(texte, "SemaineQ");
  // The table is indexed by the kind, not by the choice.
  EXPECT_EQ(std::string(LibellesSemaine[SemaineAB]), "H");
}

}  // namespace
}  // namespace zem::tests::frequences
