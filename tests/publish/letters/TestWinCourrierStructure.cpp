// The letter files: both header versions, the names made for new letters,
// and a letter saved and loaded again, through a work file that a failed
// save leaves the former letter beside.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <functional>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "model/relations/WinLettreType.h"
#include "publish/letters/TexteRiche.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/mail/CourrierHTML.h"
#include "framework/PagesDeCode.h"
#include "store/OctetsFichier.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace WCS = WinCourrierStructure;
namespace fs = std::filesystem;

// Each test works in a temporary folder of its own. The program folder is a process-wide setting,
// so tests of this class cannot run side by side in one process.
class FichiersCourrier : public ::testing::Test {
 protected:
  void SetUp() override {
    // The setting comes first because CreerRepertoires makes its folders under whatever program
    // folder is current. The tests write straight into those folders and create none themselves.
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    WCS::CreerRepertoires();
  }
  // Runs before dossier_ is destroyed, so the process-wide setting no longer names this test's
  // folder when the next test starts.
  void TearDown() override { FIO::DefinirDossierProgramme(""); }

  // Spelled out here instead of asked of WCS, so the template tests also pin the place where the
  // program keeps its templates.
  fs::path Modeles() const { return dossier_.chemin() / "programme" / "Courrier"; }
  // Named by a text of the program's (Windows-1252).
  static fs::path Envoyes() { return FIO::VersChemin(WCS::DossierCourriersEnvoyes()); }
  // The stream is a temporary closed at the end of the statement, so the bytes are on disk before
  // the next call reads them. Binary mode keeps line ends and zero bytes as given; the parent
  // folder must already exist.
  static void Ecrire(const fs::path& chemin, const std::string& octets) {
    std::ofstream(chemin, std::ios::binary) << octets;
  }
  // A file that cannot be opened gives an empty string, just as an empty file does. Where
  // existence itself matters, the tests ask fs::exists.
  static std::string Lire(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  DossierTemporaire dossier_;
};

// A header written by hand from its layout: the reserved bytes numbered.
std::vector<std::uint8_t> EnteteALaMain(std::uint32_t version, const std::string& libelle) {
  // The label's text starts at byte 273 in both versions, with 40 bytes of room in version 101 and
  // 24 in version 100. Each later field therefore lies 16 bytes further on in version 101, for
  // example 313 against 297, and the whole header is 336 bytes against 320.
  const bool recent = version == 101;
  std::vector<std::uint8_t> o(recent ? 336 : 320, 0);
  OctetsFichier::Ecrire32(o.data(), version);
  // Each byte gets a value from its position, cut to 8 bits: byte 4 holds 12, byte 86 holds 258 -
  // 256 = 2. A reserved area that is shifted or zeroed on the way through no longer matches.
  for (std::size_t i = 4; i < 272; ++i) o[i] = static_cast<std::uint8_t>(i * 3);
  // The length goes in one byte ahead of the text, and the room left after the text stays zero.
  // The caller must keep the label within the version's room, since the flags written next would
  // overwrite a longer one.
  o[272] = static_cast<std::uint8_t>(libelle.size());
  std::copy(libelle.begin(), libelle.end(), o.begin() + 273);
  // In order: recipient type, category, with heading, with address frame. The values 1, 2, 1, 0
  // let the reading test notice most swaps between neighbours.
  o[recent ? 313 : 297] = 1;
  o[recent ? 314 : 298] = 2;
  o[recent ? 315 : 299] = 1;
  o[recent ? 316 : 300] = 0;
  // A half is exact in binary, so the tests can compare this date with plain equality after its 64
  // bits have been stored and read back.
  OctetsFichier::Ecrire64(o.data() + (recent ? 320 : 304), std::bit_cast<std::uint64_t>(46001.5));
  o[recent ? 328 : 312] = 1;
  return o;
}

TEST_F(FichiersCourrier, BothHeaderVersionsAreReadAndTheCurrentOneWrittenBackTheSame) {
  struct Cas {
    std::uint32_t version;
    std::string libelle, attendu;
  };
  // The first label has 34 characters, which only version 101 can hold; the last is longer than
  // version 100's room and is expected back cut to 24.
  const Cas cas[] = {
      {101, "Convocation des parents au conseil", "Convocation des parents au conseil"},
      {100, "Certificat de scolarité", "Certificat de scolarité"},
      // A damaged length keeps no more than the version holds.
      {100, std::string(30, 'x'), std::string(24, 'x')},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version);
    // Cut to 24 characters so that the text fits version 100's room and leaves the flags after it
    // intact.
    std::vector<std::uint8_t> o = EnteteALaMain(c.version, c.libelle.substr(0, 24));
    // Only the length byte lies: it says 30 while 24 characters are stored. A reader trusting it
    // would add bytes 297 to 302, the flags 1, 2, 1, 0 and two zeros, to the label.
    if (c.libelle.size() > 24) o[272] = 30;
    // Built again with the whole label, because the cut made above for version 100 would have
    // shortened the 34 characters to 24.
    if (c.version == 101) o = EnteteALaMain(101, c.libelle);
    TEnteteCourrier e;
    ASSERT_TRUE(WCS::LireEntete(o.data(), o.size(), e));
    EXPECT_EQ(e.Version, c.version);
    EXPECT_EQ(e.Libelle.str(), c.attendu);
    EXPECT_EQ(e.TypeDestinataire, 1u);
    EXPECT_EQ(e.Categorie, 2u);
    EXPECT_TRUE(e.AvecEntete);
    EXPECT_FALSE(e.AvecCadreAdresse);
    EXPECT_EQ(e.DateCreation, 46001.5);
    EXPECT_TRUE(e.Modifiable);
    EXPECT_EQ(e.Reserve[0], 12u);
    // Written as version 101 whatever it was read from.
    const std::vector<std::uint8_t> ecrit = WCS::EcrireEntete(e);
    // Compares all 336 bytes, so the reserved bytes must be carried over, the room after the label
    // must be zero, and the over-long length must come back as 24.
    EXPECT_EQ(ecrit, EnteteALaMain(101, c.attendu));
  }
  // Too short for its version, or another version.
  std::vector<std::uint8_t> o = EnteteALaMain(101, "x");
  TEnteteCourrier e;
  // One byte less than version 101 needs. The next call gives 3 bytes, too few even for the 4-byte
  // version number.
  EXPECT_FALSE(WCS::LireEntete(o.data(), 335, e));
  EXPECT_FALSE(WCS::LireEntete(o.data(), 3, e));
  // The size is right for version 101 here, so the refusal comes from the version number alone.
  OctetsFichier::Ecrire32(o.data(), 102);
  EXPECT_FALSE(WCS::LireEntete(o.data(), o.size(), e));
}

