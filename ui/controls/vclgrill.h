#pragma once
// The grid of the timetables: cells of equal size (the places of a day by
// the days of a week, for instance) in a cell panel, with column titles
// above it and row titles at its left, laid out to show VisibleCol x
// VisibleRow cells in the control (not below MinColWidth x MinRowHeight), the
// rest reached by scrolling. It holds no data: the owner paints each cell
// (OnDrawCell) and answers the mouse over the cell panel.
//
// Cells count from 0; the selected column and row count from 1 (0: none).
// Along the places (the rows with Orientation 2, the columns otherwise) the
// lines between cells are of three kinds asked of the owner
// (SurRequeteSeparateurGrille), or else taken from the cells per group: 0 a
// full line (a new hour), 1 a dotted line (the middle of an hour), 2 a short
// tick at both ends. Titles sit in their cell, aligned by HorzCadreAdjust
// (columns) and VertCadreAdjust (rows), or on the line before their cell
// (caBarre, one more title than cells).

#include <QFontMetrics>
#include <QFrame>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/Canevas.h"
#include "ui/controls/graphpan.h"
#include "framework/controles/ListeGeometrie.h"

class QScrollBar;

namespace zem {

enum TCadreAdjust : int { caBarre, caLeft, caCenter, caRight };
enum TGrilleOption : int { go_NoSelection, go_RowSelection, go_ColSelection };
enum TPrioriteAffichage : int { paColonnes, paLignes };

// A rectangle of cells, ends included (a cell when Left = Right and Top = Bottom).
struct TGrilleZone {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;
  bool EstVide() const { return Right < Left || Bottom < Top; }
  friend bool operator==(const TGrilleZone&, const TGrilleZone&) = default;
};

class TCustomGrille : public QFrame {
  Q_OBJECT

 public:
  explicit TCustomGrille(QWidget* parent = nullptr);
  ~TCustomGrille() override;

  // --- Cells ---
  int ColCount() const { return colCount_; }
  void SetColCount(int n);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int n);
  // The cells shown at once (0: all). A grid that sizes its cells for more
  // than it holds (DimensionnerAuDelaDesCellules) leaves the rest of the room
  // empty; another shows the cells it holds in the whole room.
  int VisibleCol() const { return visibleCol_; }
  void SetVisibleCol(int n);
  int VisibleRow() const { return visibleRow_; }
  void SetVisibleRow(int n);
  // The cells of a group along the rows (CellulesParLigne) and the columns.
  int CellulesParLigne() const { return cellulesParLigne_; }
  void SetCellulesParLigne(int n);
  int CellulesParColonne() const { return cellulesParColonne_; }
  void SetCellulesParColonne(int n);
  // 1: the places run along the columns; 2: along the rows. Changed only
  // while the two group sizes are equal.
  int Orientation() const { return orientation_; }
  bool SetOrientation(int o);
  // The size of a cell, line included, as laid out (MettreEnPage).
  int ColWidth() const { return colWidth_; }
  int RowHeight() const { return rowHeight_; }
  int MinColWidth() const { return minColWidth_; }
  void SetMinColWidth(int n);
  int MinRowHeight() const { return minRowHeight_; }
  void SetMinRowHeight(int n);
  int MargeDroite() const { return margeDroite_; }
  void SetMargeDroite(int n);
  int MargeBasse() const { return margeBasse_; }
  void SetMargeBasse(int n);

