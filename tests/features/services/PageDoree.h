#pragma once
// A print's first page drawn on the report's recording canvas and compared
// with its golden record under tests/data/impressions (ZEM_REGENERER=1
// writes the records anew).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "print/framework/QRVCLReport.h"

namespace zem::tests {

inline void ComparerPageDoree(TQRVCLReport& report, const std::string& nom) {
  std::ostringstream trace;
  report.Enregistreur = [&trace](const std::string& e) { trace << e << "\n"; };
  report.PageEnImage(1, 30);
  report.Enregistreur = nullptr;
  const char* donnees = std::getenv("ZEM_TEST_DATA");
  ASSERT_NE(donnees, nullptr);
  const std::string chemin = std::string(donnees) + "/impressions/" + nom;
  if (std::getenv("ZEM_REGENERER")) {
    std::ofstream(chemin, std::ios::binary) << trace.str();
    return;
  }
  std::ifstream lu(chemin, std::ios::binary);
  ASSERT_TRUE(lu.good()) << chemin;
  std::stringstream attendu;
  attendu << lu.rdbuf();
  EXPECT_EQ(trace.str(), attendu.str()) << nom;
}

}  // namespace zem::tests
