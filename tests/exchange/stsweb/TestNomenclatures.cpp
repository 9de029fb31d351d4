// The administrative nomenclatures of the national file: the base records
// each row goes with, those made and those left as they were, and the rows
// an export starts from.

#include <gtest/gtest.h>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/stsweb/ArticleContrat.h"
#include "exchange/stsweb/ArticleFonction.h"
#include "exchange/stsweb/ArticleGrade.h"
#include "exchange/stsweb/ArticleTypeAHE.h"
#include "exchange/stsweb/FichierSTS.h"
#include "framework/Traduction.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

// Fixture for the tests below: files are written, read and transferred through the inherited
// helpers, and the run stays in ie_, where its tables can be questioned afterwards.
class Nomenclatures : public FichierSTS {
 protected:
  // The rows of a table of the run: the base record each goes with, 0 for
  // none.
  std::vector<std::uint32_t> Associes(int table) {
    std::vector<std::uint32_t> r;
    // Rows are numbered from 1, and a row without a record still takes its place, so element n - 1
    // of the result is row n.
    for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(ie_->Table(table)->NombreArticles);
         ++n) {
      std::uint32_t numero = 0;
      r.push_back(ie_->NumeroAssocie(table, n, numero) ? numero : 0);
    }
    return r;
  }
};

TEST_F(Nomenclatures, CivilitiesAreFoundByTheirShortLabelNoneMade) {
  const std::uint32_t avant = WinCivilite::NombreDeCivilites();
  // Lire only reads the file into the run's tables, which leaves the transfer of table 5 to be
  // called by hand and its own status to be looked at.
  ASSERT_TRUE(Lire(3, Ecrire("",
                             "<CIVILITES><CIVILITE CODE=\"1\"><LIBELLE_COURT>M.</LIBELLE_COURT>"
                             "</CIVILITE><CIVILITE CODE=\"9\"><LIBELLE_COURT>Pr.</LIBELLE_COURT>"
                             "</CIVILITE></CIVILITES>")) == nullptr);
  // "M." is in the base and "Pr." is not; that one row without a civility is enough for the table
  // to answer with a warning.
  PErreurStatut s = ie_->Table(5)->Transferer(*ie_);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, Traduction::TraduireFormat("TableImporExportWarningTransfertVersZEM",
                                                   "TTableImportExportCivilite"));
  ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle("M."));
  // The lookup just above made "M." the current civility, so NumeroCourant is the number expected
  // for the first row, and the second row has none.
  EXPECT_EQ(Associes(5), (std::vector<std::uint32_t>{WinCivilite::Unite().NumeroCourant(), 0}));
  EXPECT_EQ(WinCivilite::NombreDeCivilites(), avant);
}

TEST_F(Nomenclatures, AContractOfAnExistingCodeKeepsItsLabels) {
  // The buffer is shared by the whole contract table: it is reset, filled field by field, then
  // written as a new record by the insertion.
  TContrat& c = *WinContrat::Unite().Tampon();
  WinContrat::InitialiserContrat(c);
  c.Code = "3";
  c.LabelCourt = "Associé";
  ASSERT_TRUE(WinContrat::InsererContratCourant());
  // Noted at once, because NumeroCourant follows the current record and the lookup of code 4
  // further down moves it.
  const std::uint32_t existant = WinContrat::Unite().NumeroCourant();
  ASSERT_EQ(Importer(3, Ecrire("",
                               "<CONTRATS>"
                               "<CONTRAT CODE=\"3\"><LIBELLE_COURT>SOUS CONTRAT</LIBELLE_COURT>"
                               "</CONTRAT><CONTRAT CODE=\"4\"><CODE_GESTION>SC</CODE_GESTION>"
                               "<LIBELLE_COURT>SOUS CONTRAT SIMPLE</LIBELLE_COURT>"
                               "<LIBELLE_LONG>CONTRAT SIMPLE</LIBELLE_LONG></CONTRAT>"
                               "</CONTRATS>")),
            nullptr);
  // Code 3 matches the contract already there, so the file's "SOUS CONTRAT" does not replace the
  // label.
  EXPECT_EQ(WinContrat::LabelCourtContrat(existant), "Associé");
  ASSERT_TRUE(WinContrat::AllerAuContratDeCode("4"));
  const TContrat& nouveau = *WinContrat::Unite().Tampon();
  // The short label is cut to ten characters, "SOUS CONTRAT SIMPLE" giving "SOUS CONTR", while the
  // fourteen of the long label fit whole.
  EXPECT_EQ(
      nouveau.CodeGestion.str() + "|" + nouveau.LabelCourt.str() + "|" + nouveau.LabelLong.str(),
      "SC|SOUS CONTR|CONTRAT SIMPLE");
  // Row 1 goes with the contract found and row 2 with the one made, which is still current after
  // the lookup of code 4.
  EXPECT_EQ(Associes(9),
            (std::vector<std::uint32_t>{existant, WinContrat::Unite().NumeroCourant()}));
  EXPECT_TRUE(WinContrat::VerifierTableContrat(false, false));
}

