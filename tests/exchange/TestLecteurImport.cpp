// The reader of the import's text files: lines, cells, encodings, events and
// statuses.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/text/VclImportExport.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

// What a run handed to the columns: the cells of each line, and the cells
// whose text had a character replaced.
struct Lu {
  std::vector<std::vector<std::string>> Lignes;
  // Holds the text of an altered cell after the replacement, in reading order, so two altered
  // cells that both read "?" give two entries.
  std::vector<std::string> Alterees;
  std::vector<std::string> Evenements;
  // This status and Utf8 are filled by Lire alone; a test that drives its own reader must ask that
  // reader instead, as these keep their defaults.
  std::uint8_t Statut = 0;
  bool Utf8 = false;
};

// Writes bytes to one temporary file and runs the reader over it with columns and events that
// record into a Lu. Lire does the whole sequence; tests that need other settings call Ecrire, then
// Preparer, change the reader and call Executer themselves. The reader keeps references to the Lu,
// which must outlive the run.
class LecteurImport : public ::testing::Test {
 protected:
  // Binary mode keeps the line ends exactly as given on every platform, and the explicit length
  // lets a zero byte through.
  void Ecrire(const std::string& octets) {
    std::ofstream f(fichier_, std::ios::binary);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  }

  // The reader over the file with n columns that record their cells.
  void Preparer(TZemFichierImport& lecteur, int colonnes, Lu& lu, const std::string& sep = ";") {
    lecteur.DefinirNomFichier(fichier_);
    lecteur.DefinirSeparateur(sep);
    for (int c = 0; c < colonnes; ++c)
      lecteur.AjouterColonne("C" + std::to_string(c + 1), "", Cellule(lu), 0, 7);
    // Each line start opens the row that Cellule then fills through back(), so this event has to
    // come before the line's first cell; without it back() would be called on an empty vector.
    lecteur.SurDebutDeLigne = [&lu](TZemFichierImport&, const TFluxImport&) {
      lu.Lignes.emplace_back();
    };
    lecteur.SurDebutImport = [&lu](TZemFichierImport&, const TFluxImport&) {
      lu.Evenements.push_back("debut");
    };
    lecteur.SurFinImport = [&lu](TZemFichierImport&, const TFluxImport&) {
      lu.Evenements.push_back("fin");
    };
  }
  // The reader is asked about replacements from inside the routine, while the cell in question is
  // the current one.
  static TProcedureColonneImport Cellule(Lu& lu) {
    return [&lu](TZemFichierImport& f, std::int32_t, std::string&, std::int32_t, std::int32_t,
                 bool&, std::string& texte, bool&) {
      lu.Lignes.back().push_back(texte);
      if (f.CelluleAlteree()) lu.Alterees.push_back(texte);
    };
  }

  // A limit of 0 reads the file to its end, as the file of 4001 lines in ALongFileIsReadWhole
  // shows.
  Lu Lire(const std::string& octets, int colonnes, const std::string& sep = ";",
          std::int32_t limite = 0) {
    Ecrire(octets);
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, colonnes, lu, sep);
    lecteur.Executer(limite);
    lu.Statut = lecteur.Statut();
    lu.Utf8 = lecteur.LuEnUtf8();
    return lu;
  }

  // Must stay declared before fichier_, whose initializer calls it: members are initialized in the
  // order of their declaration.
  DossierTemporaire dossier_;
  std::string fichier_ = dossier_.fichier("import.txt");
};

using Lignes = std::vector<std::vector<std::string>>;

