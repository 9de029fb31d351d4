// The run of a distribution of courses by mode over the small school: the
// children each mode makes with their teachers, parts and places, the
// partitions and parts made once and reused, the report of the courses
// left out, the progress window, and the undo of a run that keeps its
// parents, which gives back every table as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/repartition/CoursRepartisDeTest.h"
#include "model/repartition/WinAffRepartition.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/repartition/WinRepar.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace Repar = WinRepar;
namespace L = WinRelationCoursRessource;

class RepartitionCours : public CoursRepartisDeTest {
 protected:
  void SetUp() override {
    CoursRepartisDeTest::SetUp();
    Preparer({{1, 19}, {20, 52}});
    Repar::NommageParties = 0;
    Repar::ModeForce = 0;
  }
  void TearDown() override {
    Repar::AnnulerDerniereRepartition();
    CoursDeLEcoleDeTest::TearDown();
  }
  // A course of class 6A of the teachers given, of a mode and duration.
  std::uint32_t Cours(std::vector<std::uint32_t> profs, std::uint8_t mode, std::int32_t duree = 2) {
    const std::uint32_t c = NouveauCours();
    Lier(c, e_.c6A, L::Classe);
    for (std::uint32_t p : profs) Lier(c, p, L::Professeur);
    Fixer(c, &TCours::ModeRepartition, mode);
    Fixer(c, &TCours::Duree, duree);
    Fixer(c, &TCours::EstExtrait, true);
    return c;
  }
  // One child as a test reads it: its teacher, its parts by name, its place
  // within the parent, duration and week kind.
  struct Fils {
    std::uint32_t professeur;
    std::vector<std::string> parties;
    std::int32_t place, duree;
    bool operator==(const Fils&) const = default;
  };
  static std::vector<Fils> FilsDe(std::uint32_t pere) {
    std::vector<Fils> fils;
    for (std::uint32_t f : WinRelationCours::CoursFils(pere)) fils.push_back(LireFils(f));
    return fils;
  }
  static Fils LireFils(std::uint32_t f) {
    Fils x{0, {}, WinCours::Unite().Valeur(f, &TCours::Place), WinCours::DureeCours(f)};
    for (std::uint32_t n : L::RelationsDuCours(f, L::Professeur))
      x.professeur = L::RessourceRelation(n);
    for (std::uint32_t n : L::RelationsDuCours(f, L::PartieDeClasse))
      x.parties.push_back(WinPartieDeClasse::Unite().Valeur(L::RessourceRelation(n), &TPartieDeClasse::Nom));
    return x;
  }
  static std::vector<std::string> PartitionsDe(std::uint32_t classe) {
    std::vector<std::string> noms;
    WinPartition::Unite().Parcourir(0, [&] {
      if (WinPartition::Unite().Tampon()->Classe == classe)
        noms.push_back(std::string(WinPartition::Unite().Tampon()->Nom.vue()));
      return false;
    });
    return noms;
  }
  // Every record of the tables a run touches, as bytes by record number.
  static std::map<std::string, std::map<std::uint32_t, std::vector<std::uint8_t>>> Image() {
    std::map<std::string, std::map<std::uint32_t, std::vector<std::uint8_t>>> image;
    const auto lire = [&](auto& unite, const char* nom) {
      unite.Parcourir(0, [&] {
        const auto* r = reinterpret_cast<const std::uint8_t*>(unite.Tampon());
        image[nom][unite.NumeroCourant()] =
            std::vector<std::uint8_t>(r, r + sizeof(*unite.Tampon()));
        return false;
      });
    };
    lire(WinCours::Unite(), "COURS");
    lire(L::Unite(), "RELATIONCOURSRESSOURCE");
    lire(WinPartition::Unite(), "PARTITION");
    lire(WinPartieDeClasse::Unite(), "PARTIEDECLASSE");
    lire(WinRelationCours::Unite(), "RELATIONCOURS");
    lire(WinPrecision::Unite(), "PRECISION");
    return image;
  }
};

