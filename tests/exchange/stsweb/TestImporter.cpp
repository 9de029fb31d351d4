// The import run over the record kinds of the tests: what ends it without a
// message, what fails it with one, and a failed or cancelled run leaving the
// base as it was, byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/KindsEssai.h"
#include "exchange/stsweb/TableImportExport.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinSalle.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// Runs the whole import with its windows replaced: the file dialog answers with choix_, message
// boxes take their answers from reponses_, and the other steps go through services that each test
// sets. Only the record kinds numbered in kinds_ take part.
class Importation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program's folder is moved into the temporary one for the length of a test, and TearDown
    // puts the empty setting back.
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    generateur::NouvelleBase(0);
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier&,
                                                 std::string& nom) {
      // The count tells whether a run got as far as the dialog. An empty choix_ plays the user who
      // cancels it.
      ++dialogues_;
      if (choix_.empty()) return false;
      nom = choix_;
      return true;
    };
    // The main establishment has its national number: a second base does
    // not ask for it.
    ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissement(
        WinEtablissement::NumeroEtablissementPrincipal(), "0750001A"));
    // Each record transferred gives the base a room of its code.
    AuTransfert() = [](const std::string& code) { ASSERT_TRUE(WinSalle::CreerSalle(code)); };
  }
  void TearDown() override {
    // The services are global and this one holds a pointer to the fixture, so it has to be removed
    // before the fixture is destroyed.
    WinFichier::Services.ChoisirFichier = nullptr;
    ImportExport::Services = {};
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
    FIO::DefinirDossierProgramme("");
  }
  // Each call overwrites the same sts.xml, so only the last content written can be imported. The
  // root name is a parameter so that a test can produce a file the reader refuses.
  std::string Fichier(const std::string& divisions, const std::string& racine = "STS_ZEM") {
    const std::string chemin = dossier_.fichier("sts.xml");
    std::ofstream(chemin, std::ios::binary | std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<" << racine
        << "><DONNEES><STRUCTURE><DIVISIONS>" << divisions << "</DIVISIONS></STRUCTURE></DONNEES></"
        << racine << ">\n";
    return chemin;
  }
  // The base as its file holds it.
  std::string Octets() {
    // The base is saved and its file read back in binary, so comparing two results shows any
    // difference that a save would keep.
    const std::string fichier = dossier_.fichier("base.ZEM");
    EXPECT_TRUE(generateur::EnregistrerBase(fichier));
    std::ifstream flux(fichier, std::ios::binary);
    std::stringstream lu;
    lu << flux.rdbuf();
    return lu.str();
  }
  static std::vector<std::string> Textes(const ReponsesScriptees& reponses) {
    std::vector<std::string> r;
    // A message is rendered as "title: text", the form in which Echec is written.
    for (const MessageRecu& m : reponses.MessagesAffiches()) r.push_back(m.Titre + ": " + m.Texte);
    return r;
  }
  std::vector<std::string> Textes() const { return Textes(reponses_); }

  DossierTemporaire dossier_;
  ReglagesTemporaires reglages_;
  generateur::TTablesDeclarees tables_;
  TKindsEssai kinds_{{13, 15, 16, 17}};
  ReponsesScriptees reponses_;
  std::string choix_;
  int dialogues_ = 0;
};

const std::string Echec = "Le traitement a échoué: ";

TEST_F(Importation, ASuccessfulRunKeepsWhatItTransferred) {
  choix_ = Fichier(R"(<DIVISION CODE="6A"/><DIVISION CODE="6B"/>)");
  // The number of rooms is compared with its starting value, since a new base may already contain
  // some.
  const std::uint32_t salles = WinSalle::NombreDeSalles();
  TImportExport ie;
  EXPECT_TRUE(ie.Importer(0, 3));
  EXPECT_TRUE(Textes().empty());
  EXPECT_EQ(WinSalle::NombreDeSalles(), salles + 2);
  // A finished run leaves no table open.
  EXPECT_TRUE(ie.Tables.empty());
}

