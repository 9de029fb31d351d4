// The resolution window on screen over a generated collège placed by a run
// whose first courses can go nowhere, and one placed course put back in
// failure that the search can place again: the counters before, during and
// after a search, the controls a search disables, a close refused during
// it, an interruption answered no then yes, the resumption at the depth
// reached, the options and the method written back, and the time shown.
// With ZEM_CAPTURES naming a folder, pictures of the window before, during
// and after a search are written there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QRadioButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QFile>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "app/noyau/Zem32.h"
#include "calendar/SemainesEvaluees.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationViolationCours.h"
#include "model/relations/WinViolation.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/control/windows/FicOptim.h"
#include "solver/control/windows/FicSolut.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/windows/FicAssouplissementParMatiere.h"
#include "solver/placement/windows/FicAssouplissements.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem {
namespace {

constexpr std::size_t SansPlace = 3;

int NombreDe(const QLabel* l) { return l->text().toInt(); }
std::string TexteDe(const QLabel* l) { return DepuisQString(l->text()); }

class FicheSolutioneur : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40, SansPlace);
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    FicSolut::DefinirRaisonsIgnorees(0);
    FicSolut::Niveaux().ReinitialiserTout();
    autre_ = std::make_unique<QWidget>();
    autre_->show();
  }
  void TearDown() override {
    Noyau::DefinirAvantTraiterMessages(nullptr);
    fiche_.reset();
    AssouplissementsDeLaBase::AssouplissementsCourants().AvecAssouplissement = false;
    autre_.reset();
    generateur::LibererCollege();
  }
  // A run places the courses it can; the first ones stay in failure, and
  // one placed course is put back in failure, off its place.
  void Placer() {
    tests::PlacerCollege();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WinCours::AllerAuCours(base_.Cours[SansPlace + 5]));
    ASSERT_EQ(WinCours::Unite().Tampon()->Etat, Pose);
    WinCours::Unite().Tampon()->Etat = EnEchec;
    Xi::Modifier(WinCours::Unite().Handle());
  }
  TFicheSolutioneur& Ouvrir() {
    fiche_ = std::make_unique<TFicheSolutioneur>();
    fiche_->show();
    return *fiche_;
  }
  void PendantLaRecherche(std::function<void(int n)> action) {
    tours_ = 0;
    Noyau::DefinirAvantTraiterMessages([this, action] { action(++tours_); });
  }

  generateur::TBaseGeneree base_;
  std::unique_ptr<QWidget> autre_;
  std::unique_ptr<TFicheSolutioneur> fiche_;
  tests::ReponsesScriptees reponses_;
  int tours_ = 0;
};

TEST_F(FicheSolutioneur, WithNothingInFailureTheLaunchIsRefused) {
  TFicheSolutioneur& f = Ouvrir();
  EXPECT_EQ(f.Caption(), "Recherche de solution pour les cours en échec");
  EXPECT_TRUE(f.Label1->isVisible());
  EXPECT_EQ(TexteDe(f.Label1), "Aucun cours en échec à résoudre.");
  EXPECT_FALSE(f.LabelHelp5->isVisible());
  EXPECT_FALSE(f.BtnLancer->isEnabled());
  EXPECT_FALSE(f.BtnReprendre->isEnabled());
  EXPECT_FALSE(f.LabelJaugeMin->isVisible());
  EXPECT_FALSE(f.LabelJaugeMax->isVisible());
  EXPECT_FALSE(f.GroupBoxOptions->isEnabled());
  EXPECT_FALSE(f.GroupBoxMethode->isEnabled());
  // A click that reaches the handler all the same starts nothing.
  f.BtnLancerClick(false);
  EXPECT_FALSE(f.RechercheEnCours);
  EXPECT_TRUE(f.Label2->text().isEmpty());
}

TEST_F(FicheSolutioneur, TheWindowWidenedByItsSettingsComesBackInsideItsScreen) {
  fiche_ = std::make_unique<TFicheSolutioneur>();
  ASSERT_NE(fiche_->screen(), nullptr);
  const QRect zone = fiche_->screen()->availableGeometry();
  // Placed as when centred at its size before the settings widen it.
  fiche_->move(zone.left() + zone.width() / 2, zone.top() + 10);
  fiche_->show();
  const TFicheSolutioneur& f = *fiche_;
  EXPECT_GE(f.x(), zone.left());
  if (f.width() <= zone.width())
    EXPECT_LE(f.x() + f.width(), zone.right() + 1);
  else
    EXPECT_EQ(f.x(), zone.left());
  EXPECT_EQ(f.y(), zone.top() + 10);
}

