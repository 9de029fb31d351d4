#pragma once
// GEP folders laid out by hand for the tests of their reading: dBase files
// written here byte by byte (never by the program's writer), and a new base
// with the services of the staging tables' housekeeping played by the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

struct TColonneGEP {
  std::string Nom;
  char Type = 'C';
  int Longueur = 10;
};

// A dBase file of those columns and live records (one text per column, in
// the program's text, written as CP850: a
// text left-aligned, a number right-aligned, cut to the column's length).
void EcrireFichierGEP(const std::string& chemin, const std::vector<TColonneGEP>& colonnes,
                      const std::vector<std::vector<std::string>>& lignes);
// The file's date of last change.
void DaterFichier(const std::string& chemin, TDateTime date);

class SurBaseGEP : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The path of a file of the test's folder (made with its parents).
  std::string Chemin(const std::string& relatif) const;
  void Ecrire(const std::string& relatif, const std::vector<TColonneGEP>& colonnes,
              const std::vector<std::vector<std::string>>& lignes) {
    EcrireFichierGEP(Chemin(relatif), colonnes, lignes);
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  std::uint8_t operation_ = 4;
  std::uint8_t disposition_ = 2;
  std::uint8_t format_ = 7;
  std::uint32_t dernierNumero_ = 99;
  std::vector<std::uint8_t> vidages_, destructions_;
  std::string dossierDetecte_;  // where the format was detected
};

}  // namespace zem::tests
