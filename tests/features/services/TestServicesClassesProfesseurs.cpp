// The services of the classes and of the teachers: the rows computed from
// the extracted courses (durations, weightings, balances against the
// service due), their aggregation, the opening and closing of levels, the
// texts of each kind of row, the selection of rows turned into courses, and
// the course services summed for the national management system.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/services/WinAffService.h"
#include "features/services/WinServi.h"
#include "app/noyau/WinAffichage.h"
#include "exchange/text/WinExpor.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/CoursDeTest.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace Servi = WinServi;
namespace AffServ = WinAffService;
namespace RDS = WinRelationDisciplineStructurePRV;

class ServicesAffiches : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    Servi::Initialiser();
    AffServ::Initialiser();
    // The courses of the school's fixture stay out of the rows.
    for (const std::uint32_t c : {c1_, c2_}) Drapeaux(c, false);
    WinPreference::InfosBaseCourante().PlacesParHeure = 2;
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
    lettres_ = WinDiscipline::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
  }
  void TearDown() override {
    AffServ::Finaliser();
    Servi::Finaliser();
    EcoleAvecCours::TearDown();
  }

  static void Drapeaux(std::uint32_t c, bool extrait) {
    ASSERT_TRUE(WinCours::Unite().AllerA(c));
    WinCours::Unite().Tampon()->EstExtrait = extrait;
    WinCours::Unite().Tampon()->DansDomaine = true;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // A teacher owing `quotite` minutes, of a discipline.
  static std::uint32_t Enseignant(const char* nom, std::int32_t quotite, std::uint32_t discipline,
                                  std::int32_t occurrences = 1) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "A"));
    TProfesseur& p = *WinProfesseur::Unite().Tampon();
    p.QuotiteService = quotite;
    p.NombreDOccurences = occurrences;
    p.Discipline = discipline;
    EXPECT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
    return WinProfesseur::Unite().NumeroCourant();
  }
  // An extracted course of `places` places of the subject with the
  // resources, of the weighting given (0: the course's default).
  std::uint32_t CoursDe(std::int32_t places, std::uint32_t matiere,
                        const std::vector<std::pair<Genre, std::uint32_t>>& ressources,
                        std::uint32_t ponderation = 0) {
    const std::uint32_t c = Cours(WinCours::Enseignement);
    EXPECT_TRUE(WinCours::Unite().AllerA(c));
    TCours& k = *WinCours::Unite().Tampon();
    k.Duree = places;
    k.Matiere = matiere;
    if (ponderation != 0) k.Ponderation = ponderation;
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    Drapeaux(c, true);
    for (const auto& [g, r] : ressources) Lier(c, r, g);
    return c;
  }
  static std::uint32_t Ponderation(std::int32_t valeur) {
    if (WinPonderation::AllerALaPonderationDeValeur(valeur))
      return WinPonderation::Unite().NumeroCourant();
    EXPECT_TRUE(WinPonderation::CreerPonderation(valeur, false));
    return WinPonderation::Unite().NumeroCourant();
  }
  static void Calculer(bool classes, int niveau) {
    Servi::ModeClasses = classes;
    Servi::NiveauxDeploiement[classes ? 1 : 0] = niveau;
    Servi::CreerLignesServices();
    Servi::CalculerServices();
  }
  // The rows shown, as "level:texts".
  static std::vector<std::string> Visibles() {
    std::vector<std::string> v;
    for (std::uint32_t r = 1; r <= Servi::NombreLignesVisibles(); ++r) {
      const std::uint32_t n = Servi::LigneAuRang(r);
      std::string t = std::to_string(Servi::Ligne(n).Niveau()) + ":";
      t += Servi::ModeClasses ? AffServ::TexteRessource(n) + "/" + AffServ::TextePartie(n)
                          : AffServ::TexteRessource(n);
      t += "/" + AffServ::TexteMatiere(n);
      v.push_back(t);
    }
    return v;
  }
  // The row of a level whose resource text (and subject) are those given.
  static std::uint32_t LigneDe(int niveau, const std::string& ressource,
                               const std::string& matiere = "") {
    for (std::uint32_t n = 1; n <= Servi::NombreLignes(); ++n)
      if (Servi::Ligne(n).Niveau() == niveau &&
          (niveau == 1 || AffServ::TexteRessource(n) == ressource ||
           (Servi::ModeClasses && AffServ::TextePartie(n) == ressource)) &&
          (matiere.empty() || AffServ::TexteMatiere(n) == matiere))
        return n;
    return 0;
  }

  // The discipline row of a discipline code (0 when none).
  static std::uint32_t LigneDeDiscipline(const std::string& code) {
    for (std::uint32_t n = 1; n <= Servi::NombreLignes(); ++n)
      if (Servi::Ligne(n).Niveau() == 1 && Servi::Disciplines()[Servi::Ligne(n).Discipline].Nom.str() == code)
        return n;
    return 0;
  }
  // A forecast structure of French taught `minutes` a week, weighted, whose
  // `classes` classes are each linked to the discipline.
  void StructurePRV(std::uint32_t discipline, std::uint32_t minutes, std::int32_t valeur,
                    std::uint32_t classes) {
    ASSERT_TRUE(WinStructurePRV::CreerStructurePRV(0, francais_, francais_, discipline, Ponderation(valeur),
                                                   minutes, 0, 0));
    const std::uint32_t s = WinStructurePRV::Unite().NumeroCourant();
    for (std::uint32_t i = 1; i <= classes; ++i)
      ASSERT_TRUE(RDS::CreerRelationDisciplineStructurePRV(s, i, discipline, RDS::GenreClasse,
                                                           WinClasse::Unite().NumeroParDefaut()));
  }

  std::uint32_t lettres_ = 0, francais_ = 0;
};

// ---- Durations and balances

