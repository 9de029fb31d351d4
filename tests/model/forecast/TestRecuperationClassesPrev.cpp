// Next year's planned classes fetched into the base: the classes replaced
// (name, level, formations, head count), the planned services become
// forecast services with their courses and formation links, a structure of
// two classes an alignment with sons of the aligned hours and sons of the
// hours left, the question declined, and a write refused halfway leaving
// the base as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRecuperationClassesPrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/BaseDeTest.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests {
namespace {

namespace SP = WinServicePrevisionnel;
namespace SCP = WinServiceClassePrev;
namespace RM = WinRelationMatiereMEF;
namespace Str = WinStructureClassePrev;
namespace C = WinCours;

// A seconde: maths 3 h in class and 1 h split, French 4 h; 2nde A (24
// students) and 2nde B (20) follow it, 2nde C follows no formation; the
// maths class hours of A and B are taught together (one structure). The
// base still holds last year's class with a placed course.
class RecuperationClassesPrev : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("20010", "001", "Seconde", "Seconde", false));
    seconde_ = WinMEF::Unite().NumeroCourant();
    rMaths_ = Relation(maths_, 180, 60);
    rFrancais_ = Relation(francais_, 240, 0);
    ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
    niveau_ = WinNiveau::Unite().NumeroCourant();
    a_ = ClassePrev("2nde A", 24);
    b_ = ClassePrev("2nde B", 20);
    c_ = ClassePrev("2nde C", 0);
    // Only the structure of the maths class hours of A and B groups two
    // services.
    SupprimerStructures();
    ASSERT_TRUE(Str::CreerStructureClassePrev(WinDiscipline::NumeroDisciplineParDefaut(),
                                              Str::GenreClasse, 1));
    const std::uint32_t st = Str::Unite().NumeroCourant();
    ASSERT_TRUE(WinRelationStructureServiceClassePrev::CreerRelationStructureServiceClassePrev(
        st, ServicePlanifie(a_, maths_)));
    ASSERT_TRUE(WinRelationStructureServiceClassePrev::CreerRelationStructureServiceClassePrev(
        st, ServicePlanifie(b_, maths_)));
    ASSERT_TRUE(WinClasse::CreerClasse("Vieille"));
    ASSERT_TRUE(C::CreerCours(C::Enseignement, maths_, WinPonderation::NumeroPonderationParDefaut()));
    cours_ = C::Unite().NumeroCourant();
    C::PlacerCoursCourant(C::Pose, false, TypeDomaineHebdomadaire::Intervalle(1, 52), 0, 3);
    ASSERT_TRUE(C::EstPlace(C::Unite().Tampon()->Etat));
  }

  // The structures the services made of themselves: the tests make their own.
  static void SupprimerStructures() {
    std::vector<std::uint32_t> structures;
    Str::Unite().Parcourir(0, [&] {
      structures.push_back(Str::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t s : structures) Str::SupprimerStructureClassePrev(s);
  }
  std::uint32_t Relation(std::uint32_t matiere, std::uint32_t classe, std::uint32_t dedoublee) {
    EXPECT_TRUE(RM::CreerRelationMatiereMEF(0, matiere, seconde_, false));
    const std::uint32_t n = RM::Unite().NumeroCourant();
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    r.DureeClasseEtablissement = classe;
    r.DureeDedoubleeEtablissement = dedoublee;
    Xi::Modifier(RM::Unite().Handle());
    return n;
  }
  std::uint32_t ClassePrev(const char* nom, std::int32_t effectif) {
    EXPECT_TRUE(WinClassePrev::CreerClassePrev(nom));
    const std::uint32_t n = WinClassePrev::Unite().NumeroCourant();
    EXPECT_TRUE(WinClassePrev::ModifierNiveauClassePrev(n, niveau_));
    if (effectif > 0) {
      EXPECT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(n, seconde_, effectif));
    }
    return n;
  }
  static std::uint32_t ServicePlanifie(std::uint32_t classe, std::uint32_t matiere) {
    std::uint32_t n = 0;
    SCP::ParcourirServicesClassePrevDeLaClassePrev(
        classe,
        [&] {
          if (SCP::Unite().Tampon()->Matiere != matiere) return false;
          n = SCP::Unite().NumeroCourant();
          return true;
        },
        false);
    EXPECT_NE(n, 0u);
    return n;
  }

  // A forecast service as seen: father or son, minutes of each kind, in an
  // alignment, with a course of its own.
  struct Vu {
    std::uint32_t Matiere;
    bool Pere;
    std::uint32_t Classe, Dedoublee;
    bool Aligne, Cours;
    bool operator==(const Vu&) const = default;
  };
  static std::vector<Vu> Services(const char* classe) {
    std::vector<Vu> vus;
    if (!WinClasse::AllerALaClasseDeNom(classe)) return vus;
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        WinClasse::Unite().NumeroCourant(),
        [&] {
          const TServicePrevisionnel s = *SP::Unite().Tampon();
          const std::uint32_t n = SP::Unite().NumeroCourant();
          vus.push_back({s.Matiere, WinRelationServicesPrevisionnels::NombreDeServicesFils(n) != 0,
                         s.DureeClasse, s.DureeDedoublee, s.AlignementMatierePrevisionnel != 0,
                         WinCoursPrevisionnel::AllerAuCoursPrevisionnel(n, 0)});
          return false;
        },
        true);
    return vus;
  }

  BasesDeTest bases_;
  std::uint32_t maths_ = 0, francais_ = 0, seconde_ = 0, rMaths_ = 0, rFrancais_ = 0,
                niveau_ = 0, a_ = 0, b_ = 0, c_ = 0, cours_ = 0;
};

