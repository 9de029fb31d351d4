// The optimisation window on screen over a generated collège placed by a
// first calculation: the graphs' first points and the gauge before a run,
// the controls a run disables, a second launch and a close refused during
// it, an interruption answered no then yes, the passes ending by themselves
// with every placed course still placed; the priorities dragged, the
// spreading of the courses, the tolerated loss typed, the resume button,
// the timer's labels. With ZEM_CAPTURES naming a folder, pictures of the
// window before, during and after a run are written there.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "calendar/SemainesEvaluees.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/OptimisationDeLaBase.h"
#include "solver/control/WinOptim.h"
#include "solver/control/windows/FicOptim.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem {
namespace {

using N = TNiveauDeResolutionOptimisation;

// The placed courses of the model, by state.
int CoursPlaces(const TModelePlacement& m) {
  // Course numbers start at 1 and run up to NombreCours() included. EstCours is tested first, so
  // the state is looked at just for numbers that hold a course.
  int n = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && (m.Etat[c] == Pose || m.Etat[c] == ToujoursPose || m.Etat[c] == Impose))
      ++n;
  return n;
}

std::string TexteOptim(const QLabel* l) { return DepuisQString(l->text()); }

// Each test starts with the window already shown over a base that one calculation has placed.
// BtnLancerClick returns once the run is over, so what happens during a run is checked from the
// action given to PendantLaRun.
class FicheOptimisation : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40);
    // These settings are static and would carry over from one test to the next, so they are set
    // again before the window is built.
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinPreference::InfosBaseCourante().EtalerCours = 0;
    // The array lists the criteria from first priority to last: 0 for the free half-days, 1 for
    // the gaps, 2 for the isolated hours.
    FicOptim::OrdrePriorites = {0, 1, 2};
    FicOptim::PerteQualiteToleree = 0;
    FicOptim::OptimiserProfesseurs = true;
    FicOptim::MethodeAvancee = false;
    FicOptim::Niveaux().ReinitialiserTout();
    {
      // The courses placed first, as a calculation leaves them.
      SemainesEvaluees::Calculer();
      THoteMoteur hote;
      // The enclosing block ends before the windows are made, so the calculation is gone by then.
      // The host is declared first and therefore outlives the calculation built on it.
      TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
      calcul.Lancer();
      // A fatal failure here leaves SetUp and the test body is not run, but TearDown still is;
      // resetting the window pointers while they are null does no harm.
      ASSERT_TRUE(calcul.Ecrit());
      placesAvant_ = CoursPlaces(calcul.Modele());
      // With too few courses placed, the later comparisons with placesAvant_ would prove little.
      ASSERT_GT(placesAvant_, 30);
    }
    // Shown before the optimisation window, so that a test can see it disabled while that window
    // stands and enabled again once it is closed.
    autre_ = std::make_unique<QWidget>();
    autre_->show();
    fiche_ = std::make_unique<TFicheOptimisation>();
    fiche_->show();
  }
  void TearDown() override {
    // The hook goes first: its action holds references to locals of a test body that has already
    // ended, and a turn of the pump while the windows go would use them. The windows then go
    // before the base they show.
    Noyau::DefinirAvantTraiterMessages(nullptr);
    fiche_.reset();
    autre_.reset();
    generateur::LibererCollege();
  }
  // What runs at each turn of the message pump during a run (n counts them).
  void PendantLaRun(std::function<void(int n)> action) {
    // The count restarts for each run and is raised before the call, so the action sees 1 at the
    // first turn. The action is copied into the hook, but what it captures by reference must live
    // until the hook is replaced.
    tours_ = 0;
    Noyau::DefinirAvantTraiterMessages([this, action] { action(++tours_); });
  }

  generateur::TBaseGeneree base_;
  std::unique_ptr<QWidget> autre_;
  std::unique_ptr<TFicheOptimisation> fiche_;
  // An answer is queued before the click that raises its question, because the dialogue opens and
  // is answered inside that click.
  tests::ReponsesScriptees reponses_;
  int placesAvant_ = 0;
  int tours_ = 0;
};

