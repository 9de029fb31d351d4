// The weeks Q1 and Q2 on a small school of 44 weeks with placed fortnight
// courses: the week tables, then each change as a before -> change -> after
// table whose every table's check passes; a change that fails part way
// leaves the base as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CalendrierDeBase.h"
#include "calendar/WinAffFrequence.h"
#include "framework/Ensemble.h"
#include "framework/Garde.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests::quinzaines {
namespace {

namespace Q = WinAffFrequence;
using D = TypeDomaineHebdomadaire;

using generateur::TablesIncorrectes;

// The call is made afresh each time, so a caller reads the record of the base that is current
// then, even after SetUp has built another.
TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }


D Semaines(std::initializer_list<int> w) {
  D d;
  for (const int s : w) d.Inclure(s);
  return d;
}

// A table by hand: week w sits at index w - 1, the weeks in `uns` get 1, the others 2, and those
// after `jusqua` 0. The zeros are written last, so they win over a week listed in `uns`.
// Tableau({1, 3}, 4) gives 1, 2, 1, 2, then 0 up to week 52.
Q::TTableauQuinzaines Tableau(std::initializer_list<int> uns, int jusqua) {
  Q::TTableauQuinzaines t{};
  t.fill(2);
  for (const int w : uns) t[static_cast<std::size_t>(w - 1)] = 1;
  for (int w = jusqua + 1; w <= 52; ++w) t[static_cast<std::size_t>(w - 1)] = 0;
  return t;
}

// The first `n` weeks of a table, as the tests write them.
std::vector<int> Debut(const Q::TTableauQuinzaines& t, int n) {
  return {t.begin(), t.begin() + n};
}

