// The dBase files: reading files laid out here byte by byte (never by the
// program's writer), writing the edge cases to their bytes, damaged files
// refused or read to their real end, and a write that fails leaving the
// previous file as it was.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/DateHeure.h"
#include "framework/Exceptions.h"
#include "store/FluxFichier.h"
#include "support/DossierTemporaire.h"
#include "support/Octets.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// ---- Files laid out by hand

struct ChampBrut {
  // FichierBrut writes the name on 11 bytes, filled with zeros; a longer name would be cut there.
  std::string Nom;
  char Type;
  int Longueur;
  int Decimales = 0;
};

// What may be made wrong in a file laid out by hand.
struct Disposition {
  int Terminateur = 2;         // 0x0D 0x00, or the single 0x0D
  long Nombre = -1;            // the record count of the header (-1: the records given)
  long TailleEnTete = -1;      // -1: the one the fields make
  long TailleEnregistrement = -1;
  bool Marque = true;          // the 0x1A after the records
};

// The bytes of a dBase file: header, descriptors, terminator, records (each
// given whole, deletion flag first), end mark.
std::string FichierBrut(const std::vector<ChampBrut>& champs, const std::vector<std::string>& lignes,
                        const Disposition& d = {}) {
  // The 1 is the deletion flag in front of the fields. With lengths 3 and 2 the record size is 6.
  long taille = 1;
  for (const auto& c : champs) taille += c.Longueur;
  EcritureOctets o;
  // The same four bytes as the program's writer puts there, which is what lets whole files be
  // compared byte for byte.
  o.u8(3).u8(95).u8(4).u8(28);
  o.u32(static_cast<std::uint32_t>(d.Nombre >= 0 ? d.Nombre : static_cast<long>(lignes.size())));
  // 32 bytes of header, 32 for each field and the terminator: 98 for two fields and two terminator
  // bytes.
  o.u16(static_cast<std::uint32_t>(d.TailleEnTete >= 0 ? d.TailleEnTete
                                                        : 32 + 32 * static_cast<long>(champs.size()) + d.Terminateur));
  o.u16(static_cast<std::uint32_t>(d.TailleEnregistrement >= 0 ? d.TailleEnregistrement : taille));
  // Completes the header to 32 bytes: 4 + 4 + 2 + 2 + 20.
  o.zeros(20);
  for (const auto& c : champs) {
    for (std::size_t i = 0; i < 11; ++i) o.u8(i < c.Nom.size() ? static_cast<std::uint8_t>(c.Nom[i]) : 0);
    // After the 11 bytes of name come the type, 4 zeros, the length, the decimals and 14 zeros,
    // which makes 32 in all.
    o.u8(static_cast<std::uint8_t>(c.Type)).zeros(4).u8(static_cast<std::uint32_t>(c.Longueur));
    o.u8(static_cast<std::uint32_t>(c.Decimales)).zeros(14);
  }
  o.u8(0x0D);
  if (d.Terminateur == 2) o.u8(0);
  std::string s(o.o.begin(), o.o.end());
  // The records are added as given, without comparing them with the lengths of the fields, so that
  // a test can lay out a file that contradicts itself.
  for (const auto& l : lignes) s += l;
  if (d.Marque) s += '\x1A';
  return s;
}

void Ecrire(const std::string& chemin, const std::string& octets) {
  // Binary mode matters on both sides: in text mode some systems change line ends, and the bytes
  // would no longer be the ones given.
  std::ofstream f(chemin, std::ios::binary);
  f << octets;
}

// Reads the whole file, and gives an empty text if it cannot be opened.
std::string Contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A school's file: every type, and records flagged live, deleted ("*" and a
// higher byte).
const std::vector<ChampBrut> ChampsEleves = {
    {"NOM", 'C', 8}, {"CODE", 'C', 8}, {"NOTE", 'N', 7, 2}, {"ANNEE", 'N', 4},
    {"NAISS", 'D', 8}, {"ACTIF", 'L', 1}, {"REMARQUE", 'M', 10}};
// Each record is the flag followed by 46 characters: 8, 8, 7, 4, 8, 1 and 10. Records 1, 3 and 5
// are live; 2 and 4 are deleted, flagged "*" and "+".
const std::vector<std::string> LignesEleves = {
    std::string(" ") + "  AB    " + "20240115" + "  12.50" + "2024" + "20240115" + "T" + "0000000001",
    std::string("*") + "EFFACE  " + "        " + "   1.00" + "   1" + "        " + "F" + "          ",
    std::string(" ") + "\x82t\x82     " + "X       " + "  -3.50" + "    " + "        " + "F" + "          ",
    std::string("+") + "EFFACE2 " + "        " + "   2.00" + "   2" + "        " + "F" + "          ",
    std::string(" ") + "DERNIER " + "        " + "       " + "  -7" + "19991231" + "T" + "          ",
};

