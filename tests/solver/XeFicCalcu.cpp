// The calculation window on screen over a generated collège whose first
// courses can go nowhere: the counters before, during and after a run, the
// controls a run disables, a second launch and a close refused during a run,
// an interruption answered no then yes, the resolution pass's answers and
// gauge, the options, and the criteria tab. With ZEM_CAPTURES naming a
// folder, pictures of the window before, during and after a run are written
// there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CollegeAPlacer.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/placement/windows/FicCalcu.h"
#include "solver/placement/windows/FicPreferencesPlacement.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {
namespace {

constexpr std::size_t Impossibles = 3;

void Capturer(QWidget* w, const char* nom) {
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(w->grab().save(QFile::decodeName(dossier) + "/" + VersQString(nom)));
  }
}

int Nombre(const QLabel* l) { return l->text().toInt(); }

class FicheCalcul : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40, Impossibles);
    // The whole year shown.
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    FicCalcu::ArretPremierEchec = false;
    FicCalcu::ProfondeurResolution = 0;
    autre_ = std::make_unique<QWidget>();
    autre_->show();
    fiche_ = std::make_unique<TFicheCalcul>();
    fiche_->show();
  }
  void TearDown() override {
    Noyau::DefinirAvantTraiterMessages(nullptr);
    fiche_.reset();
    autre_.reset();
    generateur::LibererCollege();
  }
  // What runs at each turn of the message pump during a run (n counts them).
  void PendantLeCalcul(std::function<void(int n)> action) {
    // The pump copies its procedure at each call: the count lives here.
    tours_ = 0;
    Noyau::DefinirAvantTraiterMessages([this, action] { action(++tours_); });
  }

  // What a run that leaves the impossible courses in failure says at its
  // end: the assistant finds no resource whose week is too small for them.
  static std::string Bilan(int echecs, const std::string& avant = "",
                           const std::string& apres = "") {
    return avant + (echecs == 1 ? std::string("1 cours n'a pas trouvé de place : il est en échec.")
                                : std::to_string(echecs) +
                                      " cours n'ont pas trouvé de place : ils sont en échec.") +
           "\n" + apres +
           "L'analyseur de contraintes (menu Placement) cherche ce qui les empêche de trouver une "
           "place.";
  }

  generateur::TBaseGeneree base_;
  std::unique_ptr<QWidget> autre_;
  std::unique_ptr<TFicheCalcul> fiche_;
  tests::ReponsesScriptees reponses_;
  int tours_ = 0;
};

