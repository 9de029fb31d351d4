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
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/repartition/WinRepar.h"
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
  // What the base's courses are: each course's number, family, parent,
  // mode, alternation and links, in number order, and the precisions. The
  // group links are left out: the run gives the courses of several classes
  // their students' group on purpose, and keeps it.
  using TEtatCours =
      std::tuple<std::uint32_t, std::uint8_t, std::uint32_t, std::uint8_t, std::uint32_t, std::size_t>;
  struct TEtatBase {
    std::vector<TEtatCours> Cours;
    std::size_t Precisions = 0;
    bool operator==(const TEtatBase&) const = default;
  };
  static TEtatBase EtatDesCours() {
    TEtatBase etat;
    for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();) {
      const TCours& k = WinCours::Unite().Vue()[c.Numero()];
      std::size_t liens = 0;
      for (const std::uint8_t genre : {RC::Professeur, RC::Classe, RC::PartieDeClasse, RC::Salle})
        liens += RC::RelationsDuCours(c.Numero(), genre).size();
      etat.Cours.emplace_back(c.Numero(), k.Parente, k.CoursPere, k.ModeRepartition, k.Alternance, liens);
    }
    std::sort(etat.Cours.begin(), etat.Cours.end());
    for (auto c = WinPrecision::Unite().Vue().Curseur(0); c.Suivant();) ++etat.Precisions;
    return etat;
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
  std::uint32_t cours = 0, premier = 0, second = 0;
  for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant() && (cours == 0 || second == 0);) {
    const TCours& k = WinCours::Unite().Vue()[c.Numero()];
    const std::vector<std::uint32_t> profs = RC::RelationsDuCours(c.Numero(), RC::Professeur);
    if (k.StatutCours != WinCours::Enseignement || k.Parente != WinCours::CoursSimple || profs.size() != 1)
      continue;
    const std::uint32_t p = RC::Unite().Valeur(profs.front(), &TRelationCoursRessource::Ressource);
    if (cours == 0 && ClassesDuCours(c.Numero()).size() == 2 && GroupeDuCours(c.Numero()) == 0 &&
        RC::RelationsDuCours(c.Numero(), RC::PartieDeClasse).empty()) {
      cours = c.Numero();
      premier = p;
    } else if (premier != 0 && p != premier) {
      second = p;
    }
  }
  ASSERT_NE(cours, 0u);
  ASSERT_NE(second, 0u);
  const std::vector<std::uint32_t> classes = ClassesDuCours(cours);
  const std::uint32_t lienPremier = RC::RelationsDuCours(cours, RC::Professeur).front();
  ASSERT_TRUE(RC::CreerRelation(cours, second, RC::Professeur,
                                WinCours::Unite().Vue()[cours].DomainePotentiel));
  const std::uint32_t lienSecond = RC::Unite().NumeroCourant();
  const std::map<std::uint32_t, std::uint32_t> classeDe{{premier, classes[0]}, {second, classes[1]}};
  // A teacher's precision withdraws that class from his share.
  ASSERT_TRUE(WinPrecision::CreerPrecision(lienPremier, cours, premier, classes[1], RC::Classe));
  ASSERT_TRUE(WinPrecision::CreerPrecision(lienSecond, cours, second, classes[0], RC::Classe));
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  WinCours::Unite().Tampon()->ModeRepartition = 1;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  ASSERT_TRUE(WinRepar::ModeCoursCourantPossible());
  // Distributed are the courses of the period displayed: the whole year.
  WinAffDomaine::ActualiserVisibiliteDesCoursPourPeriode(WinPeriode::NumeroPeriodeAnneeComplete());
  ASSERT_TRUE(WinCours::Unite().Vue()[cours].DansDomaine);
  const TEtatBase avant = EtatDesCours();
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
    EXPECT_EQ(professeurs, (std::set<std::uint32_t>{premier, second}));
    // A second run under the same holder distributes afresh, once.
    VizDeGEP::CorrespondanceGEP(true, true);
    EXPECT_EQ(WinRelationCours::CoursFils(cours).size(), 2u);
  }
  EXPECT_EQ(EtatDesCours().Cours, avant.Cours);
  EXPECT_EQ(EtatDesCours().Precisions, avant.Precisions);
  // Nothing holds this one: it takes its distribution back itself.
  VizDeGEP::CorrespondanceGEP(true, true);
  EXPECT_EQ(EtatDesCours().Cours, avant.Cours);
  EXPECT_EQ(EtatDesCours().Precisions, avant.Precisions);
  EXPECT_NE(WinServi::NombreServicesGEP(), 0u);
  for (int i = 0; i < 3; ++i) WinCompactageCours::ReprendreCompactage(false);
}

}  // namespace
}  // namespace zem::tests
