// The links of next year's services to the subject-formation relations and
// to the courses: the whole-table check of formations a class no longer
// follows (reported without change, mended on demand), the walk that brings
// each relation's formation along, and the old files holding a pair twice.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationCoursServicePrevisionnel.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/BaseDeTest.h"
#include "model/OutilsTables.h"
#include "model/ParametresDeTest.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinMEF.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace SP = WinServicePrevisionnel;
namespace RSM = WinRelationServiceMatiereMEF;
namespace RCS = WinRelationCoursServicePrevisionnel;
namespace RM = WinRelationMatiereMEF;

class LiensServicesPrevision : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinClasse::CreerClasse("2A"));
    classe_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("20010", "001", "2GT", "Seconde", false));
    suivi_ = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("20020", "002", "2PRO", "Seconde pro", false));
    quitte_ = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(classe_, suivi_));
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, maths_, suivi_, false));
    relationSuivie_ = RM::Unite().NumeroCourant();
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, maths_, quitte_, false));
    relationQuittee_ = RM::Unite().NumeroCourant();
    TServicePrevisionnel& s = *SP::Unite().Tampon();
    SP::InitialiserServicePrevisionnel(s);
    s.Classe = classe_;
    s.Matiere = maths_;
    s.DureeClasse = 120;
    ASSERT_TRUE(SP::InsererServicePrevisionnelCourant());
    service_ = SP::Unite().NumeroCourant();
    ASSERT_TRUE(RSM::CreerRelationServiceMatiereMEF(service_, relationSuivie_));
    ASSERT_TRUE(RSM::CreerRelationServiceMatiereMEF(service_, relationQuittee_));
  }

  BasesDeTest bases_;
  DossierTemporaire dossier_;
  std::uint32_t classe_ = 0, maths_ = 0, suivi_ = 0, quitte_ = 0, relationSuivie_ = 0,
                relationQuittee_ = 0, service_ = 0;
};

// A link through a formation the class no longer follows is a fault: a
// check that only reports keeps it, a check that mends deletes it, and the
// link through the formation the class follows stays either way.
TEST_F(LiensServicesPrevision, TheCheckDropsALinkToAFormationTheClassLeftOnlyWhenAskedToMend) {
  struct Cas {
    bool corriger, signaler;
    bool garde;
  };
  for (const Cas c : {Cas{false, false, true}, Cas{false, true, true}, Cas{true, false, false}}) {
    SetUp();
    ReponsesScriptees reponses;
    EXPECT_FALSE(RSM::VerifierTableRelationServiceMatiereMEF(c.corriger, c.signaler))
        << c.corriger << c.signaler;
    EXPECT_EQ(RSM::ExisteRelationServiceMatiereMEF(service_, relationQuittee_), c.garde)
        << c.corriger << c.signaler;
    EXPECT_TRUE(RSM::ExisteRelationServiceMatiereMEF(service_, relationSuivie_));
    EXPECT_TRUE(reponses.Messages().empty());
  }
  // Mended, the next check passes.
  EXPECT_TRUE(RSM::VerifierTableRelationServiceMatiereMEF(false, false));
}

// The links of the default class's services are not weighed against its
// formations (it follows none).
TEST_F(LiensServicesPrevision, TheDefaultClassesLinksAreLeftToTheReferenceChecks) {
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(service_));
  SP::Unite().Tampon()->Classe = WinClasse::NumeroClasseParDefaut();
  ASSERT_TRUE(Xi::Modifier(SP::Unite().Handle()));
  EXPECT_TRUE(RSM::VerifierTableRelationServiceMatiereMEF(true, false));
  EXPECT_TRUE(RSM::ExisteRelationServiceMatiereMEF(service_, relationQuittee_));
}

