#pragma once
// The shapes of the course blocks on a zoom grid's cell panel, and their
// painting: for a course block, one cell per course shown, filled with its
// subject's (or site's) colour and carrying its information lines, its state
// pictures and the frames of the selected courses, over a hatched
// background and beside a strip of numbered buttons when the block holds
// several courses; the current block's selection frame; the ghost block's
// cyan corners and blue hatching.
//
// Painting goes through the canvas (TCanevas), as printing will: a test
// records what a block writes by giving it a canvas of its own.

#include <QPointer>
#include <QWidget>

#include <memory>

#include "ui/controls/Canevas.h"
#include "ui/grids/Blocs.h"
#include "ui/grids/WinGrill.h"

namespace zem {

// The shape of a block: a child of its grid's cell panel. It forgets its
// block when the block is freed (and is deleted once the event loop is back
// at its level), so that a handler of its own never reaches a freed block.
//
// The mouse on a shape: a press on a course block selects its course; a
// press on the grid's current block starts a drag (its body, a time edge or
// a side edge, as the cursor shown over it says), followed by a frame drawn
// on an overlay of the cell panel (and on the other grids of the zoom-grid
// display) and applied at the release; Escape cancels a drag; a
// double-click places the course where its block stands.
class TBlocShape : public QWidget {
  Q_OBJECT

 public:
  // On the grid's cell panel.
  TBlocShape(TBloc& Bloc, QWidget* Panneau, TModeleGrilleZoom& Grille);

  TBloc* Bloc() const { return bloc_; }
  void Detacher() { bloc_ = nullptr; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 public:
  // The class absences grid: the segment holding the k-th place of the
  // block (from 0) becomes the one framed; none outside the segments.
  void ChoisirSegment(int k);

 private:
  bool EstBlocCourant() const;
  void MontrerCadres();
  void Evaluer();
  void AnnulerGlissement();
  TBloc* bloc_;
  TModeleGrilleZoom& grille_;
  int curseur_ = 0;
};

// The view the zoom grids give their blocks: a shape on their cell panel.
std::unique_ptr<TVueBloc> CreerVueBloc(TBloc& Bloc, QWidget* Panneau, TModeleGrilleZoom& Grille);

namespace FicBlocs {

// Paints a block of a zoom grid on the canvas, in its client rectangle
// (0, 0, width, height of its shape).
void PeindreBloc(TCanevas& Canvas, TBloc& Bloc, const TModeleGrilleZoom& Grille,
                 const QRect& Client);
// The strip of buttons of a block of several courses: painted inside the
// rectangle, which then leaves it out.
void DessinerBoutons(TCanevas& Canvas, TBloc& Bloc, const TModeleGrilleZoom& Grille, QRect& Rect);
// The pictures the blocks draw: a child course's two marks (its parent's
// courses well or badly precised), the imposed and the always-placed
// courses' locks, a co-taught course's mark.
enum TImageBloc {
  CoursPersoFils,
  CoursPersoFilsMalPrecise,
  VerrouRougePetit,
  VerrouVertPetit,
  CoursCoEnseignement
};
const QPixmap& ImageBloc(TImageBloc Image);
// The frame of a drag on a grid's cell panel (shrunk by half its thickness
// plus one, a flat frame in the colour and a white one inside), drawn on an
// overlay above the blocks so that nothing under it is repainted; an empty
// rectangle takes it away. The frame shown, none when there is none.
void MontrerCadreGlissement(QWidget* Panneau, const TRectangle& Cadre, int Epaisseur,
                            TColor Couleur);
TRectangle CadreGlissementMontre(const QWidget* Panneau);
// Keeps the panel's present pixels under the overlay until the frame is
// taken away: the overlay then paints them itself, so that moving the
// frame repaints neither the panel's cells nor its blocks. Called again
// when the panel changed under a drag (it scrolled).
void FigerFondCadreGlissement(QWidget* Panneau);

// Colours of the blocks (0x00BBGGRR).
inline constexpr TColor CouleurCadreCourant = 0x0000BF00;
inline constexpr TColor CouleurCadrePermutation = 0x0003D1FD;

void Initialiser();

}  // namespace FicBlocs
}  // namespace zem