  // --- Titles ---
  int GetEpaisseurTitreColonnes() const { return epaisseurTitreColonnes_; }
  void SetEpaisseurTitreColonnes(int n);
  int GetEpaisseurTitreLignes() const { return epaisseurTitreLignes_; }
  void SetEpaisseurTitreLignes(int n);
  const std::vector<std::string>& GetTitreColonnes() const { return titreColonnes_; }
  void SetTitreColonnes(const std::vector<std::string>& Titres);
  const std::vector<std::string>& GetTitreLignes() const { return titreLignes_; }
  void SetTitreLignes(const std::vector<std::string>& Titres);
  TCadreAdjust HorzCadreAdjust() const { return horzCadreAdjust_; }
  void SetHorzCadreAdjust(TCadreAdjust c);
  TCadreAdjust VertCadreAdjust() const { return vertCadreAdjust_; }
  void SetVertCadreAdjust(TCadreAdjust c);
  bool TitreColonnesTransparent() const { return titreColonnesTransparent_; }
  void SetTitreColonnesTransparent(bool t);
  bool TitreLignesTransparent() const { return titreLignesTransparent_; }
  void SetTitreLignesTransparent(bool t);
  // Where a title is written, in the control's coordinates (empty when out of view).
  QRect RectTitreColonne(int Indice) const;
  QRect RectTitreLigne(int Indice) const;

  // --- Colours, fonts, options ---
  TColor GrilleColor() const { return grilleColor_; }
  void SetGrilleColor(TColor c);
  TColor LinesColor = clBlack;
  TColor CouleurTitres = clBtnFace;  // opaque titles
  TColor CouleurTexteTitres = clBlack;
  int CadrePrioritaire = 2;
  TPrioriteAffichage PrioriteAffichage = paColonnes;
  QFont Police() const { return font(); }
  void SetGrilleCursor(const QCursor& Curseur);
  TGrilleOption GrilleOption() const { return grilleOption_; }
  void SetGrilleOption(TGrilleOption o);
  // The selected column (row), from 1; 0 when none. Set only when the option allows it.
  int ColonneSelectionnee() const { return colonneSelectionnee_; }
  int LigneSelectionnee() const { return ligneSelectionnee_; }
  void SelectionnerColonne(int Colonne);
  void SelectionnerLigne(int Ligne);
  // The zone shown selected (empty when none).
  TGrilleZone ZoneSelectionnee() const { return zoneSelectionnee_; }
  // Selects the zone's cells and scrolls them into view.
  void MontrerZone(const TGrilleZone& Zone);

  // --- Geometry (cell panel coordinates) ---
  QWidget* PanneauCellules() const { return panneau_; }
  // Lays the grid out: the cells shown, their size, the panel, the bars.
  void MettreEnPage();
  QRect RectCellule(TListCoord Cellule) const;
  // The pixels of the cells of a zone (the union of its corner cells).
  QRect RectZone(const TGrilleZone& Zone) const;
  QRect RectCellules(const TGrilleZone& Zone) const { return RectZone(Zone); }
  // The cell under a pixel of the cell panel, (-1, -1) when none.
  TListCoord CelluleDuPoint(QPoint Point) const;
  // The cells under the two corners of a pixel rectangle.
  TGrilleZone ZoneDuRect(const QRect& Rect) const;
  TGrilleZone CellulesDuRect(const QRect& Rect) const { return ZoneDuRect(Rect); }
  // The first column and row in view.
  virtual TListCoord GetCoinHautGauche() const { return coin_; }
  void SetCoinHautGauche(TListCoord Coin);
  // Scrolls by whole cells so that the zone (cell) is in view; a negative
  // left (top) leaves that direction alone.
  void RendreZoneVisible(const TGrilleZone& Zone);
  void RendreCelluleVisible(TListCoord Cellule);
  void InvaliderZone(const TGrilleZone& Zone);
  // Repaints at once.
  void Rafraichir();
  // The line kind before a cell along the places (0 full, 1 middle, 2 tick).
  int TypeSeparateur(TListCoord Cellule);

  // The surface the cells are painted on (and texts measured with).
  TCanevas& Canvas() { return canevas_; }

  // --- Events ---
  std::function<void(TCustomGrille& Sender, int ACol, int ARow, const QRect& Rect)> OnDrawCell;
  using TEvenementSouris =
      std::function<void(TCustomGrille& Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y, TListCoord Cellule)>;
  TEvenementSouris SurGrilleMouseDown, SurGrilleMouseMove, SurGrilleMouseUp;
  std::function<int(TCustomGrille& Sender, int Inutilise, TListCoord Cellule)>
      SurRequeteSeparateurGrille;

