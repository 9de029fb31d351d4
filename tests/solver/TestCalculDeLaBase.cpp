// A run on the current base as the calculation window drives it: only the
// extracted courses are placed, the courses in failure are put back among
// those to place when asked, and the placements reach the tables, the base
// being marked modified, at the end and at the run's safe points as one
// change; the model read again only when the base changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "CollegeAPlacer.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/OptimisationDeLaBase.h"
#include "solver/control/WinOptim.h"
#include "store/Xi.h"

namespace zem {
namespace {

class CalculDeLaBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::PreparerCollegeAPlacer(base_, 40);
    ASSERT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
    signaler_ = UniteTable::Services.SignalerBaseModifiee;
    UniteTable::Services.SignalerBaseModifiee = [this] { ++modifications_; };
    SemainesEvaluees::Calculer();
    parametres_ = SemainesEvaluees::DeLaBase();
  }
  void TearDown() override {
    UniteTable::Services.SignalerBaseModifiee = signaler_;
    generateur::LibererCollege();
  }
  // The course of that number given a state and an extraction in the tables.
  static void Changer(std::uint32_t cours, std::uint8_t etat, bool extrait) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    const TCours k = *WinCours::Unite().Tampon();
    WinCours::PlacerCoursCourant(etat, extrait, k.DomaineCours, k.Periode, k.Place);
  }

  // The courses whose state, place or week kind differ between the tables
  // and the model.
  static std::vector<std::uint32_t> Differences(const TModelePlacement& m) {
    std::vector<std::uint32_t> d;
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
      if (!m.EstCours(c)) continue;
      const TCours& k = WinCours::Unite().Vue()[c];
      if (k.Etat != m.Etat[c] || k.Place != m.Place[c] || k.Periode != m.Periode[c]) d.push_back(c);
    }
    return d;
  }

  generateur::TBaseGeneree base_;
  TParametresEvaluation parametres_;
  THoteMoteur hote_;
  int modifications_ = 0;
  decltype(UniteTable::Services.SignalerBaseModifiee) signaler_;
};

TEST_F(CalculDeLaBaseTest, TheExtractedCoursesArePlacedAndTheTablesTakeThem) {
  const std::uint32_t horsExtraction = base_.Cours.front();
  Changer(horsExtraction, NonPlace, false);
  TCalculDeLaBase calcul(parametres_, hote_);
  EXPECT_EQ(calcul.Calcul().Extrait[horsExtraction], 0);
  const std::int32_t aPlacer = calcul.Calcul().NbResteAPlacer;
  EXPECT_GT(aPlacer, 20);
  EXPECT_LT(calcul.Calcul().NbResteAPlacer, calcul.Calcul().NbCoursParEtat[NonPlace]);

  calcul.Lancer();
  EXPECT_TRUE(calcul.Ecrit());
  EXPECT_EQ(modifications_, 1);
  EXPECT_EQ(calcul.Calcul().NbResteAPlacer, 0);
  // Each extracted course went through the run: placed or in failure.
  EXPECT_EQ(calcul.Calcul().NbExtraitsParEtat[Pose] + calcul.Calcul().NbExtraitsParEtat[EnEchec],
            aPlacer);
  EXPECT_GT(calcul.Calcul().NbExtraitsParEtat[Pose], aPlacer / 2);
  EXPECT_EQ(calcul.Modele().Etat[horsExtraction], NonPlace);
  const TModelePlacement relu = ModeleDeLaBase::LireModele();
  for (std::uint32_t c = 1; c <= relu.NombreCours(); ++c) {
    if (!relu.EstCours(c)) continue;
    EXPECT_EQ(relu.Etat[c], calcul.Modele().Etat[c]) << c;
    EXPECT_EQ(relu.Place[c], calcul.Modele().Place[c]) << c;
  }
}