TEST_F(FicheOptimisation, ARunFollowsItsPassesAndKeepsEveryCoursePlaced) {
  TFicheOptimisation& f = *fiche_;
  EXPECT_EQ(f.Caption(), "Optimisation générale de tous les emplois du temps de la base");
  // Before: one point per graph from the reference, the gauge over the
  // extracted courses, the other side named, nothing to resume.
  for (const TGrapheOptimisation* g : f.Graphes) EXPECT_EQ(g->Points().size(), 1u);
  EXPECT_EQ(f.GrapheIsoles->Points()[0], f.Optimisation()->BilanInitial().Isoles);
  // This graph is fed with half the count of free half-days, while the isolated hours are plotted
  // as counted.
  EXPECT_EQ(f.GrapheDJLibres->Points()[0], f.Optimisation()->BilanInitial().DemiJourneesLibres / 2);
  EXPECT_EQ(f.Jauge1->MaxValue(), f.Optimisation()->NombreCoursAOptimiser());
  EXPECT_GT(f.Jauge1->MaxValue(), 30);
  EXPECT_TRUE(f.RBtProf->Checked());
  EXPECT_EQ(TexteOptim(f.Label7), "pour les classes");
  EXPECT_FALSE(f.BtnReprendre->isEnabled());
  EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  EXPECT_FALSE(autre_->isEnabled());
  // The suspension is a level, not a flag: the open window holds it at 1, and the end of the test
  // checks that closing brings it back to 0.
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 1);
  tests::CapturerFenetre(&f, "optimisation-avant.png");

  // The action comes back at each turn, so this flag lets the checks run once, when the gauge has
  // reached 5. It also proves after the run that they ran at all.
  bool vu = false;
  PendantLaRun([&](int) {
    if (vu || f.Jauge1->Value() < 5) return;
    vu = true;
    EXPECT_TRUE(FicOptim::OptimisationEnCours);
    EXPECT_TRUE(f.BtnInterrompre->isEnabled());
    // The casts give the list a single element type; with differing pointer types the loop could
    // not deduce one.
    for (QWidget* w : {static_cast<QWidget*>(f.BtnLancer), static_cast<QWidget*>(f.BtnReprendre),
                       static_cast<QWidget*>(f.BtnFermer), static_cast<QWidget*>(f.EditQualite),
                       static_cast<QWidget*>(f.CheckInit),
                       static_cast<QWidget*>(f.CheckBoxEtalerCours),
                       static_cast<QWidget*>(f.RadioBtnMethodeAvancee),
                       static_cast<QWidget*>(f.RBtClasse)})
      EXPECT_FALSE(w->isEnabled()) << DepuisQString(w->objectName());
    EXPECT_TRUE(f.RBtProf->isEnabled());
    EXPECT_EQ(TexteOptim(f.LabelPasse), "1re passe");
    EXPECT_EQ(TexteOptim(f.LabelTemps), "0 mn");
    tests::CapturerFenetre(&f, "optimisation-en-cours.png");
    // A second launch, a change of side and a close are refused.
    const TOptimisationDeLaBase* o = f.Optimisation();
    // The handlers are called directly, past the disabled buttons, so the refusal has to come from
    // the handlers themselves. An unchanged Optimisation() pointer shows that no second run
    // replaced the first.
    f.BtnLancerClick();
    f.RBtClasseClick();
    EXPECT_TRUE(FicOptim::OptimiserProfesseurs);
    EXPECT_EQ(f.Optimisation(), o);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    // A long run: stopped once seen.
    reponses_.Repondre(mrYes);
    f.BtnInterrompreClick();
  });
  f.BtnLancerClick();
  Noyau::DefinirAvantTraiterMessages(nullptr);
  EXPECT_TRUE(vu);
  EXPECT_FALSE(FicOptim::OptimisationEnCours);
  // After: back at rest, every placed course still placed in the tables.
  for (QWidget* w : {static_cast<QWidget*>(f.BtnLancer), static_cast<QWidget*>(f.BtnFermer),
                     static_cast<QWidget*>(f.EditQualite), static_cast<QWidget*>(f.CheckInit),
                     static_cast<QWidget*>(f.RadioBtnMethodeAvancee)})
    EXPECT_TRUE(w->isEnabled()) << DepuisQString(w->objectName());
  EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  EXPECT_FALSE(f.CheckInit->Checked());
  EXPECT_TRUE(f.Optimisation()->Ecrit());
  // The count is taken from a model read afresh from the base, not from the one the run worked on,
  // so it also covers the writing back.
  EXPECT_EQ(CoursPlaces(ModeleDeLaBase::LireModele()), placesAvant_);
  const TQualite apres = f.Optimisation()->BilanCourant();
  const TQualite avant = f.Optimisation()->BilanInitial();
  // Equality is accepted, since a run stopped this early may not have removed a gap yet.
  EXPECT_LE(apres.Trous, avant.Trous);
  tests::CapturerFenetre(&f, "optimisation-apres.png");
  EXPECT_TRUE(f.FormCloseQuery());
  f.BtnFermerClick();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(autre_->isEnabled());
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 0);
}

