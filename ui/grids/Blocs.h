#pragma once
// The course blocks of the timetable grids, as a model: a block stands for
// one or several courses (their record numbers, sorted) over a stretch of
// places of one grid row (its first place in the week grid, its duration,
// its half of the fortnight), and lays its shape out on the grid from them.
// The shape itself (the painted control the grid shows, FicBlocs) is a view
// the grid makes for each block; the block keeps what the shape paints from
// (its kind, the values it was last loaded with, its strip of numbered
// buttons when it holds several courses).
//
// A block belongs to its row (or, for the current and ghost blocks, to its
// grid) and is freed by it alone: a block whose last course goes away says
// so, and its owner frees it. Freeing a block detaches its view first, which
// the screens release outside their own event handlers, so that a shape
// whose handler changed the courses never paints or answers for a freed
// block.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "solver/modele/Semaines.h"

namespace zem {

class TBloc;
struct TCours;

// A rectangle of pixels, its right and bottom edges excluded.
struct TRectangle {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Largeur() const { return Right - Left; }
  int Hauteur() const { return Bottom - Top; }
  friend bool operator==(const TRectangle&, const TRectangle&) = default;
};

namespace GenreBloc {
// The kinds of blocks: a course block of a row; the current block of a grid
// (the selected course); the temporary kinds of a drag (week half,
// duration); the ghost block (the best place of the current course); an
// interfering occupation of a council planning; the course blocks of the
// teachers' and of the classes' absences grids.
inline constexpr std::uint8_t Cours = 0, Courant = 1, DragSemaine = 2, DragDuree = 3, Fantome = 4,
                              OccupationGenante = 5, AbsencesProfesseur = 6, AbsencesClasse = 7;
}  // namespace GenreBloc

// Week kinds of blocks and courses: A, B, both (SemaineA, SemaineB,
// SemaineAB, shared with the engine), none.
inline constexpr std::uint8_t SemaineAucune = 3;

// What a block's shape is on the screen: placed, shown, repainted and moved
// in the stacking order by its block. Views are made by the grid for each
// block it or its rows create; a block without view (a grid without
// screen, a free-standing row) lays nothing out.
class TVueBloc {
 public:
  virtual ~TVueBloc() = default;
  // Left, top, width, height of the shape in the grid's cell panel.
  virtual void DefinirBornes(int gauche, int haut, int largeur, int hauteur) = 0;
  virtual void DefinirVisible(bool visible) = 0;
  virtual bool EstVisible() const = 0;
  virtual void Repeindre() = 0;
  virtual void AuPremierPlan() = 0;
  virtual void ArrierePlan() = 0;
};

// What a block needs of the row it lies in.
class TLigneBlocs {
 public:
  virtual ~TLigneBlocs() = default;
  // The row's display kind and resource.
  virtual std::uint8_t Genre() const = 0;
  virtual std::uint32_t Ressource() const = 0;
  // Its week mode (0 week A, 1 week B, 2 both side by side).
  virtual std::uint8_t Mode() const = 0;
  // Its first place in the week grid and the places it spans.
  virtual std::int64_t PremierePlace() const = 0;
  virtual std::int64_t NombrePlaces() const = 0;
};

// What blocks and rows need of the grid they lie on.
class TGrilleBlocs {
 public:
  virtual ~TGrilleBlocs() = default;
  // 2: a row object per grid column, the places of a day down the rows; 1:
  // a row object per grid row.
  virtual int OrientationGrille() const = 0;
  // The pixels of the cell panel covering the cells (c0, r0) to (c1, r1).
  virtual TRectangle RectCellules(int c0, int r0, int c1, int r1) const = 0;
  // The view of a new block (nil: the block lays nothing out).
  virtual std::unique_ptr<TVueBloc> CreerVue(TBloc& bloc);
  // The grid is being destroyed: blocks lay nothing out.
  virtual bool EnDestruction() const { return false; }
  // Blocks write one information line per course.
  virtual bool UneSeuleInfoGrille() const { return false; }
  // The position of a row in the grid (-1 when it is none of its rows).
  virtual int IndiceLigne(const TLigneBlocs* ligne) const = 0;
  // The grid's week mode (its first row's; both weeks without rows).
  virtual std::uint8_t Mode() const = 0;
  virtual void DefinirVueSemainesCours(bool active) = 0;
  virtual void InvaliderLignesDuCours(std::uint32_t cours) = 0;
  virtual void InvaliderLigne(const TLigneBlocs& ligne) = 0;
  virtual TBloc* BlocCourant() const = 0;
  virtual TBloc* BlocFantome() const { return nullptr; }
  // The grid works on a course selection, and its courses.
  virtual bool AvecSelection() const = 0;
  virtual std::vector<std::uint32_t> CoursSelectionnes() const = 0;
  // The rows show the diagnostic of a failed course, not blocks.
  virtual bool ModeAffichageDiagnosticEchec() const = 0;
  // Class and part rows obey the show-parts and show-classes options.
  virtual bool FiltrageRessourcesLiees() const = 0;
};

// The strip of numbered buttons of a block of several courses: one square
// button per course, scrolling (the first and last buttons arrows) when they
// do not all fit. Positions of courses count from 1.
class TBlocBoutons {
 public:
  int TailleChiffres = 0;
  int NombreVisibles = 0;
  int NombreBoutons = 0;
  TRectangle Zone;
  std::vector<std::uint32_t> Selectionnes;  // sorted
  std::vector<std::uint32_t> Affiches;      // sorted; {1} once a count is given
  int PremierAffiche = 1;
  bool Defilement = false;