TEST_F(Importation, WarningsForTheUserAreShownOnceAtTheEnd) {
  // The two USAGER records each raise a remark. The run still succeeds, and a single box lists
  // both, one per line, even though they are identical.
  choix_ = Fichier(R"(<DIVISION CODE="USAGER"/><DIVISION CODE="6A"/><DIVISION CODE="USAGER"/>)");
  reponses_.Repondre(mrOk);
  TImportExport ie;
  EXPECT_TRUE(ie.Importer(0, 3));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("ImportExportRemarquesFin") +
                "\r\ncivilité inconnue\r\ncivilité inconnue");
}

TEST_F(Importation, CancellingAStepEndsTheRunWithoutAMessage) {
  choix_ = Fichier(R"(<DIVISION CODE="6A"/>)");
  const std::string avant = Octets();
  {
    // The choice of the kinds of data.
    ImportExport::Services.ChoisirTables = [](TImportExport&) { return false; };
    TImportExport ie;
    // A cancelled run returns true like a successful one: false is kept for failures, which show a
    // message.
    EXPECT_TRUE(ie.Importer(0, 2));
    ImportExport::Services.ChoisirTables = nullptr;
  }
  {
    // The file dialog.
    const std::string fichier = choix_;
    choix_.clear();
    TImportExport ie;
    EXPECT_TRUE(ie.Importer(0, 3));
    // The count is for the whole test so far. One call means that the run cancelled at the choice
    // of tables stopped before the file dialog.
    EXPECT_EQ(dialogues_, 1);
    choix_ = fichier;
  }
  // The bytes are compared as a condition, so that a failure does not print two whole files.
  EXPECT_TRUE(Octets() == avant);
  EXPECT_TRUE(Textes().empty());
  {
    // The closing of a modified base, its save question cancelled.
    MultiFichier::FichiersZEM().Vider();
    MultiFichier::FichiersZEM().AjouterFichier();
    MultiFichier::FichiersZEM().SetCharge(NetBase::BaseCourante, true);
    MultiFichier::FichiersZEM().SetModifie(NetBase::BaseCourante, true);
    // The save question depends on the base being both loaded and modified, so this state is
    // checked before the run.
    ASSERT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante));
    int grilles = 0;
    // The comma expression counts the call and then returns true. The count must stay at zero,
    // since the run has to stop at the question.
    ImportExport::Services.InitialiserNouvelleBase = [&] { return ++grilles, true; };
    reponses_.Repondre(mrCancel);
    TImportExport ie;
    EXPECT_TRUE(ie.Importer(0, 1));
    EXPECT_EQ(grilles, 0);
    EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);  // the question alone
    EXPECT_TRUE(MultiFichier::FichiersZEM().BaseChargee(NetBase::BaseCourante));
    MultiFichier::FichiersZEM().Vider();
  }
  {
    // The grid window of the new base, once the current base is closed.
    int grilles = 0;
    // The current base is already closed when this is called, so a new one is put in place even
    // though the window is then refused. TearDown still has a base to release.
    ImportExport::Services.InitialiserNouvelleBase = [&] {
      ++grilles;
      generateur::NouvelleBase(0);
      return false;
    };
    TImportExport ie;
    EXPECT_TRUE(ie.Importer(0, 1));
    EXPECT_EQ(grilles, 1);
  }
  // The one message is still the save question of the block before. Refusing the grid added none.
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_TRUE(Transferes().empty());
}