TEST_F(LecteurImport, LinesAndCellsFollowTheSeparatorsAndLineEnds) {
  struct Cas {
    const char* Quoi;
    std::string Octets;
    std::string Separateur;
    Lignes Attendu;
  };
  const Cas cas[] = {
      {"CR LF then a last line without end", "a;b;c\r\nd;e", ";", {{"a", "b", "c"}, {"d", "e"}}},
      {"two separators at the end", "a;;\n", ";", {{"a", "", ""}}},
      {"a final LF gives no empty line", "x\ny\n", ";", {{"x"}, {"y"}}},
      {"an empty line inside is one empty cell", "x\n\ny", ";", {{"x"}, {""}, {"y"}}},
      {"a CR inside a line is dropped", "a\rb;c\n", ";", {{"ab", "c"}}},
      {"no separator: one cell a line", "a;b\tc\n", "", {{"a;b\tc"}}},
      {"a tab separator; quotes are plain characters", "\"a\t b\"\tc\n", "\t",
       {{"\"a", " b\"", "c"}}},
      {"a two-character separator never matches", "a;b\n", ";;", {{"a;b"}}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    // Three columns are set even for lines of one or two cells. Such a line gives just the cells
    // it has, with no padding, and the run still ends with StatutFait.
    const Lu lu = Lire(k.Octets, 3, k.Separateur);
    EXPECT_EQ(lu.Lignes, k.Attendu);
    EXPECT_EQ(lu.Statut, VclImportExport::StatutFait);
  }
}

// A file much longer than what is read of it at a time comes whole, its
// last bytes and the sequences and line ends cut between two reads alike.
TEST_F(LecteurImport, ALongFileIsReadWhole) {
  std::string octets;
  Lignes attendu;
  // The line number grows from one to four digits, so lines take 14 to 17 bytes and the accents
  // and line ends fall at shifting offsets. With the last line the file makes 140 + 1350 + 14400 +
  // 51000 + 6 = 66896 bytes.
  for (int i = 0; i < 4000; ++i) {
    octets += "l" + std::to_string(i) + ";\xC3\xA9l\xC3\xA8ve " + std::to_string(i % 7) + "\r\n";
    attendu.push_back({"l" + std::to_string(i), "\xE9l\xE8ve " + std::to_string(i % 7)});
  }
  // The file ends on a two-byte character with no line end after it, so the last cell comes out
  // only if the reader also hands over what remains at the end of the file.
  octets += "fin;\xC3\xA9";
  attendu.push_back({"fin", "\xE9"});
  const Lu lu = Lire(octets, 2);
  EXPECT_EQ(lu.Statut, VclImportExport::StatutFait);
  EXPECT_TRUE(lu.Utf8);
  EXPECT_EQ(lu.Lignes, attendu);
}

// Expected cells are in Windows-1252, where é is the single byte E9. Bytes that are not valid
// UTF-8 are kept as they stand when there is no byte-order mark; after a mark the file is read as
// UTF-8 regardless, and each bad byte becomes a question mark. A four-byte emoji gives one
// question mark, not four.
TEST_F(LecteurImport, EncodingsBecomeTheProgramsTextAndReplacedCharactersMarkTheirCell) {
  struct Cas {
    const char* Quoi;
    std::string Octets;
    Lignes Attendu;
    bool Utf8;
    std::vector<std::string> Alterees;
  };
  // The literal after the byte-order mark is split in two because a hexadecimal escape takes every
  // hex digit that follows: joined, "\xBF" would swallow the letters abc.
  const Cas cas[] = {
      {"Windows-1252 as it stands", "\xE9l\xE8ve;\x80;\x9C\n", {{"\xE9l\xE8ve", "\x80", "\x9C"}},
       false, {}},
      {"UTF-8 without a byte-order mark", "\xC3\xA9l\xC3\xA8ve;\xE2\x82\xAC;\xC5\x93\n",
       {{"\xE9l\xE8ve", "\x80", "\x9C"}}, true, {}},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "abc;d", {{"abc", "d"}}, true, {}},
      {"an emoji outside Windows-1252", "\xF0\x9F\x98\x80x;y;z\n", {{"?x", "y", "z"}}, true,
       {"?x"}},
      {"a mark then bytes that are no UTF-8", "\xEF\xBB\xBF\xE9t\xE9;a\n", {{"?t?", "a"}}, true,
       {"?t?"}},
      {"a question mark of the file is no replacement", "a?;\xC3\xA9\n", {{"a?", "\xE9"}}, true,
       {}},
      {"replacements on later lines, between lines ending in CR LF",
       "a;b;c\r\nd;\xF0\x9F\x98\x80;e\nf;g;h\r\ni;j;\xF0\x9F\x98\x80\n",
       {{"a", "b", "c"}, {"d", "?", "e"}, {"f", "g", "h"}, {"i", "j", "?"}}, true, {"?", "?"}},
      {"carriage returns inside a line before and after replacements",
       "x\r\ry;\xF0\x9F\x98\x80z\r;\xF0\x9F\x98\x80\r\n\ra;b\r;c\r\n",
       {{"xy", "?z", "?"}, {"a", "b", "c"}}, true, {"?z", "?"}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    const Lu lu = Lire(k.Octets, 3);
    EXPECT_EQ(lu.Lignes, k.Attendu);
    EXPECT_EQ(lu.Utf8, k.Utf8);
    EXPECT_EQ(lu.Alterees, k.Alterees);
  }
}

TEST_F(LecteurImport, WhatCannotBeReadEndsTheRunBeforeAnyEvent) {
  {
    SCOPED_TRACE("a binary file");
    // The length is given because a string built from the bare literal would stop at the zero byte
    // and hold only "ab".
    const Lu lu = Lire(std::string("ab\0cd\n", 6), 2);
    EXPECT_EQ(lu.Statut, VclImportExport::StatutPasDuTexte);
    EXPECT_TRUE(lu.Evenements.empty());
  }
  {
    SCOPED_TRACE("no file");
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, 1, lu);
    // Replaces the name Preparer set; the file is never created. A missing file counts as no data,
    // whereas the folder below exists but cannot be opened and gets another status.
    lecteur.DefinirNomFichier(dossier_.fichier("absent.txt"));
    lecteur.Executer(0);
    EXPECT_EQ(lecteur.Statut(), VclImportExport::StatutSansDonnees);
    EXPECT_TRUE(lu.Evenements.empty());
  }
  {
    SCOPED_TRACE("a folder");
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, 1, lu);
    lecteur.DefinirNomFichier(dossier_.chemin().string());
    lecteur.Executer(0);
    EXPECT_EQ(lecteur.Statut(), VclImportExport::StatutOuvertureImpossible);
    EXPECT_TRUE(lu.Evenements.empty());
  }
  {
    SCOPED_TRACE("an empty clipboard");
    VclImportExport::Services.TextePressePapier = [] { return std::string(); };
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, 1, lu);
    // The clipboard takes the place of the file: import.txt still holds the binary bytes of the
    // first block, which would have ended the run with StatutPasDuTexte.
    lecteur.DefinirDepuisPressePapier(true);
    lecteur.Executer(0);
    EXPECT_EQ(lecteur.Statut(), VclImportExport::StatutSansDonnees);
    EXPECT_TRUE(lu.Evenements.empty());
    // Services is shared beyond this reader, so the replacement is removed before another test can
    // meet it.
    VclImportExport::Services = {};
  }
}

