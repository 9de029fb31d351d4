#pragma once
// The program's multi-column lists. A list holds no data: while it paints,
// it walks its visible data rows through its owner (save the owner's
// position, go to the first row, advance, restore) and has each cell painted
// from the owner's current record, on its canvas. Around that grid it keeps
// the program's own list behaviour: a selection made of whole data rows (a
// sorted set of data-row numbers), an optional creation row just above the
// data rows, requests through which the owner accepts or refuses a
// selection, a creation, a modification, a deletion or a move, a drag ghost
// for deleting or moving rows, typed search, hints on column titles, and the
// in-place editions of rows cell by cell.
//
// Rows 0 to FixedRows - 1 are title rows (with AvecCreation the last of them
// is the creation row); data row n (from 1) is grid row n + FixedRows - 1.
// Columns 0 to FixedCols - 1 are fixed at the left, the last RightFixedCols
// at the right edge; the others scroll.
//
// TZemCustomList holds the mechanics, TZemDrawList turns its overridable
// operations into events, and TZemStringList declares named columns, each
// with its own drawing and editing procedures, in two orders (every declared
// column, and the columns shown).

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "framework/Exceptions.h"
#include "store/Traces.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/VclFanto.h"
#include "ui/controls/graphpan.h"
#include "framework/controles/ListeGeometrie.h"
#include "framework/controles/OrdresColonnes.h"
#include "framework/controles/Saisies.h"

namespace zem {

class TZemCustomList;

// The faults of a list's sizes and indices (messages of the dictionary).
class EInvalidListOperation : public EZem {
 public:
  using EZem::EZem;
};

enum TListOption : int {
  goFixedVertLine,  // lines between fixed cells
  goFixedHorzLine,
  goVertLine,  // lines between data cells
  goHorzLine,
  goRangeSelect,  // moving the current cell keeps the anchor
  goRowSizing,    // not consulted
  goColSizing,    // column widths sized with the mouse
  goRowMoving,    // rows and columns dragged to another place
  goColMoving,
  goEditing,  // set by the list while an in-place edition runs
  goTabs,     // the list wants the Tab key
  goThumbTracking,
};
using TListOptions = Ensemble<0, 11>;

enum TZemOption : int {
  AvecMultiSelec,    // several rows may be selected
  AvecCreation,      // row FixedRows - 1 is a creation row
  AvecSuppression,   // rows may be deleted (Delete, or the ghost dragged out)
  AvecModification,  // a double click modifies a row
  SansSelection,     // no row can be selected
  AvecToggle,        // a plain click toggles the row
  AvecDeplacement,   // rows may be dragged onto something else (Ctrl+Alt)
};
using TZemOptions = Ensemble<0, 6>;

enum class TCreateBitmap { cbNone, cbIndicators, cbPlus, cbCustom };

enum TListZemDrawStateElement : int { gdSelected, gdFixed };
using TListZemDrawState = Ensemble<0, 1>;

enum class TEtatGrille {
  gsNormal,
  gsSelecting,
  gsRowSizing,
  gsColSizing,
  gsRowMoving,
  gsColMoving
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TBorderStyle { bsNone, bsSingle };

// EtatEdition.
inline constexpr std::uint8_t eeAucune = 0;
inline constexpr std::uint8_t eeCreation = 2;
inline constexpr std::uint8_t eeSuppression = 4;  // a deletion drag is armed
inline constexpr std::uint8_t eeModification = 8;
inline constexpr std::uint8_t eeDeplacement = 64;  // a move drag is armed

using TShiftState = Qt::KeyboardModifiers;

// The geometry of the client area (both directions, and the right limit
// where the right fixed columns begin: Horz.LimiteFin).
struct TInfosDessinListe {
  TInfosAxe Horz;
  TInfosAxe Vert;
};

// A column name: at most 30 characters.
using TypeNomColonne = std::string;
inline constexpr std::size_t LongueurNomColonne = 30;
inline constexpr std::size_t LongueurBulleColonne = 255;

// Drawing a cell of a named column from the owner's current record.
using TProcDessinColonne = std::function<void(TZemCustomList& Liste, int ACol, int ARow,
                                              TListZemDrawState State, const QRect& Rect)>;
// Editing a cell in place: Continuer false stops the edition; ToucheFinale
// is the key that ended the entry.
using TProcEditionColonne =
    std::function<void(TZemCustomList& Liste, int ACol, int ARow, bool& Continuer,
                       TypeToucheDeValidation& ToucheFinale)>;

struct TColonneNommee {
  std::int32_t Numero = 0;
  std::int32_t Largeur = 0;
  TypeNomColonne Nom;
  bool Affichable = true;
  bool Editable = true;
  TProcDessinColonne ProcDessinTitre;
  TProcDessinColonne ProcDessinCreation;
  TProcDessinColonne ProcDessinCellule;
  TProcEditionColonne ProcEdition;
  std::string Bulle;
};

// The timer that arms a drag: the press point (screen) and the cell under it.
class TListTimer : public QTimer {
  Q_OBJECT

