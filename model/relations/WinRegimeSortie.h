#pragma once
// The exit regimes of the students (table REGIMESORTIE): the rules under
// which a student may leave the establishment, each a code (unique, letter
// case ignored) and a free description. The default exit regime, of an
// empty code, stands for none: a new base holds it, the students of a
// deleted exit regime get it, and it is neither changed nor deleted unless
// forced.
//
//   File record (264 bytes): Ident 0, Code 4 (1 + 3), Description 8 (1 + 255).
//
// Usage bit, set by the students' table: 1 students.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

class TArrayOfCardinal;

struct TRegimeSortie {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<3> Code;
  ShortString<255> Description;
};

namespace WinRegimeSortie {

inline constexpr std::uint8_t CodeTable = 0x8E;
inline constexpr std::uint32_t TailleFichier = 264;
inline constexpr std::uint32_t IndexCode = 3;
inline constexpr std::uint8_t ChampCode = 0x00, ChampDescription = 0x02;
inline constexpr int DecrireCode = 3, DecrireDescription = 4;
inline constexpr int BitEleves = 1;

ZEM_ROUTINES_TABLE(TRegimeSortie, RegimeSortie, RegimesSortie, AuRegimeSortie, DeRegimesSortie,
                   Courant, RegimesSortie);
ZEM_CHAMP_TABLE(Code, RegimeSortie, Courant);
ZEM_CHAMP_TABLE(Description, RegimeSortie, Courant);
ZEM_MODIFIER_TABLE(Code, RegimeSortie, Courant, ChampCode);
ZEM_MODIFIER_TABLE(Description, RegimeSortie, Courant, ChampDescription);

bool AllerAuRegimeSortieDeCode(std::string_view code);
// Under 0x808E0100 (the code cut to 3); an empty code makes the default one.
bool CreerRegimeSortie(std::string_view code, std::string_view description);
// Code, " - " and Description (the code alone without description); of a
// record, empty when the number is no exit regime.
std::string LibelleRegimeSortieCourant();
std::string LibelleRegimeSortie(std::uint32_t numero);
bool RegimeSortieNonSupprimable();
void RegimesSortieUtilises(TArrayOfCardinal& regimes);
// Whether a student who is in a class has that exit regime (the students'
// links to their classes: the hook's default, which tests may replace).
struct TServices {
  std::function<bool(std::uint32_t regimeSortie)> RegimeSortieDUnEleveEnClasse;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinRegimeSortie
}  // namespace zem
