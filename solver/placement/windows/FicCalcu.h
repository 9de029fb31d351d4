#pragma once
// The calculation window ("Placement automatique"): the user launches the
// placement of the extracted courses from it, follows its counters and its
// passes, stops it, and sets the run's options, the placement preferences
// and the weights (the panels of the preferences form shown in its tabs).
//
// The window is the engine's host: the run calls it at its safe points
// only, and it lets the pending window messages through inside those calls
// alone. While it is shown, the other windows of the program are disabled
// and the save and archive timers wait, so that nothing but the window
// changes the base; during a run its launch button and settings are
// disabled, a second launch is refused, and closing the window asks the run
// to stop first.

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "solver/base/HoteProgramme.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "ui/controls/FenetresDesactivees.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QPlainTextEdit;

namespace zem {

class TCalculDeLaBase;
class TFichePreferencesPlacement;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXebsSkinButton;
class TXebsSkinGauge;
class TXebsSkinPageControl;
class TXebsSkinTabSheet;

class TFicheCalcul : public TXeSkinFormArrondie, public THoteProgramme {
  Q_OBJECT

 public:
  explicit TFicheCalcul(QWidget* owner = nullptr);
  ~TFicheCalcul() override;

  // The window's state: a placement, a failure-resolution pass, an
  // optimisation pass running, or no run.
  enum : std::uint8_t { EtatPlacement = 0, EtatResolution = 1, EtatOptimisation = 2, EtatInactif = 3 };
  std::uint8_t EtatFiche = EtatInactif;
  bool EstActive() const { return EtatFiche != EtatInactif; }
  // The courses in failure were put back among those to place for a run
  // that stops at the first failure.
  bool PreparationFaite = false;
  // The user asked to stop the run (the engine confirms it), or, during a
  // resolution pass, only the resolution.
  bool Interrompre = false;
  bool ArretDemande = false;

  QLabel* LabelTitre;
  TXebsSkinPageControl* PageControlReglages;
  TXebsSkinTabSheet* TabSheetInfo;
  TXebsSkinTabSheet* TabSheetPreferences;
  TXebsSkinTabSheet* TabSheetCriteres;
  QPlainTextEdit* MemoInfo;
  TXebsSkinButton* BtnPersonnaliserCriteres;
  TXeSkinGroupBox* GroupBoxOptions;
  TXeSkinCheckBox* CheckBoxArretSur1Echec;
  TXeSkinCheckBox* CheckBoxResoluteurIntegre;
  TXeSkinGroupBox* GroupBoxParametres;
  QLabel* LabelParamDemiPension;
  QLabel* LabelParamMaximaDemiPension;
  QLabel* LabelParamRecreations;
  QLabel* LabelParamSites;
  TXeSkinGroupBox* PanelResultats;
  QLabel* LabelCours;
  QLabel* LabelCoursExtraits;
  QLabel* LabelCoursTous;
  QLabel* LabelCoursEchecs;
  QLabel* LabelCoursVerrous;
  QLabel* LabelCoursPlaces;
  QLabel* LabelCoursNonPlaces;
  QLabel* LabEchecsExt;
  QLabel* LabEchecsTot;
  QLabel* LabVerrousExt;
  QLabel* LabVerrousTot;
  QLabel* LabPosesExt;
  QLabel* LabPosesTot;
  QLabel* LabResteExt;
  QLabel* LabResteTot;
  QLabel* LabelPlacement;
  TXebsSkinGauge* GaugeCalculateur;
  QLabel* LabelReclassement;
  QLabel* LabelAReclasser;
  QLabel* LabelResolution;
  TXebsSkinGauge* JaugeResolution;
  TXeSkinCheckBox* CheckBoxFamilleCoursDeplaces;
  TXebsSkinButton* BoutonLancerCalcul;
  TXebsSkinButton* BoutonAnnuler;
  TFichePreferencesPlacement* Preferences;

  // What the window shows of the run.
  void AfficherCompteurs();
  void ActiverControles(bool enCalcul);
  void PasseResoluteur(bool debut);
  // The resolution pass's gauge moved to the time now: shown after two
  // seconds, true once its five minutes are over.
  bool TempsResolutionEcoule();
  void PasseOptimisation(bool debut);

  // The handlers.
  void FormShow();
  void FormHide();
  // Whether the window may close: not while a run goes on.
  bool FormCloseQuery();
  void BoutonLancerCalculClick();
  void BoutonAnnulerClick();
  void CheckBoxArretSur1EchecClick();
  void CheckBoxResoluteurIntegreClick();
  void CheckBoxFamilleCoursDeplacesClick();
  void BtnPersonnaliserCriteresClick();

  // The run of the window (while it is shown).
  TCalculDeLaBase* Calcul() const { return calcul_.get(); }
  // How the last run ended.
  TFinCalcul DerniereFin() const { return fin_; }

  // The engine's host.
  void CommencerReclassement() override;
  void AfficherAReclasser(int restants) override;
  void TerminerReclassement(int restants) override;
  bool InterruptionDemandee() override;
  int Confirmer(const char* cle) override;
  void AfficherProgression(const TProgressionCalcul& progression) override;
  void CommencerPasse(TPasseCalcul passe) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void DonnerFocusLancement();
  // After a run that leaves extracted courses without a place (unless the
  // user stopped it): how many, why the run ended, and the resources whose
  // week cannot hold their courses.
  void AfficherBilan();
  // After a run: how it spent its budget of work, step by step, below the
  // information of the first tab, which is shown.
  void AfficherTravail();
  std::unique_ptr<TCalculDeLaBase> calcul_;
  TFenetresDesactivees desactivees_;
  TFinCalcul fin_ = TFinCalcul::ToutPlace;
  std::int32_t debutResolution_ = 0;
  // How many courses the base held when the last run began: a run splits a
  // course it placed differently in each period into one course per period.
  std::int32_t coursAvant_ = 0;
  bool arretConfirme_ = false;
  bool montree_ = false;
  // The save and archiving timers, suspended while the window is shown and
  // given back however it is hidden or destroyed.
  std::optional<WinArchivageEtSauvegarde::TSuspensionMinuteries> minuteries_;
};

namespace FicCalcu {

// The run's options the window keeps from one opening to the next: stop at
// the first failure, the depth of the failure resolution (0: none), and
// whether the family of the moved courses is reset at the next placement.
inline bool ArretPremierEchec = false;
inline std::int32_t ProfondeurResolution = 0;
inline bool ReinitialiserFamilleDeplaces = false;
// The budget of work a run is given, in evaluations of a course (0: none).
inline std::uint64_t BudgetEvaluations = TOptionsCalcul::BudgetEvaluationsParDefaut;

// The milliseconds since the program started, as the resolution pass's
// gauge counts them (the clock's: the hook's default, which tests replace).
struct TServices {
  std::function<std::int32_t()> Tics;
};
inline TServices Services;
inline constexpr std::int32_t DureeResolution = 300000;

// The window shown modally (the launch command of the main menu).
void AfficherCalcul();

// The courses the counters of "Tous" count, as the tables hold them: the
// teaching courses that are not children (the courses a run split are in
// the tables, not in the run's own counts).
std::int32_t NombreCours();

void Initialiser();
void Finaliser();

}  // namespace FicCalcu
}  // namespace zem