TEST_F(RecuperationClassesPrev, ThePlannedClassesReplaceTheBasesWithTheirServicesAndAlignments) {
  TRecuperationClasseEtServicesPrev recuperation;
  ASSERT_TRUE(recuperation.Recuperer());
  EXPECT_TRUE(recuperation.CompteRendu().ClassesOubliees.empty());
  EXPECT_EQ(recuperation.CompteRendu().ServicesOublies, 0u);
  // Last year's class is gone, its course out of the grid.
  EXPECT_FALSE(WinClasse::AllerALaClasseDeNom("Vieille"));
  ASSERT_TRUE(C::AllerAuCours(cours_));
  EXPECT_FALSE(C::EstPlace(C::Unite().Tampon()->Etat));
  // Name, level, head count, formation, extracted.
  struct Classe {
    const char* nom;
    std::int32_t effectif;
    bool formation;
  };
  for (const Classe k : {Classe{"2nde A", 24, true}, Classe{"2nde B", 20, true},
                         Classe{"2nde C", 0, false}}) {
    ASSERT_TRUE(WinClasse::AllerALaClasseDeNom(k.nom)) << k.nom;
    const TClasse c = *WinClasse::Unite().Tampon();
    const std::uint32_t n = WinClasse::Unite().NumeroCourant();
    EXPECT_EQ(c.Effectif, k.effectif) << k.nom;
    EXPECT_EQ(c.Niveau, niveau_) << k.nom;
    EXPECT_TRUE(c.EstExtraite) << k.nom;
    std::vector<std::uint32_t> mefs;
    WinRelationClasseMEF::ParcourirMEFDeLaClasse(n, [&] {
      mefs.push_back(WinMEF::Unite().NumeroCourant());
      return false;
    });
    EXPECT_EQ(mefs, k.formation ? std::vector<std::uint32_t>{seconde_} : std::vector<std::uint32_t>{})
        << k.nom;
  }
  EXPECT_EQ(WinClasse::NombreDeClasses(), 4u);  // with the default class
  // Maths of A and B: the father keeps no course; its class hours are a son
  // in the alignment, its split hours a son with its own course. French
  // stays a lone father with its course.
  const std::vector<Vu> attendus = {
      {maths_, true, 180, 60, false, false},
      {francais_, false, 240, 0, false, true},
      {maths_, false, 180, 0, true, false},
      {maths_, false, 0, 60, false, true},
  };
  for (const char* classe : {"2nde A", "2nde B"}) {
    std::vector<Vu> vus = Services(classe);
    std::vector<Vu> attendusTries = attendus;
    const auto ordre = [](const Vu& x, const Vu& y) {
      return std::tie(x.Matiere, x.Pere, x.Classe, x.Dedoublee) <
             std::tie(y.Matiere, y.Pere, y.Classe, y.Dedoublee);
    };
    std::sort(vus.begin(), vus.end(), ordre);
    std::sort(attendusTries.begin(), attendusTries.end(), ordre);
    EXPECT_EQ(vus, attendusTries) << classe;
  }
  EXPECT_TRUE(Services("2nde C").empty());
  // One alignment of maths, one course for it.
  EXPECT_EQ(WinAlignementPrevisionnel::NombreDAlignementsPrevisionnels(), 1u);
  WinAlignementPrevisionnel::Unite().Parcourir(0, [&] {
    EXPECT_EQ(WinAlignementPrevisionnel::Unite().Tampon()->Matiere, maths_);
    EXPECT_TRUE(WinCoursPrevisionnel::AllerAuCoursPrevisionnel(
        0, WinAlignementPrevisionnel::Unite().NumeroCourant()));
    return false;
  });
  // Each father stands for its planned service's relation.
  for (const auto& [planifie, service] : recuperation.ServicesCrees()) {
    const std::uint32_t matiere = SCP::Unite().Valeur(planifie, &TServiceClassePrev::Matiere);
    EXPECT_TRUE(WinRelationServiceMatiereMEF::ExisteRelationServiceMatiereMEF(
        service, matiere == maths_ ? rMaths_ : rFrancais_));
  }
  EXPECT_EQ(recuperation.ServicesCrees().size(), 4u);
  EXPECT_GT(WinPreference::InfosBaseCourante().DatePrevision, 0.0);
}

