// The courses of a calendar keep weeks made of whole periods of it, and the
// alternations the weeks and choice of their links, whatever is done to the
// calendars, their periods and the links that tie them: on the small school
// with courses, its course c2 (Dupont and 6A) in the first quarter of a
// custom calendar, c1 over the whole year.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CoursDeTest.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"

namespace zem::tests {
namespace {

namespace LAPC = WinRelationAlternancePeriodeCalendrier;
using LiensPeriodes::Tous;

class PeriodesDesCours : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    // The first calendar in quarters, the second in halves; T1 the first
    // quarter's own alternation.
    trimestres_ = CalendrierDeTest("Trimestres", 1);
    q1_ = Periode("Q1", Semaines(1, 12), trimestres_);
    q2_ = Periode("Q2", Semaines(13, 24), trimestres_);
    q3_ = Periode("Q3", Semaines(25, 52), trimestres_);
    moities_ = CalendrierDeTest("Moitiés", 2);
    s1_ = Periode("S1", Semaines(1, 18), moities_);
    s2_ = Periode("S2", Semaines(19, 52), moities_);
    ASSERT_TRUE(WinAlternance::CreerAlternance("T1", 12, WinAlternance::ToutesLesSemaines, {}));
    t1_ = WinAlternance::Unite().NumeroCourant();
    ASSERT_TRUE(WinPeriode::ModifierAlternancePeriode(q1_, t1_));
    for (const std::uint32_t c : {c1_, c2_})
      ASSERT_TRUE(WinCours::Unite().AppliquerA(
          c, [this] { return WinCours::ModifierCalendrierCoursCourant(trimestres_); }));
    ASSERT_TRUE(WinCours::Unite().AppliquerA(
        c2_, [] { return WinCours::ModifierDomainePotentielCoursCourant(Semaines(1, 12)); }));
    for (const std::uint32_t l : {ld2_, l6A_})
      ASSERT_TRUE(WinRelationCoursRessource::Unite().AppliquerA(l, [] {
        return WinRelationCoursRessource::ModifierDomaineRelationCourante(Semaines(1, 12));
      }));
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }

  static std::uint32_t Periode(const char* nom, const TypeDomaineHebdomadaire& semaines,
                               std::uint32_t calendrier) {
    EXPECT_TRUE(WinPeriode::CreerPeriode(nom, semaines, calendrier));
    return WinPeriode::Unite().NumeroCourant();
  }
  static TypeDomaineHebdomadaire SemainesCours(std::uint32_t c) {
    return Article(WinCours::Unite(), c).DomainePotentiel;
  }
  static TypeDomaineHebdomadaire SemainesLien(std::uint32_t l) {
    return Article(WinRelationCoursRessource::Unite(), l).DomaineRelation;
  }
  // The link (alternation, period, calendar) made current.
  static bool Lien(std::uint32_t a, std::uint32_t p, std::uint32_t c) {
    return LAPC::AllerALaRelation(a, p, c);
  }
  std::uint32_t Defaut() const { return WinAlternance::NumeroAlternanceParDefaut(); }

  std::uint32_t trimestres_ = 0, moities_ = 0, q1_ = 0, q2_ = 0, q3_ = 0, s1_ = 0, s2_ = 0, t1_ = 0;
};

// A change of the calendars' structure, the weeks it leaves c2 and c1 (and
// their links) and whether they stay in their calendar.
struct TChangement {
  const char* Nom;
  std::function<bool(std::uint32_t trimestres, std::uint32_t q1, std::uint32_t s1)> Faire;
  TypeDomaineHebdomadaire C2, C1;
  bool DansLeCalendrier;  // else in the second calendar
};

bool SupprimerLienParDefaut(std::uint32_t periode, std::uint32_t calendrier) {
  return LAPC::AllerALaRelation(WinAlternance::NumeroAlternanceParDefaut(), periode, calendrier) &&
         LAPC::SupprimerRelationCourante(false);
}

