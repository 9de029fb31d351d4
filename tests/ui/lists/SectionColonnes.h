#pragma once
// The column section of the settings file as the column table writes it now.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ui/lists/WinColon.h"

namespace zem::tests {

inline std::string SectionColonnes() {
  std::ostringstream o;
  EXPECT_TRUE(WinColon::EcrireTableColonnes(&o));
  return std::move(o).str();
}

}  // namespace zem::tests