// A letter made without a label has an empty one, whatever the memory it
// is made in held: its file's header and its print's title carry no stray
// bytes.
TEST_F(FichiersCourrier, ALetterMadeWithoutALabelHasAnEmptyOne) {
  alignas(TWinCourrier) unsigned char memoire[sizeof(TWinCourrier)];
  // Filling the memory before construction makes the test repeatable: a label the constructor left
  // unset would read as these bytes instead of whatever the stack happened to hold.
  std::memset(memoire, 0xA7, sizeof memoire);
  auto* lettre = new (memoire) TWinCourrier;
  EXPECT_EQ(lettre->Entete().Libelle.str(), "");
  lettre->Editeur()->setPlainText(QStringLiteral("Convocation"));
  std::string nom;
  ASSERT_TRUE(lettre->EnregistrerCourrierEnvoye(1, nom));
  // The object lives in a local array, so its destructor is called by hand; delete would try to
  // free memory that never came from the heap.
  lettre->~TWinCourrier();
  TWinCourrier relue;
  ASSERT_TRUE(relue.Charger(nom));
  EXPECT_EQ(relue.Entete().Libelle.str(), "");
}

TEST_F(FichiersCourrier, ANewSentLetterTakesTheNumberAfterTheGreatestOfItsKind) {
  std::string nom;
  TWinCourrier::NouveauNomDeFichier(WCS::GenerateurCourrierEnvoye, 1, nom, "");
  EXPECT_EQ(nom, "00000001.ACR");
  // Only 41 and 7 count for this kind: a name needs exactly eight digits and the kind's own
  // extension. Too short, too long, or holding a letter, the others are ignored, so 41 gives 42.
  // The nine-digit name would otherwise have given 412, and the ACP file counts only for its own
  // kind, giving 100 there.
  for (const char* f : {"00000041.ACR", "00000007.ACR", "abc.ACR", "123.ACR", "00000099.ACP",
                        "0000004x.ACR", "000000411.ACR"})
    Ecrire(Envoyes() / f, "");
  TWinCourrier::NouveauNomDeFichier(WCS::GenerateurCourrierEnvoye, 1, nom, "");
  EXPECT_EQ(nom, "00000042.ACR");
  TWinCourrier::NouveauNomDeFichier(WCS::GenerateurCourrierEnvoye, 0, nom, "");
  EXPECT_EQ(nom, "00000100.ACP");
  TWinCourrier::NouveauNomDeFichier(WCS::GenerateurCourrierEnvoye, 2, nom, "");
  EXPECT_EQ(nom, "00000001.ACO");

  struct Cas {
    const char* nom;
    bool archive;
  };
  // Only the extension decides, in either case and even with nothing before the dot. Without a
  // dot, or with a longer extension, the name is not an archive.
  for (const Cas& c : {Cas{"00000001.ACP", true}, Cas{"x.aco", true}, Cas{".ACR", true},
                       Cas{"a.COU", false}, Cas{"ACR", false}, Cas{"x.ACRB", false}})
    EXPECT_EQ(TWinCourrier::EstFichierArchive(c.nom), c.archive) << c.nom;
}