// Gives each test a temporary folder of its own, where Fichier writes the given bytes under a name
// and returns the path. Using the same name again replaces the file, which the loops rely on.
class DBaseTest : public ::testing::Test {
 protected:
  DossierTemporaire dossier_;
  std::string Fichier(const std::string& nom, const std::string& octets) {
    const std::string chemin = dossier_.fichier(nom);
    Ecrire(chemin, octets);
    return chemin;
  }
};

// ---- Reading

struct LectureAttendue {
  int Enregistrement;  // the number the loop gives
  const char* Champ;
  char Lecture;        // 'c' text, 'n' number, 'd' date
  bool SupprimerBlancs;
  std::string Texte;
  double Valeur;
};

TEST_F(DBaseTest, TypedReadsGiveEachFieldAsItsTypeAndTheSwitchSay) {
  const TDateTime jour = EncodeDate(2024, 1, 15);
  // Each line names the live record, the field, the kind of read and the result. Text of the right
  // type follows the switch, while a number or a date does not need it.
  const std::vector<LectureAttendue> cas = {
      {1, "NOM", 'c', true, "AB", 0},
      {1, "NOM", 'c', false, "  AB    ", 0},
      {3, "NOM", 'c', true, "\xE9t\xE9", 0},  // the OEM é (0x82) read as the ANSI one
      {1, "NOTE", 'n', true, "", 12.5},
      {1, "NOTE", 'n', false, "", 12.5},       // a number is trimmed whatever the switch
      {3, "NOTE", 'n', true, "", -3.5},
      {3, "ANNEE", 'n', true, "", 0},          // blank: 0
      {5, "ANNEE", 'n', true, "", -7},
      {1, "ANNEE", 'n', true, "", 2024},
      {1, "NAISS", 'd', true, "", jour},
      {5, "NAISS", 'd', true, "", EncodeDate(1999, 12, 31)},
      {3, "NAISS", 'd', true, "", 0},          // blank date
      // A missing field, or one of another type: the empty text, 0, the zero date.
      {1, "INCONNU", 'c', true, "", 0},
      {1, "INCONNU", 'n', true, "", 0},
      {1, "INCONNU", 'd', true, "", 0},
      {1, "NOTE", 'c', true, "", 0},
      {1, "NOM", 'n', true, "", 0},
      {1, "CODE", 'd', true, "", 0},           // a date in a text field is no date
      {1, "ACTIF", 'c', true, "", 0},
      {1, "REMARQUE", 'n', true, "", 0},
      // Names are compared exactly.
      {1, "nom", 'c', true, "", 0},
      {1, "NOM ", 'c', true, "", 0},
      {1, "NO", 'c', true, "", 0},
  };
  // Both forms of the terminator have to work. With seven fields the records start at byte 258 or
  // 257, so a reader that assumed one length would be off by one byte.
  for (int terminateur : {2, 1}) {
    Disposition d;
    d.Terminateur = terminateur;
    const std::string chemin = Fichier("ELEVES.DBF", FichierBrut(ChampsEleves, LignesEleves, d));
    for (const auto& c : cas) {
      SCOPED_TRACE(std::to_string(terminateur) + " " + c.Champ + " " + std::to_string(c.Enregistrement) + c.Lecture);
      // A global switch; it is put back to true after the read so that the other tests find it as
      // usual.
      DBase::SupprimerBlancs = c.SupprimerBlancs;
      // The checks stand inside the callback, so a record that never came would let the case pass
      // without this.
      bool vu = false;
      DBase::LireDBase(chemin, [&](TFichierDBase& f) {
        // Answering false asks for the next record, true ends the reading.
        if (f.NumeroEnregistrement != c.Enregistrement) return false;
        vu = true;
        if (c.Lecture == 'c') {
          // The variable starts with a value that no case expects, here and in the 99 below. A
          // read of a missing field thus has to set the empty result and not just leave the
          // variable alone.
          std::string t = "avant";
          DBase::LireChaineDBase(f, c.Champ, t);
          EXPECT_EQ(t, c.Texte);
        } else if (c.Lecture == 'n') {
          double v = 99;
          DBase::LireNombreDBase(f, c.Champ, v);
          EXPECT_EQ(v, c.Valeur);
        } else {
          TDateTime v = 99;
          DBase::LireDateDBase(f, c.Champ, v);
          EXPECT_EQ(v, c.Valeur);
        }
        return true;
      });
      DBase::SupprimerBlancs = true;
      EXPECT_TRUE(vu);
    }
  }
}

