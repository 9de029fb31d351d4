// The weight of odd-duration courses follows the base that is opened: a
// base read gets its weights validated, that weight (when it is 0 or its
// default) adjusted to its courses, and criterion 9 of the
// multi-calculation ranging over its magnitude, unless the user typed the
// ranges since, or the weight itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Registre.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/WinBoucl.h"
#include "solver/placement/WinOptio.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

class CritereCoursImpair : public ::testing::Test {
 protected:
  // Opening a base keeps what the program remembers of it in the user's
  // settings.
  void SetUp() override {
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  }
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
    WinBoucl::CriteresPersonnalises = false;
    WinBoucl::MultiCalculEnCours = false;
    WinOptio::CritereImpairFixe = false;
    WinBoucl::InitialiserCriteres();
  }
  // A small school saved with these weights, its courses all of whole hours
  // or most of them not (a place is half an hour), opened again as the
  // program opens a base.
  void Ouvrir(bool impairs, std::int32_t poids9, std::int32_t poids4) {
    generateur::NouvelleBase(0);
    generateur::TBaseGeneree base;
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(3, generateur::Petite(), base, &erreur)) << erreur;
    for (const std::uint32_t c : base.Cours) {
      ASSERT_TRUE(WinCours::AllerAuCours(c));
      WinCours::Unite().Tampon()->Duree = impairs ? 3 : 2;
      Xi::Modifier(WinCours::Unite().Handle());
    }
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.PoidsCriteres[9] = poids9;
    infos.PoidsCriteres[4] = poids4;
    const std::string fichier = dossier_.fichier("Ecole.ZEM");
    ASSERT_TRUE(generateur::EnregistrerBase(fichier));
    generateur::LibererBase(0);
    ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
    WinOuverture::ControlerBase();
  }

  generateur::TTablesDeclarees tables_;
  DossierTemporaire dossier_;
};

TEST_F(CritereCoursImpair, ABaseOpenedSetsTheWeightAndCriterionNineFromItsCourses) {
  struct Cas {
    const char* nom;
    bool impairs;
    std::int32_t poids9, poids4;
    bool personnalises;
    // After the opening: the weights 9 and 4, and criterion 9's range.
    std::int32_t attendu9, attendu4, debut, fin;
  };
  for (const Cas& c : std::vector<Cas>{
           {"odd courses: no penalty", true, -70, 0, false, 0, 0, 0, 0},
           {"whole hours: the default penalty", false, 0, 0, false, -70, 0, 70, 70},
           {"a weight of the user's stays", true, -35, 0, false, -35, 0, 70, 70},
           {"a negative half-hour weight is the default one", false, -70, -50, false, -70, -200,
            70, 70},
           {"ranges typed for another base are forgotten", true, -70, 0, true, 0, 0, 0, 0},
       }) {
    SCOPED_TRACE(c.nom);
    WinBoucl::InitialiserCriteres();
    WinBoucl::Criteres[0].ValeurCourante = 80;
    WinBoucl::CriteresPersonnalises = c.personnalises;
    Ouvrir(c.impairs, c.poids9, c.poids4);
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    EXPECT_EQ(infos.PoidsCriteres[9], c.attendu9);
    EXPECT_EQ(infos.PoidsCriteres[4], c.attendu4);
    EXPECT_EQ(WinBoucl::Criteres[8].Debut, c.debut);
    EXPECT_EQ(WinBoucl::Criteres[8].Fin, c.fin);
    EXPECT_FALSE(WinBoucl::CriteresPersonnalises);
    EXPECT_EQ(WinBoucl::Criteres[0].ValeurCourante, 0);
    generateur::LibererBase(0);
  }
}

TEST_F(CritereCoursImpair, RangesTypedASeriesOrAWeightTypedKeepCriterionNine) {
  Ouvrir(true, 0, 0);
  const TModelePlacement modele = ModeleDeLaBase::LireModele();
  struct Cas {
    const char* nom;
    bool* drapeau;
  };
  for (const Cas& c : {Cas{"ranges typed", &WinBoucl::CriteresPersonnalises},
                       Cas{"a series running", &WinBoucl::MultiCalculEnCours},
                       Cas{"the weight typed", &WinOptio::CritereImpairFixe}}) {
    SCOPED_TRACE(c.nom);
    WinBoucl::InitialiserCriteres();
    WinPreference::InfosBaseCourante().PoidsCriteres[9] = -70;
    *c.drapeau = true;
    WinBoucl::SynchroniserCritereCoursImpairs(modele);
    EXPECT_EQ(WinPreference::InfosBaseCourante().PoidsCriteres[9], -70);
    EXPECT_EQ(WinBoucl::Criteres[8].Debut, 70);
    *c.drapeau = false;
    WinBoucl::SynchroniserCritereCoursImpairs(modele);
    EXPECT_EQ(WinPreference::InfosBaseCourante().PoidsCriteres[9], 0);
    EXPECT_EQ(WinBoucl::Criteres[8].Debut, 0);
    EXPECT_EQ(WinBoucl::Criteres[8].Fin, 0);
  }
}

}  // namespace
}  // namespace zem