  // The count of courses; the strip runs down (places downwards) or across.
  void DefinirNombre(int n, bool vertical);
  void DefinirZone(const TRectangle& zone, bool vertical);
  int NombreAffiches() const { return static_cast<int>(Affiches.size()); }
  // The course position shown i-th (from 1); 0 outside.
  std::uint32_t Affiche(int i) const;
  // The course position button i (from 1) stands for; 0 for an arrow.
  std::uint32_t PositionDuBouton(int i) const;
  // The visible button (from 1) under a point of the block's shape; 0 outside
  // the strip.
  int BoutonAuPoint(int x, int y, bool vertical) const;
  // A press on a visible button: an arrow moves the strip back or on; a
  // number selects its course (with Ctrl, adds it to or takes it from the
  // selected ones) and the block shows the selected courses. The course
  // position pressed (0 for an arrow).
  std::uint32_t Presser(int bouton, bool ctrl);

 private:
  void CalculerCapacite(bool vertical);
};

// What a block's shape keeps besides its block (the values painting and the
// mouse read).
struct TFormeBloc {
  std::uint8_t Genre = GenreBloc::Cours;
  bool Session = false;
  TDateTime Date = 0;
  bool UneSeuleInfo = false;
  bool EnDeplacement = false;
  int Epaisseur = 0;
  // The row's resource kind (0 teacher ... 4 room) and resource at the last
  // paint, and the information kind (a part read as a class).
  std::uint8_t GenreAffichage = 0;
  std::uint8_t GenreInfos = 0;
  std::uint32_t RessourceAffichee = 0;
  // As loaded from the courses, and during a drag.
  std::uint32_t PlaceInitiale = 0;
  std::uint32_t PlaceProvisoire = 0;
  std::uint32_t DureeInitiale = 0;
  std::int32_t DureeProvisoire = 0;
  std::uint8_t SemaineCible = SemaineAB;
  std::uint8_t SemaineInitiale = SemaineAucune;
  std::uint8_t SemaineProvisoire = SemaineAucune;
  // What the user may do with the edges of the current block.
  bool PeutPasserCoteDebut = false, PeutPasserCoteFin = false, PeutEtendreDebut = false,
       PeutReduireDebut = false, PeutEtendreFin = false, PeutReduireFin = false;
  // The grid cell of the block's first place.
  int ColonneSaisie = 0, LigneSaisie = 0;
  // During a drag: the kind to restore after an edge drag, how many places
  // the grabbed point lies after the block's first place, the week kind a
  // week-half drag switches to (during a move, the one under the pointer),
  // whether the end edge (the B side) was grabbed, the pixel limits of a
  // dragged time edge, the frame shown on the cell panel (empty: none), and
  // the row the block stood on when the drag began.
  std::uint8_t GenreSauve = GenreBloc::Courant;
  int DecalageSaisie = 0;
  std::uint8_t SemaineAlternative = SemaineAB;
  bool CoteSaisi = false;
  int BorneMin = 0, BorneMax = 0;
  TRectangle CadreProvisoire;
  TLigneBlocs* LigneAvantDeplacement = nullptr;
  TBlocBoutons Boutons;
  // The class absences grid: the segment pressed, its first and last places
  // counted from the block's first (-1: none), framed.
  int SegmentDebut = -1, SegmentFin = -1;
};

class TBloc {
 public:
  // On a grid (its view made by it) and a row (nil for the current and
  // ghost blocks until a course is given to them); a new block is hidden,
  // has no course and the week kind none.
  TBloc(TGrilleBlocs* grille, TLigneBlocs* ligne, std::uint8_t genre);
  ~TBloc();
  TBloc(const TBloc&) = delete;
  TBloc& operator=(const TBloc&) = delete;

  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::int32_t NombreColonnes = 0;
  std::uint8_t Semaine = SemaineAucune;
  TLigneBlocs* Ligne = nullptr;
  TGrilleBlocs* Grille = nullptr;
  TFormeBloc Forme;