TEST_F(DBaseTest, DeletedRecordsAreCountedButNeverHandedOver) {
  const std::string chemin = Fichier("ELEVES.DBF", FichierBrut(ChampsEleves, LignesEleves));
  std::vector<int> vus;
  std::vector<std::string> noms;
  DBase::LireDBase(chemin, [&](TFichierDBase& f) {
    vus.push_back(f.NumeroEnregistrement);
    std::string n;
    DBase::LireChaineDBase(f, "NOM", n);
    noms.push_back(n);
    return false;
  });
  // The numbers are places in the file: the deleted records 2 and 4 are skipped without
  // renumbering those after them.
  EXPECT_EQ(vus, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(noms, (std::vector<std::string>{"AB", "\xE9t\xE9", "DERNIER"}));

  // The description as opened: positions from 1, the bytes after the descriptors.
  TFichierDBase f;
  // Opening, walking and closing are done one by one here to look at the description between the
  // steps.
  ASSERT_TRUE(DBase::OuvrirDBase(chemin, f));
  ASSERT_EQ(f.NombreChamps, 7u);
  EXPECT_EQ(f.Champs[0].Position, 1);
  // One flag byte, then two texts of 8 characters: 1 + 8 + 8 = 17.
  EXPECT_EQ(f.Champs[2].Position, 17);
  EXPECT_EQ(DBase::ChercherChampDBase(f, "NOTE")->Decimales(), 2);
  EXPECT_EQ(f.Terminateur[0], 0x0D);
  EXPECT_EQ(f.Terminateur[1], 0x00);
  // A callback that stops at once sees only the first record.
  int appels = 0;
  // Answers true on its first call.
  DBase::ParcourirDBase(f, [&](TFichierDBase&) { return ++appels > 0; });
  EXPECT_EQ(appels, 1);
  DBase::FermerDBase(f);
  EXPECT_FALSE(f.Handle);
  EXPECT_TRUE(f.Champs.empty());
  DBase::FermerDBase(f);  // twice is harmless
}

TEST_F(DBaseTest, AValueThatDoesNotConvertIsShownWithTheFileAndGoesOnToTheCaller) {
  struct Cas {
    ChampBrut Champ;
    std::string Valeur;
  };
  // Dates with a letter, a month 13 or a 30 February, and numbers with a comma, two points or a
  // word. NAN deserves its own case because common conversion functions accept it as a number.
  const std::vector<Cas> cas = {
      {{"DEBUT", 'D', 8}, "2024x115"},  {{"DEBUT", 'D', 8}, "20241345"}, {{"DEBUT", 'D', 8}, "20240230"},
      {{"DEBUT", 'C', 8}, "abcdefgh"},  // the conversion comes before the type test
      {{"DEBUT", 'N', 6, 2}, " 12,50"},  // "." is the only decimal point
      {{"DEBUT", 'N', 6, 2}, " 1.2.3"},   {{"DEBUT", 'N', 6, 2}, "   NAN"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Valeur);
    const std::string chemin = Fichier("DATES.DBF", FichierBrut({c.Champ}, {" " + c.Valeur}));
    // The message is answered by the script, so no one has to close it. Made anew for each case,
    // it holds only that case's messages.
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    int suivants = 0;
    // Two effects are checked: the message naming the file is shown, and the exception still
    // reaches the caller of LireDBase. An EDBError raised by the callback is treated differently
    // and stops there.
    EXPECT_THROW(DBase::LireDBase(chemin,
                                  [&](TFichierDBase& f) {
                                    ++suivants;
                                    double n = 0;
                                    TDateTime d = 0;
                                    // The abcdefgh case reads a text field as a date and still
                                    // raises, while the valid date text of CODE in the first test
                                    // gives 0 for the same mismatch.
                                    if (c.Champ.Type == 'N') DBase::LireNombreDBase(f, "DEBUT", n);
                                    else DBase::LireDateDBase(f, "DEBUT", d);
                                    return false;
                                  }),
                 EConvertError);
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              "Erreur de conversion des données du fichier " + chemin + ".");
    EXPECT_EQ(reponses.MessagesAffiches()[0].Genre, gmMessage);
  }
}

TEST_F(DBaseTest, AnErrorOfTheFileRaisedByTheCallbackIsShownAndEndsTheReading) {
  const std::string chemin = Fichier("ELEVES.DBF", FichierBrut(ChampsEleves, LignesEleves));
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  int appels = 0;
  // The return type is written out because the body only throws, and the callback has to give a
  // bool.
  EXPECT_NO_THROW(DBase::LireDBase(chemin, [&](TFichierDBase&) -> bool {
    ++appels;
    throw EDBError("Champ absent");
  }));
  // One call out of three live records: the error ended the reading.
  EXPECT_EQ(appels, 1);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Champ absent");
}

TEST_F(DBaseTest, TwoFieldsOfOneNameGiveTheFirstWhateverWasReadBefore) {
  const std::string chemin =
      Fichier("DOUBLE.DBF", FichierBrut({{"A", 'C', 2}, {"B", 'C', 2}, {"A", 'C', 2}}, {" x1y2z3"}));
  std::vector<std::string> lus;
  DBase::LireDBase(chemin, [&](TFichierDBase& f) {
    // The repeated lookups in this order would give z3 if a search resumed from the field found
    // last and did not start again from the first.
    for (const char* nom : {"A", "B", "A", "A"}) {
      std::string t;
      DBase::LireChaineDBase(f, nom, t);
      lus.push_back(t);
    }
    return false;
  });
  EXPECT_EQ(lus, (std::vector<std::string>{"x1", "y2", "x1", "x1"}));
}

// ---- Damaged files