// A course left on the closed Wednesday afternoon is taken off by a run and
// placed again elsewhere; a locked one stays, for the checker to report.
TEST_F(CalculDeLaBaseTest, ARunNeverLeavesAMovableCourseOnAHalfDayTheSchoolDoesNotWork) {
  TCalculDeLaBase premier(parametres_, hote_);
  premier.Lancer();
  ASSERT_TRUE(premier.Ecrit());
  const TModelePlacement& m = premier.Modele();
  const TGeometrie& g = m.Geometrie;
  ASSERT_TRUE(m.Parametres.ApresMidisNonTravailles[2]);
  const std::int32_t mercredi = 2 * g.PlacesParJour + m.Parametres.FinDemiPension;
  struct Cas {
    std::uint8_t Etat;
    bool Deplace;
  };
  const Cas cas[] = {{Pose, true}, {Impose, false}};
  std::vector<std::pair<std::uint32_t, Cas>> mis;
  for (const Cas& c : cas)
    for (const std::uint32_t k : base_.Cours) {
      if (m.Etat[k] != Pose || m.Parente[k] != CoursSimple ||
          m.Parametres.FinDemiPension + m.Duree[k] > g.PlacesParJour ||
          std::any_of(mis.begin(), mis.end(), [&](const auto& p) { return p.first == k; }))
        continue;
      ASSERT_TRUE(WinCours::AllerAuCours(k));
      const TCours t = *WinCours::Unite().Tampon();
      WinCours::PlacerCoursCourant(c.Etat, true, t.DomaineCours, t.Periode, mercredi);
      mis.push_back({k, c});
      break;
    }
  ASSERT_EQ(mis.size(), 2u);
  TCalculDeLaBase calcul(parametres_, hote_);
  EXPECT_EQ(CalculDeLaBase::CoursSurDemiJourneeFermee(calcul.Modele(), calcul.Calcul().Extrait),
            std::vector<std::uint32_t>{mis[0].first});
  calcul.Lancer();
  ASSERT_TRUE(calcul.Ecrit());
  for (const auto& [k, c] : mis) {
    SCOPED_TRACE(k);
    const TCours& t = WinCours::Unite().Vue()[k];
    if (c.Deplace) {
      EXPECT_NE(t.Place, mercredi);
      EXPECT_EQ(t.Etat, Pose) << "placed again by the run";
    } else {
      EXPECT_EQ(t.Place, mercredi);
      EXPECT_EQ(t.Etat, Impose);
    }
  }
  EXPECT_TRUE(CalculDeLaBase::CoursSurDemiJourneeFermee(calcul.Modele(), calcul.Calcul().Extrait)
                  .empty());
}

// The generated collège as written to its file, some of its courses placed:
// the courses not placed extracted alone, as a user does before a run. A
// placed course that the run moves out of the way is extracted with it, so
// that the run places it again (or leaves it in failure for the user to
// see): none is left off the grid unseen.
TEST(CalculDeLaBaseExtraction, ACoursePlacedOutsideTheExtractionThatARunDislodgesIsPlacedAgain) {
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::College(base, 360, false, &erreur)) << erreur;
  std::vector<std::uint32_t> places;
  std::size_t aPlacer = 0;
  for (const std::uint32_t c : base.Cours) {
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    TCours& k = *WinCours::Unite().Tampon();
    k.DansDomaine = true;
    k.EstExtrait = !WinCours::EstPlace(k.Etat);
    if (k.Parente != WinCours::CoursFils) {
      if (k.EstExtrait)
        ++aPlacer;
      else
        places.push_back(c);
    }
    Xi::Modifier(WinCours::Unite().Handle());
  }
  ASSERT_GT(aPlacer, 0u);
  THoteMoteur hote;
  SemainesEvaluees::Calculer();
  {
    TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
    calcul.Lancer();
    ASSERT_TRUE(calcul.Ecrit());
  }
  std::size_t deplaces = 0;
  for (const std::uint32_t c : places)
    if (WinCours::ExisteCours(c) && WinCours::Unite().Vue()[c].EstExtrait) ++deplaces;
  // Every course, those a course moved out of the way over some of its terms
  // split into the terms it lost and those it kept (and merged back when
  // they met again at one place): placed, or extracted and in failure, never
  // off the grid and forgotten.
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& k = *WinCours::Unite().Tampon();
    if (k.StatutCours == WinCours::Enseignement && k.Parente != WinCours::CoursFils) {
      EXPECT_TRUE(WinCours::EstPlace(k.Etat) || (k.EstExtrait && k.Etat == EnEchec))
          << WinCours::Unite().NumeroCourant() << " state " << int(k.Etat) << " extracted "
          << k.EstExtrait;
    }
    return false;
  });
  EXPECT_GT(deplaces, 0u) << "no course was moved out of the way: the case is not shown";
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
  generateur::LibererCollege();
}

TEST_F(CalculDeLaBaseTest, TheCoursesInFailureArePutBackAmongThoseToPlace) {
  const std::uint32_t enEchec = base_.Cours.back();
  Changer(enEchec, EnEchec, true);
  TCalculDeLaBase calcul(parametres_, hote_);
  EXPECT_EQ(calcul.Calcul().NbExtraitsParEtat[EnEchec], 1);
  const std::int32_t aPlacer = calcul.Calcul().NbResteAPlacer;
  calcul.PreparerCalcul();
  EXPECT_EQ(calcul.Calcul().NbExtraitsParEtat[EnEchec], 0);
  EXPECT_EQ(calcul.Calcul().NbResteAPlacer, aPlacer + 1);
  EXPECT_EQ(calcul.Modele().Etat[enEchec], NonPlace);
}

