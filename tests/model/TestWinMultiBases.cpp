// Switching the current base to another open base and back.

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "ParametresDeTest.h"
#include "framework/Exceptions.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

// Checks the stack that saves the current base, the guard built on it, and the conversions of
// durations, places and session positions between bases. The first fixture works on the global
// base number alone, so numbers such as 7 or 30 need no data behind them. The second one gives
// several bases different grids and calendars, then compares converted values with ones worked out
// by hand. Both fixtures note the depth of the stack at the start and require the same depth at
// the end, so an unpaired save fails the test that made it.
class BaseCourante : public ::testing::Test {
 protected:
  void SetUp() override {
    // The depth is noted instead of taken as zero because the stack is global to the program.
    profondeur_ = WinMultiBases::NombreBasesSauvees();
    NetBase::BaseCourante = 0;
  }
  void TearDown() override {
    EXPECT_EQ(WinMultiBases::NombreBasesSauvees(), profondeur_);
    NetBase::BaseCourante = 0;
  }
  std::size_t profondeur_ = 0;
};

TEST_F(BaseCourante, SaveAndRestoreArePairedLastInFirstOut) {
  NetBase::BaseCourante = 3;
  // Saving pushes the number without changing it. With 3 then 7 pushed, the restores give 7 then
  // 3, and the 12 set in between is lost because it was not saved.
  WinMultiBases::SauverBaseCourante();
  NetBase::BaseCourante = 7;
  WinMultiBases::SauverBaseCourante();
  NetBase::BaseCourante = 12;
  WinMultiBases::RestaurerBaseCourante();
  EXPECT_EQ(NetBase::BaseCourante, 7);
  WinMultiBases::RestaurerBaseCourante();
  EXPECT_EQ(NetBase::BaseCourante, 3);
  // An empty stack leaves the current base alone.
  NetBase::BaseCourante = 5;
  WinMultiBases::RestaurerBaseCourante();
  EXPECT_EQ(NetBase::BaseCourante, 5);
}

