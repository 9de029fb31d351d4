// The forecast services a class gets from the formations it follows: made
// from the subject-formation relations, found again rather than made twice,
// taken away when the class leaves a formation or a relation goes, moved to
// a relation's daughters; the election mode of a subject for a class; a
// father's sons; the discipline a new service takes from its subject's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/forecast/WinAffMEF.h"
#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "generateur/Generateur.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem::tests {
namespace {

namespace SP = WinServicePrevisionnel;
namespace SV = WinServicePrev;
namespace RM = WinRelationMatiereMEF;
namespace RSM = WinRelationServiceMatiereMEF;
namespace CM = WinRelationClasseMEF;
namespace CP = WinCoursPrevisionnel;
namespace RSP = WinRelationServicesPrevisionnels;

// A lycée's seconde: classes 2A and 2B; maths 3 h in class and 1 h split,
// French 4 h, Latin an option of 3 h, history switched off; a first year's
// formation where maths is taught the same way.
class ServicesDesFormations : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinClasse::CreerClasse("2A"));
    c2A_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinClasse::CreerClasse("2B"));
    c2B_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinClasse::ModifierEffectifClasse(c2A_, 30));
    maths_ = Matiere("MA", "Mathématiques");
    francais_ = Matiere("FR", "Français");
    latin_ = Matiere("LA", "Latin");
    histoire_ = Matiere("HG", "Histoire");
    ASSERT_TRUE(WinMEF::CreerMEF("20010", "001", "2GT", "Seconde", false));
    seconde_ = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("20110", "001", "1G", "Première", false));
    premiere_ = WinMEF::Unite().NumeroCourant();
    rMaths_ = Relation(seconde_, maths_, 180, 60);
    rFrancais_ = Relation(seconde_, francais_, 240);
    rLatin_ = Relation(seconde_, latin_, 180, 0, 0, 3);
    rHistoire_ = Relation(seconde_, histoire_, 210);
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rHistoire_));
    ASSERT_TRUE(RM::ModifierDesactiveeRelationMatiereMEFCourante(true));
    rMathsPremiere_ = Relation(premiere_, maths_, 180, 60);
  }

  static std::uint32_t Matiere(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    return WinMatiere::Unite().NumeroCourant();
  }

  static std::uint32_t Relation(std::uint32_t mef, std::uint32_t matiere, std::uint32_t classe,
                                std::uint32_t dedoublee = 0, std::uint32_t reduite = 0,
                                std::uint8_t modalite = 0) {
    EXPECT_TRUE(RM::CreerRelationMatiereMEF(0, matiere, mef, false));
    const std::uint32_t n = RM::Unite().NumeroCourant();
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    r.DureeClasseEtablissement = classe;
    r.DureeDedoubleeEtablissement = dedoublee;
    r.DureeReduiteEtablissement = reduite;
    r.ModaliteDElection = modalite;
    Xi::Modifier(RM::Unite().Handle());
    return n;
  }

  // The class follows the formation and gets its services.
  static void Lier(std::uint32_t classe, std::uint32_t mef) {
    ASSERT_TRUE(CM::CreerRelationClasseMEF(classe, mef));
    SV::ReconstruireServicesDeLaClassePourLeMEF(mef, classe);
  }

  // The fathers of a class: (subject, relations it stands for).
  struct TServiceVu {
    std::uint32_t Matiere;
    std::vector<std::uint32_t> Relations;
    bool operator==(const TServiceVu&) const = default;
  };
  static std::vector<TServiceVu> ServicesDe(std::uint32_t classe) {
    std::vector<TServiceVu> vus;
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        classe,
        [&] {
          TServiceVu v{SP::Unite().Tampon()->Matiere, {}};
          RSM::ParcourirRelationsMatiereMEFDuServiceCourant([&] {
            v.Relations.push_back(RM::Unite().NumeroCourant());
            return false;
          });
          vus.push_back(v);
          return false;
        },
        false);
    return vus;
  }

  static std::uint32_t ServiceDe(std::uint32_t classe, std::uint32_t matiere) {
    std::uint32_t n = 0;
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        classe,
        [&] {
          if (SP::Unite().Tampon()->Matiere != matiere) return false;
          n = SP::Unite().NumeroCourant();
          return true;
        },
        false);
    return n;
  }

  BasesDeTest bases_;
  std::uint32_t c2A_ = 0, c2B_ = 0, maths_ = 0, francais_ = 0, latin_ = 0, histoire_ = 0;
  std::uint32_t seconde_ = 0, premiere_ = 0;
  std::uint32_t rMaths_ = 0, rFrancais_ = 0, rLatin_ = 0, rHistoire_ = 0, rMathsPremiere_ = 0;
};

