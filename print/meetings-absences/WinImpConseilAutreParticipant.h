#pragma once
// The rows of the print of the council participants (print number 7020100):
// one row a person of the participants list, in its order, with the texts
// the list shows.

#include <array>
#include <cstdint>
#include <string>

#include "print/framework/LignesImpression.h"

namespace zem {

struct TLigneImpConseilAutreParticipant {
  // Civility (5 characters at most), name, kind, function, class (50).
  std::array<std::string, 5> Textes;
  // 0 teacher, 1 president, 2 student, 3 parent, 4 other.
  std::uint8_t Genre = 0;
};

using TLignesImpConseilAutreParticipant = TLignesImpression<TLigneImpConseilAutreParticipant>;

namespace WinImpConseilAutreParticipant {

inline constexpr std::int32_t NumeroImpression = 7020100;
// The columns' weights (1800 in all) and heading keys.
inline constexpr std::array<int, 5> Poids = {200, 500, 350, 350, 400};
extern const char* const Titres[5];

void Remplir(TLignesImpConseilAutreParticipant& lignes);

void Initialiser();

}  // namespace WinImpConseilAutreParticipant
}  // namespace zem
