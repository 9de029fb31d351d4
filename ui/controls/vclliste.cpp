/*
 * Implements a scrolling list in three layers: the base does geometry, painting, selection, mouse,
 * keys and in-place entry, a middle class passes its virtual hooks on to the owner's handlers, and
 * the last one gives names, widths and procedures to columns. Grid rows count from 0 with the
 * titles first, while the selection holds data row numbers from 1 in ascending order, so code
 * keeps converting with fixedRows_. Positions in pixels are not stored: each operation rebuilds
 * them from the counts, the sizes and coin_, the first scrolled cell. Scrolling goes through
 * DeplacerCoinHautGauche, which moves coin_, sets the bars again and repaints.
 * vclliste::Initialiser registers the texts and pictures that the constructor then loads by name,
 * so it has to come before the first list.
 */
#include "ui/controls/vclliste.h"

#include <QApplication>
#include <QBitmap>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cctype>
#include <limits>

#include "framework/Ressources.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/XeFrame.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

// The largest number of entries of a width or height array.
constexpr std::int64_t TailleMaximaleTableau = 134217725;
// A second, in days.
constexpr double UneSeconde = 1.0 / 86400.0;
// How far the mouse goes from the press point before a drag starts.
constexpr int SeuilGlisser = 5;
// Caption of a dragged ghost when the owner gives no text. It is blank but not empty, because
// mouseMoveEvent only moves a ghost whose caption is not empty.
const std::string TexteFantomeVide(12, ' ');

// Never returns, so callers use it as a guard and write nothing after it. The message is
// translated when thrown, in the language then in use.
[[noreturn]] void ErreurListe(const char* cle) {
  throw EInvalidListOperation(Traduction::Traduire(cle));
}

// A letter or a digit of Windows-1252.
bool EstLettreOuChiffre(unsigned char c) {
  // The parameter is an unsigned char because isalnum is undefined for the negative values a plain
  // char takes above 0x7F.
  if (std::isalnum(c)) return true;
  // From 0xC0 on Windows-1252 holds accented letters, except the multiplication sign at 0xD7 and
  // the division sign at 0xF7.
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  // The few letters placed among the signs of 0x80 to 0x9F: S and Z with a caron, the OE ligature,
  // in both cases, and the capital Y with a diaeresis.
  return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

// The edge just past the rectangle, where QRect::right() gives the last pixel inside: with x 10
// and width 20 this is 30 and right() is 29. BasRect does the same downwards.
int DroiteRect(const QRect& r) { return r.x() + r.width(); }
int BasRect(const QRect& r) { return r.y() + r.height(); }

// The pictures of the creation row, drawn once: two indicators pointing at
// the row and a plus sign, on silver (their transparent colour).
QImage DessinerImageCreation(int genre) {
  // The plus sign needs 11 x 11 pixels, an indicator 8 x 11. The format has no alpha channel:
  // transparency is added on loading, by the mask.
  QImage image(genre == 2 ? 11 : 8, 11, QImage::Format_RGB32);
  // The background must be exactly the silver that ChargerImageCreation looks for. QPainter does
  // not smooth edges by default, so no blended shade is left around the shapes.
  image.fill(VersQColor(clSilver));
  QPainter p(&image);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 128));
  if (genre == 0)
    p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(7, 5), QPoint(1, 10)}));
  else if (genre == 1)
    p.drawPolygon(QPolygon({QPoint(7, 1), QPoint(1, 5), QPoint(7, 10)}));
  else {
    // Two bars 3 pixels thick and 9 long, crossing in the middle of the 11 x 11 picture with one
    // pixel left free around them.
    p.fillRect(4, 1, 3, 9, QColor(0, 0, 128));
    p.fillRect(1, 4, 9, 3, QColor(0, 0, 128));
  }
  return image;
}

// Indexed by the same number as DessinerImageCreation and imagesCreation_: 0 the indicator at the
// left, 1 the one at the right, 2 the plus sign. The three orders must stay alike.
const char* const NomsImagesCreation[] = {"CREATIONGAUCHE", "CREATIONDROITE", "CREATIONPLUS"};

// A picture of the creation row, silver made transparent.
QPixmap ChargerImageCreation(int genre) {
  // Goes through the named resource rather than calling DessinerImageCreation, so the picture
  // comes from whatever is registered under that name.
  const QImage source = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Bitmap,
                                                            NomsImagesCreation[genre]);
  QPixmap image = QPixmap::fromImage(source);
  // The mask compares each pixel with the exact RGB value of clSilver, so a picture put under
  // these names needs that very colour as its background.
  image.setMask(QBitmap::fromImage(source.createMaskFromColor(VersQColor(clSilver).rgb())));
  return image;
}

// The cursor of a number of the program's cursors; the right-click cursor
// (2) is shown with the platform's what's-this cursor until the program's
// cursor pictures are loaded.
QCursor CurseurProgramme(int numero) {
  return numero == 2 ? QCursor(Qt::WhatsThisCursor) : QCursor(Qt::ArrowCursor);
}

}  // namespace

namespace vclliste {

namespace {

// Each entry pairs the key used in this code with its French text. ErreurListe, AjouterColonne and
// PeindreLibellesCreation ask by key, so renaming a key means changing both places. The %s takes a
// column name or the label of the creation row.
const Traduction::TTexte Textes[] = {
    {"vclliste_RS_SIndiceHorsLimites", "Indice de grille hors limites"},
    {"vclliste_RS_SColonnesFixes",
     "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes"},
    {"vclliste_RS_SLignesFixes",
     "Le nombre de lignes fixes doit être inférieur au nombre de lignes"},
    {"vclliste_RS_SGrilleTropGrande", "Grille trop grande pour l'opération"},
    {"vclliste_ColonneSansNom", "ATTENTION : impossible de gérer une colonne nommée '' "},
    {"vclliste_ColonneExistante", "ATTENTION : la colonne nommée '%s' existe déjà "},
    {"vclliste_LibelleCreation", "< %s >"},
};

}  // namespace

// The modifier keys of the last mouse or key event, shared by all lists. TouchePressee receives a
// bare character and reads the modifiers from here.
TShiftState& DernierShift() {
  static TShiftState shift;
  return shift;
}

// True while a column's entry procedure runs in some list. Editer sets it and puts the former
// value back, so an entry nested in another does not clear it for the outer one.
bool& EditionListeEnCours() {
  static bool enCours = false;
  return enCours;
}

// The cell the dragged ghost speaks of, shared by the lists like the ghost itself. ArmerGlisser
// sets it on the press, and mouseMoveEvent changes it when the ghost shows the text of each cell
// it passes over.
TListCoord& CelluleFantome() {
  static TListCoord cellule;
  return cellule;
}

// The X offset counts entry ranks here, not grid columns. Enter goes on to the next rank; another
// key gives 0, and EditerCreation then opens the same column again unless the procedure asked to
// stop.
void ContinuerEditionParDefaut(TListCoord, TypeToucheDeValidation ToucheFinale,
                               TListCoord& OffsetSuivant) {
  OffsetSuivant = ToucheFinale == tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
}

// Here the offset is in grid cells. From column 2 of row 4, Enter or Down gives row 5 in the same
// column, and Tab gives column 3 of row 4. EditerModification checks the limits afterwards, so
// nothing is bounded here.
void ContinuerModificationParDefaut(TListCoord, TypeToucheDeValidation ToucheFinale,
                                    TListCoord& OffsetSuivant) {
  switch (ToucheFinale) {
    case tvRetour:
    case tvFlecheBas:
    case tvPageBas:
      OffsetSuivant = {0, 1};
      break;
    case tvTabulationAvant:
    case tvFin:
    case tvFlecheDroite:
      OffsetSuivant = {1, 0};
      break;
    case tvTabulationArriere:
    case tvDebut:
    case tvFlecheGauche:
      OffsetSuivant = {-1, 0};
      break;
    case tvFlecheHaut:
    case tvPageHaut:
      OffsetSuivant = {0, -1};
      break;
    // No movement: EditerModification comes back to the same cell and opens it again as long as
    // Continuer stays true.
    case tvAucune:
    default:
      OffsetSuivant = {0, 0};
      break;
  }
}

// Turns the fitting of widths on for every string list under a window. The work itself is done
// later by each list, in its DrawCell and AjusterLargeurs.
void AjusterAuContenu(QWidget& racine, const TZemCustomList::TEvenement& surAjustees) {
  QList<TZemStringList*> listes = racine.findChildren<TZemStringList*>();
  // findChildren looks at the descendants only, so a root that is itself a list has to be added.
  if (auto* l = qobject_cast<TZemStringList*>(&racine)) listes.append(l);
  for (TZemStringList* l : listes) {
    // A list already fitting its widths keeps the handler it has. A second call on the same window
    // thus reaches only the lists added since.
    if (l->AjusterAuContenu) continue;
    l->AjusterAuContenu = true;
    l->SurLargeursAjustees = surAjustees;
  }
}

// Registers what the constructor and the error messages look up by name.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  for (int genre = 0; genre < 3; ++genre)
    Patienc2::EnregistrerGraphique(NomsImagesCreation[genre], DessinerImageCreation(genre));
}

}  // namespace vclliste

// ---------------------------------------------------------------------------
// Creation, properties

TZemCustomList::TZemCustomList(QWidget* parent) : QAbstractScrollArea(parent) {
  // goRangeSelect is on and goEditing off: the state outside an entry. EntrerEdition and
  // SortirEdition exchange these two, and the rest of the code relies on them being opposite.
  options_ = {goFixedVertLine, goFixedHorzLine, goVertLine,
              goHorzLine,      goRangeSelect,   goThumbTracking};
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::StrongFocus);
  // Moves must arrive with no button held, or the sizing cursor and the title hint would not
  // follow the pointer.
  viewport()->setMouseTracking(true);
  // Every pixel is painted by the list: the content can be moved when it scrolls.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
    QScrollBar* barre = o == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    // Qt emits actionTriggered once the slider position is set but before the value changes.
    // SurActionBarre uses that moment to replace the position by the one the list wants.
    connect(barre, &QScrollBar::actionTriggered, this,
            [this, o](int action) { SurActionBarre(o, action); });
    connect(barre, &QScrollBar::valueChanged, this, [this, o](int valeur) {
      // MettreAJourBarres writes the bars from coin_ while this flag is up. Without the test the
      // list would answer its own writing by scrolling again.
      if (actionBarre_) return;
      if (o == Qt::Vertical)
        DeplacerCoinHautGauche(coin_.X, fixedRows_ + valeur);
      else if (colCount_ == 1) {
        // With one single column the value is a number of pixels to shift it by, not a column.
        decalageColonne_ = valeur;
      } else {
        // Value 0 is the first column that scrolls: with 1 fixed column, value 3 brings column 4
        // to the front.
        DeplacerCoinHautGauche(fixedCols_ + valeur, coin_.Y);
      }
      Invalider();
    });
  }
  resize(colCount_ * defaultColWidth_, rowCount_ * defaultRowHeight_);
  for (int genre = 0; genre < 3; ++genre) imagesCreation_[genre] = ChargerImageCreation(genre);
  // Paired with LibererCurseurs in the destructor.
  Ressources::ChargerCurseurs();
  Traces::InitialiserListe(selection_);
  Initialiser();
}

TZemCustomList::~TZemCustomList() {
  // The timer goes first, so that no drag can start in a list being destroyed.
  timer_.reset();
  // The ghost is shared by the lists: this one destroys it only if it is the one showing it.
  if (fantomeAffiche_ || bulleTitre_) VclFanto::DetruireFantome();
  Ressources::LibererCurseurs();
  Traces::LibererListe(selection_);
}

// Puts the view, the current cell and the anchor on the first cell that is not fixed. The setters
// of the fixed counts call it because the former cells could now lie among the titles.
void TZemCustomList::Initialiser() {
  coin_ = courante_ = ancre_ = {fixedCols_, fixedRows_};
  recherche_.clear();
  heureRecherche_ = Now();
}

void TZemCustomList::VerifierIndice(int Index, int Nombre) const {
  if (Index < 0 || Index >= Nombre) ErreurListe("vclliste_RS_SIndiceHorsLimites");
}

// Zero columns is accepted and removes the fixed ones; a negative count becomes 1. Otherwise one
// column at least is left to scroll: going to 2 columns with 2 fixed at left and 1 at right gives
// 1 at left and none at right.
void TZemCustomList::SetColCount(int n) {
  if (n == colCount_) return;
  if (n == 0) {
    fixedCols_ = 0;
    rightFixedCols_ = 0;
  } else {
    if (n < 0) n = 1;
    if (fixedCols_ >= n) fixedCols_ = n - 1;
    if (fixedCols_ + rightFixedCols_ >= n) rightFixedCols_ = 0;
  }
  ChangerTaille(n, rowCount_);
}

// A list keeps at least one row, and the fixed rows may be all of them, which is a list with
// titles and no data.
void TZemCustomList::SetRowCount(int n) {
  if (n != rowCount_) {
    if (n < 1) n = 1;
    if (fixedRows_ > n) fixedRows_ = n;
    ChangerTaille(colCount_, n);
  }
  // Called even when the count is unchanged, so an owner that refills the list with as many rows
  // is told too.
  RowCountChanged();
}

// At least one column must stay outside both fixed groups: with 5 columns and 1 fixed at right, 3
// is accepted and 4 refused. The tests come before any change, so a refusal leaves the list as it
// was.
void TZemCustomList::SetFixedCols(int n) {
  if (n < 0) ErreurListe("vclliste_RS_SIndiceHorsLimites");
  if (n + rightFixedCols_ >= colCount_) ErreurListe("vclliste_RS_SColonnesFixes");
  if (n == fixedCols_) return;
  fixedCols_ = n;
  Initialiser();
  Invalider();
}

void TZemCustomList::SetRightFixedCols(int n) {
  if (n < 0) ErreurListe("vclliste_RS_SIndiceHorsLimites");
  if (colCount_ < n + fixedCols_) ErreurListe("vclliste_RS_SColonnesFixes");
  if (n == rightFixedCols_) return;
  rightFixedCols_ = n;
  // The range that scrolls has changed, so view, current cell and anchor start again from its
  // first cell.
  Initialiser();
  Invalider();
}

// As many fixed rows as rows is accepted, unlike for the columns at left: InitialiserLignes gives
// just that when there is no data.
void TZemCustomList::SetFixedRows(int n) {
  if (n < 0) ErreurListe("vclliste_RS_SIndiceHorsLimites");
  if (rowCount_ < n) ErreurListe("vclliste_RS_SLignesFixes");
  if (n == fixedRows_) return;
  fixedRows_ = n;
  Initialiser();
  Invalider();
}

namespace {

// Resizes a width or height array, new entries taking the value.
void Redimensionner(std::vector<std::int32_t>& tableau, int taille, std::int32_t valeur) {
  // The error is thrown inside the try of ChangerTaille, which then restores the former counts.
  if (taille > TailleMaximaleTableau) ErreurListe("vclliste_RS_SGrilleTropGrande");
  tableau.resize(static_cast<std::size_t>(std::max(taille, 0)), valeur);
}

}  // namespace

// Changes both counts as one step: the new values are set, the size arrays follow, the view and
// the cells are brought back inside, and an exception on the way puts counts and arrays back
// before going on to the caller.
void TZemCustomList::ChangerTaille(int Colonnes, int Lignes) {
  const int ancC = colCount_, ancR = rowCount_;
  const int ancFC = fixedCols_, ancFR = fixedRows_, ancRF = rightFixedCols_;
  try {
    colCount_ = Colonnes;
    rowCount_ = Lignes;
    // The fixed groups cannot exceed the columns: those at left then take them all and those at
    // right disappear.
    if (colCount_ < fixedCols_ + rightFixedCols_) {
      fixedCols_ = colCount_;
      rightFixedCols_ = 0;
    }
    if (rowCount_ < fixedRows_) fixedRows_ = rowCount_;
    // An array exists only once some size differs from the default; without it there is nothing to
    // resize. New columns take the default width.
    if (colWidths_) Redimensionner(*colWidths_, colCount_, defaultColWidth_);
    if (tabStops_) Redimensionner(*tabStops_, colCount_, 1);
    if (rowHeights_) Redimensionner(*rowHeights_, rowCount_, defaultRowHeight_);
    // A list that lost the rows or columns it was showing comes back to its
    // last ones rather than showing nothing.
    coin_.X = std::max(std::min(coin_.X, colCount_ - rightFixedCols_ - 1), fixedCols_);
    // Example with 1 fixed row: 20 rows cut to 10 while row 15 was first gives min(15, 9) = 9.
    // With only the title left, the result is fixedRows_, one past the last row, and loops
    // starting there find nothing to show.
    coin_.Y = std::max(std::min(coin_.Y, rowCount_ - 1), fixedRows_);
    // Bounded by the whole grid, fixed cells included, since an entry in the creation row puts the
    // current cell among the titles. The inner max keeps clamp's upper bound from falling below 0.
    for (TListCoord* c : {&courante_, &ancre_}) {
      c->X = std::clamp(c->X, 0, std::max(colCount_ - 1, 0));
      c->Y = std::clamp(c->Y, 0, std::max(rowCount_ - 1, 0));
    }
    viewport()->update();
    MettreAJourBarres();
    // Receives the former counts; the new ones can be read from the list. An override that throws
    // cancels the change.
    SizeChanged(ancC, ancR);
  } catch (...) {
    colCount_ = ancC;
    rowCount_ = ancR;
    fixedCols_ = ancFC;
    fixedRows_ = ancFR;
    rightFixedCols_ = ancRF;
    if (colWidths_) colWidths_->resize(static_cast<std::size_t>(ancC), defaultColWidth_);
    if (tabStops_) tabStops_->resize(static_cast<std::size_t>(ancC), 1);
    if (rowHeights_) rowHeights_->resize(static_cast<std::size_t>(ancR), defaultRowHeight_);
    viewport()->update();
    MettreAJourBarres();
    throw;
  }
}