// Two teachers in mode 1 over one class: a partition named after the
// subject, one part per teacher, one child per teacher on his part; a
// second course of the same teachers reuses those parts.
TEST_F(RepartitionCours, ASimpleCourseOfTwoTeachersGetsAPartitionAndAChildPerTeacher) {
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
  EXPECT_EQ(Repar::ResultatsRepartition(), std::vector<std::uint32_t>{c});
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Parente), WinCours::CoursPereDeFils);
  EXPECT_TRUE(WinCours::Unite().Valeur(c, &TCours::PersonnaliseForce));
  EXPECT_EQ(FilsDe(c), (std::vector<Fils>{{dupont_, {"P1"}, 0, 2}, {martin_, {"P2"}, 0, 2}}));
  EXPECT_EQ(PartitionsDe(e_.c6A), (std::vector<std::string>{"Langues", "Demi", "MA"}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // The next course of the same teachers, class and subject takes the same
  // parts, each teacher his own.
  const std::uint32_t d = Cours({martin_, dupont_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(3, false, false, {}));
  EXPECT_EQ(Repar::ResultatsRepartition(), std::vector<std::uint32_t>{d});
  EXPECT_EQ(FilsDe(d), (std::vector<Fils>{{dupont_, {"P1"}, 0, 2}, {martin_, {"P2"}, 0, 2}}));
  EXPECT_EQ(PartitionsDe(e_.c6A), (std::vector<std::string>{"Langues", "Demi", "MA"}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// One teacher over one class in mode 7: the subject's partition made with
// two parts, two children sharing the duration.
TEST_F(RepartitionCours, OneTeacherOverOneClassAlternatesOverTheTwoPartsOfTheSubjectsPartition) {
  const std::uint32_t c = Cours({dupont_}, Repar::ModeAUnProf, 3);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
  EXPECT_EQ(FilsDe(c), (std::vector<Fils>{{dupont_, {"P1"}, 0, 1}, {dupont_, {"P2"}, 1, 2}}));
  EXPECT_EQ(PartitionsDe(e_.c6A), (std::vector<std::string>{"Langues", "Demi", "MA"}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// The run opens the groups' store of its children's subjects, notes each
// child it makes with the subject a group made for it would take (in
// mode 1 a teacher's own subject, in the other modes the treated course's)
// and frees the store as it ends.
TEST_F(RepartitionCours, TheRunNotesEachChildsSubjectForItsGroupsBetweenOpeningAndFreeing) {
  // What the store is told: "ouvert", a child's number and subject, "libere".
  std::vector<std::pair<std::uint32_t, std::uint32_t>> paires;
  std::vector<std::string> notes;
  const auto ancien = Repar::ServicesGroupes;
  Repar::ServicesGroupes.CreerCorrespondances = [&] { notes.push_back("ouvert"); };
  Repar::ServicesGroupes.AjouterCorrespondance = [&](std::uint32_t cours, std::uint32_t matiere) {
    notes.push_back("note");
    paires.emplace_back(cours, matiere);
  };
  Repar::ServicesGroupes.LibererCorrespondances = [&] { notes.push_back("libere"); };
  // Each pair read once the run is over: its child's teacher (1 Dupont,
  // 2 Martin) and the subject noted.
  const auto lire = [&] {
    std::vector<std::string> v;
    for (const auto& [cours, matiere] : paires) {
      const Fils f = LireFils(cours);
      v.push_back(std::string(f.professeur == dupont_ ? "1" : f.professeur == martin_ ? "2" : "?") +
                  (matiere == ma_ ? "MA" : matiere == fr_ ? "FR" : "?"));
    }
    return v;
  };
  const auto propreMatiere = [&](std::uint32_t c) {
    for (std::uint32_t n : L::RelationsDuCours(c, L::Professeur))
      if (L::RessourceRelation(n) == dupont_) {
        ASSERT_TRUE(L::ModifierMatiereRelation(n, fr_));
      }
  };
  const struct {
    const char* cas;
    std::vector<std::uint32_t> profs;
    std::uint8_t mode;
    std::vector<std::string> attendu;  // teacher 1 Dupont, 2 Martin, and the subject
  } cas[] = {
      {"mode 1: Dupont's own subject", {dupont_, martin_}, Repar::ModeSimple, {"1FR", "2MA"}},
      {"mode 7: the treated course's", {dupont_}, Repar::ModeAUnProf, {"1MA", "1MA"}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    notes.clear();
    paires.clear();
    const std::uint32_t c = Cours(k.profs, k.mode, 3);
    propreMatiere(c);
    ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
    EXPECT_EQ(notes, (std::vector<std::string>{"ouvert", "note", "note", "libere"}));
    EXPECT_EQ(lire(), k.attendu);
    std::vector<std::uint32_t> fils;
    for (const auto& p : paires) fils.push_back(p.first);
    EXPECT_EQ(fils, WinRelationCours::CoursFils(c));
  }
  // A run with nothing to treat opens and frees it all the same.
  notes.clear();
  Repar::LancerRepartition(3, true, false, {});
  EXPECT_EQ(notes, (std::vector<std::string>{"ouvert", "libere"}));
  Repar::ServicesGroupes = ancien;
}

// A class withdrawn from one teacher by a precision goes to the other alone.
TEST_F(RepartitionCours, APrecisionWithdrawsAClassFromATeacher) {
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  Lier(c, e_.c5B, L::Classe);
  ASSERT_TRUE(L::AllerALaRelationDuCours(c, L::Professeur, martin_));
  ASSERT_TRUE(WinPrecision::CreerPrecision(L::Unite().NumeroCourant(), c, martin_, e_.c5B, L::Classe));
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
  const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(c);
  ASSERT_EQ(fils.size(), 2u);
  std::map<std::uint32_t, std::vector<std::uint32_t>> classes;
  for (std::uint32_t f : fils) {
    const Fils x = LireFils(f);
    for (std::uint32_t n : L::RelationsDuCours(f, L::Classe))
      classes[x.professeur].push_back(L::RessourceRelation(n));
  }
  EXPECT_EQ(classes[dupont_], std::vector<std::uint32_t>{e_.c5B});
  EXPECT_TRUE(classes[martin_].empty());
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A course of several teachers whose classes and parts its split does not
// settle is refused by the export ("resources not specified", 8); a parent
// whose children leave a resource of it to none is refused too (4). One
// teacher, a class left to several, and teachers sharing a co-teaching
// course settle nothing and are no such anomaly.
TEST_F(RepartitionCours, AComplexCourseWhoseResourcesAreNotSettledIsAnExportAnomaly) {
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> profs;
    bool partie;                         // the part "anglais" linked too
    std::vector<std::uint32_t> retires;  // teachers whose precisions withdraw it
    std::uint8_t genreRetire;
    bool coEnseignement;
    bool anomalie;
  };
  const Cas cas[] = {
      {"one teacher", {dupont_}, true, {}, L::PartieDeClasse, false, false},
      {"a class left to both teachers", {dupont_, martin_}, false, {}, L::Classe, false, false},
      {"a part left to both teachers", {dupont_, martin_}, true, {}, L::PartieDeClasse, false,
       true},
      {"a part left to one teacher", {dupont_, martin_}, true, {martin_}, L::PartieDeClasse,
       false, false},
      {"a part left to no teacher", {dupont_, martin_}, true, {dupont_, martin_},
       L::PartieDeClasse, false, true},
      {"a class left to no teacher", {dupont_, martin_}, false, {dupont_, martin_}, L::Classe,
       false, true},
      {"a co-teaching course", {dupont_, martin_}, true, {}, L::PartieDeClasse, true, false},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    const std::uint32_t c = Cours(x.profs, Repar::ModeSimple);
    if (x.partie) Lier(c, e_.anglais, L::PartieDeClasse);
    const std::uint32_t retire = x.genreRetire == L::Classe ? e_.c6A : e_.anglais;
    for (const std::uint32_t p : x.retires) {
      ASSERT_TRUE(L::AllerALaRelationDuCours(c, L::Professeur, p));
      ASSERT_TRUE(WinPrecision::CreerPrecision(L::Unite().NumeroCourant(), c, p, retire,
                                               x.genreRetire));
    }
    Fixer(c, &TCours::CoEnseignement, x.coEnseignement);
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    const std::uint16_t a = WinCours::AnomaliesCoursCourant();
    EXPECT_EQ((a & 0x08) != 0, x.anomalie);
    EXPECT_EQ(a & 0x04, 0);
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), c) << "the course stays current";
    EXPECT_EQ(WinCours::EstCoursEnAnomalieCoursCourant(), x.anomalie);
  }

  // Split: each child holds its teacher's part, the parent is settled; a
  // class given to the parent alone is left to no child.
  const std::uint32_t pere = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {pere}));
  ASSERT_EQ(WinCours::Unite().Valeur(pere, &TCours::Parente), WinCours::CoursPereDeFils);
  ASSERT_TRUE(WinCours::AllerAuCours(pere));
  EXPECT_EQ(WinCours::AnomaliesCoursCourant() & 0x0C, 0);
  Lier(pere, e_.c5B, L::Classe);
  ASSERT_TRUE(WinCours::AllerAuCours(pere));
  EXPECT_EQ(WinCours::AnomaliesCoursCourant() & 0x0C, 0x04);
}

// The courses left out are reported and, on yes, become the results.
TEST_F(RepartitionCours, TheCoursesLeftOutAreReportedAndOfferedForSelection) {
  const std::uint32_t sansMode = Cours({dupont_, martin_}, Repar::ModeAucun);
  const std::uint32_t sansPrecision = Cours({dupont_, martin_}, Repar::ModeSimple);
  Lier(sansPrecision, e_.anglais, L::PartieDeClasse);  // a part open to both teachers
  reponses_.Repondre(mrYes);
  Repar::LancerRepartition(3, false, false, {});
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_EQ(Textes()[0],
            "Un cours complexe n'a pas toutes ses précisions.\n"
            "1 cours n'a pas de mode de répartition.\n"
            "Voulez-vous les sélectionner ?");
  EXPECT_EQ(Repar::ResultatsRepartition(), (std::vector<std::uint32_t>{sansMode, sansPrecision}));
  EXPECT_TRUE(WinRelationCours::CoursFils(sansMode).empty());
  EXPECT_TRUE(WinRelationCours::CoursFils(sansPrecision).empty());
}

// A run under its progress window goes through its steps.
TEST_F(RepartitionCours, ARunShowsItsProgressWindowAndANothingToTreatRunShowsNoProgress) {
  PatiencesScriptees patiences;
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, true, {c}));
  ASSERT_EQ(patiences.Fenetres().size(), 1u);
  EXPECT_EQ(patiences.Fenetres()[0]->Message, "Répartition en cours ...");
  EXPECT_FALSE(patiences.Fenetres()[0]->Visible);
  EXPECT_EQ(FilsDe(c).size(), 2u);
  // Nothing left to treat: nothing made.
  EXPECT_FALSE(Repar::LancerRepartition(3, true, true, {c}));
  EXPECT_EQ(FilsDe(c).size(), 2u);
}

// The distribution's own progress window, when the program gives one: each
// step's gauge started, the teachings' gauge advanced per course collected,
// the courses' gauge per course treated; a stop confirmed makes nothing.
class ProgressionEnregistree : public Repar::TProgressionRepartition {
 public:
  void Commencer(int jauge, std::int32_t maximum) override { Maxima[jauge] = maximum; }
  void Avancer(int jauge) override { ++Avances[jauge]; }
  bool Annule() override { return Arreter; }
  std::map<int, std::int32_t> Maxima;
  std::map<int, int> Avances;
  bool Arreter = false;
};

TEST_F(RepartitionCours, ARunUnderTheDistributionsOwnWindowMovesEachStepsGaugeAndStopsWhenAsked) {
  ProgressionEnregistree progression;
  std::vector<std::uint8_t> genres;
  Repar::ServicesProgression.ExecuterAvecPatienceRepartition =
      [&](std::uint8_t genre,
          const std::function<void(Repar::TProgressionRepartition&)>& etapes) {
        genres.push_back(genre);
        etapes(progression);
      };
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, true, {c}));
  EXPECT_EQ(genres, std::vector<std::uint8_t>{3});
  EXPECT_EQ(progression.Maxima[Repar::JaugeGenerationCours], 1);
  EXPECT_EQ(progression.Avances[Repar::JaugeGenerationCours], 1);
  EXPECT_GE(progression.Maxima[Repar::JaugeAnalyseEnseignements], 1);
  EXPECT_EQ(progression.Avances[Repar::JaugeAnalyseEnseignements],
            progression.Maxima[Repar::JaugeAnalyseEnseignements]);
  // The partitions' gauges run twice over the shares: one per teacher here.
  EXPECT_EQ(progression.Maxima[Repar::JaugeAnalysePartitions], 4);
  EXPECT_EQ(progression.Avances[Repar::JaugeAnalysePartitions], 4);
  EXPECT_EQ(progression.Maxima[Repar::JaugeGenerationPartitions], 4);
  EXPECT_EQ(progression.Avances[Repar::JaugeGenerationPartitions], 4);
  EXPECT_EQ(FilsDe(c).size(), 2u);

  // Another course, the stop asked before the first step: nothing made.
  ProgressionEnregistree arretee;
  arretee.Arreter = true;
  Repar::ServicesProgression.ExecuterAvecPatienceRepartition =
      [&](std::uint8_t, const std::function<void(Repar::TProgressionRepartition&)>& etapes) {
        etapes(arretee);
      };
  const std::uint32_t d = Cours({dupont_, martin_}, Repar::ModeSimple);
  Repar::LancerRepartition(3, true, true, {d});
  EXPECT_TRUE(FilsDe(d).empty());
  EXPECT_EQ(arretee.Avances[Repar::JaugeAnalyseEnseignements], 0);
  Repar::ServicesProgression = {};
}

// Teacher links carrying one group name in one class teach the same
// students: their courses share one part of class, in the partition they
// agree on or a new one, and a course without mode is made simple so that
// it is split onto it. Shares of one group name pointing at two partitions
// forget them: the new partition is then named "PARTITION".
TEST_F(RepartitionCours, TheSharesOfOneGroupNameTakeOnePartOfClass) {
  const auto nommer = [](std::uint32_t cours, std::uint32_t professeur, const char* nom) {
    ASSERT_TRUE(L::AllerALaRelation(L::Professeur, professeur, cours));
    ASSERT_TRUE(L::ModifierNomGroupeRelationCourante(nom));
  };
  struct Cas {
    const char* titre;
    std::vector<std::uint32_t> parties;  // empty: the course takes class 6A
    std::vector<std::string> partitions;
  };
  const Cas cas[] = {
      {"classe", {}, {"Langues", "Demi", "MA"}},
      {"deux partitions", {e_.anglais, e_.g1}, {"Langues", "Demi", "PARTITION"}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.titre);
    std::vector<std::uint32_t> cours;
    for (std::uint32_t i = 0; i < 2; ++i) {
      const std::uint32_t c = NouveauCours();
      if (x.parties.empty())
        Lier(c, e_.c6A, L::Classe);
      else
        Lier(c, x.parties[i], L::PartieDeClasse);
      Lier(c, i == 0 ? dupont_ : martin_, L::Professeur);
      Fixer(c, &TCours::EstExtrait, true);
      nommer(c, i == 0 ? dupont_ : martin_, "Gr A");
      cours.push_back(c);
    }
    ASSERT_TRUE(Repar::LancerRepartition(3, true, false, cours));
    EXPECT_EQ(PartitionsDe(e_.c6A), x.partitions);
    for (std::uint32_t c : cours)
      EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::ModeRepartition), Repar::ModeSimple);
    EXPECT_EQ(FilsDe(cours[0]), (std::vector<Fils>{{dupont_, {"P1"}, 0, 2}}));
    EXPECT_EQ(FilsDe(cours[1]), (std::vector<Fils>{{martin_, {"P1"}, 0, 2}}));
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    for (std::uint32_t c : cours) WinCours::SupprimerCours(c, true);
    Repar::AnnulerDerniereRepartition();
    for (const char* nom : {"MA", "PARTITION"})
      if (WinPartition::AllerALaPartitionDeNom(e_.c6A, nom))
        WinPartition::SupprimerPartition(WinPartition::Unite().NumeroCourant(), true);
  }
}