TEST_F(BaseCourante, GuardRestoresOnEveryPath) {
  struct Cas {
    const char* Nom;
    bool Exception;
    bool Imbrique;
  };
  for (const Cas c :
       {Cas{"normal end", false, false}, Cas{"exception", true, false},
        Cas{"nested, normal end", false, true}, Cas{"nested, exception", true, true}}) {
    SCOPED_TRACE(c.Nom);
    NetBase::BaseCourante = 2;
    try {
      // The constructor saves 2 and moves to 1; the destructor brings 2 back when the block ends
      // or an exception leaves it.
      WinMultiBases::TVisiteBase visite(1);
      EXPECT_EQ(NetBase::BaseCourante, 1);
      if (c.Imbrique) {
        WinMultiBases::TVisiteBase interieure(9);
        EXPECT_EQ(NetBase::BaseCourante, 9);
        // The visited code may switch again without bracketing: still restored.
        NetBase::BaseCourante = 30;
        // Thrown with both guards alive: unwinding destroys the inner one first, so the base goes
        // from 30 to 1 and then to 2.
        if (c.Exception) throw std::runtime_error("échec");
      }
      if (c.Exception) throw std::runtime_error("échec");
      // Reached without an exception, once the inner guard has gone: the base is the one the outer
      // guard visits, not yet the first one.
      if (c.Imbrique) {
        EXPECT_EQ(NetBase::BaseCourante, 1);
      }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(NetBase::BaseCourante, 2);
    EXPECT_EQ(WinMultiBases::NombreBasesSauvees(), profondeur_);
  }
}

TEST_F(BaseCourante, GuardWithoutBaseOnlySaves) {
  NetBase::BaseCourante = 4;
  {
    // Without an argument the guard saves the current base but does not move, for code that
    // chooses its base later. The 6 set below is undone at the end of the block.
    WinMultiBases::TVisiteBase garde;
    EXPECT_EQ(NetBase::BaseCourante, 4);
    NetBase::BaseCourante = 6;
  }
  EXPECT_EQ(NetBase::BaseCourante, 4);
}

// Grids and calendars of two open bases that differ.
class Conversions : public ParametresProteges {
 protected:
  void SetUp() override {
    ParametresProteges::SetUp();
    NetBase::BaseCourante = 0;
    profondeur_ = WinMultiBases::NombreBasesSauvees();
  }
  // The checks run before the parent's TearDown, while the state left by the conversions is still
  // in place.
  void TearDown() override {
    // Every conversion leaves the current base and the stack as they were.
    EXPECT_EQ(NetBase::BaseCourante, 0);
    EXPECT_EQ(WinMultiBases::NombreBasesSauvees(), profondeur_);
    ParametresProteges::TearDown();
  }
  // Describes one base. The days in jours are listed from the first day of the week, premier,
  // where 1 is Sunday and 2 Monday, so the same days need another list when the week starts
  // elsewhere.
  static void Base(std::int32_t b, int premier, std::vector<std::uint8_t> jours,
                   std::int32_t heures, std::int32_t placesParJour, TDateTime debut = 0,
                   TDateTime fin = 0) {
    // Pads short lists with unworked days: the copy below reads seven bytes, whatever the caller
    // gave.
    jours.resize(7, 0);
    // The grid is sized by the number of worked days, not by the length of the list.
    std::int32_t n = 0;
    for (auto j : jours) n += j != 0;
    DefinirGrille(b, n, heures, placesParJour, premier);
    std::memcpy(WinPreference::InfosBase(b).JoursOuvres, jours.data(), 7);
    WinPreference::InfosBase(b).DateDebutAnnee = debut;
    WinPreference::InfosBase(b).DateFinAnnee = fin;
  }
  std::size_t profondeur_ = 0;
};

TEST_F(Conversions, DurationsRoundedToPlaces) {
  Base(1, 2, {1, 1, 1, 1, 1}, 10, 20);  // 30 minutes a place
  Base(2, 2, {1, 1, 1, 1, 1}, 10, 40);  // 15 minutes a place
  Base(3, 2, {1, 1, 1, 1, 1}, 0, 0);    // no grid
  // An empty geometry leaves no place length to round to, so the duration is expected back
  // unchanged.
  WinPreference::DimensionsGrille(3) = TypeGeometrieGrille{};
  struct Cas {
    std::int32_t Base, Duree;
    bool AuMoinsUne;
    std::int32_t Attendue;
    bool Arrondie;
  };
  // Rounding goes down to whole places: 50 minutes give 30 in base 1 and 45 in base 2. The flag
  // raises a non-zero duration to one place, so 20 becomes 30 instead of 0, while 0 stays 0.
  const Cas cas[] = {
      {1, 50, false, 30, true},  {1, 20, true, 30, true}, {1, 20, false, 0, true},
      {1, 60, false, 60, false}, {1, 0, true, 0, false},  {2, 50, false, 45, true},
      {3, 50, true, 50, false},
  };
  for (const Cas& c : cas) {
    std::int32_t duree = c.Duree;
    // The duration is changed in place, and the result tells whether its value changed.
    EXPECT_EQ(WinMultiBases::ArrondirDureeAuxPlaces(duree, c.Base, c.AuMoinsUne), c.Arrondie)
        << c.Base << " " << c.Duree;
    EXPECT_EQ(duree, c.Attendue) << c.Base << " " << c.Duree;
  }
}

TEST_F(Conversions, NumbersOfPlacesBetweenGrids) {
  Base(1, 2, {1, 1, 1, 1, 1}, 10, 20);  // 2 places an hour
  Base(2, 2, {1, 1, 1, 1, 1}, 10, 40);  // 4
  Base(3, 2, {1, 1, 1, 1, 1}, 10, 10);  // 1
  Base(4, 2, {1, 1, 1, 1, 1}, 10, 60);  // 6
  WinPreference::DimensionsGrille(5) = TypeGeometrieGrille{};
  // The time is kept and the count rounded down: 3 places at 2 an hour last 1 h 30, or 6 at 4 an
  // hour. The other way, 3 places of 15 minutes make one whole place of 30. A target without a
  // grid gives 0.
  EXPECT_EQ(WinMultiBases::ConvertirNombreDePlaces(3, 1, 2), 6u);
  EXPECT_EQ(WinMultiBases::ConvertirNombreDePlaces(3, 2, 1), 1u);
  EXPECT_EQ(WinMultiBases::ConvertirNombreDePlaces(3, 3, 4), 18u);
  EXPECT_EQ(WinMultiBases::ConvertirNombreDePlaces(7, 1, 1), 7u);
  EXPECT_EQ(WinMultiBases::ConvertirNombreDePlaces(3, 1, 5), 0u);
}

TEST_F(Conversions, PlacesKeepTheirDayAndTime) {
  // A: week from Monday, Monday to Friday, 2 places an hour, 20 a day.
  Base(1, 2, {1, 1, 1, 1, 1}, 10, 20);
  // B: week from Sunday, Monday to Friday, 4 places an hour, 40 a day.
  Base(2, 1, {0, 1, 1, 1, 1, 1}, 10, 40);
  // C: as B without Wednesday.
  Base(3, 1, {0, 1, 1, 0, 1, 1}, 10, 40);
  const std::int32_t mercredi = 2 * 20 + 5;  // Wednesday, 2 h 30 after the start of the day
  struct Cas {
    const char* Nom;
    std::int32_t Place, Cible, Decalage, Attendue;
  };
  // Places count worked days only, so Sunday takes no room in B: Wednesday is day 2 there and
  // gives 2 * 40 + 10 = 90. What cannot be placed gives the target's number of places in the week,
  // one past its last: 5 * 40 = 200 for B, 4 * 40 = 160 for C. An offset of one hour moves 4
  // places.
  const Cas cas[] = {
      {"Wednesday", mercredi, 2, 0, 2 * 40 + 10},
      {"an hour later", mercredi, 2, 1, 2 * 40 + 14},
      {"an hour earlier", mercredi, 2, -1, 2 * 40 + 6},
      {"out of the day", mercredi, 2, 8, 200},
      {"before the day", mercredi, 2, -3, 200},
      {"Wednesday not worked", mercredi, 3, 0, 160},
      {"Thursday after it", 3 * 20, 3, 0, 2 * 40},
      {"Monday first place", 0, 2, 0, 0},
      {"past A's week", 100, 2, 0, 200},
      {"negative place", -1, 2, 0, 200},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(WinMultiBases::ConvertirPlace(c.Place, 1, c.Cible, c.Decalage), c.Attendue) << c.Nom;
}

TEST_F(Conversions, SessionPositionsOverWorkedDays) {
  const TDateTime lundi = EncodeDate(2021, 8, 30);
  // A works Monday to Friday; B the same days but Wednesday; C as A, its
  // year starting a week later.
  Base(1, 2, {1, 1, 1, 1, 1}, 10, 20, lundi, lundi + 363);
  Base(2, 2, {1, 1, 0, 1, 1}, 10, 20, lundi, lundi + 363);
  Base(3, 2, {1, 1, 1, 1, 1}, 10, 20, lundi + 7, lundi + 363);
  const std::int32_t c = 10;
  const std::int32_t X = WinMultiBases::PositionInvalide;
  struct Cas {
    std::int32_t Cible, Position, Attendue;
  };
  // A position is a worked day's rank times ten plus a place in the day. Position 31 is day 3,
  // place 1; B skips Wednesday, so Thursday is its day 2 and the result is 21. Position 53 is A's
  // day 5, the Monday on which C's year starts, hence 3.
  const Cas cas[] = {
      {2, 3, 3},    // Monday
      {2, 14, 14},  // Tuesday
      {2, 25, X},   // Wednesday: not worked in B
      {2, 31, 21},  // Thursday: B's third day
      {2, 50, 40},  // next Monday: B's fifth day
      {3, 3, X},    // before C's year
      {3, 53, 3},   // C's first day
      {3, 61, 11},  // C's second day
  };
  for (const Cas& k : cas)
    EXPECT_EQ(WinMultiBases::ConvertirPositionDeSession(1, k.Cible, c, lundi, k.Position),
              k.Attendue)
        << k.Cible << " " << k.Position;

  struct CasPlage {
    const char* Nom;
    std::int32_t Cible, Premiere, Derniere;
    bool Valide;
    std::int32_t PremiereAttendue, DerniereAttendue;
  };
  // Ends that fall on a missing day are moved inwards: a range ending on Wednesday stops at 19,
  // Tuesday's last place. One wholly on Wednesday becomes 20 to 19, first after last, which is
  // reported as invalid.
  const CasPlage plages[] = {
      {"Tuesday to Thursday", 2, 14, 35, true, 14, 25},
      {"ending on Wednesday", 2, 14, 25, true, 14, 19},
      {"all on Wednesday", 2, 21, 28, false, 20, 19},
      {"from before the year", 3, 3, 53, true, 0, 3},
  };
  for (const CasPlage& p : plages) {
    // Copies, because the conversion rewrites both ends, even for a range it reports as invalid.
    std::int32_t f = p.Premiere, l = p.Derniere;
    EXPECT_EQ(WinMultiBases::ConvertirPlacesDeSession(1, p.Cible, c, lundi, f, l), p.Valide)
        << p.Nom;
    EXPECT_EQ(f, p.PremiereAttendue) << p.Nom;
    EXPECT_EQ(l, p.DerniereAttendue) << p.Nom;
  }
}

TEST_F(Conversions, TheCurrentBaseComesBackWhenAConversionFails) {
  Base(1, 2, {1, 1, 1, 1, 1}, 10, 20, 44000, 44363);
  std::int32_t f = 3, l = 5;
  // Bases 45 and -2 are outside the list of bases. The exception comes in the middle of a
  // conversion, and TearDown then checks that the current base and the stack are back.
  EXPECT_THROW(WinMultiBases::ConvertirPositionDeSession(1, 45, 10, 44000, 3), EListError);
  EXPECT_THROW(WinMultiBases::ConvertirPlacesDeSession(1, -2, 10, 44000, f, l), EListError);
}

}  // namespace
}  // namespace zem::tests
