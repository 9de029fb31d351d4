// The templates kept in step with their files: the check of each template's
// file, once for each base opened; a letter's template found again; files
// the user brings back; letter files deleted in their own folder only.

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTextCursor>

#include <cstdlib>
#include <regex>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "model/BaseDeTest.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "model/relations/WinLogoEtablissement.h"
#include "model/relations/WinPreference.h"
#include "publish/letters/WinCourrier.h"
#include "publish/letters/WinCourrierStructure.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace LT = WinLettreType;
namespace WC = WinCourrier;
namespace WCS = WinCourrierStructure;
namespace fs = std::filesystem;

// Each test gets its own program folder inside a temporary directory and a new base, so template
// records and files on disk start from a known state. Fichier writes real letter files with a
// chosen header. The tests then run the WC calls and compare what the records say with what the
// folders hold.
class VerificationLettresTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder is set before the letter folders are created, because they must be made
    // in the temporary directory. Modeles and Envoyes are asked again at each use and depend on
    // the same setting.
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    WCS::CreerRepertoires();
    bases_.Nouvelle();
  }
  // The program folder is process-wide state, so it is emptied lest the next test inherit a path
  // that belonged to this one.
  void TearDown() override { FIO::DefinirDossierProgramme(""); }

  static fs::path Modeles() { return FIO::VersChemin(WCS::DossierCourrier()); }
  static fs::path Envoyes() { return FIO::VersChemin(WCS::DossierCourriersEnvoyes()); }
  // A template file of that header, saved through a letter.
  static void Fichier(const std::string& nom, std::string_view libelle, std::uint8_t type,
                      TDateTime date, bool modifiable, std::uint32_t version = 101) {
    // The header fields are the ones a template is later recognised by, so a test varies just one
    // of them, such as the date, to get a file that belongs to another template. The ASSERT below
    // leaves only this helper when it fails; the calling test goes on.
    TWinCourrier l;
    l.Entete().Libelle = libelle;
    l.Entete().TypeDestinataire = type;
    l.Entete().Categorie = 2;
    l.Entete().DateCreation = date;
    l.Entete().Modifiable = modifiable;
    l.Editeur()->setPlainText("texte");
    // Enregistrer works on its own copy of the name, so nom still names the file to reopen below,
    // whatever the call does to its argument.
    std::string n = nom;
    ASSERT_TRUE(l.Enregistrer(n, 255));
    if (version == 100) {
      // The same letter with the older header.
      std::ifstream f(Modeles() / nom, std::ios::binary);
      // The whole file is held in memory before the output stream below truncates the same path.
      std::string octets(std::istreambuf_iterator<char>(f), {});
      // The older header takes 320 bytes where the saved one takes 336. Bytes not set below stay
      // zero.
      std::vector<std::uint8_t> e(320, 0);
      OctetsFichier::Ecrire32(e.data(), 100);
      // The older label is a length byte at 272 followed by at most 24 characters, 273 to 296,
      // which is why the type comes at 297. A label of 38 characters such as "Convocation au
      // conseil du 3e trimestre" is kept as "Convocation au conseil d".
      const std::string l24(libelle.substr(0, 24));
      e[272] = static_cast<std::uint8_t>(l24.size());
      std::copy(l24.begin(), l24.end(), e.begin() + 273);
      e[297] = type;
      e[298] = 2;
      // The date keeps its exact bits as a 64-bit value, so comparing it later with the template's
      // date involves no rounding.
      OctetsFichier::Ecrire64(e.data() + 304, std::bit_cast<std::uint64_t>(date));
      e[312] = modifiable ? 1 : 0;
      // Only the header is replaced: the body, from byte 336 of the saved letter, follows
      // unchanged, which makes the file 16 bytes shorter.
      std::ofstream(Modeles() / nom, std::ios::binary)
          << std::string(e.begin(), e.end()) << octets.substr(336);
    }
  }
  static std::uint32_t Version(const std::string& nom) {
    std::ifstream f(Modeles() / nom, std::ios::binary);
    // The zeroed buffer gives a missing or too short file a defined content instead of random
    // bytes.
    std::uint8_t o[4] = {};
    f.read(reinterpret_cast<char*>(o), 4);
    return OctetsFichier::Lire32(o);
  }

  // Declared first, hence destroyed last: the folder outlives the bases that may have files in it.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