TEST_F(LecteurImport, TheClipboardsTextIsReadAsUtf8) {
  VclImportExport::Services.TextePressePapier = [] { return std::string("\xC3\xA9t\xC3\xA9\tx"); };
  Lu lu;
  TZemFichierImport lecteur;
  Preparer(lecteur, 2, lu, "\t");
  lecteur.DefinirDepuisPressePapier(true);
  lecteur.Executer(0);
  VclImportExport::Services = {};
  EXPECT_EQ(lu.Lignes, (Lignes{{"\xE9t\xE9", "x"}}));
  EXPECT_EQ(lu.Evenements, (std::vector<std::string>{"debut", "fin"}));
}

TEST_F(LecteurImport, TheLimitCountsTheLinesReadFirstLinePassedOverIncluded) {
  std::string cent;
  for (int i = 1; i <= 100; ++i) cent += std::to_string(i) + "\n";
  struct Cas {
    bool Ignorer;
    std::size_t Lignes;
    std::string Premiere;
  };
  for (const Cas& k : {Cas{false, 31, "1"}, Cas{true, 30, "2"}}) {
    SCOPED_TRACE(k.Ignorer);
    Ecrire(cent);
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, 1, lu);
    lecteur.DefinirIgnorerPremiereLigne(k.Ignorer);
    lecteur.Executer(30);
    // Asserted rather than expected, since front() below needs at least one row.
    ASSERT_EQ(lu.Lignes.size(), k.Lignes);
    EXPECT_EQ(lu.Lignes.front().front(), k.Premiere);
  }
}