// Inserts an AHE through the table's shared buffer and returns its number, or 0 if the insertion
// is refused. The new record is left current.
std::uint32_t AHE(const char* code, const char* libelle, std::uint8_t genre, bool depuisGEP) {
  TAHE& a = *WinAHE::Unite().Tampon();
  WinAHE::InitialiserAHE(a);
  a.Code = code;
  a.Libelle = libelle;
  a.Genre = genre;
  a.DepuisGEP = depuisGEP;
  return WinAHE::InsererAHECourant() ? WinAHE::Unite().NumeroCourant() : 0;
}

// Gives the kind as a digit followed by G for a record marked as coming from the file, or a dash
// for one that is not: "0G" is kind 0, marked. It makes the record asked for the current one.
std::string EtatAHE(std::uint32_t numero) {
  if (!WinAHE::AllerAuAHE(numero)) return "aucun";
  const TAHE& a = *WinAHE::Unite().Tampon();
  return std::to_string(a.Genre) + (a.DepuisGEP ? "G" : "-");
}

TEST_F(Nomenclatures,
       AnAcademyAHEOfTheFileBecomesTheEstablishmentsAndACorrespondenceRunUnmarksTheOthers) {
  // TUT starts as an academy AHE without the mark, so both its kind and its mark have to change;
  // ANC starts marked and is not in the file.
  const std::uint32_t academie = AHE("TUT", "Tutorat", WinAHE::GenreAcademie, false);
  const std::uint32_t absente = AHE("ANC", "Ancienne", WinAHE::GenreEtablissement, true);
  ASSERT_NE(academie, 0u);
  ASSERT_NE(absente, 0u);
  const std::string aHE =
      "<TYPES_AHE><TYPE_AHE CODE=\"TUT\"><LIBELLE_COURT>Tutorat</LIBELLE_COURT></TYPE_AHE>"
      "<TYPE_AHE CODE=\"ECH\"><LIBELLE_COURT>Echecs</LIBELLE_COURT>"
      "<LIBELLE_LONG>Club d'échecs</LIBELLE_LONG></TYPE_AHE></TYPES_AHE>";
  // The order of the modes matters: both runs work on the same base, and once mode 3 has taken the
  // mark from ANC the "0G" expected after mode 2 could no longer be seen.
  for (std::uint8_t mode : {std::uint8_t{2}, std::uint8_t{3}}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(Importer(mode, Ecrire("", aHE)), nullptr);
    EXPECT_EQ(EtatAHE(academie), "0G");
    // Only a correspondence run takes the mark from those the file lacks.
    EXPECT_EQ(EtatAHE(absente), mode == 3 ? "0-" : "0G");
    // ECH is made by the first run and found again by the second.
    ASSERT_TRUE(WinAHE::AllerAuAHEDeCodeLibelle("ECH", "Echecs"));
    EXPECT_EQ(WinAHE::Unite().Tampon()->LibelleLong.str(), "Club d'échecs");
    // The number passed is that of the current record, so the call stays on ECH and the next line
    // can still use NumeroCourant for row 2.
    EXPECT_EQ(EtatAHE(WinAHE::Unite().NumeroCourant()), "0G");
    EXPECT_EQ(Associes(4), (std::vector<std::uint32_t>{academie, WinAHE::Unite().NumeroCourant()}));
  }
  // TUT, ANC and the single ECH: the second run added nothing.
  EXPECT_EQ(WinAHE::NombreDAHEs(), 3u);
}