TEST_F(VerificationLettresTypes, EachTemplateIsMarkedByWhetherItsOwnFileIsThere) {
  struct Cas {
    const char* libelle;
    const char* fichier;
    TDateTime dateFichier;  // < 0: no file
    std::uint32_t version;
    bool present;
  };
  const Cas cas[] = {
      {"Reconnu", "Reconnu.COU", 46001.5, 101, true},
      {"Absent", "Absent.COU", -1, 101, false},
      {"Autre", "Autre.COU", 45000.0, 101, false},  // another template's file
      {"Ancien", "Ancien.COU", 46001.5, 100, true},
      {"Sans nom", "", -1, 101, false},
  };
  // Creating a template changes the current record, so each number is noted at once; numeros[i]
  // goes with cas[i] for the rest of the test.
  std::vector<std::uint32_t> numeros;
  for (const Cas& c : cas) {
    // Each record carries the date 46001.5. The file of "Autre" has the right name and label but
    // the date 45000.0, so it must not count as the template's file.
    ASSERT_TRUE(LT::CreerLettreType(c.libelle, 2, 0, c.fichier, 46001.5, true, true, false));
    numeros.push_back(LT::Unite().NumeroCourant());
    if (c.dateFichier >= 0) Fichier(c.fichier, c.libelle, 0, c.dateFichier, false, c.version);
  }
  WC::VerifierFichiersLettresType();
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].libelle);
    ASSERT_TRUE(LT::AllerALaLettreType(numeros[i]));
    EXPECT_EQ(LT::FichierPresentLettreTypeCourante(), cas[i].present);
    // A recognised file gives its template its modifiable flag.
    if (cas[i].present) {
      // Fichier saved these letters with Modifiable at false, so the flag expected here comes from
      // the file's header.
      EXPECT_TRUE(LT::EstLettreTypeCouranteNonModifiable());
    }
  }
  // Recognising a file with the older header also rewrites it on disk: its version goes from 100
  // to 101.
  EXPECT_EQ(Version("Ancien.COU"), 101u);
  // The five templates of a new base have no file here.
  for (std::uint32_t n = 1; n <= 5; ++n) EXPECT_FALSE(LT::FichierPresentLettreType(n));

  // Checked once for the base: a file brought meanwhile changes nothing...
  Fichier("Absent.COU", "Absent", 0, 46001.5, true);
  WC::VerifierFichiersLettresType();
  EXPECT_FALSE(LT::FichierPresentLettreType(numeros[1]));
  // ...until the check is re-armed.
  WC::RearmerVerificationFichiersLettresType();
  WC::VerifierFichiersLettresType();
  EXPECT_TRUE(LT::FichierPresentLettreType(numeros[1]));

  // Another base opened is checked for its own: its stored flags are not
  // taken for the folder's.
  const std::string base = dossier_.fichier("Base.ZEM");
  // The file goes before the base is saved, while the record still says it is present. The saved
  // flag is therefore stale, and only a new check can correct it.
  fs::remove(Modeles() / "Reconnu.COU");
  ASSERT_TRUE(bases_.Enregistrer(base));
  ASSERT_TRUE(bases_.Charger(base));
  // This shows that the stale flag was really loaded. Without it, the last expectation would also
  // pass for a base that stores no flag at all.
  ASSERT_TRUE(LT::FichierPresentLettreType(numeros[0]));
  WC::VerifierFichiersLettresType();
  EXPECT_FALSE(LT::FichierPresentLettreType(numeros[0]));
}

