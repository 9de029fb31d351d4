#pragma once
// The tests of the import on a new base: every table declared, the default
// records made, the version the program writes; scripted answers to the
// messages; the base freed at the end.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/text/VclImportExport.h"
#include "exchange/text/WinImpor.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

// Gives the program's version to what writes files, for its life.
class VersionDeTest {
 public:
  VersionDeTest();
  ~VersionDeTest();
  VersionDeTest(const VersionDeTest&) = delete;
  VersionDeTest& operator=(const VersionDeTest&) = delete;
};

class SurNouvelleBase : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A file of the test's folder holding these bytes; its name.
  std::string Fichier(const std::string& octets, const std::string& nom = "import.txt");
  // An import of a kind over the text: the columns of the file are the
  // kind's import indexes in their order (column c feeds field index
  // colonnes[c - 1]; 0 feeds none), separated by ";", the first line passed
  // over when it names the fields. The reader's status.
  std::uint8_t Importer(std::uint8_t genre, const std::string& octets,
                        const std::vector<int>& colonnes, bool lecture = false,
                        const std::function<bool()>& interrompre = {},
                        bool premiereLigneNoms = false);

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  VersionDeTest version_;
  std::unique_ptr<WinImpor::TGenreImport> genre_;
};

// The message of a cell stored by a check pass ("<absente>" when none).
std::string MessageCellule(std::uint32_t ligne, std::uint32_t colonne);
// A message's two lines: its consequence and its cause, translated.
std::string DeuxLignes(const char* consequence, const char* cause);

// The current base loaded in the program's list of bases, as saved (not
// modified); the list emptied by the returned guard's end.
struct BaseDansLaListe {
  BaseDansLaListe();
  ~BaseDansLaListe();
  BaseDansLaListe(const BaseDansLaListe&) = delete;
  BaseDansLaListe& operator=(const BaseDansLaListe&) = delete;
};
// Every table's last Ident and further counters, in the tables' order.
std::vector<std::uint32_t> CompteursDesTables();

// The rows the export's courses list gives the courses, in their order, of
// the export's course fields given (WinImportExport's OrdreCours), each
// course giving the rows the walk of the export's dialog gives it (one per
// teacher of a deployed course); ";" separates the cells of a file type
// that has a separator.
std::vector<std::string> ExporterCours(const std::vector<std::int16_t>& champs,
                                       const std::vector<std::uint32_t>& cours);

// The built tables of the current base whose check fails.
std::vector<std::string> TablesIncorrectesImport();

}  // namespace zem::tests
