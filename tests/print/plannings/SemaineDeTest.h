#pragma once
// A base week of 5 days of 10 places for the tests of the print settings,
// the current base's own given back after the test.

#include <gtest/gtest.h>

#include "model/relations/WinPreference.h"
#include "store/NetBase.h"

namespace zem::tests {

struct SemaineDeTest : ::testing::Test {
  TypeGeometrieGrille avant{};
  SemaineDeTest() {
    TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
    avant = g;
    g.NombreJours = 5;
    g.PlacesParJour = 10;
  }
  ~SemaineDeTest() override { WinPreference::DimensionsGrille(NetBase::BaseCourante, 0) = avant; }
};

}  // namespace zem::tests