// A new default drops the widths set column by column, and it never goes below the smallest width
// allowed.
void TZemCustomList::SetDefaultColWidth(int n) {
  defaultColWidth_ = std::max(n, defaultMinColWidth_);
  colWidths_.reset();
  // Comes after the array is dropped, because overrides read the widths back: TZemStringList
  // copies them into its named columns here.
  ColWidthsChanged();
  Invalider();
}

void TZemCustomList::SetDefaultRowHeight(int n) {
  // Heights have no lower bound of their own, unlike the widths.
  defaultRowHeight_ = n;
  rowHeights_.reset();
  RowHeightsChanged();
  Invalider();
}

// Raises the columns that are too narrow and leaves the others alone: with a minimum of 30, widths
// 20 and 50 become 30 and 50. From then on the list has an array of widths.
void TZemCustomList::SetDefaultMinColWidth(int n) {
  if (n == defaultMinColWidth_) return;
  defaultMinColWidth_ = n;
  // Raised before the array is made, so that new entries already respect the minimum.
  if (defaultColWidth_ < n) defaultColWidth_ = n;
  if (!colWidths_)
    colWidths_ = std::make_unique<std::vector<std::int32_t>>(
        static_cast<std::size_t>(std::max(colCount_, 0)), defaultColWidth_);
  for (std::int32_t& w : *colWidths_) w = std::max(w, n);
  ColWidthsChanged();
  Invalider();
}

void TZemCustomList::SetListLineWidth(int n) {
  if (n == listLineWidth_) return;
  listLineWidth_ = n;
  // The thickness of the lines counts in the position of each cell, and so in how far the bars can
  // go.
  MettreAJourBarres();
  Invalider();
}

void TZemCustomList::SetOptions(TListOptions o) {
  if (o == options_) return;
  options_ = o;
  // Line options decide whether the axes keep room for lines, so the bars may change with them.
  MettreAJourBarres();
  Invalider();
}

void TZemCustomList::SetZemOptions(TZemOptions o) {
  // A list without selection cannot have a multiple one: SansSelection wins when both are given.
  if (o.Contient(SansSelection)) o.Exclure(AvecMultiSelec);
  // Compared with the former options, so it must be worked out before they are replaced.
  const bool nouvelleCreation = o.Contient(AvecCreation) && !zemOptions_.Contient(AvecCreation);
  zemOptions_ = o;
  // The creation row is the last fixed row, so the option needs one at least.
  if (nouvelleCreation && fixedRows_ == 0) SetFixedRows(1);
  Invalider();
}

void TZemCustomList::SetCreateColor(TColor c) {
  if (c == createColor_) return;
  createColor_ = c;
  Invalider();
}

void TZemCustomList::SetCreateBitmap(TCreateBitmap b) {
  if (b == createBitmap_) return;
  createBitmap_ = b;
  Invalider();
}

void TZemCustomList::SetImageCreation(const QPixmap& image) {
  imageCreation_ = image;
  Invalider();
}

void TZemCustomList::SetFixedColor(TColor c) {
  if (c == fixedColor_) return;
  fixedColor_ = c;
  Invalider();
}

void TZemCustomList::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Invalider();
}

void TZemCustomList::SetScrollBars(TScrollStyle s) {
  scrollBars_ = s;
  MettreAJourBarres();
}

void TZemCustomList::SetBorderStyle(TBorderStyle b) {
  borderStyle_ = b;
  setFrameStyle(b == TBorderStyle::bsSingle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  // The same 2 pixels are counted by NomColonneEnX and XColonne: a change here goes with one
  // there.
  setLineWidth(b == TBorderStyle::bsSingle ? 2 : 0);
  Invalider();
}

void TZemCustomList::SetTabStop(bool t) {
  tabStop_ = t;
  // Without the tab stop the list still takes the focus from a click.
  setFocusPolicy(t ? Qt::StrongFocus : Qt::ClickFocus);
}

// Counts the scrolled columns only, without the fixed ones: first 4 and last visible 9 make 6.
int TZemCustomList::VisibleColCount() const {
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  return I.Horz.DerniereVisible - coin_.X + 1;
}

// Counts the rows in view below the titles, in the same way.
int TZemCustomList::VisibleRowCount() const {
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  return I.Vert.DerniereVisible - coin_.Y + 1;
}

// In skinned mode a colour of its own; outside it the fixed choice, and the
// setter does nothing.
TColor TZemCustomList::CouleurSkin(TColor propre, TColor horsSkin) const {
  // Outside skinned mode the colour held by the list is ignored, not lost: it comes back if the
  // mode is turned on.
  return ModeSkin ? propre : horsSkin;
}
void TZemCustomList::ChangerCouleurSkin(TColor& propre, TColor c) {
  if (ModeSkin) propre = c;
}
TColor TZemCustomList::CouleurSelection() const {
  return CouleurSkin(couleurSelection_, clHighlight);
}
TColor TZemCustomList::CouleurFond() const { return CouleurSkin(couleurFond_, color_); }
TColor TZemCustomList::CouleurLignes() const { return CouleurSkin(couleurLignes_, clSilver); }
TColor TZemCustomList::CouleurLignesFixes() const {
  return CouleurSkin(couleurLignesFixes_, clBlack);
}
TColor TZemCustomList::CouleurTexteFixe() const {
  return CouleurSkin(couleurTexteFixe_, CouleurPolice);
}
TColor TZemCustomList::CouleurTexteCreation() const {
  return CouleurSkin(couleurTexteCreation_, CouleurPolice);
}

// Climbs to the nearest ancestor that is a window or a frame of the program, whichever comes
// first. Gives null for a list without such a parent.
QWidget* TZemCustomList::FicheProprietaire() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (w->isWindow() || dynamic_cast<TXeCustomFrame*>(w)) return w;
  return nullptr;
}

// Gathers what the ghost needs to resemble this list, at the time of the call.
TSourceFantomeListe TZemCustomList::DescriptionFantome() const {
  TSourceFantomeListe d;
  d.Skinne = ModeSkin;
  d.EtatEdition = etatEdition_;
  d.DefaultColWidth = defaultColWidth_;
  d.DefaultRowHeight = defaultRowHeight_;
  d.Police = font();
  return d;
}

// celluleEdition_ is set by EditerModification for the time of one entry and goes back to (-1, -1)
// when Editer ends, so an entry in the creation row does not count here.
bool TZemCustomList::CelluleEnEdition(int ACol, int ARow) const {
  return celluleEdition_ == TListCoord{ACol, ARow};
}

// The creation row is the last fixed one: row 1 with 2 fixed rows. With none the test is against
// -1, which no row matches.
bool TZemCustomList::LigneCreation(int ARow) const {
  return zemOptions_.Contient(AvecCreation) && ARow == fixedRows_ - 1;
}

// ---------------------------------------------------------------------------
// Geometry

TAxeGrille TZemCustomList::AxeColonnes() const {
  // Describes the columns in the form ListeGeometrie works on. The pointer to the widths is
  // borrowed from colWidths_, so an axis is made when needed and must not be kept across a call
  // that replaces them.
  TAxeGrille a;
  a.Nombre = colCount_;
  a.Fixes = fixedCols_;
  a.FixesFin = rightFixedCols_;
  a.Premier = coin_.X;
  // Room is kept for lines as soon as one of the two options asks for them. Where the other is
  // off, PeindreLignes fills that room with the background colour.
  a.LargeurLigne =
      options_.Contient(goFixedVertLine) || options_.Contient(goVertLine) ? listLineWidth_ : 0;
  a.Decalage = decalageColonne_;
  a.Tailles = colWidths_.get();
  a.TailleDefaut = defaultColWidth_;
  return a;
}

// The rows have neither a fixed group at the end nor a shift in pixels, so those two fields keep
// their defaults.
TAxeGrille TZemCustomList::AxeLignes() const {
  TAxeGrille a;
  a.Nombre = rowCount_;
  a.Fixes = fixedRows_;
  a.Premier = coin_.Y;
  a.LargeurLigne =
      options_.Contient(goFixedHorzLine) || options_.Contient(goHorzLine) ? listLineWidth_ : 0;
  a.Tailles = rowHeights_.get();
  a.TailleDefaut = defaultRowHeight_;
  return a;
}

// Nothing is kept from one call to the next: the result matches the state at the call, and must be
// asked again after coin_, a size or a count changes.
void TZemCustomList::CalculerInfosDessin(TInfosDessinListe& Infos) const {
  const TAxeGrille h = AxeColonnes(), v = AxeLignes();
  const int largeur = viewport()->width(), hauteur = viewport()->height();
  // In skinned mode the frame hides the last line: the cells end one line further.
  const int limiteDroite = largeur + (ModeSkin ? h.LargeurLigne : 0);
  Infos.Horz = ListeGeometrie::Calculer(h, largeur, limiteDroite, false);
  Infos.Vert = ListeGeometrie::Calculer(v, hauteur, hauteur, true);
}

void TZemCustomList::CelluleEnPoint(int X, int Y, TListCoord& Cellule,
                                    const TInfosDessinListe& Infos) const {
  const int c = ListeGeometrie::CelluleEn(AxeColonnes(), Infos.Horz, X);
  const int r = ListeGeometrie::CelluleEn(AxeLignes(), Infos.Vert, Y);
  // A point off the cells on one axis is off them altogether: both numbers are then -1, and
  // testing one is enough.
  Cellule = c < 0 || r < 0 ? TListCoord{-1, -1} : TListCoord{c, r};
}

void TZemCustomList::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  TListCoord c;
  CelluleEnPoint(X, Y, c, I);
  ACol = c.X;
  ARow = c.Y;
}

// The pixels of a block of cells, or an empty rectangle when ListeGeometrie has none for it.
// InvaliderRect ignores an empty one, so callers need no test of their own.
QRect TZemCustomList::BoxRect(int ALeft, int ATop, int ARight, int ABottom) const {
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  int x1, x2, y1, y2;
  if (!ListeGeometrie::Bloc(AxeColonnes(), I.Horz, ALeft, ARight, x1, x2) ||
      !ListeGeometrie::Bloc(AxeLignes(), I.Vert, ATop, ABottom, y1, y2))
    return QRect();
  // x2 and y2 are the edges just past the block, hence the plain differences.
  return QRect(x1, y1, x2 - x1, y2 - y1);
}

int TZemCustomList::GetColWidths(int Index) const { return AxeColonnes().Taille(Index); }

int TZemCustomList::GetRowHeights(int Index) const { return AxeLignes().Taille(Index); }

// The first width set on its own creates the array, filled with the default, so the other columns
// look the same. The value is raised to the smallest width allowed.
void TZemCustomList::SetColWidths(int Index, int Valeur) {
  if (!colWidths_)
    colWidths_ = std::make_unique<std::vector<std::int32_t>>(
        static_cast<std::size_t>(std::max(colCount_, 0)), defaultColWidth_);
  VerifierIndice(Index, colCount_);
  (*colWidths_)[static_cast<std::size_t>(Index)] = std::max(Valeur, defaultMinColWidth_);
  viewport()->update();
  // Also the way a width set on the grid reaches the named columns of TZemStringList.
  ColWidthsChanged();
}

// Works like SetColWidths, except that the height is taken as given.
void TZemCustomList::SetRowHeights(int Index, int Valeur) {
  if (!rowHeights_)
    rowHeights_ = std::make_unique<std::vector<std::int32_t>>(
        static_cast<std::size_t>(std::max(rowCount_, 0)), defaultRowHeight_);
  VerifierIndice(Index, rowCount_);
  (*rowHeights_)[static_cast<std::size_t>(Index)] = Valeur;
  viewport()->update();
  RowHeightsChanged();
}

// The top left cell that would put the given cell last in view on both axes. Achever calls it with
// the last cell to know how far the view may go.
TListCoord TZemCustomList::CalculerCoinMaximal(TListCoord Cellule) const {
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  const TAxeGrille h = AxeColonnes(), v = AxeLignes();
  return {ListeGeometrie::PremierPourDernier(h, I.Horz, Cellule.X, false),
          ListeGeometrie::PremierPourDernier(v, I.Vert, Cellule.Y, true)};
}

int TZemCustomList::DebutColonne(int ACol, const TInfosDessinListe& I) const {
  return ListeGeometrie::Debut(AxeColonnes(), I.Horz, ACol);
}

// ---------------------------------------------------------------------------
// Scroll bars, current cell, scrolling

void TZemCustomList::MettreAJourBarres() {
  // Setting a policy or a range can resize the viewport or change a value, which leads back here.
  // The inner call has nothing to do: the outer one is already writing the bars.
  if (actionBarre_) return;
  actionBarre_ = true;
  // Lowers the flag on every way out, an exception included. Left up, it would stop the bars from
  // scrolling the list.
  struct TFin {
    bool& b;
    ~TFin() { b = false; }
  } fin{actionBarre_};
  const bool verticale =
      scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth;
  const bool horizontale =
      scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth;
  // A policy set again lays the bars out again: only when it changes.
  const Qt::ScrollBarPolicy pv = !verticale                   ? Qt::ScrollBarAlwaysOff
                                 : AscenseurVerticalPermanent ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAsNeeded;
  const Qt::ScrollBarPolicy ph = horizontale ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  if (verticalScrollBarPolicy() != pv) setVerticalScrollBarPolicy(pv);
  if (horizontalScrollBarPolicy() != ph) setHorizontalScrollBarPolicy(ph);
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  const bool suivi = options_.Contient(goThumbTracking);
  QScrollBar* v = verticalScrollBar();
  // The furthest first row: beyond it blank room would show below the last row.
  const int maxHaut = ListeGeometrie::PremierMaximal(AxeLignes(), I.Vert, true);
  v->setTracking(suivi);
  // The bar counts from 0 at the first row that scrolls: with 1 fixed row and 90 as the furthest
  // first row, it goes from 0 to 89.
  v->setRange(0, std::max(0, maxHaut - fixedRows_));
  v->setSingleStep(1);
  // A page is what is in view, and at least 1, so that a row taller than the list can still be
  // passed.
  v->setPageStep(std::max(1, I.Vert.DerniereVisible - coin_.Y + 1));
  // Set after the range, because a scroll bar brings its value within the range it has at that
  // moment.
  v->setValue(coin_.Y - fixedRows_);
  QScrollBar* h = horizontalScrollBar();
  h->setTracking(suivi);
  if (colCount_ == 1) {
    // One single column scrolls by pixels.
    const int largeurZero = canevas_.LargeurTexte("0");
    // The range is what sticks out: a column of 500 pixels in 300 gives 0 to 200.
    h->setRange(0, std::max(0, GetColWidths(0) - I.Horz.TailleClient));
    h->setSingleStep(std::max(1, largeurZero));
    h->setPageStep(std::max(1, I.Horz.TailleClient));
    // A list made wider has less to hide, so a shift that is now too large is reduced: 250 becomes
    // 200 in that example.
    decalageColonne_ = std::min(decalageColonne_, h->maximum());
    h->setValue(decalageColonne_);
  } else {
    // Several columns scroll by whole columns: a shift left from the time there was only one must
    // go.
    decalageColonne_ = 0;
    const int maxGauche = ListeGeometrie::PremierMaximal(AxeColonnes(), I.Horz, false);
    h->setRange(0, std::max(0, maxGauche - fixedCols_));
    h->setSingleStep(1);
    h->setPageStep(std::max(1, I.Horz.DerniereVisible - coin_.X + 1));
    h->setValue(coin_.X - fixedCols_);
  }
}