TEST_F(ServicesAffiches, ATeacherOfEighteenHoursOwes36000AndNineteenWeightedHoursGive2000Overtime) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  // 19 hours: 36 places of 1x and one of 2 places (1h) weighted 2.
  CoursDe(36, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  CoursDe(1, francais_, {{GProf, p}, {GClasse, e_.c5B}}, Ponderation(2000));
  Calculer(false, 4);
  const std::uint32_t prof = LigneDe(2, WinProfesseur::LibelleProfesseur(p, 2));
  ASSERT_NE(prof, 0u);
  const Servi::TLigneService& l = Servi::Ligne(prof);
  EXPECT_EQ(l.Apport, 36000);
  EXPECT_EQ(l.DureeEnseignee, 37000);
  EXPECT_EQ(l.DureePonderee, 38000);
  EXPECT_EQ(l.Ecart, 1000);
  EXPECT_EQ(l.HeuresSupp, 2000);
  const Servi::TLigneService& d = Servi::Ligne(LigneDe(1, ""));
  EXPECT_EQ(d.HeuresSupp, 2000);
  EXPECT_EQ(d.HeuresSuppNegatives, 0);
  EXPECT_EQ(Servi::Totaux().HeuresSupp, 2000);
  EXPECT_EQ(Servi::Totaux().Apport, 36000);
  EXPECT_EQ(AffServ::TexteHeuresSupp(prof), "+01h00");
  EXPECT_EQ(AffServ::TexteApport(prof), "18h00");
  EXPECT_EQ(AffServ::TexteHSANegatives(prof), "");
}

TEST_F(ServicesAffiches, AnUnderfilledTeacherShowsHisHoursLeftAsNegative) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  EXPECT_TRUE(WinProfesseur::Unite().AllerA(p));
  CoursDe(32, maths_, {{GProf, p}, {GClasse, e_.c6A}});  // 16 h
  Calculer(false, 2);
  const std::uint32_t prof = LigneDe(2, WinProfesseur::LibelleProfesseur(p, 2));
  EXPECT_EQ(Servi::Ligne(prof).HeuresSupp, 0);
  EXPECT_EQ(AffServ::TexteHSANegatives(prof), "-02h00");
  const std::uint32_t d = LigneDe(1, "");
  EXPECT_EQ(Servi::Ligne(d).HeuresSuppNegatives, -4000);
  EXPECT_EQ(AffServ::TexteHSANegatives(d), "-02h00");
  EXPECT_EQ(AffServ::TexteTotalHSANegatives(), "-02h00");
}

TEST_F(ServicesAffiches, EveryRowOfATeacherFallsUnderHisOwnDiscipline) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  const std::uint32_t q = Enseignant("Bernard", 1080, 0);
  const std::uint32_t c = CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  ASSERT_TRUE(WinCours::Unite().AllerA(c));
  CoursDe(2, francais_, {{GProf, q}, {GClasse, e_.c5B}});
  Calculer(false, 4);
  const std::uint32_t rp = LigneDe(4, WinProfesseur::LibelleProfesseur(p, 2));
  const std::uint32_t rq = LigneDe(4, WinProfesseur::LibelleProfesseur(q, 2));
  EXPECT_EQ(Servi::Disciplines()[Servi::Ligne(rp).Discipline].Nom.str(), "L1300");
  // Without a discipline: the default discipline's row.
  EXPECT_EQ(Servi::Disciplines()[Servi::Ligne(rq).Discipline].Nom.str(),
            WinDiscipline::Unite().Valeur(UniteTable::NumeroParDefautDe("DISCIPLINE"),
                                          &TDiscipline::Nom));
}

TEST_F(ServicesAffiches, AZeroWeightingIsLeftOutUnlessTheSettingKeepsIt) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}}, Ponderation(0));
  CoursDe(4, francais_, {{GProf, p}, {GClasse, e_.c6A}});
  struct TCas {
    bool garder;
    std::uint32_t cours;
    std::int32_t enseignee, ponderee;
  };
  for (const TCas& cas : {TCas{false, 1, 4000, 4000}, TCas{true, 2, 6000, 4000}}) {
    Servi::AfficherPonderationNulle = cas.garder;
    Calculer(false, 4);
    std::uint32_t cours = 0;
    for (std::uint32_t n = 1; n <= Servi::NombreLignes(); ++n) cours += Servi::Ligne(n).Cours != 0;
    EXPECT_EQ(cours, cas.cours) << cas.garder;
    const Servi::TLigneService& l = Servi::Ligne(LigneDe(2, WinProfesseur::LibelleProfesseur(p, 2)));
    EXPECT_EQ(l.DureeEnseignee, cas.enseignee) << cas.garder;
    EXPECT_EQ(l.DureePonderee, cas.ponderee) << cas.garder;
  }
  // The settings dialog changes it.
  Servi::AfficherPonderationNulle = false;
  std::string titre;
  AffServ::Services.DemanderCase = [&](const std::string& t, const std::string&, bool& coche) {
    titre = t;
    coche = true;
    return true;
  };
  EXPECT_TRUE(AffServ::ParametrerListe());
  EXPECT_TRUE(Servi::AfficherPonderationNulle);
  EXPECT_EQ(titre, Traduction::Traduire("WinAffServiceParametrageListe"));
  AffServ::Services.DemanderCase = [](const std::string&, const std::string&, bool& coche) {
    coche = false;
    return false;
  };
  EXPECT_FALSE(AffServ::ParametrerListe());
  EXPECT_TRUE(Servi::AfficherPonderationNulle);
}

TEST_F(ServicesAffiches, APartOutOfTeachingAddsItsWeightedDurationOnly) {
  ASSERT_TRUE(WinPartieDeClasse::Unite().AllerA(e_.anglais));
  WinPartieDeClasse::Unite().Tampon()->HorsEnseignement = true;
  ASSERT_TRUE(Xi::Modifier(WinPartieDeClasse::Unite().Handle()));
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  CoursDe(2, francais_, {{GProf, p}, {GPartie, e_.anglais}}, Ponderation(1500));
  Calculer(true, 3);
  const Servi::TLigneService& classe = Servi::Ligne(LigneDe(2, "6A"));
  EXPECT_EQ(classe.DureeEnseignee, 2000);
  EXPECT_EQ(classe.DureePonderee, 2000 + 3000);
  const std::uint32_t partie = LigneDe(2, "Anglais");
  ASSERT_NE(partie, 0u);
  EXPECT_TRUE(Servi::Ligne(partie).HorsEnseignement);
  EXPECT_EQ(Servi::Ligne(partie).DureeEnseignee, 0);
  EXPECT_EQ(Servi::Ligne(partie).DureePonderee, 3000);
}

// ---- Aggregation