TEST_F(FicheSolutioneur, ASearchShowsItsCountersAndOnlyOffersToStop) {
  Placer();
  TFicheSolutioneur& f = Ouvrir();
  const int echecs = static_cast<int>(SansPlace) + 1;
  EXPECT_EQ(NombreDe(f.PanelEchecs), echecs);
  EXPECT_EQ(NombreDe(f.PanelSolution), 0);
  EXPECT_EQ(NombreDe(f.PanelSansSolution), 0);
  EXPECT_EQ(f.JaugeEchecs->MaxValue(), echecs);
  EXPECT_TRUE(f.BtnLancer->isEnabled());
  EXPECT_FALSE(f.BtnReprendre->isEnabled());
  EXPECT_EQ(DepuisQString(f.BtnReprendre->text()), "Reprendre (passe 1)");
  EXPECT_TRUE(f.GroupBoxOptions->isEnabled());
  EXPECT_TRUE(f.LabelJaugeMax->isVisible());
  // The relaxation settings stand in the window, as the base's set holds them.
  ASSERT_NE(f.FicheAssouplissements, nullptr);
  QGroupBox* assouplissements = f.FicheAssouplissements->GroupBoxViolContrainte;
  EXPECT_EQ(assouplissements->window(), &f);
  EXPECT_TRUE(assouplissements->isVisible());
  EXPECT_TRUE(assouplissements->isEnabled());
  EXPECT_FALSE(f.FicheAssouplissements->isVisible());
  // With its settings the window still fits the smallest screen, the
  // settings level with the counters' top and clear of every other control.
  EXPECT_LE(f.width(), Zem32::LargeurEcranMin);
  EXPECT_LE(f.height(), Zem32::HauteurEcranMin);
  EXPECT_EQ(assouplissements->mapTo(&f, QPoint(0, 0)).y(), f.PanelVisu->mapTo(&f, QPoint(0, 0)).y());
  const QRect boite(assouplissements->mapTo(&f, QPoint(0, 0)), assouplissements->size());
  EXPECT_TRUE(f.rect().contains(boite));
  for (QWidget* w : {f.PanelDroite, f.PanelGauche, f.PanelBoutons})
    EXPECT_FALSE(QRect(w->mapTo(&f, QPoint(0, 0)), w->size()).intersects(boite))
        << DepuisQString(w->objectName());
  EXPECT_EQ(f.FicheAssouplissements->RadioButtonAvecAssoup->isChecked(),
            AssouplissementsDeLaBase::AssouplissementsCourants().AvecAssouplissement);
  // Nothing else changes the base while the window is shown.
  EXPECT_FALSE(autre_->isEnabled());
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 1);
  tests::CapturerFenetre(&f, "resolution-avant.png");

  bool vu = false;
  PendantLaRecherche([&](int) {
    if (vu) return;
    vu = true;
    EXPECT_TRUE(f.RechercheEnCours);
    EXPECT_TRUE(f.BtnInterrompre->isEnabled());
    for (QWidget* w :
         {static_cast<QWidget*>(f.BtnLancer), static_cast<QWidget*>(f.BtnReprendre),
          static_cast<QWidget*>(f.BtnFermer), static_cast<QWidget*>(f.GroupBoxOptions),
          static_cast<QWidget*>(f.RadioBtnMethodeAvancee)})
      EXPECT_FALSE(w->isEnabled()) << DepuisQString(w->objectName());
    EXPECT_EQ(TexteDe(f.LabelPasse), "(1ère passe) :");
    EXPECT_EQ(TexteDe(f.LabelTemps), "0mn");
    EXPECT_FALSE(assouplissements->isEnabled());
    // Closing is refused, and a second launch starts nothing.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    f.BtnLancerClick(false);
    tests::CapturerFenetre(&f, "resolution-en-cours.png");
  });
  f.BtnLancerClick(false);
  EXPECT_TRUE(vu);
  // The course put back in failure found its place again; the others have
  // none.
  EXPECT_EQ(NombreDe(f.PanelSolution), 1);
  // The three counters share out the failures the search started from: a
  // search that ended by itself gave up every failure it left, so none is
  // still waiting to be tried and all three show as without solution.
  EXPECT_EQ(NombreDe(f.PanelEchecs), 0);
  EXPECT_EQ(NombreDe(f.PanelSansSolution), echecs - 1);
  EXPECT_EQ(TexteDe(f.Label1), "Recherche terminée.");
  EXPECT_EQ(TexteDe(f.Label2), "Il reste 3 échecs non résolus.");
  EXPECT_TRUE(f.BtnLancer->isEnabled());
  EXPECT_TRUE(f.BtnFermer->isEnabled());
  EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  EXPECT_TRUE(f.RadioBtnMethodeAvancee->isEnabled());
  EXPECT_TRUE(assouplissements->isEnabled());
  // A search over by itself no longer holds the window open.
  EXPECT_FALSE(f.RechercheEnCours);
  EXPECT_TRUE(f.FormCloseQuery());
  ASSERT_TRUE(WinCours::AllerAuCours(base_.Cours[SansPlace + 5]));
  EXPECT_EQ(WinCours::Unite().Tampon()->Etat, Pose);
  tests::CapturerFenetre(&f, "resolution-apres.png");
  f.BtnFermerClick();
  EXPECT_TRUE(autre_->isEnabled());
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 0);
  // The settings go with the window's hiding.
  EXPECT_EQ(f.FicheAssouplissements, nullptr);
  EXPECT_EQ(f.findChild<QGroupBox*>(QStringLiteral("GroupBoxViolContrainte")), nullptr);
}

