// Durations of half places and times of day as texts.

#include <gtest/gtest.h>

#include <string>

#include "framework/Times.h"
#include "model/resources/WinDuree.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::tests {
namespace {

// Turns durations counted in half places, and times counted in minutes, into texts and compares
// them with the expected ones. The table cases hand over the places per hour directly, while
// DureesDeLaBase sets them on a base and makes that base current before asking. The display
// settings behind Times::Reglages() and the current base are shared state that outlives a test, so
// a test that changes them puts them back.
struct CasDeDuree {
  std::uint32_t demiPlaces;
  std::int32_t placesParHeure;
  bool enMinutes;
  const char* attendu;  // the blank always put in front of a one-digit hour
};

// Half places divided by twice the places per hour give hours: 13 at 4 per hour is 1.625 h, shown
// as 1h37 with the half minute dropped, or as 1,63 with the hundredths rounded. With 3, 5 or 0
// places per hour the text is empty.
const CasDeDuree CasDeDurees[] = {
    {30, 6, true, " 2h30"}, {6, 6, true, " 0h30"},  {11, 6, true, " 0h55"},  {11, 6, false, "0,92"},
    {13, 4, true, " 1h37"}, {13, 4, false, "1,63"}, {3, 1, true, " 1h30"},   {3, 1, false, "1,50"},
    {7, 2, true, " 1h45"},  {5, 2, false, "1,25"},  {250, 2, true, "62h30"}, {0, 4, true, " 0h00"},
    {30, 3, true, ""},      {30, 5, false, ""},     {30, 0, true, ""},
};

class Durees : public ::testing::TestWithParam<CasDeDuree> {
 protected:
  void TearDown() override { Times::Reglages().SaisieEnMinutes = true; }
};

TEST_P(Durees, FollowThePlacesPerHourAndTheDisplayChosen) {
  const CasDeDuree& c = GetParam();
  Times::Reglages().SaisieEnMinutes = c.enMinutes;
  EXPECT_EQ(WinDuree::DureeEnTexteAvecPlacesParHeure(c.demiPlaces, c.placesParHeure), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(WinDuree, Durees, ::testing::ValuesIn(CasDeDurees));

TEST(DureesDeLaBase, TakeThePlacesPerHourOfTheCurrentBase) {
  WinOuverture::DonneesBases[3].Geometrie.PlacesParHeure = 6;
  NetBase::BaseCourante = 3;
  EXPECT_EQ(WinDuree::DureeEnTexte(30, false), "2h30");
  EXPECT_EQ(WinDuree::DureeEnTexte(30, true), " 2h30");
  EXPECT_EQ(WinDuree::DureeEnTexte(130, true), "10h50");
  EXPECT_EQ(WinDuree::DureeEnTexte(6, true), " 0h30");
  EXPECT_EQ(WinDuree::DureeEnTexte(6, false), "0h30");
  NetBase::BaseCourante = 0;
  WinOuverture::DonneesBases[3].Geometrie.PlacesParHeure = 0;
  NetBase::BaseCourante = 3;
  EXPECT_EQ(WinDuree::DureeEnTexte(6, true), "");
  NetBase::BaseCourante = 0;
}

TEST(HeuresEnTexte, HoursAndTwoDigitMinutes) {
  EXPECT_EQ(WinDuree::HoraireEnTexte(485, "0"), "08h05mn");
  EXPECT_EQ(WinDuree::HoraireEnTexte(605, "0"), "10h05mn");
  EXPECT_EQ(WinDuree::HoraireEnTexte(59, ""), "0h59mn");
  EXPECT_EQ(WinDuree::HeureEnTexte(65), "1h05");
  EXPECT_EQ(WinDuree::HeureEnTexte(0), "0h00");
  // Another hour character and minute abbreviation.
  Times::Reglages().SeparateurHeure = ':';
  Times::Reglages().UniteMinutes = "min";
  EXPECT_EQ(WinDuree::HoraireEnTexte(485, "0"), "08:05min");
  EXPECT_EQ(WinDuree::DureeEnTexteAvecPlacesParHeure(6, 6), " 0:30");
  // This call restores the hour character and the minute abbreviation changed above, which also
  // spares the tests that run later.
  WinDuree::InitialiserAbreviations();
  EXPECT_EQ(WinDuree::HeureEnTexte(65), "1h05");
  EXPECT_EQ(Times::Reglages().UniteMinutes, "mn");
}

}  // namespace
}  // namespace zem::tests