TEST_F(FicheCalcul, ALaunchShowsTheCountersReachTheEndWhileNothingElseRuns) {
  TFicheCalcul& f = *fiche_;
  const int extraits = f.Calcul()->Calcul().NbExtraits;
  EXPECT_EQ(f.Caption(), "Placement automatique");
  EXPECT_EQ(DepuisQString(f.LabelTitre->text()),
            "Placement automatique des cours extraits sur toute l'année");
  EXPECT_EQ(DepuisQString(f.LabelCoursTous->text()), "Tous");
  EXPECT_EQ(f.EtatFiche, TFicheCalcul::EtatInactif);
  EXPECT_EQ(Nombre(f.LabResteExt), extraits);
  EXPECT_EQ(Nombre(f.LabPosesExt), 0);
  EXPECT_EQ(Nombre(f.LabEchecsExt), 0);
  EXPECT_EQ(f.GaugeCalculateur->Value(), 0);
  // Nothing else changes the base while the window is shown: the other
  // windows are disabled and the save and archive timers wait.
  EXPECT_FALSE(autre_->isEnabled());
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 1);
  Capturer(&f, "calcul-avant.png");

  bool vu = false;
  int lancements = 0;
  PendantLeCalcul([&](int) {
    if (vu || Nombre(f.LabPosesExt) < 5) return;
    vu = true;
    EXPECT_EQ(f.EtatFiche, TFicheCalcul::EtatPlacement);
    for (QWidget* w : {static_cast<QWidget*>(f.BoutonLancerCalcul),
                       static_cast<QWidget*>(f.GroupBoxOptions),
                       static_cast<QWidget*>(f.TabSheetPreferences),
                       static_cast<QWidget*>(f.TabSheetCriteres),
                       static_cast<QWidget*>(f.CheckBoxFamilleCoursDeplaces)})
      EXPECT_FALSE(w->isEnabled()) << DepuisQString(w->objectName());
    EXPECT_EQ(DepuisQString(f.BoutonAnnuler->text()), "Interrompre");
    EXPECT_GT(Nombre(f.LabResteExt), 0);
    Capturer(&f, "calcul-en-cours.png");
    // A second launch does nothing; closing asks the run to stop, and the
    // user carries on.
    const TCalculDeLaBase* calcul = f.Calcul();
    f.BoutonLancerCalculClick();
    ++lancements;
    EXPECT_EQ(f.Calcul(), calcul);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
  });
  reponses_.Repondre(mrNo).Repondre(mrOk);
  f.BoutonLancerCalculClick();
  EXPECT_TRUE(vu);
  EXPECT_EQ(lancements, 1);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Voulez-vous vraiment interrompre le placement automatique ?");
  // The courses that found no place are counted at the end of the run.
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte, Bilan(static_cast<int>(Impossibles)));
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Genre, gmInformation);
  EXPECT_EQ(f.DerniereFin(), TFinCalcul::ToutPlace);
  // The information tab, shown, tells how the run spent its budget of
  // work, step by step.
  EXPECT_EQ(f.PageControlReglages->TabIndex(), f.TabSheetInfo->PageIndex());
  const std::string travail = DepuisQString(f.MemoInfo->toPlainText());
  for (const char* ligne : {"\nTravail du dernier calcul : ", " évaluations de cours sur 250000 permises.",
                            "\nTours de calcul : ", "\n- Placement : ",
                            "\n- Recherche de solution : ", "\n- Optimisation : "})
    EXPECT_NE(travail.find(ligne), std::string::npos) << ligne << "\n" << travail;

  EXPECT_EQ(f.EtatFiche, TFicheCalcul::EtatInactif);
  EXPECT_EQ(Nombre(f.LabResteExt), 0);
  EXPECT_EQ(Nombre(f.LabEchecsExt), static_cast<int>(Impossibles));
  EXPECT_EQ(Nombre(f.LabPosesExt) + Nombre(f.LabEchecsExt), extraits);
  EXPECT_EQ(f.GaugeCalculateur->Value(), f.GaugeCalculateur->MaxValue());
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
  EXPECT_TRUE(f.GroupBoxOptions->isEnabled());
  EXPECT_EQ(DepuisQString(f.BoutonAnnuler->text()), "Fermer");
  // The tables hold the run.
  EXPECT_EQ(WinCours::Unite().Valeur(base_.Cours[0], &TCours::Etat), EnEchec);
  EXPECT_EQ(ModeleDeLaBase::LireModele().Etat, f.Calcul()->Modele().Etat);
  // Each course's count of possible places, once read, is the engine's on
  // the base the run left.
  int comptes = 0;
  for (const std::uint32_t c : base_.Cours) {
    TCours k{};
    if (!WinCours::Unite().CopierArticle(c, &k) || k.Parente == WinCours::CoursFils ||
        !WinCours::EstPlace(k.Etat))
      continue;
    ReevaluationDeLaBase::ReevaluerCoursSiMarque(c);
    EXPECT_FALSE(ReevaluationDeLaBase::EstMarque(c));
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    const TypeDomaineHebdomadaire ws =
        WinCours::SemainesPeriodesCoursCourant(WinDomaine::SemainesSelectionnees, false, true);
    TPlacementManuel e;
    ASSERT_TRUE(e.Evaluer(c, Hebdo::DepuisDomaine(ws)));
    EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::NbPlacesPossibles), e.NombrePlacesPossibles()) << c;
    if (e.NombrePlacesPossibles() > 0 && ++comptes == 3) break;
  }
  EXPECT_EQ(comptes, 3);
  Capturer(&f, "calcul-apres.png");

  // Fermer closes the window; the other windows come back.
  f.BoutonAnnulerClick();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(autre_->isEnabled());
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 0);
}

