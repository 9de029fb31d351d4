#pragma once
// The lines of the print of the planned classes' distribution over the
// formations (print number 1040200): the table of the distribution display
// cut into groups of formation columns when they do not fit across a page,
// each group from a new page: the formations' codes and planned head counts,
// a line per planned class with its head count in each formation, the
// totals against the planned head counts. Each page of a group starts with
// its two header lines.

#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"

namespace zem {

class TMefsClassesPrev;

namespace WinImpRepartitionClassePrev {

inline constexpr std::int32_t NumeroImpression = 1040200;

// Kinds: 0 blank, 1 the formations' codes, 2 their planned head counts, 3 a
// class, 4 the totals.
struct TLigneRepartition {
  std::uint8_t Genre = 0;
  std::int32_t Groupe = 0;  // from 1
  std::string Titre;        // 20 characters at most
  std::vector<std::string> Cellules;
};
using TLignesRepartition = TLignesImpression<TLigneRepartition>;

// The width of every column (tenths of a millimetre) at a font size, and
// how many formation columns a printable width (tenths of a millimetre)
// holds beside the title column.
double LargeurColonne(int taillePolice);
int ColonnesParPage(double largeurImprimable, int taillePolice);

// The lines of the table in groups of `colonnesParPage` formations. False,
// nothing built, when no formation column or no line fits a page.
bool ConstruireLignes(const TMefsClassesPrev& table, int colonnesParPage, TLignesRepartition& lignes);

void Initialiser();

}  // namespace WinImpRepartitionClassePrev
}  // namespace zem
