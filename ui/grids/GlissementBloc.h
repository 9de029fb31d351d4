#pragma once
// Moving the current block of a zoom grid by mouse, as a model: which edge
// the pointer hovers (the cursor it shows), and the three drags a press on
// the current block starts: its body moves it to another place or row, a
// time edge changes its duration, a side edge gives it the other half of the
// fortnight. The drag works in the pixels of the grid's cell panel and keeps
// its provisional values and its frame in the block's shape; the block's own
// place, duration and week kind change only at the release.
//
// Every rule is written once along two axes: the time axis (the places of a
// row) and the halves axis across it (weeks A and B side by side), which
// the grid's orientation maps onto x and y.
//
// While a week-half or duration drag runs, the course is evaluated with the
// provisional values written into its record; they are always put back,
// whatever the evaluation does, and the base is not marked modified for it.
// The grid's operations that apply a move, a week kind or a duration to the
// course run inside one journal of the store, so that a failure leaves every
// table as it was.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/courses/WinCours.h"
#include "ui/grids/Blocs.h"

namespace zem {

class TModeleGrilleZoom;

namespace Glissement {

// The cursors of the grids' shared set that tell which way an edge can move
// (0 the default: the body moves the block).
inline constexpr int CurseurDefaut = 0, CurseurBas = 3, CurseurHaut = 4, CurseurHautBas = 5,
                     CurseurDroite = 6, CurseurGauche = 7, CurseurGaucheDroite = 8;

// The thickness of the frames of a grid's blocks: a seventh of its smaller
// cell side, 4 pixels at most.
int EpaisseurCadre(const TModeleGrilleZoom& grille);
// The width of the zone along each side of a block whose frame is E pixels
// thick that grabs the edge: E + 2 (E div 2 + 1).
int ZoneBord(int epaisseur);

// The cursor over the current block for a pointer at (x, y) within its shape
// (largeur x hauteur), from its edge permissions and provisional week kind;
// orientation 2: the places run down.
int CurseurSurvol(const TFormeBloc& forme, int orientation, int largeur, int hauteur, int x, int y);

// The durations the course allows when an edge moves: with the end edge
// dragged, its shortest and longest; with the start edge dragged, the same.
struct TLimitesDuree {
  std::int32_t MinFin = 1, MaxFin = 1, MinDebut = 1, MaxDebut = 1;
};
// The limits of the current course (the course unit's resize limits).
TLimitesDuree LimitesDuCoursCourant();

// What a drag asks of the grid when it is released.
enum class TFinGlissement { Rien, Deplacement, Semaine, Duree };

// Whether the current course may be lengthened at its start (0), shortened
// at its start (1), lengthened at its end (2) or shortened at its end (3);
// false for any other side. A class-council session is never resized here.
bool RedimensionnementPossible(int cote);
// The edges the user may drag on the current block, for the current course:
// its other week half when the course may take that week kind, its time
// edges as the course's resize limits allow.
void DefinirPermissions(TFormeBloc& forme);

// The drag of the current block: started by a press at a pixel of the
// cell panel with the cursor the hover set; each move returns whether a
// provisional value changed (the evaluation then runs again); the release
// gives the block its provisional values and says what the grid applies.
// Cancel forgets the drag and leaves the block as it was.
void Commencer(TBloc& bloc, TModeleGrilleZoom& grille, int x, int y, int curseur,
               const TLimitesDuree& limites);
bool Deplacer(TBloc& bloc, TModeleGrilleZoom& grille, int x, int y);
TFinGlissement Terminer(TBloc& bloc);
void Annuler(TBloc& bloc);

// The frame of a drag mirrored on another grid showing the same course: the
// same cell there, shifted by the same share of a cell.
TRectangle CadreMiroir(const TBloc& source, const TModeleGrilleZoom& grilleSource,
                       const TModeleGrilleZoom& autre);

// The course's record holds the provisional values of a drag for the
// lifetime of this object: its place, duration and week kind (and, once
// placed, the weeks of that kind in its periods), its children kept where
// they stand when a parent moves. The records are written back exactly as
// they were when it goes, whatever happened meanwhile, and the course
// table's current record too; none of it marks the base modified.
class TValeursProvisoires {
 public:
  TValeursProvisoires(std::uint32_t cours, std::int64_t place, std::int32_t duree,
                      std::uint8_t semaine);
  ~TValeursProvisoires();
  TValeursProvisoires(const TValeursProvisoires&) = delete;
  TValeursProvisoires& operator=(const TValeursProvisoires&) = delete;

 private:
  void Restaurer() noexcept;
  std::vector<std::pair<std::uint32_t, TCours>> sauves_;
  std::uint32_t position_ = 0;
};

// The course evaluated with the block's provisional values (during a
// week-half or duration drag, when the grid's selection holds one course),
// then the course sheet refreshed.
void EvaluerCoursProvisoire(TBloc& bloc, TModeleGrilleZoom& grille);

// The block the user holds on a grid: its first course, its provisional
// place and week kind; no course while none is held. The course sheet's
// badges read it.
struct TBlocTenu {
  std::uint32_t Cours = 0;
  std::int64_t Place = 0;
  std::uint8_t Semaine = 0;
};
inline TBlocTenu BlocTenu;

// The course whose record holds provisional values (0: none), for the views
// that must read its real ones.
inline std::uint32_t CoursProvisoire = 0;

// What the drag asks of the parts of the program not built yet (absent:
// nothing; see docs/placeholders.md).
struct TServices {
  // The evaluation of the places of the current course over its open weeks.
  std::function<void()> EvaluerCoursCourant;
  // The course sheet refreshed from the grid's selection.
  std::function<void()> ActualiserFicheCours;
};
inline TServices Services;

// The grid's operations on the course of its current block, each inside one
// journal of the store (a failure undoes every change and is raised again):
// placed where the block stands with its week kind; given the block's week
// kind; given the block's duration and place. Nothing is done when the
// block's place passes the places of the week or the course has no week of
// that kind in its periods. The open grids follow the course.
void PlacerCoursDuBloc(TModeleGrilleZoom& grille);
void ChangerFrequenceCours(TModeleGrilleZoom& grille);
void ChangerDureeCours(TModeleGrilleZoom& grille);

void Initialiser();
void Finaliser();

}  // namespace Glissement
}  // namespace zem
