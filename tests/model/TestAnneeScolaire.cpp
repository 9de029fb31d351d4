// The school year and its weeks: the dates aligned on whole weeks for every
// first day of the week, the weeks of dates, the first and last days of a
// week, the weeks of the year, and the weeks of each frequency carried over
// to new dates or read from one flag per week.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "BaseDeTest.h"
#include "framework/Calendrier.h"
#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"

namespace zem::tests::anneescolaire {
namespace {

using D = TypeDomaineHebdomadaire;

D Suite(int a, int b) { return D::Intervalle(a, b); }
D Liste(std::initializer_list<int> semaines) {
  D d;
  for (int w : semaines) d.Inclure(w);
  return d;
}
D Pas2(int a, int b) {
  D d;
  for (int w = a; w <= b; w += 2) d.Inclure(w);
  return d;
}

class AnneeScolaire : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  TypeInfosBase& P() { return WinPreference::InfosBaseCourante(); }
  BasesDeTest bases_{false};
};

TEST_F(AnneeScolaire, DatesAreAlignedOnWholeWeeksWhateverTheFirstDayOfTheWeek) {
  // 1 September 2025 is a Monday: the starts run over every day of a week,
  // the lengths over short years, a year of exactly 52 weeks and longer ones.
  const TDateTime lundi = EncodeDate(2025, 9, 1);
  for (int premier = 1; premier <= 7; ++premier) {
    const int veille = premier == 1 ? 7 : premier - 1;
    for (int decalage = 0; decalage < 7; ++decalage) {
      for (int longueur : {6, 100, 363, 364, 370, 371, 400}) {
        SCOPED_TRACE(::testing::Message() << "first day " << premier << ", start +" << decalage
                                          << ", " << longueur << " days");
        TypeInfosBase r = P();
        r.PremierJourDeLaSemaine = premier;
        const TDateTime debut = lundi + decalage;
        r.DateDebutAnnee = debut + 0.75;  // a time of day is dropped
        r.DateFinAnnee = debut + longueur;
        WinPreference::AlignerAnneeSurSemaines(r);
        EXPECT_EQ(DayOfWeek(r.DateDebutAnnee), premier);
        EXPECT_EQ(DayOfWeek(r.DateFinAnnee), veille);
        EXPECT_LE(r.DateDebutAnnee, debut);
        EXPECT_GT(r.DateDebutAnnee, debut - 7);
        EXPECT_LE(r.DateFinAnnee - r.DateDebutAnnee, 363);
        const int semaines =
            TMethodesCalendrier::NumeroSemaine(false, r.DateFinAnnee, r.DateDebutAnnee);
        EXPECT_LE(semaines, 52);
        // A year that fits in 52 weeks keeps its last day (moved to the end
        // of its week); a longer one is cut to 52 weeks.
        if (debut + longueur - r.DateDebutAnnee < 364 - 6) {
          EXPECT_GE(r.DateFinAnnee, debut + longueur);
          EXPECT_LT(r.DateFinAnnee, debut + longueur + 7);
        }
        if (debut + longueur - r.DateDebutAnnee >= 364) {
          EXPECT_EQ(r.DateFinAnnee, r.DateDebutAnnee + 363);
        }
        // A normalised year stays as it is.
        const TypeInfosBase avant = r;
        WinPreference::AlignerAnneeSurSemaines(r);
        EXPECT_EQ(r.DateDebutAnnee, avant.DateDebutAnnee);
        EXPECT_EQ(r.DateFinAnnee, avant.DateFinAnnee);
      }
    }
  }
  // The case as a user meets it: a Wednesday start with weeks from Monday
  // goes back to the Monday, a Tuesday end forward to the Sunday, and a
  // year of 53 weeks is cut.
  TypeInfosBase r = P();
  r.PremierJourDeLaSemaine = 2;
  r.DateDebutAnnee = EncodeDate(2025, 9, 3);
  r.DateFinAnnee = EncodeDate(2026, 9, 8);
  WinPreference::AlignerAnneeSurSemaines(r);
  EXPECT_EQ(r.DateDebutAnnee, EncodeDate(2025, 9, 1));
  EXPECT_EQ(r.DateFinAnnee, EncodeDate(2025, 9, 1) + 363);
  r.DateFinAnnee = EncodeDate(2026, 7, 7);
  WinPreference::AlignerAnneeSurSemaines(r);
  EXPECT_EQ(r.DateFinAnnee, EncodeDate(2026, 7, 12));
}

TEST_F(AnneeScolaire, DatesGiveTheirWeeksAndWeeksTheirDays) {
  // Weeks from Monday 1 September 2025.
  P().PremierJourDeLaSemaine = 2;
  const TDateTime lundi = EncodeDate(2025, 9, 1);
  struct Cas {
    int jours;  // from the first day
    int semaine;
    int debut, fin;  // the days of its week, from the first day
  };
  const std::vector<Cas> cas = {
      {0, 1, 0, 6},        {6, 1, 0, 6},        {7, 2, 7, 13},
      {-1, 0, -7, -1},     {-7, 0, -7, -1},     {-8, -1, -14, -8},
      {363, 52, 357, 363}, {364, 53, 364, 370}, {100, 15, 98, 104},
  };
  for (const Cas& c : cas) {
    const TDateTime d = lundi + c.jours;
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, d, lundi), c.semaine) << c.jours;
    EXPECT_EQ(WinPreference::DebutDeSemaine(d + 0.5), lundi + c.debut) << c.jours;
    EXPECT_EQ(WinPreference::FinDeSemaine(d), lundi + c.fin) << c.jours;
  }
  // Weeks from Sunday: the week ends on a Saturday.
  P().PremierJourDeLaSemaine = 1;
  const TDateTime mercredi = EncodeDate(2025, 9, 3);
  EXPECT_EQ(WinPreference::DebutDeSemaine(mercredi), EncodeDate(2025, 8, 31));
  EXPECT_EQ(WinPreference::FinDeSemaine(mercredi), EncodeDate(2025, 9, 6));
  EXPECT_EQ(WinPreference::FinDeSemaine(EncodeDate(2025, 9, 6)), EncodeDate(2025, 9, 6));
  // Weeks from Saturday: the week ends on a Friday.
  P().PremierJourDeLaSemaine = 7;
  EXPECT_EQ(WinPreference::DebutDeSemaine(mercredi), EncodeDate(2025, 8, 30));
  EXPECT_EQ(WinPreference::FinDeSemaine(mercredi), EncodeDate(2025, 9, 5));
}