TEST_F(FichiersCourrier, SentLettersNumberOnWithoutTakingANameWrittenMeanwhile) {
  TWinCourrier lettre;
  lettre.Editeur()->setPlainText(QStringLiteral("Convocation"));
  // Saves the same letter under a new number and returns the name chosen. It checks with EXPECT
  // because ASSERT returns without a value and cannot be used in a function that gives one.
  const auto archiver = [&] {
    std::string nom;
    EXPECT_TRUE(lettre.EnregistrerCourrierEnvoye(1, nom));
    return nom;
  };
  EXPECT_EQ(archiver(), "00000001.ACR");
  EXPECT_EQ(archiver(), "00000002.ACR");
  // Another program's letter at the next number: the one after it.
  Ecrire(Envoyes() / "00000003.ACR", "");
  EXPECT_EQ(archiver(), "00000004.ACR");
  EXPECT_EQ(Lire(Envoyes() / "00000003.ACR"), "");
  // The folder emptied: numbered from the start again.
  for (const char* f : {"00000001.ACR", "00000002.ACR", "00000003.ACR", "00000004.ACR"})
    fs::remove(Envoyes() / f);
  // A counter merely kept in memory would go on to 5 here.
  EXPECT_EQ(archiver(), "00000001.ACR");
}

// The next archive number is found without listing the folder while it is
// as the last letter archived left it; whatever changed it since, by the
// program or behind it, it is the one after the greatest of its kind, as a
// listing gives. Each case starts from a folder where letters 1 and 2 were
// archived, then changes it a moment later.
TEST_F(FichiersCourrier, SentLettersNumberAfterTheFolderWhateverChangedItMeanwhile) {
  TWinCourrier lettre;
  lettre.Editeur()->setPlainText(QStringLiteral("Convocation"));
  const auto archiver = [&](std::uint8_t genre) {
    std::string nom;
    EXPECT_TRUE(lettre.EnregistrerCourrierEnvoye(genre, nom));
    return nom;
  };
  // The recognisable content lets the loop below tell a file put there by the test from one the
  // program wrote.
  const auto ecrire = [](const char* nom) { Ecrire(Envoyes() / nom, "autre"); };
  const auto retirer = [](const char* nom) { fs::remove(Envoyes() / nom); };
  struct Cas {
    const char* nom;
    std::function<void()> changement;
    const char* attendu;
  };
  // Deleting the last letter frees its number, so 2 is given again. A lower-case extension still
  // takes its number, while a letter of another kind changes the folder but not this kind's count.
  const Cas cas[] = {
      {"nothing", nullptr, "00000003.ACR"},
      {"a letter of a higher number copied in", [&] { ecrire("00000009.ACR"); }, "00000010.ACR"},
      {"the next number taken in another case", [&] { ecrire("00000003.acr"); }, "00000004.ACR"},
      {"another kind's letter", [&] { ecrire("00000050.ACP"); }, "00000003.ACR"},
      {"the last letter deleted", [&] { retirer("00000002.ACR"); }, "00000002.ACR"},
      {"every letter deleted",
       [&] {
         retirer("00000001.ACR");
         retirer("00000002.ACR");
       },
       "00000001.ACR"},
  };
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A fresh program folder per case makes the first two saves give 1 and 2 whatever the former
    // case left behind.
    const fs::path programme = dossier_.chemin() / ("cas" + std::to_string(++i));
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(programme) + "/");
    WCS::CreerRepertoires();
    EXPECT_EQ(archiver(1), "00000001.ACR");
    EXPECT_EQ(archiver(1), "00000002.ACR");
    // An empty std::function tests as false: the first case leaves the folder and its time exactly
    // as the last save left them.
    if (c.changement) {
      c.changement();
      // A moment later, whatever the granularity of the file system's times.
      fs::last_write_time(Envoyes(), fs::last_write_time(Envoyes()) + std::chrono::seconds(2));
    }
    EXPECT_EQ(archiver(1), c.attendu);
    // The letter written there is the program's, no other file replaced.
    EXPECT_NE(Lire(Envoyes() / c.attendu), "autre");
  }

  // Kinds in turn each follow their own; another folder has its own, and
  // the first one's go on where they were.
  const fs::path premier = dossier_.chemin() / "premier", second = dossier_.chemin() / "second";
  // Saving an ACP letter also changes the folder, yet the next ACR number must still be 2: the
  // kinds share a folder but not a count.
  FIO::DefinirDossierProgramme(FIO::DepuisChemin(premier) + "/");
  WCS::CreerRepertoires();
  EXPECT_EQ(archiver(1), "00000001.ACR");
  EXPECT_EQ(archiver(0), "00000001.ACP");
  EXPECT_EQ(archiver(1), "00000002.ACR");
  EXPECT_EQ(archiver(2), "00000001.ACO");
  EXPECT_EQ(archiver(0), "00000002.ACP");
  FIO::DefinirDossierProgramme(FIO::DepuisChemin(second) + "/");
  WCS::CreerRepertoires();
  EXPECT_EQ(archiver(1), "00000001.ACR");
  // CreerRepertoires is not needed here, as these folders exist already. The ACR count must be 3
  // from the two letters in this folder, not 2 from the one just saved in the other.
  FIO::DefinirDossierProgramme(FIO::DepuisChemin(premier) + "/");
  EXPECT_EQ(archiver(1), "00000003.ACR");
  EXPECT_EQ(archiver(0), "00000003.ACP");
}