// Linking a class: one father for each active relation, with the
// relation's values, its course and its link; a second rebuild finds them
// again and makes nothing.
TEST_F(ServicesDesFormations, AClassLinkedToAFormationGetsOneServicePerActiveRelation) {
  Lier(c2A_, seconde_);
  const std::vector<TServiceVu> attendus = {
      {maths_, {rMaths_}}, {francais_, {rFrancais_}}, {latin_, {rLatin_}}};
  auto trie = [](std::vector<TServiceVu> v) {
    std::sort(v.begin(), v.end(), [](const TServiceVu& a, const TServiceVu& b) {
      return a.Matiere < b.Matiere;
    });
    return v;
  };
  EXPECT_EQ(trie(ServicesDe(c2A_)), trie(attendus));
  const TServicePrevisionnel s = CopieArticle(SP::Unite(), ServiceDe(c2A_, maths_));
  EXPECT_EQ(s.DureeClasse, 180u);
  EXPECT_EQ(s.DureeDedoublee, 60u);
  EXPECT_EQ(s.NombreDeGroupes, 1);
  EXPECT_EQ(s.Effectif, 30);
  EXPECT_FALSE(s.Desactive);
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuService(ServiceDe(c2A_, maths_)));
  EXPECT_EQ(CopieArticle(SP::Unite(), ServiceDe(c2A_, latin_)).ModaliteDElection, 3u);
  EXPECT_TRUE(ServicesDe(c2B_).empty());

  const std::uint32_t services = SP::NombreDeServicesPrevisionnels();
  const std::uint32_t cours = CP::NombreDeCoursPrevisionnels();
  SV::ReconstruireServicesDeLaClassePourLeMEF(seconde_, c2A_);
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), services);
  EXPECT_EQ(CP::NombreDeCoursPrevisionnels(), cours);
  // A class that does not follow the formation gets nothing.
  SV::ReconstruireServicesDeLaClassePourLeMEF(seconde_, c2B_);
  EXPECT_TRUE(ServicesDe(c2B_).empty());
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A service's link may name another relation of the formations its class
// follows, never one of a formation the class does not follow.
TEST_F(ServicesDesFormations, ALinkKeepsToTheFormationsOfItsClass) {
  Lier(c2A_, seconde_);
  std::uint32_t lien = 0;
  RSM::Unite().Parcourir(0, [&] {
    if (RSM::Unite().Tampon()->RelationMatiereMEF == rMaths_) lien = RSM::Unite().NumeroCourant();
    return lien != 0;
  });
  ASSERT_NE(lien, 0u);
  ASSERT_TRUE(RSM::Unite().AllerA(lien));
  EXPECT_FALSE(RSM::ModifierRelationMatiereMEFRelationServiceMatiereMEFCourante(rMathsPremiere_));
  EXPECT_EQ(RSM::Unite().Valeur(lien, &TRelationServiceMatiereMEF::RelationMatiereMEF), rMaths_);
  // The class following the other formation too, the change is taken.
  ASSERT_TRUE(CM::CreerRelationClasseMEF(c2A_, premiere_));
  ASSERT_TRUE(RSM::Unite().AllerA(lien));
  EXPECT_TRUE(RSM::ModifierRelationMatiereMEFRelationServiceMatiereMEFCourante(rMathsPremiere_));
  EXPECT_EQ(RSM::Unite().Valeur(lien, &TRelationServiceMatiereMEF::RelationMatiereMEF),
            rMathsPremiere_);
}

// A class of two formations with like maths shares one service; leaving one
// formation takes away the services standing only for it, and the shared
// one loses only its link.
TEST_F(ServicesDesFormations, LeavingAFormationTakesItsServicesAwayAndKeepsTheSharedOnes) {
  Lier(c2A_, seconde_);
  Lier(c2A_, premiere_);
  const std::uint32_t maths = ServiceDe(c2A_, maths_);
  EXPECT_EQ(ServicesDe(c2A_).size(), 3u);
  const std::vector<std::uint32_t> deux = {rMaths_, rMathsPremiere_};
  std::vector<std::uint32_t> lies;
  RSM::ParcourirRelationsMatiereMEFDuService(maths, [&] {
    lies.push_back(RM::Unite().NumeroCourant());
    return false;
  });
  std::sort(lies.begin(), lies.end());
  EXPECT_EQ(lies, deux);

  ASSERT_TRUE(CM::ExisteRelationClasseMEF(c2A_, seconde_));
  ASSERT_TRUE(CM::SupprimerRelationClasseMEFCourante(false));
  EXPECT_EQ(ServicesDe(c2A_), (std::vector<TServiceVu>{{maths_, {rMathsPremiere_}}}));
  EXPECT_EQ(ServiceDe(c2A_, maths_), maths);
  EXPECT_TRUE(TablesIncorrectes().empty());
  // Deleting the class's other formation leaves it no service.
  ASSERT_TRUE(WinMEF::SupprimerMEF(premiere_, false));
  EXPECT_TRUE(ServicesDe(c2A_).empty());
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 0u);
  EXPECT_EQ(CP::NombreDeCoursPrevisionnels(), 0u);
}

// The election mode of a subject for a class: 1 without a formation, 0
// when its formations do not teach the subject, else the lowest mode of the
// first formation that does.
TEST_F(ServicesDesFormations, TheElectionModeOfASubjectFollowsTheClasssFormations) {
  Relation(premiere_, latin_, 120, 0, 0, 4);
  Relation(premiere_, latin_, 120, 0, 0, 2);
  struct {
    std::vector<std::uint32_t> mefs;
    std::uint32_t matiere;
    std::uint8_t attendu;
  } const cas[] = {
      {{}, maths_, 1},
      {{seconde_}, maths_, 0},
      {{seconde_}, latin_, 3},
      {{premiere_}, latin_, 2},
      {{seconde_, premiere_}, latin_, 3},
      {{premiere_}, francais_, 0},
  };
  for (const auto& c : cas) {
    CM::ParcourirRelationsClasseMEF(0, [] {
      CM::SupprimerRelationClasseMEFCourante(false);
      return false;
    });
    for (const std::uint32_t m : c.mefs) ASSERT_TRUE(CM::CreerRelationClasseMEF(c2B_, m));
    ASSERT_TRUE(WinClasse::Unite().AllerA(c2B_));
    EXPECT_EQ(CM::ModaliteDElectionMatiereClasseCourante(c.matiere), c.attendu)
        << c.mefs.size() << " " << c.matiere;
  }
}

