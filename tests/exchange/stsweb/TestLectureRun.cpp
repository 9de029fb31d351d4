// The preparation and the reading of an import run: the file chosen, its
// name kept, the kinds of data chosen, the tables of the teachers' update,
// the national number of the main establishment asked for.

#include <gtest/gtest.h>

#include <fstream>

#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/KindsEssai.h"
#include "exchange/stsweb/TableImportExport.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinEtablissement.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"

namespace zem::tests {
namespace {

// One import in mode 1 with its tables open, and a file dialog replaced by a function that notes
// what it is offered and answers with choix_. An empty choix_ plays the user who cancels.
class LectureRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program's folder is placed inside the temporary one, so that the tests do not depend on
    // files of a real installation.
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    ie_.Mode = 1;
    ie_.OuvrirTables();
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier& d,
                                                 std::string& nom) {
      // The name serves both ways: it arrives with the file proposed and leaves with the file
      // chosen. It must be noted before it is overwritten.
      dialogues_.push_back(nom);
      filtre_ = d.Filtre;
      if (choix_.empty()) return false;
      nom = choix_;
      return true;
    };
  }
  void TearDown() override {
    // The function captured this fixture, so it is withdrawn before the fixture is destroyed.
    WinFichier::Services.ChoisirFichier = nullptr;
    ImportExport::Services = {};
    FIO::DefinirDossierProgramme("");
  }
  // The root element's name is what varies: STS_ZEM is read, ZEM_STS is refused, with the same
  // single division inside. The stream is a temporary, closed at the end of its statement, so the
  // file is complete when the path is returned.
  std::string Fichier(const std::string& racine, const std::string& nom) {
    const std::string chemin = dossier_.fichier(nom);
    std::ofstream(chemin, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<" << racine
        << "><DONNEES><STRUCTURE><DIVISIONS><DIVISION CODE=\"6A\"/></DIVISIONS></STRUCTURE>"
           "</DONNEES></"
        << racine << ">\n";
    return chemin;
  }

  DossierTemporaire dossier_;
  ReglagesTemporaires reglages_;
  TKindsEssai kinds_;
  TImportExport ie_;
  std::string choix_;
  std::vector<std::string> dialogues_;
  std::string filtre_;
};

// Cancelling is not an error: the status is null and Annule alone tells it from a successful
// reading. The name kept in the session stays as it was, and no division is read.
TEST_F(LectureRun, CancellingTheFileDialogEndsTheRunAndKeepsTheLastName) {
  Registre::EcrireSession("Import STSWEB", "/ailleurs/ancien.xml");
  EXPECT_EQ(ie_.LireFichierSTS(), nullptr);
  EXPECT_TRUE(ie_.Annule());
  EXPECT_EQ(dialogues_, std::vector<std::string>{"/ailleurs/ancien.xml"});
  EXPECT_EQ(filtre_, Traduction::Traduire("ImportExportMasqueFichierXML"));
  EXPECT_EQ(Registre::LireSession("Import STSWEB"), "/ailleurs/ancien.xml");
  EXPECT_EQ(ie_.Table(15)->NombreArticles, 0);
}

// The name is kept whatever the reading gives, so the user finds the file again in the next
// dialog. A refused root element is an error and not a cancellation, hence Annule stays false.
TEST_F(LectureRun, TheFileChosenIsKeptEvenWhenItsReadingFails) {
  choix_ = Fichier("ZEM_STS", "export.xml");
  PErreurStatut s = ie_.LireFichierSTS();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, Traduction::Traduire("ImportExportErreurChoixFichierExportation"));
  EXPECT_FALSE(ie_.Annule());
  EXPECT_EQ(Registre::LireSession("Import STSWEB"), choix_);

  // The next run's dialog starts on it, and reads the file chosen then.
  const std::string precedent = choix_;
  choix_ = Fichier("STS_ZEM", "sts.xml");
  EXPECT_EQ(ie_.LireFichierSTS(), nullptr);
  EXPECT_EQ(dialogues_.back(), precedent);
  // The same object is used for both readings. A single 6A shows that the refused file, which held
  // that division too, left no row behind.
  EXPECT_EQ(Lignes(ie_, 15), std::vector<std::string>{"6A||0|0=6A;"});
  EXPECT_EQ(Registre::LireSession("Import STSWEB"), choix_);
}

