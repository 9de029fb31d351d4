// The period bar as a model: a row per calendar (two at most, a third
// calendar left without a row), the choice of a period by weeks picked in a
// row, the period shown in every calendar that holds it, the base marked
// modified only when the period changes, and the names, hints and colours
// of the segments.

#include <functional>

#include "CalendrierDeBase.h"
#include "calendar/BarrePeriodes.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"

namespace zem::tests {
namespace {

namespace B = BarrePeriodes;

class BarrePeriodes_ : public SurBaseCalendrier {
 protected:
  void SetUp() override {
    SurBaseCalendrier::SetUp();
    ancien_ = UniteTable::Services.SignalerBaseModifiee;
    UniteTable::Services.SignalerBaseModifiee = [this] { ++modifications_; };
    trimestres_ = Calendrier(1, "Trimestres");
    t1_ = Periode(trimestres_, "T1", Suites({{1, 13}}));
    t2_ = Periode(trimestres_, "T2", Suites({{14, 26}}));
    t3_ = Periode(trimestres_, "T3", Suites({{27, 44}}));
    semestres_ = Calendrier(2, "Semestres");
    s1_ = Periode(semestres_, "S1", Suites({{1, 22}}));
    s2_ = Periode(semestres_, "S2", Suites({{23, 44}}));
    WinDomaine::PeriodeSelectionnee = 0;
    WinDomaine::SemainesSelectionnees = WinPeriode::AnneeComplete;
    modifications_ = 0;
  }
  void TearDown() override {
    UniteTable::Services.SignalerBaseModifiee = ancien_;
    SurBaseCalendrier::TearDown();
  }
  std::uint32_t trimestres_ = 0, semestres_ = 0, t1_ = 0, t2_ = 0, t3_ = 0, s1_ = 0, s2_ = 0;
  int modifications_ = 0;

 private:
  std::function<void()> ancien_;
};

TEST_F(BarrePeriodes_, EachCalendarHasARowOfItsPeriodsAndAThirdHasNone) {
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Autre", WinCalendrier::ModelePersonnalise, 3));
  modifications_ = 0;
  const B::TContenu c = B::Remplir();
  ASSERT_EQ(c.Rangees.size(), 2u) << "a third calendar has no row";
  EXPECT_EQ(c.Rangees[0].Calendrier, trimestres_);
  EXPECT_EQ(c.Rangees[1].Calendrier, semestres_);
  ASSERT_EQ(c.Rangees[0].Periodes.size(), 3u);
  EXPECT_EQ(c.Rangees[0].Periodes[1].Periode, t2_);
  EXPECT_EQ(c.Rangees[0].Periodes[1].Semaines, Suites({{14, 26}}));
  EXPECT_EQ(c.Rangees[1].Periodes.size(), 2u);
  EXPECT_EQ(c.Rangees[0].Couvertes, Suites({{1, 44}}));
  EXPECT_EQ(B::SemainesDesCalendriers[0], Suites({{1, 44}}));
  EXPECT_FALSE(c.Selectionne);
  EXPECT_FALSE(c.PremierJour.empty());
  // Weeks picked in the row of the third calendar choose nothing.
  EXPECT_EQ(B::ChoisirPeriode(3, Suites({{14, 15}})), WinPeriode::AnneeComplete);
  EXPECT_EQ(modifications_, 0);
}

TEST_F(BarrePeriodes_, PickingWeeksChoosesTheWholePeriodAndOnlyAChangeMarksTheBase) {
  struct Cas {
    int Rang;
    TypeDomaineHebdomadaire Semaines;
    std::uint32_t TrimestresPeriode;  // 0: the whole year
    TypeDomaineHebdomadaire Montrees;
    int Modifications;
  };
  const TypeDomaineHebdomadaire annee = WinPeriode::AnneeComplete;
  const Cas cas[] = {
      {1, Suites({{15, 40}}), 2, Suites({{14, 26}}), 1},  // starts inside T2: T2 whole
      {1, Suites({{14, 16}}), 2, Suites({{14, 26}}), 1},  // T2 again: no change
      {2, Suites({{23, 23}}), 5, Suites({{23, 44}}), 2},  // S2
      {2, annee, 0, annee, 3},                            // the whole year
      {2, annee, 0, annee, 3},                            // the whole year again
      {1, Suites({{50, 52}}), 0, annee, 3},               // no period holds week 50
  };
  const std::uint32_t periodes[] = {0, t1_, t2_, t3_, s1_, s2_};
  for (const Cas& c : cas) {
    EXPECT_EQ(B::ChoisirPeriode(c.Rang, c.Semaines), c.Montrees) << c.Semaines.EnChaine();
    const std::uint32_t attendue = c.TrimestresPeriode ? periodes[c.TrimestresPeriode]
                                                       : WinPeriode::NumeroPeriodeAnneeComplete();
    EXPECT_EQ(WinDomaine::PeriodeSelectionnee, attendue) << c.Semaines.EnChaine();
    EXPECT_EQ(WinDomaine::SemainesSelectionnees, c.Montrees);
    EXPECT_EQ(modifications_, c.Modifications) << c.Semaines.EnChaine();
    EXPECT_EQ(B::Choix, c.TrimestresPeriode ? B::ChoixUnePeriode : B::ChoixAnneeComplete);
  }
  // The period shown is chosen in the rows of the calendars that hold it.
  B::ChoisirPeriode(1, Suites({{1, 2}}));
  B::TContenu contenu = B::Remplir();
  EXPECT_TRUE(contenu.Selectionne);
  EXPECT_EQ(contenu.Rangees[0].Choisies, Suites({{1, 13}}));
  EXPECT_TRUE(contenu.Rangees[1].Choisies.Vide());
}

TEST_F(BarrePeriodes_, ASegmentIsNamedHintedAndColouredAsItsPeriod) {
  const auto tient = [](const std::string&) { return true; };
  const auto tientPas = [](const std::string&) { return false; };
  ASSERT_TRUE(WinPeriode::AllerALaPeriode(t2_));
  ASSERT_TRUE(WinPeriode::ModifierAbreviationPeriodeCourante("T2"));
  ASSERT_TRUE(WinPeriode::ModifierCouleurPeriodeCourante(0x00FF00));
  EXPECT_EQ(B::NomSegment(1, Suites({{14, 26}}), tient), "T2");
  EXPECT_EQ(B::NomSegment(1, Suites({{20, 26}}), tientPas), "T2") << "its abbreviation";
  EXPECT_EQ(B::InfoSegment(1, Suites({{14, 26}})), "T2");
  EXPECT_EQ(B::CouleurSegment(1, Suites({{14, 26}})), 0x00FF00u);
  // Weeks no period holds.
  EXPECT_EQ(B::NomSegment(1, Suites({{50, 52}}), tient), " ");
  EXPECT_EQ(B::InfoSegment(2, Suites({{50, 52}})), " ");
  EXPECT_EQ(B::CouleurSegment(2, Suites({{50, 52}})), 0xFFFFFFu);
  // The school year is read as the whole year.
  EXPECT_EQ(B::InfoSegment(1, WinDomaine::SemainesDeLAnnee),
            WinPeriode::LibellePeriode(WinPeriode::NumeroPeriodeAnneeComplete()));
}

}  // namespace
}  // namespace zem::tests
