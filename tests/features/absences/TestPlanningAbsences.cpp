// The planning of absences: the classes and parts that lose courses on one
// day, from the absences with nothing decided or cancelled.

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinPlanningAbsences.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"

namespace zem::tests {
namespace {

namespace PA = WinPlanningAbsences;
namespace RCR = WinRelationCoursRessource;
namespace GC = WinRelationGroupeComposante;

class PlanningAbsences : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    for (const char* nom : {"3A", "3B"}) {
      ASSERT_TRUE(WinClasse::CreerClasse(nom));
      classes_.push_back(WinClasse::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinPartition::CreerPartition("Demi", classes_[0], false));
    ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("3A-G1", classes_[0],
                                                       WinPartition::Unite().NumeroCourant(), false));
    partie_ = WinPartieDeClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinGroupe::CreerGroupe("Latin"));
    groupe_ = WinGroupe::Unite().NumeroCourant();
    WA::SemainesPlanningAbsences = TypeDomaineHebdomadaire{};
    WA::SemainesPlanningAbsences.Inclure(3);
  }
  void TearDown() override {
    WA::InitialiserSemainesAffichees();
    Absen::TearDown();
  }
  // A course of every week, of the teachers, with a resource.
  std::uint32_t CoursDe(std::vector<std::uint32_t> profs, std::int32_t place, std::int32_t duree,
                        std::uint8_t genre, std::uint32_t ressource, bool co = false) {
    const std::uint32_t n = Cours(profs, place, duree, co);
    EXPECT_TRUE(WinCours::AllerAuCours(n));
    WinCours::Unite().Tampon()->Periode = WinFrequence::SemaineAB;
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    EXPECT_TRUE(RCR::CreerRelation(n, ressource, genre, TypeDomaineHebdomadaire::Intervalle(1, 52)));
    return n;
  }
  static std::int32_t C(std::int32_t g, int semaine = 3) {
    return WA::PlaceAbsenceDePlaceGrille(g, semaine);
  }
  // The rows of Tuesday as "name:first-last" (grid places of the day).
  std::vector<std::string> Mardi_(bool deployees = false) {
    std::vector<std::string> v;
    for (const TEntreePlanningAbsences& e : PA::PlanningDuJour(1, deployees))
      v.push_back(e.NomRessource + (e.Partiel ? "*" : "") + ":" +
                  std::to_string(e.PlaceDebut - Mardi) + "-" + std::to_string(e.PlaceFin - Mardi));
    return v;
  }

  std::vector<std::uint32_t> classes_;
  std::uint32_t partie_ = 0, groupe_ = 0;
};

TEST_F(PlanningAbsences, ACourseIsLostWhenNothingIsDecidedOrItIsCancelled) {
  CoursDe({dupont_}, Mardi + 4, 2, RCR::Classe, classes_[0]);
  struct Cas {
    const char* nom;
    std::int32_t decision;
    std::vector<std::string> lignes;
  };
  for (const Cas& k : {Cas{"nothing decided", 0, {"3A:4-5"}},
                       Cas{"a substitute", static_cast<std::int32_t>(martin_), {}},
                       Cas{"supervised study", -1, {}},
                       Cas{"cancelled", -2, {"3A:4-5"}}}) {
    SCOPED_TRACE(k.nom);
    A::SupprimerToutesLesAbsences();
    Absence(dupont_, C(Mardi + 2), C(Mardi + 5), k.decision);
    EXPECT_EQ(Mardi_(), k.lignes);
  }
  // Only the places of the course inside the absence, and nothing on
  // another day or in another week.
  A::SupprimerToutesLesAbsences();
  Absence(dupont_, C(Mardi + 5), C(Mercredi + 3));
  EXPECT_EQ(Mardi_(), (std::vector<std::string>{"3A:5-5"}));
  A::SupprimerToutesLesAbsences();
  Absence(dupont_, C(Mardi, 4), C(Mardi + 9, 4));
  EXPECT_TRUE(Mardi_().empty());
}

TEST_F(PlanningAbsences, AGroupGivesEachComponentAndAPartItsClass) {
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe_, classes_[1], GC::GenreClasse));
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe_, partie_, GC::GenrePartie));
  CoursDe({dupont_}, Mardi + 1, 2, RCR::Groupe, groupe_);
  Absence(dupont_, C(Mardi), C(Mardi + 9));
  // Neither class is linked to the course as itself: partial class rows.
  EXPECT_EQ(Mardi_(false), (std::vector<std::string>{"3A*:1-2", "3B*:1-2"}));
  EXPECT_EQ(Mardi_(true), (std::vector<std::string>{"3A*:1-2", "3A-G1:1-2", "3B*:1-2"}));
  const auto lignes = PA::LignesPlanning(PA::PlanningDuJour(1, true));
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[1].Genre, RCR::PartieDeClasse);
}

