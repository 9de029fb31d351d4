#pragma once
// The boarding regimes of the students (table REGIME: day pupil, boarder,
// half-boarder...): a long label (unique, letter case ignored), a short one
// and the code GEP gives it (which may repeat). The default regime, of an
// empty label, stands for no regime: a new base holds it with three standard
// regimes, the students of a deleted regime get it, and it is neither
// changed nor deleted unless forced.
//
//   File record (60 bytes): Ident 0, LibelleLong 4 (1 + 40), LibelleCourt 45
//   (1 + 10), CodeGEP 56 (1 + 2), 1 byte not written.
//
// Usage bits, set by the tables that refer to regimes: 1 students, 2 GEP
// students.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

class TArrayOfCardinal;

struct TRegime {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<40> LibelleLong;
  ShortString<10> LibelleCourt;
  ShortString<2> CodeGEP;
};

namespace WinRegime {

inline constexpr std::uint8_t CodeTable = 0x8D;
inline constexpr std::uint32_t TailleFichier = 60;
inline constexpr std::uint32_t IndexLibelleLong = 3, IndexCodeGEP = 4;
inline constexpr std::uint8_t ChampLibelleLong = 0x00, ChampLibelleCourt = 0x02,
                              ChampCodeGEP = 0x04;
inline constexpr int DecrireLibelleLong = 3, DecrireLibelleCourt = 4, DecrireCodeGEP = 5;
inline constexpr int BitEleves = 1, BitElevesGEP = 2;

ZEM_ROUTINES_TABLE(TRegime, Regime, Regimes, AuRegime, DeRegimes, Courant, Regimes);
ZEM_CHAMP_TABLE(LibelleLong, Regime, Courant);
ZEM_CHAMP_TABLE(LibelleCourt, Regime, Courant);
ZEM_CHAMP_TABLE(CodeGEP, Regime, Courant);
ZEM_MODIFIER_TABLE(LibelleLong, Regime, Courant, ChampLibelleLong);
ZEM_MODIFIER_TABLE(LibelleCourt, Regime, Courant, ChampLibelleCourt);
ZEM_MODIFIER_TABLE(CodeGEP, Regime, Courant, ChampCodeGEP);

bool AllerAuRegimeDeLibelleLong(std::string_view libelle);
// The first regime of that GEP code.
bool AllerAuRegimeDeCodeGEP(std::string_view code);
// Under 0x808D0100 (cut to 40); an empty label makes the default regime.
bool CreerRegime(std::string_view libelleLong);
bool RegimeNonSupprimable();
// The regimes that students of a class have, in record order.
void RegimesUtilises(TArrayOfCardinal& regimes);
// The records of a table of regimes (in record order) for which the test
// answers true.
void RegimesRetenus(TUniteTable& unite, const std::function<bool(std::uint32_t)>& test,
                    TArrayOfCardinal& regimes);
// Whether a student who is in a class has that regime (the students'
// links to their classes: the hook's default, which tests may replace).
struct TServices {
  std::function<bool(std::uint32_t regime)> RegimeDUnEleveEnClasse;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinRegime
}  // namespace zem
