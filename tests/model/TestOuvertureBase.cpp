// A base of every table through its whole life: created, changed, saved,
// closed and opened again; a base of an older version kept under a new name
// as a base of this version.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "BaseDeTest.h"
#include "TablePersonnes.h"
#include "framework/Registre.h"
#include "model/UniteTable.h"
#include "model/resources/WinCivilite.h"
#include "store/NetBases.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/MultiFichier.h"

namespace zem::tests {
namespace {

class OuvertureBase : public ::testing::Test {
 protected:
  void SetUp() override {
    Registre::DefinirFichierReglages(Fichier("registre.ini"));
    WinFichier::Services.ChoisirFichier = [this](const std::string&, const std::string&, std::string& nom) {
      if (choix_.empty()) return false;
      nom = Fichier(choix_.front());
      choix_.pop_front();
      return true;
    };
  }
  void TearDown() override {
    WinFichier::FermerLaBase();
    WinFichier::Services.ChoisirFichier = nullptr;
    MultiFichier::FichiersZEM().Vider();
    Registre::DefinirFichierReglages("");
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
  BasesDeTest bases_;
  std::deque<std::string> choix_;
};

TEST_F(OuvertureBase, EveryTableCreatedChangedSavedAndReadBack) {
  choix_ = {"Lycee.ZEM"};
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  EXPECT_EQ(WinCivilite::NombreDeCivilites(), 5u);
  // A change of a record marks the base modified.
  const std::uint32_t dupont = Personnes::Creer("Dupont", WinCivilite::NumeroCiviliteDIdent(2), 0, 40);
  ASSERT_NE(dupont, 0u);
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(0));
  const auto octets = LireOctets(Fichier("Lycee.ZEM"));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());

  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  EXPECT_EQ(Personnes::Article(dupont).Nom.str(), "Dupont");
  EXPECT_EQ(Personnes::Article(dupont).Age, 40);
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(0));
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")), octets);
}

TEST_F(OuvertureBase, ABaseOfVersion11IsKeptUnderANewNameAsABaseOfThisVersion) {
  bases_.VersionEcrite(Version::Creer("ZEM", 11, 2, 0, 0));
  bases_.Nouvelle();
  ASSERT_NE(Personnes::Creer("Durand", WinCivilite::NumeroCiviliteDIdent(4)), 0u);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Ancienne.ZEM")));
  bases_.Liberer(0);
  bases_.VersionEcrite(Version::Creer("ZEM", 12, 0, 9, 2));
  const auto ancienne = LireOctets(Fichier("Ancienne.ZEM"));

  choix_ = {"Nouvelle.ZEM"};
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Ancienne.ZEM")));
  EXPECT_EQ(patiences_.Messages().front(),
            "Conversion de la base de la version 11.2.0.0 vers la version 12.0.9.2");
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Nouvelle.ZEM"));
  EXPECT_EQ(LireOctets(Fichier("Ancienne.ZEM")), ancienne);
  ASSERT_TRUE(WinFichier::FermerBaseCourante());

  TypeVersion v{};
  ASSERT_EQ(WinFichier::TypeFichierBase(Fichier("Nouvelle.ZEM"), &v), WinFichier::FichierBase);
  EXPECT_EQ(v.Version, 12u);
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Nouvelle.ZEM")));
  bool trouve = false;
  Personnes::Unite().Parcourir(0, [&] {
    trouve = trouve || Personnes::Unite().Tampon()->Nom.str() == "Durand";
    return false;
  });
  EXPECT_TRUE(trouve);
}

}  // namespace
}  // namespace zem::tests