// Turns a click, a page or a drag on a bar into a first row or column, bounds it, then gives it
// back as a slider position. The scrolling itself is done by the valueChanged handler connected in
// the constructor.
void TZemCustomList::SurActionBarre(Qt::Orientation o, int action) {
  QScrollBar* barre = o == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
  if (editionEnCours_) {
    // Puts the slider back on the present value: the list must not move under an open entry field.
    barre->setSliderPosition(barre->value());
    return;
  }
  if (tabStop_ && !zemOptions_.Contient(AvecModification)) PrendreFocus();
  if (o == Qt::Horizontal && colCount_ == 1) return;  // pixels: the bar's own steps
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  const bool vert = o == Qt::Vertical;
  const TAxeGrille axe = vert ? AxeLignes() : AxeColonnes();
  const TInfosAxe& infos = vert ? I.Vert : I.Horz;
  const int premier = axe.Premier, fixes = axe.Fixes;
  // Bounds the target below, so that the end of the list stops at its last full page.
  const int maximum = ListeGeometrie::PremierMaximal(axe, infos, vert);
  int cible = premier;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      cible = premier + 1;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      cible = premier - 1;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      // The first row becomes the one after the last in view: first 10 and last 29 give 10 + 20 =
      // 30.
      cible = premier + std::max(1, infos.DerniereVisible - premier + 1);
      break;
    case QAbstractSlider::SliderPageStepSub:
      // The first row shown comes to the bottom.
      cible = ListeGeometrie::PremierPourDernier(axe, infos, premier, vert);
      // A row that fills the view by itself would be its own predecessor; stepping back by one
      // keeps the page key moving.
      if (cible == premier) cible = premier - 1;
      break;
    case QAbstractSlider::SliderToMinimum:
      cible = fixes;
      break;
    case QAbstractSlider::SliderToMaximum:
      cible = maximum;
      break;
    case QAbstractSlider::SliderMove:
      // The slider has already been moved by the mouse: its position only needs the fixed rows
      // added.
      cible = fixes + barre->sliderPosition();
      break;
    default:
      return;
  }
  // When everything fits, maximum may be below fixes; the max keeps the bounds in order, as clamp
  // requires.
  cible = std::clamp(cible, fixes, std::max(fixes, maximum));
  barre->setSliderPosition(cible - fixes);
}

// Moves the current cell. With MoveAnchor false and goRangeSelect on, the anchor stays and a block
// stretches between the two; otherwise both move together.
void TZemCustomList::ChangerCelluleCourante(int ACol, int ARow, bool MoveAnchor) {
  if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= rowCount_)
    ErreurListe("vclliste_RS_SIndiceHorsLimites");
  // A refusal by the owner is silent: nothing changes, and the caller is not told.
  if (!SelectCell(ACol, ARow)) return;
  // Measured before the change. With the anchor on row 2 and the current cell going from row 5 to
  // 3, rows 2 to 5 and rows 2 to 3 are both repainted, so 4 and 5 lose their marking.
  const QRect avant = BoxRect(std::min(courante_.X, ancre_.X), std::min(courante_.Y, ancre_.Y),
                              std::max(courante_.X, ancre_.X), std::max(courante_.Y, ancre_.Y));
  courante_ = {ACol, ARow};
  if (MoveAnchor || !options_.Contient(goRangeSelect)) ancre_ = courante_;
  const QRect apres = BoxRect(std::min(courante_.X, ancre_.X), std::min(courante_.Y, ancre_.Y),
                              std::max(courante_.X, ancre_.X), std::max(courante_.Y, ancre_.Y));
  InvaliderRect(avant);
  InvaliderRect(apres);
}

// The click is announced whether or not SelectCell accepted the cell.
void TZemCustomList::FocaliserCellule(int ACol, int ARow, bool MoveAnchor) {
  ChangerCelluleCourante(ACol, ARow, MoveAnchor);
  if (OnClick) OnClick(*this);
}

// Scrolls as little as needed. A fixed cell stands for the first scrolled one on its axis, so
// asking for the creation row does not move the view into the titles.
void TZemCustomList::RendreCelluleVisible(TListCoord Cellule) {
  Cellule.X = std::max(Cellule.X, fixedCols_);
  Cellule.Y = std::max(Cellule.Y, fixedRows_);
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  // The columns fixed at right are in view wherever the list is scrolled.
  const bool colonneVue = Cellule.X >= colCount_ - rightFixedCols_ ||
                          (Cellule.X >= coin_.X && Cellule.X <= I.Horz.DerniereVisible);
  const bool ligneVue = Cellule.Y >= coin_.Y && Cellule.Y <= I.Vert.DerniereVisible;
  if (colonneVue && ligneVue) return;
  TListCoord coin = coin_;
  // A column hidden at the left becomes the first one, and a column hidden at the right becomes
  // the last one in view.
  if (!colonneVue) {
    coin.X = Cellule.X < coin_.X
                 ? Cellule.X
                 : ListeGeometrie::PremierPourDernier(AxeColonnes(), I.Horz, Cellule.X, false);
  }
  if (!ligneVue) {
    if (Cellule.Y < coin_.Y) {
      // Above a creation row, the row just above the first one shown is left alone.
      if (!zemOptions_.Contient(AvecCreation) || Cellule.Y < coin_.Y - 1) coin.Y = Cellule.Y;
    } else {
      coin.Y = ListeGeometrie::PremierPourDernier(AxeLignes(), I.Vert, Cellule.Y, true);
    }
  }
  DeplacerCoinHautGauche(coin.X, coin.Y);
}

// The first row can be any data row; the bounds keep it out of the titles and within the count.
void TZemCustomList::SetTopRow(int n) {
  n = std::clamp(n, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
  DeplacerCoinHautGauche(coin_.X, n);
}

void TZemCustomList::SetLeftCol(int n) {
  n = std::clamp(n, fixedCols_, std::max(fixedCols_, colCount_ - rightFixedCols_ - 1));
  DeplacerCoinHautGauche(n, coin_.Y);
}

// Scrolls to a new first cell. When the move is short and along one axis the pixels already drawn
// are shifted and only the uncovered strip is painted; otherwise the whole viewport is.
void TZemCustomList::DeplacerCoinHautGauche(int ALeftCol, int ATopRow) {
  if (ALeftCol == coin_.X && ATopRow == coin_.Y) return;
  TInfosDessinListe I;
  // Taken before coin_ changes: the distances and the rectangles below describe what is on the
  // screen now.
  CalculerInfosDessin(I);
  const TListCoord ancien = coin_;
  // The pixels the content moves by, before the first cells change.
  auto distance = [](const TAxeGrille& axe, int de, int a) {
    // Added up in 64 bits, since a jump across many columns could exceed an int.
    std::int64_t d = 0;
    for (int i = std::min(de, a); i < std::max(de, a); ++i) d += axe.Taille(i) + axe.LargeurLigne;
    // Positive towards the end: going down 3 rows of 20 pixels with lines of 1 gives 63, and going
    // back up gives -63.
    return de < a ? d : -d;
  };
  const TAxeGrille h = AxeColonnes(), v = AxeLignes();
  // Far moves are not measured: the whole list is repainted.
  const std::int64_t loin = std::numeric_limits<std::int32_t>::max();
  // Two more than the difference, to count both ends and one row cut at the bottom. A jump past
  // this many rows has nothing left to shift, and adding up heights over a long list would be
  // wasted.
  const int visibles = std::max(1, I.Vert.DerniereVisible - coin_.Y + 2);
  const std::int64_t dx = distance(h, ancien.X, ALeftCol);
  const std::int64_t dy =
      std::abs(ATopRow - ancien.Y) > visibles ? loin : distance(v, ancien.Y, ATopRow);
  coin_ = {ALeftCol, ATopRow};
  // Called with coin_ already changed but the bars and the screen still as before.
  PreTopLeftChanged(ancien, coin_);
  MettreAJourBarres();
  // QWidget::scroll with a rectangle moves pixels, not child widgets: with a field or another
  // child on the viewport, everything is painted again.
  const bool enfants = !viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
  const int zoneX = I.Horz.LimiteFin - I.Horz.LimiteFixe;
  const int zoneY = I.Vert.LimiteGrille - I.Vert.LimiteFixe;
  // On a diagonal move, or one as large as the scrolled area, no drawn pixel can be used again.
  if (enfants || (dx != 0 && dy != 0) || std::abs(dx) >= zoneX || std::abs(dy) >= zoneY) {
    viewport()->update();
  } else if (dy != 0) {
    // The content goes up when the list goes down, hence the minus sign. The rectangle starts
    // under the titles so that they stay in place.
    viewport()->scroll(
        0, static_cast<int>(-dy),
        QRect(0, I.Vert.LimiteFixe, I.Horz.TailleClient, I.Vert.TailleClient - I.Vert.LimiteFixe));
  } else if (dx != 0) {
    // The rectangle begins at the top because column titles move with their columns, and it stops
    // before those fixed at right.
    viewport()->scroll(
        static_cast<int>(-dx), 0,
        QRect(I.Horz.LimiteFixe, 0, I.Horz.LimiteFin - I.Horz.LimiteFixe, I.Vert.TailleClient));
  }
  // Comes last, when the bars and the view already agree with the new first cell.
  TopLeftChanged();
}

void TZemCustomList::InvaliderRect(const QRect& r) {
  if (!r.isEmpty()) viewport()->update(r);
}

void TZemCustomList::InvaliderLigne(int Ligne) {
  InvaliderRect(BoxRect(0, Ligne, colCount_ - 1, Ligne));
}

// Repaints the rows of a sorted list of data numbers, skipping those out of view, so a selection
// of thousands costs no more than the rows on the screen.
void TZemCustomList::InvaliderLignes(const TListeNumeros& lignes) {
  if (lignes.Nombre == 0) return;
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  const TAxeGrille h = AxeColonnes(), v = AxeLignes();
  int x1, x2;
  // With no block of columns to paint there is no row to paint either.
  if (!ListeGeometrie::Bloc(h, I.Horz, 0, colCount_ - 1, x1, x2)) return;
  // Only the rows shown: the first data row number at or after the first row shown.
  const std::int64_t premier = std::int64_t(coin_.Y) - fixedRows_ + 1;
  std::uint32_t position =
      premier < 1 ? 1 : Traces::PositionTriee(static_cast<std::uint32_t>(premier), lignes);
  for (; position <= lignes.Nombre; ++position) {
    // Data number 1 is the first row under the titles: with 2 fixed rows it is grid row 2.
    const int grille = static_cast<int>(lignes.Valeur(position)) + fixedRows_ - 1;
    // The numbers ascend, so the first one past the view ends the search. One extra row is allowed
    // for a row partly shown at the bottom.
    if (grille > I.Vert.DerniereVisible + 1) break;
    int y1, y2;
    if (ListeGeometrie::Bloc(v, I.Vert, grille, grille, y1, y2))
      viewport()->update(QRect(x1, y1, x2 - x1, y2 - y1));
  }
}

// The owner's information handler is told on each call, before the repaint, since most changes to
// the list come through here.
void TZemCustomList::Invalider() {
  if (SurAfficherInfos) SurAfficherInfos(*this);
  viewport()->update();
}

void TZemCustomList::InvaliderGrille() {
  // A ghost or hint over the list speaks of the content that is about to change.
  FermerFantome();
  Invalider();
}

// Gives the list its number of data rows, the titles being added here. RowCountChanged follows
// even when the number is the same.
void TZemCustomList::InitialiserLignes(int NombreLignes, int Mode, int PremiereLigne) {
  ChangerTaille(colCount_, fixedRows_ + std::max(NombreLignes, 0));
  RowCountChanged();
  // A data number from 1: 5 with 2 fixed rows is grid row 6. Zero leaves the view where it is.
  if (PremiereLigne != 0) SetTopRow(PremiereLigne + fixedRows_ - 1);
  if (Mode == 2) RendreSelectionVisible();
}

// ---------------------------------------------------------------------------
// Selection

int TZemCustomList::LigneSelectionnee(int Indice) const {
  // Positions in the selection count from 1. Outside them the answer is 0, which is no row's
  // number.
  if (Indice < 1 || static_cast<std::uint32_t>(Indice) > selection_.Nombre) return 0;
  return static_cast<int>(selection_.Valeur(static_cast<std::uint32_t>(Indice)));
}

bool TZemCustomList::EstSelectionnee(int Ligne) const {
  std::uint32_t position;
  // The test comes first: a negative number turned into an unsigned one would be looked up as a
  // huge row.
  return Ligne >= 1 &&
         Traces::ChercherTrie(static_cast<std::uint32_t>(Ligne), selection_, position);
}

// This one, DeselectionnerLigne and ViderSelection change the list of numbers and nothing else.
// Repainting and telling the owner are left to ChangerSelection, or to the caller.
bool TZemCustomList::SelectionnerLigne(int Ligne) {
  return Ligne >= 1 && Traces::InsererTrie(static_cast<std::uint32_t>(Ligne), selection_);
}

bool TZemCustomList::DeselectionnerLigne(int Ligne) {
  return Ligne >= 1 && Traces::RetirerTrie(static_cast<std::uint32_t>(Ligne), selection_);
}

void TZemCustomList::ViderSelection() { Traces::ViderListe(selection_); }

// Runs a change on the selection, then repaints the rows selected before or after it. From {2, 3}
// to {5}, rows 2, 3 and 5 are painted, so the two that left lose their colour.
void TZemCustomList::ChangerSelection(const std::function<void(TListeNumeros&)>& changement,
                                      bool Notifier) {
  TListeNumeros union_{};
  // The copy has to be taken before the change, which works on selection_ itself.
  Traces::CopierListe(selection_, union_);
  // Frees the copy on every way out, even if the change or a handler throws.
  struct TLiberer {
    TListeNumeros& l;
    ~TLiberer() { Traces::LibererListe(l); }
  } liberer{union_};
  changement(selection_);
  Traces::UnionTriee(selection_, union_);
  InvaliderLignes(union_);
  if (Notifier) NotifierSelection();
}

// The selection handler comes first, so the information shown afterwards can rest on what it did.
void TZemCustomList::NotifierSelection() {
  if (SurSelection) SurSelection(*this);
  if (SurAfficherInfos) SurAfficherInfos(*this);
}

// What a plain click does. If the owner refuses the row, the former selection stays.
void TZemCustomList::SelectionnerLigneSeule(TListCoord Cellule) {
  if (Cellule.Y < fixedRows_ || !RequeteSelection(Cellule)) return;
  // Grid row 7 with 2 fixed rows is data row 6.
  const auto ligne = static_cast<std::uint32_t>(Cellule.Y - fixedRows_ + 1);
  ChangerSelection([ligne](TListeNumeros& s) {
    Traces::ViderListe(s);
    Traces::InsererTrie(ligne, s);
  });
}

// Adds or removes one row. The owner is asked before a row is added, not before it is taken away.
void TZemCustomList::BasculerSelection(TListCoord Cellule) {
  if (Cellule.Y < fixedRows_) return;
  etatEdition_ = eeAucune;
  options_.Exclure(goEditing);
  options_.Inclure(goRangeSelect);
  const int ligne = Cellule.Y - fixedRows_ + 1;
  if (EstSelectionnee(ligne)) {
    // The argument is not used: DeselectionnerLigne works on selection_, the same list
    // ChangerSelection passes.
    ChangerSelection([this, ligne](TListeNumeros&) { DeselectionnerLigne(ligne); });
  } else if (RequeteSelection(Cellule)) {
    ChangerSelection([this, ligne](TListeNumeros&) { SelectionnerLigne(ligne); });
  }
}

// Selects a continuous run between the present selection and the clicked row. From {3, 5}, row 8
// gives 3 to 8 and row 1 gives 1 to 5. Nothing happens without a selection to start from, or on a
// row already selected.
void TZemCustomList::EtendreSelection(TListCoord Cellule) {
  if (selection_.Nombre == 0 || Cellule.Y < fixedRows_) return;
  const int c = Cellule.Y - fixedRows_ + 1;
  if (EstSelectionnee(c)) return;
  // Both ends are read now because the change below empties the list first.
  const int premier = LigneSelectionnee(1);
  const int dernier = LigneSelectionnee(NombreLignesSelectionnees());
  const int debut = c > dernier ? premier : c;
  const int fin = c > dernier ? c : dernier;
  ChangerSelection([&](TListeNumeros& s) {
    Traces::ViderListe(s);
    // Going upwards lets each number be added at the end with the list still sorted. A row the
    // owner refuses is left out, and the run then has a hole.
    for (int ligne = debut; ligne <= fin; ++ligne)
      if (RequeteSelection({Cellule.X, ligne + fixedRows_ - 1}))
        Traces::AjouterEnFin(static_cast<std::uint32_t>(ligne), s);
  });
}

void TZemCustomList::ViderSelectionEtNotifier() {
  ChangerSelection([](TListeNumeros& s) { Traces::ViderListe(s); });
}

// Scrolls only when no selected row is in view. With rows 11 to 30 shown and {4, 50} selected, the
// first number from 11 on is 50, past 30, so the list goes to row 4.
void TZemCustomList::RendreSelectionVisible() {
  if (selection_.Nombre == 0) return;
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  // The limits of the view as data numbers, to compare them with the selection. They are 64-bit to
  // match its unsigned values without wrapping.
  const std::int64_t haut = std::int64_t(coin_.Y) - fixedRows_ + 1;
  const std::int64_t bas = std::int64_t(I.Vert.DerniereVisible) - fixedRows_ + 1;
  const std::uint32_t p =
      haut < 1 ? 1 : Traces::PositionTriee(static_cast<std::uint32_t>(haut), selection_);
  if (p <= selection_.Nombre && selection_.Valeur(p) <= bas) return;
  const int ligne = LigneSelectionnee(1) + fixedRows_ - 1;
  int haut2 = coin_.Y;
  // Above the view the row becomes the first one; below it, the last one shown.
  if (ligne < coin_.Y)
    haut2 = ligne;
  else if (ligne > I.Vert.DerniereVisible)
    haut2 = ListeGeometrie::PremierPourDernier(AxeLignes(), I.Vert, ligne, true);
  DeplacerCoinHautGauche(coin_.X, std::max(haut2, fixedRows_));
}

// ---------------------------------------------------------------------------
// Requests

bool TZemCustomList::PeutEditer() const {
  return zemOptions_.Contient(AvecCreation) || zemOptions_.Contient(AvecModification);
}

// The Requete methods share one order: the option refuses first, then the fixed cells, then the
// owner decides, and no handler means yes.
bool TZemCustomList::RequeteSelection(TListCoord Cellule) {
  // While a column is being entered, asking to select ends that entry instead, and the selection
  // does not change.
  if (editionEnCours_) {
    Saisies::TerminerSaisieEnCours(false);
    return false;
  }
  if (zemOptions_.Contient(SansSelection) || EstCelluleFixe(Cellule)) return false;
  return SurRequeteSelection ? SurRequeteSelection(*this, Cellule) : true;
}

bool TZemCustomList::RequeteCreation(TListCoord Cellule) {
  // Only the creation row can create, that is the last fixed one.
  if (!zemOptions_.Contient(AvecCreation) || Cellule.Y != fixedRows_ - 1) return false;
  return SurRequeteCreation ? SurRequeteCreation(*this, Cellule) : true;
}

bool TZemCustomList::RequeteModification(TListCoord Cellule) {
  if (!zemOptions_.Contient(AvecModification)) return false;
  return SurRequeteModification ? SurRequeteModification(*this, Cellule) : true;
}

bool TZemCustomList::RequeteSuppression(TListCoord Cellule) {
  if (!zemOptions_.Contient(AvecSuppression) || EstCelluleFixe(Cellule)) return false;
  return SurRequeteSuppression ? SurRequeteSuppression(*this, Cellule) : true;
}

bool TZemCustomList::RequeteDeplacement(TListCoord Cellule) {
  if (!zemOptions_.Contient(AvecDeplacement) || EstCelluleFixe(Cellule)) return false;
  return SurRequeteDeplacement ? SurRequeteDeplacement(*this, Cellule) : true;
}

void TZemCustomList::Modification() {
  if (SurModification) SurModification(*this);
}

void TZemCustomList::Suppression() {
  if (SurSuppression) SurSuppression(*this);
}

void TZemCustomList::Deplacement(Qt::MouseButton Button, TShiftState Shift, int X, int Y) {
  if (SurDeplacement) SurDeplacement(*this, Button, Shift, X, Y);
}

bool TZemCustomList::SelectCell(int, int) { return true; }

void TZemCustomList::PreTopLeftChanged(const TListCoord&, const TListCoord&) {}

// The key comes by reference, so an override can replace it as well as refuse it. ToucheEnfoncee
// turns a refused key into 0.
bool TZemCustomList::AccepterTouche(int&, TShiftState) { return true; }

void TZemCustomList::ColumnMoved(int, int) {}

void TZemCustomList::RowMoved(int, int) {}

void TZemCustomList::SizeChanged(int, int) {}

void TZemCustomList::TopLeftChanged() {}

void TZemCustomList::ColWidthsChanged() {
  // The bars are brought up to date first, so the owner's handler already finds the list in its
  // final state.
  MettreAJourBarres();
  if (OnColWidthsChanged) OnColWidthsChanged(*this);
}

void TZemCustomList::RowHeightsChanged() {
  MettreAJourBarres();
  if (OnRowHeightsChanged) OnRowHeightsChanged(*this);
}

void TZemCustomList::OffsetSuivantParDefaut(TListCoord Cellule, TypeToucheDeValidation ToucheFinale,
                                            TListCoord& OffsetSuivant) const {
  // In the creation row the offset counts entry ranks, elsewhere it counts cells, so the two
  // defaults cannot be exchanged.
  if (etatEdition_ == eeCreation)
    vclliste::ContinuerEditionParDefaut(Cellule, ToucheFinale, OffsetSuivant);
  else
    vclliste::ContinuerModificationParDefaut(Cellule, ToucheFinale, OffsetSuivant);
}

// ---------------------------------------------------------------------------
// Painting

void TZemCustomList::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  Peindre(p, e->region());
}

