#pragma once
// The rows of the display of the imported subjects: the GEP subjects of an
// establishment in the order of their codes, and the formations in which
// one of them is taught, one row per formation (a second link with that
// formation only adds its election modality to the row), in the order of
// the formations' codes.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffListeMatiereGEP {

// The GEP subjects of the establishment, in the order of their index
// (establishment, code).
std::vector<std::uint32_t> MatieresGEP(std::uint32_t etablissement);
// A GEP subject's label: its short one, else its long one.
std::string LibelleMatiereGEP(std::uint32_t matiereGEP);

// One formation of a GEP subject: its codes, its label and the election
// modalities of its links (bit n for modality n, 1 to 5).
struct TLigneMEF {
  std::uint32_t MEFGEP = 0;
  std::string Code;
  std::string Code2;
  std::string Libelle;
  std::uint8_t Modalites = 0;
};
std::vector<TLigneMEF> MEFsDeMatiereGEP(std::uint32_t matiereGEP);
// The modalities of a row in the order 1 to 5, written "S", "O", "F", "N",
// "X" and separated by ", ".
std::string TexteModalites(std::uint8_t modalites);

}  // namespace zem::WinAffListeMatiereGEP