// The relaxation settings of the window decide whether the base keeps its
// violations: a search switches them on or off before it starts (they are
// then written with its placements), and so does the window's closing,
// without a search.
// While the window is shown the searches tolerate a wide loss of quality;
// the loss the user set for the optimisation comes back at the close.
TEST_F(FicheSolutioneur, TheToleratedLossIsWideWhileShownAndTheUsersComesBack) {
  FicOptim::PerteQualiteToleree = 7;
  TFicheSolutioneur& f = Ouvrir();
  EXPECT_EQ(FicOptim::PerteQualiteToleree, FicSolut::ToleranceRecherche);
  f.BtnFermerClick();
  EXPECT_EQ(FicOptim::PerteQualiteToleree, 7);
  FicOptim::PerteQualiteToleree = 0;
}

// The course list ordered by the state follows a search as soon as it
// ends, and again when the window hides.
TEST_F(FicheSolutioneur, TheCourseListOrderedByTheStateIsSortedAgainAfterASearchAndAtTheClose) {
  Placer();
  TFicheSolutioneur& f = Ouvrir();
  tests::TrierListeCoursSurEtat();
  f.BtnLancerClick(false);
  EXPECT_EQ(tests::ClesTriNonSuivies(), "");
  tests::TrierListeCoursSurEtat();
  f.BtnFermerClick();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(tests::ClesTriNonSuivies(), "");
}

TEST_F(FicheSolutioneur, TheBaseKeepsItsViolationsExactlyWhenTheWindowsSettingsRelaxItsRules) {
  Placer();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(ViolationsDeLaBase::BaseAvecViolations());
  struct TCas {
    bool Assouplir;
    bool Lancer;
  };
  for (const TCas c : {TCas{true, true}, TCas{false, true}, TCas{true, false}, TCas{false, false}}) {
    SCOPED_TRACE(std::string(c.Assouplir ? "with" : "without") + " relaxation, " +
                 (c.Lancer ? "a search" : "closed"));
    TFicheSolutioneur& f = Ouvrir();
    ASSERT_NE(f.FicheAssouplissements, nullptr);
    // What the base held is what the settings show.
    EXPECT_EQ(f.FicheAssouplissements->RadioButtonAvecAssoup->isChecked(),
              ViolationsDeLaBase::BaseAvecViolations());
    f.FicheAssouplissements->ActiverAssoupSurClick(c.Assouplir);
    if (c.Lancer) {
      ASSERT_TRUE(f.BtnLancer->isEnabled());
      f.BtnLancerClick(false);
      EXPECT_EQ(ViolationsDeLaBase::BaseAvecViolations(), c.Assouplir);
    }
    f.BtnFermerClick();
    fiche_.reset();
    EXPECT_EQ(ViolationsDeLaBase::BaseAvecViolations(), c.Assouplir);
    EXPECT_EQ(AssouplissementsDeLaBase::AssouplissementsCourants().AvecAssouplissement,
              c.Assouplir);
    // Kept, the violations are those of every placed course: a run that
    // finds them again on the same placements writes the same tables.
    if (c.Assouplir) {
      const std::uint32_t violations = WinViolation::Unite().Nombre();
      const std::uint32_t relations = WinRelationViolationCours::Unite().Nombre();
      ASSERT_TRUE(ViolationsDeLaBase::Reconstruire());
      EXPECT_EQ(WinViolation::Unite().Nombre(), violations);
      EXPECT_EQ(WinRelationViolationCours::Unite().Nombre(), relations);
    } else {
      EXPECT_EQ(WinViolation::Unite().Nombre(), 0u);
      EXPECT_EQ(WinRelationViolationCours::Unite().Nombre(), 0u);
    }
  }
}