// A null picture means nothing to draw and a width of 0 for the callers.
QPixmap TZemCustomList::ImageGauche() const {
  switch (createBitmap_) {
    case TCreateBitmap::cbIndicators:
      return imagesCreation_[0];
    case TCreateBitmap::cbPlus:
      return imagesCreation_[2];
    case TCreateBitmap::cbCustom:
      return imageCreation_;
    default:
      return QPixmap();
  }
}

QPixmap TZemCustomList::ImageDroite() const {
  // Only the indicators come in a pair; with the plus sign or the owner's own picture the right
  // side stays empty.
  return createBitmap_ == TCreateBitmap::cbIndicators ? imagesCreation_[1] : QPixmap();
}

int TZemCustomList::LargeurImageGauche() const {
  const QPixmap i = ImageGauche();
  return i.isNull() ? 0 : i.width();
}

int TZemCustomList::LargeurImageDroite() const {
  const QPixmap i = ImageDroite();
  return i.isNull() ? 0 : i.width();
}

void TZemCustomList::Peindre(QPainter& p, const QRegion& region) {
  // The canvas borrows the painter for this call only. It also measures text outside painting, so
  // the guard takes the painter away before it dies, whatever happens.
  canevas_.DefinirPeintre(&p);
  struct TFin {
    TCanevasPeintre& c;
    ~TFin() { c.DefinirPeintre(nullptr); }
  } fin{canevas_};
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  const int W = I.Horz.TailleClient, H = I.Vert.TailleClient;
  const int xFixe = I.Horz.LimiteFixe, yFixe = I.Vert.LimiteFixe;
  const int xDroite = I.Horz.LimiteFin, yGrille = I.Vert.LimiteGrille;
  // A single wide column starts left of its area by the shift in pixels; the clipping keeps it
  // from covering what is fixed.
  const int xDefile = xFixe - decalageColonne_;
  const int premierDroite = colCount_ - rightFixedCols_;
  // The six areas, in their order: titles x left, titles x scrolled, rows x
  // left, rows x scrolled, titles x right, rows x right.
  const TZonePeinture zones[] = {
      {0, fixedRows_, 0, fixedCols_, 0, 0, xFixe, yFixe, 0, true},
      {0, fixedRows_, coin_.X, premierDroite, xDefile, 0, xDroite, yFixe, xFixe, true},
      {coin_.Y, rowCount_, 0, fixedCols_, 0, yFixe, xFixe, yGrille, 0, true},
      {coin_.Y, rowCount_, coin_.X, premierDroite, xDefile, yFixe, xDroite, yGrille, xFixe, false},
      {0, fixedRows_, premierDroite, colCount_, xDroite, 0, W, yFixe, xDroite, true},
      {coin_.Y, rowCount_, premierDroite, colCount_, xDroite, yFixe, W, yGrille, xDroite, true},
  };
  auto decouper = [&](const TZonePeinture& z) {
    // Cut from XDecoupe rather than from XDebut: with a shift of 30 the column starts at -30 from
    // its area, and those 30 pixels must not be painted.
    p.setClipRect(QRect(z.XDecoupe, z.YDebut, z.XFin - z.XDecoupe, z.YFin - z.YDebut));
  };
  // The lines of all areas come before any cell, since the raised edges drawn with the cells may
  // overlap them.
  for (const TZonePeinture& z : zones) {
    // Without columns fixed at right the last two areas start past the last column and are
    // skipped.
    if (z.PremiereColonne >= colCount_) continue;
    decouper(z);
    PeindreLignes(I, z);
  }
  for (const TZonePeinture& z : zones) {
    if (z.PremiereColonne >= colCount_) continue;
    decouper(z);
    PeindreZone(I, region, z);
  }
  // The blank parts, the labels and the mouse lines extend over several areas.
  p.setClipping(false);
  // What no cell covers.
  canevas_.PinceauVide = false;
  canevas_.CouleurPinceau = CouleurFond();
  // The gap between the last scrolled column and those fixed at right. The viewport is declared
  // opaque, so Qt does not clear what is not painted here.
  if (I.Horz.LimiteGrille < xDroite)
    canevas_.RemplirRect(QRect(I.Horz.LimiteGrille, 0, xDroite - I.Horz.LimiteGrille, yGrille));
  if (yGrille < H) canevas_.RemplirRect(QRect(0, yGrille, W, H - yGrille));
  // The label and the mouse lines go over the finished cells, hence last.
  PeindreLibellesCreation(I);
  PeindreTraitsSouris(I);
  PeintureTerminee();
}

// Draws the lines of one area. The axis keeps room for a line as soon as one option asks for it,
// so lines not wanted here are drawn in the background colour rather than left out.
void TZemCustomList::PeindreLignes(const TInfosDessinListe& I, const TZonePeinture& z) {
  const int premiereLigne = z.PremiereLigne, derniereLigneExclue = z.FinLignes;
  const int premiereColonne = z.PremiereColonne, derniereColonneExclue = z.FinColonnes;
  const int xDebut = z.XDebut, yDebut = z.YDebut, xFin = z.XFin, yFin = z.YFin;
  const bool fixe = z.Fixe;
  const int lv = I.Horz.LargeurLigne, lh = I.Vert.LargeurLigne;
  if ((lv == 0 && lh == 0) || xFin <= xDebut || yFin <= yDebut) return;
  if (premiereLigne >= derniereLigneExclue || premiereColonne >= derniereColonneExclue) return;
  TColor vert, horz;
  bool optionVerticale;
  if (fixe) {
    optionVerticale = options_.Contient(goFixedVertLine);
    vert = optionVerticale ? CouleurLignesFixes() : fixedColor_;
    horz = options_.Contient(goFixedHorzLine) ? CouleurLignesFixes() : fixedColor_;
  } else {
    // Silver lines would not show on a silver list: they turn grey there.
    const TColor ligne = color_ == clSilver ? clGray : CouleurLignes();
    optionVerticale = options_.Contient(goVertLine);
    vert = optionVerticale ? ligne : color_;
    horz = options_.Contient(goHorzLine) ? ligne : color_;
  }
  canevas_.EpaisseurCrayon = lv;
  canevas_.CrayonPointille = false;
  auto verticales = [&] {
    if (lv == 0) return;
    canevas_.CouleurCrayon = vert;
    int x = xDebut;
    for (int c = premiereColonne; c < derniereColonneExclue; ++c) {
      const int w = GetColWidths(c);
      // The line is centred in its room. A column from 0, 50 wide, with a line of 3 has it on
      // pixels 50 to 52, so it is drawn at 51 and the next column starts at 53.
      const int xl = x + w + lv / 2;
      // The line of the first column is drawn whatever its place, the clipping deciding; after
      // that the first one outside ends the loop.
      if (c != premiereColonne && xl >= xFin) break;
      canevas_.Ligne(QPoint(xl, yDebut), QPoint(xl, yFin));
      x += w + lv;
    }
  };
  auto horizontales = [&] {
    if (lh == 0) return;
    canevas_.CouleurCrayon = horz;
    int y = yDebut;
    for (int r = premiereLigne; r < derniereLigneExclue; ++r) {
      const int h = GetRowHeights(r);
      const int yl = y + h + lh / 2;
      if (r != premiereLigne && yl >= yFin) break;
      canevas_.Ligne(QPoint(xDebut, yl), QPoint(xFin, yl));
      y += h + lh;
    }
  };
  // The second kind drawn wins at the crossings. Vertical lines in the background colour must come
  // first, or they would cut gaps in the horizontal ones.
  if (optionVerticale) {
    horizontales();
    verticales();
  } else {
    verticales();
    horizontales();
  }
  // The cells painted next expect a pen of one pixel.
  canevas_.EpaisseurCrayon = 1;
}