TEST_F(Importation, OnlyABuildThatEndedWellShowsItsReportWhileItsTablesAreOpen) {
  struct TCas {
    const char* Nom;
    std::uint8_t Mode;
    bool CompletionEchoue;
    bool Rapport;
  };
  const TCas cas[] = {
      {"a build", 1, false, true},
      {"a failed build", 1, true, false},
      {"a second base", 2, false, false},
      {"a correspondence", 3, false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    choix_ = Fichier(R"(<DIVISION CODE="6A"/><DIVISION CODE="6B"/>)");
    ImportExport::Services.InitialiserNouvelleBase = [] {
      generateur::NouvelleBase(0);
      return true;
    };
    ImportExport::Services.Completer = [&c](TImportExport&) -> PErreurStatut {
      if (!c.CompletionEchoue) return nullptr;
      return std::make_unique<TErreurStatut>("complétion impossible", TErreurStatut::StatutErreur);
    };
    // The number of tables is noted inside the call, because the run has emptied the list by the
    // time Importer returns.
    std::vector<std::size_t> tablesOuvertes;
    ImportExport::Services.AfficherRapport = [&tablesOuvertes](TImportExport& ie) {
      tablesOuvertes.push_back(ie.Tables.size());
    };
    ReponsesScriptees reponses;
    // An answer is prepared only for the case that shows an error box. The other runs must get by
    // without one.
    if (c.CompletionEchoue) reponses.Repondre(mrOk);
    TImportExport ie;
    EXPECT_EQ(ie.Importer(0, c.Mode), !c.CompletionEchoue);
    ASSERT_EQ(tablesOuvertes.size(), c.Rapport ? 1u : 0u);
    if (c.Rapport) {
      EXPECT_GT(tablesOuvertes[0], 0u);
    }
    EXPECT_TRUE(ie.Tables.empty());
  }
}

TEST_F(Importation, AFailedRunLeavesTheBaseAsItWas) {
  // The reference is taken once, before the first failure. Three cases in two modes make six runs,
  // each compared with this same state, so a trace left by an early run would show up in the later
  // ones.
  const std::string avant = Octets();
  const bool modifiee = MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante);
  struct TCas {
    const char* Nom;
    std::string Divisions;
    std::string Racine;
    bool CompletionEchoue;
    std::string Message;
  };
  const TCas cas[] = {
      {"at the reading", R"(<DIVISION CODE="6A"/>)", "AUTRE", false,
       Traduction::Traduire("XMLReaderMauvaisFichier")},
      {"at a table's transfer", R"(<DIVISION CODE="6A"/><DIVISION CODE="ECHEC"/>)", "STS_ZEM",
       false, "transfert impossible"},
      {"at the completion", R"(<DIVISION CODE="6A"/><DIVISION CODE="6B"/>)", "STS_ZEM", true,
       "complétion impossible"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    choix_ = Fichier(c.Divisions, c.Racine);
    ImportExport::Services.Completer = [&c](TImportExport&) -> PErreurStatut {
      if (!c.CompletionEchoue) return nullptr;
      // The completion adds a room before it fails, so there is a change of its own to undo
      // besides those of the transfers.
      EXPECT_TRUE(WinSalle::CreerSalle("complétée"));
      return std::make_unique<TErreurStatut>("complétion impossible", TErreurStatut::StatutErreur);
    };
    ReponsesScriptees reponses;
    // One answer for each of the two modes, as each failed run shows its own box.
    reponses.Repondre(mrOk).Repondre(mrOk);
    for (int mode : {2, 3}) {
      TImportExport ie;
      EXPECT_FALSE(ie.Importer(0, static_cast<std::uint8_t>(mode)));
    }
    EXPECT_EQ(Textes(reponses), (std::vector<std::string>{Echec + c.Message, Echec + c.Message}));
    // The modified mark must come back as well as the content, or a failed import would make an
    // untouched base look in need of saving.
    EXPECT_EQ(MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante), modifiee);
    EXPECT_TRUE(Octets() == avant);
  }
}

TEST_F(Importation, TheNationalSourceOfTheOtherSystemIsNotAvailable) {
  reponses_.Repondre(mrOk);
  TImportExport ie;
  EXPECT_FALSE(ie.Importer(1, 3));
  EXPECT_EQ(Textes(), std::vector<std::string>{Echec + "Non Implémenté !"});
  // The run is refused before the user is asked for a file.
  EXPECT_EQ(dialogues_, 0);
}

TEST_F(Importation, AnExportsGaugeCountsTheClassesTwice) {
  // The default records already count for something, so the additions below are measured from this
  // value.
  const std::int64_t avant = TableImportExport::NombreEnregistrementsAExporter();
  EXPECT_GT(avant, 7);  // the default records of the tables counted
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  ASSERT_TRUE(WinSalle::CreerSalle("S1"));
  // The class gives the two, being counted twice, and the room adds nothing. The subject created
  // next adds one, which makes three.
  EXPECT_EQ(TableImportExport::NombreEnregistrementsAExporter(), avant + 2);
  ASSERT_TRUE(WinMatiere::CreerMatiere("MATH", "Mathématiques"));
  EXPECT_EQ(TableImportExport::NombreEnregistrementsAExporter(), avant + 3);
}

}  // namespace
}  // namespace zem::tests