TEST_F(FicheOptimisation, AnInterruptionAnsweredNoGoesOnAndYesStopsAtTheNextCourse) {
  TFicheOptimisation& f = *fiche_;
  int demandes = 0;
  // -1 means that yes has not been answered yet. The yes sets it to 0, and from then on it counts
  // the turns the engine still takes.
  int toursApresOui = -1;
  PendantLaRun([&](int n) {
    if (toursApresOui >= 0) {
      ++toursApresOui;
      return;
    }
    // The two questions come at separate turns, so the turns between them show that the run really
    // went on after the no.
    if (n == 3) {
      reponses_.Repondre(mrNo);
      f.BtnInterrompreClick();
      ++demandes;
      EXPECT_TRUE(FicOptim::OptimisationEnCours);
      EXPECT_FALSE(f.RBtClasse->isEnabled());
    } else if (n == 6) {
      reponses_.Repondre(mrYes);
      const std::size_t points = f.GrapheTrous->Points().size();
      f.BtnInterrompreClick();
      ++demandes;
      EXPECT_FALSE(FicOptim::OptimisationEnCours);
      // The closing point is added within the click itself, before the engine has returned.
      EXPECT_EQ(f.GrapheTrous->Points().size(), points + 1);
      EXPECT_TRUE(f.RBtClasse->isEnabled());
      EXPECT_TRUE(f.CheckBoxEtalerCours->isEnabled());
      // Until the engine has returned, closing is still refused.
      EXPECT_FALSE(f.FormCloseQuery());
      toursApresOui = 0;
    }
  });
  f.BtnLancerClick();
  Noyau::DefinirAvantTraiterMessages(nullptr);
  EXPECT_EQ(demandes, 2);
  // Fatal on purpose, as the next check reads the first message.
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Voulez-vous vraiment interrompre l'optimisation ?");
  EXPECT_TRUE(f.Optimisation()->Interrompu());
  // The run stops at its next safe point.
  EXPECT_LE(toursApresOui, 1);
  EXPECT_EQ(CoursPlaces(ModeleDeLaBase::LireModele()), placesAvant_);
  EXPECT_TRUE(f.FormCloseQuery());
}

