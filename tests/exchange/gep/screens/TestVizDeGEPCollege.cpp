// The correspondence run with services on the generated collège built from
// its GEP folder, whose courses over several classes come without group:
// the run gives such a course the group of its classes, with its head
// count, before the services are counted, so that it is counted on a group
// as GEP has it rather than on its first class.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/BaseCollegeGEP.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "features/services/WinServi.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinRessource.h"
#include "support/DossierTemporaire.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace RC = WinRelationCoursRessource;

class CorrespondanceDuCollege : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    std::string erreur;
    ASSERT_TRUE(ConstruireBaseDuDossierGEPDuCollege(dossier_.chemin().string(), erreur)) << erreur;
  }
  void TearDown() override {
    VizDeGEP::AvecServices = false;
    WinServi::LibererServicesGEP();
  }
  // The group of a course (0: none, or more than one).
  static std::uint32_t GroupeDuCours(std::uint32_t cours) {
    const std::vector<std::uint32_t> liens = RC::RelationsDuCours(cours, RC::Groupe);
    return liens.size() == 1 ? RC::Unite().Valeur(liens.front(), &TRelationCoursRessource::Ressource) : 0;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
};

TEST_F(CorrespondanceDuCollege, ACourseOfSeveralClassesIsCountedOnTheGroupOfItsClasses) {
  // Ten teaching courses of one teacher over two classes or more, without
  // group, as the reading makes them, each made a course no distribution
  // shares out among teachers (the reading gives them the first mode).
  std::vector<std::uint32_t> cours;
  std::vector<std::vector<std::uint32_t>> classes;
  std::vector<std::uint32_t> tous;
  for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();) tous.push_back(c.Numero());
  for (const std::uint32_t c : tous) {
    if (cours.size() == 10) break;
    const TCours k = WinCours::Unite().Vue()[c];
    if (k.StatutCours != WinCours::Enseignement || k.Parente != 0) continue;
    if (RC::RelationsDuCours(c, RC::Professeur).size() != 1 || GroupeDuCours(c) != 0 ||
        !RC::RelationsDuCours(c, RC::PartieDeClasse).empty())
      continue;
    std::vector<std::uint32_t> k2;
    for (const std::uint32_t l : RC::RelationsDuCours(c, RC::Classe))
      k2.push_back(RC::Unite().Valeur(l, &TRelationCoursRessource::Ressource));
    if (k2.size() < 2) continue;
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    WinCours::Unite().Tampon()->ModeRepartition = 0;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    cours.push_back(c);
    classes.push_back(k2);
  }
  ASSERT_EQ(cours.size(), 10u);
  WinEffectif::DetruireStockEffectifs();
  VizDeGEP::CorrespondanceGEP(true, true);
  WinCompactageCours::ReprendreCompactage(false);
  for (std::size_t i = 0; i < cours.size(); ++i) {
    SCOPED_TRACE(cours[i]);
    const std::uint32_t g = GroupeDuCours(cours[i]);
    ASSERT_NE(g, 0u);
    std::size_t composantes = 0;
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(g, [&](std::uint8_t, std::uint32_t) {
      ++composantes;
      return false;
    });
    EXPECT_EQ(composantes, classes[i].size());
    std::uint32_t effectif = 0;
    for (const std::uint32_t k : classes[i]) {
      EXPECT_TRUE(WinRelationGroupeComposante::ExisteComposanteDuGroupe(g, RC::Classe, k)) << k;
      effectif += WinEffectif::EffectifRessource(TGenreRessource::Classe, k);
    }
    EXPECT_EQ(WinEffectif::EffectifRessource(TGenreRessource::Groupe, g), effectif);
    const std::uint32_t s = WinServi::ServiceGEPDuCours(cours[i]);
    ASSERT_NE(s, 0u);
    const std::uint8_t genre = WinServi::ServiceGEP(s).GenreDivision;
    EXPECT_TRUE(genre == WinServi::DivisionGroupe || genre == WinServi::DivisionGroupeGEP) << int{genre};
  }
}

}  // namespace
}  // namespace zem::tests
