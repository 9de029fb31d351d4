// The free rooms of a course of a given length: a room busy at a place is not
// offered at the start places whose span meets it; a room group offers as
// many rooms as it has free; a search every week wants a room free in both
// halves of the fortnight (a room busy, or a group full, in the weeks B only
// is not offered, where it would be taken twice), a fortnightly search
// answers each half apart; the span stays within the day; the capacity
// wanted leaves out smaller rooms.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/grids/EcoleSalles.h"
#include "ui/resources/rooms/WinLibre.h"

namespace zem::tests {
namespace {

namespace WL = WinLibre;

std::size_t Fois(const std::vector<std::uint32_t>& v, std::uint32_t salle) {
  return static_cast<std::size_t>(std::count(v.begin(), v.end(), salle));
}

WL::TRechercheSalles Recherche(std::int32_t duree, bool hebdomadaire) {
  WL::TRechercheSalles r;
  r.Duree = duree;
  r.Hebdomadaire = hebdomadaire;
  r.Semaines = AnneeEntiere;
  return r;
}

constexpr std::uint8_t S = 4;  // the rooms' genre in the links

TEST(SallesLibres, ABusyRoomIsOfferedOnlyWhereItsSpanIsFree) {
  EcoleSalles e;
  e.Cours(e.Maths, 2, AB, {{S, e.s101}}, 8);
  const WL::TResultatsSalles r = WL::RechercherSallesLibres(Recherche(2, true));
  ASSERT_EQ(r.A.size(), 100u);
  struct Cas {
    std::size_t place;
    std::size_t fois;
  };
  for (const Cas c : {Cas{6, 1}, Cas{7, 0}, Cas{8, 0}, Cas{9, 0}, Cas{10, 1}})
    EXPECT_EQ(Fois(r.A[c.place], e.s101), c.fois) << c.place;
  EXPECT_TRUE(r.Trouve());
}

// The fault of a search every week: a room busy only in the weeks B must not
// be offered, the course would be placed every week in it.
TEST(SallesLibres, AWeeklySearchWantsTheRoomFreeInBothHalves) {
  EcoleSalles e;
  e.Cours(e.Maths, 2, B, {{S, e.s102}}, 8);
  const WL::TResultatsSalles hebdo = WL::RechercherSallesLibres(Recherche(2, true));
  EXPECT_EQ(Fois(hebdo.A[8], e.s102), 0u);
  EXPECT_EQ(Fois(hebdo.A[10], e.s102), 1u);
  const WL::TResultatsSalles quinzaine = WL::RechercherSallesLibres(Recherche(2, false));
  EXPECT_EQ(Fois(quinzaine.A[8], e.s102), 1u);
  EXPECT_EQ(Fois(quinzaine.B[8], e.s102), 0u);
}

TEST(SallesLibres, AGroupOffersItsFreeRoomsAndTheSmallerCountOfTheTwoHalves) {
  EcoleSalles e;
  // Two courses in Labos (3 rooms) every week at place 20: one room left.
  e.Cours(e.Maths, 1, AB, {{S, e.labos}}, 20);
  e.Cours(e.Francais, 1, AB, {{S, e.labos}}, 20);
  // Three courses in the weeks B at place 30: the group is full then.
  for (int k = 0; k < 3; ++k) e.Cours(e.Maths, 1, B, {{S, e.labos}}, 30);
  const WL::TResultatsSalles hebdo = WL::RechercherSallesLibres(Recherche(1, true));
  EXPECT_EQ(Fois(hebdo.A[20], e.labos), 1u);
  EXPECT_EQ(Fois(hebdo.A[21], e.labos), 3u);
  // A room of the group is offered while the group has a free room.
  EXPECT_EQ(Fois(hebdo.A[20], e.laboA), 1u);
  EXPECT_EQ(Fois(hebdo.A[30], e.labos), 0u);
  EXPECT_EQ(Fois(hebdo.A[30], e.laboA), 0u);
  const WL::TResultatsSalles quinzaine = WL::RechercherSallesLibres(Recherche(1, false));
  EXPECT_EQ(Fois(quinzaine.A[30], e.labos), 3u);
  EXPECT_EQ(Fois(quinzaine.B[30], e.labos), 0u);
  EXPECT_EQ(Fois(quinzaine.B[20], e.labos), 1u);
}

TEST(SallesLibres, TheSpanStaysInTheDayAndTheCapacityLeavesSmallerRoomsOut) {
  EcoleSalles e;
  WL::TRechercheSalles r = Recherche(3, true);
  WL::TResultatsSalles res = WL::RechercherSallesLibres(r);
  // 20 places a day: a span of 3 starts at place 17 of a day at the latest.
  EXPECT_EQ(Fois(res.A[17], e.a20), 1u);
  EXPECT_TRUE(res.A[18].empty());
  EXPECT_TRUE(res.A[19].empty());
  EXPECT_EQ(Fois(res.A[20], e.a20), 1u);
  r.Capacite = 100;
  res = WL::RechercherSallesLibres(r);
  EXPECT_EQ(Fois(res.A[0], e.amphi), 1u);
  EXPECT_EQ(Fois(res.A[0], e.a20), 0u);   // 30 seats
  EXPECT_EQ(Fois(res.A[0], e.b12), 1u);   // no capacity given: not left out
  // Only the rooms chosen.
  r.Source = WL::SourceSelection;
  r.Selection = {e.b12};
  res = WL::RechercherSallesLibres(r);
  EXPECT_EQ(res.A[0], std::vector<std::uint32_t>{e.b12});
}

}  // namespace
}  // namespace zem::tests