TEST_F(FichiersCourrier, ANewTemplateIsNamedByItsLabelAndNeverTakesAnExistingFile) {
  struct Cas {
    std::string libelle, attendu;
  };
  // Characters that file names cannot hold are dropped, not replaced, so a/b:c becomes abc. A
  // label of dots alone leaves no usable name and gives Courrier, and a long label is cut to 40
  // characters before the extension is added.
  const Cas cas[] = {
      {"Convocation", "Convocation.COU"},
      {"Réunion a/b:c*?\"<>|\\\x01\x1f d", "Réunion abc d.COU"},
      {"..", "Courrier.COU"},
      {std::string(45, 'L'), std::string(40, 'L') + ".COU"},
  };
  for (const Cas& c : cas) {
    std::string nom;
    TWinCourrier::NouveauNomDeFichier(WCS::GenerateurModele, 0, nom, c.libelle);
    EXPECT_EQ(nom, c.attendu) << c.libelle;
  }
  std::string nom;
  Ecrire(Modeles() / "Convocation.COU", "");
  TWinCourrier::NouveauNomDeFichier(WCS::GenerateurModele, 0, nom, "Convocation");
  EXPECT_EQ(nom, "Convocation-1.COU");
  // Another case of the same name is the same file for the user.
  Ecrire(Modeles() / "CONVOCATION-1.cou", "");
  TWinCourrier::NouveauNomDeFichier(WCS::GenerateurModele, 0, nom, "Convocation");
  EXPECT_EQ(nom, "Convocation-2.COU");
  // Number 1 is already taken by the upper-case file, so the names from 1 to 99 are now all in use
  // and the search has to go on to three digits.
  for (int i = 2; i <= 99; ++i) Ecrire(Modeles() / ("Convocation-" + std::to_string(i) + ".COU"), "");
  TWinCourrier::NouveauNomDeFichier(WCS::GenerateurModele, 0, nom, "Convocation");
  EXPECT_EQ(nom, "Convocation-100.COU");
}