// The course sheet is put aside when the window shows, when a run starts
// and once the run's end has refreshed the displays.
TEST_F(FicheCalcul, TheCourseSheetIsHiddenAtTheShowingAndAroundARun) {
  struct TFiche {
    ~TFiche() { WinRubri::Fiche = {}; }
  } fiche;
  int masquages = 0;
  int masquagesPendantLeCalcul = -1;
  WinRubri::Fiche.Masquer = [&] { ++masquages; };
  fiche_->hide();
  fiche_->show();
  EXPECT_EQ(masquages, 1);
  PendantLeCalcul([&](int n) {
    if (n == 1) masquagesPendantLeCalcul = masquages;
  });
  // The run's summary, once it ends.
  reponses_.Repondre(mrOk);
  fiche_->BoutonLancerCalculClick();
  EXPECT_EQ(masquagesPendantLeCalcul, 2);
  EXPECT_EQ(masquages, 3);
}

TEST_F(FicheCalcul, AnInterruptionAnsweredYesStopsTheRunWithWhatItPlaced) {
  TFicheCalcul& f = *fiche_;
  PendantLeCalcul([&](int n) {
    if (n == 4) f.BoutonAnnulerClick();
  });
  reponses_.Repondre(mrYes);
  f.BoutonLancerCalculClick();
  EXPECT_EQ(f.DerniereFin(), TFinCalcul::Arret);
  // A run the user stopped says nothing more.
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_GT(Nombre(f.LabResteExt), 0);
  EXPECT_TRUE(f.Calcul()->Ecrit());
  EXPECT_EQ(ModeleDeLaBase::LireModele().Etat, f.Calcul()->Modele().Etat);
  EXPECT_EQ(f.EtatFiche, TFicheCalcul::EtatInactif);
  // A new launch takes the courses left.
  Noyau::DefinirAvantTraiterMessages(nullptr);
  reponses_.Repondre(mrOk);
  f.BoutonLancerCalculClick();
  EXPECT_EQ(Nombre(f.LabResteExt), 0);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte, Bilan(static_cast<int>(Impossibles)));
}

TEST_F(FicheCalcul, TheOptimisationPassIsShownAndAsksItsOwnQuestionBeforeStopping) {
  TFicheCalcul& f = *fiche_;
  bool vu = false;
  PendantLeCalcul([&](int) {
    if (vu || f.EtatFiche != TFicheCalcul::EtatOptimisation) return;
    vu = true;
    EXPECT_EQ(DepuisQString(f.LabelPlacement->text()), "Optimisation du placement");
    EXPECT_EQ(f.GaugeCalculateur->MaxValue(), f.Calcul()->Calcul().NbExtraits / 10);
    f.BoutonAnnulerClick();
  });
  reponses_.Repondre(mrNo).Repondre(mrOk);
  f.BoutonLancerCalculClick();
  EXPECT_TRUE(vu);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Voulez-vous interrompre l'optimisation du placement ?");
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte, Bilan(static_cast<int>(Impossibles)));
  EXPECT_EQ(f.DerniereFin(), TFinCalcul::ToutPlace);
  EXPECT_EQ(DepuisQString(f.LabelPlacement->text()), "Placement des cours");
  EXPECT_EQ(f.EtatFiche, TFicheCalcul::EtatInactif);
}

