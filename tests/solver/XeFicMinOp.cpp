// The optimisation of one teacher's timetable on screen over a generated
// collège placed by a run: the priorities kept a permutation, the name cut
// for the title, a run, stopped from the close button, that moves the
// teacher's courses only and leaves the courses extracted before extracted
// again. With ZEM_CAPTURES naming a folder, pictures of the window are
// written there.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinProfesseur.h"
#include "solver/control/WinOptim.h"
#include "solver/control/windows/FicMinOp.h"
#include "solver/control/windows/FicOptim.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {
namespace {

namespace RCR = WinRelationCoursRessource;

TEST(MinOptimisation, ChoosingACriterionShownElsewhereExchangesTheTwoCombos) {
  struct TCas {
    std::array<std::uint8_t, 3> Avant;
    int Combo;
    std::uint8_t Choix;
    std::array<std::uint8_t, 3> Apres;
  };
  const TCas cas[] = {
      {{0, 1, 2}, 0, 2, {2, 1, 0}},  // combo 1 takes combo 3's: combo 2 unchanged
      {{0, 1, 2}, 1, 0, {1, 0, 2}},
      {{2, 0, 1}, 2, 2, {1, 0, 2}},
      {{0, 1, 2}, 1, 1, {0, 1, 2}},  // the same criterion: nothing changes
      {{0, 1, 2}, 3, 0, {0, 1, 2}},  // no such combo
  };
  for (const TCas& c : cas)
    EXPECT_EQ(FicMinOp::ChangerPriorite(c.Avant, c.Combo, c.Choix), c.Apres)
        << c.Combo << " " << int{c.Choix};
}

TEST(MinOptimisation, ALongNameIsCutForTheTitle) {
  const std::string vingtCinq = "Établissement-de-Lyon-Est";
  ASSERT_EQ(VersQString(vingtCinq).size(), 25);
  EXPECT_EQ(FicMinOp::NomCourt(vingtCinq), vingtCinq);
  EXPECT_EQ(FicMinOp::NomCourt(vingtCinq + "s"), "Établissement-de-Lyon-E…");
  EXPECT_EQ(FicMinOp::NomCourt(""), "");
}

class FicheMinOptimisation : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40);
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinPreference::InfosBaseCourante().EtalerCours = 0;
    FicOptim::OrdrePriorites = {0, 1, 2};
    FicOptim::PerteQualiteToleree = 0;
    FicOptim::Niveaux().ReinitialiserTout();
    tests::PlacerCollege();
    if (HasFatalFailure()) return;
    // The teacher with the fewest courses but three, and nothing extracted
    // but two courses of others.
    std::size_t moins = 0;
    for (const std::uint32_t p : base_.Professeurs) {
      const std::size_t n = FicMinOp::CoursDeRessource(RCR::Professeur, p, semaines_).size();
      if (n >= 3 && (moins == 0 || n < moins)) {
        moins = n;
        professeur_ = p;
      }
    }
    ASSERT_GE(moins, 3u);
    FicMinOp::DesextraireCours();
    const std::vector<std::uint32_t> siens = Siens();
    for (const std::uint32_t c : base_.Cours)
      if (autres_.size() < 2 && !std::binary_search(siens.begin(), siens.end(), c))
        autres_.push_back(c);
    FicMinOp::ExtraireCours(autres_);
  }
  void TearDown() override {
    Noyau::DefinirAvantTraiterMessages(nullptr);
    fiche_.reset();
    generateur::LibererCollege();
  }
  std::vector<std::uint32_t> Siens() const {
    return FicMinOp::CoursDeRessource(RCR::Professeur, professeur_, semaines_);
  }
  static std::vector<std::uint32_t> Extraits() {
    std::vector<std::uint32_t> e;
    for (std::uint32_t c = 1; c <= WinCours::Unite().Nombre(); ++c)
      if (WinCours::AllerAuCours(c) && WinCours::Unite().Tampon()->EstExtrait) e.push_back(c);
    return e;
  }
  // Every course's place and week kind but those of the teacher.
  std::string PlacesDesAutres() const {
    const std::vector<std::uint32_t> siens = Siens();
    std::string s;
    for (const std::uint32_t c : base_.Cours) {
      if (std::binary_search(siens.begin(), siens.end(), c) || !WinCours::AllerAuCours(c))
        continue;
      s += std::to_string(c) + ":" + std::to_string(WinCours::Unite().Tampon()->Place) + "/" +
           std::to_string(WinCours::Unite().Tampon()->Periode) + " ";
    }
    return s;
  }
  TFicheMinOptimisation& Ouvrir() {
    fiche_ = std::make_unique<TFicheMinOptimisation>(RCR::Professeur, professeur_, semaines_);
    fiche_->show();
    return *fiche_;
  }

  generateur::TBaseGeneree base_;
  TypeDomaineHebdomadaire semaines_ = WinDomaine::AnneeComplete;
  std::uint32_t professeur_ = 0;
  std::vector<std::uint32_t> autres_;
  std::unique_ptr<TFicheMinOptimisation> fiche_;
};