 public:
  using QTimer::QTimer;
  QPoint PointPression;
  TListCoord Cellule;
};

class TZemCustomList : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TZemCustomList(QWidget* parent = nullptr);
  ~TZemCustomList() override;

  // --- Events of the owner (an unassigned request accepts) ---
  using TEvenement = std::function<void(TZemCustomList& Sender)>;
  using TEvenementCellule = std::function<bool(TZemCustomList& Sender, TListCoord Cellule)>;
  TEvenement SurSauverPointeurs, SurRestaurerPointeurs;
  TEvenementCellule SurAccederAuPremier, SurAvancer;
  TEvenement SurSelection, SurAfficherInfos;
  TEvenementCellule SurRequeteSelection, SurRequeteCreation, SurRequeteModification,
      SurRequeteSuppression, SurRequeteDeplacement;
  TEvenement SurModification, SurSuppression;
  std::function<bool(TZemCustomList& Sender)> SurCreation;  // never fired by the list
  std::function<void(TZemCustomList& Sender, Qt::MouseButton Button, TShiftState Shift, int X,
                     int Y)>
      SurDeplacement;
  std::function<std::string(TZemCustomList& Sender, int ACol, int ARow)> SurAccederInfoFantome;
  std::function<void(TZemCustomList& Sender, TColor& CouleurFond, TColor& CouleurForme)>
      SurAccederCouleursFantome;
  std::function<int(TZemCustomList& Sender, const std::string& Chaine)> SurParseur;
  std::function<void(TZemCustomList& Sender, TListCoord Cellule,
                     TypeToucheDeValidation ToucheFinale, TListCoord& OffsetSuivant)>
      SurContinuerEdition;
  TEvenement SurTerminerEdition;
  std::function<bool(TZemCustomList& Sender)> SurTerminerCreation;
  std::function<void(TZemCustomList& Sender, int Numero)> SurTailleColonneChangee;
  TEvenement OnColWidthsChanged, OnRowHeightsChanged;
  std::function<std::string(TZemCustomList& Sender, int ACol, int ARow)> OnZemHint;
  TEvenement OnMouseEnter, OnMouseLeave, OnDblClick, OnClick;
  std::function<void(TZemCustomList& Sender, int Col, int Row, QRect& Rect,
                     TListZemDrawState State)>
      OnDrawCell;
  std::function<void(TZemCustomList& Sender, int Col, int Row, bool& CanSelect)> OnSelectCell;
  std::function<void(TZemCustomList&Sender, int FromIndex, int ToIndex)> OnColumnMoved, OnRowMoved;
  TEvenement OnTopLeftChanged, OnRowCountChanged;
  std::function<void(TZemCustomList& Sender, const TListCoord& OldTopLeft,
                     const TListCoord& NewTopLeft)>
      OnPreTopLeftChanged;
  std::function<void(TZemCustomList&Sender, Qt::MouseButton Button, TShiftState Shift, int X,
                     int Y)>
      OnMouseDown, OnMouseMove, OnMouseUp;
  std::function<void(TZemCustomList& Sender, int& Key, TShiftState Shift)> OnKeyDown;
  std::function<void(TZemCustomList& Sender, char& Key)> OnKeyPress;

