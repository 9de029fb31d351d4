// The correspondence run with services on the generated collège built from
// its GEP folder, whose courses over several classes come without group:
// the run gives such a course the group of its classes, with its head
// count, before the services are counted, so that it is counted on a group
// as GEP has it rather than on its first class.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/BaseCollegeGEP.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "features/services/WinServi.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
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

  // The classes of a course, in link order.
  static std::vector<std::uint32_t> ClassesDuCours(std::uint32_t cours) {
    std::vector<std::uint32_t> k;
    for (const std::uint32_t l : RC::RelationsDuCours(cours, RC::Classe))
      k.push_back(RC::Unite().Valeur(l, &TRelationCoursRessource::Ressource));
    return k;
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

// A course of two teachers over two classes in the simple mode, as a
// school sets one up, each teacher taking one class: each teacher's share
// is a child course of its own while an export holds the run's
// distribution, counted in that teacher's service on his class (without
// the distribution a course of two teachers is counted nowhere). Once let
// go, and after a run that nothing holds, the courses are as they were.
TEST_F(CorrespondanceDuCollege, EachShareOfADistributedCourseIsCountedWhileAnExportHoldsIt) {
  TCoursDistribueDuCollege d;
  std::string erreur;
  ASSERT_TRUE(PreparerCoursDistribueDuCollege(d, erreur)) << erreur;
  const std::uint32_t cours = d.Cours;
  const std::map<std::uint32_t, std::uint32_t> classeDe{{d.Premier, d.Classes[0]}, {d.Second, d.Classes[1]}};
  const TEtatCoursDuCollege avant = EtatDesCoursDuCollege();
  {
    VizDeGEP::TDistributionDesServices distribution;
    VizDeGEP::CorrespondanceGEP(true, true);
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    EXPECT_EQ(WinCours::Unite().Tampon()->Parente, WinCours::CoursPereDeFils);
    const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(cours);
    ASSERT_EQ(fils.size(), 2u);
    std::set<std::uint32_t> professeurs;
    for (const std::uint32_t f : fils) {
      SCOPED_TRACE(f);
      const std::vector<std::uint32_t> liens = RC::RelationsDuCours(f, RC::Professeur);
      ASSERT_EQ(liens.size(), 1u);
      const std::uint32_t p = RC::Unite().Valeur(liens.front(), &TRelationCoursRessource::Ressource);
      professeurs.insert(p);
      ASSERT_EQ(classeDe.count(p), 1u);
      const std::uint32_t classe = classeDe.at(p);
      EXPECT_EQ(ClassesDuCours(f), std::vector<std::uint32_t>{classe});
      // The default alternation of a teacher's link is none of his own.
      EXPECT_EQ(WinCours::Unite().Vue()[f].Alternance, WinCours::Unite().Vue()[cours].Alternance);
      const std::uint32_t s = WinServi::ServiceGEPDuCours(f);
      ASSERT_NE(s, 0u);
      const WinServi::TServiceGEP& service = WinServi::ServiceGEP(s);
      EXPECT_EQ(service.Professeur, p);
      EXPECT_GT(service.DureeHebdomadaire, 0);
      const std::uint32_t division = WinClasse::Unite().Vue()[classe].DivisionGEP;
      if (service.GenreDivision == WinServi::DivisionGEP)
        EXPECT_EQ(service.Division, division);
      else
        EXPECT_EQ(std::pair(service.GenreDivision, service.Division), std::pair(WinServi::DivisionClasse, classe));
    }
    EXPECT_EQ(professeurs, (std::set<std::uint32_t>{d.Premier, d.Second}));
    // A second run under the same holder distributes afresh, once.
    VizDeGEP::CorrespondanceGEP(true, true);
    EXPECT_EQ(WinRelationCours::CoursFils(cours).size(), 2u);
  }
  EXPECT_EQ(EtatDesCoursDuCollege().Cours, avant.Cours);
  EXPECT_EQ(EtatDesCoursDuCollege().Precisions, avant.Precisions);
  // Nothing holds this one: it takes its distribution back itself.
  VizDeGEP::CorrespondanceGEP(true, true);
  EXPECT_EQ(EtatDesCoursDuCollege().Cours, avant.Cours);
  EXPECT_EQ(EtatDesCoursDuCollege().Precisions, avant.Precisions);
  EXPECT_NE(WinServi::NombreServicesGEP(), 0u);
  for (int i = 0; i < 3; ++i) WinCompactageCours::ReprendreCompactage(false);
}

}  // namespace
}  // namespace zem::tests
