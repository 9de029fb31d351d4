// The writer of lists for other software: rows to separated or fixed-width
// text, to memory and to dBase, from an owner that walks a table of rows;
// what other software would misread written as text; and its reading of a
// delimited file cell by cell.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/objectmodel/dbase/DBase.h"
#include "exchange/text/vclexpor.h"
#include "store/FluxFichier.h"
#include "support/DossierTemporaire.h"
#include "support/Octets.h"

namespace zem::tests::exportliste {
namespace {

using Lignes = std::vector<std::vector<std::string>>;

// Reads in binary so that CR LF and the dBase bytes are compared as they lie on disk. A file that
// can't be opened gives empty text, the same as an empty file.
std::string Contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Binary keeps a lone LF and a CR LF as the case spells them. Opening truncates what was there, so
// one file name can serve several cases.
void Ecrire(const std::string& chemin, const std::string& octets) {
  std::ofstream f(chemin, std::ios::binary);
  f << octets;
}

// An owner of rows as the list exports are: its cursor moved by the record
// events, each column's routine giving the current row's cell, and what the
// events saw.
struct Proprietaire {
  explicit Proprietaire(Lignes donnees) : Donnees(std::move(donnees)) {}
  Lignes Donnees;
  // Counted from zero. Once the last row is passed it equals Donnees.size(), so a column's routine
  // may not run again until SurAccederAuPremier has put it back to 0.
  std::size_t Courant = 0;
  std::vector<std::string> RangeesVues;  // XChaineMem seen from SurAvancer
  std::vector<std::string> Evenements;

  // The routines keep a pointer to this owner: it must stay where it is and outlive the export's
  // runs. Changing Donnees between two runs is allowed, since the rows are looked up at the call.
  void Brancher(TFichierExport& e) {
    e.SurSauverPointeurs = [this](TFichierExport&) { Evenements.push_back("sauver"); };
    e.SurRestaurerPointeurs = [this](TFichierExport&) { Evenements.push_back("restaurer"); };
    // False for an empty list says that there is no record. Colonne would otherwise read
    // Donnees[0], which does not exist.
    e.SurAccederAuPremier = [this](TFichierExport&) {
      Courant = 0;
      return !Donnees.empty();
    };
    // The text in memory is noted before the cursor moves, so it belongs to the row just finished.
    // With two rows the first call gives 1 < 2 and goes on, the second 2 < 2 and ends the walk.
    e.SurAvancer = [this](TFichierExport& x) {
      RangeesVues.push_back(x.XChaineMem);
      return ++Courant < Donnees.size();
    };
  }
  // Column numbers start at 1, hence the col - 1. One routine serves all the columns of an owner,
  // as the number it receives picks the cell; the flag that would end the row is left alone.
  TProcedureColonneExport Colonne() {
    return [this](std::int32_t col, std::int32_t, std::int32_t, std::int32_t, bool&, std::string& r) {
      r = Donnees[Courant][static_cast<std::size_t>(col - 1)];
    };
  }
};

class FichierExportTest : public ::testing::Test {
 protected:
  // An export of the rows under those titles, of that width, to text.
  std::string Texte(const Lignes& lignes, const std::vector<std::string>& titres, std::int32_t largeur,
                    const std::string& separateur, TFichierExport::TEntete entete = TFichierExport::TEntete::Non) {
    TFichierExport e;
    Proprietaire p(lignes);
    p.Brancher(e);
    for (const auto& t : titres) e.AjouterColonne(t, vclexpor::varString, largeur, 0, p.Colonne());
    e.Repertoire = dossier_.chemin().string() + "/";
    e.NomFichier = "LISTE.TXT";
    e.Separateur = separateur;
    e.Entete = entete;
    e.Executer(false);
    // An EXPECT, because the fatal ASSERT macros can't be used in a function that returns a value.
    EXPECT_EQ(e.Statut(), vclexpor::StatutFait);
    return Contenu(dossier_.fichier("LISTE.TXT"));
  }