TEST_F(FicheCalcul, PlacementsTheTablesRefuseLeaveTheBaseAsItWasAndSaySo) {
  TFicheCalcul& f = *fiche_;
  const TModelePlacement avant = ModeleDeLaBase::LireModele();
  // The course table refuses every update.
  const void* table = WinCours::Unite().Handle();
  Xi::DefinirInjecteur([table](char operation, const void* handle) {
    return operation == 'M' && handle == table;
  });
  reponses_.Repondre(mrOk);
  f.BoutonLancerCalculClick();
  Xi::DefinirInjecteur({});
  EXPECT_FALSE(f.Calcul()->Ecrit());
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Les placements du calcul n'ont pas pu être enregistrés dans la base : elle est "
            "restée telle qu'elle était avant le calcul.");
  EXPECT_EQ(ModeleDeLaBase::LireModele().Etat, avant.Etat);
  EXPECT_EQ(ModeleDeLaBase::LireModele().Place, avant.Place);
  // The window reads the base again: its counters are the base's.
  EXPECT_EQ(Nombre(f.LabPosesExt), 0);
  EXPECT_EQ(f.EtatFiche, TFicheCalcul::EtatInactif);
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
}

TEST_F(FicheCalcul, ALaunchReadsAgainABaseChangedSinceTheWindowReadIt) {
  TFicheCalcul& f = *fiche_;
  // A course gone from the tables since the window read them.
  const std::uint32_t parti = base_.Cours.back();
  ASSERT_TRUE(f.Calcul()->Modele().EstCours(parti));
  ASSERT_TRUE(WinCours::Unite().Supprimer(parti, true));
  reponses_.Repondre(mrOk);
  f.BoutonLancerCalculClick();
  EXPECT_TRUE(f.Calcul()->Ecrit());
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, Bilan(static_cast<int>(Impossibles)));
  EXPECT_FALSE(f.Calcul()->Modele().EstCours(parti));
  EXPECT_EQ(ModeleDeLaBase::LireModele().Etat, f.Calcul()->Modele().Etat);
  EXPECT_GT(Nombre(f.LabPosesExt), 0);
}

TEST_F(FicheCalcul, TheResolutionPassAsksWhatToStopAndBoundsItsTime) {
  TFicheCalcul& f = *fiche_;
  struct Cas {
    std::int32_t reponse;
    bool interrompre, arret;
  };
  for (const Cas& c : {Cas{mrYes, true, true}, Cas{mrNo, false, true}, Cas{mrCancel, false, false}}) {
    f.Interrompre = false;
    f.ArretDemande = false;
    f.PasseResoluteur(true);
    EXPECT_EQ(f.EtatFiche, TFicheCalcul::EtatResolution);
    EXPECT_EQ(DepuisQString(f.LabelReclassement->text()),
              "Recherche de solution pour un cours en échec");
    reponses_.Repondre(c.reponse);
    f.BoutonAnnulerClick();
    EXPECT_EQ(f.Interrompre, c.interrompre) << c.reponse;
    EXPECT_EQ(f.ArretDemande, c.arret) << c.reponse;
    f.PasseResoluteur(false);
    EXPECT_EQ(f.EtatFiche, TFicheCalcul::EtatPlacement);
  }
  EXPECT_EQ(reponses_.MessagesAffiches().back().Boutons, 7);

  // The gauge shows after two seconds and ends the pass after five minutes,
  // unless the count is about to wrap.
  const auto tics = FicCalcu::Services.Tics;
  std::int32_t maintenant = 1000;
  FicCalcu::Services.Tics = [&] { return maintenant; };
  f.PasseResoluteur(true);
  maintenant += 1999;
  EXPECT_FALSE(f.TempsResolutionEcoule());
  EXPECT_TRUE(f.JaugeResolution->isHidden());
  maintenant += 1;
  EXPECT_FALSE(f.TempsResolutionEcoule());
  EXPECT_FALSE(f.JaugeResolution->isHidden());
  maintenant = 1000 + FicCalcu::DureeResolution;
  EXPECT_TRUE(f.TempsResolutionEcoule());
  f.PasseResoluteur(false);
  maintenant = std::numeric_limits<std::int32_t>::max() - 1000;
  f.PasseResoluteur(true);
  EXPECT_EQ(f.JaugeResolution->MaxValue(), std::numeric_limits<std::int32_t>::max());
  maintenant = std::numeric_limits<std::int32_t>::max();
  EXPECT_FALSE(f.TempsResolutionEcoule());
  f.PasseResoluteur(false);
  FicCalcu::Services.Tics = tics;
}

