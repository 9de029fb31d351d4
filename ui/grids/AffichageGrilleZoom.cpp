/*
 * Computes the zoom-grid display's layout, row heights and widths from arguments and constant
 * tables alone; the caller applies the results. The lasting state is Sauvees and IndiceZoom, which
 * Initialiser resets before it registers a step run ahead of the destruction of a base's tables.
 * Finaliser withdraws that step, found again by NomEtape, and empties Sauvees.
 */
#include "ui/grids/AffichageGrilleZoom.h"

#include <algorithm>

#include "store/WinBase.h"

namespace zem::AffichageGrilleZoom {

namespace {

constexpr const char* NomEtape = "AffichageGrilleZoom";

// The smallest heights by places per hour (1, 2, 4, 6): the first grid's
// (small window, otherwise) and the third grid's.
struct THauteurs {
  int Places, PremierePetit, Premiere, TroisiemePetit, Troisieme;
};
constexpr THauteurs Hauteurs[] = {
    {1, 24, 38, 20, 22},
    {2, 12, 19, 10, 11},
    {4, 8, 10, 7, 5},
    {6, 5, 8, 5, 4},
};

}  // namespace

TDisposition Disposer(int largeurPanneau, int hauteurPanneau, int hauteurBoutons, int indiceZoom,
                      int grilleCourante) {
  TDisposition d;
  // The bound on the current grid further down relies on this clamp: zoom + 1 then stays within
  // the four entries of the array.
  const int zoom = std::clamp(indiceZoom, 0, NombreGrilles - 1);
  TPlaceGrille& g1 = d.Grilles[0];
  g1.Visible = true;
  // For a panel of 800 by 600, buttons 25 high and zoom 3, the first grid gets 397 by 285; the
  // second column starts at 399 and the second row at 287, two pixels after the grid before it.
  g1.Hauteur = hauteurPanneau - hauteurBoutons - 5;
  g1.Largeur = zoom == 0 ? largeurPanneau - 3 : largeurPanneau / 2 - 3;
  if (zoom == 3) g1.Hauteur /= 2;
  const int droite = g1.Largeur + 2;
  switch (zoom) {
    case 1:
      d.Grilles[1] = {true, false, droite, 0, g1.Largeur, g1.Hauteur};
      break;
    case 2:
      d.Grilles[1] = {true, false, droite, 0, g1.Largeur, g1.Hauteur / 2};
      d.Grilles[2] = {true, false, droite, g1.Hauteur / 2 + 2, g1.Largeur, g1.Hauteur / 2};
      break;
    case 3:
      d.Grilles[1] = {true, false, droite, 0, g1.Largeur, g1.Hauteur};
      d.Grilles[2] = {true, false, 0, g1.Hauteur + 2, g1.Largeur, g1.Hauteur};
      d.Grilles[3] = {true, false, droite, g1.Hauteur + 2, g1.Largeur, g1.Hauteur};
      break;
    default:
      break;
  }
  // One or two grids: the first is current. Three or four: the current grid
  // stays current when shown, and is the one shown selected.
  d.GrilleCourante =
      zoom >= 2 && grilleCourante >= 1 && grilleCourante <= zoom + 1 ? grilleCourante : 1;
  d.Grilles[static_cast<std::size_t>(d.GrilleCourante - 1)].Selectionnee = true;
  return d;
}

std::array<int, NombreGrilles> HauteursMinimales(int indiceZoom, int placesParHeure, bool petit,
                                                 const std::array<int, NombreGrilles>& actuelles) {
  std::array<int, NombreGrilles> h = actuelles;
  const THauteurs* t = nullptr;
  for (const THauteurs& x : Hauteurs)
    if (x.Places == placesParHeure) t = &x;
  if (!t) return h;
  const int premiere = petit ? t->PremierePetit : t->Premiere;
  const int troisieme = petit ? t->TroisiemePetit : t->Troisieme;
  if (indiceZoom < 3) h[0] = premiere;
  if (indiceZoom == 1) h[1] = premiere;
  // Zoom 2 keeps the first grid's own height: at 4 places per hour in a large window the result is
  // 10, 5, 5 and the fourth as given, while zoom 3 gives 5 to all four.
  if (indiceZoom == 2 || indiceZoom == 3) h[2] = h[1] = troisieme;
  if (indiceZoom == 3) h[0] = h[3] = troisieme;
  return h;
}

bool ZoomRefuse(int largeurEcran, int indiceZoom) {
  return largeurEcran == 800 && (indiceZoom == 2 || indiceZoom == 3);
}

int TailleNecessaire(int indiceZoom, bool cheminGrilleZoom, int taille) {
  // The two tables for several grids differ only at size 6, 1080 against 1100. Sizes 0, 8 and 9
  // give 0, like a size out of range.
  static constexpr std::array<int, 10> UneGrille = {0, 345, 465, 585, 655, 750, 845, 940, 0, 0};
  static constexpr std::array<int, 10> Chemin = {0, 345, 465, 585, 835, 930, 1080, 1250, 0, 0};
  static constexpr std::array<int, 10> Ailleurs = {0, 345, 465, 585, 835, 930, 1100, 1250, 0, 0};
  if (taille < 0 || taille > 9) return 0;
  const std::array<int, 10>& t = indiceZoom == 0 ? UneGrille : cheminGrilleZoom ? Chemin : Ailleurs;
  return t[static_cast<std::size_t>(taille)];
}

void Initialiser() {
  Sauvees = {};
  IndiceZoom = 0;
  WinBase::AjouterEtape(WinBase::TMomentBase::AvantDestructionTables, 0, NomEtape,
                        [](std::int32_t base, bool) {
                          // Only base 0 empties the saved grids; another base's tables can go
                          // without losing them.
                          if (base == 0) Sauvees = {};
                          return true;
                        });
}

void Finaliser() {
  WinBase::RetirerEtape(WinBase::TMomentBase::AvantDestructionTables, NomEtape);
  Sauvees = {};
}

}  // namespace zem::AffichageGrilleZoom