 protected:
  // The cells sized for VisibleCol x VisibleRow even when the grid holds
  // fewer: a day shown over 12 rows keeps the height of a twelfth of the room
  // whether 3 or 12 teachers are listed.
  bool DimensionnerAuDelaDesCellules = false;
  // Before each painting; after each layout, the cells sized; after the
  // counts and the top left cell change.
  virtual void PrePaint() {}
  virtual void PostResize() {}
  virtual void ColCountChanged() {}
  virtual void RowCountChanged() {}
  virtual void TopLeftChanged() {}

  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  class TPanneau;
  friend class TPanneau;
  void PeindreCellules(QPainter& p, const QRect& zone);
  void PeindreTitres(QPainter& p);
  void Souris(QMouseEvent* e, const TEvenementSouris& evenement);
  int ColonnesVues() const;
  int LignesVues() const;
  void MettreAJourBarres();
  void Changer(int& valeur, int nouvelle);

  int colCount_ = 5, rowCount_ = 5, visibleCol_ = 0, visibleRow_ = 0;
  int cellulesParLigne_ = 1, cellulesParColonne_ = 1, orientation_ = 1;
  int colWidth_ = 20, rowHeight_ = 20, minColWidth_ = 5, minRowHeight_ = 5;
  int margeDroite_ = 0, margeBasse_ = 0;
  int epaisseurTitreColonnes_ = 20, epaisseurTitreLignes_ = 40;
  std::vector<std::string> titreColonnes_, titreLignes_;
  TCadreAdjust horzCadreAdjust_ = caCenter, vertCadreAdjust_ = caCenter;
  bool titreColonnesTransparent_ = false, titreLignesTransparent_ = false;
  TColor grilleColor_ = clWhite;
  TGrilleOption grilleOption_ = go_NoSelection;
  int colonneSelectionnee_ = 0, ligneSelectionnee_ = 0;
  TGrilleZone zoneSelectionnee_;
  TListCoord coin_;
  QWidget* panneau_;  // a TPanneau
  QScrollBar* barreH_;
  QScrollBar* barreV_;
  TCanevasPeintre canevas_;
  bool miseEnPage_ = false;
};

namespace vclgrill {

// The smallest rectangle holding both.
QRect RectEnglobant(const QRect& A, const QRect& B);
// How many empty titles stand on each side of title `Indice`, as many on
// both sides (0 when a neighbour has a title or the title is at an end).
int TitresVidesAutour(const std::vector<std::string>& Titres, int Indice);
// A title as it is written in its box: whole on one line when it fits; else
// broken over the lines the box holds where it breaks (a space, a hyphen);
// else cut in its middle with an ellipsis, its start and its end kept (names
// that differ by their end, "Bernard 1" and "Bernard 2", stay told apart),
// never cut on both sides. The text and the drawing flags to add.
struct TTitreAjuste {
  QString Texte;
  int Options = 0;
};
TTitreAjuste AjusterTitre(const QFontMetrics& Mesures, const QString& Texte, QSize Boite);

// The box a row's title is written in: its own box when the text fits,
// else the whole band of the row titles (from Gauche, Epaisseur wide), so
// that a short title such as an hour is cut only when even the band is too
// narrow for it.
QRect BoiteTitreLigne(const QFontMetrics& Mesures, const QString& Texte, const QRect& Boite,
                      int Gauche, int Epaisseur);

// The first parent of a control that is of the class T, or null.
template <class T>
T* ParentDeClasse(const QWidget* Controle) {
  for (QWidget* w = Controle ? Controle->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto* t = qobject_cast<T*>(w)) return t;
  return nullptr;
}

}  // namespace vclgrill
}  // namespace zem
