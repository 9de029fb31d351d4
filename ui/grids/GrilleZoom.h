#pragma once
// The zoom grid control: the timetable grid (skinned) over the zoom grid's
// model, one row object per day, its blocks shown as shapes over the cells,
// and its cells painted with the occupation of the A and B weeks, the
// places of half-days not worked hatched, the breaks, the start of each day
// and the lunch break. And the routines every day grid control shares: its
// sizing from the base's day layout, the kind of line before a place, the
// hatching of a cell.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/grids/WinGrill.h"
#include "ui/skin/XeCustomGrille.h"

namespace zem {

class TCustomGrilleZoom : public TXeCustomGrille, public TModeleGrilleZoom {
  Q_OBJECT

 public:
  explicit TCustomGrilleZoom(QWidget* parent = nullptr);
  ~TCustomGrilleZoom() override;

  // ---- The model's view of the control
  int OrientationGrille() const override { return Orientation(); }
  int LongueurGrille() const override { return Orientation() == 2 ? RowCount() : ColCount(); }
  int LargeurColonne() const override { return ColWidth(); }
  int HauteurLigne() const override { return RowHeight(); }
  TRectangle RectCellules(int c0, int r0, int c1, int r1) const override;
  void InvaliderCellules(int c0, int r0, int c1, int r1) override;
  int OptionSelection() const override;
  int ColonneSelectionnee() const override { return TCustomGrille::ColonneSelectionnee(); }
  int LigneSelectionnee() const override { return TCustomGrille::LigneSelectionnee(); }
  int NombreColonnesGrille() const override { return ColCount(); }
  int NombreLignesGrille() const override { return RowCount(); }
  int PremiereColonneVue() const override { return GetCoinHautGauche().X; }
  int PremiereLigneVue() const override { return GetCoinHautGauche().Y; }
  int ColonnesVisibles() const override { return VisibleCol(); }
  int LignesVisibles() const override { return VisibleRow(); }
  std::unique_ptr<TVueBloc> CreerVue(TBloc& bloc) override;
  bool EnDestruction() const override { return enDestruction_; }
  int LargeurPanneau() const override;
  int HauteurPanneau() const override;
  void RendreCelluleVisible(int colonne, int ligne) override;

  // A press on the cells.
  virtual void GrilleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                               TListCoord Cellule);
  // Paints a cell (the grid's OnDrawCell).
  virtual void DessinerCellule(int Colonne, int Ligne, const QRect& Rect) = 0;

 protected:
  void PrePaint() override;
  void PostResize() override;
  void TopLeftChanged() override;
  void ColCountChanged() override;
  void RowCountChanged() override;

 private:
  void DisposerLignes(int longueur);
  bool enDestruction_ = false;
};

class TGrilleZoom : public TCustomGrilleZoom {
  Q_OBJECT

 public:
  explicit TGrilleZoom(QWidget* parent = nullptr);
  ~TGrilleZoom() override;

  TBloc* BlocFantome() const override { return blocFantome_.get(); }
  void DessinerCellule(int Colonne, int Ligne, const QRect& Rect) override;
  // A course clicked in a block: selected (Ctrl: added to or taken from
  // the selection); clicked again, it becomes the current block's course on
  // the clicked block's row, with the edges the course lets the user drag,
  // its best place shown by the ghost block and its places evaluated on the
  // cells; in swap mode, the other course of the swap.
  void SelectionnerCours(TBloc* bloc, std::uint32_t cours, std::uint8_t touches) override;
  // Scrolls so that the current course's places are in view (in its day's
  // column, over its duration); for a child course not placed, its column.
  void MontrerPlaceCours(TBloc* bloc) override;
  // The ghost block at the best place of the course evaluated; false when
  // it has none other than its own, or the grid's resource is not in it.
  bool AfficherMeilleurePlace();
  // The ghost block hidden, then the current block (its courses in the way
  // no longer marked).
  void CacherBlocCourant() override;
  // The course weeks view switched, the marks of the courses in the way
  // taken off first: the blocks are made again for the other weeks.
  void DefinirVueSemainesCours(bool active) override;
  // The course of the current block placed where the block stands, given
  // its week kind, given its duration.
  void PlacerCoursDuBloc() override;
  void ChangerFrequenceCours() override;
  void ChangerDureeCours() override;
  // An Alt-press on a cell of the grid the user works in searches the
  // courses that could move into it.
  void GrilleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                       TListCoord Cellule) override;

 protected:
  void PostResize() override;

 private:
  // The current block of a course not placed taken to the best place its
  // evaluation found.
  void PlacerCoursNonPlace(std::uint32_t cours);
  // The course's ghost and current blocks shown likewise in the other grids
  // the timetable display shows, when this is the grid the user works in.
  void MontrerDansLesAutresGrilles(std::uint32_t pere);
  // The places the course under work could take, over the cell's halves
  // (those of week A and B), a half unavailable for its resource left red.
  void PeindreEvaluation(const TZemJourneeRessource& ligne, std::int64_t place, std::uint8_t mode,
                         QRect a, QRect b, bool indisponibleA, bool indisponibleB);
  std::unique_ptr<TBloc> blocFantome_;
};

namespace WinGrill {

// The kind of line before a cell of a day grid (its SurRequeteSeparateurGrille).
int TypeSeparation(TCustomGrille& Sender, int Inutilise, TListCoord Cellule);
// A day grid sized from the base's day layout 0 or 1: a column per worked
// day titled with its name, a row per place of the day, the places of an
// hour grouped, the row titles of the hours or of the places; nothing while
// the base has no labels of its places. The grid takes a share of the
// shared grid cursors, once.
void DimensionnerGrille(TCustomGrille& Grille, int Disposition);
// The grid gives its share of the cursors back.
void LibererCurseurs(TCustomGrille& Grille);
// The hatching of a cell in up to three (five) colours, CouleurSansTrait
// drawing nothing.
void HachurerCellule(TCanevas& Canvas, const QRect& Rect, int Periode, TColor Couleur1,
                     TColor Couleur2, TColor Couleur3, int Colonne, int Ligne, int Origine,
                     int DecalageColonne, int DecalageLigne);
void HachurerCelluleCinqCouleurs(TCanevas& Canvas, const QRect& Rect, int Periode, TColor Couleur1,
                                 TColor Couleur2, TColor Couleur3, TColor Couleur4, TColor Couleur5,
                                 int Colonne, int Ligne, int Origine, int DecalageColonne,
                                 int DecalageLigne);
// A white mark inside the rectangle (shrunk by a fifth of its smaller side).
void DessinerMarqueBlanche(TCanevas& Canvas, const QRect& Rect);
// A place the course under work can take only with soft reasons.
inline constexpr TColor CouleurSouple = 0xFFFF80;
// The colour of the lunch lines (lime with half-board, fuchsia without).
TColor CouleurDemiPension();

}  // namespace WinGrill

}  // namespace zem