TEST_F(LecteurImport, TheCountOfCellsIsCheckedOnlyWhenImporting) {
  for (const bool lecture : {true, false}) {
    SCOPED_TRACE(lecture);
    Ecrire("a;b;c\nd;e\n");
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, 3, lu);
    lecteur.DefinirLecture(lecture);
    int erreurs = 0;
    lecteur.SurErreurNombreDeColonnes = [&](TZemFichierImport&, bool& continuer) {
      ++erreurs;
      continuer = false;
    };
    lecteur.Executer(0);
    EXPECT_EQ(erreurs, lecture ? 0 : 1);
    EXPECT_EQ(lecteur.Statut(),
              lecture ? VclImportExport::StatutFait : VclImportExport::StatutNombreDeColonnes);
    // When importing, the short line "d;e" leaves no row at all, so its cells are counted before
    // its line start is announced.
    EXPECT_EQ(lu.Lignes.size(), lecture ? 2u : 1u);
  }
}

TEST_F(LecteurImport, ACellBeyondTheColumnsMayDefineItsColumn) {
  Ecrire("a;b;c;d\n");
  Lu lu;
  TZemFichierImport lecteur;
  Preparer(lecteur, 3, lu);
  std::vector<std::int32_t> demandees;
  // The handler adds the missing column before it returns, and the cell that raised the call then
  // goes to that column. Columns count from 1, so the fourth cell asks for 4.
  lecteur.SurColonneNonDefinie = [&](TZemFichierImport& f, std::int32_t c, bool&, std::string&) {
    demandees.push_back(c);
    f.AjouterColonne("4", "", Cellule(lu), 0, 7);
  };
  lecteur.Executer(0);
  EXPECT_EQ(demandees, std::vector<std::int32_t>{4});
  EXPECT_EQ(lu.Lignes, (Lignes{{"a", "b", "c", "d"}}));
}

TEST_F(LecteurImport, ARoutineStopsTheRunOrFailsItAndTheEndIsToldEitherWay) {
  Ecrire("a\nb\nc\n");
  {
    Lu lu;
    TZemFichierImport lecteur;
    // With no columns, Preparer sets only the file, the separator and the events, which leaves the
    // routine below as column 1.
    Preparer(lecteur, 0, lu);
    lecteur.AjouterColonne("C1", "", [&](TZemFichierImport&, std::int32_t, std::string&, std::int32_t,
                                         std::int32_t, bool& continuer, std::string& texte, bool&) {
      lu.Lignes.back().push_back(texte);
      if (texte == "b") continuer = false;
    }, 0, 7);
    lecteur.Executer(0);
    EXPECT_EQ(lecteur.Statut(), VclImportExport::StatutArrete);
    // The stopping cell is recorded because the routine stores it before clearing continuer; "c"
    // is never handed over.
    EXPECT_EQ(lu.Lignes, (Lignes{{"a"}, {"b"}}));
    EXPECT_EQ(lu.Evenements, (std::vector<std::string>{"debut", "fin"}));
  }
  {
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, 0, lu);
    lecteur.AjouterColonne("C1", "", [](TZemFichierImport&, std::int32_t, std::string&,
                                        std::int32_t, std::int32_t, bool&, std::string& texte,
                                        bool&) {
      if (texte == "b") throw std::runtime_error("panne");
    }, 0, 7);
    // The exception reaches the caller unchanged, but only after the end event has been sent.
    EXPECT_THROW(lecteur.Executer(0), std::runtime_error);
    EXPECT_EQ(lu.Evenements, (std::vector<std::string>{"debut", "fin"}));
  }
}