TEST_F(VerificationLettresTypes, AFileBroughtBackIsAttachedToItsTemplateOrMakesOne) {
  // The record names Perdu.COU, a file that is never made. The file brought back has another name,
  // so it can only be matched by its header: label, recipient type and date.
  ASSERT_TRUE(LT::CreerLettreType("Convocation", 2, 1, "Perdu.COU", 46001.5, false, true, false));
  const std::uint32_t convocation = LT::Unite().NumeroCourant();
  const fs::path ailleurs = dossier_.chemin() / "cle";
  fs::create_directories(ailleurs);
  // Made in the templates folder, then moved away as a user's copy.
  Fichier("Retrouve.COU", "Convocation", 1, 46001.5, true);
  Fichier("Nouveau.COU", "Attestation", 2, 46002.0, false);
  // The files are moved rather than copied, so the templates folder holds no file of the same name
  // when they are brought back.
  for (const char* f : {"Retrouve.COU", "Nouveau.COU"})
    fs::rename(Modeles() / f, ailleurs / f);

  EXPECT_TRUE(WC::RecupererFichierLettreType(FIO::DepuisChemin(ailleurs / "Retrouve.COU")));
  EXPECT_TRUE(fs::exists(Modeles() / "Retrouve.COU"));
  // Five templates of the new base plus "Convocation": the file was attached to the existing one
  // and no seventh was made.
  EXPECT_EQ(LT::NombreDeLettresType(), 6u);
  ASSERT_TRUE(LT::AllerALaLettreType(convocation));
  EXPECT_EQ(LT::NomDuFichierLettreTypeCourante(), "Retrouve.COU");
  EXPECT_TRUE(LT::FichierPresentLettreTypeCourante());

  // No template for it: one made, non-modifiable as its header says.
  EXPECT_TRUE(WC::RecupererFichierLettreType(FIO::DepuisChemin(ailleurs / "Nouveau.COU")));
  // The call leaves the template it made current, and the next expectations read that one.
  ASSERT_EQ(LT::NombreDeLettresType(), 7u);
  EXPECT_EQ(LT::LibelleLettreTypeCourante(), "Attestation");
  EXPECT_TRUE(LT::EstLettreTypeCouranteNonModifiable());
  EXPECT_EQ(LT::DateCreationLettreTypeCourante(), 46002.0);

  // Already in the folder: not copied, and its template has its file: the
  // unique rule refuses a second one.
  EXPECT_FALSE(WC::RecupererFichierLettreType(FIO::DepuisChemin(Modeles() / "Nouveau.COU")));
  EXPECT_EQ(LT::NombreDeLettresType(), 7u);
  // A file of the folder is never overwritten by a copy.
  std::ofstream(ailleurs / "Nouveau.COU") << "autre";
  const auto taille = fs::file_size(Modeles() / "Nouveau.COU");
  EXPECT_FALSE(WC::RecupererFichierLettreType(FIO::DepuisChemin(ailleurs / "Nouveau.COU")));
  EXPECT_EQ(fs::file_size(Modeles() / "Nouveau.COU"), taille);
}

TEST_F(VerificationLettresTypes, AVersionHundredLetterFindsItsTemplateByItsCutLabel) {
  const std::string libelle = "Convocation au conseil du 3e trimestre";
  ASSERT_TRUE(LT::CreerLettreType(libelle, 2, 1, "Long.COU", 46001.5, true, true, false));
  const std::uint32_t n = LT::Unite().NumeroCourant();
  Fichier("Long.COU", libelle, 1, 46001.5, true, 100);
  TWinCourrier lettre;
  ASSERT_TRUE(lettre.Charger("Long.COU"));
  // The loaded header has only the 24 characters the older format kept, so the template cannot be
  // found by comparing whole labels.
  ASSERT_EQ(lettre.Entete().Libelle.str().size(), 24u);
  // Another template is made current first; otherwise the record would already be the expected one
  // and the search would prove nothing.
  ASSERT_TRUE(LT::AllerALaLettreType(1));
  EXPECT_TRUE(WC::RetrouverLettreTypeDuCourrier(lettre));
  EXPECT_EQ(LT::Unite().NumeroCourant(), n);
  // Finding the template also gives the letter its full label of 38 characters back.
  EXPECT_EQ(lettre.Entete().Libelle.str(), libelle);
  // Another date is another template's letter.
  Fichier("Long.COU", libelle, 1, 46009.5, true, 100);
  ASSERT_TRUE(lettre.Charger("Long.COU"));
  EXPECT_FALSE(WC::RetrouverLettreTypeDuCourrier(lettre));
}