const TChangement CasDeChangementsDePeriodes[] = {
    // The courses take the calendar that stays: the first quarter's weeks
    // meet its first half-year only.
    {"TheCalendarDeleted",
     [](std::uint32_t trimestres, std::uint32_t, std::uint32_t) {
       return WinCalendrier::SupprimerCalendrier(trimestres, false);
     },
     Semaines(1, 18), Semaines(1, 52), false},
    // No period of the calendar holds the first quarter's weeks any more.
    {"TheCoursesPeriodDeleted",
     [](std::uint32_t, std::uint32_t q1, std::uint32_t) {
       return WinPeriode::SupprimerPeriode(q1, false);
     },
     TypeDomaineHebdomadaire{}, Semaines(13, 52), true},
    {"TheCoursesPeriodShortened",
     [](std::uint32_t, std::uint32_t q1, std::uint32_t) {
       return WinPeriode::Unite().AppliquerA(
           q1, [] { return WinPeriode::ModifierDomainePeriodeCourante(Semaines(1, 10)); });
     },
     Semaines(1, 10), Semaines({{1, 10}, {13, 52}}), true},
    // Lengthened, the first quarter meets the second, which comes along.
    {"TheCoursesPeriodLengthened",
     [](std::uint32_t, std::uint32_t q1, std::uint32_t) {
       return WinPeriode::ModifierDomaineDeLaPeriode(q1, Semaines(1, 13));
     },
     Semaines(1, 24), Semaines(1, 52), true},
    // The link of the default alternation makes the period part of the
    // calendar: deleted, the period leaves the calendar (and the base, being
    // in no other calendar).
    {"TheLinkOfTheCoursesPeriodToItsCalendarDeleted",
     [](std::uint32_t trimestres, std::uint32_t q1, std::uint32_t) {
       return SupprimerLienParDefaut(q1, trimestres);
     },
     TypeDomaineHebdomadaire{}, Semaines(13, 52), true},
    // Moved to the first half-year, which then takes the first quarter's
    // place in the calendar: the course's weeks meet it, and it meets the
    // second quarter.
    {"TheLinkOfTheCoursesPeriodMovedToAnotherPeriod",
     [](std::uint32_t trimestres, std::uint32_t q1, std::uint32_t s1) {
       return LAPC::AllerALaRelation(WinAlternance::NumeroAlternanceParDefaut(), q1, trimestres) &&
              LAPC::ModifierPeriodeRelationCourante(s1);
     },
     Semaines(1, 24), Semaines(1, 52), true},
};

void PrintTo(const TChangement& c, std::ostream* os) { *os << c.Nom; }

class ChangementsDesPeriodes : public PeriodesDesCours,
                               public ::testing::WithParamInterface<TChangement> {};

// Every table's check holds afterwards, the courses and their links are on
// the weeks of the periods their weeks meet: weeks left in no period go.
TEST_P(ChangementsDesPeriodes, TheCoursesOfTheCalendarKeepWholePeriods) {
  const TChangement& c = GetParam();
  ASSERT_TRUE(c.Faire(trimestres_, q1_, s1_));
  // A course left without weeks has no resource any more: told, as it is.
  const bool vide = c.C2.Vide();
  EXPECT_EQ(TablesIncorrectes(),
            vide ? std::vector<std::string>{"COURS"} : std::vector<std::string>{});
  Messages();
  WinCours::Unite().VerifierTable(false, true);
  EXPECT_EQ(Messages(), vide ? std::vector<std::string>{"Cours sans ressource Cours : N°" +
                                                        std::to_string(c2_) + ";"}
                             : std::vector<std::string>{});
  EXPECT_EQ(SemainesCours(c2_), c.C2);
  EXPECT_EQ(SemainesLien(ld2_), c.C2);
  EXPECT_EQ(SemainesLien(l6A_), c.C2);
  EXPECT_EQ(SemainesCours(c1_), c.C1);
  EXPECT_EQ(SemainesLien(ld1_), c.C1);
  EXPECT_EQ(Article(WinCours::Unite(), c2_).Calendrier,
            c.DansLeCalendrier ? trimestres_ : moities_);
}