// The subjects' chooser of a relaxation, opened from the settings that stand
// in this window, is owned by it: a window owned by the settings' own
// window, never shown, stays hidden behind the others.
TEST_F(FicheSolutioneur, TheSubjectsChooserOfTheSettingsIsOwnedByTheWindow) {
  TFicheSolutioneur& f = Ouvrir();
  ASSERT_NE(f.FicheAssouplissements, nullptr);
  bool vu = false;
  QTimer::singleShot(0, [&] {
    auto* choix = qobject_cast<TFicheAssouplissementParMatiere*>(QApplication::activeModalWidget());
    ASSERT_NE(choix, nullptr);
    vu = true;
    EXPECT_EQ(choix->parentWidget(), &f);
    EXPECT_TRUE(choix->isVisible());
    choix->SetModalResult(1);
  });
  f.FicheAssouplissements->ChoisirMatieres(15);
  EXPECT_TRUE(vu);
}

TEST_F(FicheSolutioneur, AnInterruptionStopsTheSearchOnlyWhenConfirmed) {
  Placer();
  TFicheSolutioneur& f = Ouvrir();
  reponses_.Repondre(mrNo).Repondre(mrYes);
  bool encoreApresNon = false;
  PendantLaRecherche([&](int n) {
    if (n == 1) {
      f.BtnInterrompreClick();
      encoreApresNon = f.RechercheEnCours;
    } else if (n == 2) {
      f.BtnInterrompreClick();
      EXPECT_FALSE(f.RechercheEnCours);
    }
  });
  f.BtnLancerClick(false);
  EXPECT_TRUE(encoreApresNon);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Voulez-vous vraiment interrompre la recherche de solution ?");
  EXPECT_FALSE(f.RechercheEnCours);
  EXPECT_EQ(TexteDe(f.Label1), "Recherche terminée.");
  EXPECT_TRUE(f.BtnLancer->isEnabled());
  // Once stopped the search tried nothing more: the course put back in
  // failure, the last one, is still there.
  EXPECT_EQ(TexteDe(f.Label2), "Il reste 4 échecs non résolus.");
}

TEST_F(FicheSolutioneur, ResumingGoesOnAtTheDepthReachedAndLaunchingStartsAgain) {
  Placer();
  // A search that went two passes deeper than the first left failures.
  const std::uint8_t niveau = TNiveauDeResolutionOptimisation::ResolutionFenetre;
  TNiveauDeResolutionOptimisation& niveaux = FicSolut::Niveaux();
  niveaux.Choisir(niveau, true);
  for (int i = 0; i < 3; ++i) niveaux.Augmenter();
  niveaux.RevenirAuNiveauZero();
  const std::int32_t surplus = niveaux.Surplus(niveau);
  ASSERT_EQ(surplus, 2);
  // The next opening offers to resume at the next pass.
  TFicheSolutioneur& f = Ouvrir();
  EXPECT_TRUE(f.BtnReprendre->isEnabled());
  EXPECT_EQ(DepuisQString(f.BtnReprendre->text()),
            "Reprendre (passe " + std::to_string(surplus + 1) + ")");
  std::string passe;
  PendantLaRecherche([&](int) { if (passe.empty()) passe = TexteDe(f.LabelPasse); });
  f.BtnLancerClick(true);
  EXPECT_EQ(passe, "(" + std::to_string(surplus + 1) + "ème passe) :");
  // Lancer starts again from the first pass.
  passe.clear();
  f.BtnLancerClick(false);
  EXPECT_EQ(passe, "(1ère passe) :");
}