TEST_F(ServicesAffiches, TwoLinksOfOneTeacherWithTheSameSubjectClassesAndModalityMakeOneRow) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_, 2);
  const std::uint32_t c = CoursDe(2, maths_, {{GProf, p}, {GProf, p}, {GClasse, e_.c6A}});
  CoursDe(3, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  Calculer(false, 4);
  std::vector<std::int32_t> cours;
  for (std::uint32_t n = 1; n <= Servi::NombreLignes(); ++n)
    if (Servi::Ligne(n).Cours == c) cours.push_back(Servi::Ligne(n).DureeEnseignee);
  EXPECT_EQ(cours, std::vector<std::int32_t>{4000});
  // Both courses under one subject row: same subject, classes and modality.
  const std::uint32_t m = LigneDe(3, WinProfesseur::LibelleProfesseur(p, 2), "Mathématiques");
  EXPECT_EQ(Servi::Ligne(m).DureeEnseignee, 7000);
  EXPECT_EQ(AffServ::TexteRessourcesDuService(m), "6A");
}

// ---- Levels

TEST_F(ServicesAffiches, LevelButtonsShowTheRowsUpToTheirLevel) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  const std::uint32_t q = Enseignant("Bernard", 900, lettres_);
  CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  CoursDe(2, francais_, {{GProf, p}, {GClasse, e_.c5B}});
  CoursDe(2, francais_, {{GProf, q}, {GClasse, e_.c5B}});
  const std::string dp = WinProfesseur::LibelleProfesseur(p, 2);
  const std::string dq = WinProfesseur::LibelleProfesseur(q, 2);
  Calculer(false, 1);
  EXPECT_EQ(Visibles(), (std::vector<std::string>{"1:/"}));
  EXPECT_EQ(Servi::NombreLignesVisibles(), 1u);
  struct TCas {
    int niveau;
    std::vector<std::string> visibles;
  };
  const TCas cas[] = {
      {2, {"1:/", "2:" + dq + "/", "2:" + dp + "/"}},
      {3,
       {"1:/", "2:" + dq + "/", "3:" + dq + "/Français", "2:" + dp + "/",
        "3:" + dp + "/Français", "3:" + dp + "/Mathématiques"}},
      {4,
       {"1:/", "2:" + dq + "/", "3:" + dq + "/Français", "4:" + dq + "/Français",
        "2:" + dp + "/", "3:" + dp + "/Français", "4:" + dp + "/Français",
        "3:" + dp + "/Mathématiques", "4:" + dp + "/Mathématiques"}},
      {1, {"1:/"}},
  };
  for (const TCas& c : cas) {
    Servi::DeployerAuNiveau(c.niveau);
    EXPECT_EQ(Visibles(), c.visibles) << c.niveau;
    EXPECT_EQ(Servi::NiveauxDeploiement[0], c.niveau);
  }
  // The level chosen is the one the next computation opens at.
  Servi::DeployerAuNiveau(2);
  Calculer(false, Servi::NiveauxDeploiement[0]);
  EXPECT_EQ(Visibles().size(), 3u);
}

TEST_F(ServicesAffiches, RowsOpenAndCloseUnderADisciplineATeacherAndASubject) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  CoursDe(2, francais_, {{GProf, p}, {GClasse, e_.c5B}});
  const std::string dp = WinProfesseur::LibelleProfesseur(p, 2);
  Calculer(false, 1);
  const std::uint32_t d = LigneDe(1, "");
  const std::uint32_t t = LigneDe(2, dp);
  const std::uint32_t m = LigneDe(3, dp, "Mathématiques");
  // The discipline opens on its teachers only.
  EXPECT_TRUE(AffServ::BasculerDeploiementLigne(d));
  EXPECT_EQ(Visibles(), (std::vector<std::string>{"1:/", "2:" + dp + "/"}));
  // The teacher opens on his subjects.
  EXPECT_TRUE(AffServ::BasculerDeploiementLigne(t));
  EXPECT_EQ(Visibles().size(), 4u);
  // The subject opens on its two courses, then closes.
  EXPECT_TRUE(AffServ::BasculerDeploiementLigne(m));
  EXPECT_EQ(Visibles().size(), 6u);
  // Closing the teacher hides his courses too; opening him again shows only
  // his subjects.
  EXPECT_TRUE(AffServ::BasculerDeploiementLigne(t));
  EXPECT_EQ(Visibles().size(), 2u);
  EXPECT_TRUE(AffServ::BasculerDeploiementLigne(t));
  EXPECT_EQ(Visibles().size(), 4u);
  // A course row opens nothing.
  std::uint32_t cours = 0;
  for (std::uint32_t n = 1; n <= Servi::NombreLignes(); ++n)
    if (Servi::Ligne(n).Cours != 0) cours = n;
  EXPECT_FALSE(AffServ::BasculerDeploiementLigne(cours));
  // Closing the discipline hides every row under it.
  EXPECT_TRUE(AffServ::BasculerDeploiementLigne(d));
  EXPECT_EQ(Visibles(), (std::vector<std::string>{"1:/"}));
}

TEST_F(ServicesAffiches, TheClassesOfOneNameOpenTogether) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  CoursDe(2, francais_, {{GProf, p}, {GPartie, e_.anglais}});
  CoursDe(2, francais_, {{GProf, p}, {GClasse, e_.c5B}});
  Calculer(true, 1);
  EXPECT_EQ(Visibles(), (std::vector<std::string>{"2:5B//", "2:6A//", "2:6A/Anglais/"}));
  // Opening the class opens its part's subjects too, and not 5B's.
  EXPECT_TRUE(AffServ::BasculerDeploiementLigne(LigneDe(2, "6A")));
  EXPECT_EQ(Visibles(), (std::vector<std::string>{"2:5B//", "2:6A//", "3:6A//Mathématiques",
                                                  "2:6A/Anglais/", "3:6A/Anglais/Français"}));
  // Level 3 shows every row; level 1 only the classes and parts.
  Servi::DeployerAuNiveau(3);
  EXPECT_EQ(Servi::NombreLignesVisibles(), Servi::NombreLignes());
  Servi::DeployerAuNiveau(1);
  EXPECT_EQ(Visibles().size(), 3u);
  // Closing the class hides its part's rows as well.
  Servi::DeployerAuNiveau(3);
  EXPECT_TRUE(AffServ::BasculerDeploiementLigne(LigneDe(2, "6A")));
  EXPECT_EQ(Visibles(), (std::vector<std::string>{"2:5B//", "3:5B//Français", "4:5B//Français",
                                                  "2:6A//", "2:6A/Anglais/"}));
}