// Each relation of a service comes with its formation; the walk may stop.
TEST_F(LiensServicesPrevision, TheWalkOfAServicesRelationsBringsTheirFormations) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> vus;
  ASSERT_TRUE(WinMEF::Unite().AllerA(suivi_));
  EXPECT_FALSE(RSM::ParcourirRelationsEtMEFDuService(service_, [&] {
    vus.emplace_back(RM::Unite().NumeroCourant(), WinMEF::Unite().NumeroCourant());
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                     {relationSuivie_, suivi_}, {relationQuittee_, quitte_}}));
  EXPECT_EQ(WinMEF::Unite().NumeroCourant(), suivi_);
  int appels = 0;
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(service_));
  EXPECT_TRUE(RSM::ParcourirRelationsService([&] { return ++appels, true; }));
  EXPECT_EQ(appels, 1);
  // From the relation's side, the current relation.
  ASSERT_TRUE(RM::Unite().AllerA(relationQuittee_));
  std::vector<std::uint32_t> services;
  RSM::ParcourirServicesDeLaRelationMatiereMEFCourante([&] {
    services.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(services, std::vector<std::uint32_t>{service_});
}

// Both link tables through a save: a service's links to its relations
// and a course's link to its service, with the course link's two flags,
// come back from the file; a second save writes the same bytes; the base
// merged into itself adds no link; a deleted course takes its link along.
TEST_F(LiensServicesPrevision, BothLinkTablesComeBackFromTheFileAndMergeIntoThemselves) {
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, maths_,
                                   WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  TRelationCoursServicePrevisionnel& r = *RCS::Unite().Tampon();
  RCS::Unite().Initialiser(&r);
  r.Cours = cours;
  r.ServicePrevisionnel = service_;
  r.LienImpossible = true;
  r.CreationManuelle = false;
  ASSERT_TRUE(RCS::Unite().InsererCourant());
  const auto compter = [] {
    return std::vector<std::uint32_t>{RSM::NombreDeRelationsServiceMatiereMEF(),
                                      RCS::NombreDeRelationsCoursServicePrevisionnel()};
  };
  const std::vector<std::uint32_t> avant = compter();
  ASSERT_EQ(avant, (std::vector<std::uint32_t>{2, 1}));
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Liens.ZEM")));
  ASSERT_TRUE(bases_.Charger(dossier_.fichier("Liens.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(compter(), avant);
  EXPECT_TRUE(RSM::ExisteRelationServiceMatiereMEF(service_, relationSuivie_));
  EXPECT_TRUE(RSM::ExisteRelationServiceMatiereMEF(service_, relationQuittee_));
  std::vector<std::pair<bool, bool>> drapeaux;
  RCS::ParcourirCoursDuService(
      service_,
      [&] {
        EXPECT_EQ(WinCours::Unite().NumeroCourant(), cours);
        drapeaux.emplace_back(RCS::Unite().Tampon()->LienImpossible,
                              RCS::Unite().Tampon()->CreationManuelle);
        return false;
      },
      false);
  EXPECT_EQ(drapeaux, (std::vector<std::pair<bool, bool>>{{true, false}}));
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Liens2.ZEM")));
  EXPECT_TRUE(LireOctets(dossier_.fichier("Liens.ZEM")) ==
              LireOctets(dossier_.fichier("Liens2.ZEM")));
  // Merged into itself: the service and its relations find themselves, so
  // its relation links add nothing; a course is always brought as a new
  // one, and its link to the service comes with it, pointing at the
  // service found.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  NetBase::BaseCourante = 0;
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 1u);
  EXPECT_EQ(RSM::NombreDeRelationsServiceMatiereMEF(), 2u);
  ASSERT_EQ(WinCours::NombreDeCours(), 2u);
  std::vector<std::uint32_t> coursLies;
  RCS::ParcourirCoursDuService(
      service_,
      [&] {
        coursLies.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      false);
  ASSERT_EQ(coursLies.size(), 2u);
  EXPECT_NE(coursLies[0], coursLies[1]);
  // A course deleted, its link goes with it.
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  ASSERT_TRUE(WinCours::SupprimerCoursCourant(true));
  EXPECT_FALSE(RCS::ExisteRelationCoursServicePrevisionnel(cours, service_));
  EXPECT_EQ(RCS::NombreDeRelationsCoursServicePrevisionnel(), 1u);
  EXPECT_EQ(RSM::NombreDeRelationsServiceMatiereMEF(), 2u);
}

// An old file (before version 10) holding a pair twice: the pair is read
// once, the reading goes on with the next records, and the double is
// counted in the reading's report.
TEST_F(LiensServicesPrevision, AnOldFileHoldingAPairTwiceKeepsOneAndReadsOn) {
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, maths_, WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, maths_, WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t autreCours = WinCours::Unite().NumeroCourant();
  for (const std::uint32_t r : {relationSuivie_, relationQuittee_})
    if (RSM::ExisteRelationServiceMatiereMEF(service_, r))
      RSM::SupprimerRelationServiceMatiereMEFCourante(false);
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(SP::Unite().Handle(), 1, service_);
  WinTranslation::MemoriserCorrespondance(RM::Unite().Handle(), 1, relationSuivie_);
  WinTranslation::MemoriserCorrespondance(RM::Unite().Handle(), 2, relationQuittee_);
  WinTranslation::MemoriserCorrespondance(WinCours::Unite().Handle(), 1, cours);
  WinTranslation::MemoriserCorrespondance(WinCours::Unite().Handle(), 2, autreCours);
  struct Cas {
    const char* table;
    std::uint32_t taille, premier, second;  // offsets of the two old places
    TLecteurAncien lire;
    std::function<std::uint32_t()> nombre;
  };
  const std::vector<Cas> cas = {
      {RSM::NomTable, RSM::TailleAvant10, 0, 4, &RSM::LireRelationsServiceMatiereMEFAncienFormat,
       [] { return RSM::NombreDeRelationsServiceMatiereMEF(); }},
      {RCS::NomTable, RCS::TailleAvant10, 8, 4,
       &RCS::LireRelationsCoursServicePrevisionnelAncienFormat,
       [] { return RCS::NombreDeRelationsCoursServicePrevisionnel(); }},
  };
  for (const Cas& c : cas) {
    // (service 1, other 1), the same again, (service 1, other 2).
    std::vector<OctetsArticle> articles;
    for (const std::uint32_t autre : {1u, 1u, 2u})
      articles.push_back(OctetsArticle(c.taille).Entier(c.premier, 1).Entier(c.second, autre));
    LireAncienFormat(dossier_.fichier(std::string(c.table) + ".old"), V(9, 0, 0, 0), articles,
                     c.lire);
    EXPECT_EQ(c.nombre(), 2u) << c.table;
    std::uint32_t doublons = 0;
    for (const auto& p : NetBase::Courante()->PertesLecture())
      if (p.Table == c.table) doublons += p.DoublonsSansNom;
    EXPECT_EQ(doublons, 1u) << c.table;
  }
}

}  // namespace
}  // namespace zem::tests
