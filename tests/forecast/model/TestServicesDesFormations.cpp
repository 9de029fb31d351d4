// The forecast services a class gets from the formations it follows: made
// from the subject-formation relations, found again rather than made twice,
// taken away when the class leaves a formation or a relation goes, moved to
// a relation's daughters; the election mode of a subject for a class; a
// father's sons; the discipline a new service takes from its subject's.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forecast/model/WinAffMEF.h"
#include "forecast/model/WinCoursPrevisionnel.h"
#include "forecast/model/WinRelationServiceMatiereMEF.h"
#include "forecast/model/WinRelationServicesPrevisionnels.h"
#include "forecast/model/WinServicePrev.h"
#include "forecast/model/WinServicePrevisionnel.h"
#include "generateur/Generateur.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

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