// A course of a group counts for the classes of the group's components
// (the base links them with the group): 5B and 6A through its part
// Anglais, the group itself making no class row; each class is taught the
// course once, taught with the group.
TEST_F(ServicesAffiches, AGroupsCourseCountsForTheClassesOfItsComponents) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  const std::uint32_t c = CoursDe(
      3, maths_, {{GProf, p}, {GGroupe, e_.euro}, {GClasse, e_.c5B}, {GPartie, e_.anglais}});
  Calculer(true, 3);
  EXPECT_EQ(Visibles(),
            (std::vector<std::string>{"2:5B//", "3:5B//Mathématiques", "4:5B//Mathématiques",
                                      "2:6A//", "2:6A/Anglais/", "3:6A/Anglais/Mathématiques",
                                      "4:6A/Anglais/Mathématiques"}));
  const std::uint32_t b = LigneDe(2, "5B"), a = LigneDe(2, "6A"), x = LigneDe(2, "Anglais");
  for (const std::uint32_t n : {b, a, x}) {
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Servi::Ligne(n).DureeEnseignee, 3000) << AffServ::TexteRessource(n);
  }
  // The course row of 5B: Durand's, taught with the group.
  std::uint32_t k = 0;
  for (std::uint32_t n = 1; n <= Servi::NombreLignes(); ++n)
    if (Servi::Ligne(n).Cours == c && Servi::Ligne(n).Ressource == Servi::Ligne(b).Ressource) k = n;
  ASSERT_NE(k, 0u);
  EXPECT_EQ(AffServ::TexteRessourcesDuService(k), WinProfesseur::LibelleProfesseur(p, 2));
  const auto& avec = Servi::Ligne(k).EnseigneAvec;
  ASSERT_EQ(avec[Servi::NomGroupe - 1].size(), 1u);
  EXPECT_EQ(Servi::Ressources()[avec[Servi::NomGroupe - 1].front()].Nom, "Euro");
  // In the teachers' mode Durand's subject row names the group, and the
  // course counts once for him.
  Calculer(false, 4);
  const std::uint32_t m = LigneDe(3, WinProfesseur::LibelleProfesseur(p, 2), "Mathématiques");
  ASSERT_NE(m, 0u);
  EXPECT_EQ(AffServ::TexteRessourcesDuService(m), "Euro");
  EXPECT_EQ(Servi::Ligne(m).DureeEnseignee, 3000);
}

// ---- Texts

TEST_F(ServicesAffiches, EachRowKindShowsItsOwnTexts) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(p));
  const std::uint32_t c =
      CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}, {GClasse, e_.c5B}, {GSalle, s1_}});
  Calculer(false, 4);
  const std::string dp = WinProfesseur::LibelleProfesseur(p, 2);
  const std::uint32_t d = LigneDe(1, ""), t = LigneDe(2, dp), m = LigneDe(3, dp, "Mathématiques");
  std::uint32_t k = 0;
  for (std::uint32_t n = 1; n <= Servi::NombreLignes(); ++n)
    if (Servi::Ligne(n).Cours == c) k = n;
  ASSERT_NE(k, 0u);
  struct TCas {
    const char* nom;
    std::string (*texte)(std::uint32_t);
    std::vector<std::string> attendus;  // discipline, teacher, subject, course
  };
  const std::string discipline = "L1300 " + WinDiscipline::Unite().Valeur(lettres_, &TDiscipline::Libelle);
  const TCas cas[] = {
      {"Discipline", &AffServ::TexteDiscipline, {discipline, discipline, discipline, discipline}},
      {"Ressource", &AffServ::TexteRessource, {"", dp, dp, dp}},
      {"Matiere", &AffServ::TexteMatiere, {"", "", "Mathématiques", "Mathématiques"}},
      {"RessourcesDuService", &AffServ::TexteRessourcesDuService, {"", "", "5B,6A", "5B,6A"}},
      {"DureeEnseignee", &AffServ::TexteDureeEnseignee, {"01h00", "01h00", "01h00", "01h00"}},
      {"Apport", &AffServ::TexteApport, {"18h00", "18h00", "", ""}},
      {"AHE", &AffServ::TexteAHE, {"00h00", "", "", ""}},
      {"HeuresSupp", &AffServ::TexteHeuresSupp, {"", "", "", ""}},
      {"HSANegatives", &AffServ::TexteHSANegatives, {"-17h00", "-17h00", "", ""}},
      {"EcartOuPonderation", &AffServ::TexteEcartOuPonderation, {"", "", "", ""}},
      {"BesoinsReels", &AffServ::TexteBesoinsReels, {"18h00", "", "", ""}},
      {"CoursAvec", &AffServ::TexteCoursAvec,
       {"", "", "", dp + ", 5B, 6A, S1"}},
  };
  for (const TCas& x : cas) {
    const std::uint32_t lignes[] = {d, t, m, k};
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(x.texte(lignes[i]), x.attendus[i]) << x.nom << " niveau " << i + 1;
  }
  // Column "10" shows the weighting of course rows when asked.
  AffServ::ChoixPonderation = 1;
  EXPECT_EQ(AffServ::TexteEcartOuPonderation(k), WinPonderation::TextePonderation(Servi::Ligne(k).Ponderation));
  EXPECT_EQ(AffServ::TexteEcartOuPonderation(t), "");
  AffServ::ChoixPonderation = 0;
  // Styles: bold without course; a course of this base in plain text.
  EXPECT_TRUE(AffServ::StyleLigne(t).Gras);
  EXPECT_FALSE(AffServ::StyleLigne(k).Gras);
  EXPECT_FALSE(AffServ::StyleLigne(k).Italique);
  // A course of another open base (as a merge opens one beside it) in
  // italics; its aggregate rows stay upright.
  Servi::LigneModifiable(k).Base = NetBase::BaseCourante + 1;
  EXPECT_TRUE(AffServ::StyleLigne(k).Italique);
  EXPECT_FALSE(AffServ::StyleLigne(k).Gras);
  EXPECT_FALSE(AffServ::StyleLigne(m).Italique);
  Servi::LigneModifiable(k).Base = NetBase::BaseCourante;
  // Totals: the weighted total is given even at 0.
  EXPECT_EQ(AffServ::TexteTotalDureesPonderees(), "01h00");
  EXPECT_EQ(AffServ::TexteTotalBesoinsReels(), "18h00");
  Servi::LibererLignesServices();
  EXPECT_EQ(AffServ::TexteTotalDureesPonderees(), "00h00");
}

