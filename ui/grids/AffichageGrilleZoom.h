#pragma once
// The zoom-grid display's logic: how one to four labelled grids share the
// display's panel above its row of buttons, the smallest row height each
// grid may take, the sizes the display asks of the main window, the zoom
// choices a screen refuses, the grid the user works in, and the resources
// the grids show again when the display comes back.
//
// With three or four grids, the grid shown as selected is always the grid
// the other parts of the program act on: a layout never selects one grid
// while another stays current.

#include <array>
#include <cstdint>

namespace zem::AffichageGrilleZoom {

inline constexpr int NombreGrilles = 4;

// Where a grid lies in the panel, whether it is shown and shown as selected.
struct TPlaceGrille {
  bool Visible = false;
  bool Selectionnee = false;
  int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
  friend bool operator==(const TPlaceGrille&, const TPlaceGrille&) = default;
};

struct TDisposition {
  std::array<TPlaceGrille, NombreGrilles> Grilles;
  // The grid the user works in (1 to 4).
  int GrilleCourante = 1;
};

// The grids laid out in a panel of the size given above a row of buttons of
// that height, for a zoom choice (the number of grids less one, 0 to 3),
// the current grid given kept when it is shown (else the first).
TDisposition Disposer(int largeurPanneau, int hauteurPanneau, int hauteurBoutons, int indiceZoom,
                      int grilleCourante);

// The smallest row height of each grid for a zoom choice, the base's places
// per hour and whether the main window is small (less than 600 pixels
// high); a grid the rule leaves alone keeps the height given.
std::array<int, NombreGrilles> HauteursMinimales(int indiceZoom, int placesParHeure, bool petit,
                                                 const std::array<int, NombreGrilles>& actuelles);
// The main window is small below this height.
inline constexpr int HauteurPetitEcran = 600;

// Three or four grids do not fit a screen exactly 800 pixels wide.
bool ZoomRefuse(int largeurEcran, int indiceZoom);

// The width the display needs for one of the main window's sizes (0 to 9):
// one grid, or several on the display path of the courses' or students'
// tab of the timetable work group, or several elsewhere.
int TailleNecessaire(int indiceZoom, bool cheminGrilleZoom, int taille);

// The display kind and resource of each grid when the display was last
// left, shown again when it comes back; forgotten when the main base's
// tables go (another base opened), so that no grid shows a record number of
// another base.
struct TGrillesSauvees {
  std::array<std::uint8_t, NombreGrilles> Genres{};
  std::array<std::uint32_t, NombreGrilles> Ressources{};
};
inline TGrillesSauvees Sauvees;
// The zoom choice: the number of grids shown less one (0 at start and after
// a merge of bases).
inline int IndiceZoom = 0;

void Initialiser();
void Finaliser();

}  // namespace zem::AffichageGrilleZoom