TEST_F(FicheOptimisation, DraggingAGraphOntoAnotherExchangesTheirPriorities) {
  TFicheOptimisation& f = *fiche_;
  auto tops = [&] {
    // The order is half-days, gaps, isolated hours, whatever their priorities. The three slots
    // stand 132 apart, at 36, 168 and 300.
    return std::array<int, 3>{f.GrapheDJLibres->y(), f.GrapheTrous->y(), f.GrapheIsoles->y()};
  };
  // The parentheses around the array keep the preprocessor from taking its commas as separators
  // between macro arguments.
  EXPECT_EQ(tops(), (std::array<int, 3>{36, 168, 300}));
  // Only a plain left press starts a drag.
  EXPECT_FALSE(f.GrapheMouseDown(f.GrapheIsoles, Qt::RightButton, Qt::NoModifier));
  EXPECT_FALSE(f.GrapheMouseDown(f.GrapheIsoles, Qt::LeftButton, Qt::ControlModifier));
  EXPECT_TRUE(f.GrapheMouseDown(f.GrapheIsoles, Qt::LeftButton, Qt::NoModifier));
  EXPECT_EQ(f.GrapheGlisse(), f.GrapheIsoles);
  f.GrapheDragDrop(f.GrapheDJLibres, f.GrapheIsoles);
  // The drop swaps the two entries and leaves the middle one: {0, 1, 2} becomes {2, 1, 0}, so the
  // isolated hours rise to 36 and the half-days go down to 300.
  EXPECT_EQ(FicOptim::OrdrePriorites, (std::array<std::uint8_t, 3>{2, 1, 0}));
  EXPECT_EQ(tops(), (std::array<int, 3>{300, 168, 36}));
  // Onto itself: nothing.
  f.GrapheDragDrop(f.GrapheTrous, f.GrapheTrous);
  EXPECT_EQ(FicOptim::OrdrePriorites, (std::array<std::uint8_t, 3>{2, 1, 0}));
  // The rotated labels beside the slots: priority 1 at the top.
  EXPECT_EQ(f.OvcRotatedLabel3->y(), 36);
  // A label follows its graph rather than its slot: the third label, that of the isolated hours,
  // moved up with it and changed its text.
  EXPECT_EQ(f.OvcRotatedLabel3->Texte(), "Priorité 1");
  EXPECT_EQ(f.OvcRotatedLabel1->Texte(), "Priorité 3");
  // Refused while a run goes on.
  PendantLaRun([&](int n) {
    if (n != 2) return;
    EXPECT_FALSE(f.GrapheDragOver(f.GrapheTrous, f.GrapheIsoles));
    f.GrapheDragDrop(f.GrapheTrous, f.GrapheIsoles);
    // An accepted drop would have swapped the first two entries and given {1, 2, 0}.
    EXPECT_EQ(FicOptim::OrdrePriorites, (std::array<std::uint8_t, 3>{2, 1, 0}));
    reponses_.Repondre(mrYes);
    f.BtnInterrompreClick();
  });
  f.BtnLancerClick();
  // Without a second turn the checks inside the action would have been skipped unnoticed.
  EXPECT_EQ(tours_ >= 2, true);
}

TEST_F(FicheOptimisation, SpreadingTheCoursesHidesTheHalfDaysAndPutsThemFirstAtLaunch) {
  TFicheOptimisation& f = *fiche_;
  // The half-days are put last on purpose, so that the launch has something to reorder.
  FicOptim::OrdrePriorites = {1, 2, 0};
  f.CheckBoxEtalerCours->SetChecked(true);
  EXPECT_EQ(WinPreference::InfosBaseCourante().EtalerCours, 1);
  EXPECT_FALSE(f.GrapheDJLibres->isVisible());
  EXPECT_FALSE(f.OvcRotatedLabel1->isVisible());
  // With the half-days hidden, the other two graphs close up in their own order: gaps in the first
  // slot, isolated hours in the second.
  EXPECT_EQ(f.GrapheTrous->y(), 36);
  EXPECT_EQ(f.GrapheIsoles->y(), 168);
  PendantLaRun([&](int n) {
    if (n != 1) return;
    // The order is already changed at the first turn, so the reordering belongs to the launch and
    // not to the end of the run.
    EXPECT_EQ(FicOptim::OrdrePriorites, (std::array<std::uint8_t, 3>{0, 1, 2}));
    reponses_.Repondre(mrYes);
    f.BtnInterrompreClick();
  });
  f.BtnLancerClick();
  EXPECT_EQ(FicOptim::OrdrePriorites, (std::array<std::uint8_t, 3>{0, 1, 2}));
  f.CheckBoxEtalerCours->SetChecked(false);
  EXPECT_TRUE(f.GrapheDJLibres->isVisible());
}