// A routine keeps its column whatever it does to the columns while it runs:
// it stays the column's when it adds columns or fails, and goes with its
// column when it defines the columns anew.
TEST_F(LecteurImport, AColumnKeepsItsRoutineThroughWhatTheRoutineDoesToTheColumns) {
  Ecrire("a\nb\nc\n");
  {
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, 0, lu);
    lecteur.AjouterColonne("C1", "", [&](TZemFichierImport& f, std::int32_t, std::string&,
                                         std::int32_t, std::int32_t, bool&, std::string& texte,
                                         bool&) {
      lu.Lignes.back().push_back(texte);
      // Enough columns for the vector to move them.
      for (int k = 0; k < 8; ++k) f.AjouterColonne("X", "", {}, 0, 7);
    }, 0, 7);
    lecteur.Executer(0);
    EXPECT_EQ(lu.Lignes, (Lignes{{"a"}, {"b"}, {"c"}}));
    // The routine runs once for each of the three lines and adds 8 columns each time: 1 + 24 = 25.
    // The added columns have empty routines, which are never reached as each line has one cell.
    EXPECT_EQ(lecteur.NombreDeColonnes(), 1 + 3 * 8);
    EXPECT_TRUE(static_cast<bool>(lecteur.Colonne(1).Routine));
  }
  {
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, 0, lu);
    lecteur.AjouterColonne("C1", "", [&](TZemFichierImport&, std::int32_t, std::string&,
                                         std::int32_t, std::int32_t, bool&, std::string& texte,
                                         bool&) {
      lu.Lignes.back().push_back(texte);
      // Fails in the first run only: there "debut" is the sole event. That run ends with two
      // events, and the second run's "debut" makes three, so "b" passes.
      if (texte == "b" && lu.Evenements.size() == 1) throw std::runtime_error("panne");
    }, 0, 7);
    EXPECT_THROW(lecteur.Executer(0), std::runtime_error);
    ASSERT_TRUE(static_cast<bool>(lecteur.Colonne(1).Routine));
    // The same reader runs again, its column whole.
    lu.Lignes.clear();
    lecteur.Executer(0);
    EXPECT_EQ(lu.Lignes, (Lignes{{"a"}, {"b"}, {"c"}}));
  }
  {
    Lu lu;
    TZemFichierImport lecteur;
    Preparer(lecteur, 0, lu);
    std::vector<std::string> ancienne, nouvelle;
    const TProcedureColonneImport remplacante = [&](TZemFichierImport&, std::int32_t,
                                                    std::string&, std::int32_t, std::int32_t,
                                                    bool&, std::string& texte, bool&) {
      nouvelle.push_back(texte);
    };
    lecteur.AjouterColonne("C1", "", [&](TZemFichierImport& f, std::int32_t, std::string&,
                                         std::int32_t, std::int32_t, bool&, std::string& texte,
                                         bool&) {
      ancienne.push_back(texte);
      // Removes the column whose routine is running. The next statement still reads this lambda's
      // captures, so the reader has to keep the routine alive until it returns.
      f.ViderColonnes();
      f.AjouterColonne("C1", "", remplacante, 0, 7);
    }, 0, 7);
    lecteur.Executer(0);
    EXPECT_EQ(ancienne, std::vector<std::string>{"a"});
    // The new routine starts with the next line; "a" is not handed over a second time.
    EXPECT_EQ(nouvelle, (std::vector<std::string>{"b", "c"}));
  }
}

TEST(Utf8, ValidSequencesAreThoseOfTheStandard) {
  struct Cas {
    std::string Octets;
    bool Valide;
  };
  // The refused sequences are an overlong form (C0 AF), a surrogate (ED A0 80), a code point past
  // U+10FFFF (F4 90 80 80), a sequence cut short (C3), a lead byte followed by a plain letter (E9
  // t) and a continuation byte alone (80).
  const Cas cas[] = {
      {"abc", true},          {"\xC3\xA9", true},     {"\xE2\x82\xAC", true},
      {"\xF0\x9F\x98\x80", true}, {"\xC0\xAF", false},  {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false}, {"\xC3", false},     {"\xE9t\xE9", false},
      {"\x80", false},
  };
  for (const Cas& k : cas) EXPECT_EQ(VclImportExport::EstUtf8Valide(k.Octets), k.Valide) << k.Octets;
}

}  // namespace
}  // namespace zem::tests