// A run that changes the timetable takes its courses out of the open grids
// while it splits them and draws what it made; a preview tells no grid.
TEST_F(RepartitionCours, TheGridsAreToldOfTheCoursesTakenOutAndOfThoseMade) {
  std::vector<std::pair<std::uint32_t, bool>> dits;
  Repar::ServicesGrilles.ActualiserCoursDansGrilles = [&](std::uint32_t cours, bool afficher) {
    dits.emplace_back(cours, afficher);
  };
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
  EXPECT_EQ(dits, (std::vector<std::pair<std::uint32_t, bool>>{{c, false}, {c, true}}));

  dits.clear();
  const std::uint32_t d = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(5, true, false, {d}));
  const std::vector<std::uint32_t> r = Repar::ResultatsRepartition();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(dits, (std::vector<std::pair<std::uint32_t, bool>>{{d, false}, {r[0], true}, {r[1], true}}));

  dits.clear();
  const std::uint32_t e = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {e}));
  EXPECT_TRUE(dits.empty());
  Repar::ServicesGrilles = {};
}

// Kind 5: the course gives way to independent courses, one per teacher.
TEST_F(RepartitionCours, ARunOfKindFiveReplacesTheCourseByIndependentCourses) {
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(5, true, false, {c}));
  EXPECT_FALSE(WinCours::ExisteCours(c));
  const std::vector<std::uint32_t> r = Repar::ResultatsRepartition();
  ASSERT_EQ(r.size(), 2u);
  for (std::uint32_t n : r) {
    EXPECT_EQ(WinCours::Unite().Valeur(n, &TCours::Parente), WinCours::CoursSimple);
    EXPECT_EQ(WinCours::Unite().Valeur(n, &TCours::ModeRepartition), Repar::ModeAucun);
  }
  EXPECT_EQ(LireFils(r[0]).professeur, dupont_);
  EXPECT_EQ(LireFils(r[1]).professeur, martin_);
  EXPECT_EQ(LireFils(r[0]).parties, std::vector<std::string>{"P1"});
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A preview (kind 1) undone leaves every table it touched as it was.
TEST_F(RepartitionCours, APreviewUndoneLeavesEveryTableAsItWas) {
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeAlterne, 4);
  Cours({dupont_}, Repar::ModeAUnProf, 3);
  const auto avant = Image();
  ASSERT_TRUE(Repar::LancerRepartition(1, false, false, {}));
  EXPECT_EQ(FilsDe(c).size(), 4u);
  EXPECT_NE(Image(), avant);
  Repar::AnnulerDerniereRepartition();
  EXPECT_EQ(Image(), avant);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// Regrouping a parent whose two teachers' children hold one class each:
