#pragma once
// The site of a room chosen in its cell of the rooms list: the program's
// selection pop-up shows the sites by name as a plain list beside the list,
// typed letters going to the first site at or after them.

#include <QRect>

#include <string>
#include <vector>

namespace zem {
namespace FicChoixSiteSalle {

// The rank (from 0) of the name chosen among the names given, the pop-up
// opened beside the rectangle (screen coordinates); false when it is closed
// without a choice.
bool ChoisirSite(const QRect& ecran, const std::vector<std::string>& noms, int& rang);
// The first name at or after the typed text, case ignored (from 1; the last
// one when none comes after it; 0 without names).
int RangDuTexte(const std::vector<std::string>& noms, const std::string& texte);

void Initialiser();

}  // namespace FicChoixSiteSalle
}  // namespace zem