TEST_F(Nomenclatures, GradesAndFunctionsAreCutTo25AndMadeOnce) {
  // A file without nomenclatures is read only to have a run with open tables; the rows are then
  // added by their keys.
  ASSERT_EQ(Lire(3, Ecrire("")), nullptr);
  const std::string long1 = "PROFESSEUR CERTIFIE DE CLASSE NORMALE";
  const std::string long2 = "PROFESSEUR CERTIFIE DE CLASSE EXCEPTIONNELLE";
  // Table 20 holds the functions and table 21 the grades; both receive the same three codes. The
  // first true asks for a missing row to be made.
  for (int table : {20, 21}) {
    SCOPED_TRACE(table);
    PErreurStatut s;
    for (const std::string& code : {long1, long2, std::string("ENS")})
      ImportExport::CleVersNumeroArticle(code, static_cast<std::uint8_t>(table), true, false, *ie_,
                                         s);
    EXPECT_EQ(s, nullptr);
    // The codes are still whole at this stage, so the two long ones are distinct rows; they meet
    // only when cut in the transfer.
    ASSERT_EQ(ie_->Table(table)->NombreArticles, 3);
  }
  const std::uint32_t grades = WinGrade::NombreDeGrades();
  const std::uint32_t fonctions = WinFonctionProf::NombreDeFonctionsProf();
  ASSERT_EQ(Transferer(), nullptr);
  // Both long codes are one label once cut.
  EXPECT_EQ(WinGrade::NombreDeGrades(), grades + 2);
  // Three rows give two records: both long codes become "PROFESSEUR CERTIFIE DE CL", and "ENS" is
  // the other.
  EXPECT_EQ(WinFonctionProf::NombreDeFonctionsProf(), fonctions + 2);
  ASSERT_TRUE(WinGrade::AllerAuGradeDeLibelle(long1.substr(0, 25)));
  const std::uint32_t grade = WinGrade::Unite().NumeroCourant();
  ASSERT_TRUE(WinFonctionProf::AllerALaFonctionProfDeLibelle(long1.substr(0, 25)));
  const std::uint32_t fonction = WinFonctionProf::Unite().NumeroCourant();
  // Rows 1 and 2 share one grade, so each must know its number although only one record was made.
  EXPECT_EQ(Associes(21)[0], grade);
  EXPECT_EQ(Associes(21)[1], grade);
  EXPECT_EQ(Associes(20)[1], fonction);
  // No individual named them, yet every grade row is in the national
  // layer's grades store under its row, its code cut as in the base.
  void* stock = GEPStruc::StockGEP(GEPStruc::TStockGEP::Grades);
  ASSERT_NE(stock, nullptr);
  // The pointer returned for the store is also its record buffer: the key is written through
  // noteGrade, the search is given the same pointer, and the record found is read back in place.
  auto* noteGrade = static_cast<GEPStruc::TGradeGEP*>(stock);
  EXPECT_EQ(Xi::NombreArticles(stock), 3u);
  // The notes are kept by row, not by label, so rows 1 and 2 are two notes with the same text
  // where the base has one grade.
  const std::pair<std::int32_t, std::string> notes[] = {
      {1, long1.substr(0, 25)}, {2, long2.substr(0, 25)}, {3, "ENS"}};
  for (const auto& [ligne, libelle] : notes) {
    SCOPED_TRACE(ligne);
    *noteGrade = GEPStruc::TGradeGEP{};
    // The buffer was cleared first, so a label read after the search cannot be left over from the
    // previous turn.
    noteGrade->Code = ligne;
    Xi::Chercher(stock, 1);
    ASSERT_EQ(Xi::Statut, Xi::StatutTrouve);
    EXPECT_EQ(noteGrade->Libelle.str(), libelle);
  }
}

