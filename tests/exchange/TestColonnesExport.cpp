// The columns of the list export declared from the user's choices, and their
// cells written from the current records of a small base.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "exchange/text/WinExpor.h"
#include "exchange/text/WinImportExport.h"
#include "exchange/text/vclexpor.h"
#include "framework/Traduction.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "BaseImport.h"

namespace zem::tests::colonnesexport {
namespace {

// Gives the tests one way to run a list export without a file. A test chooses the columns in the
// shared settings, has WinExpor define them on a component, then calls Lignes, which drives that
// component over given records and returns the text of the header and of each row.
class ColonnesExport : public SurNouvelleBase {
 protected:
  // The rows of the component in memory over the records given (made
  // current one after the other by `aller`), the header first.
  std::vector<std::string> Lignes(TFichierExport& e, const std::vector<std::uint32_t>& numeros,
                                  const std::function<bool(std::uint32_t)>& aller, const std::string& separateur) {
    std::vector<std::string> lignes;
    std::size_t i = 0;
    e.Destination = TFichierExport::TDestination::Memoire;
    e.Separateur = separateur;
    // The handlers refer to the variables of this call and stay in the component afterwards. It is
    // therefore run again only through another call of Lignes, which replaces them.
    e.SurAccederAuPremier = [&](TFichierExport& x) {
      lignes.push_back(x.XEnteteMem);
      i = 0;
      // With no record the answer is false and the header is the only line returned.
      return !numeros.empty() && aller(numeros[0]);
    };
    e.SurAvancer = [&](TFichierExport& x) {
      // The finished row is taken before moving on. With two records, the first call makes i 1 and
      // goes to the second record; the second call makes i 2 and ends the export.
      lignes.push_back(x.XChaineMem);
      return ++i < numeros.size() && aller(numeros[i]);
    };
    // The row counter is a global, and the number cells come from it; without this a second export
    // would not start at 1.
    WinExpor::NumeroLigneExport = 0;
    e.Executer(false);
    return lignes;
  }
};

TEST_F(ColonnesExport, TheChosenCodesGiveTheirColumnsInTheirOrder) {
  auto& p = WinImportExport::ParametresImportExport();
  struct Cas {
    std::array<std::int16_t, 3> Ordre;
    // How many entries of Ordre are read at most: with {4, 2, 1} and 2, the code 1 is left out.
    int Nombre;
    std::vector<const char*> Cles;
  };
  const std::vector<Cas> cas = {
      {{1, 2, 3}, 3, {"WinExportNumero", "WinExporCODE", "WinExporLIBELLEC"}},
      {{3, 1, 0}, 3, {"WinExporLIBELLEC", "WinExportNumero"}},  // up to the first 0
      {{4, 2, 1}, 2, {"WinExporMHC", "WinExporCODE"}},           // the dialog's rows alone
      {{9, 2, 1}, 3, {"WinExporCODE", "WinExportNumero"}},       // a code of no field
  };
  // One component serves all the cases, so the comparison also shows that defining columns
  // replaces those of the case before.
  TFichierExport e;
  for (const Cas& c : cas) {
    p.OrdreMatieres = c.Ordre;
    WinExpor::DefinirColonnesMatieres(e, c.Nombre);
    std::vector<std::string> noms, attendus;
    // Columns are numbered from 1, not from 0.
    for (std::int32_t k = 1; k <= e.NombreColonnes(); ++k) {
      noms.push_back(e.Colonne(k).NomColonne);
      EXPECT_EQ(e.Colonne(k).TypeDonnee, vclexpor::varString);
    }
    // Column names are translated text, so the expected keys go through the same translation and
    // no language is written into the test.
    for (const char* cle : c.Cles) attendus.push_back(Traduction::Traduire(cle));
    EXPECT_EQ(noms, attendus);
  }
}

TEST_F(ColonnesExport, SubjectsAndRoomsAreWrittenFromTheCurrentRecords) {
  ASSERT_TRUE(WinMatiere::CreerMatiere("MATHS", "Mathématiques"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  // A code that starts with "=" is exported to separated text with an apostrophe in front: '=FR.
  ASSERT_TRUE(WinMatiere::CreerMatiere("=FR", "Français"));
  const std::uint32_t francais = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinSalle::CreerSalle("S101"));
  const std::uint32_t s101 = WinSalle::Unite().NumeroCourant();
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalleCourante(30));
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalleCourante(2));
  // Holds the separator on purpose. The ";" becomes a space in the cell, hence the two spaces of
  // "Labo  2e étage", and the row keeps its five cells.
  ASSERT_TRUE(WinSalle::ModifierInfosSalleCourante("Labo; 2e étage"));

