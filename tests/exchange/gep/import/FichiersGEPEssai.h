#pragma once
// GEP folders laid out by hand for the tests of their reading: dBase files
// written here byte by byte (never by the program's writer), and a new base.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/gep/import/GEPStruc.h"
#include "framework/DateHeure.h"
#include "model/relations/WinPreference.h"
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

  // The base's GEP fields that a reading sets.
  static TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  // The operation and the layout chosen (a new base from a full folder
  // until the test says otherwise).
  std::uint8_t& operation_ = GEPStruc::OperationGEP;
  std::uint8_t& disposition_ = GEPStruc::DispositionGEP;
};

}  // namespace zem::tests
