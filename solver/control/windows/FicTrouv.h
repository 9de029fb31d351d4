#pragma once
// The window that carries out a place found for a course by moving one, two
// or three other courses ("Trouver une place en N coups"). Its grid shows,
// day by day, the places where the step's course can go: yellow where
// courses must be lifted (the left half of a cell for week A, the right
// half for week B, the whole cell for a course of every week), white where
// the place is free. The user picks a place, sees the courses it lifts, and
// places; each lifted course then becomes the course to place, until none
// is left. Each step can be taken back with Retour. When the window is
// hidden, what was done is written into the base in one change, the
// courses still lifted left not placed and extracted.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "solver/base/PlaceEnCoupsDeLaBase.h"
#include "solver/placement/HoteMoteur.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXeSkinCheckBox;
class TXebsSkinButton;

// The grid of places: one column per day, one row per place of the day.
class TGrillePlacesSolution : public QWidget {
  Q_OBJECT

 public:
  explicit TGrillePlacesSolution(QWidget* parent = nullptr);
  // The cell's rectangle (the header row and column left out).
  QRect Cellule(std::int32_t place) const;
  // The half of a cell under the point (A left, B right) and its place;
  // false outside the cells.
  bool PlaceSous(const QPoint& point, std::int32_t& place, std::uint8_t& demi) const;

  const TPlaceEnCoups* Travail = nullptr;
  std::int32_t PlaceChoisie = -1;
  std::uint8_t DemiChoisi = 0;
  std::function<void(std::uint8_t demi, std::int32_t place)> SurChoix;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool presse_ = false;
};

class TFicheTrouverSolution : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // The work of a search that found places (the window owns it).
  explicit TFicheTrouverSolution(std::unique_ptr<TPlaceEnCoups> travail, QWidget* owner = nullptr);
  ~TFicheTrouverSolution() override;

  TPlaceEnCoups& Travail() { return *travail_; }

  QWidget* PanelFicheCours;
  QLabel* TitreFicheCours;
  QLabel* LabelCours;
  QLabel* PanelGrilleSolution;
  TGrillePlacesSolution* GrilleSolution;
  QLabel* InfoLigne1;
  QLabel* InfoLigne2;
  QLabel* InfoLigne3;
  TXeSkinCheckBox* CheckInit;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;

  // The handlers.
  void FormShow();
  void FormHide();
  // A place chosen in the grid (a click, or a move while pressed); a place
  // that cannot be chosen is ignored.
  void GrilleSolutionChoix(std::uint8_t demi, std::int32_t place, bool clic);
  void BtnValiderClick();
  void BtnAnnulerClick();
  void ActualiserBoutons();
  void ActualiserTitres();

  // A course as the info lines describe it.
  std::string DecrireCours(std::uint32_t cours) const;
  // Whether the base took what was done, once the window was hidden.
  bool Ecrit() const { return ecrit_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void AfficherDeplacements(std::int32_t place, std::uint8_t demi);
  void Ligne(int n, const std::string& texte, bool historique, bool fixe);
  void Fermer(int resultat);
  std::unique_ptr<TPlaceEnCoups> travail_;
  bool montree_ = false;
  // The save and archiving timers, suspended while the window is shown and
  // given back also when writing the placements fails.
  std::optional<WinArchivageEtSauvegarde::TSuspensionMinuteries> minuteries_;
  bool ecrit_ = true;
};

namespace FicTrouv {

// Set from the window's box when a course is placed: the family of the
// moved courses is to be reset.
inline bool ReinitialiserFamille = false;

// The whole command for the course: the search by moving that many courses
// (1 to 3), then the window shown modally when it found places; false when
// it found none.
bool ChercherPlaceEnCoups(std::uint32_t cours, int coups);
// The menu's command: asks the confirmation, then searches for the current
// course of the course list, and says when nothing was found.
void CommandeChercherPlaceEnCoups(int coups);

void Initialiser();
void Finaliser();

}  // namespace FicTrouv
}  // namespace zem
