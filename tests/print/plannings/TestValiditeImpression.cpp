// The validity tests of the plannings' settings blocks: each field on both
// sides of each of its bounds, from a block of the windows' defaults on a
// base week of 5 days of 10 places.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>
#include <vector>

#include "framework/Garde.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/plannings/SemaineDeTest.h"
#include "print/plannings/WinImpression.h"
#include "store/OctetsFichier.h"

namespace zem::tests {
namespace {

namespace W = WinImpression;

// Describes a settings block as byte offsets and 32-bit values, so that one routine can test
// blocks of different layouts. Each table test gives Verifier a block size, the values that make
// the block acceptable and a list of cases; Verifier writes them over zeroes and asks the block's
// own validity function for its verdict. The remaining tests fill a block by hand or use the live
// settings, for rules that a table of single fields cannot express.
struct Champ {
  std::size_t Decalage;
  std::int32_t Valeur;
};

// A field given a value inside its bounds, then one outside.
struct Cas {
  std::size_t Decalage;
  std::int32_t Dedans;
  std::int32_t Dehors;
};

// The cast keeps the bit pattern of a negative value, so the -1 rows reach the block as a signed
// integer would. The offset is not checked against the size of the vector: the four bytes from o
// must lie inside it.
void Mettre(std::vector<std::uint8_t>& b, std::size_t o, std::int32_t v) {
  OctetsFichier::Ecrire32(b.data() + o, static_cast<std::uint32_t>(v));
}

struct Validite : SemaineDeTest {