TEST_F(CalculDeLaBaseTest, TheFailureGenresFoundReachTheCoursesInTheRunsOwnChange) {
  // A course allowed on neither week of the fortnight can go nowhere, and a
  // placed course keeps the genre an earlier run left on it.
  const std::uint32_t impossible = base_.Cours.front();
  const std::uint32_t ancien = base_.Cours.back();
  ASSERT_TRUE(WinCours::AllerAuCours(impossible));
  WinCours::Unite().Tampon()->ChoixSemaine = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  ASSERT_TRUE(WinCours::AllerAuCours(ancien));
  WinCours::Unite().Tampon()->RaisonEchec = GenreEchecTropCoursMM;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  auto genre = [](std::uint32_t c) {
    EXPECT_TRUE(WinCours::AllerAuCours(c));
    return WinCours::Unite().Tampon()->RaisonEchec;
  };
  Xi::TJournal journal;
  {
    TCalculDeLaBase calcul(parametres_, hote_);
    EXPECT_EQ(calcul.Resolution().RaisonEchec[ancien], GenreEchecTropCoursMM);
    calcul.Calcul().Options.ProfondeurResolution = 2;
    calcul.Lancer();
    ASSERT_TRUE(calcul.Ecrit());
    ASSERT_EQ(calcul.Modele().Etat[impossible], EnEchec);
    const std::uint8_t trouve = calcul.Resolution().RaisonEchec[impossible];
    EXPECT_NE(trouve, GenreEchecIndetermine);
    EXPECT_EQ(genre(impossible), trouve);
    EXPECT_TRUE(EstEtatPlace(calcul.Modele().Etat[ancien]));
    EXPECT_EQ(genre(ancien), GenreEchecTropCoursMM);
    // Read back by the next run on the base.
    TCalculDeLaBase suivant(parametres_, hote_);
    EXPECT_EQ(suivant.Resolution().RaisonEchec[impossible], trouve);
  }
  // One change with the placements: undone with them.
  journal.Annuler();
  EXPECT_EQ(genre(impossible), GenreEchecIndetermine);
  EXPECT_EQ(genre(ancien), GenreEchecTropCoursMM);
}

TEST_F(CalculDeLaBaseTest, TheOptimisationsSortKeysReachTheCoursesWithItsPlacements) {
  {
    TCalculDeLaBase calcul(parametres_, hote_);
    calcul.Lancer();
    ASSERT_TRUE(calcul.Ecrit());
  }
  // A run stopped at its first course: the keys of its first pass.
  struct THoteQuiArrete : THoteMoteur {
    bool InterruptionDemandee() override { return true; }
  } hote;
  auto cles = [] {
    std::vector<std::pair<std::int32_t, std::int32_t>> v;
    const auto vue = WinCours::Unite().Vue();
    for (std::uint32_t c = 1; c <= vue.Nombre(); ++c)
      if (const TCours* k = vue.Si(c)) v.emplace_back(k->ValeurTri1, k->ValeurTri2);
    return v;
  };
  const auto avant = cles();
  Xi::TJournal journal;
  {
    TOptimisationDeLaBase optimisation(parametres_, hote);
    TNiveauDeResolutionOptimisation niveaux;
    optimisation.Lancer(TReglesAmelioration{}, false, niveaux);
    ASSERT_TRUE(optimisation.Ecrit());
    const TResolution& r = optimisation.Resolution();
    ASSERT_EQ(r.PassesOptimisation, 1);
    int negatives = 0;
    for (std::uint32_t c = 1; c < r.ValeurTri1.size(); ++c) {
      if (!WinCours::AllerAuCours(c)) continue;
      EXPECT_EQ(WinCours::Unite().Tampon()->ValeurTri1, r.ValeurTri1[c]) << c;
      EXPECT_EQ(WinCours::Unite().Tampon()->ValeurTri2, r.ValeurTri2[c]) << c;
      if (r.ValeurTri1[c] < 0) ++negatives;
    }
    // The teachers of a collège placed in one go have holes.
    EXPECT_GT(negatives, 0);
  }
  // One change with the placements: undone with them.
  journal.Annuler();
  EXPECT_EQ(cles(), avant);
}

}  // namespace
}  // namespace zem