INSTANTIATE_TEST_SUITE_P(, ChangementsDesPeriodes, ::testing::ValuesIn(CasDeChangementsDePeriodes),
                         [](const ::testing::TestParamInfo<TChangement>& i) {
                           return std::string(i.param.Nom);
                         });

// A calendar of a single period holds the whole year in each of its
// courses and links, those its deleted periods had left without weeks too.
TEST_F(PeriodesDesCours, ACalendarLeftWithOnePeriodGivesItsCoursesAndLinksTheWholeYear) {
  ASSERT_TRUE(WinPeriode::SupprimerPeriode(q1_, false));
  EXPECT_TRUE(SemainesCours(c2_).Vide());
  EXPECT_TRUE(SemainesLien(ld2_).Vide());
  ASSERT_TRUE(WinPeriode::SupprimerPeriode(q2_, false));
  for (const std::uint32_t c : {c1_, c2_}) EXPECT_EQ(SemainesCours(c), Semaines(1, 52)) << c;
  for (const std::uint32_t l : {ld1_, ld2_, l6A_}) EXPECT_EQ(SemainesLien(l), Semaines(1, 52)) << l;
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A class given another calendar gives it to its courses, their weeks and
// their links' grown to whole periods of it; a class left without calendar
// leaves its courses theirs, as a teaching course keeps one while the base
// holds calendars.
TEST_F(PeriodesDesCours, AClassesCalendarGoesToItsCoursesOnWholePeriods) {
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(e_.c6A, moities_));
  EXPECT_EQ(Article(WinCours::Unite(), c2_).Calendrier, moities_);
  EXPECT_EQ(SemainesCours(c2_), Semaines(1, 18));
  EXPECT_EQ(SemainesLien(l6A_), Semaines(1, 18));
  EXPECT_EQ(SemainesLien(ld2_), Semaines(1, 18));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(e_.c6A, 0));
  EXPECT_EQ(Article(WinCours::Unite(), c2_).Calendrier, moities_);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(PeriodesDesCours, APeriodLeavingACalendarTakesItsLinksThereAndGoesWhenInNoneLeft) {
  // Another calendar also holds the first quarter: only its links in the
  // first calendar go with its link of the default alternation.
  ASSERT_TRUE(LAPC::CreerRelation(Defaut(), q1_, moities_));
  ASSERT_TRUE(Lien(Defaut(), q1_, trimestres_));
  ASSERT_TRUE(LAPC::SupprimerRelationCourante(false));
  EXPECT_FALSE(LiensPeriodes::ExisteLien(t1_, q1_, trimestres_));
  EXPECT_TRUE(WinPeriode::ExistePeriode(q1_));
  EXPECT_TRUE(WinPeriode::PeriodeDansCalendrier(q1_, moities_));
  // T1 lost its only period: no weeks left; so did c2, which is told.
  EXPECT_TRUE(Article(WinAlternance::Unite(), t1_).DomaineAlternance.Vide());
  EXPECT_TRUE(SemainesCours(c2_).Vide());
  const std::vector<std::string> coursSansSemaines{"COURS"};
  EXPECT_EQ(TablesIncorrectes(), coursSansSemaines);
  // The last calendar left: the period goes.
  ASSERT_TRUE(Lien(Defaut(), q1_, moities_));
  ASSERT_TRUE(LAPC::SupprimerRelationCourante(false));
  EXPECT_FALSE(WinPeriode::ExistePeriode(q1_));
  EXPECT_EQ(TablesIncorrectes(), coursSansSemaines);
}

TEST_F(PeriodesDesCours, ALinkMovedToAPeriodOutsideTheCalendarBringsThePeriodIn) {
  // T1 moved from the first quarter to the first half-year in the first
  // calendar: the half-year joins the calendar, T1 takes its weeks.
  ASSERT_TRUE(Lien(t1_, q1_, trimestres_));
  ASSERT_TRUE(LAPC::ModifierPeriodeRelationCourante(s1_));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(Defaut(), s1_, trimestres_));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(Defaut(), q1_, trimestres_));
  EXPECT_EQ(Article(WinAlternance::Unite(), t1_).DomaineAlternance, Semaines(1, 18));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A merged base whose calendar of the same name also holds the first
