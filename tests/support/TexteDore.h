#pragma once
// A text compared with its golden record under tests/data/impressions (the
// recording of a print's page, for instance); ZEM_REGENERER=1 writes the
// records anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zem::tests {

inline void ComparerAuTexteDore(const std::string& texte, const std::string& nom) {
  const char* donnees = std::getenv("ZEM_TEST_DATA");
  ASSERT_NE(donnees, nullptr);
  const std::string chemin = std::string(donnees) + "/impressions/" + nom;
  if (std::getenv("ZEM_REGENERER")) {
    std::ofstream(chemin, std::ios::binary) << texte;
    return;
  }
  std::ifstream lu(chemin, std::ios::binary);
  ASSERT_TRUE(lu.good()) << chemin;
  std::stringstream attendu;
  attendu << lu.rdbuf();
  EXPECT_EQ(texte, attendu.str()) << nom;
}

}  // namespace zem::tests