// each teacher's link keeps a precision for the other teacher's class and
// none for its own; the course is simple again at its place, without mode.
TEST_F(RepartitionCours, ACourseRegroupedKeepsItsTeachersSharesAsPrecisionsAndItsPlace) {
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  Lier(c, e_.c5B, L::Classe);
  ASSERT_TRUE(L::AllerALaRelationDuCours(c, L::Professeur, martin_));
  const std::uint32_t lienMartin = L::Unite().NumeroCourant();
  ASSERT_TRUE(L::AllerALaRelationDuCours(c, L::Professeur, dupont_));
  const std::uint32_t lienDupont = L::Unite().NumeroCourant();
  ASSERT_TRUE(WinPrecision::CreerPrecision(lienMartin, c, martin_, e_.c6A, L::Classe));
  ASSERT_TRUE(WinPrecision::CreerPrecision(lienDupont, c, dupont_, e_.c5B, L::Classe));
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
  ASSERT_EQ(WinRelationCours::CoursFils(c).size(), 2u);
  // The precisions go: the regrouping makes them again from the children.
  ASSERT_TRUE(WinPrecision::SupprimerPrecision(
      WinPrecision::PrecisionsDe(c, L::Classe, e_.c6A).front().Numero));
  ASSERT_TRUE(WinPrecision::SupprimerPrecision(
      WinPrecision::PrecisionsDe(c, L::Classe, e_.c5B).front().Numero));

  EXPECT_EQ(Repar::DepersonnaliserCours(1, {c}), std::vector<std::uint32_t>{c});
  EXPECT_TRUE(WinRelationCours::CoursFils(c).empty());
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Parente), WinCours::CoursSimple);
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::ModeRepartition), Repar::ModeAucun);
  const auto precisions = [&](std::uint32_t classe) {
    std::vector<std::uint32_t> profs;
    for (const auto& p : WinPrecision::PrecisionsDe(c, L::Classe, classe))
      profs.push_back(WinPrecision::Unite().Valeur(p.Numero, &TPrecision::Professeur));
    return profs;
  };
  EXPECT_EQ(precisions(e_.c6A), std::vector<std::uint32_t>{martin_});
  EXPECT_EQ(precisions(e_.c5B), std::vector<std::uint32_t>{dupont_});
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // A course that is no parent is not treated, and the user is told.
  reponses_.Repondre(mrOk);
  EXPECT_TRUE(Repar::DepersonnaliserCours(1, {c}).empty());
  ASSERT_FALSE(Textes().empty());
  EXPECT_EQ(Textes().back(), "Aucun cours n'a été traité.");
}