TEST_F(FichiersCourrier, ALetterSavedIsLoadedBackAndAFailedSaveKeepsTheFormerOne) {
  TWinCourrier lettre;
  lettre.Entete().Libelle = "Convocation";
  lettre.Entete().TypeDestinataire = 1;
  lettre.Entete().DateCreation = 46001.5;
  lettre.FixerAvecEntete(true);
  // Checked before any text is set, so the modified state cannot come from the editor.
  EXPECT_TRUE(lettre.EstModifie());
  lettre.Editeur()->setPlainText("Madame, Monsieur,");
  // An extension with nothing before it asks for a new template: Enregistrer builds the name from
  // the label and writes it back into this string.
  std::string nom = ".COU";
  ASSERT_TRUE(lettre.Enregistrer(nom, 255));
  EXPECT_EQ(nom, "Convocation.COU");
  const std::string octets = Lire(Modeles() / nom);
  ASSERT_GT(octets.size(), 336u);
  // The file is the 336-byte header followed directly by the RTF text, with nothing between them.
  EXPECT_EQ(octets.substr(336), TexteRiche::EcrireRtf(*lettre.Editeur()));
  // A second new template of that label: a name of its own.
  std::string autre = ".COU";
  ASSERT_TRUE(lettre.Enregistrer(autre, 255));
  EXPECT_EQ(autre, "Convocation-1.COU");
  EXPECT_EQ(Lire(Modeles() / nom), octets);

  TWinCourrier relue;
  ASSERT_TRUE(relue.Charger(nom));
  EXPECT_FALSE(relue.EstModifie());
  EXPECT_EQ(relue.Entete().Libelle.str(), "Convocation");
  EXPECT_EQ(relue.Entete().TypeDestinataire, 1u);
  EXPECT_TRUE(relue.Entete().AvecEntete);
  EXPECT_EQ(relue.Editeur()->toPlainText(), "Madame, Monsieur,");

  // The work file cannot be made: the save fails, the letter as it was.
  fs::create_directory(Modeles() / "Convocation.COU.~tmp");
  // The text must differ from the saved one, otherwise the comparisons after the failed and the
  // successful save would prove nothing.
  relue.Editeur()->setPlainText("autre texte");
  std::string meme = nom;
  // The work file's name is the letter's with .~tmp added, and a folder of that name stands in its
  // way. The failure comes as an exception, not as a false result.
  EXPECT_THROW(relue.Enregistrer(meme, 255), EInOutError);
  EXPECT_EQ(Lire(Modeles() / nom), octets);
  fs::remove(Modeles() / "Convocation.COU.~tmp");
  // A full name is saved in place, unlike a bare extension, so no numbered copy is made.
  ASSERT_TRUE(relue.Enregistrer(meme, 255));
  EXPECT_NE(Lire(Modeles() / nom), octets);
  EXPECT_FALSE(fs::exists(Modeles() / "Convocation.COU.~tmp"));

  // A sent letter goes to its own folder under its number.
  std::string envoye;
  ASSERT_TRUE(lettre.EnregistrerCourrierEnvoye(2, envoye));
  EXPECT_EQ(envoye, "00000001.ACO");
  EXPECT_TRUE(fs::exists(Envoyes() / envoye));
  TWinCourrier archive(nullptr, false);
  // Found whatever the case of its name.
  ASSERT_TRUE(archive.Charger("00000001.aco"));
  // The letter itself was given recipient type 1; the archived file carries the kind passed to
  // EnregistrerCourrierEnvoye instead.
  EXPECT_EQ(archive.Entete().TypeDestinataire, 2u);
}

