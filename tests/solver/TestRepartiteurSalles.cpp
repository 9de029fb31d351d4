// The replacement of resources in links, week by week, and the allocation
// of a room group's courses among its rooms: a table of room groups
// (priorities, rooms of several occurrences, fixed links, courses of weeks
// A and B, twin weeks) and the rooms each link is given.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "solver/control/WinRepartiteurSalles.h"
#include "solver/control/WinSubstitutionRessource.h"

namespace zem {
namespace {

// Checks the room solver on small hand-built data, with no base behind it. The first test fills a
// table of replacements by link and week and reads back the one common to a set of weeks. The
// others take the data of Donnees, add links made by Lien, build a TSolutionRepartition on them,
// call Chercher for the weeks solved and then read each link's room with Substitut. The rooms
// expected are exact, so the cases also fix the order in which links and rooms are taken.
TEST(SubstitutionRessources, TheReplacementCommonToSomeWeeksIsFoundInWeekOrder) {
  TSubstitutionRessources s(Hebdo::Intervalle(1, 40));
  s.DefinirSubstitut(7, Hebdo::Intervalle(3, 5), 20);
  s.DefinirSubstitut(7, Hebdo::Intervalle(8, 9), 21);
  s.DefinirSubstitut(7, Hebdo::Intervalle(41, 45), 22);  // outside the weeks covered
  struct Cas {
    const char* nom;
    std::uint32_t lien;
    TSemaines semaines;
    std::int32_t attendu;
  };
  // The answer is a replacement, 0 for none, or -1 when the weeks do not agree. Weeks 1 to 5 pass
  // over 1 and 2, which have none, and give 20; weeks 4 to 6 begin with 20 and lose it at week 6,
  // hence -1.
  const Cas cas[] = {
      {"a link without an entry", 8, Hebdo::Annee, 0},
      {"weeks without a replacement", 7, Hebdo::Intervalle(10, 20), 0},
      {"no week", 7, 0, 0},
      {"one replacement", 7, Hebdo::Intervalle(3, 5), 20},
      {"weeks without one before it do not count", 7, Hebdo::Intervalle(1, 5), 20},
      {"a week without one after it does", 7, Hebdo::Intervalle(4, 6), -1},
      {"two replacements", 7, Hebdo::Intervalle(3, 9), -1},
      {"weeks outside those covered are not read", 7, Hebdo::Intervalle(41, 45), 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(s.Substitut(c.lien, c.semaines), c.attendu) << c.nom;
  EXPECT_EQ(s.SemainesDuSubstitut(7, 21), Hebdo::Intervalle(8, 9));
  EXPECT_EQ(s.Liens(), std::vector<std::uint32_t>{7});
}

// A week of 5 days of 8 places, mornings of places 0 to 3; weeks 1 to 4,
// 1 and 3 of week A, 2 and 4 of week B, each the twin of the next.
constexpr std::uint32_t Groupe = 100;
// Bit n stands for week n, with bit 0 left out: 0b11110 is weeks 1 to 4, 0b01010 weeks 1 and 3.
constexpr TSemaines Semaines = 0b11110;
constexpr TSemaines SemainesA = 0b01010;
constexpr TSemaines SemainesB = 0b10100;

// By default a link lasts one place, has no priority, runs over the four weeks and is still on the
// group. The cases pass periode 0 with weeks A, 1 with weeks B and 2 with both.
TLienRepartition Lien(std::uint32_t numero, std::int32_t place, std::int32_t duree = 1,
                      std::uint32_t prioritaire = SansPriorite, TSemaines semaines = Semaines,
                      std::uint8_t periode = 2, std::uint32_t salle = Groupe) {
  TLienRepartition l;
  l.Lien = numero;
  l.Salle = salle;
  l.Place = place;
  l.Duree = duree;
  l.Periode = periode;
  l.Semaines = semaines;
  l.Prioritaire = prioritaire;
  return l;
}

TDonneesRepartition Donnees() {
  TDonneesRepartition d;
  d.Groupe = Groupe;
  d.PlacesParJour = 8;
  d.JoursParSemaine = 5;
  d.FinMatin = 4;
  d.DebutApresMidi = 4;
  d.Candidates = {101, 102};
  // Each room has its number of occurrences, then its group. Room 103 is known here but is given
  // to no course until a case lists it in Candidates.
  d.Salles = {{Groupe, {3, 0}}, {101, {1, Groupe}}, {102, {1, Groupe}}, {103, {2, Groupe}}};
  d.Jumelles[1] = 2;
  d.Jumelles[2] = 1;
  d.Jumelles[3] = 4;
  d.Jumelles[4] = 3;
  return d;
}

TEST(RepartiteurSalles, TheCoursesOfARoomGroupAreGivenItsRooms) {
  struct Cas {
    const char* nom;
    std::function<void(TDonneesRepartition&)> regler;
    bool independantes;
    TSemaines resolues;
    // The room of each link over the weeks solved.
    std::map<std::uint32_t, std::int32_t> salles;
  };
  const Cas cas[] = {
      {"two courses at one place take the rooms in group order",
       [](TDonneesRepartition& d) {
         d.ALier = {Lien(1, 0), Lien(2, 0)};
       },
       false,
       Semaines,
       {{1, 101}, {2, 102}}},
      {"courses at different places share the first room",
       [](TDonneesRepartition& d) {
         d.ALier = {Lien(1, 0), Lien(2, 1), Lien(3, 9)};
       },
       false,
       Semaines,
       {{1, 101}, {2, 101}, {3, 101}}},
      {"a teacher's courses of one half-day stay in one room",
       [](TDonneesRepartition& d) {
         d.RessourcesPrioritaires = {7, 8};
         // Teacher 7 is first in the priorities, so links 1 and 3 take room 101 before link 2 is
         // placed. In plain link order, link 2 would hold 101 at place 1 and push link 3 into 102.
         d.ALier = {Lien(1, 0, 1, 7), Lien(2, 1, 1, 8), Lien(3, 1, 1, 7)};
       },
       false,
       Semaines,
       {{1, 101}, {3, 101}, {2, 102}}},
      {"a course of week A and one of week B share a room",
       [](TDonneesRepartition& d) {
         d.ALier = {Lien(1, 0, 1, SansPriorite, SemainesA, 0),
                    Lien(2, 0, 1, SansPriorite, SemainesB, 1)};
       },
       false,
       Semaines,
       {{1, 101}, {2, 101}}},
      {"a room of two occurrences takes two courses at once",
       [](TDonneesRepartition& d) {
         d.Candidates = {103, 101};
         d.ALier = {Lien(1, 0), Lien(2, 0), Lien(3, 0)};
       },
       false,
       Semaines,
       {{1, 103}, {2, 103}, {3, 101}}},
      {"a room a fixed link holds is not given",
       [](TDonneesRepartition& d) {
         d.ALier = {Lien(1, 0, 2)};
         // Link 1 covers places 0 and 1 and the fixed link only place 1: one shared place is
         // enough to rule room 101 out.
         d.Fixes = {Lien(9, 1, 1, SansPriorite, Semaines, 2, 101)};
       },
       false,
       Semaines,
       {{1, 102}}},
      {"a course already in a member room is given a room again",
       [](TDonneesRepartition& d) {
         d.ALier = {Lien(1, 0, 1, SansPriorite, Semaines, 2, 102), Lien(2, 0)};
       },
       false,
       Semaines,
       {{1, 101}, {2, 102}}},
      {"more courses at one place than rooms: no week solved",
       [](TDonneesRepartition& d) {
         d.ALier = {Lien(1, 0), Lien(2, 0), Lien(3, 0)};
       },
       false,
       0,
       {}},
      {"a week is not given without its twin",
       [](TDonneesRepartition& d) {
         d.Candidates = {101};
         d.ALier = {Lien(1, 0, 1, SansPriorite, 0b110)};
         // Room 101 is held in week 2, so week 1 falls with its twin. The whole result is then 0:
         // weeks 3 and 4, where no link runs, are not reported as solved either.
         d.Fixes = {Lien(9, 0, 1, SansPriorite, 0b100, 1, 101)};
       },
       false,
       0,
       {}},
      {"weeks allocated on their own",
       [](TDonneesRepartition& d) {
         d.Candidates = {101};
         d.ALier = {Lien(1, 0, 1, SansPriorite, 0b110)};
         // The same data, but only week 2 is lost and weeks 1, 3 and 4 remain. Link 1 is then read
         // over 0b110 & 0b11010, which is week 1 alone.
         d.Fixes = {Lien(9, 0, 1, SansPriorite, 0b100, 1, 101)};
       },
       true,
       Semaines & ~TSemaines{0b100},
       {{1, 101}}},
  };
  for (const Cas& c : cas) {
    TDonneesRepartition d = Donnees();
    c.regler(d);
    std::map<std::uint32_t, TSemaines> semaines;
    for (const TLienRepartition& l : d.ALier) semaines[l.Lien] = l.Semaines;
    TSolutionRepartition solution(d);
    EXPECT_EQ(solution.Chercher(Semaines, c.independantes), c.resolues) << c.nom;
    for (const auto& [lien, salle] : c.salles)
      EXPECT_EQ(solution.Substitut(lien, semaines[lien] & c.resolues), salle)
          << c.nom << ": link " << lien;
  }
}

// Seven worked days: the afternoon of the seventh day is a half-day of its
// own, like every other.
TEST(RepartiteurSalles, EveryHalfDayOfAWeekOfSevenDaysKeepsItsCoursesTogether) {
  TDonneesRepartition d = Donnees();
  d.JoursParSemaine = 7;
  d.RessourcesPrioritaires = {7, 8};
  // The seventh day has places 48 to 55 and its afternoon starts at 52, so this is place 53.
  const std::int32_t apresMidi7 = 6 * 8 + 5;
  // Link 2, of the first teacher in priority, takes 101 at place 54. Link 3 meets it there and
  // needs 102; link 1 must follow it, although 101 is free at place 53, because both belong to
  // teacher 8's afternoon.
  d.ALier = {Lien(1, apresMidi7, 1, 8), Lien(2, apresMidi7 + 1, 1, 7),
             Lien(3, apresMidi7 + 1, 1, 8), Lien(4, 6 * 8 + 1, 1, 8)};
  TSolutionRepartition solution(d);
  ASSERT_EQ(solution.Chercher(Semaines, false), Semaines);
  EXPECT_EQ(solution.Substitut(2, Semaines), 101);
  // Teacher 8's two courses of that afternoon are in one room, not the
  // morning's.
  EXPECT_EQ(solution.Substitut(1, Semaines), 102);
  EXPECT_EQ(solution.Substitut(3, Semaines), 102);
}

TEST(RepartiteurSalles, AStopRequestedEndsTheSearch) {
  TDonneesRepartition d = Donnees();
  d.ALier = {Lien(1, 0), Lien(2, 0)};
  TSolutionRepartition solution(d);
  struct : THoteMoteur {
    int appels = 0;
    // True on the second call alone, so the search has to ask at least twice and to leave at the
    // first yes.
    bool InterruptionDemandee() override { return ++appels == 2; }
  } hote;
  solution.Hote = &hote;
  EXPECT_THROW(solution.Chercher(Semaines, false), EInterruptionRepartition);
}

}  // namespace
}  // namespace zem