TEST_F(VerificationLettresTypes, ALetterFileIsDeletedInItsOwnFolderOnly) {
  // One file goes where each kind of name belongs, and x.COU goes in the program folder itself,
  // outside both letter folders.
  for (const fs::path& f : {Envoyes() / "00000003.ACP", Envoyes() / "00000004.ACO",
                            Modeles() / "Modele.COU", dossier_.chemin() / "programme" / "x.COU"})
    std::ofstream(f) << "x";
  EXPECT_TRUE(WC::SupprimerFichierCourrier("00000003.ACP"));
  EXPECT_TRUE(WC::SupprimerFichierCourrier("00000004.ACO"));
  EXPECT_TRUE(WC::SupprimerFichierCourrier("Modele.COU"));
  // The first call removed the file, so a second one has nothing to delete and answers false.
  EXPECT_FALSE(WC::SupprimerFichierCourrier("Modele.COU"));
  EXPECT_FALSE(WC::SupprimerFichierCourrier("00000004.COU"));
  EXPECT_FALSE(WC::SupprimerFichierCourrier("../x.COU"));
  // The file itself is looked at, since a false answer alone would not prove that it was left
  // alone.
  EXPECT_TRUE(fs::exists(dossier_.chemin() / "programme" / "x.COU"));
}

// The words of a PDF with their boxes (points from the page's top left), by
// page from 1.
struct MotPdf {
  int page;
  std::string mot;
  double x, y;
};

std::vector<MotPdf> MotsDuPdf(const std::string& pdf, const std::string& html) {
  // The pdftotext command must be installed. A failure is recorded but does not stop the function,
  // since ASSERT cannot be used where a value is returned; the list is then empty if no output was
  // written.
  EXPECT_EQ(std::system(("pdftotext -bbox '" + pdf + "' '" + html + "'").c_str()), 0);
  std::ifstream f(html);
  const std::string texte((std::istreambuf_iterator<char>(f)), {});
  std::vector<MotPdf> mots;
  int page = 0;
  const std::regex motif(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  // Matches come in the order of the text, so a word belongs to the last page mark met before it.
  // Page marks fill none of the groups and are told apart by the whole match.
  for (auto it = std::sregex_iterator(texte.begin(), texte.end(), motif);
       it != std::sregex_iterator(); ++it) {
    if ((*it)[0].str() == "<page ") {
      ++page;
      continue;
    }
    mots.push_back({page, (*it)[3].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str())});
  }
  return mots;
}

