#pragma once
// The lines of the print of the students in study hall: for the slot shown,
// a header line per class (its name and its count) followed by its
// students with their regime and exit regime, and the width of each column
// in characters, raised to its longest text.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zem {
class TInfosElevesPermanence;
}

namespace zem::WinImpPermanenceEleve {

inline constexpr std::int32_t NumeroImpression = 9900002;

struct TLignePermanence {
  std::int32_t Numero = 0;
  std::uint8_t Genre = 0;  // 1 class header, 2 student
  std::string Texte1;      // the class's name, or "  " and the student's names
  std::string Texte2;      // the header's count, or the student's regime
  std::string Texte3;      // the student's exit regime code
};

struct TLignesPermanence {
  std::vector<TLignePermanence> Lignes;
  // Columns: name, exit regime, regime.
  std::array<std::size_t, 3> Caracteres = {25, 5, 15};
};

TLignesPermanence ConstruireLignes(const TInfosElevesPermanence& infos);

}  // namespace zem::WinImpPermanenceEleve