// The course list ordered by the state is sorted again when the window
// hides, whatever the runs left placed.
TEST_F(FicheOptimisation, HidingSortsTheCourseListOrderedByTheStateAgain) {
  tests::TrierListeCoursSurEtat();
  // Checked before the close as well, since otherwise the last check could pass without anything
  // having been sorted again.
  EXPECT_NE(tests::ClesTriNonSuivies(), "");
  fiche_->BtnFermerClick();
  EXPECT_FALSE(fiche_->isVisible());
  EXPECT_EQ(tests::ClesTriNonSuivies(), "");
}

// The 0 moves to the front and the other two keep their relative order: {2, 0, 1} gives {0, 2, 1},
// not {0, 1, 2}.
TEST(FicheOptimisationRegles, HalfDaysComeFirstWhenTheCoursesAreSpread) {
  const struct {
    std::array<std::uint8_t, 3> Avant, Apres;
  } cas[] = {
      {{0, 1, 2}, {0, 1, 2}}, {{1, 0, 2}, {0, 1, 2}}, {{1, 2, 0}, {0, 1, 2}},
      {{2, 1, 0}, {0, 2, 1}}, {{2, 0, 1}, {0, 2, 1}},
  };
  for (const auto& c : cas) EXPECT_EQ(FicOptim::DemiJourneesEnTete(c.Avant), c.Apres);
}

TEST(FicheOptimisationRegles, TheTimeSpentReadsInHoursAndMinutes) {
  tests::ApplicationEcrans();
  const struct {
    // Thirty ticks make a minute and incomplete minutes are dropped: 29 gives 0 mn, 4500 gives 150
    // minutes, hence 2 h 30 mn. Past the hour, minutes take two digits.
    std::int32_t Tops;
    const char* Texte;
  } cas[] = {
      {0, "0 mn"}, {29, "0 mn"}, {270, "9 mn"}, {1800, "1 h 00 mn"}, {1830, "1 h 01 mn"},
      {4500, "2 h 30 mn"},
  };
  for (const auto& c : cas) EXPECT_EQ(FicOptim::TexteTemps(c.Tops), c.Texte) << c.Tops;
}

TEST_F(FicheOptimisation, TheToleratedLossTakesWholeNumbersOnly) {
  TFicheOptimisation& f = *fiche_;
  const struct {
    const char* Saisi;
    std::int32_t Valeur;
    // The rows depend on their order, because a refused entry is compared with the value then in
    // force: "1a" expects the 12 of the row before it. A negative number is brought to 0 without a
    // message.
    bool Erreur;
  } cas[] = {{"15", 15, false}, {"-5", 0, false}, {"", 0, true}, {"12", 12, false},
             {"1a", 12, true}};
  for (const auto& c : cas) {
    if (c.Erreur) reponses_.Repondre(mrOk);
    const std::size_t messages = reponses_.MessagesAffiches().size();
    // The text is handed straight to the handler, so that entries the mask would stop, such as
    // "1a", still reach it.
    f.EditQualiteChange(c.Saisi);
    EXPECT_EQ(FicOptim::PerteQualiteToleree, c.Valeur) << c.Saisi;
    EXPECT_EQ(reponses_.MessagesAffiches().size(), messages + (c.Erreur ? 1u : 0u)) << c.Saisi;
    if (c.Erreur) {
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Saisissez un nombre entier de 0 à 999.");
    }
  }
  // The mask lets no minus sign in.
  f.EditQualite->setText(QStringLiteral("-7"));
  EXPECT_EQ(f.EditQualite->text().trimmed(), QStringLiteral("7"));
}

