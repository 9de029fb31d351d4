// The word-by-word walks of a day's places: each agrees with the place-by-
// place walk it replaces, across the words' edges and at the ends.

#include <gtest/gtest.h>

#include <vector>

#include "solver/placement/Ensemble256.h"

namespace zem {
namespace {

// Gives i itself when it already matches, and 256 when nothing from i up does.
int PremierPlaceParPlace(const TEnsemble256& e, int i, bool membre) {
  while (i <= 255 && Ensemble256::Contient(e, i) != membre) ++i;
  return i;
}

// The bound is tested before the set is read, so a start of -1 returns -1 at once.
int DernierPlaceParPlace(const TEnsemble256& e, int i, bool membre) {
  while (i >= 0 && Ensemble256::Contient(e, i) != membre) --i;
  return i;
}

TEST(Ensemble256, TheWalksFindWhatAPlaceByPlaceWalkFinds) {
  // The first set stays empty, so searches for a member run off both ends.
  std::vector<TEnsemble256> ensembles(4);
  for (int i : {0, 1, 2, 62, 63, 64, 65, 127, 128, 200, 254, 255}) Ensemble256::Inclure(ensembles[1], i);
  // Holes at 63, 127, 191 and 255 end each run on the last place of a block of 64; 130 is a hole
  // inside one.
  for (int i = 0; i < 256; ++i)
    if (i % 64 != 63 && i != 130) Ensemble256::Inclure(ensembles[2], i);
  // Covers 64 to 127 whole, so a walk must cross a full block.
  for (int i = 60; i < 140; ++i) Ensemble256::Inclure(ensembles[3], i);
  for (const TEnsemble256& e : ensembles)
    for (int i = 0; i <= 255; ++i) {
      EXPECT_EQ(Ensemble256::PremierDans(e, i), PremierPlaceParPlace(e, i, true)) << i;
      EXPECT_EQ(Ensemble256::PremierHors(e, i), PremierPlaceParPlace(e, i, false)) << i;
      EXPECT_EQ(Ensemble256::DernierDans(e, i), DernierPlaceParPlace(e, i, true)) << i;
      EXPECT_EQ(Ensemble256::DernierHors(e, i), DernierPlaceParPlace(e, i, false)) << i;
    }
  TEnsemble256 plein;
  for (int i = 0; i < 256; ++i) Ensemble256::Inclure(plein, i);
  EXPECT_EQ(Ensemble256::PremierHors(plein, 0), 256);
  EXPECT_EQ(Ensemble256::DernierHors(plein, 255), -1);
  // The loops above start no lower than 0.
  EXPECT_EQ(Ensemble256::DernierDans(plein, -1), -1);
  EXPECT_EQ(Ensemble256::PremierDans(TEnsemble256{}, 0), 256);
}

}  // namespace
}  // namespace zem