// A relation divided: the first daughter takes over the mother's services;
// a second daughter gets services of its own; deleting the daughters gives
// the mother back a service in each class.
TEST_F(ServicesDesFormations, DaughtersTakeTheMothersServicesAndGiveThemBack) {
  Lier(c2A_, seconde_);
  Lier(c2B_, seconde_);
  const std::uint32_t maths2A = ServiceDe(c2A_, maths_);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMaths_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t fille1 = RM::Unite().NumeroCourant();
  EXPECT_TRUE(RSM::ExisteRelationServiceMatiereMEF(maths2A, fille1));
  EXPECT_FALSE(RSM::ExisteRelationServiceMatiereMEF(maths2A, rMaths_));
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMaths_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t fille2 = RM::Unite().NumeroCourant();
  std::size_t deFille2 = 0;
  RSM::ParcourirServicesDeLaRelationMatiereMEF(fille2, [&] { return ++deFille2, false; });
  EXPECT_EQ(deFille2, 2u);
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 8u);

  // A rebuild gives the mother with daughters nothing.
  SV::ReconstruireServicesDeLaClassePourLeMEF(seconde_, c2A_);
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 8u);

  ASSERT_TRUE(RM::SupprimerRelationMatiereMEF(fille2, false));
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 6u);
  ASSERT_TRUE(RM::SupprimerRelationMatiereMEF(fille1, false));
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 6u);
  for (const std::uint32_t c : {c2A_, c2B_}) {
    const std::uint32_t s = ServiceDe(c, maths_);
    ASSERT_NE(s, 0u);
    EXPECT_TRUE(RSM::ExisteRelationServiceMatiereMEF(s, rMaths_));
    EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuService(s));
  }
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A relation deleted, or switched off and the services rebuilt, takes its
// services away; every service rebuilt from the relations is what linking
// the classes made.
TEST_F(ServicesDesFormations, EveryServiceRebuiltFromTheRelationsIsWhatTheLinksMade) {
  Lier(c2A_, seconde_);
  Lier(c2B_, seconde_);
  Lier(c2B_, premiere_);
  const auto a = ServicesDe(c2A_), b = ServicesDe(c2B_);
  ASSERT_TRUE(SV::ReconstruireServicesPrevisionnels());
  EXPECT_EQ(ServicesDe(c2A_), a);
  EXPECT_EQ(ServicesDe(c2B_), b);
  EXPECT_TRUE(TablesIncorrectes().empty());

  ASSERT_TRUE(RM::SupprimerRelationMatiereMEF(rLatin_, false));
  EXPECT_EQ(ServiceDe(c2A_, latin_), 0u);
  EXPECT_EQ(ServiceDe(c2B_, latin_), 0u);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rFrancais_));
  ASSERT_TRUE(RM::ModifierDesactiveeRelationMatiereMEFCourante(true));
  ASSERT_TRUE(SV::ReconstruireServicesPrevisionnels());
  EXPECT_EQ(ServicesDe(c2A_), (std::vector<TServiceVu>{{maths_, {rMaths_}}}));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A service and a relation are compatible by subject, mode and weighting,
// and with the durations asked, by their three durations; a mother with
// daughters stands for no service.
TEST_F(ServicesDesFormations, AServiceIsCompatibleWithARelationOfItsValues) {
  Lier(c2A_, seconde_);
  const std::uint32_t maths = ServiceDe(c2A_, maths_);
  const std::uint32_t autre = Relation(premiere_, maths_, 120, 60);
  const std::uint32_t latin = Relation(premiere_, latin_, 180, 60);
  struct {
    std::uint32_t relation;
    bool durees;
    bool attendu;
  } const cas[] = {
      {rMaths_, true, true},   {rMathsPremiere_, true, true}, {autre, false, true},
      {autre, true, false},    {latin, false, false},
  };
  for (const auto& c : cas) {
    ASSERT_TRUE(SP::AllerAuServicePrevisionnel(maths));
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(c.relation));
    std::uint32_t service = 0;
    EXPECT_EQ(SV::EstServiceCompatibleAvecRelationMatiereMEFCourante(c.durees, service), c.attendu)
        << c.relation << " " << c.durees;
    EXPECT_EQ(service, c.attendu ? maths : 0u);
  }
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMaths_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMaths_));
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(maths));
  std::uint32_t service = 0;
  EXPECT_FALSE(SV::EstServiceCompatibleAvecRelationMatiereMEFCourante(false, service));
}

// A son of each kind: the father counts it; its minutes in the kind's
// duration, the two others nought.
TEST_F(ServicesDesFormations, ASonTakesItsMinutesInItsKind) {
  Lier(c2A_, seconde_);
  const std::uint32_t pere = ServiceDe(c2A_, maths_);
  struct {
    int genre;
    std::uint32_t classe, dedoublee, reduite;
    std::int32_t groupes;
  } const cas[] = {{0, 60, 0, 0, 0}, {1, 0, 60, 0, 1}, {2, 0, 0, 60, 1}};
  std::int32_t fils = 0;
  for (const auto& c : cas) {
    ASSERT_TRUE(SP::AllerAuServicePrevisionnel(pere));
    ASSERT_TRUE(SV::AjouterServiceFils(60, 12, 0, c.genre));
    ++fils;
    const TServicePrevisionnel s = *SP::Unite().Tampon();
    EXPECT_FALSE(s.EstPere);
    EXPECT_EQ(s.NumeroServicePere, pere);
    EXPECT_EQ(s.Effectif, 12);
    EXPECT_EQ(s.DureeClasse, c.classe);
    EXPECT_EQ(s.DureeDedoublee, c.dedoublee);
    EXPECT_EQ(s.DureeReduite, c.reduite);
    EXPECT_EQ(s.NombreDeGroupes, c.groupes);
    EXPECT_EQ(CopieArticle(SP::Unite(), pere).NombreDeFils, fils);
    EXPECT_EQ(RSP::NombreDeServicesFils(pere), static_cast<std::uint32_t>(fils));
  }
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(pere));
  ASSERT_TRUE(SV::AjouterServiceFilsClasse(30));
  EXPECT_EQ(SP::Unite().Tampon()->Effectif, 30);
  EXPECT_EQ(SV::NiveauServicePrevisionnel(pere), WinClasse::Unite().Valeur(c2A_, &TClasse::Niveau));
}

