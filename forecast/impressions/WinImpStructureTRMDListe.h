#pragma once
// The lines of the print of the TRMD table (print number 1060100): a line
// per discipline with the texts the table's display shows, the totals, then
// the allocation (the DGH, its supplementary hours, the hours of posts) and
// the gaps, a negative one in red.

#include <array>
#include <cstdint>
#include <string>

#include "framework/XeConstantes.h"
#include "print/framework/LignesImpression.h"

namespace zem {

class TPrevisionTRMD;

namespace WinImpStructureTRMDListe {

inline constexpr std::int32_t NumeroImpression = 1060100;
inline constexpr TCouleur Noir = 0, Rouge = 0x0000FF;

// Kinds: 0 blank, 1 a discipline, 2 the totals, 3 the allocation, 4 the gaps.
struct TLigneTRMDImp {
  std::uint8_t Genre = 0;
  std::string Discipline;               // 30 characters at most
  std::array<std::string, 11> Textes;   // columns 2 to 12, 15 at most each
  TCouleur CouleurEcart4 = Noir, CouleurEcart8 = Noir, CouleurEcart12 = Noir;
  const std::string& Texte(int colonne) const { return Textes[static_cast<std::size_t>(colonne - 2)]; }
};
using TLignesTRMD = TLignesImpression<TLigneTRMDImp>;

// The lines of the table, with the base's allocation and supplementary
// hours (minutes).
void ConstruireLignes(const TPrevisionTRMD& prevision, std::int32_t dotation, std::int32_t heuresSupplementaires,
                      TLignesTRMD& lignes);

void Initialiser();

}  // namespace WinImpStructureTRMDListe
}  // namespace zem