TEST_F(DBaseTest, DamagedFilesAreRefusedOrReadToTheirRealEnd) {
  const std::vector<ChampBrut> champs = {{"A", 'C', 3}, {"B", 'N', 2}};
  const std::vector<std::string> lignes = {" abc 1", " def 2", " ghi 3"};
  // 98 bytes of header and descriptors, three records of 6 bytes and the end mark: 117 bytes.
  const std::string sain = FichierBrut(champs, lignes);
  // Builds the same file with one thing changed in its layout, so that each refusal has a single
  // cause.
  auto avec = [&](auto changer) {
    Disposition d;
    changer(d);
    return FichierBrut(champs, lignes, d);
  };
  struct Cas {
    const char* Nom;
    std::string Octets;
    int Lus;  // records handed over; -1: refused as a file that cannot be opened
  };
  // The header's figures are checked against the fields and the file. Real records take 6 bytes,
  // so sizes of 0, 1, 4 and 9 are refused. A count that is too high is limited by what the file
  // holds, and one that is too low is obeyed. Cutting 4 bytes off the 117 leaves two whole records
  // and half of the third, which is not handed over.
  const std::vector<Cas> cas = {
      {"sound", sain, 3},
      {"empty", "", -1},
      {"cut inside the header", sain.substr(0, 20), -1},
      {"header only", sain.substr(0, 32), -1},
      {"cut inside the descriptors", sain.substr(0, 50), -1},
      {"cut before the terminator", sain.substr(0, 96), -1},
      {"a zero-length field", FichierBrut({{"A", 'C', 0}, {"B", 'N', 6}}, {" abc 1"}), -1},
      {"record size 0", avec([](Disposition& d) { d.TailleEnregistrement = 0; }), -1},
      {"record size 1", avec([](Disposition& d) { d.TailleEnregistrement = 1; }), -1},
      {"lengths beyond the record size", avec([](Disposition& d) { d.TailleEnregistrement = 4; }), -1},
      {"lengths short of the record size", avec([](Disposition& d) { d.TailleEnregistrement = 9; }), -1},
      {"header size below a header", avec([](Disposition& d) { d.TailleEnTete = 20; }), -1},
      {"header size beyond the file", avec([](Disposition& d) { d.TailleEnTete = 60000; }), -1},
      // Header size of one descriptor: the second one is never read.
      {"header size short of the descriptors", avec([](Disposition& d) { d.TailleEnTete = 66; }), -1},
      {"a billion records in a small file", avec([](Disposition& d) { d.Nombre = 1000000000; }), 3},
      {"the largest count", avec([](Disposition& d) { d.Nombre = 0xFFFFFFFF; }), 3},
      {"no end mark", avec([](Disposition& d) { d.Marque = false; }), 3},
      {"cut inside the last record", sain.substr(0, sain.size() - 4), 2},
      {"fewer records than counted", avec([](Disposition& d) { d.Nombre = 2; }), 2},
      {"a header longer than its descriptors",
       [&] {
         // 0x0D ends the descriptors; the records start at the header size.
         Disposition d;
         // 128 bytes, 30 more than the descriptors and the terminator need.
         d.TailleEnTete = 32 + 64 + 2 + 30;
         // FichierBrut receives no record here, so the count has to be given or it would be 0.
         d.Nombre = 3;
         std::string s = FichierBrut(champs, {}, d);
         // Takes off the end mark, so that the 30 bytes of filling follow the terminator directly
         // and the records start at byte 128 as announced.
         s.pop_back();
         s += std::string(30, '\0');
         for (const auto& l : lignes) s += l;
         return s;
       }(),
       3},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string chemin = Fichier("ABIME.DBF", c.Octets);
    ReponsesScriptees reponses;
    // Only a refusal shows a message, so only then is an answer prepared.
    if (c.Lus < 0) reponses.Repondre(mrOk);
    int lus = 0;
    std::string dernier;
    DBase::LireDBase(chemin, [&](TFichierDBase& f) {
      ++lus;
      DBase::LireChaineDBase(f, "A", dernier);
      return false;
    });
    if (c.Lus < 0) {
      EXPECT_EQ(lus, 0);
      ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
      EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Impossible d'ouvrir le fichier " + chemin + ".");
    } else {
      EXPECT_EQ(lus, c.Lus);
      // The last record handed over tells where the reading stopped: ghi after three, def after
      // two.
      EXPECT_EQ(dernier, c.Lus == 3 ? "ghi" : "def");
    }
  }
}

TEST_F(DBaseTest, AFileThatCannotBeOpenedIsShownAndAnswersFalse) {
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  TFichierDBase f;
  // When reading, a file that cannot be opened gives a message and false, not an exception; the
  // creation of a file raises EDBError instead.
  EXPECT_FALSE(DBase::OuvrirDBase(dossier_.fichier("ABSENT.DBF"), f));
  EXPECT_FALSE(f.Handle);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "Impossible d'ouvrir le fichier " + dossier_.fichier("ABSENT.DBF") + ".");
}