TEST_F(ServicesAffiches, ARowWithoutDisciplineCodeSaysSo) {
  const std::uint32_t p = Enseignant("Durand", 1080, 0);
  CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  Calculer(false, 1);
  const std::uint32_t d = LigneDe(1, "");
  const std::string code = Servi::Disciplines()[Servi::Ligne(d).Discipline].Nom.str();
  if (code.empty())
    EXPECT_EQ(AffServ::TexteDiscipline(d), Traduction::Traduire("FicServiSansDiscipline"));
  else
    EXPECT_EQ(AffServ::TexteDiscipline(d).substr(0, code.size()), code);
}

// ---- Selection

TEST_F(ServicesAffiches, SelectingACourseRowSelectsEveryRowOfItsCourse) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  const std::uint32_t c = CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}, {GClasse, e_.c5B}});
  CoursDe(2, francais_, {{GProf, p}, {GClasse, e_.c5B}});
  Calculer(true, 3);
  std::vector<std::uint32_t> rangs;
  for (std::uint32_t n = 1; n <= Servi::NombreLignes(); ++n)
    if (Servi::Ligne(n).Cours == c) rangs.push_back(Servi::RangDeLigne(n));
  ASSERT_EQ(rangs.size(), 2u);  // in 5B and in 6A
  const Servi::TSelectionLignes s = Servi::SelectionDesLignes({rangs.front()});
  EXPECT_TRUE(s.SeulementDesCours);
  EXPECT_EQ(s.Cours, std::vector<std::uint32_t>{c});
  std::sort(rangs.begin(), rangs.end());
  EXPECT_EQ(s.RangsASelectionner, rangs);
  // A class row: not only courses (the sheet hides), its course rows still
  // make the group.
  const Servi::TSelectionLignes t = Servi::SelectionDesLignes({Servi::RangDeLigne(LigneDe(2, "5B"))});
  EXPECT_FALSE(t.SeulementDesCours);
  EXPECT_TRUE(t.Cours.empty());
  EXPECT_EQ(t.LignesDuGroupe.size(), 2u);
  // What the extraction of the selected services takes: the selected
  // course, or the courses of the head row's group, of this base's rows.
  Servi::LignesSelectionnees = s.LignesSelectionnees;
  Servi::LignesDuGroupe = s.LignesDuGroupe;
  EXPECT_EQ(Servi::CoursDesLignesSelectionnees(), std::vector<std::uint32_t>{c});
  Servi::LignesSelectionnees = t.LignesSelectionnees;
  Servi::LignesDuGroupe = t.LignesDuGroupe;
  std::vector<std::uint32_t> groupe;
  for (const std::uint32_t n : t.LignesDuGroupe) groupe.push_back(Servi::Ligne(n).Cours);
  std::sort(groupe.begin(), groupe.end());
  groupe.erase(std::unique(groupe.begin(), groupe.end()), groupe.end());
  EXPECT_EQ(Servi::CoursDesLignesSelectionnees(), groupe);
  {
    TGarde<std::int32_t> autreBase(NetBase::BaseCourante, NetBase::BaseCourante + 1);
    EXPECT_TRUE(Servi::CoursDesLignesSelectionnees().empty());
  }
  Servi::LignesSelectionnees.clear();
  Servi::LignesDuGroupe.clear();
}

// ---- Course services for the national management system

