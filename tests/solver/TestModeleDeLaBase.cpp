// The engine's model read from the tables of a generated base, and a run's
// placements written back into them: an unchanged model writes nothing, a
// run's placements are read back as they were written, every table's check
// holds, and the journal around the writing gives the base back byte for
// byte.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/placement/WinCalcu.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

using namespace tests;

class ModeleDeLaBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    declarer_ = WinBase::DeclarerTables;
    fournisseur_ = Version::FournisseurVersion;
    WinBase::DeclarerTables = &WinReseau::DeclarerTables;
    Version::FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
    generateur::NouvelleBase(0);
    ASSERT_TRUE(generateur::Generer(72, generateur::Petite(), generee_));
  }
  void TearDown() override {
    generateur::LibererBase(0);
    WinBase::DeclarerTables = declarer_;
    Version::FournisseurVersion = fournisseur_;
  }
  std::vector<std::uint8_t> Octets(const char* nom) {
    const std::string fichier = dossier_.fichier(nom);
    EXPECT_TRUE(generateur::EnregistrerBase(fichier));
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  generateur::TBaseGeneree generee_;
  DossierTemporaire dossier_;
  decltype(WinBase::DeclarerTables) declarer_{};
  decltype(Version::FournisseurVersion) fournisseur_{};
};

TEST_F(ModeleDeLaBaseTest, TheModelHoldsTheCoursesAndTheirLinksUnderTheirNumbers) {
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  ASSERT_FALSE(generee_.Cours.empty());
  for (const std::uint32_t c : generee_.Cours) {
    ASSERT_TRUE(m.EstCours(c)) << c;
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    const TCours& k = *WinCours::Unite().Tampon();
    EXPECT_EQ(m.Duree[c], k.Duree) << c;
    EXPECT_EQ(m.Etat[c], k.Etat) << c;
    EXPECT_EQ(m.Place[c], k.Place) << c;
    EXPECT_EQ(m.Parente[c], k.Parente) << c;
    std::size_t liens = 0;
    WinRelationCoursRessource::ParcourirRelations(0, [&] {
      if (WinRelationCoursRessource::Unite().Tampon()->Cours == c) ++liens;
      return false;
    });
    EXPECT_EQ(m.LiensDuCours(c).size(), liens) << c;
  }
}

TEST_F(ModeleDeLaBaseTest, ThePreferencesAreThoseOfTheBase) {
  for (const bool midi : {false, true}) {
    WinPreference::InfosBaseCourante().RegrouperMiJournee = midi ? 1 : 0;
    WinPreference::InfosBaseCourante().TrousMiJourneeClasses = midi ? 0 : 1;
    const WinOptio::TPreferences p = ModeleDeLaBase::LirePreferences();
    EXPECT_EQ(p.RegrouperMiJournee, midi);
    EXPECT_EQ(p.TrousMiJourneeClasses, !midi);
  }
}

TEST_F(ModeleDeLaBaseTest, AnUnchangedModelWritesNothing) {
  const auto avant = Octets("avant.zem");
  ASSERT_TRUE(ModeleDeLaBase::EcrirePlacements(ModeleDeLaBase::LireModele()));
  EXPECT_EQ(Octets("apres.zem"), avant);
}

TEST_F(ModeleDeLaBaseTest, ARunWrittenBackIsReadBackAndItsJournalUndoesIt) {
  TModelePlacement m = ModeleDeLaBase::LireModele();
  const TModelePlacement lu = m;
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = Hebdo::Seule(Hebdo::Premiere(m.SemainesFrequences[1])) |
                                Hebdo::Seule(Hebdo::Premiere(m.SemainesFrequences[2]));
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  // Every course taken off first, so that the run has work to do.
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && m.Parente[c] != CoursFils)
      calcul.Placement().PlacerCours(c, NonPlace, m.Geometrie.PlacesParSemaine, m.Periode[c],
                                     Hebdo::Annee);
  calcul.BouclePlacement();
  int changes = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && (m.Place[c] != lu.Place[c] || m.Etat[c] != lu.Etat[c])) ++changes;
  ASSERT_GT(changes, 0);

  const auto avant = Octets("avant.zem");
  {
    Xi::TJournal journal;
    ASSERT_TRUE(ModeleDeLaBase::EcrirePlacements(m));
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
    const TModelePlacement relu = ModeleDeLaBase::LireModele();
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
      if (!m.EstCours(c)) continue;
      EXPECT_EQ(relu.Etat[c], m.Etat[c]) << c;
      EXPECT_EQ(relu.Place[c], m.Place[c]) << c;
      EXPECT_EQ(relu.Periode[c], m.Periode[c]) << c;
      if (m.Etat[c] >= Impose && m.Etat[c] <= Pose) {
        EXPECT_EQ(relu.DomaineCours[c], m.DomaineCours[c]) << c;
      }
    }
    journal.Annuler();
  }
  EXPECT_EQ(Octets("apres.zem"), avant);
}

}  // namespace
}  // namespace zem
