#pragma once
// The parameter lists on the program's own list control: the procedures the
// page of the lists (TFicheSaisieParametresEnListe) gives the skinned list of
// each kind. A title cell shows the column's title in bold; a record's cell
// its text, on the list's secondary colour for a record the user may not
// change, or filled with its colour; the creation row, while a new row is
// typed, the texts typed so far. A cell is entered in place: a protected
// record refuses it with its message (or is passed over when the entry
// arrives on it by going on from the row before), a text or a number is
// typed over the cell and written through the kind's rules; on the creation
// row the texts are typed in the kind's order of entry and make the record
// once the last one is typed.
//
// What a kind shows and writes is the logic's (WinPrApp): this unit only
// draws and types.

#include <cstdint>
#include <string>

#include "ui/controls/graphpan.h"

namespace zem {

class TFicheSaisieParametresEnListe;
class TXeSkinListe;

namespace FicPrApp {

// Declares the columns of the page's kind on its list, with their titles,
// their cells and, outside consultation, their entries.
void DeclarerColonnes(TFicheSaisieParametresEnListe& page);

// The colour a record's cell is drawn on when its row is not selected: the
// record's own colour for a colour column, the list's secondary colour for a
// record the user may not change (in consultation, only for the kinds that
// keep it), white otherwise.
TColor FondCellule(const TFicheSaisieParametresEnListe& page, int ligne, int colonne);

// The data row (from 1) a text typed over the list reaches: the kind's own
// search, else the first row whose first column begins with the text, case
// aside (none: -1).
int Chercher(const TFicheSaisieParametresEnListe& page, const std::string& texte);

}  // namespace FicPrApp
}  // namespace zem