  const std::vector<std::uint32_t>& ListeCours() const { return cours_; }
  int NombreCours() const { return static_cast<int>(cours_.size()); }
  // The course at a position from 1; 0 outside 1..NombreCours.
  std::uint32_t Cours(int i) const;
  // The position from 1 of a course; -1 when the block does not hold it.
  int PositionCours(std::uint32_t cours) const;

  // Set and, when the value changed, laid out again.
  void DefinirEtat(std::uint8_t semaine);
  void DefinirPlace(std::uint32_t place);
  void DefinirDuree(std::uint32_t duree);
  // The course (the courses of a sorted list) added, then the block loaded
  // from its courses.
  void AjouterCours(std::uint32_t cours);
  void AjouterListeCours(const std::vector<std::uint32_t>& cours);
  // The course taken out, the block loaded again from those left. True when
  // no course is left: its owner then frees it.
  bool RetirerCours(std::uint32_t cours);
  void ViderCours() { cours_.clear(); }

  // Place, duration and week kind from the block's courses (a child's place
  // counted from its parent's; an unplaced course at its best place), kept
  // as the shape's initial and provisional values; laid out.
  void ActualiserDepuisCours();
  // The shape placed over its cells.
  void Positionner();
  // Where the shape lies in the grid's cell panel after the last layout.
  const TRectangle& Bornes() const { return bornes_; }

  TVueBloc* Vue() const { return vue_.get(); }
  bool EstVisible() const { return vue_ && vue_->EstVisible(); }
  void DefinirVisible(bool visible);

  // With one course: the same position and week, its week kind. With
  // several: whether every course covers the block exactly, whether every
  // one has the block's week kind, and the common week kind (2 as soon as
  // one course is of both weeks, else 3).
  void ProprietesCommunes(bool& memePosition, bool& memeSemaine,
                          std::uint8_t& semaineCommune) const;

  // The buttons selected and shown after the grid's course selection
  // changed: the courses (for a parent, its children) the block holds that
  // are, or whose parent is, in the selection; nothing selected shows the
  // first. True when either changed (the shape is then repainted when
  // asked).
  bool ActualiserSelection(const std::vector<std::uint32_t>& selection, bool repeindre = true);
  // The courses of a list (a parent's children) selected and shown.
  void SelectionnerCoursDeListe(const std::vector<std::uint32_t>& liste);
  // The course shown alone.
  void SelectionnerCours(std::uint32_t cours);

 private:
  void Repeindre() const {
    if (vue_) vue_->Repeindre();
  }
  std::vector<std::uint32_t> cours_;
  std::unique_ptr<TVueBloc> vue_;
  TRectangle bornes_;
};

namespace Blocs {

// The layout of a block on its grid, as a rectangle of pixels: the cells of
// the row from column c (the place within the row) over the duration, the
// row's position r, the orientation (2: the places of a day run down a
// column), the cell rectangle the grid gives, and the week half of a row
// showing both weeks. Returned: the shape's left, top, right, bottom.
struct TGeometrieBloc {
  int Orientation = 2;
  TRectangle Cellules;  // the union of the block's cells, in pixels
  bool DeuxSemaines = false;
  std::uint8_t Semaine = SemaineAB;
};
TRectangle RectangleForme(const TGeometrieBloc& g);

// The places of a course as the grids draw it: its absolute place (a child's
// counted from its parent's when the parent is placed), its duration and
// week kind; false when the course is not a record. The table's position is
// kept (the record is copied).
struct TPlaceCours {
  std::int64_t Place = 0;
  std::int32_t Duree = 0;
  std::uint8_t Semaine = SemaineAB;
};
bool PlaceDuCours(std::uint32_t cours, TPlaceCours& place);

// What the blocks and rows read of the courses: a course's record copied
// (false when it is no record), the children of a parent course by number,
// the places of the week of the current base; the table's position kept.
bool CopierCours(std::uint32_t numero, TCours& cours);
std::vector<std::uint32_t> CoursFils(std::uint32_t pere);
std::int64_t PlacesParSemaine();
// Sorted lists of numbers without duplicates: a number put in its place
// (nothing when there), taken out (false when absent).
void InsererTrie(std::vector<std::uint32_t>& liste, std::uint32_t valeur);
bool RetirerTrie(std::vector<std::uint32_t>& liste, std::uint32_t valeur);

// The longest start of a text that fits: the whole text when it fits, else
// found by halving (the widths grow with the length), the empty text when no
// character fits. Texte + Suite is what is measured (Suite: "..." after a
// cut text, or nothing).
std::string DebutQuiTient(const std::string& texte, const std::string& suite,
                          const std::function<bool(const std::string&)>& tient);

}  // namespace Blocs
}  // namespace zem