// A structure of a single service makes no alignment: the service keeps
// its own course and its hours of the other kind stay with it.
TEST_F(RecuperationClassesPrev, AStructureOfOneServiceMakesNoAlignment) {
  SupprimerStructures();
  ASSERT_TRUE(Str::CreerStructureClassePrev(WinDiscipline::NumeroDisciplineParDefaut(),
                                            Str::GenreClasse, 1));
  ASSERT_TRUE(WinRelationStructureServiceClassePrev::CreerRelationStructureServiceClassePrev(
      Str::Unite().NumeroCourant(), ServicePlanifie(a_, maths_)));
  TRecuperationClasseEtServicesPrev recuperation;
  ASSERT_TRUE(recuperation.Recuperer());
  EXPECT_EQ(WinAlignementPrevisionnel::NombreDAlignementsPrevisionnels(), 0u);
  std::vector<Vu> vus = Services("2nde A");
  ASSERT_EQ(vus.size(), 2u);
  for (const Vu& v : vus) EXPECT_TRUE(v.Cours && !v.Pere && !v.Aligne);
}

// The fetch's edge cases, each on the fixture's planned year changed one
// way: a planned service doubled into two sons gives two forecast services
// and none for its father; a service switched off gives none; a structure
// of split hours aligns the split son and leaves the class hours a son of
// their own with its course. Nothing is left out.
TEST_F(RecuperationClassesPrev, TheFetchsEdgeCases) {
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    const char* classe;  // the class whose French or maths services are looked at
    std::uint32_t matiere;
    std::vector<Vu> attendus;
  };
  const std::uint32_t m = maths_, f = francais_;
  const std::vector<Cas> cas = {
      {"two sons",
       [&] {
         const std::uint32_t pere = ServicePlanifie(a_, francais_);
         ASSERT_TRUE(SCP::DedoublerServiceClassePrev(pere));
         ASSERT_TRUE(SCP::DedoublerServiceClassePrev(pere));
       },
       "2nde A", f, {{f, false, 240, 0, false, true}, {f, false, 240, 0, false, true}}},
      {"switched off",
       [&] {
         ASSERT_TRUE(SCP::AllerAuServiceClassePrev(ServicePlanifie(b_, francais_)));
         ASSERT_TRUE(SCP::ModifierDesactiveServiceClassePrevCourant(true));
       },
       "2nde B", f, {}},
      {"split structure",
       [&] {
         SupprimerStructures();
         ASSERT_TRUE(Str::CreerStructureClassePrev(WinDiscipline::NumeroDisciplineParDefaut(),
                                                   Str::GenreDedoublee, 1));
         const std::uint32_t st = Str::Unite().NumeroCourant();
         for (const std::uint32_t c : {a_, b_})
           ASSERT_TRUE(WinRelationStructureServiceClassePrev::CreerRelationStructureServiceClassePrev(
               st, ServicePlanifie(c, maths_)));
       },
       "2nde B", m,
       {{m, true, 180, 60, false, false}, {m, false, 0, 60, true, false},
        {m, false, 180, 0, false, true}}},
  };
  for (const Cas& c : cas) {
    SetUp();
    c.preparer();
    TRecuperationClasseEtServicesPrev recuperation;
    ASSERT_TRUE(recuperation.Recuperer()) << c.nom;
    std::vector<Vu> vus;
    for (const Vu& v : Services(c.classe))
      if (v.Matiere == c.matiere) vus.push_back(v);
    const auto ordre = [](const Vu& x, const Vu& y) {
      return std::tie(x.Pere, x.Classe, x.Dedoublee, x.Aligne) <
             std::tie(y.Pere, y.Classe, y.Dedoublee, y.Aligne);
    };
    std::vector<Vu> attendus = c.attendus;
    std::sort(vus.begin(), vus.end(), ordre);
    std::sort(attendus.begin(), attendus.end(), ordre);
    EXPECT_EQ(vus, attendus) << c.nom;
    EXPECT_TRUE(recuperation.CompteRendu().ClassesOubliees.empty()) << c.nom;
    EXPECT_EQ(recuperation.CompteRendu().ServicesOublies, 0u) << c.nom;
  }
}

