// The families and their sub-families: their file layouts, old files whose
// names differ only in case, names unique in a kind or a family, ranks, the
// check of a family's kind, deletion and merge.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinSousFamille.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace F = WinFamille;
namespace S = WinSousFamille;

// Each test starts on a new base, made by SetUp, so the first family it creates gets number 1.
// Creations and moves change the current record, and the calls on the "current" family or
// sub-family depend on the last of them.
class Familles : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  // A test that leaves a command pending fails here, even when its own checks passed.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // A new family becomes the current record, which is where its number is read. A refused creation
  // gives 0, so the tests compare with 0u to tell refusal from success.
  static std::uint32_t Famille(const char* nom, std::uint8_t genre) {
    return F::CreerFamille(nom, genre) ? F::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t SousFamille(const char* nom, std::uint32_t famille) {
    return S::CreerSousFamille(nom, famille) ? S::Unite().NumeroCourant() : 0;
  }
  std::vector<std::string> Textes() const { return TextesAffiches(reponses_); }

  // Declared before bases_, so it is built first and destroyed after the bases.
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  DossierTemporaire dossier_;
};

TEST_F(Familles, AFamilyAndASubFamilyAreReadAtTheirOffsetsAndWrittenBack) {
  // This family must exist before the sub-family record is read, since that record refers to it.
  const std::uint32_t langues = Famille("Langues", F::FamMatiere);
  const TypeVersion version = Version::Creer("ZEM", 12, 0, 9, 2);
  OctetsArticle f(F::TailleFichier);
  f.Entier(0, 8).Texte(4, "Options").Octet(14, F::FamEleve);
  TFamille famille{};
  ASSERT_TRUE(F::Unite().Lire(F::Unite().DispositionDe(version), f.data(), &famille, 0x10, 0));
  EXPECT_EQ(famille.Nom.str(), "Options");
  EXPECT_EQ(famille.GenreFamille, F::FamEleve);
  // Starts zeroed, so the comparison covers the whole record, including any byte that Ecrire
  // leaves alone.
  std::vector<std::uint8_t> ecrit(F::TailleFichier, 0);
  ASSERT_TRUE(F::Unite().Ecrire(&famille, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  // Only the family identifier at offset 16 varies, so the same record serves for a family that
  // exists and for one that does not (99).
  const auto fichier = [](std::uint32_t familleIdent) {
    OctetsArticle s(S::TailleFichier);
    s.Entier(0, 3).Texte(4, "Vivantes").Entier(16, familleIdent);
    return s;
  };
  TSousFamille sousFamille{};
  const OctetsArticle s = fichier(F::IdentFamille(langues));
  ASSERT_TRUE(S::Unite().Lire(S::Unite().DispositionDe(version), s.data(), &sousFamille, 0, 0));
  // The file holds the value given by IdentFamille, while the record in memory holds the family's
  // number: reading converts one to the other, and writing converts it back.
  EXPECT_EQ(sousFamille.Famille, langues);
  std::vector<std::uint8_t> ecritS(S::TailleFichier, 0);
  ASSERT_TRUE(S::Unite().Ecrire(&sousFamille, ecritS.data(), 0, 1));
  EXPECT_EQ(ecritS, s.Octets());
  // A sub-family whose family is gone is left out.
  EXPECT_FALSE(
      S::Unite().Lire(S::Unite().DispositionDe(version), fichier(99).data(), &sousFamille, 0, 0));
}

// An old file before version 10 holding two families of one kind (or two
// sub-families of one family) whose names differ only in case: the second
// stands for the first, the reading goes on, and the sub-families that name
// the second by its place are attached to the first.
TEST_F(Familles, OldFilesWhoseNamesDifferOnlyInCaseMapTheSecondToTheFirst) {
  const TypeVersion v9 = Version::Creer("ZEM", 9, 0, 0, 0);
  // Has to span both readings: it is created before the families are read and freed only after the
  // sub-families, whose records name families by their place in the first file.
  WinTranslation::CreerSiAbsent();
  // The old record is 11 bytes, with the name at 0 and the kind at 10; the newer layout has them
  // at 4 and 14.
  std::vector<OctetsArticle> familles(3, OctetsArticle(11));
  familles[0].Texte(0, "Langues").Octet(10, F::FamMatiere);
  familles[1].Texte(0, "LANGUES").Octet(10, F::FamMatiere);
  // Same name but another kind, so it stays a family of its own: three records give two families.
  familles[2].Texte(0, "Langues").Octet(10, F::FamProfesseur);
  LireAncienFormat(dossier_.fichier("Familles.old"), v9, familles, &F::LireFamillesAncienFormat);
  EXPECT_EQ(F::NombreDeFamilles(), 2u);
  ASSERT_TRUE(F::AllerALaFamilleDeNom(F::FamMatiere, "langues"));
  const std::uint32_t langues = F::Unite().NumeroCourant();
  std::vector<OctetsArticle> sousFamilles(3, OctetsArticle(16));
  sousFamilles[0].Texte(0, "Vivantes").Entier(12, 1);
  sousFamilles[1].Texte(0, "Mortes").Entier(12, 2);
  // Clashes with "Vivantes" only once places 1 and 2 both lead to the same family; three records
  // thus leave two sub-families.
  sousFamilles[2].Texte(0, "VIVANTES").Entier(12, 2);
  LireAncienFormat(dossier_.fichier("SousFamilles.old"), v9, sousFamilles,
                   &S::LireSousFamillesAncienFormat);
  EXPECT_EQ(S::NombreDeSousFamilles(), 2u);
  EXPECT_EQ(S::NombreDeSousFamillesDeFamille(langues), 2u);
  EXPECT_TRUE(S::AllerALaSousFamilleDeNom(langues, "mortes"));
  WinTranslation::Liberer();
}

TEST_F(Familles, NamesAreUniqueInAKindOrAFamilyAndRanksFollowTheirOrder) {
  // Created before Langues but sorted after it, so that ranks cannot be confused with the order of
  // creation.
  const std::uint32_t options = Famille("Options", F::FamMatiere);
  const std::uint32_t langues = Famille("Langues", F::FamMatiere);
  EXPECT_EQ(Famille("LANGUES", F::FamMatiere), 0u);
  EXPECT_NE(Famille("Langues", F::FamEleve), 0u);
  EXPECT_EQ(F::NombreDeFamillesDuGenre(F::FamMatiere), 2u);
  // Positions here count from 1, with 0 also landing on the first family: of two families, 2 is
  // the last and 3 fails. RangFamilleDansSonGenre below counts from 0 instead.
  EXPECT_TRUE(F::AllerALaFamilleDuGenre(0, F::FamMatiere));
  EXPECT_EQ(F::Unite().NumeroCourant(), langues);
  EXPECT_TRUE(F::AllerALaFamilleDuGenre(2, F::FamMatiere));
  EXPECT_EQ(F::Unite().NumeroCourant(), options);
  EXPECT_FALSE(F::AllerALaFamilleDuGenre(3, F::FamMatiere));
  EXPECT_FALSE(F::AllerALaFamilleDuGenre(1, F::FamAucun));
  EXPECT_EQ(F::RangFamilleDansSonGenre(langues), 0u);
  EXPECT_EQ(F::RangFamilleDansSonGenre(options), 1u);
  ASSERT_TRUE(F::AllerALaFamille(options));
  // Renaming obeys the same rule as creation: Options cannot take a name that Langues holds in its
  // kind, whatever the case.
  EXPECT_FALSE(F::ModifierNomFamilleCourante("langues"));
  EXPECT_EQ(S::CreerSousFamille("Vivantes", 99), false);
  const std::uint32_t vivantes = SousFamille("Vivantes", langues);
  const std::uint32_t anciennes = SousFamille("Anciennes", langues);
  EXPECT_EQ(SousFamille("VIVANTES", langues), 0u);
  EXPECT_NE(SousFamille("Vivantes", options), 0u);
  // Unlike the rank of a family, the rank of a sub-family starts at 1.
  EXPECT_EQ(S::RangSousFamille(anciennes), 1u);
  EXPECT_EQ(S::RangSousFamille(vivantes), 2u);
  // The largest count in one family, not the total: Langues has two sub-families and Options one,
  // which gives 2.
  EXPECT_EQ(S::NombreMaxDeSousFamillesDuGenre(F::FamMatiere), 2u);
  EXPECT_EQ(S::GenreFamilleDeSousFamille(vivantes), F::FamMatiere);
  ASSERT_TRUE(F::AllerALaFamille(langues));
  EXPECT_EQ(F::UtilisationsFamilleCourante(7u), 4u);
  EXPECT_EQ(F::DecrireFamille(langues, {0, 3, 4}, "", 0, false, false),
            "Famille : N°2; Nom = 'Langues'; GenreFamille = FamMatiere;");
  // The extra bit 0x80 on the kind does not change the table found.
  EXPECT_EQ(F::TableDuGenreFamille(0x80 | F::FamEleve), "ELEVE");
  EXPECT_EQ(F::NomGenreFamille(9), "??");
}

// A family of a kind a base does not keep is reported and deleted with its
// sub-families; so is the deletion of a family: nothing of it is left.
TEST_F(Familles, AFamilyGoesWithItsSubFamilies) {
  reponses_.ReponseParDefaut(1);
  const std::uint32_t salles = Famille("Salles", F::FamSalle);
  ASSERT_NE(SousFamille("Labos", salles), 0u);
  const std::uint32_t langues = Famille("Langues", F::FamMatiere);
  ASSERT_NE(SousFamille("Vivantes", langues), 0u);
  ASSERT_NE(SousFamille("Mortes", langues), 0u);
  // Returns false because an error was found, even though the faulty family is deleted in the same
  // pass.
  EXPECT_FALSE(F::VerifierTableFamille(true, true));
  ASSERT_EQ(Textes().size(), 2u);
  EXPECT_EQ(Textes()[0], "GenreFamille incorrect pour la Famille Famille : N°1;");
  EXPECT_EQ(Textes()[1], "Correction impossible pour la Famille Famille : N°1;");
  EXPECT_FALSE(F::ExisteFamille(salles));
  // Three sub-families were created; only Labos went with Salles, and the two of Langues remain.
  EXPECT_EQ(S::NombreDeSousFamilles(), 2u);
  ASSERT_TRUE(F::SupprimerFamille(langues, false));
  EXPECT_EQ(S::NombreDeSousFamilles(), 0u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Familles, AMergedFamilyOfAKnownNameIsTheTargetsAndItsSubFamiliesJoinIt) {
  const std::uint32_t langues = Famille("Langues", F::FamMatiere);
  ASSERT_NE(SousFamille("Vivantes", langues), 0u);
  // The families that follow are created in base 1, the source of the merge; langues stays a
  // number of base 0.
  bases_.Nouvelle(1);
  const std::uint32_t source = Famille("LANGUES", F::FamMatiere);
  ASSERT_NE(SousFamille("vivantes", source), 0u);
  ASSERT_NE(SousFamille("Mortes", source), 0u);
  ASSERT_NE(Famille("Options", F::FamEleve), 0u);
  // The merge goes into base 0, and the counts and names below are read from the current base.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // LANGUES joins Langues and Options is added, which makes two.
  EXPECT_EQ(F::NombreDeFamilles(), 2u);
  EXPECT_EQ(F::NomFamille(langues), "Langues");
  EXPECT_EQ(S::NombreDeSousFamillesDeFamille(langues), 2u);
  EXPECT_TRUE(S::AllerALaSousFamilleDeNom(langues, "Vivantes"));
  // The target's spelling wins over the source's "vivantes".
  EXPECT_EQ(S::NomSousFamilleCourante(), "Vivantes");
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
