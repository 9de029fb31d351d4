#pragma once
// The MEFSTAT4 statistical codes of the formations (table MEFSTAT4GEP), as
// the national systems deliver them: a code (unique) and whether the PP
// allowance applies to the formations of that code. A GEP formation names
// its code as text.
//
//   File record (12 bytes): Ident 0, Code 4 (1 + 4), IndemnitePP 9, two
//   bytes unused. Files before 11.0.1.0 lack the flag: true.
//   Old-format files before version 10 (5 bytes, no Ident): Code 0.

#include <cstdint>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TMEFStat4GEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<4> Code;
  bool IndemnitePP;
};

namespace WinMEFStat4GEP {

inline constexpr std::uint8_t CodeTable = 0x3E;
inline constexpr std::uint32_t TailleFichier = 12;
inline constexpr std::uint32_t IndexCode = 3;  // unique
inline constexpr std::uint8_t ChampIndemnitePP = 0x02;
inline constexpr int DecrireCode = 3, DecrireIndemnitePP = 4;

ZEM_ROUTINES_TABLE(TMEFStat4GEP, MEFStat4GEP, MEFStat4GEP, AuMEFStat4GEP, DeMEFStat4GEP, Courant,
                   MEFStat4GEP);
ZEM_CHAMP_TABLE(Code, MEFStat4GEP, Courant);
ZEM_CHAMP_TABLE(IndemnitePP, MEFStat4GEP, Courant);
ZEM_MODIFIER_TABLE(IndemnitePP, MEFStat4GEP, Courant, ChampIndemnitePP);
ZEM_TEXTE_CHAMP_TABLE(IndemnitePP, MEFStat4GEP, Courant, Booleen);

// The code's record (cut to 4), made current.
bool AllerAuMEFStat4GEPDeCode(std::string_view code);
// The number of the code's record, 0 for none; the current record and the
// buffer left alone.
std::uint32_t NumeroMEFStat4GEPDeCode(std::string_view code);
// Under 0x803E0100: a code (cut to 4) whose formations have the allowance,
// made current; false when the code is there.
bool CreerMEFStat4GEP(std::string_view code);

void Initialiser();
void Finaliser();

}  // namespace WinMEFStat4GEP
}  // namespace zem