// What the fetch made is kept by a save: the classes, the forecast
// services, their links to the formations' relations and their alignment
// come back from the file, which a second save writes again byte for byte.
TEST_F(RecuperationClassesPrev, WhatTheFetchMadeComesBackFromTheFile) {
  TRecuperationClasseEtServicesPrev recuperation;
  ASSERT_TRUE(recuperation.Recuperer());
  const std::uint32_t services = SP::NombreDeServicesPrevisionnels();
  const std::uint32_t liens = WinRelationServiceMatiereMEF::NombreDeRelationsServiceMatiereMEF();
  ASSERT_GT(liens, 0u);
  const std::vector<Vu> a = Services("2nde A");
  DossierTemporaire dossier;
  ASSERT_TRUE(bases_.Enregistrer(dossier.fichier("Recuperee.ZEM")));
  ASSERT_TRUE(bases_.Charger(dossier.fichier("Recuperee.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), services);
  EXPECT_EQ(WinRelationServiceMatiereMEF::NombreDeRelationsServiceMatiereMEF(), liens);
  EXPECT_EQ(Services("2nde A"), a);
  EXPECT_EQ(WinAlignementPrevisionnel::NombreDAlignementsPrevisionnels(), 1u);
  EXPECT_GT(WinPreference::InfosBaseCourante().DatePrevision, 0.0);
  ASSERT_TRUE(bases_.Enregistrer(dossier.fichier("Recuperee2.ZEM")));
  EXPECT_TRUE(LireOctets(dossier.fichier("Recuperee.ZEM")) ==
              LireOctets(dossier.fichier("Recuperee2.ZEM")));
}

// Declined, nothing changes.
TEST_F(RecuperationClassesPrev, DecliningTheQuestionChangesNothing) {
  ReponsesScriptees reponses;
  reponses.Repondre(mrNo);
  TRecuperationClasseEtServicesPrev recuperation;
  EXPECT_FALSE(recuperation.Executer());
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find(
                "Confirmez-vous la récupération des classes prévisionnelles ?"),
            std::string::npos);
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("Vieille"));
  EXPECT_EQ(WinPreference::InfosBaseCourante().DatePrevision, 0.0);
}

// A write refused halfway (the third forecast service, then the first
// alignment): the classes, the course's place and the forecast tables are
// as they were, the date not set, and the user told.
TEST_F(RecuperationClassesPrev, AWriteRefusedHalfwayLeavesTheBaseAsItWas) {
  struct Cas {
    std::string table;
    const void* handle;
    int refusee;  // the insertion refused, counted from 1
  };
  for (const Cas& c : {Cas{SP::NomTable, SP::Unite().Handle(), 3},
                       Cas{WinAlignementPrevisionnel::NomTable,
                           WinAlignementPrevisionnel::Unite().Handle(), 1}}) {
    const std::string& table = c.table;
    int insertions = 0;
    const auto precedent = Xi::DefinirInjecteur([&](char operation, const void* handle) {
      return operation == 'I' && handle == c.handle && ++insertions == c.refusee;
    });
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes).Repondre(mrOk);
    TRecuperationClasseEtServicesPrev recuperation;
    EXPECT_FALSE(recuperation.Executer()) << table;
    Xi::DefinirInjecteur(precedent);
    EXPECT_TRUE(recuperation.CompteRendu().Refusee) << table;
    ASSERT_EQ(reponses.MessagesAffiches().size(), 2u) << table;
    EXPECT_EQ(reponses.MessagesAffiches()[1].Texte.rfind(
                  "La récupération des classes prévisionnelles n'a pas pu se faire", 0),
              0u)
        << table;
    EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("Vieille")) << table;
    EXPECT_FALSE(WinClasse::AllerALaClasseDeNom("2nde A")) << table;
    ASSERT_TRUE(C::AllerAuCours(cours_));
    EXPECT_TRUE(C::EstPlace(C::Unite().Tampon()->Etat)) << table;
    EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 0u) << table;
    EXPECT_EQ(WinAlignementPrevisionnel::NombreDAlignementsPrevisionnels(), 0u) << table;
    EXPECT_EQ(WinPreference::InfosBaseCourante().DatePrevision, 0.0) << table;
  }
  // Once the store is willing, the same fetch goes through.
  TRecuperationClasseEtServicesPrev recuperation;
  EXPECT_TRUE(recuperation.Recuperer());
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("2nde A"));
}