TEST_F(FicheOptimisation, TheResumeButtonOffersThePassReachedInTheLastWeek) {
  TFicheOptimisation& f = *fiche_;
  using namespace std::chrono;
  // Read once for all rows. The window reads the clock later, so the row aged seven days is at
  // least a week old by then and falls outside the limit.
  const auto maintenant = N::THorloge::now();
  const struct {
    std::uint32_t Surplus;
    std::optional<hours> Age;
    bool Active;
    const char* Legende;
  } cas[] = {
      {0, std::nullopt, false, "Reprendre à la passe 1"},
      {2, hours(24), true, "Reprendre à la passe 3"},
      {2, hours(24 * 7), false, "Reprendre à la passe 3"},
      {1, std::nullopt, false, "Reprendre à la passe 2"},
  };
  for (const auto& c : cas) {
    N& n = FicOptim::Niveaux();
    // The pass offered is the surplus over the initial value plus one: a surplus of 2 gives pass
    // 3. The caption follows the counter alone, while the button also needs a recent date.
    n.Compteurs[N::OptimisationGeneraleProfesseurs] =
        N::ValeursInitiales[N::OptimisationGeneraleProfesseurs] + c.Surplus;
    // Cleared first, so that a row without an age does not inherit the date of the row before.
    n.DatesAugmentation[N::OptimisationGeneraleProfesseurs].reset();
    if (c.Age) n.DatesAugmentation[N::OptimisationGeneraleProfesseurs] = maintenant - *c.Age;
    f.ActualiserBoutonReprendre(N::OptimisationGeneraleProfesseurs);
    EXPECT_EQ(f.BtnReprendre->isEnabled(), c.Active) << c.Surplus;
    EXPECT_EQ(DepuisQString(f.BtnReprendre->text()), c.Legende);
  }
}

TEST_F(FicheOptimisation, TheTimerAddsPointsEveryFiveMinutesAndAsksASaveEveryHalfHour) {
  TFicheOptimisation& f = *fiche_;
  // SetUp does not reset this static count, and the figures below hold only when it starts from 0.
  FicOptim::TopsOptimisation = 0;
  for (int i = 0; i < 30; ++i) f.ActualiserSurTimer();
  EXPECT_EQ(TexteOptim(f.LabelTemps), "1 mn");
  EXPECT_EQ(f.GrapheIsoles->Points().size(), 1u);
  // The loop brings the total to 150 ticks, which is five minutes at thirty a minute, and the
  // second point appears.
  for (int i = 30; i < 150; ++i) f.ActualiserSurTimer();
  EXPECT_EQ(f.GrapheIsoles->Points().size(), 2u);
  EXPECT_EQ(TexteOptim(f.LabelTemps), "5 mn");
  // A save is asked only while a run goes on.
  FicOptim::SauvegardeDemandee = false;
  // This passes the first half hour, at 900 ticks, with no run going on.
  for (int i = 150; i < 900; ++i) f.ActualiserSurTimer();
  EXPECT_FALSE(FicOptim::SauvegardeDemandee);
  // The flag is set by hand, with no engine behind it, to reach the next half hour at 1800 ticks
  // as if during a run. It is lowered straight after, as it is static and a window believed to be
  // running refuses to close.
  FicOptim::OptimisationEnCours = true;
  for (int i = 900; i < 1800; ++i) f.ActualiserSurTimer();
  FicOptim::OptimisationEnCours = false;
  EXPECT_TRUE(FicOptim::SauvegardeDemandee);
  EXPECT_EQ(TexteOptim(f.LabelTemps), "1 h 00 mn");
}

}  // namespace
}  // namespace zem