  auto& p = WinImportExport::ParametresImportExport();
  p.OrdreMatieres = {1, 2, 3};
  // Code 5 is skipped and the closing 0 ends the list, so six places give five columns.
  p.OrdreSalles = {1, 2, 3, 4, 6, 0};
  TFichierExport e;

  p.TypeFichier = 2;
  WinExpor::DefinirColonnesMatieres(e, 3);
  EXPECT_EQ(Lignes(e, {maths, francais}, &WinMatiere::AllerALaMatiere, ";"),
            (std::vector<std::string>{"N°;Code;Libellé", "1;MATHS;Mathématiques", "2;'=FR;Français"}));
  WinExpor::DefinirColonnesSalles(e, 6);
  EXPECT_EQ(Lignes(e, {s101}, &WinSalle::AllerALaSalle, ";"),
            (std::vector<std::string>{"N°;Nom;Capacité;Nombre de salles;Informations", "1;S101;30;2;Labo  2e étage"}));

  // Fixed width: the numbers right-aligned within their cells.
  p.TypeFichier = 1;
  // Number and capacity only; the zeros end the list after the second code.
  p.OrdreSalles = {1, 3, 0, 0, 0, 0};
  WinExpor::DefinirColonnesSalles(e, 6);
  // The separator is empty because the cells are told apart by their widths. back() takes the only
  // record's row, after the header.
  EXPECT_EQ(Lignes(e, {s101}, &WinSalle::AllerALaSalle, "").back(), "     1      30 ");
}

// The groups list: a group with its two classes under it, then another
// group, numbered 1, 1.01, 1.02, 2; with the full names, a group written
// with its components in braces joined by the resources' separator.
TEST_F(ColonnesExport, GroupRowsAreSubNumberedAndNamedWithTheirComponents) {
  ASSERT_TRUE(WinClasse::CreerClasse("3A"));
  const std::uint32_t c3A = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("3B"));
  const std::uint32_t c3B = WinClasse::Unite().NumeroCourant();
  // Rows 1.1 and 1.2 become the components of group G, and H has none. The classes were created
  // first so that their numbers are known.
  ASSERT_EQ(Importer(TdGroupes, "1;G\n1.1;3A\n1.2;3B\n2;H\n", {1, 2}), 0);
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("G"));
  const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("H"));
  const std::uint32_t h = WinGroupe::Unite().NumeroCourant();
  // The list's rows: kind and record.
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> lignes = {
      {WinExpor::LigneGroupe, g}, {WinExpor::LigneClasse, c3A}, {WinExpor::LigneClasse, c3B},
      {WinExpor::LigneGroupe, h}};
  // Lignes hands each value it is given to the function that moves. Here these are ranks in the
  // table above, because a class and a group may not be told apart by their record number alone.
  const std::vector<std::uint32_t> rangs = {0, 1, 2, 3};
  const auto allerALaLigne = [&](std::uint32_t rang) {
    const auto& [genre, numero] = lignes[rang];
    // The kind of the current row is a global that the export reads, so it is set along with the
    // position.
    WinExpor::GenreLigneGroupes = genre;
    return genre == WinExpor::LigneGroupe ? WinGroupe::AllerAuGroupe(numero) : WinClasse::AllerALaClasse(numero);
  };

  auto& p = WinImportExport::ParametresImportExport();
  p.OrdreGroupes = {1, 2, 0, 0, 0};
  p.SeparateurRessources = "+";
  p.TypeFichier = 2;
  TFichierExport e;
  // Exports the four rows under the two switches and returns them without the header.
  const auto nomsComplets = [&](bool complets, bool composantesEnLignes) {
    p.NomsComplets = complets ? 1 : 0;
    WinExpor::ComposantesEnLignes = composantesEnLignes;
    // The columns are defined again after the switches are set, because the width of the name
    // column depends on NomsComplets: 255 with the full names, 17 without.
    WinExpor::DefinirColonnesGroupes(e, 5);
    EXPECT_EQ(e.Colonne(2).Largeur, complets ? 255 : 17);
    auto l = Lignes(e, rangs, allerALaLigne, ";");
    l.erase(l.begin());
    return l;
  };
  // The braces appear only with full names and components that do not have their own lines. H has
  // no component and still gets its empty pair.
  EXPECT_EQ(nomsComplets(true, false), (std::vector<std::string>{"1;G{3A+3B}", "1.01;3A", "1.02;3B", "2;H{}"}));
  EXPECT_EQ(nomsComplets(true, true), (std::vector<std::string>{"1;G", "1.01;3A", "1.02;3B", "2;H"}));
  EXPECT_EQ(nomsComplets(false, false), (std::vector<std::string>{"1;G", "1.01;3A", "1.02;3B", "2;H"}));
  p.TypeFichier = 1;
  p.NomsComplets = 0;
  WinExpor::DefinirColonnesGroupes(e, 5);
  // Entry 0 is the header, so 1 is group G and 2 is class 3A. Both numbers end at the seventh
  // character, whatever their length.
  const auto fixe = Lignes(e, rangs, allerALaLigne, "");
  EXPECT_EQ(fixe[1].substr(0, 7), "      1");
  EXPECT_EQ(fixe[2].substr(0, 7), "   1.01");
  // The kind of row is a global, so it goes back to the group for the tests that follow.
  WinExpor::GenreLigneGroupes = WinExpor::LigneGroupe;
}

