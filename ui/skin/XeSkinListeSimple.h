#pragma once
// The usual set-up of a skinned list over a window's own rows: the list
// holds no data and walks every row as it paints, scrolls vertically, keeps
// its title rows fixed and draws its grid lines; its rows are chosen several
// at a time, or not at all.

namespace zem {

class TXeSkinListe;

namespace XeSkinListeSimple {

void Preparer(TXeSkinListe& liste, int hauteurLigne, int lignesTitre, bool multiSelection);

}  // namespace XeSkinListeSimple
}  // namespace zem