TEST_F(FicheSolutioneur, TheOptionsTickedAreAllTheSearchIgnores) {
  Placer();
  // Whatever the set held before, only the boxes ticked stay.
  FicSolut::DefinirRaisonsIgnorees(RaisonSeule(3) | RaisonSeule(29));
  TFicheSolutioneur& f = Ouvrir();
  EXPECT_TRUE(f.CheckSurIndispClasse->Checked());
  const struct {
    TXeSkinCheckBox* boite;
    int raison;
  } cases[] = {{f.CheckSurIndispClasse, 29},
               {f.CheckSurIndispProf, 30},
               {f.CheckSurIndispRessource, 31},
               {f.CheckSurIndispCours, 32}};
  for (const auto& c : cases) {
    for (const auto& d : cases) d.boite->SetChecked(d.boite == c.boite);
    f.BtnFermerClick();
    EXPECT_EQ(FicSolut::RaisonsIgnorees(), RaisonSeule(c.raison)) << c.raison;
    // The base's calculation options hold them, to be saved with it.
    const TypeOptionsCalcul& options = WinPreference::InfosBaseCourante().OptionsCalcul;
    for (const auto& d : cases) EXPECT_EQ(options.Contient(d.raison), d.raison == c.raison);
    f.show();
  }
  // The options the base was read with are those the window shows.
  f.BtnFermerClick();
  WinPreference::InfosBaseCourante().OptionsCalcul = TypeOptionsCalcul{31, 32};
  f.show();
  EXPECT_FALSE(f.CheckSurIndispClasse->Checked());
  EXPECT_FALSE(f.CheckSurIndispProf->Checked());
  EXPECT_TRUE(f.CheckSurIndispRessource->Checked());
  EXPECT_TRUE(f.CheckSurIndispCours->Checked());
}

// The window puts the course sheet aside while it is open; on its close the
// sheet comes back with the program's selection when it was on screen, and
// stays hidden when it was not.
TEST_F(FicheSolutioneur, TheCourseSheetPutAsideComesBackAtTheCloseOnlyWhenItWasShown) {
  Placer();
  struct TFicheFactice {
    bool Montree = false;
    int Rappels = 0;
    const TSelectionCours* Resume = nullptr;
    bool AvecCours = false;
  } fiche;
  WinRubri::Fiche.Coin = [&fiche](int& x, int& y) {
    x = y = 0;
    return fiche.Montree;
  };
  WinRubri::Fiche.Masquer = [&fiche] { fiche.Montree = false; };
  WinRubri::Fiche.Actualiser = [&fiche](TSelectionCours& s, bool avecCours) {
    if (!WinRubri::AffichageSelectionAFaire) return;
    WinRubri::AffichageSelectionAFaire = false;
    ++fiche.Rappels;
    fiche.Resume = &s;
    fiche.AvecCours = avecCours;
    fiche.Montree = true;
  };
  struct TRetablir {
    ~TRetablir() { WinRubri::Fiche = {}; }
  } retablir;
  for (const bool montree : {true, false}) {
    SCOPED_TRACE(montree ? "sheet shown" : "sheet hidden");
    fiche = {};
    fiche.Montree = montree;
    TFicheSolutioneur& f = Ouvrir();
    EXPECT_FALSE(fiche.Montree);
    f.BtnLancerClick(false);
    EXPECT_FALSE(fiche.Montree);
    f.BtnFermerClick();
    EXPECT_EQ(fiche.Montree, montree);
    EXPECT_EQ(fiche.Rappels, montree ? 1 : 0);
    if (montree) {
      EXPECT_EQ(fiche.Resume, &WinRubri::SelectionCourante());
      EXPECT_TRUE(fiche.AvecCours);
    }
    fiche_.reset();
  }
}

TEST_F(FicheSolutioneur, TheMethodAndItsDepthFollowTheControls) {
  Placer();
  TFicheSolutioneur& f = Ouvrir();
  EXPECT_FALSE(FicSolut::MethodeAvancee);
  EXPECT_FALSE(f.ComboBoxNiveauMethodeAvancee->isEnabled());
  f.RadioBtnMethodeAvancee->SetChecked(true);
  EXPECT_TRUE(FicSolut::MethodeAvancee);
  EXPECT_FALSE(f.RadioBtnMethodeStandard->Checked());
  EXPECT_TRUE(f.ComboBoxNiveauMethodeAvancee->isEnabled());
  // The second item analyses the blocking sets with the refusal, the third
  // without it.
  for (const auto& [item, niveau] : {std::pair{0, 0}, {1, 2}, {2, 1}}) {
    f.ComboBoxNiveauMethodeAvancee->setCurrentIndex(item);
    f.ComboBoxNiveauMethodeAvanceeClick();
    EXPECT_EQ(FicSolut::NiveauMethodeAvancee, niveau) << item;
  }
  f.RadioBtnMethodeStandard->SetChecked(true);
  EXPECT_FALSE(FicSolut::MethodeAvancee);
  EXPECT_EQ(FicSolut::NiveauMethodeAvancee, 0);
  EXPECT_FALSE(f.ComboBoxNiveauMethodeAvancee->isEnabled());
}