class ServicesDesCoursGEP : public ServicesAffiches {
 protected:
  void SetUp() override {
    ServicesAffiches::SetUp();
    WinPreference::InfosBaseCourante().DenominateurAlternance = 36;
    Servi::ServicesGEP.MatiereGEPDeMatiere = [](std::uint32_t m) { return m; };
    prof_ = Enseignant("Durand", 1080, lettres_);
    autre_ = Enseignant("Bernard", 1080, lettres_);
    // The school's own courses are left out (a council's course is not
    // counted).
    for (const std::uint32_t c : {c1_, c2_}) {
      ASSERT_TRUE(WinCours::Unite().AllerA(c));
      WinCours::Unite().Tampon()->StatutCours = WinCours::ConseilDeClasse;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
  }
  // An alternation of that numerator (made when the base has none).
  static std::uint32_t Alternance(std::uint32_t numerateur) {
    for (auto c = WinAlternance::Unite().Vue().Curseur(1); c.Suivant();)
      if (c->Numerateur == numerateur && c.Numero() > 1) return c.Numero();
    EXPECT_TRUE(WinAlternance::CreerAlternance("T" + std::to_string(numerateur), numerateur, 1,
                                               Annee()));
    return WinAlternance::Unite().NumeroCourant();
  }
  std::uint32_t CoursGEP(std::int32_t places, std::uint32_t alternance,
                         const std::vector<std::pair<Genre, std::uint32_t>>& ressources,
                         std::uint8_t election = 0, std::uint8_t etat = 0) {
    const std::uint32_t c = CoursDe(places, maths_, ressources);
    EXPECT_TRUE(WinCours::Unite().AllerA(c));
    WinCours::Unite().Tampon()->Alternance = alternance;
    WinCours::Unite().Tampon()->ModaliteDElection = election;
    WinCours::Unite().Tampon()->Etat = etat;
    // Each its own identifier: courses sharing one are counted together.
    WinCours::Unite().Tampon()->IdentifiantCours = 1000 + c;
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    return c;
  }
  static void Calculer() {
    Servi::LibererServicesGEP();
    Servi::CreerServicesGEP();
    Servi::CalculerServicesGEP(false);
  }
  std::uint32_t prof_ = 0, autre_ = 0;
};

TEST_F(ServicesDesCoursGEP, WeeklyDurationsFollowTheAlternation) {
  const std::uint32_t a36 = Alternance(36), a18 = Alternance(18);
  struct TCas {
    std::uint32_t alternance;
    std::int32_t attendu;
  };
  for (const TCas& x : {TCas{a36, 4}, TCas{a18, 2}}) {
    const std::uint32_t c = CoursGEP(2, x.alternance, {{GProf, prof_}, {GClasse, e_.c6A}});
    Calculer();
    const std::uint32_t s = Servi::ServiceGEPDuCours(c);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(Servi::ServiceGEP(s).DureeHebdomadaire, x.attendu);
    Drapeaux(c, false);
    ASSERT_TRUE(WinCours::Unite().AllerA(c));
    WinCours::Unite().Tampon()->StatutCours = WinCours::ConseilDeClasse;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
}

TEST_F(ServicesDesCoursGEP, ABaseWithoutDenominatorCountsThirtySixWeeksAndIsNotWritten) {
  const std::uint32_t a36 = Alternance(36);
  WinPreference::InfosBaseCourante().DenominateurAlternance = 0;
  const std::uint32_t c = CoursGEP(2, a36, {{GProf, prof_}, {GClasse, e_.c6A}});
  Calculer();
  EXPECT_EQ(WinPreference::InfosBaseCourante().DenominateurAlternance, 0);
  EXPECT_EQ(Servi::ServiceGEP(Servi::ServiceGEPDuCours(c)).DureeHebdomadaire, 4);
}

TEST_F(ServicesDesCoursGEP, DivisionsByKindAndTheirTotals) {
  const std::uint32_t a36 = Alternance(36);
  // A group with components is the division; a GEP group or GEP division
  // stands for its group or class.
  ASSERT_GE(WinRelationGroupeComposante::NombreDeComposantesDuGroupe(e_.euro), 1u);
  ASSERT_TRUE(WinGroupe::CreerGroupe("Vide"));
  const std::uint32_t vide = WinGroupe::Unite().NumeroCourant();
  const std::uint32_t cGroupe = CoursGEP(1, a36, {{GProf, prof_}, {GGroupe, e_.euro}});
  const std::uint32_t cClasse = CoursGEP(1, a36, {{GProf, prof_}, {GClasse, e_.c6A}});
  const std::uint32_t cVide = CoursGEP(1, a36, {{GProf, prof_}, {GGroupe, vide}, {GClasse, e_.c5B}});
  const std::uint32_t cRien = CoursGEP(1, a36, {{GProf, prof_}, {GGroupe, vide}});
  const std::uint32_t cDeux = CoursGEP(1, a36, {{GProf, prof_}, {GProf, autre_}, {GClasse, e_.c6A}});
  Calculer();
  struct TCas {
    std::uint32_t cours;
    std::uint8_t genre;
    std::uint32_t division;
  };
  for (const TCas& x : {TCas{cGroupe, Servi::DivisionGroupe, e_.euro},
                        TCas{cClasse, Servi::DivisionClasse, e_.c6A},
                        TCas{cVide, Servi::DivisionClasse, e_.c5B}}) {
    const std::uint32_t s = Servi::ServiceGEPDuCours(x.cours);
    ASSERT_NE(s, 0u) << x.cours;
    EXPECT_EQ(Servi::ServiceGEP(s).GenreDivision, x.genre) << x.cours;
    EXPECT_EQ(Servi::ServiceGEP(s).Division, x.division) << x.cours;
  }
  EXPECT_EQ(Servi::ServiceGEPDuCours(cRien), 0u);
  EXPECT_EQ(Servi::ServiceGEPDuCours(cDeux), 0u);
  // The GEP numbers when the group and class have them.
  ASSERT_TRUE(WinGroupe::Unite().AllerA(e_.euro));
  WinGroupe::Unite().Tampon()->GroupeGEP = 7;
  ASSERT_TRUE(Xi::Modifier(WinGroupe::Unite().Handle()));
  ASSERT_TRUE(WinClasse::Unite().AllerA(e_.c6A));
  WinClasse::Unite().Tampon()->DivisionGEP = 9;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  Calculer();
  EXPECT_EQ(Servi::ServiceGEP(Servi::ServiceGEPDuCours(cGroupe)).GenreDivision, Servi::DivisionGroupeGEP);
  EXPECT_EQ(Servi::ServiceGEP(Servi::ServiceGEPDuCours(cGroupe)).Division, 7u);
  EXPECT_EQ(Servi::ServiceGEP(Servi::ServiceGEPDuCours(cClasse)).GenreDivision, Servi::DivisionGEP);
  EXPECT_EQ(Servi::ServiceGEP(Servi::ServiceGEPDuCours(cClasse)).Division, 9u);
}

TEST_F(ServicesDesCoursGEP, TeachersOfOneDivisionShareItsTotal) {
  const std::uint32_t a36 = Alternance(36);
  const std::uint32_t tiers = Enseignant("Petit", 1080, lettres_);
  // Placed (state 3) and failed (state 0) courses.
  const std::uint32_t c1 = CoursGEP(2, a36, {{GProf, prof_}, {GClasse, e_.c6A}}, 0, 3);
  const std::uint32_t c2 = CoursGEP(1, a36, {{GProf, prof_}, {GClasse, e_.c6A}}, 0, 0);
  const std::uint32_t c3 = CoursGEP(1, a36, {{GProf, prof_}, {GClasse, e_.c6A}}, 1, 0);
  const std::uint32_t c4 = CoursGEP(3, a36, {{GProf, autre_}, {GClasse, e_.c6A}});
  const std::uint32_t c5 = CoursGEP(1, a36, {{GProf, tiers}, {GClasse, e_.c6A}});
  Calculer();
  // c1 and c2 in one record; c3 apart by its election modality.
  EXPECT_EQ(Servi::ServiceGEPDuCours(c1), Servi::ServiceGEPDuCours(c2));
  EXPECT_NE(Servi::ServiceGEPDuCours(c1), Servi::ServiceGEPDuCours(c3));
  const Servi::TServiceGEP& s = Servi::ServiceGEP(Servi::ServiceGEPDuCours(c1));
  EXPECT_EQ(s.DureeHebdomadaire, 6);
  EXPECT_EQ(s.DureePlacee, 4);
  EXPECT_EQ(Servi::NombreServicesGEP(), 4u);
  for (const std::uint32_t c : {c1, c3, c4, c5})
    EXPECT_EQ(Servi::ServiceGEP(Servi::ServiceGEPDuCours(c)).TotalDivision, 4 + 2 + 2 + 6 + 2) << c;
}

TEST_F(ServicesDesCoursGEP, AWeightingBelowNeutralCountsAsNeutral) {
  const std::uint32_t a36 = Alternance(36);
  const std::uint32_t c = CoursGEP(2, a36, {{GProf, prof_}, {GClasse, e_.c6A}});
  ASSERT_TRUE(WinCours::Unite().AllerA(c));
  WinCours::Unite().Tampon()->Ponderation = Ponderation(500);
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const std::uint32_t d = CoursGEP(2, a36, {{GProf, autre_}, {GClasse, e_.c6A}});
  ASSERT_TRUE(WinCours::Unite().AllerA(d));
  WinCours::Unite().Tampon()->Ponderation = Ponderation(1500);
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  Calculer();
  EXPECT_EQ(Servi::ServiceGEP(Servi::ServiceGEPDuCours(c)).DureePonderee, 4);
  EXPECT_EQ(Servi::ServiceGEP(Servi::ServiceGEPDuCours(d)).DureePonderee, 6);
}

TEST_F(ServicesDesCoursGEP, ACourseWithoutAlternationIsCountedOnlyInAnOperationOfKindFive) {
  const std::uint32_t c = CoursGEP(2, 1, {{GProf, prof_}, {GClasse, e_.c6A}});
  Calculer();
  EXPECT_EQ(Servi::ServiceGEPDuCours(c), 0u);
  Servi::ServicesGEP.GenreOperationEnCours = [] { return 5; };
  Calculer();
  EXPECT_NE(Servi::ServiceGEPDuCours(c), 0u);
}

// ---- The forecast needs' column is decided on each entry

TEST_F(ServicesAffiches, TheForecastNeedsFollowTheExtractionOfEveryCourse) {
  WinPreference::InfosBaseCourante().PrevisionParClasses = 0;
  StructurePRV(lettres_, 180, 1000, 1);
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  const std::uint32_t c = CoursDe(2, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  Drapeaux(c, false);
  EXPECT_FALSE(AffServ::ExisteBesoinsTRMD());
  for (const std::uint32_t k : {c, c1_, c2_}) Drapeaux(k, true);
  EXPECT_TRUE(AffServ::ExisteBesoinsTRMD());
  // The structure's classes all of the default discipline: nothing to show.
  ASSERT_TRUE(RDS::Unite().AllerA(1));
  ASSERT_TRUE(RDS::ModifierDisciplineRelationDisciplineStructurePRVCourante(
      WinDiscipline::NumeroDisciplineParDefaut()));
  EXPECT_FALSE(AffServ::ExisteBesoinsTRMD());
}

// By the links of the disciplines with the forecast structures: each link
// brings its structure's weekly duration weighted by the structure's
// weighting; the row's other activities are added. A discipline of the
// structure that no course reaches gets its own row, with its needs.
TEST_F(ServicesAffiches, TheForecastNeedsOfADisciplineAreItsStructuresLinksWeightedAndItsOtherActivities) {
  WinPreference::InfosBaseCourante().PrevisionParClasses = 0;
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(p));
  WinProfesseur::Unite().Tampon()->AHE = 60;  // one hour, in minutes
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  CoursDe(2, francais_, {{GProf, p}, {GClasse, e_.c6A}});
  for (const std::uint32_t k : {c1_, c2_}) Drapeaux(k, true);
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0422"));
  const std::uint32_t histoire = WinDiscipline::Unite().NumeroCourant();
  StructurePRV(lettres_, 180, 1000, 2);                                  // 2 x 180
  StructurePRV(lettres_, 60, 1500, 1);                                   // 90
  StructurePRV(WinDiscipline::NumeroDisciplineParDefaut(), 300, 1000, 1);  // another discipline
  StructurePRV(histoire, 120, 1000, 1);
  ASSERT_TRUE(AffServ::ExisteBesoinsTRMD());
  Calculer(false, 1);
  struct Cas {
    const char* discipline;
    std::int32_t besoins;  // minutes
    bool avecProfesseur;
  };
  for (const Cas& c : {Cas{"L1300", 360 + 90 + 60, true}, Cas{"L0422", 120, false}}) {
    const std::uint32_t n = LigneDeDiscipline(c.discipline);
    ASSERT_NE(n, 0u) << c.discipline;
    EXPECT_TRUE(Servi::Ligne(n).Visible) << c.discipline;
    EXPECT_EQ(AffServ::BesoinsTRMDLigne(n), c.besoins) << c.discipline;
    EXPECT_EQ(Servi::Ligne(n).Apport != 0, c.avecProfesseur) << c.discipline;
  }
  // The row added takes its place in the disciplines' order.
  EXPECT_LT(Servi::RangDeLigne(LigneDeDiscipline("L0422")), Servi::RangDeLigne(LigneDeDiscipline("L1300")));
  // While a course is not extracted, no row is made for a discipline no
  // course reaches.
  Drapeaux(c1_, false);
  Calculer(false, 1);
  EXPECT_EQ(LigneDeDiscipline("L0422"), 0u);
}

// By the structures of planned classes: each structure of the discipline
// brings what its first service teaches, weighted, times the number of
// such structures; the row's other activities are added.
TEST_F(ServicesAffiches, TheForecastNeedsByPlannedClassesAreTheirStructuresWeightedTimesTheirNumber) {
  namespace SCP = WinStructureClassePrev;
  namespace Liens = WinRelationStructureServiceClassePrev;
  WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
  const Liens::TServicesClassePrev avant = Liens::ServicesClassePrev;
  Liens::ServicesClassePrev.Lire = [](std::uint32_t) {
    Liens::TServiceClassePrevLu l;
    l.Durees[0] = 120;
    return l;
  };
  // Weighted by one and a half.
  Liens::ServicesClassePrev.Ponderer = [](std::int32_t duree, std::uint32_t) { return duree * 3 / 2; };
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(p));
  WinProfesseur::Unite().Tampon()->AHE = 30;  // half an hour, in minutes
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  CoursDe(2, francais_, {{GProf, p}, {GClasse, e_.c6A}});
  ASSERT_TRUE(WinClassePrev::CreerClassePrev("2nde A"));
  ASSERT_TRUE(WinServiceClassePrev::CreerServiceClassePrev(0, WinClassePrev::Unite().NumeroCourant(), francais_, 0));
  const std::uint32_t service = WinServiceClassePrev::Unite().NumeroCourant();
  ASSERT_TRUE(SCP::CreerStructureClassePrev(lettres_, SCP::GenreClasse, 3));
  ASSERT_TRUE(Liens::CreerRelationStructureServiceClassePrev(SCP::Unite().NumeroCourant(), service));
  // A structure of the default discipline counts for no one here.
  ASSERT_TRUE(SCP::CreerStructureClassePrev(WinDiscipline::NumeroDisciplineParDefaut(), SCP::GenreClasse, 5));
  ASSERT_TRUE(Liens::CreerRelationStructureServiceClassePrev(SCP::Unite().NumeroCourant(), service));
  Calculer(false, 1);
  const std::uint32_t n = LigneDeDiscipline("L1300");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(AffServ::BesoinsTRMDLigne(n), 180 * 3 + 30);
  Liens::ServicesClassePrev = avant;
  WinPreference::InfosBaseCourante().PrevisionParClasses = 0;
}

// ---- What the export of lists takes

// The export offers the services of the display entered last, and only in
// the services work group.
TEST_F(ServicesAffiches, TheExportOffersTheServicesOfTheDisplayEnteredLastInTheServicesWorkGroup) {
  struct TCas {
    std::uint8_t groupe, dernier;
    int attendu;
  };
  for (const TCas& cas : {TCas{4, 1, 1}, TCas{4, 2, 2}, TCas{4, 0, 0}, TCas{3, 1, 0}, TCas{7, 2, 0}}) {
    TGarde<std::uint8_t> groupe(WinAffichage::GroupeDeTravailCourant, cas.groupe);
    Servi::DernierAffichageEntre = cas.dernier;
    ASSERT_TRUE(WinExpor::Services.ServicesAffiches);
    EXPECT_EQ(WinExpor::Services.ServicesAffiches(), cas.attendu)
        << int(cas.groupe) << " " << int(cas.dernier);
  }
}

// The teachers' rows go to the export as the display shows them, in its
// order, with the records of their teacher, subject and discipline and
// their durations in half places.
TEST_F(ServicesAffiches, TheExportTakesTheTeachersRowsShownWithTheirRecordsAndDurations) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  const std::uint32_t deux = Ponderation(2000);
  CoursDe(36, maths_, {{GProf, p}, {GClasse, e_.c6A}});
  const std::uint32_t c = CoursDe(1, francais_, {{GProf, p}, {GClasse, e_.c5B}}, deux);
  Calculer(false, 4);
  ASSERT_TRUE(WinExpor::Services.LignesServices);
  const std::vector<WinExpor::TLigneServiceExport> lignes = WinExpor::Services.LignesServices();
  ASSERT_EQ(lignes.size(), Servi::NombreLignesVisibles());
  // Row by row, the display's rank.
  for (std::uint32_t r = 1; r <= lignes.size(); ++r) {
    const Servi::TLigneService& l = Servi::Ligne(Servi::LigneAuRang(r));
    EXPECT_EQ(lignes[r - 1].Cours, l.Cours) << r;
    EXPECT_FALSE(lignes[r - 1].ParClasse);
  }
  const auto trouver = [&](std::uint32_t matiere, std::uint32_t cours) {
    for (const WinExpor::TLigneServiceExport& e : lignes)
      if (e.Ressource == p && e.Matiere == matiere && e.Cours == cours) return &e;
    return static_cast<const WinExpor::TLigneServiceExport*>(nullptr);
  };
  const WinExpor::TLigneServiceExport* prof = trouver(0, 0);
  ASSERT_NE(prof, nullptr);
  EXPECT_EQ(prof->GenreRessource, TGenreRessource::Professeur);
  EXPECT_EQ(prof->Discipline, lettres_);
  // 18 h owed, 18 h 30 taught, 19 h weighted: at two places an hour.
  EXPECT_EQ(prof->Apport, 72);
  EXPECT_EQ(prof->Enseigne, 74);
  EXPECT_EQ(prof->Pondere, 2);
  EXPECT_EQ(prof->Total, 76);
  EXPECT_EQ(prof->HSA, 4);
  const WinExpor::TLigneServiceExport* cours = trouver(francais_, c);
  ASSERT_NE(cours, nullptr);
  EXPECT_EQ(cours->Ponderation, deux);
  EXPECT_EQ(cours->Classes, std::vector<std::string>{WinClasse::Unite().Valeur(e_.c5B, &TClasse::Nom)});
  EXPECT_EQ(cours->Enseigne, 2);
  EXPECT_EQ(cours->Total, 4);
  EXPECT_EQ(cours->Apport, 0);
  // A teacher without a discipline: the default one, or none when it has no
  // code (the display shows it as without discipline).
  const std::uint32_t q = Enseignant("Bernard", 1080, 0);
  CoursDe(2, francais_, {{GProf, q}, {GClasse, e_.c5B}});
  Calculer(false, 2);
  const std::uint32_t defaut = UniteTable::NumeroParDefautDe("DISCIPLINE");
  const std::uint32_t attendue =
      WinDiscipline::Unite().Valeur(defaut, &TDiscipline::Nom).empty() ? 0u : defaut;
  int vues = 0;
  for (const WinExpor::TLigneServiceExport& e : WinExpor::Services.LignesServices()) {
    if (e.Ressource != q) continue;
    ++vues;
    EXPECT_EQ(e.Discipline, attendue);
  }
  EXPECT_GT(vues, 0);
}