TEST_F(AnneeScolaire, TheYearHasTheWeeksUpToItsLastDay) {
  struct Cas {
    int jours;  // last day - first day
    D semaines;
  };
  const std::vector<Cas> cas = {
      {6, Suite(1, 1)},    {209, Suite(1, 30)}, {307, Suite(1, 44)},
      {356, Suite(1, 51)}, {363, Suite(1, 52)}, {370, Suite(1, 52)},
  };
  for (const Cas& c : cas) {
    P().DateFinAnnee = P().DateDebutAnnee + c.jours;
    EXPECT_EQ(WinDomaine::SemainesAnneeScolaire(), c.semaines) << c.jours;
    WinDomaine::CalculerSemainesDeLAnnee();
    EXPECT_EQ(WinDomaine::SemainesDeLAnnee, c.semaines) << c.jours;
  }
}

TEST_F(AnneeScolaire, FrequencyWeeksFollowNewDates) {
  struct Cas {
    const char* nom;
    D a, b, feriees;
    int debut, fin, ancienne;  // weeks of the old numbering
    D a2, b2;
  };
  const std::vector<Cas> cas = {
      {"same dates: the weeks A and B copied", Pas2(1, 43), Pas2(2, 44), Liste({8, 9, 45}), 1, 44,
       44, Pas2(1, 43), Pas2(2, 44)},
      {"two weeks earlier: the new weeks lead into week A",
       Pas2(1, 43),
       Pas2(2, 44),
       {},
       -1,
       44,
       44,
       Pas2(1, 45),
       Pas2(2, 46)},
      {"three weeks earlier: B A B, then the old week A",
       Pas2(1, 43),
       Pas2(2, 44),
       {},
       -2,
       44,
       44,
       Pas2(2, 46),
       Liste({1, 3}) + Pas2(5, 47)},
      {"one week earlier, the old first week a week B",
       Pas2(2, 44),
       Pas2(1, 43),
       {},
       0,
       44,
       44,
       Pas2(1, 45),
       Pas2(2, 44)},
      {"earlier without weeks A or B: from A, odd", {}, {}, {}, -2, 44, 44, Pas2(1, 3), Liste({2})},
      {"earlier without weeks A or B: from A, even",
       {},
       {},
       {},
       -1,
       44,
       44,
       Liste({1}),
       Liste({2})},
      {"later start: the weeks move back",
       Pas2(1, 43),
       Pas2(2, 44),
       {},
       3,
       44,
       44,
       Pas2(1, 41),
       Pas2(2, 42)},
      {"longer year after a last week B: A, B...",
       Pas2(1, 43),
       Pas2(2, 44),
       {},
       1,
       47,
       44,
       Pas2(1, 47),
       Pas2(2, 46)},
      {"longer year after a last week A: B, A...",
       Pas2(1, 43),
       Pas2(2, 42),
       {},
       1,
       46,
       44,
       Pas2(1, 43) + Liste({46}),
       Pas2(2, 42) + Liste({45})},
      {"longer year without weeks A or B: from A", {}, {}, {}, 1, 46, 44, Liste({45}), Liste({46})},
      {"holidays across the year's ends stay in their kinds", Pas2(1, 43) - Liste({1, 43}),
       Pas2(2, 44) - Liste({44}), Liste({1, 44}), 1, 44, 44, Pas2(3, 41), Pas2(2, 42)},
      {"shorter year: the weeks after its end are dropped",
       Pas2(1, 43),
       Pas2(2, 44),
       {},
       1,
       30,
       44,
       Pas2(1, 29),
       Pas2(2, 30)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    P().SemainesQ1 = c.a;
    P().SemainesQ2 = c.b;
    P().SemainesFeriees = c.feriees;
    const WinDomaine::TSemainesFrequences f =
        WinDomaine::DecalerSemainesFrequences(c.debut, c.fin, c.ancienne);
    EXPECT_EQ(f[0], Suite(1, 52) - c.feriees);
    EXPECT_EQ(f[1], c.a2);
    EXPECT_EQ(f[2], c.b2);
    EXPECT_TRUE((f[1] * f[2]).Vide());
  }
}

TEST_F(AnneeScolaire, FrequencyWeeksFromOneFlagPerWeek) {
  std::array<bool, 52> drapeaux{};
  for (int w : {1, 2, 5, 52}) drapeaux[static_cast<std::size_t>(w - 1)] = true;
  const WinDomaine::TSemainesFrequences f = WinDomaine::SemainesFrequencesDeTableau(drapeaux);
  EXPECT_EQ(f[0], Suite(1, 52));
  EXPECT_EQ(f[1], Liste({1, 2, 5, 52}));
  EXPECT_EQ(f[2], Suite(1, 52) - Liste({1, 2, 5, 52}));
}

}  // namespace
}  // namespace zem::tests::anneescolaire