// Paints the cells of one area, row by row. The owner's cursor moves along with every row, even
// those outside the region to repaint, because SurAvancer goes from one row to the next; only
// single cells are skipped.
void TZemCustomList::PeindreZone(const TInfosDessinListe& I, const QRegion& region,
                                 const TZonePeinture& z) {
  const int premiereLigne = z.PremiereLigne, derniereLigneExclue = z.FinLignes;
  const int premiereColonne = z.PremiereColonne, derniereColonneExclue = z.FinColonnes;
  const int xDebut = z.XDebut, yDebut = z.YDebut, xFin = z.XFin, yFin = z.YFin;
  const bool fixe = z.Fixe;
  const int lv = I.Horz.LargeurLigne, lh = I.Vert.LargeurLigne;
  bool visite = false;
  int y = yDebut;
  for (int r = premiereLigne; r < derniereLigneExclue && y < yFin; ++r) {
    const int h = GetRowHeights(r);
    if (r >= fixedRows_ || fixedRows_ == 0) {
      // The owner's cursor goes to the row before its cells are painted.
      const TListCoord cellule{premiereColonne, r};
      // The owner's position is saved once per area, before the cursor goes to its first data row,
      // and restored at the end. An area made of titles alone leaves it untouched.
      if (!visite) {
        visite = true;
        if (SurSauverPointeurs) SurSauverPointeurs(*this);
        if (SurAccederAuPremier) SurAccederAuPremier(*this, cellule);
      } else if (SurAvancer) {
        SurAvancer(*this, cellule);
      }
    }
    const bool donnee = r >= fixedRows_;
    const bool creation = LigneCreation(r);
    // Rows kept in the selection are not shown selected when the list has no selection.
    const bool selectionnee =
        donnee && !zemOptions_.Contient(SansSelection) && EstSelectionnee(r - fixedRows_ + 1);
    int x = xDebut;
    for (int c = premiereColonne; c < derniereColonneExclue && x < xFin; ++c) {
      const int w = GetColWidths(c);
      const QRect rect(x, y, w, h);
      // Advanced before the test below, so that a skipped cell still counts in the position of the
      // next.
      x += w + lv;
      if (!region.intersects(rect)) continue;
      TListZemDrawState etat;
      if (fixe) etat.Inclure(gdFixed);
      if (selectionnee) etat.Inclure(gdSelected);
      TColor fond = clWhite, texte = CouleurPolice;
      // With the default drawing the background and the colours are ready before DrawCell, which
      // then only has to write. Otherwise the whole cell is left to it.
      if (DefaulTZemDrawing) {
        canevas_.Police = font();
        texte = (c >= fixedCols_ && donnee) || creation ? CouleurPolice : CouleurTexteFixe();
        const bool defile = c >= fixedCols_ && c < colCount_ - rightFixedCols_;
        // On a selected row the fixed columns keep their own colour; only those that scroll take
        // the one of the selection.
        if (selectionnee && defile) {
          fond = CouleurSelection();
          texte = clHighlightText;
        } else if (creation) {
          fond = createColor_;
          texte = CouleurTexteCreation();
        } else {
          fond = fixe ? fixedColor_ : color_;
        }
        canevas_.PinceauVide = false;
        canevas_.CouleurPinceau = fond;
        canevas_.CouleurPolice = texte;
        canevas_.RemplirRect(rect);
      }
      // Editer sets this cell for the time of an entry: its text must not show around the field
      // placed over it.
      if (celluleBlanche_ == TListCoord{c, r}) {
        // The cell of an entry being opened: white under the field.
        canevas_.CouleurPinceau = clWhite;
        canevas_.RemplirRect(rect);
      } else {
        DrawCell(c, r, rect, etat);
      }
      if (DefaulTZemDrawing && Ctl3D && fixe && !creation) {
        // A raised edge.
        canevas_.EpaisseurCrayon = 1;
        canevas_.CrayonPointille = false;
        canevas_.CouleurCrayon = clBtnHighlight;
        const int g = rect.x(), t = rect.y();
        // With vertical lines the edge has a left and a top side in each cell.
        if (options_.Contient(goFixedVertLine) || c == premiereColonne) {
          canevas_.Ligne(QPoint(g, BasRect(rect) - 1), QPoint(g, t));
          canevas_.Ligne(QPoint(g, t), QPoint(DroiteRect(rect), t));
        } else {
          // Without vertical lines the top edge starts one pixel earlier, to cross the room left
          // between two cells and form one band.
          canevas_.Ligne(QPoint(g - 1, t), QPoint(DroiteRect(rect), t));
        }
      }
      // DrawCell may have left other colours on the canvas: those of the cell are set again.
      if (DefaulTZemDrawing) {
        canevas_.CouleurPinceau = fond;
        canevas_.CouleurPolice = texte;
      }
    }
    y += h + lh;
  }
  if (visite && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
}

// Writes the invitation to create a row, across the columns. It appears in skinned mode only and
// makes way for the fields while a creation is being entered.
void TZemCustomList::PeindreLibellesCreation(const TInfosDessinListe& I) {
  if (!ModeSkin || !zemOptions_.Contient(AvecCreation) || etatEdition_ == eeCreation) return;
  if (LibelleCreationCourt.empty() && LibelleCreationLong.empty()) return;
  const int ligne = fixedRows_ - 1;
  int y1, y2;
  if (!ListeGeometrie::Bloc(AxeLignes(), I.Vert, ligne, ligne, y1, y2)) return;
  const int premierDroite = colCount_ - rightFixedCols_;
  const bool derniereVue = I.Horz.DerniereVisible >= premierDroite - 1;
  int gauche = 0;
  // When the last scrolled column is in view the label ends with the columns, otherwise it runs to
  // the edge of the list.
  int droite = derniereVue ? I.Horz.LimiteVisible - 1 : I.Horz.TailleClient - 1;
  // The left picture is drawn in column 0, so its room is needed only when that column is first.
  if (coin_.X == 0 && createBitmap_ != TCreateBitmap::cbNone) gauche += LargeurImageGauche() + 2;
  if (createBitmap_ == TCreateBitmap::cbIndicators && derniereVue)
    droite -= LargeurImageDroite() + 2;
  const QRect r(gauche, y1, droite - gauche, GetRowHeights(ligne));
  TEtatCanevas etat(canevas_);
  canevas_.PinceauVide = false;
  canevas_.CouleurPinceau = createColor_;
  canevas_.Police = font();
  // Bold before measuring: the long label is compared below at the width it will really take.
  canevas_.Police.setBold(true);
  canevas_.CouleurPolice = CouleurTexteCreation();
  const std::string longue =
      Traduction::TraduireFormat("vclliste_LibelleCreation", LibelleCreationLong);
  // The long label is used if it is narrower than the row, otherwise the short one.
  const std::string texte =
      !LibelleCreationLong.empty() && canevas_.LargeurTexte(longue) < r.width()
          ? longue
          : Traduction::TraduireFormat("vclliste_LibelleCreation", LibelleCreationCourt);
  canevas_.EcrireTexteCellule(r, 3, 2, texte, 0);
}

// The feedback of a drag on the titles: a dotted line where the column will end, or a thick one
// where the moved column or row will go.
void TZemCustomList::PeindreTraitsSouris(const TInfosDessinListe& I) {
  TEtatCanevas etat(canevas_);
  canevas_.CouleurCrayon = clBlack;
  if (etatGrille_ == TEtatGrille::gsColSizing) {
    canevas_.CrayonPointille = true;
    canevas_.EpaisseurCrayon = 1;
    canevas_.Ligne(QPoint(redim_.Position, 0), QPoint(redim_.Position, I.Vert.TailleClient));
  } else if (etatGrille_ == TEtatGrille::gsColMoving || etatGrille_ == TEtatGrille::gsRowMoving) {
    canevas_.CrayonPointille = false;
    canevas_.EpaisseurCrayon = 2;
    const bool colonne = etatGrille_ == TEtatGrille::gsColMoving;
    const TAxeGrille axe = colonne ? AxeColonnes() : AxeLignes();
    const TInfosAxe& infos = colonne ? I.Horz : I.Vert;
    const int debut = ListeGeometrie::Debut(axe, infos, positionDeplacement_);
    // The target cell is not in view, so there is no place for the line.
    if (debut < 0) return;
    // The line stands on the side where the moved cell will go.
    const int pos = positionDeplacement_ > indexDeplacement_
                        ? debut + axe.Taille(positionDeplacement_) + infos.LargeurLigne / 2
                        : debut;
    if (colonne)
      canevas_.Ligne(QPoint(pos, 0), QPoint(pos, I.Vert.LimiteGrille));
    else
      canevas_.Ligne(QPoint(0, pos), QPoint(I.Horz.TailleClient, pos));
  }
}

// ---------------------------------------------------------------------------
// Focus, window events

bool TZemCustomList::PeutPrendreFocus() const { return isVisible() && isEnabled(); }

// Returns whether the list really holds the focus in its window. Asking the window rather than
// hasFocus gives the right answer even when that window is not the active one.
bool TZemCustomList::PrendreFocus() {
  if (!PeutPrendreFocus()) return false;
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  return window()->focusWidget() == this;
}

void TZemCustomList::FermerFantome() {
  // Two flags for one shared ghost: a drag or a title hint of this list. With neither, the ghost
  // is not ours to destroy.
  if (!fantomeAffiche_ && !bulleTitre_) return;
  VclFanto::DetruireFantome();
  fantomeAffiche_ = false;
  bulleTitre_ = false;
}

void TZemCustomList::focusOutEvent(QFocusEvent* e) {
  TFantome* f = VclFanto::Fantome();
  // A ghost that has itself taken the focus is left open; it closes when the focus goes anywhere
  // else.
  if ((fantomeAffiche_ || bulleTitre_) && f && f->isVisible() && !f->hasFocus()) FermerFantome();
  QAbstractScrollArea::focusOutEvent(e);
  // The current block is painted again for an owner whose drawing depends on the focus.
  InvaliderRect(BoxRect(std::min(courante_.X, ancre_.X), std::min(courante_.Y, ancre_.Y),
                        std::max(courante_.X, ancre_.X), std::max(courante_.Y, ancre_.Y)));
}

void TZemCustomList::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  InvaliderRect(BoxRect(std::min(courante_.X, ancre_.X), std::min(courante_.Y, ancre_.Y),
                        std::max(courante_.X, ancre_.X), std::max(courante_.Y, ancre_.Y)));
}

void TZemCustomList::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  MettreAJourBarres();
  // Grown, the list leaves no blank below its last row while rows are
  // hidden above: the first row shown comes up as far as the rows allow.
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  const int maxHaut =
      std::max(ListeGeometrie::PremierMaximal(AxeLignes(), I.Vert, true), fixedRows_);
  // With 100 data rows and room for 10, row 91 may be first. Grown to 20 rows, the limit becomes
  // 81 and the list comes back to it.
  if (coin_.Y > maxHaut) DeplacerCoinHautGauche(coin_.X, maxHaut);
}

bool TZemCustomList::viewportEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::Enter: {
      // Qt's own handling is done before the owner is told, and its answer is what is returned.
      const bool r = QAbstractScrollArea::viewportEvent(e);
      if (OnMouseEnter) OnMouseEnter(*this);
      return r;
    }
    case QEvent::Leave: {
      const bool r = QAbstractScrollArea::viewportEvent(e);
      if (OnMouseLeave) OnMouseLeave(*this);
      return r;
    }
    default:
      return QAbstractScrollArea::viewportEvent(e);
  }
}

bool TZemCustomList::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // Enter belongs to the list while it edits in place.
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && options_.Contient(goEditing)) {
      // Accepting the override makes Qt send Enter as an ordinary key instead of trying it as a
      // shortcut of the window.
      e->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(e);
}

bool TZemCustomList::focusNextPrevChild(bool next) {
  // With goTabs the Tab key is the list's own.
  if (options_.Contient(goTabs)) return false;
  return QAbstractScrollArea::focusNextPrevChild(next);
}

// ---------------------------------------------------------------------------
// Mouse

void TZemCustomList::mousePressEvent(QMouseEvent* e) { Presser(e, false); }

void TZemCustomList::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt sends the second press of a double click as this event instead of a press, so the same path
  // is used with a flag.
  Presser(e, true);
  if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick(*this);
}

// Handles a press, in an order that matters: an open entry first, then the focus, the sizing of a
// column, the fixed cells and at last the selection. Each stage that takes the press keeps it from
// the next ones.
void TZemCustomList::Presser(QMouseEvent* e, bool DoubleClic) {
  const QPoint point = e->position().toPoint();
  const TShiftState shift = e->modifiers();
  const Qt::MouseButton bouton = e->button();
  dernierPoint_ = point;
  // A press ends the entry open over the list, and does nothing else.
  if (Saisies::TerminerChampAffiche()) return;
  // An entry is still going on: the press only brings the focus back.
  if (Saisies::SaisieEnCours() || editionEnCours_) {
    PrendreFocus();
    return;
  }
  // While the right button shows a title hint, the left one does nothing.
  if (bouton == Qt::LeftButton && bulleTitre_) return;
  // A click starts the search by typing afresh.
  recherche_.clear();
  vclliste::DernierShift() = shift;
  // If the list can take the focus but does not get it, the press is dropped before anything
  // changes.
  if (PeutPrendreFocus() && !PrendreFocus()) return;
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  TListCoord cellule;
  CelluleEnPoint(point.x(), point.y(), cellule, I);
  if (bouton == Qt::RightButton) {
    AfficherBulleTitre(cellule);
  } else if (bouton == Qt::LeftButton) {
    // Tested before the cells, because the strip that sizes a column overlaps the titles on both
    // sides of the edge.
    const TRedimensionnement r = CalculerEtatRedimensionnement(point.x(), point.y(), I);
    if (r.Etat != TEtatGrille::gsNormal) {
      redim_ = r;
      etatGrille_ = r.Etat;
      viewport()->update();
      return;
    }
    if (cellule.X < 0 || cellule.Y < 0) return;
    const bool donnee = cellule.Y >= fixedRows_;
    const bool touches = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The first press of the double click has normally selected the row already; it is selected
    // here only if it is not. Any modifier key keeps the double click from opening an entry.
    if (DoubleClic && !touches && donnee && zemOptions_.Contient(AvecModification) && Editable) {
      if (!EstSelectionnee(cellule.Y - fixedRows_ + 1)) SelectionnerLigneSeule(cellule);
      EditerModification(cellule);
    } else if (EstCelluleFixe(cellule)) {
      // The creation row is among the fixed ones, so it is tested before the moving of columns,
      // which would otherwise start from it.
      if (LigneCreation(cellule.Y) && Editable) {
        EditerCreation(cellule);
      } else if (cellule.X < fixedCols_ && donnee && options_.Contient(goRowMoving)) {
        etatGrille_ = TEtatGrille::gsRowMoving;
        indexDeplacement_ = positionDeplacement_ = cellule.Y;
        viewport()->update();
      } else if (cellule.Y < fixedRows_ && cellule.X >= fixedCols_ &&
                 options_.Contient(goColMoving)) {
        etatGrille_ = TEtatGrille::gsColMoving;
        indexDeplacement_ = positionDeplacement_ = cellule.X;
        viewport()->update();
      }
    } else {
      // A press on data leaves the entry state, as SortirEdition does, before the selection
      // changes.
      etatEdition_ = eeAucune;
      options_.Exclure(goEditing);
      options_.Inclure(goRangeSelect);
      const bool multi = zemOptions_.Contient(AvecMultiSelec);
      // Ctrl with Alt is tested before Ctrl alone, which would otherwise take it for a change of
      // the selection.
      if ((shift & Qt::ControlModifier) && (shift & Qt::AltModifier) &&
          zemOptions_.Contient(AvecDeplacement)) {
        etatEdition_ = eeDeplacement;
        // The delay of 10 ms is nearly none: the modifiers already say that a drag is wanted.
        ArmerGlisser(point, cellule, 10);
      } else if ((shift & Qt::ShiftModifier) && multi) {
        EtendreSelection(cellule);
      } else if (((shift & Qt::ControlModifier) || zemOptions_.Contient(AvecToggle)) && multi) {
        // With AvecToggle a plain click adds or removes a row as Ctrl does.
        BasculerSelection(cellule);
      } else {
        SelectionnerLigneSeule(cellule);
        if (Editable && zemOptions_.Contient(AvecSuppression)) {
          etatEdition_ = eeSuppression;
          // Deleting by dragging the row out must not start on a simple click: the button is held
          // for 400 ms or the mouse moves more than SeuilGlisser, whichever comes first.
          ArmerGlisser(point, cellule, 400);
        }
      }
      if (OnClick) OnClick(*this);
    }
  }
  if (window()->isVisible() && !bulleTitre_) PrendreFocus();
  try {
    if (OnMouseDown) OnMouseDown(*this, bouton, shift, point.x(), point.y());
  } catch (...) {
    // If the owner's handler throws, the move of a title begun above is given up, since the
    // release could find it half started.
    if (etatGrille_ == TEtatGrille::gsRowMoving || etatGrille_ == TEtatGrille::gsColMoving) {
      etatGrille_ = TEtatGrille::gsNormal;
      viewport()->update();
    }
    throw;
  }
}

// Prepares a drag without starting it. The timer, or a large enough move of the mouse, calls
// DemarrerGlisser; a release before that cancels it and the press was only a click.
void TZemCustomList::ArmerGlisser(QPoint point, TListCoord cellule, int delai) {
  DesarmerGlisser();
  timer_ = std::make_unique<TListTimer>();
  timer_->setSingleShot(true);
  // Kept in screen coordinates, the ones mouseMoveEvent compares with.
  timer_->PointPression = viewport()->mapToGlobal(point);
  timer_->Cellule = cellule;
  vclliste::CelluleFantome() = cellule;
  connect(timer_.get(), &QTimer::timeout, this, [this] { DemarrerGlisser(); });
  timer_->start(delai);
}

void TZemCustomList::DesarmerGlisser() {
  if (!timer_) return;
  timer_->stop();
  // Deleted later rather than at once, so that a timer whose signal is being handled is not
  // destroyed under it.
  timer_.release()->deleteLater();
}

// Navy over the list; outside it red when letting go deletes and green when it moves.
void TZemCustomList::CouleursFantomeParDefaut(TColor& fond, TColor& forme) const {
  if (viewport()->rect().contains(dernierPoint_))
    fond = clNavy;
  else
    fond = etatEdition_ == eeSuppression ? clRed : clGreen;
  forme = clWhite;
}

// Two ways to follow the mouse: a ghost showing the text of the cell under it, or a plain one
// whose colour says what letting go would do. ecrireTexte is true only when the cell has changed.
void TZemCustomList::ColorerFantomeGlisse(QPoint pointEcran, bool ecrireTexte) {
  TFantome* f = VclFanto::Fantome();
  if (!f) return;
  if (ShowZemLigne && SurAccederInfoFantome) {
    if (ecrireTexte) {
      const TListCoord c = vclliste::CelluleFantome();
      const std::string texte = SurAccederInfoFantome(*this, c.X, c.Y);
      f->SetCaption(texte.empty() ? TexteFantomeVide : texte);
    }
    VclFanto::ColorerFantome(pointEcran, mapFromGlobal(pointEcran), width(), height());
    return;
  }
  TColor fond = f->Couleur, forme = f->CouleurTexte;
  if (SurAccederCouleursFantome)
    SurAccederCouleursFantome(*this, fond, forme);
  else
    CouleursFantomeParDefaut(fond, forme);
  // The colours are set before the ghost is placed at its new point.
  f->Couleur = fond;
  f->CouleurTexte = forme;
  VclFanto::PlacerFantome(pointEcran, false);
}

// Reached from the timer or from the mouse. The first to come takes the timer, so the other finds
// none and does nothing.
void TZemCustomList::DemarrerGlisser() {
  if (!timer_) return;
  // The timer goes whatever happens, once the event that started the drag is over.
  TListTimer* t = timer_.release();
  t->stop();
  struct TFin {
    TListTimer* t;
    ~TFin() { t->deleteLater(); }
  } fin{t};
  const TListCoord cellule = t->Cellule;
  // The owner is asked when the drag starts, not on the press, so a simple click raises no
  // request.
  const bool accepte = (etatEdition_ == eeSuppression && RequeteSuppression(cellule)) ||
                       (etatEdition_ == eeDeplacement && RequeteDeplacement(cellule));
  // Refused: no ghost appears, and the release will find no drag to finish.
  if (!accepte) return;
  fantomeAffiche_ = true;
  TFantome* f = VclFanto::CreerFantomeDeplacement(DescriptionFantome());
  const std::string texte =
      SurAccederInfoFantome ? SurAccederInfoFantome(*this, cellule.X, cellule.Y) : std::string();
  f->SetCaption(texte.empty() ? TexteFantomeVide : texte);
  // Placed at the point of the press, from which the user began to drag.
  ColorerFantomeGlisse(t->PointPression, false);
  f->show();
}

