#pragma once
// The councils' calculation window ("Calculateur de conseils"): the user
// launches the automatic placement of the councils of the session shown,
// follows it (councils in failure, locked, placed and left, extracted and
// all, a gauge for the placement and one for the failure treatment) and
// interrupts it. While it is shown the other windows are disabled and the
// save timers wait; closing is refused while the calculation runs.

#include <QPointer>

#include <cstdint>

#include "model/councils/WinCalCn.h"
#include "ui/controls/FenetresDesactivees.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXeSkinGroupBox;
class TXebsSkinButton;
class TXebsSkinGauge;

class TFicheCalculConseil : public TXeSkinFormArrondie, public IObservateurCalculConseils {
  Q_OBJECT

 public:
  explicit TFicheCalculConseil(QWidget* owner = nullptr);
  ~TFicheCalculConseil() override;

  TXebsSkinButton* BoutonLancerCalcul;
  TXebsSkinButton* BoutonInterrompre;
  TXebsSkinButton* BoutonAnnuler;
  TXeSkinGroupBox* PanelResultats;
  QLabel *Label2, *Label5, *Label6, *Label7, *Label8, *Label9;
  QLabel *LabelPlacement, *LabelEchecs;
  QLabel *LabEchecsExt, *LabEchecsTot, *LabVerrousExt, *LabVerrousTot, *LabPosesExt, *LabPosesTot,
      *LabResteExt, *LabResteTot;
  TXebsSkinGauge* GaugeCalculateur;
  TXebsSkinGauge* GaugeEchecs;
  QLabel* ZemRealise;
  QLabel* TPlacement;

  // 0 idle, 1 placement, 2 failure treatment, 3 interrupted, 4 finished.
  std::uint8_t EtatCalcul() const { return etat_; }
  std::uint32_t Session() const { return session_; }
  const WinCalCn::TCompteursConseils& Compteurs() const { return compteurs_; }

  void FormShow();
  void FormHide();
  bool FormCloseQuery() const { return etat_ != 1 && etat_ != 2; }
  void BoutonLancerCalculClick();
  void BoutonInterrompreClick();
  void BoutonAnnulerClick();

  // What the calculation tells the window.
  void TraiterMessages() override;
  void DefinirEtatCalcul(std::uint8_t etat) override;
  void RecompterConseils() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  std::uint8_t etat_ = 0;
  std::uint32_t session_ = 0;
  WinCalCn::TCompteursConseils compteurs_;
  TFenetresDesactivees desactivees_;
  bool montree_ = false;
};

namespace FicCalCn {

// The window of the session the councils' work group shows, opened anew
// (a window left from before is freed first); nothing without a session.
void AfficherCalculConseils();
TFicheCalculConseil* Fiche();

void Initialiser();
void Finaliser();

}  // namespace FicCalCn
}  // namespace zem
