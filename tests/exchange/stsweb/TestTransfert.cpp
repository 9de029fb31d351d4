// The transfer of the record tables into the base, the correspondences and
// the driver's own small services.

#include <gtest/gtest.h>

#include "exchange/stsweb/KindsEssai.h"
#include "framework/Traduction.h"

namespace zem::tests {
namespace {

// Rows of a table of the tests, one per field 0, read as the reader would.
void Remplir(TImportExport& ie, int numero, const std::vector<std::string>& codes) {
  // The article is filled before Creer adds it to the table, and is released afterwards. The
  // table's own ClasseArticle makes it, so the helper serves whichever table is open. A failed
  // ASSERT leaves this helper only, not the test.
  TTableImportExport* t = ie.Table(numero);
  ASSERT_NE(t, nullptr);
  for (const std::string& code : codes) {
    TArticle* a = t->ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
    a->EcrireChaine(0, code);
    ASSERT_EQ(a->Creer(t), nullptr);
    a->Liberer();
  }
}

// The test kinds react to the code in field 0: AVERTIR gives a warning, USAGER one meant for the
// user, ECHEC an error, and the other codes are transferred and listed by Transferes().
class Transfert : public ::testing::Test {
 protected:
  void SetUp() override {
    ie_.Mode = 1;
    // Without the trace the journal stays empty, and the warnings could not be counted in it.
    ie_.AvecTrace = true;
    ie_.OuvrirTables();
  }
  // Declared before the driver, so the kinds exist when its tables open and are destroyed only
  // after it.
  TKindsEssai kinds_{{10, 15, 17}};
  TImportExport ie_;
};

TEST_F(Transfert, TablesOpenInRegistryOrder) {
  ASSERT_EQ(ie_.Tables.size(), 3u);
  EXPECT_EQ(ie_.Tables[0]->NumeroTable, 10);
  EXPECT_EQ(ie_.Tables[1]->NumeroTable, 15);
  EXPECT_EQ(ie_.Tables[2]->NumeroTable, 17);
  // The same table is found by its number and by its class name; a number that is not open gives
  // null.
  EXPECT_EQ(ie_.Table(15), ie_.TableDeClasse("TTableEssai15"));
  EXPECT_EQ(ie_.Table(16), nullptr);
}

TEST_F(Transfert, EveryArticleTransferredGivesNoStatus) {
  Remplir(ie_, 15, {"6A", "6B", "5A"});
  EXPECT_EQ(ie_.Table(15)->Transferer(ie_), nullptr);
  EXPECT_EQ(Transferes(), (std::vector<std::string>{"6A", "6B", "5A"}));
  std::uint32_t numero = 0;
  // Row 2 must lead to the number the test kind gave to its second record.
  ASSERT_TRUE(ie_.NumeroAssocie(15, 2, numero));
  EXPECT_EQ(numero, 1002u);
}

// Three warnings come back as one status, itself a warning and for the user. The record between
// them is still transferred, so a warning does not stop the table.
TEST_F(Transfert, WarningsNotForTheUserBecomeOneSummary) {
  Remplir(ie_, 15, {"AVERTIR", "6A", "AVERTIR", "AVERTIR"});
  PErreurStatut s = ie_.Table(15)->Transferer(ie_);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(TErreurStatut::EstAvertissement(s.get()));
  EXPECT_TRUE(TErreurStatut::EstPourUtilisateur(s.get()));
  EXPECT_EQ(s->Message,
            Traduction::TraduireFormat("TableImporExportWarningTransfertVersZEM", "TTableEssai15"));
  // Each warning is journaled, with the record it is about.
  int avertissements = 0;
  for (const std::string& l : ie_.Journal)
    if (l.starts_with("WARNING : TArticleEssai15 - Erreur lors du transfert")) ++avertissements;
  EXPECT_EQ(avertissements, 3);
  EXPECT_EQ(Transferes(), std::vector<std::string>{"6A"});
}

// Each message is kept, even when two are the same, and the table returns no status because the
// user has already been given the details.
TEST_F(Transfert, WarningsForTheUserReachTheEndMessageWithoutSummary) {
  Remplir(ie_, 15, {"USAGER", "6A", "USAGER"});
  EXPECT_EQ(ie_.Table(15)->Transferer(ie_), nullptr);
  EXPECT_EQ(ie_.MessagesPourUtilisateur,
            (std::vector<std::string>{"civilité inconnue", "civilité inconnue"}));
}

// Tables go in order 10, 15, 17. The error on the third division ends the run, and what was
// transferred before it stays in the list.
TEST_F(Transfert, AnErrorStopsTheTableAndTheRun) {
  Remplir(ie_, 10, {"M1"});
  Remplir(ie_, 15, {"6A", "6B", "ECHEC", "5A"});
  Remplir(ie_, 17, {"S1"});
  PErreurStatut s = ie_.TransfererTables();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(TErreurStatut::EstErreur(s.get()));
  EXPECT_EQ(s->Message, "transfert impossible");
  // The fourth division and the services after the divisions are not transferred.
  EXPECT_EQ(Transferes(), (std::vector<std::string>{"M1", "6A", "6B"}));
}

// A table's warning summary does not stop the run: it becomes a message, later tables are still
// transferred, and the run itself returns no status. Messages follow the order of the tables.
TEST_F(Transfert, TheRunGathersTheSummariesForTheUser) {
  Remplir(ie_, 10, {"AVERTIR"});
  Remplir(ie_, 15, {"6A"});
  Remplir(ie_, 17, {"USAGER"});
  EXPECT_EQ(ie_.TransfererTables(), nullptr);
  EXPECT_EQ(
      ie_.MessagesPourUtilisateur,
      (std::vector<std::string>{
          Traduction::TraduireFormat("TableImporExportWarningTransfertVersZEM", "TTableEssai10"),
          "civilité inconnue"}));
}

TEST(Correspondances, AnArticleNeverAssociatedOrBeyondTheArrayHasNone) {
  TKindsEssai kinds({15});
  TImportExport ie;
  ie.Mode = 1;
  ie.OuvrirTables();
  TTableImportExport* t = ie.Table(15);
  // The value 77 is a marker: a failed lookup must leave the caller's variable as it was.
  std::uint32_t numero = 77;
  EXPECT_FALSE(t->NumeroAssocie(1, numero));  // the array does not exist yet
  // Associating row 3 first makes room for rows 1 and 2 as well, which must still count as having
  // no number.
  t->AssocierNumero(3, 12);
  EXPECT_FALSE(t->NumeroAssocie(2, numero));  // never associated
  EXPECT_FALSE(t->NumeroAssocie(4, numero));  // beyond the array
  EXPECT_FALSE(t->NumeroAssocie(AucuneLigne, numero));
  EXPECT_EQ(numero, 77u);
  EXPECT_TRUE(t->NumeroAssocie(3, numero));
  EXPECT_EQ(numero, 12u);
  EXPECT_FALSE(ie.NumeroAssocie(17, 3, numero));  // a table that is not open
}

TEST(Pilote, CodesCountInUpperCaseHexadecimal) {
  TImportExport ie;
  std::string code;
  ie.NouveauCode(code);
  EXPECT_EQ(code, "00001");
  ie.NouveauCode(code);
  EXPECT_EQ(code, "00002");
  // The counter goes up before the code is written, so 0x2A gives 2B, padded with zeros to five
  // characters.
  ie.Compteur = 0x2A;
  ie.NouveauCode(code);
  EXPECT_EQ(code, "0002B");
}

TEST(Pilote, TablesLeftOutByTheChoiceOrByTheTablesAlone) {
  TImportExport ie;
  ie.TablesExclues = {"TTableEssai15"};
  EXPECT_TRUE(ie.EstTableExclue("TTableEssai15"));
  EXPECT_FALSE(ie.EstTableExclue("TTableEssai13"));
  // Once a list of the only tables is set, a table missing from it is left out, even if nothing
  // excluded it by name.
  ie.TablesSeules = std::vector<std::string>{"TTableEssai13"};
  EXPECT_FALSE(ie.EstTableExclue("TTableEssai13"));
  EXPECT_TRUE(ie.EstTableExclue("TTableEssai17"));
}

TEST(Pilote, ATeacherChangedTwiceCountsOnce) {
  TImportExport ie;
  // Teacher 4 is added twice and 9 once, which leaves two entries.
  ie.AjouterProfesseurModifie(4);
  ie.AjouterProfesseurModifie(9);
  ie.AjouterProfesseurModifie(4);
  EXPECT_EQ(ie.ProfesseursModifies.size(), 2u);
}

TEST(Pilote, TheJournalWritesNothingUntilSwitchedOn) {
  TImportExport ie;
  // A line sent while the trace is off is dropped, not held back until it is switched on.
  ie.Journaliser(2, "perdu");
  EXPECT_TRUE(ie.Journal.empty());
  ie.AvecTrace = true;
  ie.Journaliser(2, "erreur");
  ie.Journaliser(1, "avertissement");
  ie.Journaliser(0, "information");
  // This status is an error but is not marked to be reported, so JournaliserStatut adds no line
  // for it.
  const TErreurStatut pasARapporter("muet", TErreurStatut::StatutErreur);
  ie.JournaliserStatut(&pasARapporter);
  EXPECT_EQ(ie.Journal, (std::vector<std::string>{"ERREUR : erreur", "WARNING : avertissement",
                                                  "information"}));
}

TEST(Pilote, AnExportFileIsRefusedInTheBuildingModesOnly) {
  TImportExport ie;
  for (int mode : {1, 2, 3, 4}) {
    ie.Mode = static_cast<std::uint8_t>(mode);
    // RefusRacine returns the reason for a refusal, or an empty text when the root is accepted.
    // ZEM_STS is refused in modes 1 to 3 and accepted in 4, while STS_ZEM is accepted in all four.
    EXPECT_EQ(ie.RefusRacine("ZEM_STS").empty(), mode == 4) << mode;
    EXPECT_EQ(ie.RefusRacine("STS_ZEM"), "") << mode;
  }
  ie.Mode = 1;
  EXPECT_EQ(ie.RefusRacine("ZEM_STS"),
            Traduction::Traduire("ImportExportErreurChoixFichierExportation"));
}

TEST(Article, AFieldOutsideTheListNamesTheKindAndTheOperation) {
  TKindsEssai kinds({15});
  TImportExport ie;
  ie.Mode = 1;
  ie.OuvrirTables();
  auto* a = dynamic_cast<TArticleImportExport*>(
      ie.Table(15)->ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne));
  ASSERT_NE(a, nullptr);
  // Field 9 is not one the kind knows. The message starts with the article's class and the
  // operation, and the two operations spell "inconnu" differently, so each text is compared
  // exactly.
  PErreurStatut s = a->Convertir(9, "x");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, "TArticleEssai15.Convertir : Champ inconnu !");
  std::string texte;
  EXPECT_EQ(a->GetValeurAttribut(0, texte)->Message,
            "TArticleEssai15.GetValeurAttribut : Champ Inconnu !");
  a->Liberer();
}

}  // namespace
}  // namespace zem::tests