// A new service without a discipline takes that of another service of its
// subject in the formation's classes, passing over itself and the services
// without one.
TEST_F(ServicesDesFormations, ANewServiceTakesTheDisciplineOfItsSubjectInTheFormation) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("MATHS"));
  const std::uint32_t discipline = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(rMaths_));
  TRelationMatiereMEF& r = *RM::Unite().Tampon();
  r.Discipline = WinDiscipline::NumeroDisciplineParDefaut();
  Xi::Modifier(RM::Unite().Handle());
  Lier(c2A_, seconde_);
  const std::uint32_t maths2A = ServiceDe(c2A_, maths_);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(maths2A));
  ASSERT_TRUE(SP::ModifierDisciplineServicePrevisionnelCourant(discipline));
  Lier(c2B_, seconde_);
  EXPECT_EQ(CopieArticle(SP::Unite(), ServiceDe(c2B_, maths_)).Discipline, discipline);
  // With no other service holding one, nothing is given.
  EXPECT_EQ(CopieArticle(SP::Unite(), ServiceDe(c2B_, francais_)).Discipline,
            CopieArticle(SP::Unite(), ServiceDe(c2A_, francais_)).Discipline);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(ServiceDe(c2B_, latin_)));
  ASSERT_TRUE(WinMEF::Unite().AllerA(seconde_));
  EXPECT_FALSE(SV::CompleterDisciplineServicePrevisionnelCourant());
}

// Imported services of the national staff databases, through a stand-in of
// their table: French of 2A and 2B (divisions A and B) is taught 4 h 30 in
// division A and 1 h in a group of both divisions. Division A's service
// switches its father on, gives it its discipline and a son of its time;
// the group's, met again with division B, is taken once: a son in each
// class, the two aligned; 2B's French, short of its 4 h, gets a whole-class
// son of the rest. Times come in halves of places, rounded halves to even.
TEST_F(ServicesDesFormations, ImportedServicesAreTakenIntoTheServicesOfTheRelations) {
  WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0202"));
  const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
  WinDiscipline::Unite().Tampon()->DisciplineGEP = 7;
  ASSERT_TRUE(Xi::Modifier(WinDiscipline::Unite().Handle()));
  const std::uint32_t etablissement = WinClasse::Unite().Valeur(c2A_, &TClasse::Etablissement);
  TMatiereGEP* m = WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(*m);
  m->Code = "0201";
  m->Matricule = "F02";
  m->Etablissement = etablissement;
  ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
  const std::uint32_t francaisGEP = WinMatiereGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(francais_, francaisGEP, "0201", "F02"));
  const auto division = [](std::uint32_t classe, const char* nom) {
    TDivisionGEP* d = WinDivisionGEP::Unite().Tampon();
    WinDivisionGEP::InitialiserDivisionGEP(*d);
    d->Nom = nom;
    EXPECT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante());
    const std::uint32_t n = WinDivisionGEP::Unite().NumeroCourant();
    EXPECT_TRUE(WinClasse::Unite().AllerA(classe));
    EXPECT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(n));
    return n;
  };
  const std::uint32_t dA = division(c2A_, "2A"), dB = division(c2B_, "2B");
  SV::TServiceGEP parDivision;
  parDivision.Numero = 1;
  parDivision.MatiereGEP = francaisGEP;
  parDivision.DisciplineGEP = 7;
  parDivision.DureeEnseignee = 18;  // 18 halves of half-hours: 4 h 30
  SV::TServiceGEP groupe;
  groupe.Numero = 2;
  groupe.DeGroupe = true;
  groupe.MatiereGEP = francaisGEP;
  groupe.DureeEnseignementGroupe = 4;
  groupe.EffectifGroupe = 18;
  groupe.DivisionsGEP = {dA, dB};
  std::vector<std::uint32_t> vus;
  SV::Services.ExisteServicesGEP = [] { return true; };
  SV::Services.ParcourirServicesGEPDeMatiereEtDivision =
      [&](std::uint32_t matiereGEP, std::uint8_t, std::uint32_t div, const SV::TActionServiceGEP& action) {
        vus.push_back(div);
        if (matiereGEP != francaisGEP) return false;
        if (div == dA && action(parDivision)) return true;
        return (div == dA || div == dB) && action(groupe);
      };
  ASSERT_TRUE(CM::CreerRelationClasseMEF(c2A_, seconde_));
  ASSERT_TRUE(CM::CreerRelationClasseMEF(c2B_, seconde_));
  ASSERT_TRUE(SV::ReconstruireServicesPrevisionnels());
  EXPECT_EQ(std::count(vus.begin(), vus.end(), dA), 1);
  EXPECT_EQ(std::count(vus.begin(), vus.end(), dB), 1);
  // The sons of a father: (whole-class minutes, split minutes, headcount).
  const auto fils = [](std::uint32_t pere) {
    std::vector<std::vector<std::int64_t>> v;
    RSP::ParcourirServicesFils(
        pere,
        [&] {
          const TServicePrevisionnel& f = *SP::Unite().Tampon();
          v.push_back({f.DureeClasse, f.DureeDedoublee, f.Effectif});
          return false;
        },
        false);
    std::sort(v.begin(), v.end());
    return v;
  };
  const std::uint32_t a = ServiceDe(c2A_, francais_), b = ServiceDe(c2B_, francais_);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  const TServicePrevisionnel pa = CopieArticle(SP::Unite(), a), pb = CopieArticle(SP::Unite(), b);
  EXPECT_FALSE(pa.Desactive);
  EXPECT_EQ(pa.Discipline, lettres);
  EXPECT_EQ(fils(a), (std::vector<std::vector<std::int64_t>>{{60, 0, 18}, {270, 0, pa.Effectif}}));
  // 2B's French, made by the group's service before 2B was rebuilt, takes
  // the relation's 4 h then and a son of what the group leaves.
  EXPECT_EQ(pb.Discipline, lettres);
  EXPECT_EQ(pb.DureeClasse, 240u);
  EXPECT_EQ(fils(b), (std::vector<std::vector<std::int64_t>>{{60, 0, 18}, {180, 0, pb.Effectif}}));
  // The two group sons share one alignment.
  std::vector<std::uint32_t> alignes;
  for (const std::uint32_t p : {a, b})
    RSP::ParcourirServicesFils(
        p,
        [&] {
          if (SP::Unite().Tampon()->Effectif == 18) alignes.push_back(SP::Unite().Tampon()->AlignementMatierePrevisionnel);
          return false;
        },
        false);
  ASSERT_EQ(alignes.size(), 2u);
  ASSERT_NE(alignes[0], 0u);
  ASSERT_NE(alignes[1], 0u);
  EXPECT_EQ(WinAlignementMatierePrevisionnel::Unite().Valeur(alignes[0], &TAlignementMatierePrevisionnel::AlignementPrevisionnel),
            WinAlignementMatierePrevisionnel::Unite().Valeur(alignes[1], &TAlignementMatierePrevisionnel::AlignementPrevisionnel));
  // Maths, of no GEP subject, stays switched off and without sons.
  EXPECT_TRUE(CopieArticle(SP::Unite(), ServiceDe(c2A_, maths_)).Desactive);
  EXPECT_TRUE(fils(ServiceDe(c2A_, maths_)).empty());
  WinDiscipline::Unite().AllerA(lettres);
  WinDiscipline::Unite().Tampon()->DisciplineGEP = 0;  // no GEP discipline record behind it
  ASSERT_TRUE(Xi::Modifier(WinDiscipline::Unite().Handle()));
  EXPECT_TRUE(TablesIncorrectes().empty());
  // Halves to even: at four places an hour, 3 halves are 22.5 minutes: 22.
  WinPreference::InfosBaseCourante().PlacesParHeure = 4;
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(ServiceDe(c2A_, maths_)));
  ASSERT_TRUE(WinMEF::Unite().AllerA(seconde_));
  SV::TServiceGEP court = parDivision;
  court.DureeEnseignee = 3;
  std::vector<std::uint32_t> pris;
  SV::ImporterServiceGEP(court, pris);
  EXPECT_EQ(SP::Unite().NumeroCourant(), ServiceDe(c2A_, maths_));
  // Maths has a split time: the son is split.
  EXPECT_EQ(fils(ServiceDe(c2A_, maths_)), (std::vector<std::vector<std::int64_t>>{{0, 22, CopieArticle(SP::Unite(), ServiceDe(c2A_, maths_)).Effectif}}));
}