// Tells whether a point of the titles is close enough to the right edge of a column to size it,
// and which one. The result also holds where the edge is and how far the pointer is from it.
TZemCustomList::TRedimensionnement TZemCustomList::CalculerEtatRedimensionnement(
    int X, int Y, const TInfosDessinListe& I) const {
  TRedimensionnement r;
  if (!options_.Contient(goColSizing)) return r;
  // Sizing starts from the titles only, and from the part that scrolls.
  if (Y < 0 || Y >= I.Vert.LimiteFixe || X < I.Horz.LimiteFixe || X > I.Horz.LimiteFin) return r;
  const int lv = I.Horz.LargeurLigne;
  // The strip is 7 pixels wide or the width of the line if larger. With a line of 1 it starts (7 -
  // 1) / 2 = 3 before the edge: for an edge at 100, pixels 97 to 104 answer.
  const int plage = lv >= 7 ? lv : 7;
  const int recul = (plage - lv) / 2;
  const TAxeGrille h = AxeColonnes();
  // A single column shifted by pixels has its edge shifted as much.
  int ligne = I.Horz.LimiteFixe - decalageColonne_;
  for (int c = coin_.X; c < h.PremierFixeFin(); ++c) {
    ligne += h.Taille(c);
    if (ligne > I.Horz.LimiteGrille) break;
    if (X >= ligne - recul && X <= ligne - recul + plage)
      return {TEtatGrille::gsColSizing, c, ligne, ligne - X};
    ligne += lv;
  }
  // The last chance: the right limit sizes the column after the last one shown.
  const int suivante = I.Horz.DerniereVisible + 1;
  if (I.Horz.LimiteGrille == I.Horz.TailleClient && suivante < h.PremierFixeFin() &&
      X >= I.Horz.LimiteFin - recul && X <= I.Horz.LimiteFin)
    return {TEtatGrille::gsColSizing, suivante, I.Horz.TailleClient, I.Horz.TailleClient - X};
  return r;
}

void TZemCustomList::mouseMoveEvent(QMouseEvent* e) {
  const QPoint point = e->position().toPoint();
  const QPoint ecran = e->globalPosition().toPoint();
  dernierPoint_ = point;
  vclliste::DernierShift() = e->modifiers();
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  TListCoord cellule;
  CelluleEnPoint(point.x(), point.y(), cellule, I);
  // No button is looked at: a timer exists only between a press and what ends it, so the distance
  // from its point is enough.
  const bool loin = timer_ && ((ecran - timer_->PointPression).x() > SeuilGlisser ||
                               (timer_->PointPression - ecran).x() > SeuilGlisser ||
                               (ecran - timer_->PointPression).y() > SeuilGlisser ||
                               (timer_->PointPression - ecran).y() > SeuilGlisser);
  if (fantomeAffiche_) {
    // The text is asked again only when the pointer enters another cell, since asking may be
    // costly for the owner.
    const bool nouvelle = !(cellule == vclliste::CelluleFantome());
    if (ShowZemLigne && SurAccederInfoFantome && nouvelle) {
      vclliste::CelluleFantome() = cellule;
      if (TFantome* f = VclFanto::Fantome()) f->hide();
      ColorerFantomeGlisse(ecran, true);
      if (TFantome* f = VclFanto::Fantome()) f->show();
    } else if (TFantome* f = VclFanto::Fantome(); f && !f->Caption().empty()) {
      ColorerFantomeGlisse(ecran, false);
    }
  } else if (!timer_ || !loin) {
    switch (etatGrille_) {
      case TEtatGrille::gsColSizing:
        // Keeps the gap there was at the press, so the line does not jump to the pointer: pressed
        // at 98 for an edge at 100, the line stands at 122 when the mouse is at 120.
        redim_.Position = point.x() + redim_.Decalage;
        viewport()->update();
        break;
      case TEtatGrille::gsRowMoving:
      case TEtatGrille::gsColMoving: {
        const bool colonne = etatGrille_ == TEtatGrille::gsColMoving;
        // A pointer dragged off the list still points at the nearest cell on its edge.
        const QPoint p(std::clamp(point.x(), 0, std::max(0, I.Horz.TailleClient - 1)),
                       std::clamp(point.y(), 0, std::max(0, I.Vert.TailleClient - 1)));
        TListCoord sous;
        CelluleEnPoint(p.x(), p.y(), sous, I);
        const int position = colonne ? sous.X : sous.Y;
        const bool fixe = colonne ? position < fixedCols_ : position < fixedRows_;
        // Over the fixed cells at the start, or no cell, the last good target is kept.
        if (position >= 0 && position != positionDeplacement_ && !fixe) {
          positionDeplacement_ = position;
          viewport()->update();
        }
        break;
      }
      default: {
        // Before the cursor is chosen below, as it may set the one that announces a hint.
        if (ShowZemHint) SuivreBulleTitre(cellule, point);
        const bool bord =
            CalculerEtatRedimensionnement(point.x(), point.y(), I).Etat == TEtatGrille::gsColSizing;
        if (bord)
          viewport()->setCursor(Qt::SplitHCursor);
        else if (!curseurBulleAffiche_)
          viewport()->unsetCursor();
        break;
      }
    }
    // The owner hears neither of the moves of a dragged ghost nor of the one that starts it.
    if (OnMouseMove) OnMouseMove(*this, Qt::NoButton, e->modifiers(), point.x(), point.y());
  } else {
    // The mouse has gone far enough: the drag begins without waiting for the timer.
    DemarrerGlisser();
  }
}

// Moves one size to another index. In [10, 20, 30, 40], from 0 to 2: once 10 is taken out,
// inserting at 2 gives [20, 30, 10, 40]. Indexes outside the array change nothing.
void TZemCustomList::DeplacerEntree(std::vector<std::int32_t>& tableau, int de, int a) {
  if (de < 0 || a < 0 || de >= static_cast<int>(tableau.size()) ||
      a >= static_cast<int>(tableau.size()))
    return;
  const std::int32_t valeur = tableau[static_cast<std::size_t>(de)];
  tableau.erase(tableau.begin() + de);
  tableau.insert(tableau.begin() + a, valeur);
}

void TZemCustomList::FinirDeplacement() {
  viewport()->update();
  const int de = indexDeplacement_, a = positionDeplacement_;
  if (de == a) return;
  // The moved one takes the new index, those between shift towards the old place.
  auto decaler = [de, a](std::int32_t& i) {
    // Moving 2 to 5 turns 2 into 5, and 3, 4, 5 into 2, 3, 4; the others stay. The current cell
    // and the anchor thus remain on the same content.
    if (i == de)
      i = a;
    else if (de < a && i > de && i <= a)
      --i;
    else if (de > a && i >= a && i < de)
      ++i;
  };
  if (etatGrille_ == TEtatGrille::gsColMoving) {
    if (colWidths_) DeplacerEntree(*colWidths_, de, a);
    if (tabStops_) DeplacerEntree(*tabStops_, de, a);
    decaler(courante_.X);
    decaler(ancre_.X);
    // Must come before ColWidthsChanged: TZemStringList puts its columns in the new order here,
    // then copies the widths by position. The other way round, the widths would go to the wrong
    // columns.
    ColumnMoved(de, a);
    ColWidthsChanged();
  } else {
    if (rowHeights_) DeplacerEntree(*rowHeights_, de, a);
    decaler(courante_.Y);
    decaler(ancre_.Y);
    // Without an array all rows have the same height, and a move changes none.
    if (rowHeights_) RowHeightsChanged();
    RowMoved(de, a);
  }
}

void TZemCustomList::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint point = e->position().toPoint();
  const TShiftState shift = e->modifiers();
  dernierPoint_ = point;
  vclliste::DernierShift() = shift;
  // A drag still waiting for its delay is dropped: the press was a click.
  DesarmerGlisser();
  // The hint lasts as long as the right button is held.
  if (e->button() == Qt::RightButton && bulleTitre_) {
    FermerFantome();
    return;
  }
  if (fantomeAffiche_) {
    // The flag, the ghost and the state are all put back before the owner's code runs, so a
    // handler finds the drag over.
    fantomeAffiche_ = false;
    VclFanto::DetruireFantome();
    const std::uint8_t etat = etatEdition_;
    etatEdition_ = eeAucune;
    // A move is handed to the owner wherever it ends. A deletion counts only if let go outside the
    // whole list, its frame and bars included; inside, it is given up.
    if (etat != eeSuppression)
      Deplacement(e->button(), shift, point.x(), point.y());
    else if (!rect().contains(viewport()->mapTo(this, point)))
      Suppression();
  } else {
    const TEtatGrille etat = etatGrille_;
    // Back to normal at the end of this branch even if a handler throws, so the next move of the
    // mouse does not go on sizing.
    struct TRetour {
      TEtatGrille& e;
      ~TRetour() { e = TEtatGrille::gsNormal; }
    } retour{etatGrille_};
    if (etat == TEtatGrille::gsColSizing || etat == TEtatGrille::gsRowSizing) {
      viewport()->update();
      TInfosDessinListe I;
      CalculerInfosDessin(I);
      const bool colonne = etat == TEtatGrille::gsColSizing;
      const int debut = colonne ? DebutColonne(redim_.Index, I)
                                : ListeGeometrie::Debut(AxeLignes(), I.Vert, redim_.Index);
      const int taille = redim_.Position - debut;
      // A width of 1 or less, or a column whose start is not in view, leaves the sizes as they
      // are. SetColWidths then applies the smallest width.
      if (debut >= 0 && taille > 1) {
        if (colonne && redim_.Index < colCount_) {
          SetColWidths(redim_.Index, taille);
          // Only a width set with the mouse passes here, which is how TZemStringList tells the
          // user's choice from its own fitting.
          LargeurChoisie(redim_.Index);
        }
        else if (!colonne && redim_.Index < rowCount_)
          SetRowHeights(redim_.Index, taille);
      }
    } else if (etat == TEtatGrille::gsColMoving || etat == TEtatGrille::gsRowMoving) {
      FinirDeplacement();
    }
  }
  if (OnMouseUp) OnMouseUp(*this, e->button(), shift, point.x(), point.y());
}

// ---------------------------------------------------------------------------
// The hint of a column title

bool TZemCustomList::CelluleAvecBulle(int, int) const { return false; }

std::string TZemCustomList::TexteBulle(int, int) { return std::string(); }

// In skinned mode above the title, starting from its middle; otherwise under it. A list too low to
// show one row below its titles gets the hint over the title itself.
QPoint TZemCustomList::PointBulle(TListCoord cellule, const TFantome& f) const {
  const QRect r = CellRect(cellule.X, cellule.Y);
  QPoint p;
  if (ModeSkin)
    p = QPoint(r.x() + r.width() / 2, r.y() - f.height());
  else if (height() < (fixedRows_ + 1) * defaultRowHeight_)
    p = r.topLeft();
  else
    p = QPoint(r.x(), BasRect(r));
  return viewport()->mapToGlobal(p);
}

void TZemCustomList::AfficherBulleTitre(TListCoord cellule) {
  // Without ShowZemHint, outside the cells or over a cell without a hint, the right button shows
  // nothing.
  if (!ShowZemHint || cellule.X < 0 || !CelluleAvecBulle(cellule.X, cellule.Y)) return;
  TFantome* f = VclFanto::CreerFantomeInfo(DescriptionFantome());
  const std::string texte = TexteBulle(cellule.X, cellule.Y);
  if (texte.empty()) return;
  f->SetCaption(texte);
  f->raise();
  VclFanto::PlacerFantome(PointBulle(cellule, *f), true);
  f->show();
  // Raised only once the hint is shown: from then on mouse moves change its text, and a release of
  // the right button closes it.
  bulleTitre_ = true;
}

// Two tasks on each move: the cursor shows which titles have a hint, and a hint already open
// changes to the title under the pointer.
void TZemCustomList::SuivreBulleTitre(TListCoord cellule, QPoint point) {
  const bool avecBulle = cellule.X >= 0 && CelluleAvecBulle(cellule.X, cellule.Y);
  TFantome* f = VclFanto::Fantome();
  if (avecBulle) {
    // The cursor is set on entering only. The flag also tells mouseMoveEvent to leave it alone.
    if (!curseurBulleAffiche_) {
      viewport()->setCursor(CurseurProgramme(curseurBulle_));
      curseurBulleAffiche_ = true;
    }
    if (bulleTitre_ && f) {
      const std::string texte = TexteBulle(cellule.X, cellule.Y);
      // Over the same title nothing is done, which spares a repaint for each pixel.
      if (f->Caption() != texte) {
        f->SetCaption(texte);
        VclFanto::PlacerFantome(PointBulle(cellule, *f), true);
        f->raise();
        f->show();
        f->update();
      }
    }
    return;
  }
  if (bulleTitre_) {
    if (f) {
      f->hide();
      // Off the titles the hint is hidden but not closed. Its text is emptied so that coming back,
      // even to the same title, counts as a change and shows it again.
      f->SetCaption("");
    }
    // Out of the list altogether, it is closed for good.
    if (!viewport()->rect().contains(point)) FermerFantome();
  }
  if (curseurBulleAffiche_) {
    viewport()->unsetCursor();
    curseurBulleAffiche_ = false;
  }
}

// ---------------------------------------------------------------------------
// Keys

void TZemCustomList::keyPressEvent(QKeyEvent* e) {
  const TShiftState shift = e->modifiers();
  // The key comes first, then its character: arrows and Delete are handled by the first, searching
  // by the second.
  ToucheEnfoncee(e->key(), shift);
  const std::string texte = DepuisQString(e->text());
  // Only a text that is a single byte once converted can be searched; the rest is left out.
  if (texte.size() == 1) TouchePressee(texte[0]);
  e->accept();
}

// Ends the handling of a key: selects the new row if it changed, brings it into view, bounds the
// first cell and moves the current one. Callers may pass cells out of range, since everything is
// bounded here.
void TZemCustomList::Achever(TListCoord coin, TListCoord nouvelle, bool ligneChangee, int page,
                             TShiftState shift) {
  // A list with nothing but titles has no row to go to.
  if (fixedRows_ >= rowCount_) return;
  if (ligneChangee) {
    recherche_.clear();
    SelectionnerLigneSeule(nouvelle);
    // A row out of view is put first, then the bounds below bring it down if it is near the end:
    // with a furthest first row of 81, row 95 leaves 81 on top.
    if (nouvelle.Y < coin.Y || nouvelle.Y > coin.Y + page - 1) coin.Y = nouvelle.Y;
  }
  const int derniereDefilee = std::max(colCount_ - rightFixedCols_ - 1, fixedCols_);
  // How far the view may go: the cell that puts the last scrolled column and the last row at its
  // end.
  const TListCoord maximum = CalculerCoinMaximal({derniereDefilee, rowCount_ - 1});
  coin.X = std::clamp(coin.X, fixedCols_, std::max(fixedCols_, maximum.X));
  coin.Y = std::clamp(coin.Y, fixedRows_, std::max(fixedRows_, maximum.Y));
  if (!(coin == coin_)) DeplacerCoinHautGauche(coin.X, coin.Y);
  if (colCount_ > fixedCols_) {
    nouvelle.X = std::clamp(nouvelle.X, fixedCols_, colCount_ - 1);
    nouvelle.Y = std::clamp(nouvelle.Y, fixedRows_, rowCount_ - 1);
    // Where entries are possible, a change of row alone is shown by the selection and leaves the
    // current cell; a change of column moves it.
    if (nouvelle.X != courante_.X || (nouvelle.Y != courante_.Y && !PeutEditer()))
      FocaliserCellule(nouvelle.X, nouvelle.Y, !(shift & Qt::ShiftModifier));
  }
  PrendreFocus();
}

void TZemCustomList::ToucheEnfoncee(int key, TShiftState shift) {
  vclliste::DernierShift() = shift;
  if (OnKeyDown) OnKeyDown(*this, key, shift);
  // Key 0 matches no case below, but the call still ends through Achever, which takes the focus.
  if (!AccepterTouche(key, shift)) key = 0;
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  TListCoord coin = coin_, nouvelle = courante_;
  const int page = std::max(1, I.Vert.DerniereVisible - coin_.Y + 1);
  bool ligneChangee = false;
  // With Ctrl the view or the current cell moves and the selection stays, since ligneChangee
  // remains false.
  if (shift & Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_PageUp:
        nouvelle.Y = coin_.Y;
        break;
      case Qt::Key_PageDown:
        nouvelle.Y = I.Vert.DerniereVisible;
        break;
      case Qt::Key_Home:
        nouvelle = {fixedCols_, fixedRows_};
        break;
      case Qt::Key_End:
        nouvelle = {colCount_ - 1, rowCount_ - 1};
        break;
      case Qt::Key_Up:
        // May go above the first data row: Achever bounds it.
        --coin.Y;
        break;
      case Qt::Key_Down:
        ++coin.Y;
        break;
      default:
        break;
    }
  } else {
    // The current row is the first selected one.
    int ligne = selection_.Nombre > 0 ? LigneSelectionnee(1) + fixedRows_ - 1 : courante_.Y;
    // Kept to know at the end whether the key changed the row.
    const int depart = ligne;
    bool selectionnerDepart = false;
    switch (key) {
      case Qt::Key_Escape:
        if (PeutEditer() && etatEdition_ == eeCreation) NotifierSelection();
        break;
      case Qt::Key_PageUp:
        // The result is bounded at the first data row: from row 5, a page of 10 with 1 fixed row
        // gives row 1.
        ligne = ligne - page < fixedRows_ ? fixedRows_ : ligne - page;
        break;
      case Qt::Key_PageDown:
        ligne = ligne + page > rowCount_ - 1 ? rowCount_ - 1 : ligne + page;
        break;
      case Qt::Key_Home:
        ligne = fixedRows_;
        break;
      case Qt::Key_End:
        ligne = rowCount_ - 1;
        break;
      case Qt::Key_Up:
        if (ligne > fixedRows_) --ligne;
        break;
      case Qt::Key_Down:
        // With nothing selected, Down selects the current row instead of going past it.
        if (selection_.Nombre == 0)
          selectionnerDepart = true;
        else if (ligne < rowCount_ - 1)
          ++ligne;
        break;
      case Qt::Key_Delete:
        if (selection_.Nombre > 0) {
          // Marks the deletion as coming from the keyboard for the code called below; the guard
          // lowers it even if a handler throws.
          suppressionClavier_ = true;
          struct TFin {
            bool& b;
            ~TFin() { b = false; }
          } fin{suppressionClavier_};
          // The owner is asked once, about the first selected row, and then handles the deletion
          // of the selection.
          if (RequeteSuppression({fixedCols_, LigneSelectionnee(1) + fixedRows_ - 1}))
            Suppression();
        }
        // The rows may have changed in the handler, so nothing worked out above is used any more.
        return;
      default:
        break;
    }
    nouvelle.Y = ligne;
    // Down with nothing selected counts as a change although the row is the same, so that it gets
    // selected.
    ligneChangee = ligne != depart || selectionnerDepart;
  }
  Achever(coin, nouvelle, ligneChangee, page, shift);
}