  DossierTemporaire dossier_;
};

TEST_F(FichierExportTest, RowsAreWrittenSeparatedOrInFixedWidth) {
  // Longer than the 2000 characters at which even a separated cell is cut, so that the cut shows.
  const std::string long2500(2500, 'x');
  struct Cas {
    const char* Nom;
    Lignes Donnees;
    std::int32_t Largeur;
    // Empty means fixed width: cells are then padded or cut to Largeur and nothing stands between
    // them.
    std::string Separateur;
    TFichierExport::TEntete Entete;
    std::string Attendu;
  };
  // Each CR or LF in a cell becomes one blank, so "a\r\nb" gives two; the blank left by "c\n" is
  // at the end and is trimmed. In fixed width the apostrophe put before a formula counts in the
  // width: "=1" fills its 3 places as '=1. A heading is cut by letters, the accented one counting
  // for one: Prénom gives Pré.
  const std::vector<Cas> cas = {
      {"separated, trailing blanks gone", {{"A ", "B"}}, 3, ";", TFichierExport::TEntete::Non, "A;B\r\n"},
      {"fixed width padded", {{"A ", "B"}}, 3, "", TFichierExport::TEntete::Non, "A  B  \r\n"},
      {"fixed width cut", {{"ABCDE", "B"}}, 3, "", TFichierExport::TEntete::Non, "ABCB  \r\n"},
      {"separated not cut at the width", {{"ABCDE", "B"}}, 3, ";", TFichierExport::TEntete::Non, "ABCDE;B\r\n"},
      {"separated cut at 2000", {{long2500, "B"}}, 3, ";", TFichierExport::TEntete::Non,
       std::string(2000, 'x') + ";B\r\n"},
      {"header joined, unquoted", {{"1", "2"}}, 3, ",", TFichierExport::TEntete::Oui, "Nom,Prénom\r\n1,2\r\n"},
      {"header in fixed width", {{"1", "2"}}, 3, "", TFichierExport::TEntete::Oui, "NomPré\r\n1  2  \r\n"},
      {"no record: the header alone", {}, 3, ";", TFichierExport::TEntete::Oui, "Nom;Prénom\r\n"},
      {"no record, no header: nothing", {}, 3, ";", TFichierExport::TEntete::Non, ""},
      {"every row ends with CR LF", {{"a", "b"}, {"c", ""}}, 3, "\t", TFichierExport::TEntete::Non,
       "a\tb\r\nc\t\r\n"},
      // A separator, CR or LF inside a cell would shift the columns or split the row.
      {"separator inside a cell", {{"a;b", "c"}}, 3, ";", TFichierExport::TEntete::Non, "a b;c\r\n"},
      {"line ends inside a cell", {{"a\r\nb", "c\n"}}, 5, "\t", TFichierExport::TEntete::Non, "a  b\tc\r\n"},
      {"line end in fixed width", {{"a\nb", "c"}}, 3, "", TFichierExport::TEntete::Non, "a bc  \r\n"},
      // What a spreadsheet takes for a formula is written as text.
      {"formula", {{"=SOMME(A1)", "@x"}}, 3, ";", TFichierExport::TEntete::Non, "'=SOMME(A1);'@x\r\n"},
      {"signs stay", {{"+33 6 12", "-1h30"}}, 3, ";", TFichierExport::TEntete::Non, "+33 6 12;-1h30\r\n"},
      {"formula in fixed width", {{"=1", "b"}}, 3, "", TFichierExport::TEntete::Non, "'=1b  \r\n"},
      {"equal sign further on stays", {{"a=b", "c"}}, 3, ";", TFichierExport::TEntete::Non, "a=b;c\r\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The cases share one output file, so each run must replace what the last one left. The case
    // that expects nothing follows one that wrote a heading, which would show here if the file
    // were kept.
    EXPECT_EQ(Texte(c.Donnees, {"Nom", "Prénom"}, c.Largeur, c.Separateur, c.Entete), c.Attendu);
  }
}

TEST_F(FichierExportTest, TheRecordEventsFrameTheRunAndARoutineEndsItsRow) {
  TFichierExport e;
  Proprietaire p({{"a", "b", "c"}, {"stop", "b", "c"}, {"d", "e", "f"}});
  p.Brancher(e);
  e.AjouterColonne("X", vclexpor::varString, 5, 0, p.Colonne());
  // The second column's routine ends the row when the first cell is "stop". It still gives its own
  // cell, to show that this one is written before the row is cut short.
  e.AjouterColonne("Y", vclexpor::varString, 5, 0,
                   [&](std::int32_t col, std::int32_t, std::int32_t largeur, std::int32_t, bool& continuer,
                       std::string& r) {
                     EXPECT_EQ(largeur, vclexpor::LargeurMaximale);  // a separated column takes 2000
                     r = p.Donnees[p.Courant][static_cast<std::size_t>(col - 1)];
                     if (p.Donnees[p.Courant][0] == "stop") continuer = false;
                   });
  e.AjouterColonne("Z", vclexpor::varString, 5, 0, p.Colonne());
  e.Repertoire = dossier_.chemin().string() + "/";
  e.NomFichier = "L.TXT";
  e.Separateur = ";";
  e.Executer(false);
  // The heading is there although Entete was not set: it is the default. The stopped row keeps
  // "stop" and "b", loses its third cell, still gets its CR LF, and the next row is written in
  // full.
  EXPECT_EQ(Contenu(dossier_.fichier("L.TXT")), "X;Y;Z\r\na;b;c\r\nstop;b\r\nd;e;f\r\n");
  EXPECT_EQ(p.Evenements, (std::vector<std::string>{"sauver", "restaurer"}));
  // The column itself now holds the limit in place of the 5 it was added with, so a reader of
  // Largeur after the run doesn't find the value given.
  EXPECT_EQ(e.Colonne(1).Largeur, vclexpor::LargeurMaximale);

  // No record: the events that frame the run are still called.
  p.Donnees.clear();
  // Emptied so that the check below sees the events of the second run alone.
  p.Evenements.clear();
  e.Executer(false);
  EXPECT_EQ(Contenu(dossier_.fichier("L.TXT")), "X;Y;Z\r\n");
  EXPECT_EQ(p.Evenements, (std::vector<std::string>{"sauver", "restaurer"}));

  // Appending, then an unwritable file: status 4 and no event.
  p.Donnees = {{"g", "h", "i"}};
  // Without a heading the appended part is one row; the X;Y;Z expected below is the one the
  // previous run left in the file.
  e.Entete = TFichierExport::TEntete::Non;
  e.Executer(true);
  EXPECT_EQ(Contenu(dossier_.fichier("L.TXT")), "X;Y;Z\r\ng;h;i\r\n");
  p.Evenements.clear();
  e.Repertoire = dossier_.chemin().string() + "/absent/";
  e.Executer(false);
  EXPECT_EQ(e.Statut(), vclexpor::StatutOuvertureImpossible);
  // The opening fails before the owner is asked to save its cursor, so no restoring is owed.
  EXPECT_TRUE(p.Evenements.empty());

  // No column: nothing at all.
  TFichierExport vide;
  Proprietaire q({{"a"}});
  q.Brancher(vide);
  vide.Repertoire = dossier_.chemin().string() + "/";
  vide.NomFichier = "RIEN.TXT";
  vide.Executer(false);
  // With no column the run stops before it creates the file or calls the owner, although a row is
  // there to write.
  EXPECT_FALSE(FluxFichier::Existe(dossier_.fichier("RIEN.TXT")));
  EXPECT_TRUE(q.Evenements.empty());
}

TEST_F(FichierExportTest, InMemoryEachRowIsSeenByTheOwnerAndTheLastStays) {
  TFichierExport e;
  Proprietaire p({{"a", "=b"}, {"c", "d"}});
  p.Brancher(e);
  e.AjouterColonne("N", vclexpor::varString, 3, 0, p.Colonne());
  e.AjouterColonne("P", vclexpor::varString, 3, 0, p.Colonne());
  // Rows go to XChaineMem, one replacing the other, and SurAvancer is the moment to take each. The
  // directory and name are set below only to show that they create no file.
  e.Destination = TFichierExport::TDestination::Memoire;
  e.Entete = TFichierExport::TEntete::Non;
  e.Separateur = "\t";
  e.Repertoire = dossier_.chemin().string() + "/";
  e.NomFichier = "M.TXT";
  e.Executer(false);
  // The heading is made in memory even with Entete at Non, which therefore doesn't govern
  // XEnteteMem.
  EXPECT_EQ(e.XEnteteMem, "N\tP");
  // Rows in memory carry no CR LF, but a formula gets its apostrophe as it does in a file.
  EXPECT_EQ(p.RangeesVues, (std::vector<std::string>{"a\t'=b", "c\td"}));
  // The call to SurAvancer that ends the walk clears nothing: the last row can still be read after
  // the run.
  EXPECT_EQ(e.XChaineMem, "c\td");
  EXPECT_FALSE(FluxFichier::Existe(dossier_.fichier("M.TXT")));
}

TEST(NomsChampsDBase, AreAsciiUpperCaseAndUniqueWithinTen) {
  struct Cas {
    std::vector<std::string> Titres;
    std::vector<std::string> Attendus;
  };
  // What is neither letter nor digit becomes an underscore and an accent is dropped, so "N° (x)"
  // gives N___X_. A name already taken gets a number: added when there is room, as in NOM1, or in
  // place of the last letter when the ten are used, as in RESPONSAB1 after RESPONSABL. An empty
  // title still needs a name, CHAMP.
  const std::vector<Cas> cas = {
      {{"NomComplet12"}, {"NOMCOMPLET"}},
      {{"Date de naissance", "Prénom", "N° (x)"}, {"DATE_DE_NA", "PRENOM", "N___X_"}},
      {{"Responsable 1 nom", "Responsable 2 nom", "Responsable 3"}, {"RESPONSABL", "RESPONSAB1", "RESPONSAB2"}},
      {{"nom", "NOM", "Nom"}, {"NOM", "NOM1", "NOM2"}},
      {{""}, {"CHAMP"}},
  };
  for (const Cas& c : cas) {
    const auto noms = vclexpor::NomsChampsDBase(c.Titres);
    // Fatal on a difference, as the loop below indexes both lists with the same number.
    ASSERT_EQ(noms.size(), c.Attendus.size());
    for (std::size_t i = 0; i < noms.size(); ++i) EXPECT_EQ(noms[i], c.Attendus[i]);
  }
}

// The bytes of a dBase file of character fields laid out here, by hand.
std::string DBaseAttendu(const std::vector<std::pair<std::string, int>>& champs,
                         const std::vector<std::string>& enregistrements) {
  // Starts at 1 for the deletion mark that opens a dBase record: two fields of 31 make records of
  // 63 bytes.
  int taille = 1;
  for (const auto& c : champs) taille += c.second;
  EcritureOctets o;
  // The three bytes after the version, which the format keeps for the date of last update, are
  // expected fixed: the output may not depend on the day of the run.
  o.u8(3).u8(95).u8(4).u8(28).u32(static_cast<std::uint32_t>(enregistrements.size()));
  // The header length covers the 32 fixed bytes, 32 for each field and the two closing bytes: 98
  // for two fields. The zeros fill the fixed part up to 32.
  o.u16(static_cast<std::uint32_t>(32 + 32 * champs.size() + 2)).u16(static_cast<std::uint32_t>(taille)).zeros(20);
  for (const auto& c : champs) {
    // The name takes 11 bytes filled with zeros, so a name of ten letters is still ended by a
    // zero. With the type, the width and the fillers, a description makes 32 bytes.
    for (std::size_t i = 0; i < 11; ++i) o.u8(i < c.first.size() ? static_cast<std::uint8_t>(c.first[i]) : 0);
    o.u8('C').zeros(4).u8(static_cast<std::uint32_t>(c.second)).u8(0).zeros(14);
  }
  o.u8(0x0D).u8(0);
  std::string s(o.o.begin(), o.o.end());
  // The blank in front marks the record as not deleted; it is the extra byte counted in taille.
  for (const auto& e : enregistrements) s += " " + e;
  return s + '\x1A';
}

TEST_F(FichierExportTest, DBaseGivesEachColumnItsOwnField) {
  const std::vector<std::pair<Lignes, std::vector<std::string>>> cas = {
      // A 12-character title, a 31-wide column; a cell of an accented letter in CP850.
      {{{"Dupont", "3A"}, {"Martin é", "4B"}}, {"NomDuProfes", "Classe"}},
      // Two titles sharing their first 10 characters: two fields, each its values.
      {{{"Dupont", "Durand"}, {"Martin", "Morel"}}, {"Responsable 1", "Responsable 2"}},
  };
  // Each value is filled with blanks to 31 bytes. In CP850 the accented letter is the single byte
  // 0x82, so "Martin é" takes 8 bytes and 23 blanks.
  const std::vector<std::string> fichiers = {
      DBaseAttendu({{"NOMDUPROFE", 31}, {"CLASSE", 31}},
                   {"Dupont" + std::string(25, ' ') + "3A" + std::string(29, ' '),
                    "Martin \x82" + std::string(23, ' ') + "4B" + std::string(29, ' ')}),
      DBaseAttendu({{"RESPONSABL", 31}, {"RESPONSAB1", 31}},
                   {"Dupont" + std::string(25, ' ') + "Durand" + std::string(25, ' '),
                    "Martin" + std::string(25, ' ') + "Morel" + std::string(26, ' ')}),
  };
  for (std::size_t k = 0; k < cas.size(); ++k) {
    SCOPED_TRACE(k);
    TFichierExport e;
    Proprietaire p(cas[k].first);
    p.Brancher(e);
    for (const auto& t : cas[k].second) e.AjouterColonne(t, vclexpor::varString, 31, 0, p.Colonne());
    e.TypeExport = TFichierExport::TFormat::DbaseIII;
    e.Separateur = ";";  // plays no part
    e.Repertoire = dossier_.chemin().string() + "/";
    e.NomFichier = "LISTE" + std::to_string(k) + ".DBF";
    e.Executer(false);
    const std::string chemin = dossier_.fichier(e.NomFichier);
    EXPECT_EQ(Contenu(chemin), fichiers[k]);
    EXPECT_EQ(p.Evenements, (std::vector<std::string>{"sauver", "restaurer"}));

    // Read back with the codec's reader.
    Lignes relues;
    DBase::LireDBase(chemin, [&](TFichierDBase& f) {
      std::vector<std::string> ligne;
      for (const auto& champ : f.Champs) {
        std::string v;
        // The value is asked for by field name, so two fields of one name could not be told apart:
        // this is why the two Responsable titles need distinct ones.
        DBase::LireChaineDBase(f, champ.Nom(), v);
        ligne.push_back(v);
      }
      relues.push_back(ligne);
      // False goes on to the next record.
      return false;
    });
    // Equal to the rows given at the start: the filling blanks are gone and the accented letter
    // has come back from CP850.
    EXPECT_EQ(relues, cas[k].first);
  }
}

TEST_F(FichierExportTest, DBaseFieldTypesFollowTheColumnsAndOnlyTextCanBeWritten) {
  TFichierExport e;
  Proprietaire p({{"1"}});
  p.Brancher(e);
  e.AjouterColonne("N", vclexpor::varInteger, 4, 0, p.Colonne());
  // No routine is given here or for the next column: the fields can be described without one, as
  // the run without records shows.
  e.AjouterColonne("D", vclexpor::varDate, 8, 0, nullptr);
  e.AjouterColonne("L", vclexpor::varBoolean, 1, 0, nullptr);
  e.TypeExport = TFichierExport::TFormat::DbaseIII;
  e.Repertoire = dossier_.chemin().string() + "/";
  e.NomFichier = "T.DBF";
  EXPECT_THROW(e.Executer(false), EDBError);
  // The exception leaves Executer after the cursor was saved and before it is restored, and the
  // check below wants no file left behind.
  EXPECT_EQ(p.Evenements, (std::vector<std::string>{"sauver"}));
  EXPECT_FALSE(FluxFichier::Existe(dossier_.fichier("T.DBF")));

  p.Donnees.clear();  // no record: the fields alone
  // The same export runs again after the exception, with its columns and settings as they were.
  e.Executer(false);
  TFichierDBase f;
  ASSERT_TRUE(DBase::OuvrirDBase(dossier_.fichier("T.DBF"), f));
  ASSERT_EQ(f.Champs.size(), 3u);
  EXPECT_EQ(f.Champs[0].Type(), 'N');
  EXPECT_EQ(f.Champs[1].Type(), 'D');
  EXPECT_EQ(f.Champs[2].Type(), 'L');
  DBase::FermerDBase(f);
}

// ---- Reading

TEST_F(FichierExportTest, ImportGivesEachCellToItsColumn) {
  struct Cas {
    const char* Nom;
    std::string Fichier;
    TFichierExport::TEntete Entete;
    bool ContinuerSurErreur;  // the answer to a wrong cell count
    std::string Attendu;
    std::uint8_t Statut;
    std::int32_t Lues;
  };
  // The trace opens a line with "[" and closes it with "]". A heading counts among the lines read,
  // as does the line that stops the import: "c" is refused before its "[" and still gives 2. A
  // wrong heading ends with status 0, a wrong line with 2, a routine that stops with 3; in that
  // last case neither the next cell nor "]" follows.
  const std::vector<Cas> cas = {
      {"a last empty cell", "a;b;", TFichierExport::TEntete::Non, true, "[a|b|3:]", 0, 1},
      {"header skipped, CR dropped", "X;Y\r\na;b\r\nc;d\r\n", TFichierExport::TEntete::Oui, true, "[a|b][c|d]", 0, 3},
      {"an empty line is a line of no cell", "a;b\n\nc;d", TFichierExport::TEntete::Non, true, "[a|b][][c|d]", 0, 3},
      {"a wrong count stops", "a;b\nc\nd;e\n", TFichierExport::TEntete::Non, false, "[a|b]", 2, 2},
      {"a wrong header ends before any line", "X\na;b\n", TFichierExport::TEntete::Oui, false, "", 0, 1},
      {"a cell routine stops", "a;b\nstop;x\nc;d\n", TFichierExport::TEntete::Non, true, "[a|b][stop", 3, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Ecrire(dossier_.fichier("I.TXT"), c.Fichier);
    TFichierExport e;
    e.Mode = TFichierExport::TMode::ModeImport;
    e.Entete = c.Entete;
    e.Separateur = ";";
    e.Repertoire = dossier_.chemin().string() + "/";
    e.NomFichier = "I.TXT";
    std::string vu;
    const auto colonne = [&](std::int32_t col, std::int32_t, std::int32_t, std::int32_t, bool& continuer,
                             std::string& r) {
      vu += (col > 1 ? "|" : "") + r;
      if (r == "stop") continuer = false;
    };
    e.AjouterColonne("X", vclexpor::varString, 10, 0, colonne);
    e.AjouterColonne("Y", vclexpor::varString, 10, 0, colonne);
    e.SurDebutDeLigne = [&](TFichierExport&, TFluxFichier&) { vu += "["; };
    e.SurFinDeLigne = [&](TFichierExport&, TFluxFichier&) { vu += "]"; };
    // Receives the cells beyond the declared columns. "a;b;" holds three cells, the last one
    // empty, so it is called with column 3 and no text.
    e.SurAccesCelulleParDefaut = [&](TFichierExport& x, std::int32_t col, bool&, std::string& r) {
      EXPECT_EQ(x.NombreColonnesLigne(), 3);
      vu += "|" + std::to_string(col) + ":" + r;
    };
    e.SurErreurNombreDeColonnes = [&](TFichierExport&, bool& continuer) { continuer = c.ContinuerSurErreur; };
    e.Executer(false);
    EXPECT_EQ(vu, c.Attendu);
    EXPECT_EQ(e.Statut(), c.Statut);
    EXPECT_EQ(e.NombreLignesLues(), c.Lues);
  }

  TFichierExport absent;
  absent.Mode = TFichierExport::TMode::ModeImport;
  absent.Repertoire = dossier_.chemin().string() + "/";
  absent.NomFichier = "ABSENT.TXT";
  absent.Executer(false);
  // The missing file is reported even though no column was added.
  EXPECT_EQ(absent.Statut(), vclexpor::StatutFichierAbsent);
}

}  // namespace
}  // namespace zem::tests::exportliste