// The formations of a set of classes: each formation's state from the
// classes' links, turned by clicks, and applied as links with their
// services.
TEST_F(ServicesDesFormations, TheFormationsChosenForClassesGiveAndTakeTheirServices) {
  ASSERT_TRUE(CM::CreerRelationClasseMEF(c2A_, premiere_));
  SV::ReconstruireServicesDeLaClassePourLeMEF(premiere_, c2A_);
  TListeSelectionMef choix({c2A_, c2B_});
  ASSERT_EQ(choix.Nombre(), 2u);
  // In the order of the formations' codes: 20010 then 20110.
  EXPECT_EQ(choix.Selection(0).MEF, seconde_);
  EXPECT_EQ(choix.Selection(0).Etat, MefLieAAucun);
  EXPECT_EQ(choix.Selection(1).MEF, premiere_);
  EXPECT_EQ(choix.Selection(1).Etat, MefLieAQuelques);
  EXPECT_FALSE(choix.AucunMEFLie());
  // The clicks: some to all, all to none, none back to some (it was so at
  // first); a formation at first on none goes from none to all.
  TSelectionMef quelques = choix.Selection(1);
  std::vector<std::uint8_t> etats;
  for (int k = 0; k < 3; ++k) etats.push_back(quelques.Basculer());
  EXPECT_EQ(etats, (std::vector<std::uint8_t>{MefLieATout, MefLieAAucun, MefLieAQuelques}));
  TSelectionMef aucun = choix.Selection(0);
  EXPECT_EQ(aucun.Basculer(), MefLieATout);
  EXPECT_EQ(aucun.Basculer(), MefLieAAucun);

  // The seconde for both classes, the première for none.
  choix.Selection(0).Basculer();
  choix.Selection(1).Etat = MefLieAAucun;
  ASSERT_TRUE(choix.Appliquer());
  for (const std::uint32_t c : {c2A_, c2B_}) {
    EXPECT_TRUE(CM::ExisteRelationClasseMEF(c, seconde_));
    EXPECT_FALSE(CM::ExisteRelationClasseMEF(c, premiere_));
    EXPECT_EQ(ServicesDe(c).size(), 3u);
  }
  EXPECT_FALSE(choix.Appliquer());
  // Every formation unlinked: no service left.
  TListeSelectionMef tout({c2A_, c2B_});
  EXPECT_EQ(tout.Selection(0).Etat, MefLieATout);
  tout.FixerEtats(MefLieAAucun);
  EXPECT_TRUE(tout.AucunMEFLie());
  ASSERT_TRUE(tout.Appliquer());
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 0u);
  EXPECT_EQ(CM::NombreDeRelationsClasseMEF(), 0u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// Sons of the maths of 2A and 2B, and of the French of 2A, aligned.
class AlignementsDesFormations : public ServicesDesFormations {
 protected:
  void SetUp() override {
    ServicesDesFormations::SetUp();
    ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
    seconde = WinNiveau::Unite().NumeroCourant();
    ASSERT_TRUE(WinNiveau::CreerNiveau("Première"));
    premiere = WinNiveau::Unite().NumeroCourant();
    for (const std::uint32_t c : {c2A_, c2B_})
      ASSERT_TRUE(WinClasse::ModifierNiveauClasse(c, seconde, false));
    Lier(c2A_, seconde_);
    Lier(c2B_, seconde_);
    mathsA = Fils(c2A_, maths_);
    mathsB = Fils(c2B_, maths_);
    francaisA = Fils(c2A_, francais_);
  }
  std::uint32_t Fils(std::uint32_t classe, std::uint32_t matiere) {
    EXPECT_TRUE(SP::AllerAuServicePrevisionnel(ServiceDe(classe, matiere)));
    EXPECT_TRUE(SV::AjouterServiceFils(120, 15, 0, 0));
    return SP::Unite().NumeroCourant();
  }
  static std::uint32_t Alignement(std::uint32_t service) {
    const std::uint32_t sujet =
        CopieArticle(SP::Unite(), service).AlignementMatierePrevisionnel;
    return sujet ? CopieArticle(WinAlignementMatierePrevisionnel::Unite(), sujet)
                       .AlignementPrevisionnel
                 : 0;
  }
  // The course of a service: 'S' its own, 'A' its alignment's, '-' none.
  static char Cours(std::uint32_t service) {
    if (CP::AllerAuCoursPrevisionnel(service, 0)) return 'S';
    const std::uint32_t a = Alignement(service);
    return a && CP::AllerAuCoursPrevisionnel(0, a) ? 'A' : '-';
  }

 public:
  std::uint32_t seconde = 0, premiere = 0, mathsA = 0, mathsB = 0, francaisA = 0;
};

// Two services aligned share one course; taking one out dissolves the
// alignment, each service getting its course back.
TEST_F(AlignementsDesFormations, AnAlignmentOfTwoIsDissolvedWhenOneLeavesIt) {
  ASSERT_TRUE(SV::AlignerServicesPrevisionnels({mathsA, mathsB}, WinAlignementPrevisionnel::SansCouleur));
  const std::uint32_t a = Alignement(mathsA);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(Alignement(mathsB), a);
  EXPECT_EQ(CopieArticle(WinAlignementPrevisionnel::Unite(), a).Matiere, maths_);
  EXPECT_EQ((std::string{Cours(mathsA), Cours(mathsB)}), "AA");
  EXPECT_EQ(SV::NiveauAlignementPrevisionnel(a), static_cast<std::int32_t>(seconde));
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(mathsA));
  SV::DesalignerServicePrevisionnelCourant();
  EXPECT_FALSE(WinAlignementPrevisionnel::ExisteAlignementPrevisionnel(a));
  EXPECT_EQ((std::string{Cours(mathsA), Cours(mathsB)}), "SS");
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// Of three services, one whose alignment subject it shares leaves alone
// with its own course; the French, alone on its subject, takes its subject
// out; the alignment keeps the others.
TEST_F(AlignementsDesFormations, OutOfAnAlignmentOfThreeAServiceLeavesAloneOrWithItsSubject) {
  struct {
    const char* nom;
    std::uint32_t AlignementsDesFormations::*sort;
    std::uint32_t restent;
  } const cas[] = {{"maths of 2A", &AlignementsDesFormations::mathsA, 2},
                   {"French of 2A", &AlignementsDesFormations::francaisA, 2}};
  for (const auto& c : cas) {
    ASSERT_TRUE(SV::AlignerServicesPrevisionnels({mathsA, mathsB, francaisA}, WinAlignementPrevisionnel::Palette[3]));
    const std::uint32_t a = Alignement(mathsA);
    EXPECT_EQ(CopieArticle(WinAlignementPrevisionnel::Unite(), a).Couleur,
              WinAlignementPrevisionnel::Palette[3]);
    // Two subjects: the alignment keeps the default subject.
    EXPECT_EQ(CopieArticle(WinAlignementPrevisionnel::Unite(), a).Matiere,
              WinMatiere::NumeroMatiereParDefaut());
    ASSERT_TRUE(SP::AllerAuServicePrevisionnel(this->*c.sort));
    SV::DesalignerServicePrevisionnelCourant();
    EXPECT_EQ(Alignement(this->*c.sort), 0u) << c.nom;
    EXPECT_EQ(Cours(this->*c.sort), 'S') << c.nom;
    std::uint32_t restent = 0;
    SP::ParcourirServicesPrevisionnelsDeLAlignement(a, [&] { return ++restent, false; });
    EXPECT_EQ(restent, c.restent) << c.nom;
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{}) << c.nom;
    WinAlignementPrevisionnel::DissoudreAlignementPrevisionnel(a);
  }
}