class PreparationRun : public ::testing::Test {
 protected:
  void SetUp() override { generateur::NouvelleBase(0); }
  void TearDown() override {
    // The functions refer to local variables of the test, gone by the time this runs, so they are
    // dropped before the base is released.
    ImportExport::Services = {};
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
  generateur::TTablesDeclarees tables_;
  TImportExport ie_;
};

// No choice of tables is provided here: mode 4 sets the exclusions itself. Divisions stand as the
// example of a table left out.
TEST_F(PreparationRun, TheTeachersUpdateReadsItsThreeTablesAlone) {
  ie_.Mode = 4;
  ASSERT_TRUE(ie_.PreparerImport());
  EXPECT_FALSE(ie_.EstTableExclue("TTableImportExportIndividu"));
  EXPECT_FALSE(ie_.EstTableExclue("TTableImportExportDisciplineProfesseur"));
  EXPECT_FALSE(ie_.EstTableExclue("TTableImportExportCivilite"));
  EXPECT_TRUE(ie_.EstTableExclue("TTableImportExportDivision"));
}

TEST_F(PreparationRun, TheChoiceOfTheKindsOfDataCanBeCancelled) {
  int choix = 0;
  bool accepter = false;
  // The exclusions are written into the import directly, and the value returned tells whether the
  // user accepted. The counter shows whether the choice was offered at all.
  ImportExport::Services.ChoisirTables = [&](TImportExport& ie) {
    ++choix;
    ie.TablesExclues = {"TTableImportExportGroupe"};
    return accepter;
  };
  // With a number in place, mode 2 does not stop first to ask for it, and a false result can come
  // from the refused choice alone.
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissement(
      WinEtablissement::NumeroEtablissementPrincipal(), "0750001A"));
  for (int mode : {1, 2, 3}) {
    SCOPED_TRACE(mode);
    choix = 0;
    ie_.Mode = static_cast<std::uint8_t>(mode);
    // Modes 1 and 2 offer the choice once and stop on the refusal. Mode 3 does not offer it, so it
    // succeeds although accepter is still false.
    EXPECT_EQ(ie_.PreparerImport(), mode == 3);
    EXPECT_EQ(choix, mode == 3 ? 0 : 1);
  }
  accepter = true;
  ie_.Mode = 1;
  EXPECT_TRUE(ie_.PreparerImport());
  EXPECT_TRUE(ie_.EstTableExclue("TTableImportExportGroupe"));
}

// The window's answer decides whether mode 2 goes on: a refusal stops the preparation, an
// acceptance lets it continue.
TEST_F(PreparationRun, ASecondBaseAsksFirstForTheMainEstablishmentsNumber) {
  std::vector<std::uint32_t> fenetres;
  bool valider = false;
  ImportExport::Services.SaisirEtablissement = [&](std::uint32_t etablissement) {
    fenetres.push_back(etablissement);
    return valider;
  };
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  ie_.Mode = 2;
  EXPECT_FALSE(ie_.PreparerImport());
  valider = true;
  EXPECT_TRUE(ie_.PreparerImport());
  // Two entries for two runs: the function accepts without storing a number, so the second run had
  // to ask again, for the same establishment.
  EXPECT_EQ(fenetres, (std::vector<std::uint32_t>{principal, principal}));
  // Given a number, the window is not shown again; never in the other modes.
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissement(principal, "0750001A"));
  EXPECT_TRUE(ie_.PreparerImport());
  EXPECT_EQ(fenetres.size(), 2u);
}

}  // namespace
}  // namespace zem::tests