  // --- Properties ---
  int ColCount() const { return colCount_; }
  void SetColCount(int n);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);
  int RightFixedCols() const { return rightFixedCols_; }
  void SetRightFixedCols(int n);
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int n);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int n);
  int DefaultMinColWidth() const { return defaultMinColWidth_; }
  void SetDefaultMinColWidth(int n);
  int ListLineWidth() const { return listLineWidth_; }
  void SetListLineWidth(int n);
  TListOptions Options() const { return options_; }
  void SetOptions(TListOptions o);
  TZemOptions ZemOptions() const { return zemOptions_; }
  void SetZemOptions(TZemOptions o);
  TColor CreateColor() const { return createColor_; }
  void SetCreateColor(TColor c);
  TCreateBitmap CreateBitmap() const { return createBitmap_; }
  void SetCreateBitmap(TCreateBitmap b);
  // The picture of cbCustom (none: nothing drawn, no room taken).
  void SetImageCreation(const QPixmap& image);
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor c);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle b);
  bool DefaulTZemDrawing = true;
  bool Ctl3D = true;
  bool Editable = true;
  bool ShowZemHint = false;
  bool ShowZemLigne = false;
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool t);
  int VisibleColCount() const;
  int VisibleRowCount() const;
  // The font of the cells (the canvas takes it before each cell).
  QFont Police() const { return font(); }
  TColor CouleurPolice = clWindowText;

  // Skinned mode, and its six colours (their setters do nothing outside it).
  bool ModeSkin = false;
  // The vertical scroll area kept on screen when nothing scrolls (the skinned
  // list holds buttons there), as long as the scroll style allows it.
  bool AscenseurVerticalPermanent = false;
  TColor CouleurSelection() const;
  void SetCouleurSelection(TColor c) { ChangerCouleurSkin(couleurSelection_, c); }
  TColor CouleurFond() const;
  void SetCouleurFond(TColor c) { ChangerCouleurSkin(couleurFond_, c); }
  TColor CouleurLignes() const;
  void SetCouleurLignes(TColor c) { ChangerCouleurSkin(couleurLignes_, c); }
  TColor CouleurLignesFixes() const;
  void SetCouleurLignesFixes(TColor c) { ChangerCouleurSkin(couleurLignesFixes_, c); }
  TColor CouleurTexteFixe() const;
  void SetCouleurTexteFixe(TColor c) { ChangerCouleurSkin(couleurTexteFixe_, c); }
  TColor CouleurTexteCreation() const;
  void SetCouleurTexteCreation(TColor c) { ChangerCouleurSkin(couleurTexteCreation_, c); }
  std::string LibelleCreationCourt, LibelleCreationLong;
  void* ObjetAssocie = nullptr;

  // The form or frame the list sits in (walking up its parents).
  QWidget* FicheProprietaire() const;
  // What the ghost window needs to know of the list.
  TSourceFantomeListe DescriptionFantome() const;

  // --- State ---
  TListCoord CelluleCourante() const { return courante_; }
  TListCoord Ancre() const { return ancre_; }
  int Col() const { return courante_.X; }
  int Row() const { return courante_.Y; }
  int TopRow() const { return coin_.Y; }
  void SetTopRow(int n);
  int LeftCol() const { return coin_.X; }
  void SetLeftCol(int n);
  TEtatGrille EtatGrille() const { return etatGrille_; }
  std::uint8_t EtatEdition() const { return etatEdition_; }
  // The canvas of the cells (it measures texts outside painting too).
  TCanevas& Canvas() { return canevas_; }
  bool CelluleEnEdition(int ACol, int ARow) const;
  bool EditionEnCours() const { return editionEnCours_; }
  bool FantomeAffiche() const { return fantomeAffiche_; }
  bool BulleTitreAffichee() const { return bulleTitre_; }
  // True while the Delete key's deletion runs (its request and the deletion).
  bool SuppressionClavierEnCours() const { return suppressionClavier_; }
  const std::string& TampRecherche() const { return recherche_; }

  // --- Geometry ---
  void CalculerInfosDessin(TInfosDessinListe& Infos) const;
  void CelluleEnPoint(int X, int Y, TListCoord& Cellule, const TInfosDessinListe& Infos) const;
  void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
  QRect BoxRect(int ALeft, int ATop, int ARight, int ABottom) const;
  QRect CellRect(int ACol, int ARow) const { return BoxRect(ACol, ARow, ACol, ARow); }
  QRect RectangleCellule(int ACol, int ARow) const { return CellRect(ACol, ARow); }
  int GetColWidths(int Index) const;
  int GetRowHeights(int Index) const;
  void SetColWidths(int Index, int Valeur);
  void SetRowHeights(int Index, int Valeur);
  // The left column and top row that make the cell the last one shown whole.
  TListCoord CalculerCoinMaximal(TListCoord Cellule) const;

  // --- Selection ---
  // The Indice-th selected data row (from 1); 0 for Indice 1 of an empty selection.
  int LigneSelectionnee(int Indice) const;
  int NombreLignesSelectionnees() const { return static_cast<int>(selection_.Nombre); }
  bool EstSelectionnee(int Ligne) const;
  // Add (remove) a data row: true when the set changed; no repaint, no event.
  bool SelectionnerLigne(int Ligne);
  bool DeselectionnerLigne(int Ligne);
  void ViderSelection();
  void ViderSelectionEtNotifier();
  void SelectionnerLigneSeule(TListCoord Cellule);
  void BasculerSelection(TListCoord Cellule);
  void EtendreSelection(TListCoord Cellule);
  void RendreSelectionVisible();
  void NotifierSelection();

  // --- Rows, current cell, scrolling, repainting ---
  void InitialiserLignes(int NombreLignes, int Mode, int PremiereLigne);
  void InvaliderLigne(int Ligne);
  // Closes a ghost on screen and repaints the whole list.
  void InvaliderGrille();
  // Repaints the whole list (SurAfficherInfos first).
  void Invalider();
  void ChangerCelluleCourante(int ACol, int ARow, bool MoveAnchor);
  void FocaliserCellule(int ACol, int ARow, bool MoveAnchor);
  void RendreCelluleVisible(TListCoord Cellule);
  void DeplacerCoinHautGauche(int ALeftCol, int ATopRow);
  void ChangerTaille(int Colonnes, int Lignes);
  void Initialiser();

  // --- Requests ---
  virtual bool PeutEditer() const;
  virtual bool RequeteSelection(TListCoord Cellule);
  virtual bool RequeteCreation(TListCoord Cellule);
  virtual bool RequeteModification(TListCoord Cellule);
  virtual bool RequeteSuppression(TListCoord Cellule);
  virtual bool RequeteDeplacement(TListCoord Cellule);
  virtual void Modification();
  virtual void Suppression();
  virtual void Deplacement(Qt::MouseButton Button, TShiftState Shift, int X, int Y);

  // The default offset to the next cell of an in-place edition.
  void OffsetSuivantParDefaut(TListCoord Cellule, TypeToucheDeValidation ToucheFinale,
                              TListCoord& OffsetSuivant) const;

  // The sorted data-row numbers of the selection.
  const TListeNumeros& Selection() const { return selection_; }

 protected:
  virtual void DrawCell(int ACol, int ARow, const QRect& Rect, TListZemDrawState State) = 0;
  virtual bool SelectCell(int ACol, int ARow);
  virtual void RowCountChanged() {}
  virtual void PreTopLeftChanged(const TListCoord& Ancien, const TListCoord& Nouveau);
  virtual bool AccepterTouche(int& Key, TShiftState Shift);
  virtual void ColumnMoved(int FromIndex, int ToIndex);
  virtual void RowMoved(int FromIndex, int ToIndex);
  virtual void SizeChanged(int OldColCount, int OldRowCount);
  virtual void TopLeftChanged();
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  // The user gave a column its width with the mouse.
  virtual void LargeurChoisie(int /*ACol*/) {}
  // Every cell asked has been painted.
  virtual void PeintureTerminee() {}

  // Qt events: painting on the viewport, mouse, keys, wheel, focus.
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  bool event(QEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void scrollContentsBy(int, int) override {}

  // The named columns (declared by TZemStringList only).
  TOrdresColonnes ordres_;
  std::vector<std::unique_ptr<TColonneNommee>> colonnes_;
  // The declared column shown at a grid column, or null.
  TColonneNommee* ColonneDeGrille(int ACol) const;
  bool ColonneEditable(int ACol) const;
  // Runs an edit procedure with the edition flags set (restored on every path).
  void Editer(TColonneNommee& Colonne, int ACol, int ARow, bool& Continuer,
              TypeToucheDeValidation& ToucheFinale);
  // The in-place editions of a row (a press on the creation row, a double
  // click on a data row).
  void EditerCreation(TListCoord Cellule);
  void EditerModification(TListCoord Cellule);
  // The width of the creation picture at the left of column 0 (0 when none)
  // and of the right indicator.
  int LargeurImageGauche() const;
  int LargeurImageDroite() const;
  QPixmap ImageGauche() const;
  QPixmap ImageDroite() const;
  bool copieLargeurs_ = false;
  int curseurBulle_ = 2;  // the cursor shown over a title cell that has a hint

  // The hint of a title cell (empty when none); whether the cell has one.
  virtual bool CelluleAvecBulle(int ACol, int ARow) const;
  virtual std::string TexteBulle(int ACol, int ARow);

 private:
  TAxeGrille AxeColonnes() const;
  TAxeGrille AxeLignes() const;
  TColor CouleurSkin(TColor propre, TColor horsSkin) const;
  void ChangerCouleurSkin(TColor& propre, TColor c);
  void VerifierIndice(int Index, int Nombre) const;
  void MettreAJourBarres();
  void SurActionBarre(Qt::Orientation o, int action);
  void InvaliderRect(const QRect& r);
  void InvaliderLignes(const TListeNumeros& lignes);
  // Changes the set, repaints the rows that were or are selected, and
  // notifies (unless told not to).
  void ChangerSelection(const std::function<void(TListeNumeros&)>& changement,
                        bool Notifier = true);
  void SelectionnerSeuleSansRequete(TListCoord Cellule);
  void EntrerEdition(std::uint8_t etat);
  void SortirEdition();
  void Peindre(QPainter& p, const QRegion& region);
  // An area of the grid painted in turn: its rows and columns (ends
  // excluded), where it starts and ends on screen, whether its cells are fixed.
  struct TZonePeinture {
    int PremiereLigne, FinLignes, PremiereColonne, FinColonnes;
    int XDebut, YDebut, XFin, YFin, XDecoupe;
    bool Fixe;
  };
  void PeindreZone(const TInfosDessinListe& I, const QRegion& region, const TZonePeinture& z);
  void PeindreLignes(const TInfosDessinListe& I, const TZonePeinture& z);
  void PeindreLibellesCreation(const TInfosDessinListe& I);
  void PeindreTraitsSouris(const TInfosDessinListe& I);
  bool EstCelluleFixe(TListCoord c) const { return c.Y < fixedRows_ || c.X < fixedCols_; }
  bool LigneCreation(int ARow) const;
  bool PrendreFocus();
  bool PeutPrendreFocus() const;

  // Mouse and keys.
  void Presser(QMouseEvent* e, bool DoubleClic);
  void ArmerGlisser(QPoint point, TListCoord cellule, int delai);
  void DesarmerGlisser();
  void DemarrerGlisser();
  void ColorerFantomeGlisse(QPoint pointEcran, bool ecrireTexte);
  void FermerFantome();
  void CouleursFantomeParDefaut(TColor& fond, TColor& forme) const;
  struct TRedimensionnement {
    TEtatGrille Etat = TEtatGrille::gsNormal;
    int Index = 0, Position = 0, Decalage = 0;
  };
  TRedimensionnement CalculerEtatRedimensionnement(int X, int Y, const TInfosDessinListe& I) const;
  int DebutColonne(int ACol, const TInfosDessinListe& I) const;
  void SuivreBulleTitre(TListCoord cellule, QPoint point);
  void AfficherBulleTitre(TListCoord cellule);
  void FinirDeplacement();
  void DeplacerEntree(std::vector<std::int32_t>& tableau, int de, int a);
  void ToucheEnfoncee(int key, TShiftState shift);
  void TouchePressee(char c);
  // The end of a key: the row selected alone when it moved, the first row
  // and the current cell brought within the grid, the focus taken.
  void Achever(TListCoord coin, TListCoord nouvelle, bool ligneChangee, int page,
               TShiftState shift);
  QPoint PointBulle(TListCoord cellule, const TFantome& f) const;

  int colCount_ = 5, rowCount_ = 5;
  int fixedCols_ = 1, fixedRows_ = 1, rightFixedCols_ = 0;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24, defaultMinColWidth_ = 5;
  int listLineWidth_ = 1;
  TListOptions options_;
  TZemOptions zemOptions_{AvecMultiSelec};
  TColor createColor_ = 0xFFFF80;
  TCreateBitmap createBitmap_ = TCreateBitmap::cbIndicators;
  QPixmap imageCreation_;      // the list's own picture (cbCustom)
  QPixmap imagesCreation_[3];  // left and right indicators, plus
  TColor fixedColor_ = clBtnFace;
  TColor color_ = clWindow;
  TScrollStyle scrollBars_ = TScrollStyle::ssBoth;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  bool tabStop_ = true;
  TColor couleurSelection_ = clHighlight, couleurFond_ = clWindow, couleurLignes_ = clSilver,
         couleurLignesFixes_ = clBlack, couleurTexteFixe_ = clBlack,
         couleurTexteCreation_ = clBlack;

  std::unique_ptr<std::vector<std::int32_t>> colWidths_, rowHeights_, tabStops_;
  TListCoord courante_, ancre_, coin_;
  int decalageColonne_ = 0;
  TEtatGrille etatGrille_ = TEtatGrille::gsNormal;
  TRedimensionnement redim_;
  int indexDeplacement_ = 0, positionDeplacement_ = 0;
  std::uint8_t etatEdition_ = eeAucune;
  TListeNumeros selection_{};
  std::string recherche_;
  TDateTime heureRecherche_ = 0;
  TListCoord celluleEdition_{-1, -1};
  TListCoord celluleBlanche_{-1, -1};  // the cell an entry opens over, painted white
  QPoint dernierPoint_;                // the last mouse point (client area)
  bool editionEnCours_ = false;
  bool fantomeAffiche_ = false;
  bool bulleTitre_ = false;
  bool suppressionClavier_ = false;
  bool curseurBulleAffiche_ = false;
  std::unique_ptr<TListTimer> timer_;
  TCanevasPeintre canevas_;
  bool actionBarre_ = false;

  friend class TZemStringList;
};