TEST_F(FicheSolutioneur, TheTimeSpentReadsInMinutesAndHoursAndAsksASaveEachHalfHour) {
  Placer();
  TFicheSolutioneur& f = Ouvrir();
  f.RechercheEnCours = true;
  const struct {
    int minutes;
    const char* texte;
    bool sauvegarde;
  } cases[] = {{1, "1mn", false}, {30, "30mn", true}, {42, "42mn", false}, {65, "1h05mn", false},
               {130, "2h10mn", false}};
  for (const auto& c : cases) {
    FicSolut::SauvegardeDemandee = false;
    f.CompteurTicks = c.minutes * 30 - 1;
    f.ActualiserSurTimer();
    EXPECT_EQ(TexteDe(f.LabelTemps), c.texte) << c.minutes;
    EXPECT_EQ(FicSolut::SauvegardeDemandee, c.sauvegarde) << c.minutes;
  }
  f.RechercheEnCours = false;
}

// The menu's window, once opened, or none.
TFicheSolutioneur* FenetreDuMenu() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<TFicheSolutioneur*>(w)) return f;
  return nullptr;
}

TEST_F(FicheSolutioneur, TheMenuOpensTheWindowOnlyOverABaseSavedToAWritableFile) {
  Placer();
  const std::string avant = NetBases::FichierCourant;
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString chemin = dossier.filePath(QStringLiteral("college.zem"));
  {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Cas {
    std::string fichier;
    bool lectureSeule;
    bool ouverte;
  };
  for (const Cas& c : {Cas{"", false, false}, Cas{DepuisQString(chemin), true, false},
                       Cas{DepuisQString(chemin), false, true}}) {
    NetBases::FichierCourant = c.fichier;
    QFile::setPermissions(chemin, c.lectureSeule ? QFile::ReadOwner
                                                 : QFile::ReadOwner | QFile::WriteOwner);
    const std::size_t messages = reponses_.MessagesAffiches().size();
    if (!c.ouverte) reponses_.Repondre(mrOk);
    FicSolut::AfficherSolutioneur();
    TFicheSolutioneur* f = FenetreDuMenu();
    EXPECT_EQ(f != nullptr && f->isVisible(), c.ouverte) << c.fichier;
    if (!c.ouverte) {
      ASSERT_EQ(reponses_.MessagesAffiches().size(), messages + 1);
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte.rfind("Enregistrez d'abord la base", 0),
                0u);
      continue;
    }
    // Not modal: the call returns with the window shown, the others
    // disabled; once hidden it is freed at the next idle step.
    EXPECT_FALSE(autre_->isEnabled());
    f->BtnFermerClick();
    EXPECT_TRUE(autre_->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FenetreDuMenu(), nullptr);
  }
  QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
  NetBases::FichierCourant = avant;
}

TEST_F(FicheSolutioneur, TheHalfHourlySaveWritesTheBaseWithThePlacementsReachedSoFar) {
  Placer();
  const std::string avant = NetBases::FichierCourant;
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString chemin = dossier.filePath(QStringLiteral("college.zem"));
  NetBases::FichierCourant = DepuisQString(chemin);
  // The base is loaded in its slot, as an opened base is, and modified.
  TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  const bool sansEntree = fichiers.NombreFichiers() == 0;
  if (sansEntree) fichiers.AjouterFichier();
  fichiers.SetCharge(NetBase::BaseCourante, true);
  WinFichier::SignalerBaseModifiee();
  TFicheSolutioneur& f = Ouvrir();
  // The timer asks the save while the first course is tried: the engine
  // saves after it, once, and the search goes on.
  int demande = 0, enregistre = 0;
  PendantLaRecherche([&](int n) {
    if (demande == 0) {
      demande = n;
      FicSolut::SauvegardeDemandee = true;
    }
    if (enregistre == 0 && QFile::exists(chemin)) enregistre = n;
  });
  f.BtnLancerClick(false);
  EXPECT_FALSE(FicSolut::SauvegardeDemandee);
  ASSERT_TRUE(QFile::exists(chemin));
  EXPECT_GT(QFile(chemin).size(), 0);
  EXPECT_GT(enregistre, demande);
  fichiers.SetCharge(NetBase::BaseCourante, false);
  if (sansEntree) fichiers.Vider();
  NetBases::FichierCourant = avant;
}

}  // namespace
}  // namespace zem
