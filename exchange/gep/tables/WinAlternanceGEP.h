#pragma once
// The alternations of the GEP database (table ALTERNANCEGEP): the week
// patterns a GEP service may follow, each of a code (unique), a number of
// weeks, the GEP columns ALTCOF, ALTLIC and ALTLIL, and whether the
// conversion into the base processed it. The alternation "H" carries the
// number of GEP weeks. Filled by the GEP reading, written back by the export.
//
//   File record (68 bytes): Ident 0, Code 4 (1 + 3), NombreSemaines 8, Cof
//   12 (1 + 1), Libelle 14 (1 + 10), LibelleLong 25 (1 + 40), Traite 66, one
//   byte unused.
//   Old-format files before version 10 (64 bytes, no Ident): Code 0,
//   NombreSemaines 4, Cof 8, Libelle 10, LibelleLong 21, Traite 62; a record
//   whose code holds a character 0 or whose number of weeks is not 1 to 52
//   is passed over.

#include <cstdint>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TAlternanceGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<3> Code;
  std::int32_t NombreSemaines;
  ShortString<1> Cof;
  ShortString<10> Libelle;
  ShortString<40> LibelleLong;
  bool Traite;  // processed by the conversion into the base
};

namespace WinAlternanceGEP {

inline constexpr std::uint8_t CodeTable = 0x36;
inline constexpr std::uint32_t TailleFichier = 68;
inline constexpr std::uint32_t IndexCode = 3;  // unique
inline constexpr std::uint8_t ChampNombreSemaines = 0x02, ChampTraite = 0x0A;

ZEM_ROUTINES_TABLE(TAlternanceGEP, AlternanceGEP, AlternancesGEP, ALAlternanceGEP,
                   DAlternancesGEP, Courante, AlternancesGEP);
ZEM_CHAMP_TABLE(Code, AlternanceGEP, Courante);
ZEM_CHAMP_TABLE(NombreSemaines, AlternanceGEP, Courante);
ZEM_CHAMP_TABLE(Traite, AlternanceGEP, Courante);
ZEM_MODIFIER_TABLE(NombreSemaines, AlternanceGEP, Courante, ChampNombreSemaines);
ZEM_MODIFIER_TABLE(Traite, AlternanceGEP, Courante, ChampTraite);

// The alternation of a code (cut to 3), made current.
bool AllerALAlternanceGEPDeCode(std::string_view code);

void Initialiser();
void Finaliser();

}  // namespace WinAlternanceGEP
}  // namespace zem