TEST_F(FichiersCourrier, AVersionHundredFileIsReadAndSavedAsVersionHundredAndOne) {
  std::vector<std::uint8_t> entete = EnteteALaMain(100, "Ancien modèle");
  std::string octets(entete.begin(), entete.end());
  // Version 100's header ends at byte 320, so the text starts 16 bytes earlier than in a version
  // 101 file; reading it from 336 would miss its opening.
  octets += "{\\rtf1 Texte ancien}";
  Ecrire(Modeles() / "ANCIEN.COU", octets);
  TWinCourrier lettre;
  ASSERT_TRUE(lettre.Charger("ANCIEN.COU"));
  EXPECT_EQ(lettre.Entete().Libelle.str(), "Ancien modèle");
  EXPECT_EQ(lettre.Editeur()->begin().text(), "Texte ancien");
  std::string nom = "ANCIEN.COU";
  ASSERT_TRUE(lettre.Enregistrer(nom, 255));
  const std::string relu = Lire(Modeles() / nom);
  EXPECT_EQ(OctetsFichier::Lire32(reinterpret_cast<const std::uint8_t*>(relu.data())), 101u);
  const std::vector<std::uint8_t> attendu = EnteteALaMain(101, "Ancien modèle");
  // The upgrade changes only the layout: label, flags, date and reserved bytes keep their values,
  // each at its version 101 place.
  EXPECT_EQ(relu.substr(0, 336), std::string(attendu.begin(), attendu.end()));
}

TEST_F(FichiersCourrier, ANameThatLeadsOutOfTheFoldersIsAMissingFile) {
  const std::vector<std::uint8_t> entete = EnteteALaMain(101, "x");
  const std::string octets = std::string(entete.begin(), entete.end()) + "{\\rtf1 secret}";
  Ecrire(dossier_.chemin() / "programme" / "dehors.COU", octets);
  // Hexadecimal 66 is 102, an unknown version, in little-endian order. The explicit length of 4
  // keeps the zero bytes, at which a plain C string would stop.
  Ecrire(Modeles() / "version.COU", std::string("\x66\0\0\0", 4) + octets.substr(4));
  Ecrire(Modeles() / "court.COU", octets.substr(0, 100));
  // The header is valid here, so the refusal can only come from the text that follows it not being
  // RTF.
  Ecrire(Modeles() / "pas-rtf.COU", std::string(entete.begin(), entete.end()) + "texte");
  TWinCourrier lettre;
  for (const char* nom : {"../dehors.COU", "absent.COU", "version.COU", "court.COU",
                          "pas-rtf.COU", "", "../Courrier/../dehors.COU"}) {
    SCOPED_TRACE(nom);
    EXPECT_FALSE(lettre.Charger(nom));
  }
  std::string nom = "../dehors.COU";
  // Loading answers false for such a name, but saving throws, and the file outside must keep its
  // bytes.
  EXPECT_THROW(lettre.Enregistrer(nom, 255), EInOutError);
  EXPECT_EQ(Lire(dossier_.chemin() / "programme" / "dehors.COU"), octets);
}

// The program's texts are Windows-1252 while Qt holds UTF-16; without this conversion accents and
// tag quotes would not match.
QString TexteQt(std::string_view ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}

TEST_F(FichiersCourrier, ATagIsReplacedEverywhereCaseIgnoredItsValueComputedOnce) {
  TWinCourrier lettre;
  QTextCursor c(lettre.Editeur());
  QTextCharFormat gras;
  gras.setFontWeight(QFont::Bold);
  c.insertText(TexteQt("Madame, "));
  c.insertText(TexteQt("«NomEleve»"), gras);
  // The explicit plain format is needed because the cursor would otherwise go on in the bold of
  // the tag just inserted.
  c.insertText(TexteQt(" et «nomeleve» sont convoqués. «Autre»"), QTextCharFormat());
  int calculs = 0;
  // The value comes from a callback, counted here: one call serves both occurrences. Its CR LF
  // becomes U+2028, a line break inside the paragraph, so the text stays in a single block.
  EXPECT_TRUE(lettre.RemplacerBalise("«NomEleve»", [&] {
    ++calculs;
    return std::string("Curie\r\nÈve");
  }));
  EXPECT_EQ(calculs, 1);
  EXPECT_EQ(lettre.Editeur()->begin().text(),
            QString::fromStdU16String(
                u"Madame, Curie\u2028Ève et Curie\u2028Ève sont convoqués. «Autre»"));
  // The value takes the tag's format.
  const QTextBlock b = lettre.Editeur()->begin();
  // The block's fragments are runs of one format: the first is the plain greeting, the second the
  // bold value.
  auto it = b.begin();
  ++it;
  EXPECT_EQ(it.fragment().text(), QString::fromStdU16String(u"Curie\u2028\u00C8ve"));
  EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
  // A tag the text lacks: nothing computed.
  EXPECT_TRUE(lettre.RemplacerBalise("«Absente»", [&] {
    ++calculs;
    return std::string();
  }));
  EXPECT_EQ(calculs, 1);
  TWinCourrier sansTexte(nullptr, false);
  EXPECT_TRUE(sansTexte.RemplacerBalise("«NomEleve»", [] { return std::string("x"); }));
}