TEST_F(Nomenclatures, RatesAreRoundedToTheNearestThousandth) {
  const std::uint32_t avant = WinPonderation::NombreDePonderations();
  // Writes a file of two rates, the one given and a fixed 1.15.
  const auto taux = [&](const char* t) {
    return Ecrire("",
                  std::string("<TAUX_PONDS><TAUX_POND><TAUX>") + t +
                      "</TAUX></TAUX_POND><TAUX_POND><TAUX>1.15</TAUX></TAUX_POND></TAUX_PONDS>");
  };
  ASSERT_EQ(Importer(3, taux("1.25")), nullptr);
  // The same file goes in twice, so the second run has to find the 1150 made by the first instead
  // of adding another.
  ASSERT_EQ(Importer(3, taux("1.25")), nullptr);
  // 1250 is one of a new base's weightings: it is marked; 1150 is made once.
  EXPECT_EQ(WinPonderation::NombreDePonderations(), avant + 1);
  for (std::int32_t valeur : {1250, 1150}) {
    SCOPED_TRACE(valeur);
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(valeur));
    EXPECT_TRUE(WinPonderation::Unite().Tampon()->DepuisSTSWEB);
  }
  // This function takes the rate itself, not its thousandths: 1.15 is looked up as 1150, which the
  // file gave, while 1.5 was in neither run.
  EXPECT_TRUE(WinPonderation::ValeurDepuisSTSWEB(1.15));
  EXPECT_FALSE(WinPonderation::ValeurDepuisSTSWEB(1.5));
  EXPECT_TRUE(WinPonderation::VerifierTablePonderation(false, false));
}

TEST_F(Nomenclatures, ARateIsItsValueInThousandths) {
  // The product by 1000 is rounded, not cut: 2.0005 gives 2000.5 and so 2001, and -0.0004 gives
  // -0.4 and so 0. A rate too large for the type, such as 1e12, stops at the greatest 32-bit
  // value.
  const std::pair<double, std::int32_t> cas[] = {{1.15, 1150},   {1.25, 1250},       {0.1, 100},
                                                 {2.0005, 2001}, {1e12, 2147483647}, {-0.0004, 0}};
  for (const auto& [taux, valeur] : cas)
    EXPECT_EQ(WinPonderation::ValeurDeTaux(taux), valeur) << taux;
}

TEST_F(Nomenclatures, CodesAndNumbersOfTheRunsTables) {
  // No file is read here: a run of mode 9 is made and its tables opened by hand, so they start
  // without rows.
  ie_ = std::make_unique<TImportExport>();
  ie_->Mode = 9;
  ie_->OuvrirTables();
  PErreurStatut s;
  // An empty code means no row and is not an error, so the status stays null.
  EXPECT_EQ(ImportExport::CleVersNumeroArticle("", 9, false, true, *ie_, s), AucuneLigne);
  EXPECT_EQ(s, nullptr);
  // The first flag makes the missing row, which becomes row 1; the next call finds it without
  // being allowed to make one.
  EXPECT_EQ(ImportExport::CleVersNumeroArticle("3", 9, true, true, *ie_, s), 1u);
  EXPECT_EQ(ImportExport::CleVersNumeroArticle("3", 9, false, true, *ie_, s), 1u);
  EXPECT_EQ(s, nullptr);
  // A code that is not empty, has no row and may not be made gives the same AucuneLigne, but this
  // time with an error meant for the user.
  EXPECT_EQ(ImportExport::CleVersNumeroArticle("4", 9, false, true, *ie_, s), AucuneLigne);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, "L'article de type TArticleContrat et de clé primaire 4 n'existe pas !");
  EXPECT_TRUE(TErreurStatut::EstErreur(s.get()));
  EXPECT_TRUE(TErreurStatut::EstPourUtilisateur(s.get()));

  struct Cas {
    std::uint32_t numero;
    std::uint8_t table;
    std::string code, message;
  };
  // The opposite way, from row number to code. 0 and AucuneLigne are refused as numbers, whereas 5
  // is a possible number past the single row of the table, hence a different message.
  const Cas cas[] = {
      {1, 9, "3", ""},
      {0, 9, "", "Le numero 0 d'article de type TTableImportExportContrat est invalide"},
      {AucuneLigne, 9, "",
       "Le numero 2147483647 d'article de type TTableImportExportContrat est invalide"},
      {5, 9, "", "L'article numero 5 de type TTableImportExportContrat n'existe pas"},
      // Civilities are not exported: their table is not open.
      {1, 5, "", "La Table de type TTableImportExportCivilite n'est pas trouvée"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.message);
    // A new status for each case, so the message of one cannot pass for that of the next.
    PErreurStatut statut;
    EXPECT_EQ(ImportExport::NumeroArticleVersCle(c.numero, c.table, statut, *ie_), c.code);
    EXPECT_EQ(statut ? statut->Message : std::string(), c.message);
  }
}

