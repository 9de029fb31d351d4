// A value set for a scope comes back on every way out of it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/Garde.h"

namespace zem {
namespace {

TEST(Garde, PutsTheValueBackAlsoThroughAnException) {
  bool drapeau = false;
  std::string nom = "A.ZEM";
  {
    TGarde<bool> g(drapeau, true);
    TGarde<std::string> n(nom);
    nom = "B.ZEM";
    EXPECT_TRUE(drapeau);
  }
  EXPECT_FALSE(drapeau);
  EXPECT_EQ(nom, "A.ZEM");
  try {
    TGarde<bool> g(drapeau, true);
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(drapeau);
}

}  // namespace
}  // namespace zem