// ---- Writing

// Writes one record through the callback, into a file of the given fields.
std::string EcrireUn(const std::string& chemin, const std::vector<ChampBrut>& champs,
                     const std::function<void(TFichierDBase&)>& remplir) {
  // Goes through the whole writing sequence: name the file, add the fields, write the records,
  // close. The content is read back after the closing.
  TFichierDBase f;
  DBase::InitialiserDBase(chemin, f);
  for (const auto& c : champs) {
    // Any letter other than C and N becomes a date, which is enough for the fields written by
    // these tests.
    const std::uint8_t genre = c.Type == 'C' ? gcdCaractere : c.Type == 'N' ? gcdNumerique : gcdDate;
    DBase::AjouterChampDBase(c.Nom, genre, static_cast<std::uint8_t>(c.Longueur),
                             static_cast<std::uint8_t>(c.Decimales), f);
  }
  DBase::EcrireDBase(f, nullptr, [&](TFichierDBase& x) {
    // The record callback is asked for record after record until it answers true. Stopping at
    // number 2 leaves exactly one record.
    if (x.NumeroEnregistrement > 1) return true;
    remplir(x);
    return false;
  }, nullptr);
  DBase::FermerDBase(f);
  return Contenu(chemin);
}

// The one field of the one record of a file written.
std::string ValeurEcrite(const std::string& octets, int longueur) {
  // With a single field the record starts at 32 + 32 + 2 = 66 with its flag, so the value starts
  // at 67. A file that is too short gives "?", which fails the comparison without raising an
  // error.
  return octets.size() >= 66 + static_cast<std::size_t>(longueur) ? octets.substr(66 + 1, static_cast<std::size_t>(longueur)) : "?";
}

TEST_F(DBaseTest, AFileWithoutFieldOrRecordIsItsHeaderTerminatorAndMark) {
  // The header size is 34, 32 and the two terminator bytes, and the record size is 1, the flag
  // alone.
  const std::string attendu = Octets({3, 95, 4, 28, 0, 0, 0, 0, 34, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0D, 0, 0x1A});
  // The same bytes are expected from three ways of writing nothing: no record callback, a callback
  // that ends at once, and creation and record writing called separately.
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const std::string chemin = dossier_.fichier("VIDE" + std::to_string(k) + ".DBF");
    TFichierDBase f;
    DBase::InitialiserDBase(chemin, f);
    EXPECT_EQ(f.EnTete.TailleEnTete, 34);
    EXPECT_EQ(f.EnTete.TailleEnregistrement, 1);
    int avant = 0, apres = 0;
    if (k == 0) DBase::EcrireDBase(f, nullptr, nullptr, nullptr);  // no record callback
    if (k == 1)
      DBase::EcrireDBase(f, [&](TFichierDBase&) { ++avant; }, [](TFichierDBase&) { return true; },
                         [&](TFichierDBase&) { ++apres; });
    if (k == 2) {
      ASSERT_TRUE(DBase::CreerFichierDBase(f));
      DBase::EcrireEnregistrementsDBase(f, nullptr, [](TFichierDBase&) { return true; }, nullptr);
    }
    DBase::FermerDBase(f);
    EXPECT_EQ(Contenu(chemin), attendu);
    if (k == 1) {
      // The callbacks before and after the records run even when there is no record between them.
      EXPECT_EQ(avant + apres, 2);
    }
  }
}