// A course whose partition cannot be made (the default class takes none)
// is not split and is reported, rather than given children that would
// each take the whole class.
TEST_F(RepartitionCours, ACourseWhosePartitionCannotBeMadeIsReportedNotSplit) {
  const std::uint32_t c = NouveauCours();
  Lier(c, WinClasse::NumeroClasseParDefaut(), L::Classe);
  Lier(c, dupont_, L::Professeur);
  Lier(c, martin_, L::Professeur);
  Fixer(c, &TCours::ModeRepartition, Repar::ModeSimple);
  Fixer(c, &TCours::EstExtrait, true);
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(Repar::LancerRepartition(3, true, false, {c}));
  EXPECT_EQ(Repar::CoursNonRepartis(), std::vector<std::uint32_t>{c});
  EXPECT_TRUE(WinRelationCours::CoursFils(c).empty());
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Parente), WinCours::CoursSimple);
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_EQ(Textes()[0],
            "Un cours n'a pas pu être réparti : une partition ou une partie de classe n'a pas pu "
            "être créée.");
}

// The parts a preview made are known as such until it is undone.
TEST_F(RepartitionCours, ThePartsAPreviewMadeAreKnownUntilItIsUndone) {
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {c}));
  std::vector<std::uint32_t> parties;
  for (std::uint32_t f : WinRelationCours::CoursFils(c))
    for (std::uint32_t n : L::RelationsDuCours(f, L::PartieDeClasse))
      parties.push_back(L::RessourceRelation(n));
  ASSERT_EQ(parties.size(), 2u);
  for (std::uint32_t p : parties) EXPECT_TRUE(Repar::PartieCreeeParDerniereRepartition(p));
  EXPECT_FALSE(Repar::PartieCreeeParDerniereRepartition(e_.anglais));
  Repar::AnnulerDerniereRepartition();
  for (std::uint32_t p : parties) {
    EXPECT_FALSE(Repar::PartieCreeeParDerniereRepartition(p));
    EXPECT_FALSE(WinPartieDeClasse::ExistePartieDeClasse(p));
  }
}

// A parent of mode 4 and two teachers has eight children; with one of them
// gone its distribution is out of date.
TEST_F(RepartitionCours, AParentMissingAChildHasAWrongNumberOfChildren) {
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeAlterneQ, 2);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
  const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(c);
  ASSERT_EQ(fils.size(), 8u);
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  EXPECT_FALSE(Repar::NombreDeFilsIncorrect());
  ASSERT_TRUE(WinCours::SupprimerCours(fils.back(), true));
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  EXPECT_TRUE(Repar::NombreDeFilsIncorrect());
}

// Whether a distributed course's children still follow its precisions and
// mode, after one change made to it by hand. The check runs a preview on a
// copy and leaves every table as it was, and the user's own last run can
// still be undone after it.
TEST_F(RepartitionCours, AChangedDistributionIsOutOfDateAndTheCheckLeavesNothingBehind) {
  struct Cas {
    const char* nom;
    std::uint8_t mode;
    std::vector<std::uint32_t> profs;
    std::int32_t duree;
    // The change made after the split (the parent, room S1 and class 5B
    // given); none when null.
    void (*changer)(std::uint32_t pere, std::uint32_t salle, std::uint32_t classe);
    bool conforme;
  };
  const Cas cas[] = {
      {"two teachers, simple, untouched", Repar::ModeSimple, {dupont_, martin_}, 2, nullptr, true},
      {"two teachers, alternated, untouched", Repar::ModeAlterne, {dupont_, martin_}, 2, nullptr,
       true},
      {"one teacher over two parts, untouched", Repar::ModeAUnProf, {dupont_}, 3, nullptr, true},
      {"a child deleted", Repar::ModeSimple, {dupont_, martin_}, 2,
       [](std::uint32_t pere, std::uint32_t, std::uint32_t) {
         ASSERT_TRUE(WinCours::SupprimerCours(WinRelationCours::CoursFils(pere).back(), true));
       },
       false},
      {"a room given to one child", Repar::ModeSimple, {dupont_, martin_}, 2,
       [](std::uint32_t pere, std::uint32_t salle, std::uint32_t) {
         Lier(WinRelationCours::CoursFils(pere).front(), salle, L::Salle);
       },
       false},
      {"a child moved within its parent", Repar::ModeAlterne, {dupont_, martin_}, 2,
       [](std::uint32_t pere, std::uint32_t, std::uint32_t) {
         const std::uint32_t f = WinRelationCours::CoursFils(pere).front();
         Fixer(f, &TCours::Place, WinCours::Unite().Valeur(f, &TCours::Place) + 1);
       },
       false},
      {"a second class, the children without it", Repar::ModeSimple, {dupont_, martin_}, 2,
       [](std::uint32_t pere, std::uint32_t, std::uint32_t classe) { Lier(pere, classe, L::Classe); },
       false},
  };
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    const std::uint32_t c = Cours(x.profs, x.mode, x.duree);
    ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {c}));
    const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(c);
    ASSERT_FALSE(fils.empty());
    if (x.changer) x.changer(c, s1_, e_.c5B);
    const auto avant = Image();
    ASSERT_TRUE(WinCours::AllerAuCours(fils.front()));
    EXPECT_EQ(Repar::DistributionConforme(), x.conforme);
    EXPECT_EQ(Image(), avant) << "the check left something behind";
    // The check names the parent, even asked from a child.
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), c);
    // The user's run is still the one undone.
    Repar::AnnulerDerniereRepartition();
    EXPECT_TRUE(WinRelationCours::CoursFils(c).empty());
    EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Parente), WinCours::CoursSimple);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    WinCours::SupprimerCours(c, true);
  }
}

