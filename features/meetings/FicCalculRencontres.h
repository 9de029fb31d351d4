#pragma once
// The meetings' calculation window: the user launches the automatic
// placement of the meetings of the current session, follows it by its
// counters (failures, locked, placed, left, for the extracted meetings and
// for the whole session), a gauge and the meetings waiting to be judged
// again, interrupts it, and sets the stop on the first failure and the
// compaction of each teacher's and each parent's meetings.
//
// The calculation runs inside the launch handler; it lets the pending
// messages through after each step, so the interrupt button stays alive.
// While the window is shown the other windows wait, and so do the save and
// archive timers; it cannot be closed while a calculation runs.

#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>

#include "model/meetings/WinCalculRencontres.h"
#include "ui/controls/FenetresDesactivees.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TFenetrePatience;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXebsSkinButton;
class TXebsSkinGauge;

class TFicheCalculRencontres : public TXeSkinFormArrondie, public IObservateurCalculRencontres {
  Q_OBJECT

 public:
  TFicheCalculRencontres(QWidget* owner, TCalculateurRencontres& calculateur);
  ~TFicheCalculRencontres() override;

  QLabel* LabelTitre;
  TXeSkinGroupBox* PanelResultats;
  QLabel *LabelTotal, *LabelExtraites;
  QLabel *LabelEchecs, *LabelVerrous, *LabelPoses, *LabelReste;
  QLabel *LabEchecsExt, *LabEchecsTot, *LabVerrousExt, *LabVerrousTot, *LabPosesExt,
      *LabPosesTot, *LabResteExt, *LabResteTot;
  QLabel *LabelCoursAReclasser, *LabelAReclasser;
  TXebsSkinGauge* GaugeCalculateur;
  TXeSkinGroupBox* GroupBoxCompacter;
  TXeSkinCheckBox *CheckBoxCompacterPourProfs, *CheckBoxCompacterPourParents;
  TXeSkinGroupBox* GroupBoxOptions;
  TXeSkinCheckBox* CheckBoxArretSur1erEchec;
  TXebsSkinButton *BoutonAnnuler, *BoutonLancerCalcul;

  bool EnCours() const { return enCours_; }
  // Per state of a meeting (EtatRencontre): the extracted meetings, and all
  // the meetings of the session, those that need not be held left out.
  struct TCompteur {
    std::int32_t Extraites = 0, Session = 0;
  };
  const std::array<TCompteur, 5>& Compteurs() const { return compteurs_; }

  // The observer of the calculation.
  void Progression(int genre) override;
  bool Interrompu() override { return interruptionDemandee_; }

  // The handlers.
  void BoutonLancerCalculClick();
  void BoutonAnnulerClick();
  void ActualiserCompteurs();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormShow();
  void FormHide();
  void DefinirEnCours(bool enCours);
  void PreferenceCompacter(bool professeurs, bool valeur);

  TCalculateurRencontres& calculateur_;
  bool enCours_ = false, interruptionDemandee_ = false, montree_ = false;
  std::array<TCompteur, 5> compteurs_{};
  std::int32_t nombreExtraites_ = 0, compteurOptimisation_ = 0;
  std::int64_t dernierAffichage_ = 0;
  std::unique_ptr<TFenetrePatience> patience_;
  TFenetresDesactivees desactivees_;
};

namespace FicCalculRencontres {

// The window over the program's calculator, shown from the menu when the
// meetings' work group is current (raised when already open).
void AfficherCalcul();
// The window open (null when none).
TFicheCalculRencontres* FicheOuverte();

void Initialiser();
void Finaliser();

}  // namespace FicCalculRencontres
}  // namespace zem