// half-year brings the half-year into the first calendar: the courses of
// that calendar and their links get the weeks of the periods they now meet,
// as when a link brings the period in.
TEST_F(PeriodesDesCours, AMergeBringingAPeriodIntoACalendarKeepsItsCoursesWholePeriods) {
  bases_.Nouvelle(1);
  {
    const std::uint32_t trimestres = CalendrierDeTest("Trimestres", 1);
    for (const auto& [nom, semaines] :
         {std::pair{"Q1", Semaines(1, 12)}, {"Q2", Semaines(13, 24)}, {"Q3", Semaines(25, 52)}})
      Periode(nom, semaines, trimestres);
    const std::uint32_t moities = CalendrierDeTest("Moitiés", 2);
    const std::uint32_t s1 = Periode("S1", Semaines(1, 18), moities);
    Periode("S2", Semaines(19, 52), moities);
    ASSERT_TRUE(LAPC::CreerRelation(Defaut(), s1, trimestres));
  }
  NetBase::BaseCourante = 0;
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  bases_.Liberer(1);
  NetBase::BaseCourante = 0;
  EXPECT_TRUE(LiensPeriodes::ExisteLien(Defaut(), s1_, trimestres_));
  for (const std::uint32_t l : {ld2_, l6A_}) EXPECT_EQ(SemainesLien(l), Semaines(1, 24)) << l;
  EXPECT_EQ(SemainesCours(c2_), Semaines(1, 24));
  EXPECT_EQ(SemainesCours(c1_), Semaines(1, 52));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// The weight, the fortnight choice and the weeks of an alternation change
// only to what the denominator (36), its code and its links give.
TEST_F(PeriodesDesCours, AnAlternationTakesOnlyTheValuesItsCodeAndLinksGive) {
  namespace A = WinAlternance;
  const std::uint32_t q = A::NumeroAlternanceDeCle("WinAlternanceQ");
  struct Cas {
    const char* Nom;
    std::uint32_t Alternance;
    std::function<bool()> Modifier;
    bool Admis;
  };
  const Cas cas[] = {
      {"T1's weeks, those of its period", t1_,
       [] { return A::ModifierDomaineAlternanceCourante(Semaines(1, 12)); }, true},
      {"T1's weeks, others", t1_,
       [] { return A::ModifierDomaineAlternanceCourante(Semaines(1, 13)); }, false},
      {"Q's weeks, none", q, [] { return A::ModifierDomaineAlternanceCourante({}); }, false},
      {"T1 every week", t1_,
       [] { return A::ModifierChoixFrequenceAlternanceCourante(A::ToutesLesSemaines); }, true},
      {"T1 the first week of the fortnight", t1_,
       [] { return A::ModifierChoixFrequenceAlternanceCourante(A::PremiereSemaine); }, false},
      {"Q every week while on the full year", q,
       [] { return A::ModifierChoixFrequenceAlternanceCourante(A::ToutesLesSemaines); }, false},
      {"T1 weighs the denominator", t1_, [] { return A::ModifierNumerateurAlternanceCourante(36); },
       true},
      {"T1 weighs more", t1_, [] { return A::ModifierNumerateurAlternanceCourante(37); }, false},
      {"Q weighs half the denominator", q,
       [] { return A::ModifierNumerateurAlternanceCourante(18); }, true},
      {"Q weighs another", q, [] { return A::ModifierNumerateurAlternanceCourante(12); }, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TAlternance avant = Article(A::Unite(), c.Alternance);
    ASSERT_TRUE(A::AllerALAlternance(c.Alternance));
    EXPECT_EQ(c.Modifier(), c.Admis);
    if (!c.Admis) {
      const TAlternance apres = Article(A::Unite(), c.Alternance);
      EXPECT_EQ(apres.DomaineAlternance, avant.DomaineAlternance);
      EXPECT_EQ(apres.ChoixFrequence, avant.ChoixFrequence);
      EXPECT_EQ(apres.Numerateur, avant.Numerateur);
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zem::tests