namespace zem {
namespace {

// A host whose screens follow the courses as they move.
class THoteSuiveur : public THoteMoteur {
 public:
  bool SuitLesCoursDeplaces() override { return true; }
  void CoursDeplaces(const std::vector<std::uint32_t>& cours) override {
    ++Points;
    Deplaces += static_cast<int>(cours.size());
    if (AuPoint) AuPoint();
  }
  int Points = 0;
  int Deplaces = 0;
  std::function<void()> AuPoint;
};

TEST_F(CalculDeLaBaseTest, TheModelIsReadAgainOnlyWhenTheBaseChanged) {
  TCalculDeLaBase calcul(parametres_, hote_);
  const std::uint32_t temoin = base_.Cours[1];
  struct Pas {
    const char* Quoi;
    std::function<void()> Faire;
    bool Relu;
  };
  const std::vector<Pas> pas = {
      {"nothing changed", [] {}, false},
      {"a run written back", [&] { calcul.Lancer(); }, false},
      {"a course's state changed in the tables", [&] { Changer(base_.Cours[2], EnEchec, true); },
       true},
      {"a course taken out of the extraction in the tables",
       [&] { Changer(base_.Cours[3], NonPlace, false); }, true},
  };
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.Quoi);
    // A mark in the model that reading the base again would take away.
    calcul.Calcul().Extrait[temoin] = 0;
    p.Faire();
    if (!calcul.Ecrit()) FAIL() << "the run was not written";
    EXPECT_EQ(calcul.ModeleAJour(), !p.Relu);
    calcul.Actualiser();
    EXPECT_TRUE(calcul.ModeleAJour());
    EXPECT_EQ(calcul.Calcul().Extrait[temoin], p.Relu ? 1 : 0);
    EXPECT_EQ(Differences(calcul.Modele()), std::vector<std::uint32_t>{});
  }
  // A launch reads a changed base first: the course in failure in the
  // tables is known to the run.
  Changer(base_.Cours[4], EnEchec, true);
  calcul.Lancer();
  EXPECT_EQ(calcul.Calcul().NbResteAPlacer, 0);
  EXPECT_EQ(Differences(calcul.Modele()), std::vector<std::uint32_t>{});
}

TEST_F(CalculDeLaBaseTest, AtEachSafePointTheTablesHoldTheCoursesMoved) {
  THoteSuiveur hote;
  TCalculDeLaBase calcul(parametres_, hote);
  std::vector<std::vector<std::uint32_t>> ecarts;
  hote.AuPoint = [&] { ecarts.push_back(Differences(calcul.Modele())); };
  calcul.Lancer();
  EXPECT_TRUE(calcul.Ecrit());
  EXPECT_GT(hote.Points, 1);
  EXPECT_GE(hote.Deplaces, calcul.Calcul().NbExtraitsParEtat[Pose]);
  // Whenever the screens follow, the tables are the model.
  EXPECT_EQ(ecarts, std::vector<std::vector<std::uint32_t>>(ecarts.size()));
  // The run is one change of the base.
  EXPECT_EQ(modifications_, 1);
  EXPECT_EQ(Differences(calcul.Modele()), std::vector<std::uint32_t>{});
}

TEST_F(CalculDeLaBaseTest, AWriteRefusedAtASafePointLeavesTheBaseAsBeforeTheRun) {
  std::vector<TCours> avant;
  for (const std::uint32_t c : base_.Cours) avant.push_back(WinCours::Unite().Vue()[c]);
  THoteSuiveur hote;
  TCalculDeLaBase calcul(parametres_, hote);
  const std::int32_t aPlacer = calcul.Calcul().NbResteAPlacer;
  // From the second safe point on, the course table refuses every update.
  const void* table = WinCours::Unite().Handle();
  hote.AuPoint = [&] {
    if (hote.Points == 1)
      Xi::DefinirInjecteur([table](char operation, const void* handle) {
        return operation == 'M' && handle == table;
      });
  };
  calcul.Lancer();
  Xi::DefinirInjecteur({});
  ASSERT_GT(hote.Points, 1);
  EXPECT_FALSE(calcul.Ecrit());
  EXPECT_EQ(modifications_, 0);
  for (std::size_t i = 0; i < base_.Cours.size(); ++i) {
    const TCours& k = WinCours::Unite().Vue()[base_.Cours[i]];
    EXPECT_EQ(k.Etat, avant[i].Etat) << base_.Cours[i];
    EXPECT_EQ(k.Place, avant[i].Place) << base_.Cours[i];
  }
  // The model is the base's again.
  EXPECT_EQ(calcul.Calcul().NbResteAPlacer, aPlacer);
  EXPECT_TRUE(calcul.ModeleAJour());
}

}  // namespace
}  // namespace zem