class TZemDrawList : public TZemCustomList {
  Q_OBJECT

 public:
  using TZemCustomList::TZemCustomList;

 protected:
  void DrawCell(int ACol, int ARow, const QRect& Rect, TListZemDrawState State) override;
  bool SelectCell(int ACol, int ARow) override;
  void ColumnMoved(int FromIndex, int ToIndex) override;
  void RowMoved(int FromIndex, int ToIndex) override;
  void RowCountChanged() override;
  void TopLeftChanged() override;
  void PreTopLeftChanged(const TListCoord& Ancien, const TListCoord& Nouveau) override;
};

class TZemStringList : public TZemDrawList {
  Q_OBJECT

 public:
  explicit TZemStringList(QWidget* parent = nullptr);

  // Declares a column at the end of both orders; its number (from 1).
  int AjouterColonne(const std::string& Nom, int Largeur, TProcDessinColonne ProcDessinTitre,
                     TProcDessinColonne ProcDessinCreation, TProcDessinColonne ProcDessinCellule,
                     TProcEditionColonne ProcEdition, const std::string& Bulle);
  void SupprimerColonnes();
  int NombreColonnes() const { return ordres_.Nombre(); }
  int NumeroColonne(const std::string& Nom) const;
  std::string NomColonne(int Numero) const;
  int NumeroColonneAffichee(int Position) const;
  std::string NomColonneAffichee(int Position) const;
  int NumeroColonneDansOrdre(int Position) const;
  int PositionDansOrdreParNom(const std::string& Nom) const;
  int PositionAffichage(int Numero) const;
  int PositionDansOrdre(int Numero) const;
  void DeplacerColonne(int Numero, int Position);
  void DeplacerColonneParNom(const std::string& Nom, int Position);
  int GetLargeurColonne(int Numero) const;
  void SetLargeurColonne(int Numero, int Largeur);
  int LargeurColonneParNom(const std::string& Nom) const;
  void SetLargeurColonneParNom(const std::string& Nom, int Largeur);
  bool ColonneAffichee(int Numero) const;
  void AfficherColonne(int Numero, bool Afficher);
  bool ColonneAfficheeParNom(const std::string& Nom) const;
  void AfficherColonneParNom(const std::string& Nom, bool Afficher);
  bool ColonneAffichable(int Numero) const;
  void SetColonneAffichable(int Numero, bool Valeur);
  bool ColonneAffichableParNom(const std::string& Nom) const;
  void SetColonneAffichableParNom(const std::string& Nom, bool Valeur);
  void SetColonneEditable(int Numero, bool Valeur);
  // Whether a cell of the named column can be entered: an edit procedure given, not switched off.
  bool ColonneEditableParNom(const std::string& Nom) const;
  void SetColonneEditableParNom(const std::string& Nom, bool Valeur);
  void SetOrdreSaisie(int NumeroColonne, int Rang);
  std::string NomColonneEnX(int X) const;
  int XColonne(const std::string& Nom) const;
  bool ColonneAvecBulle(int Position) const;
  void BulleCellule(int ACol, int ARow, std::string& Texte);
  void ReconstruireColonnes();
  // Many column settings changed together: while a hold lasts the grid's
  // columns are not rebuilt after each change, but once, when the last hold
  // ends (and only when a change asked for it).
  void RetenirReconstruction() { ++retenues_; }
  void RelacherReconstruction();
  int HintCursor() const { return curseurBulle_; }
  void SetHintCursor(int c) { curseurBulle_ = c; }