// A teacher's quota right-aligned in its cell in fixed width, "*" for no
// daily maximum, the SMS flag of width 1 keeping its first letter, and the
// details' cells empty for a teacher who has none.
TEST_F(ColonnesExport, TeachersAreWrittenWithTheirDurationsAlignedInFixedWidth) {
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DURAND", "Anne"));
  const std::uint32_t durand = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::ModifierQuotiteServiceProfesseurCourant(18 * 60));
  ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseurCourant(0));
  auto& p = WinImportExport::ParametresImportExport();
  // The list is cleared first, so that the five codes copied below are followed by a 0, which ends
  // it.
  p.OrdreProfesseurs.fill(0);
  const std::vector<std::int16_t> codes = {3, 5, 12, 17, 19};
  std::copy(codes.begin(), codes.end(), p.OrdreProfesseurs.begin());
  TFichierExport e;
  WinExpor::DefinirColonnesProfesseurs(e, 40);
  ASSERT_EQ(e.NombreColonnes(), 5);

  p.TypeFichier = 2;
  // The text is asked of the program, so the test checks where the quota is placed and not how it
  // is formatted.
  const std::string quotite = WinProfesseur::TexteQuotiteServiceProfesseurCourant();
  // An empty text would make the alignment check below pass without proving anything.
  ASSERT_FALSE(quotite.empty());
  const std::string faux = Traduction::Traduire("WinConst/Faux");
  EXPECT_EQ(Lignes(e, {durand}, &WinProfesseur::AllerAuProfesseur, ";").back(),
            "DURAND;" + quotite + ";*;" + faux + ";");

  p.TypeFichier = 1;
  WinExpor::DefinirColonnesProfesseurs(e, 40);  // a separated run widened them
  const std::string ligne = Lignes(e, {durand}, &WinProfesseur::AllerAuProfesseur, "").back();
  // One width for each of the five columns: 31, 8, 6, 1 and 60, that is 106 characters.
  ASSERT_EQ(ligne.size(), 31u + 8 + 6 + 1 + 60);
  // Right-aligned on the first seven of the eight characters, the last one staying a space. A text
  // of five characters gets two spaces before it.
  EXPECT_EQ(ligne.substr(31, 8), std::string(7 - quotite.size(), ' ') + quotite + " ");
  EXPECT_EQ(ligne.substr(39, 6), "    * ");
  EXPECT_EQ(ligne.substr(45, 1), faux.substr(0, 1));
}

