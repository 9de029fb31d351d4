#pragma once
// The run window of the automatic distribution ("Répartition des services
// aux professeurs"): its one option (the teachers' unavailabilities taken
// into account), the steps on a gauge, the running totals, and the
// interruption. While it is shown the other windows are disabled and the
// timers wait; closing is refused while a run goes.

#include <cstdint>

#include "model/repartition/WinCalRepartition.h"
#include "ui/controls/FenetresDesactivees.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QCheckBox;

namespace zem {

class TXeSkinGroupBox;
class TXebsSkinButton;
class TXebsSkinGauge;

class TFicheRepartiteur : public TXeSkinFormArrondie, public IObservateurRepartition {
  Q_OBJECT

 public:
  explicit TFicheRepartiteur(QWidget* owner = nullptr);
  ~TFicheRepartiteur() override;

  QLabel *LabelTermine, *LabelProgression;
  TXebsSkinGauge* JaugeProgression;
  QLabel *Label2, *Label4, *Label5, *Label6;
  QLabel *LabelTotaleEnseignement, *LabelDureeAttribuee, *LabelDureeNonAttribuee, *LabelDureeDepassee;
  TXeSkinGroupBox* GroupBoxOptions;
  QCheckBox* CheckIndisponibilites;
  TXebsSkinButton* BtnLancer;
  TXebsSkinButton* BtnFermer;

  std::uint8_t Etape() const { return etape_; }
  void FormShow();
  bool FormCloseQuery() const { return etape_ == 0 || etape_ == 4; }
  void BtnLancerClick();
  void BtnFermerClick();
  void CheckIndisponibilitesClick();

  // What the run tells the window.
  void FixerEtape(std::uint8_t etape) override;
  void FixerProgressionMax(std::int32_t maximum) override { progressionMax_ = maximum; }
  void FixerProgression(std::int32_t position) override;
  void AvancerProgression() override { FixerProgression(progression_ + 1); }
  void AfficherDurees() override;
  void TraiterMessages() override;
  bool Interrompu() const override { return interrompu_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  std::uint8_t etape_ = 255;
  bool interrompu_ = false;
  std::int32_t progression_ = 0, progressionMax_ = 0;
  TFenetresDesactivees desactivees_;
  bool montree_ = false;
};

namespace FicCalRepartition {

// The window opened anew (one left from before freed first); the caller
// is told when it closes.
void OuvrirRepartiteur(std::function<void()> apresFermeture);
TFicheRepartiteur* Fiche();

void Initialiser();
void Finaliser();

}  // namespace FicCalRepartition
}  // namespace zem