TEST_F(FicheCalcul, TheResolutionOptionGoesThroughTheResolutionPassAtEachFailure) {
  TFicheCalcul& f = *fiche_;
  f.CheckBoxResoluteurIntegre->SetChecked(true);
  EXPECT_EQ(FicCalcu::ProfondeurResolution, 2);
  int passes = 0;
  std::uint8_t etat = TFicheCalcul::EtatInactif;
  PendantLeCalcul([&](int) {
    if (f.EtatFiche == TFicheCalcul::EtatResolution && etat != TFicheCalcul::EtatResolution)
      ++passes;
    etat = f.EtatFiche;
  });
  reponses_.Repondre(mrOk);
  f.BoutonLancerCalculClick();
  // Nothing resolves a failure yet: each course that cannot go anywhere
  // goes through the pass and stays in failure, in each round of the run:
  // the first, one restart that does no better, and the first played again.
  EXPECT_EQ(f.Calcul()->Calcul().EchecsParTour,
            std::vector<std::int32_t>(3, static_cast<std::int32_t>(Impossibles)));
  EXPECT_EQ(passes, 3 * static_cast<int>(Impossibles));
  EXPECT_EQ(Nombre(f.LabEchecsExt), static_cast<int>(Impossibles));
  EXPECT_EQ(f.EtatFiche, TFicheCalcul::EtatInactif);
}

TEST_F(FicheCalcul, StoppingAtTheFirstFailureKeepsTheFailuresOfTheLastLaunch) {
  TFicheCalcul& f = *fiche_;
  f.CheckBoxArretSur1Echec->SetChecked(true);
  EXPECT_TRUE(FicCalcu::ArretPremierEchec);
  EXPECT_FALSE(f.PreparationFaite);
  reponses_.Repondre(mrOk).Repondre(mrOk).Repondre(mrOk);
  f.BoutonLancerCalculClick();
  EXPECT_EQ(f.DerniereFin(), TFinCalcul::PremierEchec);
  EXPECT_TRUE(f.PreparationFaite);
  EXPECT_EQ(Nombre(f.LabEchecsExt), 1);
  EXPECT_GT(Nombre(f.LabResteExt), 0);
  // The run says where it stopped and what it left.
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Bilan(1, "Le calcul s'est arrêté au premier cours en échec.\n",
                  DepuisQString(f.LabResteExt->text()) + " cours restent à placer.\n"));
  // A second launch goes on past the failure kept, to the next one.
  f.BoutonLancerCalculClick();
  EXPECT_EQ(Nombre(f.LabEchecsExt), 2);
  // Ticking the option again puts the failures back at the next launch.
  f.CheckBoxArretSur1Echec->SetChecked(false);
  f.CheckBoxArretSur1Echec->SetChecked(true);
  EXPECT_FALSE(f.PreparationFaite);
  f.BoutonLancerCalculClick();
  EXPECT_EQ(Nombre(f.LabEchecsExt), 1);
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 3u);
}

