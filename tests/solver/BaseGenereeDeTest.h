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

#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinReseau.h"
#include "store/WinBase.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {

class BaseGeneree : public ::testing::Test {
 protected:
  void SetUp() override {
    declarer_ = WinBase::DeclarerTables;
    fournisseur_ = Version::FournisseurVersion;
    WinBase::DeclarerTables = &WinReseau::DeclarerTables;
    Version::FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
    generateur::NouvelleBase(0);
    ASSERT_TRUE(generateur::Generer(72, generateur::Petite(), generee_));
  }
  void TearDown() override {
    generateur::LibererBase(0);
    WinBase::DeclarerTables = declarer_;
    Version::FournisseurVersion = fournisseur_;
  }
  // The base saved under the name in the test's folder, read back whole.
  std::vector<std::uint8_t> OctetsBase(const char* nom) {
    const std::string fichier = dossier_.fichier(nom);
    EXPECT_TRUE(generateur::EnregistrerBase(fichier));
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  generateur::TBaseGeneree generee_;
  DossierTemporaire dossier_;

 private:
  decltype(WinBase::DeclarerTables) declarer_{};
  decltype(Version::FournisseurVersion) fournisseur_{};
};

}  // namespace zem::tests
