#pragma once
// The place-and-arrange window ("Placer et aménager"): a course dropped on a
// place it cannot take directly is put there by moving the courses in the
// way, which are placed again elsewhere, the search going one level deeper
// at a time (ten at most). The user chooses which optional unavailabilities
// the search may ignore, launches it, follows its level, may stop it, and
// is told whether the course was placed; a course not placed leaves every
// course where it was, and another launch with other options may follow.
//
// The window is the engine's host while the search runs, and lets the
// window messages through at the engine's safe points only. While it is
// shown, the other windows of the program are disabled.

#include <QLabel>

#include <cstdint>
#include <memory>

#include "solver/control/windows/FicSolut.h"
#include "solver/modele/Semaines.h"
#include "solver/base/HoteProgramme.h"
#include "solver/placement/HoteMoteur.h"
#include "ui/controls/FenetresDesactivees.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TCalculDeLaBase;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXebsSkinButton;
class TXebsSkinGauge;

class TFichePlacerEtAmenager : public TXeSkinFormArrondie, public THoteProgramme {
  Q_OBJECT

 public:
  explicit TFichePlacerEtAmenager(QWidget* owner = nullptr);
  ~TFichePlacerEtAmenager() override;

  // Set by the creator before showing: the course, the place asked and the
  // week kind of the dropped block.
  std::uint32_t Cours = 0;
  std::int32_t Place = 0;
  std::uint8_t TypeSemaine = 0;
  // A search is running.
  bool PlacementEnCours = false;

  TXeSkinGroupBox* GroupBoxOptions;
  QLabel* LabelSurIndisp;
  TXeSkinCheckBox* CheckSurIndispClasse;
  TXeSkinCheckBox* CheckSurIndispCours;
  TXeSkinCheckBox* CheckSurIndispProf;
  TXeSkinCheckBox* CheckSurIndispSalle;
  TXeSkinCheckBox* CheckInit;
  TXeSkinCheckBox* CheckBoxDeplacerCoursFixe;
  QLabel* LabelPasse;
  QLabel* LabelInfos;
  TXebsSkinGauge* Jauge1;
  TXebsSkinButton* BtnAnnuler;
  TXebsSkinButton* BtnLancer;

  // The handlers.
  void FormShow();
  void FormHide();
  void BtnLancerClick();
  void BtnAnnulerClick();
  bool FormCloseQuery() const { return !PlacementEnCours; }
  // The window is freed once hidden (when opened through FicPlace).
  bool LibererAuMasquage = false;

  // The engine's host.
  bool InterruptionDemandee() override;
  void AfficherPasseResolution(std::int32_t niveau) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void ActiverOptions(bool actives);
  FicSolut::TCasesIndisponibilites CasesIndisponibilites() const;
  TFenetresDesactivees desactivees_;
  bool interrompre_ = false;
  bool montree_ = false;
};

namespace FicPlace {

// Whether fixed courses may move, kept for the session (the optional
// unavailabilities the search may ignore are the base's, FicSolut's
// RaisonsIgnorees); the flag of the family of moved courses.
inline bool DeplacerCoursFixesPlacement = false;
inline bool ReinitialiserFamilleDeplaces = false;
// The last search placed its course.
inline bool PlacementEffectue = false;
// The course sheet was shown when the window appeared (it is hidden while
// the window stands, and comes back as it was when nothing was placed).
inline bool FicheCoursVisible = false;

// The window shown for the course, the place and the block's week kind.
void AfficherPlacerEtAmenager(std::uint32_t cours, std::int32_t place, std::uint8_t typeSemaine);

void Initialiser();
void Finaliser();

}  // namespace FicPlace
}  // namespace zem