// A service detached from an alignment that has no course gets a course of
// its own made from its minutes.
TEST_F(AlignementsDesFormations, ADetachedServiceOfAnAlignmentWithoutCourseGetsItsOwn) {
  ASSERT_TRUE(SV::AlignerServicesPrevisionnels({mathsA, mathsB, francaisA}, WinAlignementPrevisionnel::SansCouleur));
  const std::uint32_t a = Alignement(mathsA);
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(0, a));
  ASSERT_TRUE(CP::SupprimerCoursPrevisionnelCourant(true));
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(mathsA));
  SV::DetacherServicePrevisionnelCourant();
  EXPECT_EQ(Alignement(mathsA), 0u);
  ASSERT_EQ(Cours(mathsA), 'S');
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(mathsA, 0));
  EXPECT_EQ(CP::Unite().Tampon()->TableDureeCours[0], 60u);
  EXPECT_EQ(CP::Unite().Tampon()->TableNombreCours[0], 2u);
}

// An alignment's level: its classes' when they agree, 0 when they differ;
// a class changing level takes its services out of their alignments and
// gives their courses its level.
TEST_F(AlignementsDesFormations, AClassOfAnotherLevelTakesItsServicesOutOfTheirAlignments) {
  ASSERT_TRUE(SV::AlignerServicesPrevisionnels({mathsA, mathsB}, WinAlignementPrevisionnel::SansCouleur));
  const std::uint32_t a = Alignement(mathsA);
  EXPECT_EQ(SV::NiveauAlignementPrevisionnel(a), static_cast<std::int32_t>(seconde));
  EXPECT_EQ(SV::NiveauAlignementPrevisionnel(a + 1000), -1);
  ASSERT_TRUE(WinClasse::Unite().AllerA(c2B_));
  ASSERT_TRUE(WinClasse::ModifierNiveauClasseCourante(premiere, false));
  EXPECT_FALSE(WinAlignementPrevisionnel::ExisteAlignementPrevisionnel(a));
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(mathsB, 0));
  EXPECT_EQ(CP::Unite().Tampon()->Niveau, premiere);
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(ServiceDe(c2B_, francais_), 0));
  EXPECT_EQ(CP::Unite().Tampon()->Niveau, premiere);
  // Two classes of two levels: 0.
  ASSERT_TRUE(SV::AlignerServicesPrevisionnels({mathsA, mathsB}, WinAlignementPrevisionnel::SansCouleur));
  EXPECT_EQ(SV::NiveauAlignementPrevisionnel(Alignement(mathsA)), 0);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A duration changed: what a father and a son of each kind keep, and their