TEST_F(VerificationLettresTypes, ALetterPrintsItsLetterheadOnItsFirstPageAndItsAddressInTheWindow) {
  // The letterhead is edited in place, through a reference to the current base's settings, and
  // must be complete before the letter is printed.
  TypeEnTete& e = WinPreference::InfosBaseCourante().EnTete;
  WinLogoEtablissement::InitialiserEnTete(e);
  e.AffLogoType = 0;
  e.Ligne1 = "College Jean Moulin";
  e.Ligne2 = "12 rue des Ecoles";
  e.Police1 = "Liberation Sans";
  e.Police2 = "Liberation Sans";
  TWinCourrier lettre;
  lettre.Entete().TypeDestinataire = 1;
  lettre.FixerAvecEntete(true);
  QTextCursor c(lettre.Editeur());
  QTextCharFormat f;
  f.setFontFamilies({"Liberation Sans"});
  f.setFontPointSize(11);
  // The comma directly after the tag makes the merged word "Dupontel," here and "Dupontel" in the
  // address, so the two places can be counted apart.
  c.insertText(QString::fromStdU16String(u"Madame, Monsieur «NomResp»,"), f);
  // Eighty paragraphs overflow the first page. The last one holds the number 79, looked for at the
  // end to show that the text continues on a later page.
  for (int i = 0; i < 80; ++i) {
    c.insertBlock();
    c.insertText(QString("Paragraphe %1 de la convocation.").arg(i), f);
  }
  // Some literals are cut after \xAB because a hexadecimal escape takes every hex digit that
  // follows: the C of CivResp or the A of AdresseResp would be swallowed. The block goes in before
  // the replacement so that its tags are merged too.
  lettre.InsererBlocAdresse({"\xAB" "CivResp\xBB", "\xABNomResp\xBB", "\xABPrenomResp\xBB",
                             "\xAB" "AdresseResp\xBB", "\xABVilleResp\xBB", "\xAB" "CPResp\xBB"});
  const struct {
    const char* balise;
    const char* valeur;
  } valeurs[] = {{"\xAB" "CivResp\xBB", "Mme"},          {"\xABNomResp\xBB", "Dupontel"},
                 {"\xABPrenomResp\xBB", "Claire"},       {"\xAB" "AdresseResp\xBB", "3 allee Verte"},
                 {"\xABVilleResp\xBB", "Lyon"},          {"\xAB" "CPResp\xBB", "69003"}};
  for (const auto& v : valeurs)
    lettre.RemplacerBalise(v.balise, [&] { return std::string(v.valeur); });

  const std::string pdf = dossier_.fichier("lettre.pdf");
  {
    // The writer lives in its own block so that the PDF is finished and closed before pdftotext
    // reads it.
    QPdfWriter ecrivain(QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(pdf)));
    ecrivain.setResolution(300);
    ASSERT_TRUE(lettre.Imprimer(ecrivain));
  }
  const std::vector<MotPdf> mots = MotsDuPdf(pdf, dossier_.fichier("lettre.html"));
  // Whole words are compared, so "Dupontel" does not find "Dupontel,".
  const auto trouves = [&](const std::string& mot) {
    std::vector<MotPdf> r;
    for (const MotPdf& m : mots)
      if (m.mot == mot) r.push_back(m);
    return r;
  };
  int pages = 0;
  for (const MotPdf& m : mots) pages = std::max(pages, m.page);
  EXPECT_GE(pages, 2);
  // The letterhead on page 1 only, in its area (18 mm, 19 mm).
  const std::vector<MotPdf> college = trouves("College");
  ASSERT_EQ(college.size(), 1u);
  EXPECT_EQ(college[0].page, 1);
  // Millimetres become points by dividing by 25.4 and multiplying by 72: 18 mm is about 51 points,
  // and the lower limit of 41 mm about 116.
  EXPECT_GT(college[0].x, 18 / 25.4 * 72);
  EXPECT_LT(college[0].y, (19 + 22) / 25.4 * 72);
  EXPECT_EQ(trouves("Ecoles").size(), 1u);
  // The merged address in the window: 109 mm from the left, 44 to 79 mm
  // from the top; the tag replaced everywhere.
  const std::vector<MotPdf> nom = trouves("Dupontel");
  ASSERT_EQ(nom.size(), 1u);
  const std::vector<MotPdf> nomVirgule = trouves("Dupontel,");
  ASSERT_EQ(nomVirgule.size(), 1u);
  EXPECT_EQ(nom[0].page, 1);
  // In points, the window starts about 309 from the left, and its height runs from about 125 to
  // 224.
  EXPECT_GE(nom[0].x, 109 / 25.4 * 72);
  EXPECT_GT(nom[0].y, 44 / 25.4 * 72);
  EXPECT_LT(nom[0].y, 79 / 25.4 * 72);
  EXPECT_EQ(trouves("69003").size(), 1u);
  // All six tags end in "Resp", so a word containing it would be a tag left unmerged.
  for (const MotPdf& m : mots) EXPECT_EQ(m.mot.find("Resp"), std::string::npos) << m.mot;
  // The text goes on past the first page.
  ASSERT_EQ(trouves("79").size(), 1u);
  EXPECT_GE(trouves("79")[0].page, 2);
}

}  // namespace
}  // namespace zem::tests