// Search by typing: the characters add up to a text that the owner turns into a row number. With
// none found the text is kept but the list does not move.
void TZemCustomList::TouchePressee(char c) {
  if (OnKeyPress) OnKeyPress(*this, c);
  // Enter belongs to the entries of a list that has them.
  if (c == '\r' && PeutEditer()) return;
  if (!SurParseur) return;
  if (!(EstLettreOuChiffre(static_cast<unsigned char>(c)) || c == '\b' || c == ' ')) return;
  const int ligne = selection_.Nombre > 0 ? LigneSelectionnee(1) + fixedRows_ - 1 : courante_.Y;
  const TDateTime maintenant = Now();
  // Times are in days, hence the constant. After more than a second without typing, a character
  // begins a new text.
  if (maintenant - heureRecherche_ > UneSeconde) recherche_.clear();
  if (c == '\b') {
    if (!recherche_.empty()) recherche_.pop_back();
  } else if (recherche_.size() < 20) {
    recherche_ += c;
  }
  heureRecherche_ = maintenant;
  const int n = SurParseur(*this, recherche_);
  // A negative number means no row found.
  if (n < 0 || fixedRows_ >= rowCount_) return;
  // The owner counts data rows from 1: with 1 fixed row, 4 gives grid row 4. Too large a number
  // goes to the last row and 0 to the first.
  const int cible = std::clamp(n + fixedRows_ - 1, fixedRows_, rowCount_ - 1);
  const bool deplacer = cible != ligne || selection_.Nombre == 0;
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  const int page = std::max(1, I.Vert.DerniereVisible - coin_.Y + 1);
  if (!deplacer) return;
  // Achever clears the text on a change of row, which is right for an arrow key but would end the
  // search after its first letter.
  const std::string garde = recherche_;
  Achever(coin_, {courante_.X, cible}, true, page, vclliste::DernierShift());
  recherche_ = garde;  // the typed text goes on
}

// One row for each wheel event, whatever its angle. The selection does not change.
void TZemCustomList::wheelEvent(QWheelEvent* e) {
  const int d = e->angleDelta().y();
  TInfosDessinListe I;
  CalculerInfosDessin(I);
  if (d < 0) {
    if (coin_.Y < ListeGeometrie::PremierMaximal(AxeLignes(), I.Vert, true))
      DeplacerCoinHautGauche(coin_.X, coin_.Y + 1);
  } else if (d > 0) {
    if (coin_.Y > fixedRows_) DeplacerCoinHautGauche(coin_.X, coin_.Y - 1);
  }
  // Accepted even at either end, so that the wheel does not start scrolling the window behind.
  e->accept();
}

// ---------------------------------------------------------------------------
// In-place editions

TColonneNommee* TZemCustomList::ColonneDeGrille(int ACol) const {
  // From a grid column, counted from 0, to the place shown, from 1, then to the column number,
  // also from 1, and its index. Gives null when there is no such column, as in a list without
  // named columns.
  const int numero = ordres_.NumeroAffiche(ACol + 1);
  if (numero < 1 || numero > static_cast<int>(colonnes_.size())) return nullptr;
  return colonnes_[static_cast<std::size_t>(numero - 1)].get();
}

bool TZemCustomList::ColonneEditable(int ACol) const {
  const TColonneNommee* c = ColonneDeGrille(ACol);
  return c && c->ProcEdition && c->Editable;
}

// Runs the entry procedure of one column. It answers through the two references: whether to go on,
// and the key that ended the entry.
void TZemCustomList::Editer(TColonneNommee& Colonne, int ACol, int ARow, bool& Continuer,
                            TypeToucheDeValidation& ToucheFinale) {
  // Whatever the procedure does, the flags come back.
  struct TGarde {
    // The flag shared by the lists goes back to its former value, not to false, because one entry
    // can be opened from another.
    TZemCustomList& l;
    bool precedent;
    ~TGarde() {
      l.editionEnCours_ = false;
      vclliste::EditionListeEnCours() = precedent;
      l.celluleBlanche_ = {-1, -1};
      l.celluleEdition_ = {-1, -1};
      l.InvaliderRect(l.CellRect(l.courante_.X, l.courante_.Y));
    }
  } garde{*this, vclliste::EditionListeEnCours()};
  // The cell under the entry is white (painted at once).
  celluleBlanche_ = {ACol, ARow};
  // repaint works at once where update would wait for the event loop, and the cell must be white
  // before the procedure opens its field.
  viewport()->repaint(CellRect(ACol, ARow));
  editionEnCours_ = true;
  vclliste::EditionListeEnCours() = true;
  Colonne.ProcEdition(*this, ACol, ARow, Continuer, ToucheFinale);
}

// The opposite of SortirEdition: with goEditing the list claims Enter for itself, and without
// goRangeSelect the anchor follows the current cell.
void TZemCustomList::EntrerEdition(std::uint8_t etat) {
  etatEdition_ = etat;
  options_.Inclure(goEditing);
  options_.Exclure(goRangeSelect);
}

void TZemCustomList::SortirEdition() {
  etatEdition_ = eeAucune;
  options_.Exclure(goEditing);
  options_.Inclure(goRangeSelect);
}

// Enters new rows one after the other. The outer loop makes one row per turn, the inner one goes
// through the columns by entry rank; either ends as soon as Continuer becomes false.
void TZemCustomList::EditerCreation(TListCoord Cellule) {
  if (!RequeteCreation(Cellule)) {
    if (OnClick) OnClick(*this);
    return;
  }
  // Without named columns the list only enters its creation state and puts the current cell on the
  // row clicked.
  if (!ordres_.Crees()) {
    // The owner does the rest.
    ViderSelectionEtNotifier();
    EntrerEdition(eeCreation);
    ChangerCelluleCourante(Cellule.X, Cellule.Y, true);
    if (OnClick) OnClick(*this);
    return;
  }
  // The entry procedures may change the columns or the rows, so a cell kept from before is bounded
  // again at the time of use.
  auto dansLaGrille = [this](TListCoord c) {
    return TListCoord{std::clamp(c.X, 0, std::max(colCount_ - 1, 0)),
                      std::clamp(c.Y, 0, std::max(rowCount_ - 1, 0))};
  };
  // The cell to come back to after each row.
  const TListCoord retenue = dansLaGrille(courante_);
  EntrerEdition(eeCreation);
  bool Continuer = true;
  while (Continuer) {
    ViderSelectionEtNotifier();
    int rang = 1;
    bool edite = false;
    while (Continuer) {
      TypeToucheDeValidation touche = tvRetour;
      // Read again on each turn, since an entry may have changed the columns.
      const int n = ordres_.Nombre();
      if (rang < 1 || rang > n) break;
      const int numero = ordres_.OrdreSaisie(rang);
      if (numero < 1 || numero > n) break;
      TColonneNommee& colonne = *colonnes_[static_cast<std::size_t>(numero - 1)];
      // A hidden or read-only column is passed over: the key keeps its starting value, Enter, and
      // the default offset goes on to the next rank.
      if (ordres_.EstAffichee(numero) && colonne.ProcEdition && colonne.Editable) {
        const int colonneGrille = ordres_.PositionAffichage(numero) - 1;
        ChangerCelluleCourante(colonneGrille, Cellule.Y, true);
        RendreCelluleVisible({colonneGrille, Cellule.Y});
        edite = true;
        Editer(colonne, colonneGrille, Cellule.Y, Continuer, touche);
      }
      // Given up by the procedure: neither the next column nor SurTerminerCreation is reached.
      if (!Continuer) break;
      TListCoord offset{0, 0};
      if (SurContinuerEdition)
        SurContinuerEdition(*this, courante_, touche, offset);
      else
        OffsetSuivantParDefaut(courante_, touche, offset);
      // Goes past the last rank when the row is complete: with 3 columns, the third Enter gives
      // rank 4 and the test above ends the row.
      rang += offset.X;
    }
    // No column could be entered. Without this the outer loop would turn for ever.
    if (!edite) break;
    // The owner completes the row and says whether another one follows. With no handler the entry
    // goes on to a new row until a procedure stops it.
    if (Continuer && SurTerminerCreation) Continuer = SurTerminerCreation(*this);
    const TListCoord c = dansLaGrille(retenue);
    ChangerCelluleCourante(c.X, c.Y, true);
    RendreCelluleVisible(c);
  }
  if (SurTerminerEdition) SurTerminerEdition(*this);
  SortirEdition();
  // The row goes back to its ordinary look, now that the creation state is left.
  InvaliderLigne(Cellule.Y);
}

// For a row whose change has been accepted already, so the owner is not asked. The notice comes
// last, once the current cell and the view have moved, for the handlers to read both.
void TZemCustomList::SelectionnerSeuleSansRequete(TListCoord Cellule) {
  const auto ligne = static_cast<std::uint32_t>(Cellule.Y - fixedRows_ + 1);
  ChangerSelection(
      [ligne](TListeNumeros& s) {
        Traces::ViderListe(s);
        Traces::InsererTrie(ligne, s);
      },
      false);
  ChangerCelluleCourante(Cellule.X, Cellule.Y, true);
  RendreSelectionVisible();
  NotifierSelection();
}

// Enters existing cells, going from one to the next by the key that ended each. It stops when the
// procedure says so or when there is no editable cell to go to.
void TZemCustomList::EditerModification(TListCoord Cellule) {
  if (!RequeteModification(Cellule)) return;
  Modification();
  EntrerEdition(eeModification);
  // Without named columns the row is selected and the rest of the entry is left to the owner, with
  // the state kept on.
  if (!ordres_.Crees()) {
    // The owner does the rest.
    SelectionnerSeuleSansRequete(Cellule);
    return;
  }
  // Opened on a column that takes no entry: the state just entered is left at once.
  if (!ColonneEditable(Cellule.X)) {
    SortirEdition();
    return;
  }
  TListCoord cellule = Cellule;
  bool Continuer = true;
  while (true) {
    ChangerCelluleCourante(cellule.X, cellule.Y, true);
    RendreCelluleVisible(cellule);
    // Set again on each turn, because Editer clears it when it ends.
    celluleEdition_ = cellule;
    TypeToucheDeValidation touche = tvRetour;
    // The pointer is not null: this column passed ColonneEditable on the way in, and each change
    // of column below requires the same.
    Editer(*ColonneDeGrille(cellule.X), cellule.X, cellule.Y, Continuer, touche);
    if (!Continuer) break;
    TListCoord offset{0, 0};
    if (SurContinuerEdition)
      SurContinuerEdition(*this, cellule, touche, offset);
    else
      vclliste::ContinuerModificationParDefaut(cellule, touche, offset);
    TListCoord suivante{cellule.X + offset.X, cellule.Y + offset.Y};
    // The next cell must be a data row: going up from the first one ends the entry rather than
    // entering the titles.
    bool encore = suivante.X >= 0 && suivante.X < colCount_ && suivante.Y >= fixedRows_ &&
                  suivante.Y < rowCount_;
    // One step sideways skips read-only columns: if 2 is one, Tab on 1 goes to 3. At the end of
    // the row the entry stops without passing to the next row.
    if (encore && (offset.X == 1 || offset.X == -1)) {
      // On to the next editable column in that direction.
      while (suivante.X >= 0 && suivante.X < colCount_ && !ColonneEditable(suivante.X))
        suivante.X += offset.X;
      encore = suivante.X >= 0 && suivante.X < colCount_;
    } else if (encore && offset.X != 0 && !ColonneEditable(suivante.X)) {
      encore = false;
    }
    if (!encore) break;
    // Another row has to be selected and announced; within the same row only the current cell
    // moves.
    if (suivante.Y != cellule.Y)
      SelectionnerSeuleSansRequete(suivante);
    else
      ChangerCelluleCourante(suivante.X, suivante.Y, true);
    cellule = suivante;
  }
  if (SurTerminerEdition) SurTerminerEdition(*this);
  SortirEdition();
}

// ---------------------------------------------------------------------------
// TZemDrawList

void TZemDrawList::DrawCell(int ACol, int ARow, const QRect& Rect, TListZemDrawState State) {
  if (!OnDrawCell) return;
  QRect r = Rect;
  OnDrawCell(*this, ACol, ARow, r, State);
}

bool TZemDrawList::SelectCell(int ACol, int ARow) {
  // Accepted unless the handler changes it, so a list without a handler accepts every cell.
  bool peut = true;
  if (OnSelectCell) OnSelectCell(*this, ACol, ARow, peut);
  return peut;
}

void TZemDrawList::ColumnMoved(int FromIndex, int ToIndex) {
  if (OnColumnMoved) OnColumnMoved(*this, FromIndex, ToIndex);
}

void TZemDrawList::RowMoved(int FromIndex, int ToIndex) {
  if (OnRowMoved) OnRowMoved(*this, FromIndex, ToIndex);
}

void TZemDrawList::RowCountChanged() {
  if (OnRowCountChanged) OnRowCountChanged(*this);
}

void TZemDrawList::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(*this);
}

void TZemDrawList::PreTopLeftChanged(const TListCoord& Ancien, const TListCoord& Nouveau) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(*this, Ancien, Nouveau);
}

// ---------------------------------------------------------------------------
// TZemStringList

namespace {

// True for an empty text as well. Only the space counts: a tab makes a text that is not blank.
bool EstBlanc(const std::string& t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
}

// Cuts at n bytes. NumeroColonne cuts the name it looks for in the same way, so a name that is too
// long still finds its column.
std::string Couper(const std::string& t, std::size_t n) {
  return t.substr(0, std::min(t.size(), n));
}

void AvertirColonne(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmMessage, {mdbOk});
}

}  // namespace

TZemStringList::TZemStringList(QWidget* parent) : TZemDrawList(parent) {
  // The cursor of the titles that have a hint, which CurseurProgramme turns into a real one.
  curseurBulle_ = 2;
  Initialiser();
}

// Column numbers count from 1 in the order of creation and do not follow the order shown. Columns
// are removed all together only, so a number stays good until then.
TColonneNommee* TZemStringList::Colonne(int Numero) const {
  if (Numero < 1 || Numero > static_cast<int>(colonnes_.size())) return nullptr;
  return colonnes_[static_cast<std::size_t>(Numero - 1)].get();
}

// Adds a column and returns its number. An empty or existing name brings a warning but does not
// stop the adding; a search by name then finds the first column that has it.
int TZemStringList::AjouterColonne(const std::string& Nom, int Largeur,
                                   TProcDessinColonne ProcDessinTitre,
                                   TProcDessinColonne ProcDessinCreation,
                                   TProcDessinColonne ProcDessinCellule,
                                   TProcEditionColonne ProcEdition, const std::string& Bulle) {
  const std::string nom = Couper(Nom, LongueurNomColonne);
  if (nom.empty())
    AvertirColonne(Traduction::Traduire("vclliste_ColonneSansNom"));
  else if (NumeroColonne(nom) > 0)
    AvertirColonne(Traduction::TraduireFormat("vclliste_ColonneExistante", nom));
  auto colonne = std::make_unique<TColonneNommee>();
  colonne->Numero = ordres_.Ajouter();
  colonne->Largeur = Largeur;
  colonne->Nom = nom;
  colonne->ProcDessinTitre = std::move(ProcDessinTitre);
  colonne->ProcDessinCreation = std::move(ProcDessinCreation);
  colonne->ProcDessinCellule = std::move(ProcDessinCellule);
  colonne->ProcEdition = std::move(ProcEdition);
  colonne->Bulle = Couper(Bulle, LongueurBulleColonne);
  // Read before the column is handed over to the array, after which the local pointer is null.
  const int numero = colonne->Numero;
  colonnes_.push_back(std::move(colonne));
  rightFixedCols_ = 0;
  // Placed where the order already has it, through the method that rebuilds the grid when the
  // order accepts.
  DeplacerColonne(numero, ordres_.PositionDansOrdre(numero));
  return numero;
}