TEST_F(FicheMinOptimisation, ARunStoppedMovedTheResourcesCoursesOnlyAndLeavesTheOthersExtracted) {
  FicOptim::PerteQualiteToleree = 12;
  TFicheMinOptimisation& f = Ouvrir();
  EXPECT_EQ(f.Caption(), "Optimisation de l'emploi du temps");
  EXPECT_EQ(DepuisQString(f.PanelTitre2->text()),
            FicMinOp::NomCourt(WinProfesseur::LibelleProfesseur(professeur_, 3)));
  EXPECT_EQ(DepuisQString(f.LabelPourRessource->text()), "pour les classes");
  EXPECT_EQ(DepuisQString(f.EditQualite->text()), "12");
  // Shown, the teacher's courses are extracted with the two others.
  std::vector<std::uint32_t> attendus = Siens();
  attendus.insert(attendus.end(), autres_.begin(), autres_.end());
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Extraits(), attendus);
  // The priorities: combo 1 takes combo 3's criterion.
  f.ComboPriorite[0]->SetItemIndex(2);
  f.ComboPrioriteChange(0);
  EXPECT_EQ(f.PrioritesLocales(), (std::array<std::uint8_t, 3>{2, 1, 0}));
  EXPECT_EQ(FicOptim::OrdrePriorites, f.PrioritesLocales());
  EXPECT_EQ(f.ComboPriorite[2]->ItemIndex(), 0);
  f.EditQualiteChange("7");
  EXPECT_EQ(FicOptim::PerteQualiteToleree, 7);
  tests::CapturerFenetre(&f, "minimisation-avant.png");

  const std::string autres = PlacesDesAutres();
  bool vu = false;
  Noyau::DefinirAvantTraiterMessages([&] {
    if (!f.EnCours()) return;
    if (!vu) {
      vu = true;
      EXPECT_EQ(DepuisQString(f.BtnFermer->text()), "Interrompre");
      EXPECT_EQ(f.BtnFermer->ModalResult, 0);
      EXPECT_FALSE(f.BtnOptimiser->isEnabled());
      EXPECT_FALSE(f.ComboPriorite[1]->isEnabled());
      EXPECT_FALSE(f.EditQualite->isEnabled());
      // Only the teacher's courses are in the run.
      EXPECT_EQ(Extraits(), Siens());
      tests::CapturerFenetre(&f, "minimisation-en-cours.png");
    }
    // The close button, during the run, stops it and closes nothing.
    f.BtnFermer->click();
  });
  f.BtnOptimiserClick();
  Noyau::DefinirAvantTraiterMessages(nullptr);
  EXPECT_TRUE(vu);
  EXPECT_FALSE(f.EnCours());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(PlacesDesAutres(), autres);
  EXPECT_EQ(Extraits(), attendus);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
  // A run stopped may go on; the close button closes again.
  EXPECT_TRUE(f.BtnOptimiser->isEnabled());
  EXPECT_EQ(DepuisQString(f.BtnFermer->text()), "Fermer");
  EXPECT_EQ(f.BtnFermer->ModalResult, mrCancel);
  EXPECT_TRUE(f.BtnFermer->Cancel);
  EXPECT_TRUE(f.ComboPriorite[1]->isEnabled());
  tests::CapturerFenetre(&f, "minimisation-apres.png");
}

}  // namespace
}  // namespace zem
