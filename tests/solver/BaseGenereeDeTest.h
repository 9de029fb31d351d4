#pragma once
// A fixture over a small generated school made the current base through
// the tables (the seed fixed), given up at the end, and the bytes of the
// base as saved, to compare a base before and after.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {

class BaseGeneree : public ::testing::Test {
 protected:
  void SetUp() override {
    generateur::NouvelleBase(0);
    ASSERT_TRUE(generateur::Generer(72, generateur::Petite(), generee_));
  }
  void TearDown() override { generateur::LibererBase(0); }
  // The base saved under the name in the test's folder, read back whole.
  std::vector<std::uint8_t> OctetsBase(const char* nom) {
    const std::string fichier = dossier_.fichier(nom);
    EXPECT_TRUE(generateur::EnregistrerBase(fichier));
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  generateur::TTablesDeclarees tables_;
  generateur::TBaseGeneree generee_;
  DossierTemporaire dossier_;
};

}  // namespace zem::tests
