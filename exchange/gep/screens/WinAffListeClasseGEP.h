#pragma once
// The rows of the display of the imported divisions: the divisions of an
// establishment that are not parts, in name order, with the codes of their
// formations; and for one division the GEP subjects its formations teach,
// one row per subject (a second link, in the same formation or another,
// only adds its election modality), in the order of the subjects' codes.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffListeClasseGEP {

// The divisions of the establishment that are not parts, by name.
std::vector<std::uint32_t> DivisionsGEP(std::uint32_t etablissement);
// The codes of the division's formations, in the order of its links,
// separated by ", ".
std::string TexteMEFsDeDivision(std::uint32_t division);

// A GEP subject taught in the division: its code and the election
// modalities of its links (bit n for modality n, 1 to 5).
struct TLigneMatiere {
  std::uint32_t MatiereGEP = 0;
  std::string Code;
  std::uint8_t Modalites = 0;
};
std::vector<TLigneMatiere> MatieresDeDivision(std::uint32_t division);

}  // namespace zem::WinAffListeClasseGEP