// The flag the precisions window shows follows the check only when the
// séance editor changed something and the course is not personalised by
// force; once set it goes when the children agree again.
TEST_F(RepartitionCours, TheOutOfDateFlagFollowsTheEditorsChangesOnly) {
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {c}));
  const std::uint32_t fils = WinRelationCours::CoursFils(c).front();
  Lier(fils, s1_, L::Salle);
  Repar::DistributionPerimee = false;
  Repar::ReinitialiserIndicateurs();
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  Repar::ActualiserDistributionPerimee();
  EXPECT_FALSE(Repar::DistributionPerimee) << "nothing changed in the editor";

  Repar::IndicateursPersonnalisation[2] = false;
  Fixer(c, &TCours::PersonnaliseForce, true);
  Repar::ActualiserDistributionPerimee();
  EXPECT_FALSE(Repar::DistributionPerimee) << "personalised by force";

  Fixer(c, &TCours::PersonnaliseForce, false);
  ASSERT_TRUE(WinCours::AllerAuCours(fils));
  Repar::ReevaluerPersonnalisation();
  EXPECT_TRUE(Repar::DistributionPerimee);
  EXPECT_EQ(Repar::IndicateursPersonnalisation[2], true) << "the indicators are reset";

  ASSERT_TRUE(L::AllerALaRelationDuCours(fils, L::Salle, s1_));
  ASSERT_TRUE(L::SupprimerRelationCourante(true, true));
  Repar::IndicateursPersonnalisation[2] = false;
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  Repar::ReevaluerPersonnalisation();
  EXPECT_FALSE(Repar::DistributionPerimee);

  // Séances made by hand (mode 5) are never out of date, whatever they hold.
  Lier(fils, s1_, L::Salle);
  Fixer(c, &TCours::ModeRepartition, Repar::ModePersonnalise);
  Repar::IndicateursPersonnalisation[2] = false;
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  Repar::ReevaluerPersonnalisation();
  EXPECT_FALSE(Repar::DistributionPerimee);
}

// A placed course regrouped goes back to its place when its resources are
// free there for its whole length; when they are not, it keeps its
// children and the user is told.
TEST_F(RepartitionCours, ARegroupedCourseGoesBackToItsPlaceOrKeepsItsChildrenWhenItWouldOverlap) {
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeAlterne, 2);
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  WinCours::PlacerCoursCourant(WinCours::Pose, true, WinCours::DomaineAttenduCoursCourant(),
                               WinFrequence::SemaineAB, 10);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
  ASSERT_EQ(WinRelationCours::CoursFils(c).size(), 4u);
  EXPECT_EQ(Repar::DepersonnaliserCours(1, {c}), std::vector<std::uint32_t>{c});
  EXPECT_EQ(WinCours::EtatCours(c), WinCours::Pose);
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Place), 10);
  EXPECT_TRUE(WinRelationCours::CoursFils(c).empty());

  // Distributed again, with Martin busy at its second place elsewhere.
  Fixer(c, &TCours::ModeRepartition, Repar::ModeAlterne);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
  const std::uint32_t autre = NouveauCours();
  Lier(autre, martin_, L::Professeur);
  Lier(autre, e_.c5B, L::Classe);
  Fixer(autre, &TCours::Duree, std::int32_t{1});
  ASSERT_TRUE(WinCours::AllerAuCours(autre));
  WinCours::PlacerCoursCourant(WinCours::Pose, true, WinCours::DomaineAttenduCoursCourant(),
                               WinFrequence::SemaineAB, 11);
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_TRUE(Repar::DepersonnaliserCours(1, {c}).empty());
  EXPECT_EQ(WinRelationCours::CoursFils(c).size(), 4u);
  EXPECT_EQ(WinCours::EtatCours(c), WinCours::Pose);
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Place), 10);
  ASSERT_GE(Textes().size(), 1u);
  EXPECT_EQ(Textes()[0],
            "Le cours regroupé chevaucherait un autre cours : il garde sa répartition.\n"
            "Retirez-le de la grille pour pouvoir supprimer son mode de répartition.");
}

// Writing the distribution into a child course goes through its parent:
// the teacher given to the child's service replaces his predecessor in the
// parent and in that child, the sibling keeps its teacher, and the
// sibling's service, its course already written, is not written twice.
TEST_F(RepartitionCours, AChildCourseIsWrittenThroughItsParentWithItsSiblings) {
  namespace SR = WinServiceRepartition;
  namespace RK = WinRelationServiceRepartCours;
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {c}));
  const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(c);
  ASSERT_EQ(fils.size(), 2u);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Durand", "A"));
  const std::uint32_t durand = WinProfesseur::Unite().NumeroCourant();
  SR::MettreAJourRepartition();
  // Each child's service given: Dupont's to Durand, Martin's to Martin.
  std::uint32_t services = 0;
  RK::Unite().Parcourir(0, [&] {
    const TRelationServiceRepartCours k = *RK::Unite().Tampon();
    EXPECT_NE(k.Cours, c) << "a parent gives no service";
    TGardePosition garde(SR::Unite());
    if (SR::Unite().AllerA(k.ServiceRepart)) {
      SR::Unite().Tampon()->Professeur = k.Professeur == dupont_ ? durand : k.Professeur;
      SR::Unite().Tampon()->EtatService = SR::Attribue;
      EXPECT_TRUE(Xi::Modifier(SR::Unite().Handle()));
      ++services;
    }
    return false;
  });
  ASSERT_EQ(services, 2u);
  std::vector<std::uint32_t> refuses;
  EXPECT_EQ(WinAffRepartition::AppliquerRepartition(false, &refuses), 2);
  EXPECT_TRUE(refuses.empty());
  auto profs = [](std::uint32_t cours) {
    std::vector<std::uint32_t> v;
    for (std::uint32_t n : L::RelationsDuCours(cours, L::Professeur)) v.push_back(L::RessourceRelation(n));
    std::sort(v.begin(), v.end());
    return v;
  };
  std::vector<std::uint32_t> attendus{durand, martin_};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(profs(c), attendus);
  std::vector<std::vector<std::uint32_t>> parFils;
  for (std::uint32_t f : fils) parFils.push_back(profs(f));
  std::sort(parFils.begin(), parFils.end());
  std::vector<std::vector<std::uint32_t>> attendusFils{{durand}, {martin_}};
  std::sort(attendusFils.begin(), attendusFils.end());
  EXPECT_EQ(parFils, attendusFils);
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Etat), WinCours::NonPlace);
}