  // The checks assume that the defaults pass. An ASSERT leaves only this function, not the calling
  // test, which is enough because the tests call it as their last statement.
  static void Verifier(std::size_t taille, const std::vector<Champ>& defauts,
                       const std::vector<Cas>& cas,
                       const std::function<bool(std::span<const std::uint8_t>)>& incorrects) {
    std::vector<std::uint8_t> b(taille, 0);
    for (const Champ& c : defauts) Mettre(b, c.Decalage, c.Valeur);
    // Were the starting block already refused, every "outside" value below would be refused too
    // and would prove nothing, so the run stops here.
    ASSERT_FALSE(incorrects(b));
    for (const Cas& c : cas) {
      // A fresh copy for each case keeps damages from adding up. The outside value then replaces
      // the inside one in the same copy, so the two verdicts differ by that field alone.
      std::vector<std::uint8_t> v = b;
      Mettre(v, c.Decalage, c.Dedans);
      EXPECT_FALSE(incorrects(v)) << "+" << c.Decalage << " = " << c.Dedans;
      Mettre(v, c.Decalage, c.Dehors);
      EXPECT_TRUE(incorrects(v)) << "+" << c.Decalage << " = " << c.Dehors;
    }
    // A zero-filled block and a short one are out of bounds.
    EXPECT_TRUE(incorrects(std::vector<std::uint8_t>(taille, 0)));
    // The block is valid but for its missing last byte, so only its length can cause the refusal.
    EXPECT_TRUE(incorrects(std::span<const std::uint8_t>(b.data(), taille - 1)));
  }
};

// The free classes' block is checked by its window's own test: a negative
// margin and timetables across or down a sheet outside 1 to 7 are out too.
TEST_F(Validite, TheSpecialTimetablesSettings) {
  // A field with two bounds takes two rows: offset 80 accepts 1 and 20 and refuses 0 and 21. The
  // other fields keep their defaults meanwhile, so 68 is accepted at 1 beside 64 at 1.
  Verifier(876,
           {{64, 1}, {68, 5}, {72, 0}, {76, 9}, {80, 8}, {84, 1}, {44, 10}, {48, 10}, {52, 10},
            {56, 10}, {92, 1}, {96, 1}},
           {{64, 1, 0}, {68, 5, 6}, {68, 1, 0}, {72, 0, -1}, {76, 9, 10}, {80, 20, 21},
            {80, 1, 0}, {84, 8, 9}, {84, 1, 0}, {44, 250, 251}, {48, 250, 251}, {52, 250, 251},
            {56, 250, 251}, {44, 0, -1}, {92, 7, 8}, {92, 1, 0}, {96, 7, 8}, {96, 1, 0}},
           [](auto b) { return W::ParametresSp1Incorrects(b); });
}

TEST_F(Validite, ThePoleSettingsInEachOfTheFirstThreeKinds) {
  std::vector<Champ> defauts;
  // Each setting is four consecutive integers, one a kind: the one at 280 has its slots at 280,
  // 284, 288 and 292, and the next setting starts at 296.
  for (std::size_t k = 0; k < 4; ++k)
    for (const Champ& c :
         std::vector<Champ>{{280, 1},  {296, 5},  {312, 0},  {328, 9},  {344, 6},  {392, 1},
                            {408, 6},  {424, 1},  {184, 1},  {376, 6},  {200, 10}, {216, 10},
                            {232, 10}, {248, 10}, {456, 6},  {360, 20}, {440, 10}, {152, 1},
                            {168, 1}})
      defauts.push_back({c.Decalage + 4 * k, c.Valeur});
  std::vector<Cas> cas;
  // Only one slot of one setting is damaged at a time, so a fault must be seen in whichever of the
  // first three slots it lies, with the other slots valid.
  for (std::size_t k = 0; k < 3; ++k)
    for (const Cas& c : std::vector<Cas>{{280, 1, 0},     {296, 5, 6},     {312, 0, -1},
                                         {328, 9, 10},    {344, 20, 21},   {392, 6, 7},
                                         {408, 20, 21},   {424, 6, 7},     {184, 6, 7},
                                         {184, 1, 0},     {376, 20, 21},   {376, 1, 0},
                                         {200, 250, 251}, {248, 250, 251}, {456, 199, 200},
                                         {456, 1, 0},     {360, 199, 200}, {360, 1, 0},
                                         {440, 199, 200}, {440, 1, 0},     {152, 7, 8},
                                         {168, 1, 0}})
      cas.push_back({c.Decalage + 4 * k, c.Dedans, c.Dehors});
  Verifier(3676, defauts, cas, [](auto b) { return W::ParametresPoleIncorrects(b); });
}

TEST_F(Validite, TheCoursesSlotOfThePoleSettingsIsNotTested) {
  // The fourth slots stay at zero, 292 for instance, though a zero at 280 is refused in the test
  // above. The settings at 200 to 248 are left out altogether, which shows that zero is within
  // their bounds.
  std::vector<std::uint8_t> b(3676, 0);
  for (std::size_t k = 0; k < 3; ++k)
    for (const Champ& c :
         std::vector<Champ>{{280, 1},  {296, 5},  {312, 0},  {328, 9},  {344, 6},  {392, 1},
                            {408, 6},  {424, 1},  {184, 1},  {376, 6},  {456, 6},  {360, 20},
                            {440, 10}, {152, 1},  {168, 1}})
      Mettre(b, c.Decalage + 4 * k, c.Valeur);
  EXPECT_FALSE(W::ParametresPoleIncorrects(b));
}

TEST_F(Validite, TheAbsencePlanningSettings) {
  Verifier(908,
           {{80, 6}, {44, 10}, {48, 10}, {52, 10}, {56, 10}, {64, 1}, {68, 5}, {72, 0}, {76, 9},
            {108, 12}, {84, 20}, {104, 10}, {32, 1}, {36, 1}},
           {{80, 20, 21}, {80, 1, 0}, {44, 250, 251}, {56, 250, 251}, {64, 1, 0}, {68, 5, 6},
            {72, 0, -1}, {76, 9, 10}, {108, 199, 200}, {108, 1, 0}, {84, 199, 200}, {84, 1, 0},
            {104, 199, 200}, {104, 1, 0}, {32, 7, 8}, {32, 1, 0}, {36, 7, 8}},
           [](auto b) { return W::ParametresPlAbsIncorrects(b); });
}

TEST_F(Validite, TheCouncilPlanningSettings) {
  // Offset 16 has the same inside value in both its rows, so 1 is the only value it may hold. The
  // dates at 848 and 856 stay zero, and equal dates pass.
  Verifier(864,
           {{44, 10}, {52, 1}, {56, 10}, {60, 1}, {16, 1}, {68, 12}, {48, 30}, {64, 10}, {20, 10},
            {24, 10}, {28, 10}, {32, 10}, {36, 0}, {40, 9}},
           {{44, 20, 21}, {44, 1, 0}, {52, 10, 11}, {52, 1, 0}, {56, 20, 21}, {60, 10, 11},
            {60, 1, 0}, {16, 1, 2}, {16, 1, 0}, {68, 199, 200}, {68, 1, 0}, {48, 199, 200},
            {48, 1, 0}, {64, 199, 200}, {64, 1, 0}, {20, 255, 256}, {32, 255, 256},
            {40, 0, -1}},
           [](auto b) { return W::ParametresCPlIncorrects(b); });
}

// The block the dispatcher keeps is the council settings' own: their
// defaults pass, a damage of the field that is always 1 is seen, and the
// reserved integer after the days a page is not looked at.
TEST_F(Validite, TheCouncilPlanningSettingsCheckedAreTheWindowsOwn) {
  namespace C = ParametresConseilsPlannings;
  // The settings are shared and overwritten from here on, so the guard is built before the first
  // write.
  TGarde<TypeParametresConseilsPlannings> garde(C::Parametres);
  C::InitialiserParametresConseilsPlannings(false);
  EXPECT_FALSE(W::ParametresCPlIncorrects());
  C::Parametres.Reserve72 = 7;
  EXPECT_FALSE(W::ParametresCPlIncorrects());
  // The 7 written above is still in place, but it has just been accepted, so the refusal comes
  // from this field.
  C::Parametres.Reserve16 = 0;
  EXPECT_TRUE(W::ParametresCPlIncorrects());
  EXPECT_TRUE(C::ParametresConseilsPlanningsIncorrects());
}

TEST_F(Validite, TheCouncilPlanningsLastDateNotBeforeTheFirst) {
  std::vector<std::uint8_t> b(864, 0);
  for (const Champ& c : std::vector<Champ>{{44, 10}, {52, 1}, {56, 10}, {60, 1}, {16, 1},
                                           {68, 12}, {48, 30}, {64, 10}, {40, 9}})
    Mettre(b, c.Decalage, c.Valeur);
  // Copies the bits of each double into an integer to write them in the block. Both dates are
  // rewritten at each call, so the order of the calls does not matter.
  const auto dates = [&b](double premiere, double derniere) {
    std::uint64_t x = 0;
    std::memcpy(&x, &premiere, 8);
    OctetsFichier::Ecrire64(b.data() + 848, x);
    std::memcpy(&x, &derniere, 8);
    OctetsFichier::Ecrire64(b.data() + 856, x);
    return W::ParametresCPlIncorrects(b);
  };
  EXPECT_FALSE(dates(46000, 46000));
  EXPECT_FALSE(dates(46000, 46010));
  // Half a day early is enough to be refused: dates rounded to the nearest day would have come out
  // equal here.
  EXPECT_TRUE(dates(46000, 45999.5));
}

}  // namespace
}  // namespace zem::tests