TEST_F(DBaseTest, TypedWritesGiveTheirBytes) {
  struct Cas {
    ChampBrut Champ;
    std::function<void(TFichierDBase&)> Ecrire;
    std::string Attendu;
  };
  // Numbers are right-aligned and halves round away from zero: 2.5 gives 3, and 2.675 gives 2.68
  // although its nearest double lies slightly below. -0.001 rounds to zero and loses its sign,
  // while 99.995 becomes 100.00 and just fills its six characters. Text is cut or padded to the
  // field, and the time of day of a date is dropped.
  const std::vector<Cas> cas = {
      {{"PI", 'N', 6, 2}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "PI", 3.14159); }, "  3.14"},
      {{"PI", 'N', 6, 2}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "PI", -3.14159); }, " -3.14"},
      {{"PI", 'N', 6, 2}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "PI", 2.675); }, "  2.68"},
      {{"PI", 'N', 6, 2}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "PI", 99.995); }, "100.00"},
      {{"PI", 'N', 6, 2}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "PI", -0.001); }, "  0.00"},
      {{"N", 'N', 5, 0}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "N", 12345); }, "12345"},
      {{"N", 'N', 5, 0}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "N", 2.5); }, "    3"},
      {{"N", 'N', 5, 0}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "N", 0); }, "    0"},
      {{"N", 'N', 5, 0}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "N", 0.5); }, "    1"},
      {{"N", 'N', 6, 2}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "N", 1e-20); }, "  0.00"},
      {{"N", 'N', 12, 3}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "N", 1234567.891); }, " 1234567.891"},
      {{"N", 'N', 6, 4}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "N", 0.00005); }, "0.0001"},
      {{"D", 'D', 8}, [](TFichierDBase& f) { DBase::EcrireDateDBase(f, "D", 0); }, "        "},
      {{"D", 'D', 8}, [](TFichierDBase& f) { DBase::EcrireDateDBase(f, "D", -3); }, "        "},
      {{"D", 'D', 8}, [](TFichierDBase& f) { DBase::EcrireDateDBase(f, "D", EncodeDate(2024, 1, 15) + 0.75); }, "20240115"},
      {{"C", 'C', 5}, [](TFichierDBase& f) { DBase::EcrireChaineDBase(f, "C", "AB"); }, "AB   "},
      {{"C", 'C', 5}, [](TFichierDBase& f) { DBase::EcrireChaineDBase(f, "C", "ABCDEFG"); }, "ABCDE"},
      {{"C", 'C', 5}, [](TFichierDBase& f) { DBase::EcrireChaineDBase(f, "C", "\xE9t\xE9"); }, "\x82t\x82  "},
      // A field the file lacks: nothing written, nothing reported.
      {{"C", 'C', 5}, [](TFichierDBase& f) { DBase::EcrireChaineDBase(f, "AUTRE", "AB"); }, "     "},
      {{"C", 'C', 5}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "c", 1); }, "     "},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Attendu);
    const std::string octets = EcrireUn(dossier_.fichier("UN.DBF"), {c.Champ}, c.Ecrire);
    EXPECT_EQ(ValeurEcrite(octets, c.Champ.Longueur), c.Attendu);
    // The byte before the value is the flag of a live record.
    EXPECT_EQ(octets[66], ' ');
    EXPECT_EQ(octets.back(), '\x1A');
    EXPECT_EQ(octets[4], 1);  // one record counted
  }
}

TEST_F(DBaseTest, TheDescriptorsAndABlankPaddedTextReadBack) {
  const std::string chemin = dossier_.fichier("NOMS.DBF");
  // The first name has 12 characters and is cut to 10 when the field is added, so the callback has
  // to use the short one to find it. MONTANT is never written.
  const std::string octets = EcrireUn(chemin, {{"ABCDEFGHIJKL", 'C', 5}, {"MONTANT", 'N', 9, 3}},
                                      [](TFichierDBase& f) { DBase::EcrireChaineDBase(f, "ABCDEFGHIJ", "AB"); });
  // The record is 1 + 5 + 9 = 15 characters, and the field left unwritten stays blank: AB is
  // followed by 3 + 9 spaces.
  const std::string attendu = FichierBrut({{"ABCDEFGHIJ", 'C', 5}, {"MONTANT", 'N', 9, 3}},
                                          {std::string(" AB") + std::string(12, ' ')});
  EXPECT_EQ(octets, attendu);
  for (bool supprimer : {true, false}) {
    DBase::SupprimerBlancs = supprimer;
    std::string lu;
    DBase::LireDBase(chemin, [&](TFichierDBase& f) {
      DBase::LireChaineDBase(f, "ABCDEFGHIJ", lu);
      return false;
    });
    DBase::SupprimerBlancs = true;
    EXPECT_EQ(lu, supprimer ? "AB" : "AB   ");
  }
}

TEST_F(DBaseTest, AWrongTypeOrANumberTooWideRaisesTheTwoLineErrorAndKeepsThePreviousFile) {
  struct Cas {
    ChampBrut Champ;
    std::function<void(TFichierDBase&)> Ecrire;
    std::string PremiereLigne;
  };
  // The first three cases write a value into a field of another type. The others do not fit:
  // 123.45 needs six characters where there are five, -100 needs four where there are three,
  // infinity has no digits, and ten million days lead to a year beyond four digits.
  const std::vector<Cas> cas = {
      {{"VAL", 'N', 5}, [](TFichierDBase& f) { DBase::EcrireChaineDBase(f, "VAL", "x"); },
       "Erreur de conversion en chaîne de caractères."},
      {{"VAL", 'C', 5}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "VAL", 1); },
       "Erreur de conversion en nombre."},
      {{"VAL", 'N', 5}, [](TFichierDBase& f) { DBase::EcrireDateDBase(f, "VAL", 1); },
       "Erreur de conversion en date."},
      {{"VAL", 'N', 5, 2}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "VAL", 123.45); },
       "Erreur de conversion en nombre."},
      {{"VAL", 'N', 3}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "VAL", -100); },
       "Erreur de conversion en nombre."},
      {{"VAL", 'N', 10}, [](TFichierDBase& f) { DBase::EcrireNombreDBase(f, "VAL", 1.0 / 0.0); },
       "Erreur de conversion en nombre."},
      {{"VAL", 'D', 8}, [](TFichierDBase& f) { DBase::EcrireDateDBase(f, "VAL", 1e7); },
       "Erreur de conversion en date."},
  };
  const std::string chemin = dossier_.fichier("ERREUR.DBF");
  for (const auto& c : cas) {
    SCOPED_TRACE(c.PremiereLigne);
    // Put back before each case, so that each error has a file to leave untouched.
    Ecrire(chemin, "précédent");
    // A try block and not EXPECT_THROW, because the text of the error is compared too. ADD_FAILURE
    // catches a write that raises nothing.
    try {
      // The exception leaves EcrireUn before its call to FermerDBase, so the work file has to be
      // gone without that call.
      EcrireUn(chemin, {c.Champ}, c.Ecrire);
      ADD_FAILURE() << "no error";
    } catch (const EDBError& e) {
      EXPECT_EQ(std::string(e.what()), c.PremiereLigne + "\r\nFichier : " + chemin + ", champ : VAL");
    }
    EXPECT_EQ(Contenu(chemin), "précédent");
    // No backup either: the previous file is not set aside when the writing fails.
    EXPECT_FALSE(std::filesystem::exists(dossier_.fichier("ERREUR.BAK")));
    EXPECT_FALSE(std::filesystem::exists(dossier_.fichier("ERREUR.~DBF")));
  }
}