// The classes' rows: a class or a part of class, its teachers, and the
// resources of the course.
TEST_F(ServicesAffiches, TheExportTakesTheClassesRowsWithTheirPartsTeachersAndResources) {
  const std::uint32_t p = Enseignant("Durand", 1080, lettres_);
  const std::uint32_t c = CoursDe(2, francais_, {{GProf, p}, {GClasse, e_.c5B}});
  const std::uint32_t d = CoursDe(2, maths_, {{GProf, p}, {GPartie, e_.anglais}});
  Calculer(true, 3);
  const std::vector<WinExpor::TLigneServiceExport> lignes = WinExpor::Services.LignesServices();
  ASSERT_EQ(lignes.size(), Servi::NombreLignesVisibles());
  const WinExpor::TLigneServiceExport* classe = nullptr;
  const WinExpor::TLigneServiceExport* partie = nullptr;
  for (const WinExpor::TLigneServiceExport& e : lignes) {
    EXPECT_TRUE(e.ParClasse);
    if (e.Cours == c) classe = &e;
    if (e.Cours == d) partie = &e;
  }
  ASSERT_NE(classe, nullptr);
  ASSERT_NE(partie, nullptr);
  EXPECT_EQ(classe->GenreRessource, TGenreRessource::Classe);
  EXPECT_EQ(classe->Ressource, e_.c5B);
  EXPECT_EQ(classe->Matiere, francais_);
  EXPECT_EQ(classe->Professeurs, std::vector<std::string>{WinProfesseur::LibelleProfesseur(p, 2)});
  // Kind by kind: the teachers, then the classes.
  EXPECT_EQ(classe->Ressources, (std::vector<std::string>{WinProfesseur::LibelleProfesseur(p, 2),
                                                          WinClasse::Unite().Valeur(e_.c5B, &TClasse::Nom)}));
  EXPECT_EQ(classe->Enseigne, 4);
  EXPECT_EQ(partie->GenreRessource, TGenreRessource::PartieDeClasse);
  EXPECT_EQ(partie->Ressource, e_.anglais);
}

}  // namespace
}  // namespace zem::tests