// Ticking "the family of the moved courses" before a launch resets the
// marks of the courses moved at the run's first placement: a course the run
// leaves in failure, marked moved from Monday's first place before, loses
// its mark and takes no place as where it stands. The box is unticked for
// the next launch, which leaves the marks as the run makes them.
TEST_F(FicheCalcul, TheFamilyOfTheMovedCoursesTickedIsResetByTheRun) {
  TFicheCalcul& f = *fiche_;
  const std::uint32_t echec = base_.Cours.front();
  const std::int32_t aucune = f.Calcul()->Modele().Geometrie.PlacesParSemaine;
  const auto marquer = [&] {
    ASSERT_TRUE(WinCours::AllerAuCours(echec));
    WinCours::Unite().Tampon()->Familles = 0x80;
    WinCours::Unite().Tampon()->AnciennePlace = 0;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  };
  marquer();
  f.CheckBoxFamilleCoursDeplaces->SetChecked(true);
  reponses_.Repondre(mrOk).Repondre(mrOk);
  f.BoutonLancerCalculClick();
  EXPECT_FALSE(f.CheckBoxFamilleCoursDeplaces->Checked());
  ASSERT_TRUE(WinCours::AllerAuCours(echec));
  EXPECT_EQ(WinCours::Unite().Tampon()->Etat, WinCours::EnEchec);
  EXPECT_EQ(WinCours::Unite().Tampon()->Familles & 0x80, 0);
  EXPECT_EQ(WinCours::Unite().Tampon()->AnciennePlace, aucune);
  marquer();
  f.BoutonLancerCalculClick();
  ASSERT_TRUE(WinCours::AllerAuCours(echec));
  EXPECT_EQ(WinCours::Unite().Tampon()->Familles & 0x80, 0x80);
  EXPECT_EQ(WinCours::Unite().Tampon()->AnciennePlace, 0);
}

TEST_F(FicheCalcul, TheLaunchCommandOpensOneWindowAtATime) {
  fiche_.reset();
  int fenetres = 0;
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheCalcul*>(w);
    ASSERT_NE(f, nullptr);
    ++fenetres;
    // The command again while the window is open: nothing more opens.
    FicCalcu::AfficherCalcul();
    EXPECT_FALSE(autre_->isEnabled());
    f->BoutonAnnulerClick();
  });
  FicCalcu::AfficherCalcul();
  EXPECT_EQ(fenetres, 1);
  EXPECT_TRUE(autre_->isEnabled());
}

TEST_F(FicheCalcul, TheCriteriaTabShowsWhenAWeightDiffersOrWhenAsked) {
  TFicheCalcul& f = *fiche_;
  const int criteres = f.TabSheetCriteres->PageIndex();
  EXPECT_FALSE(f.PageControlReglages->isTabVisible(criteres));
  f.BtnPersonnaliserCriteresClick();
  EXPECT_TRUE(f.PageControlReglages->isTabVisible(criteres));
  EXPECT_EQ(f.PageControlReglages->TabIndex(), criteres);
  Capturer(&f, "calcul-criteres.png");
  f.PageControlReglages->SetTabIndex(f.TabSheetPreferences->PageIndex());
  Capturer(&f, "calcul-preferences.png");
  // A window opened on a weight changed shows it at once.
  WinPreference::InfosBaseCourante().PoidsCriteres[2] = -11;
  TFicheCalcul autre;
  EXPECT_TRUE(autre.PageControlReglages->isTabVisible(autre.TabSheetCriteres->PageIndex()));
}

// The absences' decisions are checked again once, when a run ends, inside a
// wait window: those whose course left its places go back to nothing
// decided.
TEST_F(FicheCalcul, ARunChecksTheAbsencesDecisionsAgainOnceAtItsEnd) {
  TFicheCalcul& f = *fiche_;
  std::vector<bool> appels;
  const auto ancien = WinAbsence::Services.ActualiserAbsences;
  WinAbsence::Services.ActualiserAbsences = [&](bool attente) {
    // The run has written its places by then.
    EXPECT_EQ(f.Calcul()->Ecrit(), true);
    appels.push_back(attente);
  };
  reponses_.Repondre(mrOk);
  f.BoutonLancerCalculClick();
  WinAbsence::Services.ActualiserAbsences = ancien;
  EXPECT_EQ(appels, std::vector<bool>{true});
}

}  // namespace
}  // namespace zem