// The tables are worked out without a base: each case compares its first 14 weeks, enough to see
// both sides of a change around week 10.
TEST(TableauQuinzaines, CyclicFillingAndHolidayChanges) {
  struct Cas {
    const char* nom;
    std::function<Q::TTableauQuinzaines()> tableau;
    std::vector<int> attendu;  // weeks 1..14
  };
  // The plain alternation, week 1 being 1 and week 2 being 2. The lambdas below hold it by
  // reference and several cases start from it, so it must stay unchanged.
  const Q::TTableauQuinzaines alterne = Q::TableauCyclique({});
  const Cas cas[] = {
      {"no holiday week", [&] { return alterne; }, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
      {"a holiday week 3 takes the kind of week 4",
       [] { return Q::TableauCyclique(Semaines({3})); },
       {1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}},
      {"week 10 joins the holidays, carried on: the later weeks flip",
       [&] { return Q::TableauApresFeriees(alterne, {}, Semaines({10}), true); },
       {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 2, 1}},
      {"week 10 joins the holidays, not carried on: nothing moves",
       [&] { return Q::TableauApresFeriees(alterne, {}, Semaines({10}), false); },
       {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
      {"weeks 10 and 11 leave the holidays, not carried on: they alternate from 10",
       [] {
         // Weeks 9 to 14 start as 1, 1, 1, 2, 1, 2. Week 10 keeps its 1 and week 11 becomes 2,
         // while weeks 12 to 14 stay, so two equal kinds now stand side by side at 9-10 and at
         // 11-12.
         return Q::TableauApresFeriees(Tableau({1, 3, 5, 7, 9, 10, 11, 13}, 14),
                                       Semaines({10, 11}), {}, false);
       },
       {1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 2, 1, 2}},
      {"week 10 leaves the holidays, carried on: the later weeks flip",
       [] {
         // Here weeks 10 and 11 are both 2, the holiday having shared the kind of the week after
         // it. Once week 10 counts again, week 11 must turn to 1 and each later week with it.
         return Q::TableauApresFeriees(Tableau({1, 3, 5, 7, 9, 12, 14}, 14), Semaines({10}), {},
                                       true);
       },
       {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
      {"week 10 leaves the holidays, not carried on: nothing moves",
       [] {
         // The same start as the case before, but the expected table is the starting one: weeks 10
         // and 11 both stay 2.
         return Q::TableauApresFeriees(Tableau({1, 3, 5, 7, 9, 12, 14}, 14), Semaines({10}), {},
                                       false);
       },
       {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 2, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Debut(c.tableau(), 14), c.attendu);
  }
  // The sets of a table leave the holiday weeks out of all three.
  const auto f = Q::SemainesDeTableau(Q::TableauCyclique(Semaines({3})), Semaines({3}));
  // Week 3 does have a kind in the table, so the holidays are passed a second time to keep it out
  // of the sets.
  EXPECT_FALSE(f[0].Contient(3) || f[1].Contient(3) || f[2].Contient(3));
  // Week 3 does not use up a turn: week 4 is 1 and week 5 is 2, hence f[1] and f[2]. f[0] takes in
  // weeks up to the 52nd.
  EXPECT_TRUE(f[1].Contient(4) && f[2].Contient(5) && f[0].Contient(52));
}

// What the tests compare of the school before and after a change.
struct Ecole {
  // The order of the members matters: Etat() fills them by position.
  D q1, q2, toutes, feriees;
  D coursA, coursA3, coursB, coursNonPlace;  // their weeks in the grid
  bool a3Place = false;
  // Compares every member, so a member added here is checked at once by the test of failed
  // changes. The printed form gives only Q1, Q2 and the three placed courses.
  friend bool operator==(const Ecole&, const Ecole&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Ecole& e) {
    return o << "Q1 " << ::testing::PrintToString(e.q1.Octets) << " Q2 "
             << ::testing::PrintToString(e.q2.Octets) << " A "
             << ::testing::PrintToString(e.coursA.Octets) << " A3 "
             << ::testing::PrintToString(e.coursA3.Octets) << (e.a3Place ? " placed" : " unplaced")
             << " B " << ::testing::PrintToString(e.coursB.Octets);
  }
};

// A school with one class and four courses: A and A3 placed on Q1 weeks, B on Q2 weeks, and one
// left unplaced. A3 has only weeks 1 and 2 to run in, so it depends on week 1 staying Q1.
class Quinzaines : public SurBaseCalendrier {
 protected:
  void SetUp() override {
    SurBaseCalendrier::SetUp();
    reponses_.ReponseParDefaut(mrYes);
    // The holiday weeks of a new base are those after its 44 weeks.
    Q::ReinitialiserQuinzaines(false);
    // Courses A and B are created over the complete year, yet the tests find them only on weeks 1
    // to 44, those that are not holidays.
    const D annee = WinPeriode::AnneeComplete;
    k_ = Calendrier(1, "Perso");
    // Weeks 1 and 2 form a period of their own, which gives A3 and the unplaced course a span
    // holding a single week of each kind.
    Periode(k_, "Un", Suites({{1, 2}}));
    Periode(k_, "Deux", Suites({{3, 44}}));
    classe_ = Classe("3A", k_);
    // The three placed courses share the class, so each gets a different place.
    coursA_ = Place(annee, WinFrequence::SemaineA, 28);
    coursA3_ = Place(Suites({{1, 2}}), WinFrequence::SemaineA, 30);
    coursB_ = Place(annee, WinFrequence::SemaineB, 32);
    // This course is marked for the Q1 weeks without being placed. The mark is written straight
    // into its record, which must first be made current because the buffer holds the current
    // course.
    nonPlace_ = Cours(k_, Suites({{1, 2}}), classe_);
    ASSERT_TRUE(WinCours::AllerAuCours(nonPlace_));
    WinCours::Unite().Tampon()->Periode = WinFrequence::SemaineA;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // Creates a course for the class and puts it at `place`. The new course must be current before
  // PlacerCoursCourant, which takes no course number. It is then looked up again and the table
  // checked, so a bad setup shows here rather than in a later comparison.
  std::uint32_t Place(const D& semaines, std::uint8_t periode, std::int32_t place) {
    const std::uint32_t c = Cours(k_, semaines, classe_);
    EXPECT_TRUE(WinCours::AllerAuCours(c));
    WinCours::PlacerCoursCourant(WinCours::Pose, false, D::Intervalle(1, 52), periode, place);
    EXPECT_TRUE(WinCours::AllerAuCours(c));
    EXPECT_TRUE(WinCours::Unite().VerifierTable(false, false)) << place;
    return c;
  }
  // Moves the unit to course `c` and returns a reference into its buffer, not a copy. A caller
  // that needs the values after another move must copy them first, as the every-week test does
  // with `avant`.
  static const TCours& Enregistrement(std::uint32_t c) {
    EXPECT_TRUE(WinCours::AllerAuCours(c));
    return *WinCours::Unite().Tampon();
  }
  // Takes the snapshot by value. Braces evaluate their items from left to right, so each set of
  // weeks is copied before the next lookup moves the buffer. The current course is changed on the
  // way, ending on A3.
  Ecole Etat() const {
    const TypeInfosBase& i = Infos();
    return {i.SemainesQ1,
            i.SemainesQ2,
            i.SemainesAnnee,
            i.SemainesFeriees,
            Enregistrement(coursA_).DomaineCours,
            Enregistrement(coursA3_).DomaineCours,
            Enregistrement(coursB_).DomaineCours,
            Enregistrement(nonPlace_).DomaineCours,
            WinCours::EstPlace(Enregistrement(coursA3_).Etat)};
  }
  std::uint32_t k_ = 0, classe_ = 0, coursA_ = 0, coursA3_ = 0, coursB_ = 0, nonPlace_ = 0;
};

// A holiday over the whole of week 10.
void FerieSemaine10() {
  // Day 63 is 9 x 7 days after the start, the first day of week 10, and day 69 is its last. ASSERT
  // needs a function returning void, hence this helper outside the lambdas that return bool; a
  // failure leaves only the helper. The week sets follow when the caller recalculates them.
  const TDateTime d = Infos().DateDebutAnnee;
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(d + 63, d + 69));
}

TEST_F(Quinzaines, PlacedCoursesFollowEveryChangeOfTheWeeks) {
  const D vacances = Suites({{45, 52}});
  struct Cas {
    const char* nom;
    // The scripted answer to the question put during the change. The two cases with a holiday in
    // week 10 differ by this alone.
    std::int32_t reponse;
    std::function<bool()> operation;
    D q1, q2;
    bool a3Place;
  };
  const Cas cas[] = {
      {"week 1 made a Q2 week: the course of weeks 1 and 2 alone leaves the grid",
       mrYes,
       [] {
         // A3 may run in weeks 1 and 2 and is held to Q1. With both weeks in Q2 nothing is left
         // for it, so its weeks are expected empty and its place lost.
         Q::TTableauQuinzaines t = Q::LireTableauQuinzaines();
         t[0] = 2;
         return Q::AppliquerTableauQuinzaines(t, true);
       },
       UneSurDeux(1, 43, {1}),
       UneSurDeux(2, 44) + Semaines({1}),
       false},
      {"a holiday in week 10, the alternation carried on",
       mrYes,
       [] {
         // With Yes, week 10 drops out and the next week takes its turn: week 9 is Q1, week 11 Q2,
         // week 12 Q1. The weeks before 10 do not move.
         FerieSemaine10();
         return Q::RecalculerSemainesFeriees(true, true);
       },
       UneSurDeux(1, 9) + UneSurDeux(12, 44),
       UneSurDeux(2, 8) + UneSurDeux(11, 43),
       true},
      {"a holiday in week 10, the alternation not carried on",
       mrNo,
       [] {
         // With No, the later weeks keep their kind: week 10 only leaves Q2, so weeks 9 and 11 are
         // both Q1.
         FerieSemaine10();
         return Q::RecalculerSemainesFeriees(true, true);
       },
       UneSurDeux(1, 43),
       UneSurDeux(2, 44, {10}),
       true},
      {"the weeks flipped, then the default definition again",
       mrYes,
       [] {
         Q::TTableauQuinzaines t = Q::LireTableauQuinzaines();
         // Swaps 1 and 2: 1 % 2 + 1 = 2 and 2 % 2 + 1 = 1. The default definition is asked for
         // only if the swap succeeded, and must bring back the opening weeks and A3's place.
         for (auto& v : t) v = static_cast<std::uint8_t>(v % 2 + 1);
         return Q::AppliquerTableauQuinzaines(t, true) && Q::ReinitialiserQuinzaines(true);
       },
       UneSurDeux(1, 43),
       UneSurDeux(2, 44),
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The framework ran SetUp once before the body, so each case first takes that base down and
    // builds another; the last one is left to the framework's own TearDown. The answer is set
    // after SetUp, which puts mrYes back.
    TearDown();
    SetUp();
    reponses_.ReponseParDefaut(c.reponse);
    // A teacher unavailable on the Q1 weeks.
    const std::uint32_t prof = Indisponible("UN", UneSurDeux(1, 43));
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    const Ecole avant = Etat();
    // These fix the starting point. If it were wrong, the comparisons after the change would prove
    // nothing, so the test stops here.
    ASSERT_EQ(avant.q1, UneSurDeux(1, 43));
    ASSERT_EQ(avant.coursA, UneSurDeux(1, 43));
    ASSERT_EQ(avant.coursA3, Semaines({1}));
    ASSERT_TRUE(avant.a3Place);
    ASSERT_TRUE(c.operation());
    const Ecole apres = Etat();
    EXPECT_EQ(apres.q1, c.q1);
    EXPECT_EQ(apres.q2, c.q2);
    // The rules that hold after any of the changes: the year is the 52 weeks less the holidays, no
    // week is in both kinds, and no holiday is in either.
    EXPECT_EQ(apres.toutes, D::Intervalle(1, 52) - apres.feriees);
    EXPECT_TRUE((apres.q1 * apres.q2).Vide());
    EXPECT_TRUE((apres.q1 * apres.feriees).Vide() && (apres.q2 * apres.feriees).Vide());
    EXPECT_TRUE(vacances.Inclus(apres.feriees));
    // The placed courses keep the weeks of their kind among theirs.
    EXPECT_EQ(apres.coursA, c.q1 * Suites({{1, 44}}));
    EXPECT_EQ(apres.coursB, c.q2 * Suites({{1, 44}}));
    EXPECT_EQ(apres.a3Place, c.a3Place);
    EXPECT_EQ(apres.coursA3.Vide(), !c.a3Place);
    // An unplaced course is left alone; the unavailability stays on the
    // Q1 weeks.
    EXPECT_EQ(apres.coursNonPlace, avant.coursNonPlace);
    // The unavailability was given on the old Q1 weeks and has to follow the new ones: in the
    // carried-on case it goes from the odd weeks 1 to 43 to the odd weeks 1 to 9 and the even
    // weeks 12 to 44.
    EXPECT_EQ(SemainesIndisponibles(prof), c.q1);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

// An every-week course holding a period whose weeks change kind is taken
// off the grid and placed again where its resources let it, or told; every
// course is to be evaluated again and the lunch services counted again.
TEST_F(Quinzaines, EveryWeekCoursesOverAPeriodThatChangesKindArePlacedAgainOrTold) {
  // In this second calendar the first period is week 1 alone, so changing the kind of that week
  // changes the kind of the whole period.
  const std::uint32_t k2 = Calendrier(2, "Autre");
  Periode(k2, "Premiere", Suites({{1, 1}}));
  Periode(k2, "Reste", Suites({{2, 44}}));
  const std::uint32_t classe2 = Classe("3B", k2);
  const std::uint32_t chaqueSemaine = Cours(k2, Suites({{1, 1}}), classe2);
  ASSERT_TRUE(WinCours::AllerAuCours(chaqueSemaine));
  WinCours::PlacerCoursCourant(WinCours::Pose, false, D::Intervalle(1, 52),
                               WinFrequence::SemaineAB, 28);
  const TCours avant = Enregistrement(chaqueSemaine);
  ASSERT_TRUE(WinCours::EstPlace(avant.Etat));
  ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // Both passes use the same base, and the order counts: the first leaves the course placed, as
  // the second needs, while the second leaves it off the grid. Week 1 goes from 1 to 2, then back
  // to 1.
  for (const bool libre : {true, false}) {
    SCOPED_TRACE(libre ? "its place free" : "its place taken");
    std::vector<std::uint32_t> essais;
    int recomptes = 0, marques = 0;
    // Stands in for the test of a free place: it notes which course is current, checks that the
    // former place is the one tried, and answers `libre`.
    TGarde<decltype(WinCours::ServicesFormes.PeutPlacerCours)> peut(
        WinCours::ServicesFormes.PeutPlacerCours,
        [&](std::int32_t place, std::int32_t, std::uint8_t, const D&) {
          essais.push_back(WinCours::Unite().NumeroCourant());
          EXPECT_EQ(place, avant.Place);
          return libre;
        });
    TGarde<Q::TServices> services(Q::Services, {[&] { ++recomptes; }, [&] { ++marques; }});
    const std::size_t messages = reponses_.MessagesAffiches().size();
    Q::TTableauQuinzaines t = Q::LireTableauQuinzaines();
    t[0] = static_cast<std::uint8_t>(t[0] % 2 + 1);
    ASSERT_TRUE(Q::AppliquerTableauQuinzaines(t, true));
    // One attempt for the whole change, and for this course only: the fortnight courses do not go
    // through the placement test.
    EXPECT_EQ(essais, std::vector<std::uint32_t>{chaqueSemaine});
    EXPECT_EQ(recomptes, 1);
    EXPECT_EQ(marques, 1);
    const TCours apres = Enregistrement(chaqueSemaine);
    if (libre) {
      EXPECT_EQ(apres.Etat, avant.Etat);
      EXPECT_EQ(apres.Place, avant.Place);
      EXPECT_EQ(reponses_.MessagesAffiches().size(), messages);
    } else {
      EXPECT_FALSE(WinCours::EstPlace(apres.Etat));
      ASSERT_EQ(reponses_.MessagesAffiches().size(), messages + 1);
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
                "Des cours ont été dépositionnés : leur place n'est plus libre sur leurs "
                "nouvelles semaines.");
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST_F(Quinzaines, TheSameWeeksStoredAgainTouchNoCourse) {
  int changements = 0;
  // The injector is called for a change to the base; returning false lets it through, so this one
  // only counts.
  Xi::DefinirInjecteur([&](char, const void*) {
    ++changements;
    return false;
  });
  EXPECT_TRUE(Q::AppliquerTableauQuinzaines(Q::LireTableauQuinzaines(), true));
  // Removed before the test ends, since it holds a reference to a local counter.
  Xi::DefinirInjecteur({});
  EXPECT_EQ(changements, 0);
}

TEST_F(Quinzaines, AChangeThatFailsPartWayLeavesTheBaseAsItWas) {
  const Ecole avant = Etat();
  Q::TTableauQuinzaines t = Q::LireTableauQuinzaines();
  // Weeks 1 and 5 both go from Q1 to Q2, which touches course A as well as A3.
  t[0] = 2;
  t[4] = 2;
  for (const int refusee : {1, 2}) {
    SCOPED_TRACE(refusee);
    int changements = 0;
    // Refuses every change from number `refusee` on. With 1 nothing gets written; with 2 the first
    // change passes, so there is something to undo.
    Xi::DefinirInjecteur([&](char, const void*) { return ++changements >= refusee; });
    const std::size_t messages = reponses_.MessagesAffiches().size();
    EXPECT_FALSE(Q::AppliquerTableauQuinzaines(t, true));
    Xi::DefinirInjecteur({});
    ASSERT_EQ(reponses_.MessagesAffiches().size(), messages + 1);
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              "Les semaines Q1 et Q2 n'ont pas pu être modifiées : la base est restée telle "
              "qu'elle était.");
    // The snapshot covers the week sets, the courses' weeks and A3's place, so a partly applied
    // change would show.
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // With the injector gone the same table is accepted, so the refusals came from the injected
  // failures and the base can still be changed.
  ASSERT_TRUE(Q::AppliquerTableauQuinzaines(t, true));
  EXPECT_EQ(Etat().q1, UneSurDeux(1, 43, {1, 5}));
  EXPECT_FALSE(Etat().a3Place);
}

}  // namespace
}  // namespace zem::tests::quinzaines