// ---- Exports

TEST_F(Nomenclatures, ContractsAHETypesAndFunctionsGiveTheExportsRows) {
  WinContrat::CreerContrat("3");
  const std::uint32_t contrat = WinContrat::Unite().NumeroCourant();
  // Of these three AHEs only TUT has both a code and the mark of the file, and it alone is
  // expected in the export.
  AHE("TUT", "Tutorat", WinAHE::GenreEtablissement, true);
  AHE("", "Sans code", WinAHE::GenreEtablissement, true);
  AHE("LOC", "Local", WinAHE::GenreEtablissement, false);
  for (const char* fonction : {"ENS", "DOC", "ENS", ""}) {
    // Static, so the count goes on from one turn to the next and gives each teacher a number and a
    // name of his own.
    static int n = 0;
    TProfesseurGEP& p = *WinProfesseurGEP::Unite().Tampon();
    WinProfesseurGEP::InitialiserProfesseurGEP(p);
    p.NumeroIndividu = std::to_string(++n);
    p.Nom = "Prof" + std::to_string(n);
    p.Fonction = fonction;
    p.Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
    ASSERT_TRUE(WinProfesseurGEP::InsererProfesseurGEPCourant());
  }
  ie_ = std::make_unique<TImportExport>();
  ie_->Mode = 9;
  ie_->OuvrirTables();
  // Preparing the export fills the run's tables from the base; without it they would have no rows
  // to compare.
  for (int table : {9, 4, 20}) EXPECT_EQ(ie_->Table(table)->PreparerExport(*ie_), nullptr) << table;
  const auto codes = [&](int table) {
    std::vector<std::string> r;
    for (std::int32_t n = 1; n <= ie_->Table(table)->NombreArticles; ++n)
      r.push_back(ie_->Table(table)->Article(static_cast<std::uint32_t>(n))->LireChaine(0));
    return r;
  };
  // Every contract but the default one (the new base's own come first).
  const std::vector<std::string> contrats = codes(9);
  EXPECT_EQ(std::count(contrats.begin(), contrats.end(), ""), 0);
  EXPECT_EQ(std::count(contrats.begin(), contrats.end(), "3"), 1);
  std::uint32_t ligne = 0;
  // In an export the lookup goes from base record to row, the reverse of its use in Associes: the
  // contract's number is given and its row comes back.
  ASSERT_TRUE(ie_->NumeroAssocie(9, contrat, ligne));
  EXPECT_EQ(ie_->Table(9)->Article(ligne)->LireChaine(0), "3");
  EXPECT_EQ(codes(4), std::vector<std::string>{"TUT"});
  EXPECT_EQ(ie_->Table(4)->Article(1)->LireChaine(1), "Tutorat");
  // Four teachers give two rows: the second "ENS" adds none, nor does the empty function, and the
  // rows follow the order in which the functions were first met.
  EXPECT_EQ(codes(20), (std::vector<std::string>{"ENS", "DOC"}));
}

}  // namespace
}  // namespace zem::tests