// A group, class or part given to a distributed course's séance: the
// teachers' precisions follow when one change of them makes a preview give
// each teacher what his séances hold, and nothing of the course changes
// when none does. The copy the attempts split leaves nothing behind.
TEST_F(RepartitionCours, APrecisionIsCompletedWhenOneChangeGivesWhatTheSeancesHold) {
  // The precisions of a course as (teacher, genre, resource).
  using TPrecisions = std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>>;
  const auto precisions = [](std::uint32_t cours) {
    TPrecisions r;
    WinPrecision::Unite().Parcourir(0, [&] {
      const TPrecision& p = *WinPrecision::Unite().Tampon();
      if (p.Cours == cours) r.emplace_back(p.Professeur, p.GenreRessource, p.Ressource);
      return false;
    });
    std::sort(r.begin(), r.end());
    return r;
  };
  const auto lien = [](std::uint32_t cours, std::uint32_t prof) {
    EXPECT_TRUE(L::AllerALaRelationDuCours(cours, L::Professeur, prof));
    return L::Unite().NumeroCourant();
  };
  // The child of a teacher.
  const auto fils = [](std::uint32_t pere, std::uint32_t prof) {
    for (std::uint32_t f : WinRelationCours::CoursFils(pere))
      if (LireFils(f).professeur == prof) return f;
    return 0u;
  };
  struct Cas {
    const char* nom;
    // Parts Anglais and Allemand of 6A instead of the class, Anglais
    // withdrawn from Martin and Allemand from Dupont; the resource then
    // part G1, else class 5B.
    bool parties;
    // Class 5B in the course before the split, withdrawn from both.
    bool retireeDesDeux;
    // After the split: which teacher's séance gets the resource (the
    // course gets it too unless it had it).
    bool aDupont, aMartin;
    bool reussi;
    // The precisions for the resource after, besides those before: Dupont's
    // or Martin's, made (true) or gone (false).
    std::vector<std::pair<bool /*Dupont*/, bool /*made*/>> attendues;
  };
  const Cas cas[] = {
      {"class 5B added, given to Dupont's séance: withdrawn from Martin", false, false, true,
       false, true, {{false, true}}},
      {"class 5B added, given to Martin's séance: withdrawn from Dupont", false, false, false,
       true, true, {{true, true}}},
      {"class 5B added, given to no séance: no change gives that", false, false, false, false,
       false, {}},
      {"class 5B withdrawn from both, given to Dupont's séance: his precision goes", false, true,
       true, false, true, {{true, false}}},
      {"part G1 added, given to Martin's séance: withdrawn from Dupont", true, false, false, true,
       true, {{true, true}}},
      {"part G1 added, given to Dupont's séance: only the first teacher is tried", true, false,
       true, false, false, {}},
  };
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    std::uint32_t c = 0;
    std::uint32_t r = e_.c5B;
    std::uint8_t genre = L::Classe;
    if (x.parties) {
      c = NouveauCours();
      Lier(c, e_.anglais, L::PartieDeClasse);
      Lier(c, e_.allemand, L::PartieDeClasse);
      for (std::uint32_t p : {dupont_, martin_}) Lier(c, p, L::Professeur);
      Fixer(c, &TCours::ModeRepartition, Repar::ModeSimple);
      Fixer(c, &TCours::Duree, 2);
      Fixer(c, &TCours::EstExtrait, true);
      ASSERT_TRUE(WinPrecision::CreerPrecision(lien(c, martin_), c, martin_, e_.anglais,
                                               L::PartieDeClasse));
      ASSERT_TRUE(WinPrecision::CreerPrecision(lien(c, dupont_), c, dupont_, e_.allemand,
                                               L::PartieDeClasse));
      r = e_.g1;
      genre = L::PartieDeClasse;
    } else {
      c = Cours({dupont_, martin_}, Repar::ModeSimple);
    }
    if (x.retireeDesDeux) {
      Lier(c, r, genre);
      for (std::uint32_t p : {dupont_, martin_})
        ASSERT_TRUE(WinPrecision::CreerPrecision(lien(c, p), c, p, r, genre));
    }
    ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {c}));
    Repar::OublierDerniereRepartition();
    ASSERT_EQ(WinRelationCours::CoursFils(c).size(), 2u);
    if (!x.retireeDesDeux) Lier(c, r, genre);
    if (x.aDupont) Lier(fils(c, dupont_), r, genre);
    if (x.aMartin) Lier(fils(c, martin_), r, genre);
    const TPrecisions avant = precisions(c);
    auto image = Image();
    image.erase("PRECISION");
    const std::uint32_t courant = fils(c, dupont_);
    ASSERT_TRUE(WinCours::AllerAuCours(courant));
    EXPECT_EQ(Repar::CompleterPrecisionsRessource(genre, r), x.reussi);
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), courant);
    auto apres = Image();
    apres.erase("PRECISION");
    EXPECT_EQ(apres, image) << "the attempts left something behind";
    TPrecisions attendu = avant;
    for (const auto& [dupont, garde] : x.attendues) {
      const auto p = std::make_tuple(dupont ? dupont_ : martin_, genre, r);
      if (garde) attendu.push_back(p);
      else std::erase(attendu, p);
    }
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(precisions(c), attendu);
    if (x.reussi) {
      ASSERT_TRUE(WinCours::AllerAuCours(c));
      EXPECT_TRUE(Repar::DistributionConforme()) << "the séances follow the precisions again";
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    WinCours::SupprimerCours(c, true);
  }
}