TEST_F(FichiersCourrier, TheLetterIsTheHtmlBodyOfAnEmailInAscii) {
  TWinCourrier lettre;
  lettre.Editeur()->setPlainText(QString::fromStdU16String(u"Réunion <salle 12> & 20 € ω"));
  TCourrierHTML courriel;
  // A line already present shows that the body is replaced, not appended to: exactly one line is
  // expected afterwards.
  courriel.Lignes = {"avant"};
  lettre.VersCourrierHTML(courriel);
  EXPECT_EQ(courriel.Sujet, "Email ZEM");
  ASSERT_EQ(courriel.Lignes.size(), 1u);
  const std::string& html = courriel.Lignes[0];
  // Where char is signed, a byte from 0x80 up is negative and would pass the comparison; the cast
  // prevents that.
  EXPECT_TRUE(std::all_of(html.begin(), html.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  EXPECT_NE(html.find("R&#233;union &lt;salle 12&gt; &amp; 20 &#8364; &#969;"), std::string::npos)
      << html;
}

TEST_F(FichiersCourrier, TheAddressBlockComesWhereTheEnvelopesWindowIs) {
  struct Cas {
    int haut, gauche;
    int hautAttendu, gaucheAttendu, vides;
  };
  // Margins are in twentieths of a point, where 44 mm is about 2494 and 109 mm about 6180. Larger
  // margins are brought down to these so the block can reach the window; smaller ones are kept,
  // and the lower the top margin, the more blank lines make up the height.
  const Cas cas[] = {
      {1417, 1417, 1417, 1417, 5},
      {3000, 7000, 2494, 6180, 1},
      {0, 0, 0, 0, 11},
  };
  // Some literals are split after the opening quote's code because A and C are hexadecimal digits
  // and would be read as part of the escape. P, N and V are not, so those stay whole.
  const TBalisesAdresse eleve{"", "\xABNomEleve\xBB",
                              "\xABPrenomEleve\xBB", "\xAB" "AdresseEleve\xBB",
                              "\xABVilleEleve\xBB", "\xAB" "CPEleve\xBB"};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.haut);
    TWinCourrier lettre;
    lettre.Editeur()->setPlainText("Madame, Monsieur,");
    TexteRiche::TPage page;
    page.Haut = c.haut;
    page.Gauche = c.gauche;
    TexteRiche::FixerPage(*lettre.Editeur(), page);
    lettre.InsererBlocAdresse(eleve);
    EXPECT_EQ(TexteRiche::PageDe(*lettre.Editeur()).Haut, c.hautAttendu);
    EXPECT_EQ(TexteRiche::PageDe(*lettre.Editeur()).Gauche, c.gaucheAttendu);
    std::vector<QString> textes;
    for (QTextBlock b = lettre.Editeur()->begin(); b.isValid(); b = b.next())
      textes.push_back(b.text());
    // The blank lines, three address lines, five more paragraphs and the original text: 5 + 3 + 5
    // + 1 = 14 in the first case. It is an ASSERT because the checks below index by these counts.
    ASSERT_EQ(textes.size(), static_cast<std::size_t>(c.vides + 3 + 5 + 1));
    for (int i = 0; i < c.vides; ++i) EXPECT_EQ(textes[i], " ");
    // No civility for a student: the line begins with a tab and a blank.
    EXPECT_EQ(textes[c.vides], TexteQt("\t \xABNomEleve\xBB \xABPrenomEleve\xBB"));
    EXPECT_EQ(textes[c.vides + 1], TexteQt("\t\xAB" "AdresseEleve\xBB"));
    EXPECT_EQ(textes[c.vides + 2], TexteQt("\t\xAB" "CPEleve\xBB \xABVilleEleve\xBB"));
    EXPECT_EQ(textes.back(), "Madame, Monsieur,");
    QTextBlock ligne = lettre.Editeur()->findBlockByNumber(c.vides);
    ASSERT_EQ(ligne.blockFormat().tabPositions().size(), 1);
    // The tab is measured from the left margin and given in points: with a margin of 1417, (6191 -
    // 1417) / 20 = 238.7. The address thus starts at the same place on the paper whatever the
    // margin.
    EXPECT_DOUBLE_EQ(ligne.blockFormat().tabPositions()[0].position,
                     (6191 - c.gaucheAttendu) / 20.0);
    EXPECT_TRUE(lettre.Editeur()->findBlockByNumber(0).blockFormat().tabPositions().isEmpty());
    EXPECT_EQ(ligne.begin().fragment().charFormat().fontPointSize(), 10.0);
  }
}