// The grid keeps its number of columns, for which ColonneDeGrille gives null until new ones are
// added.
void TZemStringList::SupprimerColonnes() {
  colonnes_.clear();
  ordres_.Vider();
}

int TZemStringList::NumeroColonne(const std::string& Nom) const {
  const std::string nom = Couper(Nom, LongueurNomColonne);
  for (const auto& c : colonnes_)
    if (c->Nom == nom) return c->Numero;
  // -1 when no column has the name. The methods taking a name test this and then do nothing, or
  // give their own answer for none.
  return -1;
}

std::string TZemStringList::NomColonne(int Numero) const {
  const TColonneNommee* c = Colonne(Numero);
  return c ? c->Nom : std::string();
}

int TZemStringList::NumeroColonneAffichee(int Position) const {
  return ordres_.NumeroAffiche(Position);
}

std::string TZemStringList::NomColonneAffichee(int Position) const {
  return NomColonne(ordres_.NumeroAffiche(Position));
}

int TZemStringList::NumeroColonneDansOrdre(int Position) const {
  return ordres_.NumeroDansOrdre(Position);
}

int TZemStringList::PositionDansOrdreParNom(const std::string& Nom) const {
  const int n = NumeroColonne(Nom);
  return n < 0 ? -1 : ordres_.PositionDansOrdre(n);
}

int TZemStringList::PositionAffichage(int Numero) const {
  return ordres_.PositionAffichage(Numero);
}

int TZemStringList::PositionDansOrdre(int Numero) const {
  return ordres_.PositionDansOrdre(Numero);
}

void TZemStringList::DeplacerColonne(int Numero, int Position) {
  // The grid is rebuilt only if the order reports a change.
  if (ordres_.Deplacer(Numero, Position)) ReconstruireColonnes();
}

void TZemStringList::DeplacerColonneParNom(const std::string& Nom, int Position) {
  const int n = NumeroColonne(Nom);
  if (n > 0) DeplacerColonne(n, Position);
}

// Without a named column of that number the grid's own column answers, so a list that uses no
// names can be asked too.
int TZemStringList::GetLargeurColonne(int Numero) const {
  const TColonneNommee* c = Colonne(Numero);
  return c ? c->Largeur : GetColWidths(Numero - 1);
}

// While the list fits its content, a width is not allowed below the one found by AjusterLargeurs,
// so an owner putting back saved widths does not cut the texts again.
void TZemStringList::SetLargeurColonne(int Numero, int Largeur) {
  if (const auto m = minimums_.find(Numero); AjusterAuContenu && m != minimums_.end())
    Largeur = std::max(Largeur, m->second);
  if (TColonneNommee* c = Colonne(Numero)) {
    // An equal width stops here, which spares the rebuild.
    if (c->Largeur == Largeur) return;
    c->Largeur = Largeur;
    ReconstruireColonnes();
  } else if (Numero >= 1 && Numero - 1 < ColCount()) {
    SetColWidths(Numero - 1, Largeur);
  }
}

int TZemStringList::LargeurColonneParNom(const std::string& Nom) const {
  const int n = NumeroColonne(Nom);
  // An unknown name gives the width of the first grid column.
  return n < 0 ? GetColWidths(0) : GetLargeurColonne(n);
}

void TZemStringList::SetLargeurColonneParNom(const std::string& Nom, int Largeur) {
  const int n = NumeroColonne(Nom);
  if (n > 0) SetLargeurColonne(n, Largeur);
}

bool TZemStringList::ColonneAffichee(int Numero) const { return ordres_.EstAffichee(Numero); }

void TZemStringList::AfficherColonne(int Numero, bool Afficher) {
  const TColonneNommee* c = Colonne(Numero);
  // Hiding is always possible, showing only for a column that may be shown.
  if (!c || (Afficher && !c->Affichable)) return;
  if (ordres_.Afficher(Numero, Afficher)) ReconstruireColonnes();
}

bool TZemStringList::ColonneAfficheeParNom(const std::string& Nom) const {
  const int n = NumeroColonne(Nom);
  return n > 0 && ColonneAffichee(n);
}

void TZemStringList::AfficherColonneParNom(const std::string& Nom, bool Afficher) {
  const int n = NumeroColonne(Nom);
  if (n > 0) AfficherColonne(n, Afficher);
}

bool TZemStringList::ColonneAffichable(int Numero) const {
  const TColonneNommee* c = Colonne(Numero);
  return c && c->Affichable;
}

void TZemStringList::SetColonneAffichable(int Numero, bool Valeur) {
  TColonneNommee* c = Colonne(Numero);
  if (!c) return;
  c->Affichable = Valeur;
  // Forbidding a column hides it at once; allowing it again does not show it.
  if (!Valeur) AfficherColonne(Numero, false);
}

bool TZemStringList::ColonneAffichableParNom(const std::string& Nom) const {
  return ColonneAffichable(NumeroColonne(Nom));
}

void TZemStringList::SetColonneAffichableParNom(const std::string& Nom, bool Valeur) {
  const int n = NumeroColonne(Nom);
  if (n > 0) SetColonneAffichable(n, Valeur);
}

void TZemStringList::SetColonneEditable(int Numero, bool Valeur) {
  // A column without an entry procedure stays read-only whatever is asked.
  if (TColonneNommee* c = Colonne(Numero)) c->Editable = Valeur && c->ProcEdition;
}

bool TZemStringList::ColonneEditableParNom(const std::string& Nom) const {
  const TColonneNommee* c = Colonne(NumeroColonne(Nom));
  return c && c->ProcEdition && c->Editable;
}

void TZemStringList::SetColonneEditableParNom(const std::string& Nom, bool Valeur) {
  const int n = NumeroColonne(Nom);
  if (n > 0) SetColonneEditable(n, Valeur);
}

void TZemStringList::SetOrdreSaisie(int NumeroColonne, int Rang) {
  ordres_.SetOrdreSaisie(NumeroColonne, Rang);
}

std::string TZemStringList::NomColonneEnX(int X) const {
  const int affichees = ordres_.NombreAffichees();
  if (X < 0 || affichees == 0 || ColCount() == 0) return std::string();
  int x = 0;
  if (BorderStyle() == TBorderStyle::bsSingle) {
    // On the frame itself, the first column answers.
    if (X < 2) return NomColonneAffichee(1);
    x = 2;
  }
  const int lv = AxeColonnes().LargeurLigne;
  for (int c = 0; c < ColCount(); ++c) {
    x += GetColWidths(c) + lv;
    // With the frame, widths 50 and 80 and lines of 1, the columns end at 53 and 134: X = 60 gives
    // the second one.
    if (x >= X) return NomColonneAffichee(c + 1);
  }
  // Right of the columns, the last one shown answers.
  return NomColonneAffichee(affichees);
}

int TZemStringList::XColonne(const std::string& Nom) const {
  int x = BorderStyle() == TBorderStyle::bsSingle ? 3 : 1;
  const int n = NumeroColonne(Nom);
  const int position = n > 0 ? ordres_.PositionAffichage(n) : 0;
  // A hidden or unknown column gives the end of all the columns. Otherwise the widths before it
  // are added up: with a frame and a first column of 50 with a line of 1, the second starts at 3 +
  // 51 = 54.
  const int fin = position > 0 ? position - 1 : ColCount();
  const int lv = AxeColonnes().LargeurLigne;
  for (int c = 0; c < fin; ++c) x += GetColWidths(c) + lv;
  return x;
}

bool TZemStringList::ColonneAvecBulle(int Position) const {
  const TColonneNommee* c = Colonne(ordres_.NumeroAffiche(Position));
  return c && !EstBlanc(c->Bulle);
}

// The owner's text comes first; the one given with the column is used when that is empty.
void TZemStringList::BulleCellule(int ACol, int ARow, std::string& Texte) {
  Texte = OnZemHint ? OnZemHint(*this, ACol, ARow) : std::string();
  if (!Texte.empty()) return;
  const TColonneNommee* c = ColonneDeGrille(ACol);
  if (c && !EstBlanc(c->Bulle)) Texte = c->Bulle;
}

bool TZemStringList::CelluleAvecBulle(int ACol, int ARow) const {
  const TColonneNommee* c = ColonneDeGrille(ACol);
  const bool texte = (c && !EstBlanc(c->Bulle)) || static_cast<bool>(OnZemHint);
  // Only titles have hints. Row 0 passes in any case, even as the creation row when it is the only
  // fixed row; further down the creation row is left out.
  const bool titre = ARow == 0 || (ARow < FixedRows() && !LigneCreation(ARow));
  return texte && titre;
}

std::string TZemStringList::TexteBulle(int ACol, int ARow) {
  std::string t;
  BulleCellule(ACol, ARow, t);
  return t;
}

void TZemStringList::RelacherReconstruction() {
  // Holds are counted, so they can be nested: after two holds and three requests, the second
  // release rebuilds once. A release without a hold does nothing.
  if (retenues_ == 0 || --retenues_ > 0 || !reconstructionDue_) return;
  reconstructionDue_ = false;
  ReconstruireColonnes();
}

// Gives the grid as many columns as are shown, each with the width of its named column. While held
// it only notes that a rebuild is due.
void TZemStringList::ReconstruireColonnes() {
  if (retenues_ > 0) {
    reconstructionDue_ = true;
    return;
  }
  // Hidden while the grid columns are rebuilt, shown again on every path.
  const bool miseAJour = updatesEnabled();
  struct TFin {
    TZemStringList& l;
    bool miseAJour;
    ~TFin() {
      l.copieLargeurs_ = false;
      l.setUpdatesEnabled(miseAJour);
    }
  } fin{*this, miseAJour};
  setUpdatesEnabled(false);
  SetColCount(ordres_.NombreAffichees());
  // Each SetColWidths below calls ColWidthsChanged, which normally copies the grid into the named
  // columns. The first call would then overwrite the widths of the columns not yet reached.
  copieLargeurs_ = true;
  for (int i = 0; i < ColCount(); ++i)
    if (const TColonneNommee* c = ColonneDeGrille(i)) SetColWidths(i, c->Largeur);
}

// Draws with the procedure of the column for its title, its creation cell or its data, then always
// lets the base class call OnDrawCell, which can draw over it.
void TZemStringList::DrawCell(int ACol, int ARow, const QRect& Rect, TListZemDrawState State) {
  if (TColonneNommee* c = ColonneDeGrille(ACol)) {
    if (LigneCreation(ARow)) {
      // Room for the pictures of the creation row.
      QRect r = Rect;
      const QPixmap gauche = ImageGauche();
      const QPixmap droite = ImageDroite();
      const bool derniere = ACol == ColCount() - 1;
      // The text gets a narrower rectangle and the pictures are drawn afterwards, so the two do
      // not overlap.
      if (ACol == 0 && !gauche.isNull()) r.setLeft(r.left() + gauche.width() + 2);
      if (derniere && !droite.isNull()) r.setRight(r.right() - (droite.width() + 2));
      if (c->ProcDessinCreation) c->ProcDessinCreation(*this, ACol, ARow, State, r);
      if (ACol == 0 && !gauche.isNull())
        canevas_.DessinerImage(
            QPoint(Rect.left() + 1, Rect.top() + (Rect.height() - gauche.height()) / 2), gauche);
      if (derniere && !droite.isNull())
        canevas_.DessinerImage(QPoint(DroiteRect(Rect) - droite.width() - 1,
                                      Rect.top() + (Rect.height() - droite.height()) / 2),
                               droite);
    } else {
      const bool titre = ARow < FixedRows();
      const TProcDessinColonne& proc = titre ? c->ProcDessinTitre : c->ProcDessinCellule;
      int debordement = 0;
      // For the time of the procedure the canvas reports here how many pixels its text lacked. The
      // pointer is to a local variable and has to be taken back before the end.
      canevas_.Debordement = &debordement;
      if (proc) proc(*this, ACol, ARow, State, Rect);
      canevas_.Debordement = nullptr;
      // The titles cut are kept by column number times 256 plus the title row.
      if (titre) {
        // Column 3, title row 1 gives 769, and 769 / 256 gives back 3. A title that now fits is
        // removed, so the set follows the last painting.
        if (debordement > 0)
          titresCoupes_.insert(c->Numero * 256 + ARow);
        else
          titresCoupes_.erase(c->Numero * 256 + ARow);
      }
      // A column the user has sized is left as wide as he chose.
      if (AjusterAuContenu && debordement > 0 && !choisies_.contains(c->Numero)) {
        int& besoin = besoins_[c->Numero];
        // The greatest need of the rows painted: a width of 80 lacking 15 asks for 95, and a
        // smaller need on another row does not lower it.
        besoin = std::max(besoin, GetColWidths(ACol) + debordement);
      }
    }
  }
  TZemDrawList::DrawCell(ACol, ARow, Rect, State);
}

// Starts the fitting after a painting that found texts cut. The flag keeps repeated paintings from
// queuing it several times.
void TZemStringList::PeintureTerminee() {
  if (besoins_.empty() || ajustementPrevu_) return;
  // Not while painting: the widths change the geometry the painting reads.
  ajustementPrevu_ = true;
  QTimer::singleShot(0, this, [this] { AjusterLargeurs(); });
}

void TZemStringList::AjusterLargeurs() {
  ajustementPrevu_ = false;
  // Taken out first, as the changes below repaint the list and may note new needs. A map that was
  // moved from has no certain content, hence the clear.
  const std::map<int, int> besoins = std::move(besoins_);
  besoins_.clear();
  std::vector<int> elargies;
  for (const auto& [numero, besoin] : besoins) {
    const int actuelle = GetLargeurColonne(numero);
    // Widened up to LargeurMaxAjustee and never made narrower. If that were 200, a need of 300
    // would take a column of 120 to 200 and leave one of 250 as it is.
    const int largeur = std::min(besoin, std::max(actuelle, LargeurMaxAjustee));
    if (largeur <= actuelle) continue;
    // Noted before the width is set, since SetLargeurColonne bounds with it.
    minimums_[numero] = largeur;
    SetLargeurColonne(numero, largeur);
    elargies.push_back(numero);
  }
  // Texts longer than the limit stay cut and are found again by each painting. Stopping here when
  // nothing grew keeps that from repainting for ever.
  if (elargies.empty()) return;
  for (const int numero : elargies)
    if (SurTailleColonneChangee) SurTailleColonneChangee(*this, numero);
  // Once for the whole pass, after each widened column has been announced.
  if (SurLargeursAjustees) SurLargeursAjustees(*this);
}

// The user's choice wins from now on: the column is no longer fitted, and its minimum and pending
// need are forgotten.
void TZemStringList::LargeurChoisie(int ACol) {
  if (const TColonneNommee* c = ColonneDeGrille(ACol)) {
    choisies_.insert(c->Numero);
    minimums_.erase(c->Numero);
    besoins_.erase(c->Numero);
  }
}

// Names of the shown columns whose title was cut at the last painting. Comparing with the last
// name added keeps a column cut on two title rows in a row from being listed twice.
std::vector<std::string> TZemStringList::TitresCoupes() const {
  std::vector<std::string> noms;
  for (const int cle : titresCoupes_)
    if (const int numero = cle / 256;
        ColonneAffichee(numero) && (noms.empty() || noms.back() != NomColonne(numero)))
      noms.push_back(NomColonne(numero));
  return noms;
}

// Takes a change made on the grid, by the mouse or by SetColWidths, into the named columns, and
// announces those whose width really differs. During a rebuild the copy goes the other way and
// this part is skipped.
void TZemStringList::ColWidthsChanged() {
  if (!copieLargeurs_) {
    for (int i = 0; i < ColCount(); ++i) {
      TColonneNommee* c = ColonneDeGrille(i);
      if (!c || GetColWidths(i) == c->Largeur) continue;
      c->Largeur = GetColWidths(i);
      if (SurTailleColonneChangee) SurTailleColonneChangee(*this, c->Numero);
    }
  }
  TZemDrawList::ColWidthsChanged();
}

void TZemStringList::ColumnMoved(int FromIndex, int ToIndex) {
  // The order is changed before the owner's handler is called, so the handler already reads the
  // new places.
  ordres_.DeplacerAffichee(FromIndex, ToIndex);
  Invalider();
  TZemDrawList::ColumnMoved(FromIndex, ToIndex);
}

void TZemStringList::RowMoved(int FromIndex, int ToIndex) {
  Invalider();
  TZemDrawList::RowMoved(FromIndex, ToIndex);
}

}  // namespace zem