// The séance editor giving a class to a séance: the precision that lets
// the séances follow is made, and the course is not out of date; a class
// taken out completes nothing.
TEST_F(RepartitionCours, AClassGivenToASeanceIsWithdrawnFromTheOtherTeacher) {
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  const std::uint32_t c = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {c}));
  Repar::OublierDerniereRepartition();
  std::uint32_t seanceDupont = 0;
  for (std::uint32_t f : WinRelationCours::CoursFils(c))
    if (LireFils(f).professeur == dupont_) seanceDupont = f;
  ASSERT_NE(seanceDupont, 0u);
  Lier(c, e_.c5B, L::Classe);
  Lier(seanceDupont, e_.c5B, L::Classe);
  ASSERT_TRUE(L::AllerALaRelationDuCours(c, L::Professeur, martin_));
  const std::uint32_t lienMartin = L::Unite().NumeroCourant();
  for (const bool nouvelle : {false, true}) {
    SCOPED_TRACE(nouvelle);
    Repar::DistributionPerimee = false;
    Repar::IndicateursPersonnalisation[1] = false;
    ASSERT_TRUE(WinCours::AllerAuCours(seanceDupont));
    Repar::ActualiserApresChangementEleves(nouvelle, e_.c5B, L::Classe, dupont_);
    EXPECT_EQ(WinPrecision::ExistePrecision(lienMartin, L::Classe, e_.c5B), nouvelle);
    EXPECT_EQ(Repar::DistributionPerimee, !nouvelle);
  }
}

// The gathering the precisions window asks when a mode is chosen for
// several courses: the courses a run would treat. Outside kind 5 a part
// left to several teachers is withdrawn from each teacher's link instead of
// leaving the course out; nothing is split, no other table changes, and the
// preview made before keeps its children and its undo.
TEST_F(RepartitionCours, GatheringTheCoursesToTreatCompletesTheirPrecisions) {
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Durand", "A"));
  const std::uint32_t durand = WinProfesseur::Unite().NumeroCourant();
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    std::uint8_t mode;
    std::vector<std::uint32_t> profs;
    std::int32_t duree;
    bool partieOuverte;
    bool traite;
    std::size_t precisions;  // the course's precisions after
  };
  const Cas cas[] = {
      {"a part left to both teachers", 1, Repar::ModeSimple, {dupont_, martin_}, 2, true, true, 2},
      {"a part left to three teachers", 1, Repar::ModeSimple, {dupont_, martin_, durand}, 2, true,
       true, 3},
      {"precisions complete", 1, Repar::ModeSimple, {dupont_, martin_}, 2, false, true, 0},
      {"one teacher over his class and part", 1, Repar::ModeAUnProf, {dupont_}, 2, true, true, 0},
      {"a run of kind 5 completes nothing", 5, Repar::ModeSimple, {dupont_, martin_}, 2, true,
       false, 0},
      {"completed, then left out for its duration", 1, Repar::ModeAlterne, {dupont_, martin_}, 1,
       true, false, 2},
      {"completed, then left out without mode", 1, Repar::ModeAucun, {dupont_, martin_}, 2, true,
       false, 2},
  };
  const std::uint32_t apercu = Cours({dupont_, martin_}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {apercu}));
  const std::vector<std::uint32_t> resultats = Repar::ResultatsRepartition();
  ASSERT_EQ(resultats.size(), 2u);
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    const std::uint32_t c = Cours(x.profs, x.mode, x.duree);
    if (x.partieOuverte) Lier(c, e_.anglais, L::PartieDeClasse);
    auto avant = Image();
    const std::vector<std::uint32_t> liste = Repar::ListerCoursARepartir(x.genre, {c, apercu});
    EXPECT_EQ(liste, x.traite ? std::vector<std::uint32_t>{c} : std::vector<std::uint32_t>{})
        << "the preview's parent is no course to treat";
    std::size_t precisions = 0;
    for (std::uint32_t lien : L::RelationsDuCours(c, L::Professeur)) {
      precisions += WinPrecision::ExistePrecision(lien, L::PartieDeClasse, e_.anglais);
      EXPECT_EQ(WinPrecision::ExistePrecision(lien, L::PartieDeClasse, e_.anglais),
                x.precisions != 0);
    }
    EXPECT_EQ(precisions, x.precisions);
    auto apres = Image();
    avant.erase("PRECISION");
    apres.erase("PRECISION");
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(Repar::ResultatsRepartition(), resultats);
    EXPECT_TRUE(WinRelationCours::CoursFils(c).empty());
    WinCours::SupprimerCours(c, true);
  }
  Repar::AnnulerDerniereRepartition();
  EXPECT_TRUE(WinRelationCours::CoursFils(apercu).empty()) << "the preview keeps its undo";
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// Why a preview of a course in a mode makes no child: the reason the
// precisions window shows.
TEST_F(RepartitionCours, APreviewRefusedSaysWhy) {
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> profs;
    std::uint8_t mode;
    std::int32_t duree;
    bool groupeOuvert;
    Repar::TRefusApercu attendu;
  };
  const Cas cas[] = {
      {"two teachers, simple", {dupont_, martin_}, Repar::ModeSimple, 2, false,
       Repar::TRefusApercu::Aucun},
      {"a group left to both teachers", {dupont_, martin_}, Repar::ModeSimple, 2, true,
       Repar::TRefusApercu::Precisions},
      {"alternated over more teachers than places", {dupont_, martin_}, Repar::ModeAlterne, 1,
       false, Repar::TRefusApercu::DureeTropCourte},
      {"one teacher in a mode of several", {dupont_}, Repar::ModeSimple, 2, false,
       Repar::TRefusApercu::Professeurs},
      {"two teachers in a mode of one", {dupont_, martin_}, Repar::ModeAUnProf, 2, false,
       Repar::TRefusApercu::RessourcesInadaptees},
      {"one teacher, one class, one place, alternated over its halves", {dupont_},
       Repar::ModeAUnProf, 1, false, Repar::TRefusApercu::DureeTropCourte},
      {"no mode", {dupont_, martin_}, Repar::ModeAucun, 2, false,
       Repar::TRefusApercu::ModeImpossible},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    const std::uint32_t c = Cours(x.profs, x.mode, x.duree);
    if (x.groupeOuvert) Lier(c, e_.soutien, L::Groupe);
    EXPECT_EQ(Repar::RefusApercu(c, x.mode), x.attendu);
    WinCours::SupprimerCours(c, true);
  }
}

}  // namespace
}  // namespace zem::tests