// courses made again.
TEST_F(AlignementsDesFormations, ADurationChangedRebuildsTheCourseAsTheKindAllows) {
  const std::uint32_t pere = ServiceDe(c2B_, latin_);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(ServiceDe(c2B_, francais_)));
  ASSERT_TRUE(SV::AjouterServiceFils(60, 12, 0, 1));
  const std::uint32_t dedouble = SP::Unite().NumeroCourant();
  struct {
    const char* nom;
    std::uint32_t service;
    int genre;
    std::uint32_t minutes;
    bool change;
    std::uint32_t classe, dedoublee, reduite;
  } const cas[] = {
      {"father, whole class", pere, 0, 120, true, 120, 0, 0},
      {"father, split", pere, 1, 60, true, 120, 60, 0},
      {"split son, whole class: left", dedouble, 0, 60, false, 0, 60, 0},
      {"split son, reduced of none: left", dedouble, 2, 60, false, 0, 60, 0},
      {"split son, split", dedouble, 1, 120, true, 0, 120, 0},
      {"whole-class son, split of none: left", mathsB, 1, 60, false, 120, 0, 0},
      {"whole-class son, whole class", mathsB, 0, 180, true, 180, 0, 0},
  };
  for (const auto& c : cas) {
    ASSERT_TRUE(SP::AllerAuServicePrevisionnel(c.service));
    const bool change =
        c.genre == 0   ? SV::ModifierDureeClasseServicePrevisionnelCourant(c.minutes)
        : c.genre == 1 ? SV::ModifierDureeDedoubleeServicePrevisionnelCourant(c.minutes)
                       : SV::ModifierDureeReduiteServicePrevisionnelCourant(c.minutes);
    EXPECT_EQ(change, c.change) << c.nom;
    const TServicePrevisionnel s = CopieArticle(SP::Unite(), c.service);
    EXPECT_EQ(s.DureeClasse, c.classe) << c.nom;
    EXPECT_EQ(s.DureeDedoublee, c.dedoublee) << c.nom;
    EXPECT_EQ(s.DureeReduite, c.reduite) << c.nom;
    if (!c.change) continue;
    ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(c.service, 0)) << c.nom;
    EXPECT_EQ(CP::ChargeCoursPrevisionnelCourant(), c.classe + 2 * c.dedoublee) << c.nom;
  }
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// The generator's formations: a mother with daughters in each, the classes
// linked but one in ten, each linked class a service for every active leaf
// relation of its formation, every table's check passing, the base read
// back the same.
TEST_F(ServicesDesFormations, TheGeneratedFormationsGiveTheirClassesTheirServices) {
  bases_.Nouvelle();
  generateur::TTaille taille = generateur::Petite();
  taille.Formations = 3;
  taille.RelationsParFormation = 6;
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(11, taille, base, &erreur)) << erreur;
  EXPECT_EQ(WinMEF::NombreDeMEF(), 3u);
  EXPECT_EQ(RM::NombreDeRelationsMatiereMEF(), 3u * 8u);
  EXPECT_EQ(WinRelationRelationsMatiereMEF::NombreDeRelationsRelationsMatiereMEF(), 6u);
  std::uint32_t liees = 0;
  for (const std::uint32_t c : base.Classes) {
    std::uint32_t mef = 0;
    CM::ParcourirMEFDeLaClasse(c, [&] { return mef = WinMEF::Unite().NumeroCourant(), true; });
    if (mef == 0) {
      EXPECT_TRUE(ServicesDe(c).empty());
      continue;
    }
    ++liees;
    // The leaves of the formation: five lone relations and two daughters.
    EXPECT_EQ(ServicesDe(c).size(), 7u) << c;
  }
  EXPECT_EQ(liees, static_cast<std::uint32_t>(base.Classes.size() - base.Classes.size() / 10));
  EXPECT_TRUE(TablesIncorrectes().empty());
  DossierTemporaire dossier;
  ASSERT_TRUE(bases_.Enregistrer(dossier.fichier("Formations.ZEM")));
  ASSERT_TRUE(bases_.Charger(dossier.fichier("Formations.ZEM"), 1));
  EXPECT_TRUE(TablesIncorrectes().empty());
  ASSERT_TRUE(bases_.Enregistrer(dossier.fichier("Formations2.ZEM")));
  EXPECT_TRUE(LireOctets(dossier.fichier("Formations.ZEM")) ==
              LireOctets(dossier.fichier("Formations2.ZEM")));
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The walks over an alignment of maths of 2A and 2B and French of 2A: the
// services of a service's alignment, those of one class aligned with
// another's, the classes aligned with a class, a subject's services with
// their classes, a service's teachers (its alignment subject's, else its own).
TEST_F(AlignementsDesFormations, TheWalksOverAlignmentsAndTeachers) {
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
  const std::uint32_t curie = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(mathsA));
  SP::Unite().Tampon()->Professeur = curie;
  ASSERT_TRUE(Xi::Modifier(SP::Unite().Handle()));
  const auto profs = [](std::uint32_t service) {
    std::vector<std::uint32_t> v;
    EXPECT_TRUE(SP::AllerAuServicePrevisionnel(service));
    SV::ParcourirProfesseursDuServicePrevisionnelCourant([&] {
      v.push_back(WinProfesseur::Unite().NumeroCourant());
      return false;
    });
    return v;
  };
  // Not aligned: its own teacher; none for a service without one.
  EXPECT_EQ(profs(mathsA), std::vector<std::uint32_t>{curie});
  EXPECT_TRUE(profs(francaisA).empty());
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(mathsB));
  EXPECT_FALSE(SV::ParcourirServicesPrevisionnelsDeLAlignementDuServiceCourant([] { return true; }));
  ASSERT_TRUE(SV::AlignerServicesPrevisionnels({mathsA, mathsB, francaisA}, WinAlignementPrevisionnel::SansCouleur));
  // Aligned: the teachers of its alignment subject, maths's for both classes.
  EXPECT_EQ(profs(mathsB), std::vector<std::uint32_t>{curie});
  EXPECT_TRUE(profs(francaisA).empty());
  std::vector<std::uint32_t> services;
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(francaisA));
  SV::ParcourirServicesPrevisionnelsDeLAlignementDuServiceCourant([&] {
    services.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  std::sort(services.begin(), services.end());
  std::vector<std::uint32_t> attendus{mathsA, mathsB, francaisA};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(services, attendus);
  EXPECT_EQ(SP::Unite().NumeroCourant(), francaisA);  // position kept
  const auto entre = [](std::uint32_t c1, std::uint32_t c2) {
    std::vector<std::uint32_t> v;
    SV::ParcourirServicesAlignesEntreClasses(c1, c2, [&] {
      v.push_back(SP::Unite().NumeroCourant());
      return false;
    });
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(entre(c2A_, c2B_), (std::vector<std::uint32_t>{std::min(mathsA, francaisA), std::max(mathsA, francaisA)}));
  EXPECT_EQ(entre(c2B_, c2A_), std::vector<std::uint32_t>{mathsB});
  std::vector<std::string> classes;
  SV::ParcourirClassesAligneesAvecLaClasse(c2B_, [&] {
    classes.push_back(WinClasse::Unite().Tampon()->Nom.str());
    return false;
  });
  EXPECT_EQ(classes, (std::vector<std::string>{WinClasse::Unite().Valeur(c2A_, &TClasse::Nom),
                                               WinClasse::Unite().Valeur(c2B_, &TClasse::Nom)}));
  ASSERT_TRUE(WinAlignementMatierePrevisionnel::Unite().AllerA(
      CopieArticle(SP::Unite(), mathsA).AlignementMatierePrevisionnel));
  std::vector<std::uint32_t> classesMaths;
  SV::ParcourirServicesPrevisionnelsEtClassesDeLAlignementMatiereCourant([&] {
    EXPECT_EQ(SP::Unite().Tampon()->Classe, WinClasse::Unite().NumeroCourant());
    classesMaths.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  std::sort(classesMaths.begin(), classesMaths.end());
  EXPECT_EQ(classesMaths, (std::vector<std::uint32_t>{std::min(c2A_, c2B_), std::max(c2A_, c2B_)}));
}

// 2A's maths and French aligned with 2B's maths: a new calendar for 2B
// takes 2A along as its forecast partner; once the alignments between the
// two classes are broken, neither class's services are aligned with the
// other's and 2B changes alone.
TEST_F(AlignementsDesFormations, BreakingTheAlignmentsOfTwoClassesFreesEachFromTheOther) {
  ASSERT_TRUE(SV::AlignerServicesPrevisionnels({mathsA, mathsB, francaisA},
                                               WinAlignementPrevisionnel::SansCouleur));
  std::uint32_t semestres = WinCalendrier::NumeroCalendrierDeRang(2);
  if (semestres == 0) {
    ASSERT_TRUE(WinCalendrier::CreerCalendrier("Semestres", 1, 2));
    semestres = WinCalendrier::Unite().NumeroCourant();
  }
  for (const std::uint32_t c : {c2A_, c2B_})
    ASSERT_NE(WinClasse::Unite().Valeur(c, &TClasse::Calendrier), semestres);
  const auto partenaires = [&] {
    WinAffClasse::TImpactCalendrier i;
    WinAffClasse::CalculerImpactCalendrier(semestres, c2B_, i);
    return i.ClassesServiceEntrainees;
  };
  EXPECT_EQ(partenaires(), std::vector<std::uint32_t>{c2A_});
  const auto entre = [](std::uint32_t c1, std::uint32_t c2) {
    std::uint32_t n = 0;
    SV::ParcourirServicesAlignesEntreClasses(c1, c2, [&] { return ++n, false; });
    return n;
  };
  SV::RompreAlignement(c2A_, c2B_);
  EXPECT_EQ(entre(c2A_, c2B_), 0u);
  EXPECT_EQ(entre(c2B_, c2A_), 0u);
  EXPECT_TRUE(partenaires().empty());
  EXPECT_TRUE(TablesIncorrectes().empty());
}

}  // namespace
}  // namespace zem::tests