TEST_F(DBaseTest, AHandLaidFileReadAndWrittenAgainComesOutByteForByte) {
  const std::vector<ChampBrut> champs = {{"UAARNE", 'C', 8}, {"NOM", 'C', 12}, {"HEURES", 'N', 6, 2},
                                         {"NB", 'N', 3}, {"DEBUT", 'D', 8}};
  // The names are in OEM bytes, and blanks, a negative number and an empty date are included, as
  // these are the values most easily changed on the way through.
  const std::vector<std::string> lignes = {
      std::string(" ") + "0750001A" + "\x90l\x8Ave       " + " 18.50" + " 12" + "20240902",
      std::string(" ") + "0750001A" + "B           " + " -1.25" + "  0" + "        ",
      std::string(" ") + "        " + "            " + "  0.00" + "999" + "19000101",
  };
  const std::string source = Fichier("SOURCE.DBF", FichierBrut(champs, lignes));
  struct Valeurs {
    std::string rne, nom;
    double heures = 0, nb = 0;
    TDateTime debut = 0;
  };
  std::vector<Valeurs> lues;
  DBase::LireDBase(source, [&](TFichierDBase& f) {
    Valeurs v;
    DBase::LireChaineDBase(f, "UAARNE", v.rne);
    DBase::LireChaineDBase(f, "NOM", v.nom);
    DBase::LireNombreDBase(f, "HEURES", v.heures);
    DBase::LireNombreDBase(f, "NB", v.nb);
    DBase::LireDateDBase(f, "DEBUT", v.debut);
    lues.push_back(v);
    return false;
  });
  ASSERT_EQ(lues.size(), 3u);
  // Shows that the text was really converted when read, 0x90 to 0xC9 and 0x8A to 0xE8. Without
  // this check, a reader and a writer that both left the bytes alone would still give equal files.
  EXPECT_EQ(lues[0].nom, "\xC9l\xE8ve");
  const std::string copie = dossier_.fichier("COPIE.DBF");
  TFichierDBase f;
  DBase::InitialiserDBase(copie, f);
  for (const auto& c : champs)
    DBase::AjouterChampDBase(c.Nom, c.Type == 'C' ? gcdCaractere : c.Type == 'N' ? gcdNumerique : gcdDate,
                             static_cast<std::uint8_t>(c.Longueur), static_cast<std::uint8_t>(c.Decimales), f);
  std::size_t i = 0;
  DBase::EcrireDBase(f, nullptr, [&](TFichierDBase& x) {
    // Ends the records once all the values read have been written.
    if (i == lues.size()) return true;
    const Valeurs& v = lues[i++];
    DBase::EcrireChaineDBase(x, "UAARNE", v.rne);
    DBase::EcrireChaineDBase(x, "NOM", v.nom);
    DBase::EcrireNombreDBase(x, "HEURES", v.heures);
    DBase::EcrireNombreDBase(x, "NB", v.nb);
    DBase::EcrireDateDBase(x, "DEBUT", v.debut);
    return false;
  }, nullptr);
  // Equality also covers what the reads dropped: padding is added again, and an empty date, read
  // as 0, is written as blanks.
  EXPECT_EQ(Contenu(copie), Contenu(source));
}

// ---- Replacing the previous file