TEST_F(FichiersCourrier, TheAddressFrameIsDrawnOnTheFirstPageOnScreenOnly) {
  struct Cas {
    int page;
    bool imprimante, dessine;
  };
  for (const Cas& c : {Cas{0, false, true}, Cas{1, false, false}, Cas{0, true, false}}) {
    SCOPED_TRACE(c.page);
    // A4 at 72 pixels per inch.
    QImage image(595, 842, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The inner block ends the painter before the pixels are read, so drawing on the image is
      // finished by then.
      QPainter toile(&image);
      WCS::DessinerCadreAdresse(toile, c.page, 72, c.imprimante, 72);
    }
    int gris = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
          ++gris;
          // On the frame's sides only: 109 mm is 309 pixels, 44 mm 125.
          const bool cote = x == 309 || x == 530 || y == 125 || y == 224;
          EXPECT_TRUE(cote) << x << "," << y;
          EXPECT_EQ(image.pixel(x, y), qRgb(0xC0, 0xC0, 0xC0));
          // Stops at the first stray pixel, which would otherwise be followed by a failure for
          // each further one.
          if (!cote) return;
        }
    EXPECT_EQ(gris > 0, c.dessine);
    // Dashed: some of each side left white.
    if (c.dessine) {
      // The sides measure 530 - 309 = 221 and 224 - 125 = 99 pixels, so an unbroken frame would
      // colour about 640.
      EXPECT_LT(gris, 2 * (221 + 99));
    }
  }
}

TEST_F(FichiersCourrier, ControlKeysToggleBoldItalicAndUnderlineAtTheInsertionPoint) {
  TWinCourrier lettre;
  QTextCursor c(lettre.Editeur());
  struct Cas {
    char touche;  // Ctrl + letter
    bool consommee, gras, italique, souligne;
  };
  // The cases build on one another with the same cursor: the second Ctrl+G takes bold away and
  // leaves italic and underline on. Ctrl+B and Escape are not shortcuts here and change nothing.
  const Cas cas[] = {
      {'G' - 64, true, true, false, false}, {'I' - 64, true, true, true, false},
      {'S' - 64, true, true, true, true},   {'G' - 64, true, false, true, true},
      {'B' - 64, false, false, true, true}, {27, false, false, true, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(static_cast<int>(k.touche));
    // A copy, because TraiterRaccourci takes the key by reference and sets it to 0 once it has
    // used it; an unused key keeps its value.
    char touche = k.touche;
    lettre.TraiterRaccourci(touche, c);
    EXPECT_EQ(touche == 0, k.consommee);
    // The format is read back from a character really inserted, since charFormat describes the one
    // just before the cursor.
    c.insertText("x");
    const QTextCharFormat f = c.charFormat();
    EXPECT_EQ(f.fontWeight() == QFont::Bold, k.gras);
    EXPECT_EQ(f.fontItalic(), k.italique);
    EXPECT_EQ(f.fontUnderline(), k.souligne);
  }
}

}  // namespace
}  // namespace zem::tests