TEST_F(PlanningAbsences, ACoTaughtCourseIsLostOnlyWhenNobodyHoldsIt) {
  CoursDe({dupont_, martin_}, Mardi + 2, 2, RCR::Classe, classes_[0], true);
  Absence(dupont_, C(Mardi), C(Mardi + 9));
  EXPECT_TRUE(Mardi_().empty()) << "maintained by Martin";
  Absence(martin_, C(Mardi), C(Mardi + 9));
  EXPECT_EQ(Mardi_(), (std::vector<std::string>{"3A:2-3"})) << "both absent";
}

TEST_F(PlanningAbsences, ContiguousPiecesOfOneCourseMakeOneEntry) {
  // Two absences of Dupont, one after the other, over one course.
  CoursDe({dupont_}, Mardi + 3, 4, RCR::Classe, classes_[0]);
  Absence(dupont_, C(Mardi + 3), C(Mardi + 4));
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Formation"));
  ASSERT_TRUE(A::CreerAbsence(C(Mardi + 5), C(Mardi + 6), WinMotifAbsence::Unite().NumeroCourant(),
                              dupont_, 0, matiere_));
  EXPECT_EQ(Mardi_(), (std::vector<std::string>{"3A:3-6"}));
}

// The rows' titles: a class in bold when reached through a component or
// when the parts are deployed, a part "<partition> name" in italics, each
// with its head count; a click on a block finds its course.
TEST_F(PlanningAbsences, RowTitlesShowHeadCountsAndBlocksGiveTheirCourse) {
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe_, partie_, GC::GenrePartie));
  const std::uint32_t deGroupe = CoursDe({dupont_}, Mardi + 1, 2, RCR::Groupe, groupe_);
  const std::uint32_t deClasse = CoursDe({martin_}, Mardi + 5, 1, RCR::Classe, classes_[1]);
  for (const auto& [classe, effectif] : {std::pair{classes_[0], 28}, std::pair{classes_[1], 0}}) {
    ASSERT_TRUE(WinClasse::Unite().AllerA(classe));
    WinClasse::Unite().Tampon()->Effectif = effectif;
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }
  ASSERT_TRUE(WinPartieDeClasse::Unite().AllerA(partie_));
  WinPartieDeClasse::Unite().Tampon()->Effectif = 14;
  ASSERT_TRUE(Xi::Modifier(WinPartieDeClasse::Unite().Handle()));
  Absence(dupont_, C(Mardi), C(Mardi + 9));
  Absence(martin_, C(Mardi), C(Mardi + 9));
  struct Cas {
    bool deployees;
    std::vector<std::string> titres;
  };
  for (const Cas& k : {Cas{false, {"3A (28) gras", "3B (0)"}},
                       Cas{true, {"3A (28) gras", "<Demi> 3A-G1 (14) italique", "3B (0) gras"}}}) {
    SCOPED_TRACE(k.deployees);
    const auto entrees = PA::PlanningDuJour(1, k.deployees);
    const auto lignes = PA::LignesPlanning(entrees);
    std::vector<std::string> titres;
    for (const TLignePlanningAbsences& l : lignes) {
      const PA::TTitreLignePlanning t = PA::TitreLigne(l, entrees, k.deployees);
      titres.push_back(t.Nom + " " + t.Effectif + (t.Gras ? " gras" : "") +
                       (t.Italique ? " italique" : ""));
    }
    EXPECT_EQ(titres, k.titres);
    // The blocks: 3A loses the group's course at 1-2, 3B its own at 5.
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(PA::CoursEnPlace(lignes.front(), entrees, 0), 0u);
    EXPECT_EQ(PA::CoursEnPlace(lignes.front(), entrees, 1), deGroupe);
    EXPECT_EQ(PA::CoursEnPlace(lignes.front(), entrees, 2), deGroupe);
    EXPECT_EQ(PA::CoursEnPlace(lignes.front(), entrees, 5), 0u);
    EXPECT_EQ(PA::CoursEnPlace(lignes.back(), entrees, 5), deClasse);
  }
}

}  // namespace
}  // namespace zem::tests