// A student with his class, an option and two guardians, and one without
// date of birth, class or guardian: his cells are empty, not a date of 1899.
TEST_F(ColonnesExport, StudentsAreWrittenWithTheirGuardians) {
  // The field numbers of the import, which are not those of the export. The option is 19 here and
  // 13 in the export's list, where 19 is a yes or no cell.
  enum : int {
    Nom = 1, Prenom = 2, Classe = 4, Sexe = 5, Redoublant = 11, Option1 = 19, R1Civilite = 25, R1Nom = 26,
    R1Prenoms = 27, R1Adresse1 = 28, R1Telephone = 33, R1Convoque = 36, R2Nom = 39, R2Prenoms = 40,
    R2Adresse1 = 41,
  };
  ASSERT_EQ(Importer(TdEleves,
                     "MARTIN;Léa;5B;F;1;Latin;M.;MARTIN;Paul;1 rue Haute;+33 6 12;N;MARTIN;Anne;1 rue Haute\n"
                     "DUPONT;Jean;;;0;;;;;;;;;;\n",
                     {Nom, Prenom, Classe, Sexe, Redoublant, Option1, R1Civilite, R1Nom, R1Prenoms, R1Adresse1,
                      R1Telephone, R1Convoque, R2Nom, R2Prenoms, R2Adresse1}),
            0);
  std::vector<std::uint32_t> eleves;
  // Answering false lets the walk go on to the next student.
  WinEleve::ParcourirEleves(0, [&] {
    eleves.push_back(WinEleve::Unite().NumeroCourant());
    return false;
  });
  ASSERT_EQ(eleves.size(), 2u);

  auto& p = WinImportExport::ParametresImportExport();
  p.OrdreEleves.fill(0);
  const std::vector<std::int16_t> codes = {1, 2, 3, 4, 5, 11, 13, 14, 19, 26, 27, 33, 36, 39, 40, 49, 50};
  std::copy(codes.begin(), codes.end(), p.OrdreEleves.begin());
  p.TypeFichier = 2;
  TFichierExport e;
  WinExpor::DefinirColonnesEleves(e, 50);
  ASSERT_EQ(e.NombreColonnes(), static_cast<std::int32_t>(codes.size()));
  // The tenth code of the list is 26, the first guardian's name.
  EXPECT_EQ(e.Colonne(10).NomColonne, Traduction::Traduire("WinExportResp1Nom"));
  // The sixth code is 11, written as a single 1 or 0.
  EXPECT_EQ(e.Colonne(6).Largeur, 1);
  const auto lignes = Lignes(e, eleves, &WinEleve::AllerAuEleve, ";");
  ASSERT_EQ(lignes.size(), 3u);
  // Some values come back in another form than they were imported: the telephone "+33 6 12"
  // becomes 33612, the "N" of R1Convoque becomes FAUX, and the student without a sex is written G.
  std::vector<std::string> attendues = {
      "MARTIN;Léa;;5B;F;1;Latin;;NON;MARTIN;Paul;33612;FAUX;MARTIN;Anne;VRAI;NON",
      "DUPONT;Jean;;;G;0;;;NON;;;;;;;;"};
  // The order of the walk is not part of what is tested, so the expected rows are put in the order
  // found.
  if (lignes[1].rfind("DUPONT", 0) == 0) std::swap(attendues[0], attendues[1]);
  EXPECT_EQ(lignes[1], attendues[0]);
  EXPECT_EQ(lignes[2], attendues[1]);
}

