// The courses of a base whose count of possible places may be stale
// outside a calculation: those a change of a course or of a resource's
// courses marks are evaluated again on the engine's model when a screen
// reads the count, which their record then holds; the others keep theirs.

#include <gtest/gtest.h>

#include <cstdint>

#include "EcoleDeLaBase.h"

#include "framework/noyau/Patience.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "solver/modele/Semaines.h"

namespace zem {
namespace {

using namespace tests;
namespace R = ReevaluationDeLaBase;
namespace RCR = WinRelationCoursRessource;

class ReevaluationDeLaBaseTest : public EcoleDeLaBase {
 protected:
  void SetUp() override {
    EcoleDeLaBase::SetUp();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    // Teacher T teaches A (off the grid) and B (placed at the start of
    // Monday) to two classes; teacher U teaches C to a third.
    const std::uint32_t m = Matiere();
    t_ = Professeur();
    u_ = Professeur();
    const std::uint32_t k1 = Classe(), k2 = Classe(), k3 = Classe();
    a_ = Cours(m, 2, {{RCR::Professeur, t_}, {RCR::Classe, k1}});
    b_ = Cours(m, 2, {{RCR::Professeur, t_}, {RCR::Classe, k2}});
    c_ = Cours(m, 2, {{RCR::Professeur, u_}, {RCR::Classe, k3}});
    Placer(b_, 0);
    R::Vider();
  }
  void TearDown() override {
    R::Vider();
    ModeleDeLaBase::OublierModelePartage();
    EcoleDeLaBase::TearDown();
  }

  static std::int32_t Stocke(std::uint32_t cours) {
    return WinCours::Unite().Valeur(cours, &TCours::NbPlacesPossibles);
  }
  // What a new evaluation of the course on the base as it stands counts.
  static std::int32_t Compte(std::uint32_t cours) {
    TPlacementManuel e;
    EXPECT_TRUE(e.Evaluer(cours, Hebdo::DepuisDomaine(WinDomaine::AnneeComplete)));
    return e.NombrePlacesPossibles();
  }
  static void Retirer(std::uint32_t cours) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    const TCours k = *WinCours::Unite().Tampon();
    WinCours::PlacerCoursCourant(WinCours::NonPlace, k.EstExtrait, k.DomainePotentiel,
                                 WinFrequence::SemaineAB, k.Place);
  }

  std::uint32_t t_ = 0, u_ = 0, a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(ReevaluationDeLaBaseTest, ACourseMarkedIsCountedAgainWhenReadAndTheOthersKeepTheirCount) {
  ASSERT_TRUE(R::EvaluerCours(a_));
  const std::int32_t avec = Stocke(a_);
  EXPECT_EQ(avec, Compte(a_));
  EXPECT_GT(avec, 0);
  const std::int32_t deC = (R::EvaluerCours(c_), Stocke(c_));

  // B leaves the grid: A may now take B's places, but nothing said so.
  Retirer(b_);
  R::ReevaluerCoursSiMarque(a_);
  EXPECT_EQ(Stocke(a_), avec);

  // T's courses told: A is counted again once read, C (another teacher's)
  // is not marked and keeps its count.
  R::AjouterCoursDesRessourcesLiees(RCR::Professeur, t_, WinDomaine::AnneeComplete);
  EXPECT_TRUE(R::EstMarque(a_));
  EXPECT_TRUE(R::EstMarque(b_));
  EXPECT_FALSE(R::EstMarque(c_));
  R::ReevaluerCoursSiMarque(a_);
  EXPECT_FALSE(R::EstMarque(a_));
  // Every course marked went with it, on the same reading.
  EXPECT_FALSE(R::EstMarque(b_));
  EXPECT_GT(Stocke(a_), avec);
  EXPECT_EQ(Stocke(a_), Compte(a_));
  EXPECT_EQ(Stocke(b_), Compte(b_));
  EXPECT_EQ(Stocke(c_), deC);
}

TEST_F(ReevaluationDeLaBaseTest, AChildMarksItsFatherAndAClassCouncilIsNeverMarked) {
  const std::uint32_t m = Matiere();
  const std::uint32_t pere = Cours(m, 2, {{RCR::Professeur, u_}});
  const std::uint32_t fils = Cours(m, 2, {{RCR::Professeur, u_}});
  Enfant(pere, fils, 0);
  R::AjouterCours(fils);
  EXPECT_TRUE(R::EstMarque(pere));
  EXPECT_FALSE(R::EstMarque(fils));

  ASSERT_TRUE(WinCours::CreerCours(WinCours::ConseilDeClasse, m,
                                   WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t conseil = WinCours::Unite().NumeroCourant();
  R::AjouterCours(conseil);
  EXPECT_FALSE(R::EstMarque(conseil));
  EXPECT_FALSE(R::EvaluerCours(conseil));
}

TEST_F(ReevaluationDeLaBaseTest, TheMarksWaitWhileALongPieceOfWorkRuns) {
  R::AjouterCours(a_);
  {
    Patience::TTraitementEnCours traitement;
    R::ReevaluerCoursSiMarque(a_);
    EXPECT_TRUE(R::EstMarque(a_));
  }
  R::ReevaluerCoursSiMarque(a_);
  EXPECT_FALSE(R::EstMarque(a_));
  EXPECT_EQ(Stocke(a_), Compte(a_));
}

// The resources' changes of a course tell the courses to evaluate again:
// those the old teacher keeps, those of the new one, and the course itself.
TEST_F(ReevaluationDeLaBaseTest, AResourceReplacedInACourseMarksTheCoursesOfTheOldAndOfTheNew) {
  ASSERT_TRUE(WinCours::AllerAuCours(a_));
  ASSERT_TRUE(WinServiceRepartition::RemplacerRessourceDuCours(
      RCR::Professeur, t_, 1, u_, WinCours::Unite().Tampon()->Place, WinDomaine::AnneeComplete,
      false));
  EXPECT_TRUE(R::EstMarque(a_));
  EXPECT_TRUE(R::EstMarque(b_));  // T's, left
  EXPECT_TRUE(R::EstMarque(c_));  // U's, joined
}

// Courses adapted to new weeks of the year: every course may have changed,
// or only those the adaptation marked itself.
TEST_F(ReevaluationDeLaBaseTest, AfterTheCoursesWereAdaptedEveryCourseIsCountedAgainWhenAsked) {
  ASSERT_TRUE(WinCours::ServicesFormes.ApresAdaptation);
  WinCours::ServicesFormes.ApresAdaptation(false);
  EXPECT_FALSE(R::EstMarque(a_));
  WinCours::ServicesFormes.ApresAdaptation(true);
  for (const std::uint32_t c : {a_, b_, c_}) EXPECT_TRUE(R::EstMarque(c)) << c;
}

}  // namespace
}  // namespace zem
