#pragma once
// What the two displays of the constraints between subjects draw and build
// alike: a text in a cell (bold when asked), a picture of the program's
// resources centred in a cell, whether the base is open for consultation
// only, and their skinned lists.

#include <QRect>

#include <cstdint>
#include <string>

class QWidget;

namespace zem {

class TXeSkinListe;
class TZemCustomList;

namespace DessinsContraintes {

bool Consultation();
void Ecrire(TZemCustomList& l, const QRect& r, const std::string& texte, std::uint32_t format,
            bool gras = false);
void DessinerImageCentree(TZemCustomList& l, const QRect& r, const char* nom);

// A list of the displays: its name, multiple selection or not, a creation
// row (whose short and long texts are given) and deletion outside
// consultation or neither, its fixed rows, the default row height, every
// grid line (a range of rows selectable when asked), hints shown; the rows'
// walk left to the display's cells.
struct TListe {
  const char* Nom = "";
  bool MultiSelection = false;
  bool Creation = false;
  std::string CreationCourt, CreationLong;
  int LignesFixes = 1;
  int HauteurLigne = 18;
  bool Plage = false;
};
TXeSkinListe* CreerListe(QWidget* parent, const TListe& description);

}  // namespace DessinsContraintes
}  // namespace zem