TEST_F(DBaseTest, WritingOverAFileKeepsOneGenerationAsBak) {
  const std::string chemin = dossier_.fichier("GEN.DBF");
  auto ecrire = [&](const char* valeur) {
    EcrireUn(chemin, {{"V", 'C', 3}}, [&](TFichierDBase& f) { DBase::EcrireChaineDBase(f, "V", valeur); });
  };
  ecrire("UN");
  const std::string premier = Contenu(chemin);
  EXPECT_FALSE(std::filesystem::exists(dossier_.fichier("GEN.BAK")));
  ecrire("DEU");
  const std::string second = Contenu(chemin);
  EXPECT_EQ(Contenu(dossier_.fichier("GEN.BAK")), premier);
  ecrire("TRO");
  EXPECT_EQ(ValeurEcrite(Contenu(chemin), 3), "TRO");
  // The backup is the second file, no longer the first: each successful write replaces it.
  EXPECT_EQ(Contenu(dossier_.fichier("GEN.BAK")), second);
  // Two entries, GEN.DBF and GEN.BAK, so neither a work file nor an older generation is left in
  // the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier_.chemin()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST_F(DBaseTest, AFileThatCannotBeCreatedRaisesTheCreationErrorAndKeepsThePreviousOne) {
  // A folder that does not exist, and a work file's place taken by a folder.
  const std::string absent = dossier_.fichier("ABSENT") + "/X.DBF";
  const std::string chemin = dossier_.fichier("X.DBF");
  Ecrire(chemin, "précédent");
  std::filesystem::create_directory(dossier_.fichier("X.~DBF"));
  // Puts something in the folder, so that it cannot be removed as an empty one to make room for
  // the work file.
  std::filesystem::create_directory(dossier_.fichier("X.~DBF") + "/plein");
  for (const std::string& nom : {absent, chemin}) {
    SCOPED_TRACE(nom);
    TFichierDBase f;
    DBase::InitialiserDBase(nom, f);
    DBase::AjouterChampDBase("V", gcdCaractere, 3, 0, f);
    try {
      // No record callback is needed, as the creation fails before any record.
      DBase::EcrireDBase(f, nullptr, nullptr, nullptr);
      ADD_FAILURE() << "no error";
    } catch (const EDBError& e) {
      EXPECT_EQ(std::string(e.what()), "Impossible de créer le fichier " + nom + ".");
    }
    EXPECT_FALSE(f.Handle);
  }
  // Only the second name had a previous file; it is intact and was not renamed to a backup.
  EXPECT_EQ(Contenu(chemin), "précédent");
  EXPECT_FALSE(std::filesystem::exists(dossier_.fichier("X.BAK")));
}

// Every write, flush and rename of a write of 200 records failed in turn: the
// file's name holds the previous file, or the new one when no error was
// raised; no work file is left behind.
TEST_F(DBaseTest, AWriteFailingAtAnyStepLeavesThePreviousFileUnderItsName) {
  const std::string chemin = dossier_.fichier("SERVICE.DBF");
  auto ecrire = [&](const std::string& texte) {
    TFichierDBase f;
    DBase::InitialiserDBase(chemin, f);
    // Three fields of 250 make records of 751 bytes, about 150,000 for the 200, so the writing
    // does not come down to one small operation.
    DBase::AjouterChampDBase("TEXTE", gcdCaractere, 250, 0, f);
    DBase::AjouterChampDBase("NUMERO", gcdNumerique, 250, 0, f);
    DBase::AjouterChampDBase("TEXTE2", gcdCaractere, 250, 0, f);
    DBase::EcrireDBase(f, nullptr, [&](TFichierDBase& x) {
      if (x.NumeroEnregistrement > 200) return true;
      DBase::EcrireChaineDBase(x, "TEXTE", texte);
      DBase::EcrireNombreDBase(x, "NUMERO", x.NumeroEnregistrement);
      return false;
    }, nullptr);
  };
  ecrire("ANCIEN");
  const std::string ancien = Contenu(chemin);
  int echecs = 0;
  // Each turn makes the next operation fail: the first one, then the second, and so on until a
  // write ends without an error.
  for (int k = 1;; ++k) {
    SCOPED_TRACE(k);
    // Counts the operations of this turn only; without the reset, k would not point at the same
    // step.
    int operation = 0;
    // Answering EIO makes the operation fail, and 0 lets it through. The injector in place before
    // is returned and kept, to be put back after the attempt.
    auto precedent = FluxFichier::DefinirInjecteur(
        [&](FluxFichier::TOperation, const std::string&) { return ++operation == k ? EIO : 0; });
    bool echec = false;
    try {
      ecrire("NOUVEAU");
    } catch (const EDBError& e) {
      echec = true;
      EXPECT_EQ(std::string(e.what()), "Impossible de créer le fichier " + chemin + ".");
    }
    // Put back whether the write failed or not, before the results are looked at.
    FluxFichier::DefinirInjecteur(precedent);
    EXPECT_FALSE(std::filesystem::exists(dossier_.fichier("SERVICE.~DBF")));
    // The first write that raises nothing ends the loop: the new file is under the name and the
    // old one is in the backup.
    if (!echec) {
      EXPECT_NE(Contenu(chemin), ancien);
      EXPECT_EQ(Contenu(dossier_.fichier("SERVICE.BAK")), ancien);
      break;
    }
    ++echecs;
    // After each failure the old content is still there, which is also what the next turn starts
    // from.
    EXPECT_EQ(Contenu(chemin), ancien);
    // Keeps the loop from running on for ever if the writes went on failing at each turn.
    ASSERT_LT(k, 100);
  }
  EXPECT_GT(echecs, 3);  // writes, the flush and the rename were each made to fail
}

}  // namespace
}  // namespace zem::tests
