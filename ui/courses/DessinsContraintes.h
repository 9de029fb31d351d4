#pragma once
// What the two displays of the constraints between subjects draw alike: a
// text in a cell (bold when asked), a picture of the program's resources
// centred in a cell, and whether the base is open for consultation only.

#include <QRect>

#include <cstdint>
#include <string>

namespace zem {

class TZemCustomList;

namespace DessinsContraintes {

bool Consultation();
void Ecrire(TZemCustomList& l, const QRect& r, const std::string& texte, std::uint32_t format,
            bool gras = false);
void DessinerImageCentree(TZemCustomList& l, const QRect& r, const char* nom);

}  // namespace DessinsContraintes
}  // namespace zem