// Subjects, rooms, teachers and students exported as separated text with
// the fields' names on the first line, imported into a new base, give the
// same records: exported again, the same file.
TEST_F(ColonnesExport, WhatIsExportedIsImportedIntoANewBaseAsItWas) {
  struct Cas {
    const char* Nom;
    std::uint8_t Genre;
    std::string Fichier;
    std::vector<int> Index;  // the import's fields of the file's columns
    void (*Definir)(TFichierExport&, int);
    std::vector<std::int16_t> Codes;  // the export's fields for the same columns
    // A function and not a list, because it is called again after the base is replaced and must
    // give the numbers of the new one.
    std::function<std::vector<std::uint32_t>()> Numeros;
    bool (*Aller)(std::uint32_t);
  };
  // Builds the function that gathers a table's record numbers from its walk and its unit. The unit
  // is held by reference, so its current number is read during the walk.
  const auto tous = [](auto parcourir, auto& unite) {
    return [parcourir, &unite] {
      std::vector<std::uint32_t> n;
      parcourir(0, [&] {
        n.push_back(unite.NumeroCourant());
        return false;
      });
      return n;
    };
  };
  // Index and Codes name the same columns in two numberings. Subjects are {1, 2} for the import
  // and {2, 3} for the export, whose code 1 is the row number; a room's information is 4 in one
  // and 6 in the other.
  const std::vector<Cas> cas = {
      {"subjects", TdMatieres, "MATHS;Mathématiques\nFR;Français\n", {1, 2}, &WinExpor::DefinirColonnesMatieres,
       {2, 3}, tous(&WinMatiere::ParcourirMatieres, WinMatiere::Unite()), &WinMatiere::AllerALaMatiere},
      {"rooms", TdSalles, "S101;30;2;Labo\nS102;12;1;\n", {1, 2, 3, 4}, &WinExpor::DefinirColonnesSalles,
       {2, 3, 4, 6}, tous(&WinSalle::ParcourirSalles, WinSalle::Unite()), &WinSalle::AllerALaSalle},
      {"teachers", TdProfesseurs, "DURAND;Anne;ADU;anne@ecole.fr\nMARTIN;Éric;EMA;\n", {2, 3, 8, 9},
       &WinExpor::DefinirColonnesProfesseurs, {3, 4, 15, 16},
       tous(&WinProfesseur::ParcourirProfesseurs, WinProfesseur::Unite()), &WinProfesseur::AllerAuProfesseur},
      {"students", TdEleves,
       "MARTIN;Léa;12/03/2010;5B;F;MARTIN;Paul;1 rue Haute\nDUPONT;Jean;;5B;;;;\n",
       {1, 2, 3, 4, 5, 26, 27, 28}, &WinExpor::DefinirColonnesEleves, {1, 2, 3, 4, 5, 26, 27, 28},
       tous(&WinEleve::ParcourirEleves, WinEleve::Unite()), &WinEleve::AllerAuEleve},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const auto exporter = [&] {
      auto& p = WinImportExport::ParametresImportExport();
      p.TypeFichier = 2;
      // A view on the settings themselves, so writing into it changes the order that Definir reads
      // next.
      const std::span<std::int16_t> ordre = WinImportExport::ColonnesDuGenre(c.Genre);
      // Clears what an earlier choice left beyond the codes copied next.
      std::fill(ordre.begin(), ordre.end(), std::int16_t{0});
      std::copy(c.Codes.begin(), c.Codes.end(), ordre.begin());
      TFichierExport e;
      c.Definir(e, static_cast<int>(c.Codes.size()));
      std::string texte;
      for (const std::string& ligne : Lignes(e, c.Numeros(), c.Aller, ";")) texte += ligne + "\n";
      return texte;
    };
    ASSERT_EQ(Importer(c.Genre, c.Fichier, c.Index), 0);
    const std::string premier = exporter();
    // Ending and starting the fixture by hand gives a new base in the middle of the test, so what
    // is exported next can only come from the imported text.
    TearDown();
    SetUp();
    // Unlike the first text, this one begins with the columns' names, hence the additional
    // arguments.
    ASSERT_EQ(Importer(c.Genre, premier, c.Index, false, {}, true), 0);
    EXPECT_EQ(exporter(), premier);
    // The records are there (with the new base's default records), not only the header.
    EXPECT_GE(std::count(premier.begin(), premier.end(), '\n'), 3);
    // Looks for the first cell of the source, MATHS for the subjects, since two exports lacking
    // the records would also be equal.
    EXPECT_NE(premier.find(c.Fichier.substr(0, c.Fichier.find(';'))), std::string::npos) << premier;
    // Gives the next case a base without this one's records. After the last case it leaves the
    // fixture set up, as GoogleTest calls TearDown once more.
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace zem::tests::colonnesexport
