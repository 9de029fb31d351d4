/*
 * Paints the background of an availability cell and the lines that bound the mid-day break, on a
 * canvas the caller provides.
 */
#include "ui/grids/PeintureDispo.h"

#include "model/relations/WinPreference.h"
#include "ui/controls/Canevas.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrill.h"

namespace zem::PeintureDispo {

void PeindreCouleurs(TCanevas& canevas, const QRect& rect, std::uint32_t fond, bool hachuree,
                     std::uint32_t souple, std::uint32_t voeu, std::uint32_t dure, int colonne,
                     int ligne, int phaseColonne, int phaseLigne) {
  canevas.CouleurPinceau = fond;
  canevas.RemplirRect(rect);
  // Hatched after the fill, which would otherwise cover the lines.
  if (hachuree)
    WinGrill::HachurerCellule(canevas, rect, 12, souple, voeu, dure, colonne, ligne, 0,
                              phaseColonne, phaseLigne);
}

// The end of the break is the place after its last one: for a break from 4 to 6, place 4 gets the
// upper line and place 5 the lower; from 4 to 5, place 4 gets both.
void LignesPause(TCanevas& c, const QRect& rect, int place) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t debutPause = infos.DemiPension.DebutDemiPension;
  const std::int32_t finPause = infos.DemiPension.FinDemiPension;
  if (place != debutPause && place + 1 != finPause) return;
  const TEtatCanevas etat(c);
  c.CouleurCrayon = WinGrill::CouleurDemiPension();
  c.EpaisseurCrayon = 1;
  if (place == debutPause) c.Ligne({rect.left(), rect.top() + 1}, {rect.right() + 1, rect.top() + 1});
  if (place + 1 == finPause)
    c.Ligne({rect.left(), rect.bottom() - 2}, {rect.right() + 1, rect.bottom() - 2});
}

}  // namespace zem::PeintureDispo