  // Columns fitted to what they show: a title or a value that a painting
  // had to cut widens its column (up to LargeurMaxAjustee, never narrowing
  // it), and the width it took becomes the column's least width, which
  // widths set later from a table do not go under; a column the user sized
  // with the mouse keeps his width. After a widening the new widths are told
  // through SurTailleColonneChangee, then SurLargeursAjustees.
  bool AjusterAuContenu = false;
  static constexpr int LargeurMaxAjustee = 320;
  TEvenement SurLargeursAjustees;
  // The names of the shown columns whose title the last painting cut.
  std::vector<std::string> TitresCoupes() const;

 protected:
  void DrawCell(int ACol, int ARow, const QRect& Rect, TListZemDrawState State) override;
  void ColumnMoved(int FromIndex, int ToIndex) override;
  void RowMoved(int FromIndex, int ToIndex) override;
  void ColWidthsChanged() override;
  bool CelluleAvecBulle(int ACol, int ARow) const override;
  std::string TexteBulle(int ACol, int ARow) override;
  void LargeurChoisie(int ACol) override;
  void PeintureTerminee() override;

 private:
  TColonneNommee* Colonne(int Numero) const;
  void AjusterLargeurs();
  int retenues_ = 0;
  bool reconstructionDue_ = false;
  // By column number: the width the cut texts of the last paintings asked,
  // the least width, the columns sized by the user, the titles cut.
  std::map<int, int> besoins_, minimums_;
  std::set<int> choisies_, titresCoupes_;
  bool ajustementPrevu_ = false;
};

namespace vclliste {

// The shift state of the last key or mouse event that any list received.
TShiftState& DernierShift();
// True while any list runs an in-place edition.
bool& EditionListeEnCours();
// The cell last shown by the drag ghost.
TListCoord& CelluleFantome();
// The offset to the next cell after an entry: in a creation (1, 0) after
// Enter, else (0, 0); in a modification by the key that ended the entry.
void ContinuerEditionParDefaut(TListCoord Cellule, TypeToucheDeValidation ToucheFinale,
                               TListCoord& OffsetSuivant);
void ContinuerModificationParDefaut(TListCoord Cellule, TypeToucheDeValidation ToucheFinale,
                                    TListCoord& OffsetSuivant);

// Every list under the widget (the widget included) fits its columns to what
// they show (TZemStringList::AjusterAuContenu), telling each widening through
// the event given; a list already fitted keeps its own event.
void AjusterAuContenu(QWidget& racine, const TZemCustomList::TEvenement& surAjustees);

// The unit's texts and the pictures of the creation row.
void Initialiser();

}  // namespace vclliste
}  // namespace zem
