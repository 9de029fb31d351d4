// The letter templates: their two file layouts, the five templates of a new
// base, the unique rule of their labels, the default of a pair, the renaming
// of a template's file (together with the record or not at all), what the
// deletion of a template leaves, the dump and the merge that brings none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "model/WinTraitement.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace LT = WinLettreType;
namespace CEN = WinCourrierEnvoye;

// Gives each test a program folder of its own, with its template folder, and a new base. That base
// already holds five templates, so the first one a test creates is number 6.
class LettresTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder is a global setting from which the template paths are built; pointing it
    // at a temporary folder keeps the renamings and deletions of these tests away from real files.
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    // Ecrire opens its file without creating folders, so this one must exist beforehand.
    std::filesystem::create_directories(Modeles());
    bases_.Nouvelle();
  }
  void TearDown() override {
    EXPECT_TRUE(WinTraitement::Commandes().empty());
    // The setting outlives the fixture and would otherwise still name this test's folder in the
    // next one.
    FIO::DefinirDossierProgramme("");
  }

  std::filesystem::path Modeles() const { return dossier_.chemin() / "programme" / "Courrier"; }
  void Ecrire(const std::filesystem::path& chemin, const std::string& texte) const {
    // Binary mode keeps the bytes as given, and the temporary stream is closed at the end of the
    // statement, so the file is complete when the caller goes on.
    std::ofstream(chemin, std::ios::binary) << texte;
  }
  // A missing file reads as an empty text, so a comparison with the expected content also fails
  // when the file has gone.
  static std::string Lire(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static std::uint32_t Modele(std::string_view libelle, std::uint8_t type, bool modifiable,
                              std::string_view fichier = "Modele.COU") {
    // A successful creation leaves the new record current, which is where its number comes from; 0
    // stands for a refusal. The file is declared present without being written, so tests that need
    // it on disk call Ecrire.
    return LT::CreerLettreType(libelle, LT::CategorieDivers, type, fichier, 0, true, modifiable,
                               false)
               ? LT::Unite().NumeroCourant()
               : 0;
  }

  // Members are destroyed in the reverse of this order, so the bases go before the folder.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

// The record both layouts hold, written by hand from their offsets.
OctetsArticle FichierModele(std::uint32_t taille) {
  const bool recent = taille == LT::TailleFichier;
  OctetsArticle f(taille);
  // The layouts agree up to the file name at 47. The room for that name differs, which puts the
  // date at 304 or 80 and the three flags right after its 8 bytes. The label has its length at 4
  // and its 40 characters from 5 to 44, just before the category.
  f.Entier(0, 17)
      .Texte(4, "Convocation des parents")
      .Octet(45, LT::CategorieConseil)
      .Octet(46, LT::GenreResponsable)
      .Texte(47, recent ? "Convocation des parents de 3e A.COU" : "CONV_3A.COU")
      .Reel(recent ? 304 : 80, 46001.5)
      .Octet(recent ? 312 : 88, 1)
      .Octet(recent ? 313 : 89, 1)
      .Octet(recent ? 314 : 90, 0);
  return f;
}

TEST_F(LettresTypes, BothFileLayoutsAreReadAtTheirOffsetsAndTheCurrentOneWrittenBackTheSame) {
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    const char* fichier;
  };
  const Cas cas[] = {
      {V(12, 0, 8, 0), 320, "Convocation des parents de 3e A.COU"},
      {V(13, 0, 0, 0), 320, "Convocation des parents de 3e A.COU"},
      {V(12, 0, 7, 9), 96, "CONV_3A.COU"},
      {V(11, 0, 0, 0), 96, "CONV_3A.COU"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = LT::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    const OctetsArticle f = FichierModele(c.taille);
    TLettreType r{};
    ASSERT_TRUE(LT::Unite().Lire(d, f.data(), &r, 0x140, 0));
    // The position is not in the file's bytes: it is the one passed to Lire, and Ecrire replaces
    // it with its own below.
    EXPECT_EQ(r.Position, 0x140);
    EXPECT_EQ(r.Ident, 17u);
    EXPECT_EQ(r.Libelle.str(), "Convocation des parents");
    EXPECT_EQ(r.Categorie, LT::CategorieConseil);
    EXPECT_EQ(r.TypeDestinataire, LT::GenreResponsable);
    EXPECT_EQ(r.NomDuFichier.str(), c.fichier);
    EXPECT_EQ(r.DateCreation, 46001.5);
    EXPECT_TRUE(r.FichierPresent);
    EXPECT_TRUE(r.Modifiable);
    EXPECT_FALSE(r.EstDefaut);
    // Always written in the current layout.
    std::vector<std::uint8_t> ecrit(LT::TailleFichier, 0);
    ASSERT_TRUE(LT::Unite().Ecrire(&r, ecrit.data(), 0x280, 1));
    EXPECT_EQ(r.Position, 0x280);
    // A record read from 96 bytes is written as 320, so its bytes cannot be compared with the
    // source; it is checked by reading it again below.
    if (c.taille == LT::TailleFichier) {
      EXPECT_EQ(ecrit, f.Octets());
    }
    TLettreType relu{};
    ASSERT_TRUE(LT::Unite().Lire(LT::Unite().DispositionDe(V(12, 0, 8, 0)), ecrit.data(), &relu,
                                 0, 0));
    EXPECT_EQ(relu.NomDuFichier.str(), c.fichier);
    EXPECT_EQ(relu.DateCreation, 46001.5);
  }
  // A label longer than its 40 characters in a damaged file is cut; the
  // padding is never read.
  OctetsArticle f = FichierModele(320);
  // Byte 4 is the length of the label: 60 characters from offset 5 would run over the category at
  // 45 and into the file name at 47. Bytes 303 and 316 lie outside the fields.
  f.Octet(4, 60).Octet(303, 0x55).Octet(316, 0x66);
  TLettreType r{};
  ASSERT_TRUE(LT::Unite().Lire(LT::Unite().DispositionDe(V(12, 0, 8, 0)), f.data(), &r, 0, 0));
  EXPECT_EQ(r.Libelle.str().size(), 40u);
  EXPECT_EQ(r.NomDuFichier.str(), "Convocation des parents de 3e A.COU");
}

TEST_F(LettresTypes, ANewBaseHoldsTheFiveDefaultTemplates) {
  struct Attendu {
    const char* libelle;
    std::uint8_t categorie, type;
    const char* fichier;
  };
  // In the order of creation, which gives the numbers and idents 1 to 5. Three templates share a
  // label because their kinds of addressee differ.
  const Attendu attendus[] = {
      {"Remplacement d'un professeur absent", 0, 0, "PROF_REMP.COU"},
      {"Convocation au conseil de classe", 1, 0, "PROF_CONS.COU"},
      {"Convocation au conseil de classe", 1, 1, "RESP_CONSEIL.COU"},
      {"Convocation au conseil de classe", 1, 2, "ELEV_CONS.COU"},
      {"Certificat de scolarité", 2, 2, "ELEVE_CERTIF.COU"},
  };
  ASSERT_EQ(LT::NombreDeLettresType(), 5u);
  for (std::uint32_t n = 1; n <= 5; ++n) {
    const Attendu& a = attendus[n - 1];
    SCOPED_TRACE(a.fichier);
    const TLettreType l = CopieArticle(LT::Unite(), n);
    EXPECT_EQ(l.Ident, n);
    EXPECT_EQ(l.Libelle.str(), a.libelle);
    EXPECT_EQ(l.Categorie, a.categorie);
    EXPECT_EQ(l.TypeDestinataire, a.type);
    EXPECT_EQ(l.NomDuFichier.str(), a.fichier);
    EXPECT_EQ(l.DateCreation, 0.0);
    EXPECT_TRUE(l.FichierPresent);
    EXPECT_FALSE(l.Modifiable);
    EXPECT_TRUE(l.EstDefaut);
    // The test on the flag reads the current record, so the template must be reached first.
    ASSERT_TRUE(LT::AllerALaLettreType(n));
    EXPECT_TRUE(LT::EstLettreTypeCouranteNonModifiable());
  }
  // Made only for an empty table: no second set.
  LT::CreerLettresTypeParDefaut();
  EXPECT_EQ(LT::NombreDeLettresType(), 5u);
  EXPECT_EQ(LT::NombreDeLettresTypeDuGenre(LT::GenreEleve, LT::CategorieConseil), 1u);
  EXPECT_EQ(LT::NombreDeLettresTypeDuGenre(LT::GenreResponsable, LT::CategorieDivers), 0u);
}

TEST_F(LettresTypes, ALabelIsUniqueForAKindOfAddresseeAndAModifiableFlagCaseIgnored) {
  struct Cas {
    const char* libelle;
    std::uint8_t type;
    bool modifiable, cree;
  };
  // The cases build on one another: the third clashes with the first and the fourth with the
  // second. The sixth clashes with a template of the new base, although that one is in another
  // category: the category is no part of the rule.
  const Cas cas[] = {
      {"Convocation", LT::GenreProfesseur, true, true},
      {"Convocation", LT::GenreProfesseur, false, true},
      {"convocation", LT::GenreProfesseur, true, false},
      {"CONVOCATION", LT::GenreProfesseur, false, false},
      {"convocation", LT::GenreResponsable, true, true},
      {"Convocation au conseil de classe", LT::GenreProfesseur, false, false},
      {"Convocation au conseil de classe", LT::GenreProfesseur, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    const std::uint32_t avant = LT::NombreDeLettresType();
    EXPECT_EQ(Modele(c.libelle, c.type, c.modifiable) != 0, c.cree);
    // A refusal must leave no half-made record behind.
    EXPECT_EQ(LT::NombreDeLettresType(), avant + (c.cree ? 1 : 0));
  }
  // A label cut to 40 characters; a renaming into a taken label refused.
  const std::uint32_t n = Modele(std::string(45, 'x'), LT::GenreEleve, true);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(LT::LibelleLettreType(n), std::string(40, 'x'));
  // Same addressee and same flag as the template of x's, so that the renaming below meets a taken
  // label that differs only in case.
  ASSERT_NE(Modele("Certificat", LT::GenreEleve, true), 0u);
  EXPECT_FALSE(LT::ModifierLibelleLettreType(n, "CERTIFICAT"));
  EXPECT_EQ(LT::LibelleLettreType(n), std::string(40, 'x'));
  EXPECT_TRUE(LT::ModifierLibelleLettreType(n, "Certificat de stage"));
}

TEST_F(LettresTypes, OneDefaultPerPairIsTakenOffTheOthersOfThePairOnly) {
  ASSERT_TRUE(LT::CreerLettreType("Convocation bis", LT::CategorieConseil, LT::GenreEleve,
                                  "B.COU", 0, true, true, true));
  const std::uint32_t bis = LT::Unite().NumeroCourant();
  EXPECT_EQ(LT::NombreDeLettresTypeDuGenre(LT::GenreEleve, LT::CategorieConseil), 2u);
  // The addressee comes first here, whereas CreerLettreType takes the category first; both are
  // small numbers, so a swap would compile.
  ASSERT_TRUE(LT::RetirerDefautLettresType(LT::GenreEleve, LT::CategorieConseil));
  std::vector<bool> defauts;
  for (std::uint32_t n = 1; n <= bis; ++n) defauts.push_back(LT::EstDefautLettreType(n));
  // Template 4 is the base's own for this pair and 6 is the new one: both lose the flag, so the
  // pair is left without a default. Template 3 has the same category but another addressee, and
  // keeps it.
  EXPECT_EQ(defauts, (std::vector<bool>{true, true, true, false, true, false}));
}

TEST_F(LettresTypes, RenamingTheFileGoesWithTheRecordOrNotAtAll) {
  const std::uint32_t n = Modele("Convocation", LT::GenreProfesseur, true, "Ancien.COU");
  ASSERT_NE(n, 0u);
  // No file: the record takes the name, its file missing.
  ASSERT_TRUE(LT::AllerALaLettreType(n));
  // The record was created as present though no file was written; the renaming looks at the disk
  // and corrects the flag.
  EXPECT_TRUE(LT::ModifierNomDuFichierLettreTypeCourante("Nouveau.COU"));
  EXPECT_EQ(LT::NomDuFichierLettreTypeCourante(), "Nouveau.COU");
  EXPECT_FALSE(LT::FichierPresentLettreTypeCourante());
  // No file to rename, but the file under the new name written first (a
  // template created): present.
  Ecrire(Modeles() / "Ecrit.COU", "lettre");
  EXPECT_TRUE(LT::ModifierNomDuFichierLettreTypeCourante("Ecrit.COU"));
  EXPECT_TRUE(LT::FichierPresentLettreTypeCourante());
  // The file is moved behind the record's back: the record still says Ecrit.COU, which no longer
  // exists, and the next call brings the two together again.
  std::filesystem::rename(Modeles() / "Ecrit.COU", Modeles() / "Nouveau.COU");
  ASSERT_TRUE(LT::ModifierNomDuFichierLettreTypeCourante("Nouveau.COU"));
  // A file: renamed, present.
  Ecrire(Modeles() / "Nouveau.COU", "lettre");
  // The first call here with a file under the current name, hence the first that has to move one
  // on disk.
  EXPECT_TRUE(LT::ModifierNomDuFichierLettreTypeCourante("Convocation.COU"));
  EXPECT_EQ(Lire(Modeles() / "Convocation.COU"), "lettre");
  EXPECT_FALSE(std::filesystem::exists(Modeles() / "Nouveau.COU"));
  EXPECT_TRUE(LT::FichierPresentLettreTypeCourante());
  // Names that would overwrite another template's file, or lead out of the
  // folder: refused, nothing changed on disk or in the base.
  Ecrire(Modeles() / "Autre.COU", "autre");
  Ecrire(dossier_.chemin() / "programme" / "dehors.COU", "dehors");
  // Autre.COU is refused where Ecrit.COU was accepted, because the template now has a file of its
  // own that would have to replace the other. The remaining names are two paths out of the folder,
  // an empty name and one with a line break.
  for (const char* nom : {"Autre.COU", "../dehors.COU", "/tmp/x.COU", "", "a\nb.COU"}) {
    SCOPED_TRACE(nom);
    EXPECT_FALSE(LT::ModifierNomDuFichierLettreTypeCourante(nom));
    EXPECT_EQ(LT::NomDuFichierLettreTypeCourante(), "Convocation.COU");
    EXPECT_EQ(Lire(Modeles() / "Convocation.COU"), "lettre");
  }
  EXPECT_EQ(Lire(Modeles() / "Autre.COU"), "autre");
  EXPECT_EQ(Lire(dossier_.chemin() / "programme" / "dehors.COU"), "dehors");
  // The same name: the flag says whether the file is there.
  std::filesystem::remove(Modeles() / "Convocation.COU");
  // Keeping the name is not refused as a name already taken; the call then serves to refresh the
  // flag after the file was removed.
  EXPECT_TRUE(LT::ModifierNomDuFichierLettreTypeCourante("Convocation.COU"));
  EXPECT_FALSE(LT::FichierPresentLettreTypeCourante());
}

TEST_F(LettresTypes, ADeletedTemplateLeavesItsSentLettersAndTakesItsOwnFileOnly) {
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
  const std::uint32_t dupont = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t n = Modele("Convocation", LT::GenreProfesseur, true, "Convocation.COU");
  const std::uint32_t dehors = Modele("Dehors", LT::GenreProfesseur, true, "../dehors.COU");
  // The product is zero as soon as one of the two creations was refused.
  ASSERT_NE(n * dehors, 0u);
  Ecrire(Modeles() / "Convocation.COU", "lettre");
  Ecrire(dossier_.chemin() / "programme" / "dehors.COU", "dehors");
  // The last argument ties the sent letter to its template by number; this is the link the
  // deletion has to clear.
  ASSERT_TRUE(CEN::CreerCourrierEnvoye(CEN::GenreProfesseur, 2, dupont, 0, "", "00000001.ACP", n));
  const std::uint32_t courrier = CEN::Unite().NumeroCourant();
  ASSERT_TRUE(LT::AllerALaLettreType(n));
  // The argument is a mask of the kinds of use to look for, and the result has one bit for each
  // kind found: with a mask of 0 nothing is looked for, even though a letter exists.
  EXPECT_EQ(LT::UtilisationsLettreTypeCourante(~0u), 1u << LT::BitCourrierEnvoye);
  EXPECT_EQ(LT::UtilisationsLettreTypeCourante(0), 0u);
  ASSERT_TRUE(LT::AllerALaLettreType(dehors));
  EXPECT_EQ(LT::UtilisationsLettreTypeCourante(~0u), 0u);

  ASSERT_TRUE(LT::AllerALaLettreType(n));
  EXPECT_TRUE(LT::SupprimerLettreType());
  EXPECT_FALSE(LT::ExisteLettreType(n));
  EXPECT_FALSE(std::filesystem::exists(Modeles() / "Convocation.COU"));
  ASSERT_TRUE(CEN::AllerAuCourrierEnvoye(courrier));
  // The letter outlives its template, with 0 as its template number instead of a number that no
  // longer exists.
  EXPECT_EQ(CEN::LettreTypeCourrierEnvoyeCourant(), 0u);
  // A name read from a base that leads out of the folder deletes nothing.
  ASSERT_TRUE(LT::AllerALaLettreType(dehors));
  // The record goes and the call succeeds even though the file is left alone.
  EXPECT_TRUE(LT::SupprimerLettreTypeCourante(false));
  EXPECT_EQ(Lire(dossier_.chemin() / "programme" / "dehors.COU"), "dehors");
  // Such a name gets an empty path, whereas a plain one gets its full path in the template folder.
  EXPECT_EQ(LT::CheminFichierLettreType("../dehors.COU"), "");
  EXPECT_EQ(LT::CheminFichierLettreType("A.COU"), FIO::DepuisChemin(Modeles() / "A.COU"));
}

TEST_F(LettresTypes, TheDumpShowsEveryFieldAndANumberThatIsNoRecord) {
  ASSERT_TRUE(LT::CreerLettreType("Certificat", LT::CategorieDivers, LT::GenreEleve, "C.COU",
                                  EncodeDate(2025, 9, 8), false, true, false));
  const std::uint32_t n = LT::Unite().NumeroCourant();
  const TLettreType l = CopieArticle(LT::Unite(), 3);
  char position[16];
  // The position depends on where the table placed the record, so it is taken from the record
  // itself, in hexadecimal padded to 8 characters.
  std::snprintf(position, sizeof position, "%8X", static_cast<unsigned>(l.Position));
  // The list picks the fields by number, from 0 for the record number to 10 for the default flag.
  // A date of 0 is shown as 30/12/1899, the first day of the TDateTime scale.
  EXPECT_EQ(LT::DecrireLettreType(3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "", 0, false, false),
            std::string("LettreType : N°3; Position = ") + position +
                "; Ident = 3; Libelle = 'Convocation au conseil de classe'; Categorie = 'Conseil "
                "de classe'; Type destinatire = 'responsable'; NomDuFichier = "
                "'RESP_CONSEIL.COU'; DateCreation = '30/12/1899'; FichierPresent = 'vrai'; "
                "Modifiable = 'faux'; EstDefaut = 'vrai';");
  // Without field 0 the record number is left out, and fields 1, 2, 3 and 6 are skipped as well;
  // the free text closes the line.
  EXPECT_EQ(LT::DecrireLettreType(n, {4, 5, 7, 8, 9, 10}, "fin", 0, false, false),
            "LettreType : Categorie = 'Divers'; Type destinatire = 'Eleve'; DateCreation = "
            "'08/09/2025'; FichierPresent = 'faux'; Modifiable = 'vrai'; EstDefaut = 'faux'; fin");
  // The 2 is the indentation, seen in the two leading spaces.
  EXPECT_EQ(LT::DecrireLettreType(99, {0}, "", 2, false, false), "  LettreType N°99 inconnu");
  ASSERT_TRUE(LT::AllerALaLettreType(1));
  EXPECT_EQ(LT::TexteCategorieLettreTypeCourante(), "Remplacement");
}

TEST_F(LettresTypes, TheCheckFindsNothingAndAMergeBringsNone) {
  ASSERT_NE(Modele("Convocation", LT::GenreProfesseur, true), 0u);
  EXPECT_TRUE(LT::VerifierTableLettreType(true, true));
  bases_.Nouvelle(1);
  NetBase::BaseCourante = 1;
  TDonneesFusion donnees;
  // Base 0 holds six templates, its five defaults and Convocation, while base 1 holds only its own
  // five.
  ASSERT_TRUE(NetBase::Base(1)->Fusionner(NetBase::Base(0), 1, &donnees));
  // The count below reads the current base, so it is set again whatever the merge left there.
  NetBase::BaseCourante = 1;
  // Still five: neither Convocation nor a second set of defaults has come over.
  EXPECT_EQ(LT::NombreDeLettresType(), 5u);
  NetBase::BaseCourante = 0;
}

TEST_F(LettresTypes, TheConversionGivesTheTemplatesWithoutIdentTheNextOnes) {
  const std::uint32_t n = Modele("Sans ident", LT::GenreEleve, true);
  const std::uint32_t m = Modele("Avec ident", LT::GenreEleve, true);
  ASSERT_NE(n * m, 0u);
  ASSERT_TRUE(LT::AllerALaLettreType(n));
  // Ident is cleared directly in the record buffer, which is why the template is made current
  // first; the change is kept only once Xi::Modifier has written it.
  LT::Unite().Tampon()->Ident = 0;
  ASSERT_TRUE(Xi::Modifier(LT::Unite().Handle()));
  // Another record is made current so that the check after the conversion can show that it
  // restores the position.
  ASSERT_TRUE(LT::AllerALaLettreType(1));
  LT::DonnerIdentsAuxLettresTypeSansIdent();
  EXPECT_EQ(LT::Unite().NumeroCourant(), 1u);
  // The numbering goes on from the last ident, 7, held by the other template; the 6 that was
  // cleared is not used again.
  EXPECT_EQ(LT::IdentLettreType(n), 8u);
  EXPECT_EQ(LT::IdentLettreType(m), 7u);
  EXPECT_EQ(LT::Unite().DernierIdent(), 8u);
  // A second run finds no template without ident and changes nothing.
  LT::DonnerIdentsAuxLettresTypeSansIdent();
  EXPECT_EQ(LT::IdentLettreType(n), 8u);
  ASSERT_TRUE(LT::CreerLettreType("Suivant", 2, 2, "S.COU", 0, true, true, false));
  // The conversion also moved the last ident forward: a later creation gets 9 and cannot repeat
  // the 8 just given.
  EXPECT_EQ(LT::IdentLettreType(LT::Unite().NumeroCourant()), 9u);
}

}  // namespace
}  // namespace zem::tests