TEST(MatiereCommuneDesServices, TheFirstSubjectUnlessAnotherDiffers) {
  BasesDeTest bases;
  bases.Nouvelle();
  ASSERT_TRUE(WinClasse::CreerClasse("2A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
  const std::uint32_t francais = WinMatiere::Unite().NumeroCourant();
  const auto service = [&](std::uint32_t matiere) {
    TServicePrevisionnel& s = *SP::Unite().Tampon();
    SP::InitialiserServicePrevisionnel(s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = 60;
    EXPECT_TRUE(SP::InsererServicePrevisionnelCourant());
    return SP::Unite().NumeroCourant();
  };
  const std::uint32_t m1 = service(maths), m2 = service(maths), f = service(francais);
  const std::uint32_t defaut = WinMatiere::NumeroMatiereParDefaut();
  struct Cas {
    std::vector<std::uint32_t> services;
    std::uint32_t matiere;
  };
  for (const Cas& c : {Cas{{}, 0}, Cas{{m1}, maths}, Cas{{m1, m2}, maths}, Cas{{m1, f, m2}, defaut},
                       Cas{{f, m1}, defaut}})
    EXPECT_EQ(WinRecuperationClassesPrev::MatiereCommuneDesServices(c.services), c.matiere)
        << c.services.size();
}

}  // namespace
}  // namespace zem::tests
