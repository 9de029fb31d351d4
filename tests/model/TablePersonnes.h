#pragma once
// A small table written on the frame for its tests only: persons with a
// name (unique, case ignored), a civility (always one), a godparent (another
// person, or none), an age, an extraction flag and a working value that is
// never stored. Its one default record is the person without a name.
//
// Current file layout (32 bytes): Ident 0, Nom 4 (1 + 10), Civilite 16,
// Parrain 20, Age 24, Extrait 28, 3 bytes not written.
// Files before version 11 (24 bytes): Ident 0, Nom 4 (1 + 12: longer than the
// record's), Civilite 20; no godparent, the age 18, not extracted.

#include <cstdint>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem::tests {

struct TPersonne {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<10> Nom;
  std::uint32_t Civilite;
  std::uint32_t Parrain;
  std::int32_t Age;
  std::uint8_t Extrait;
  std::int32_t Calcul;  // working value
};

namespace Personnes {

inline constexpr std::uint8_t CodeTable = 0x7E;
// Field numbers of the setters (command codes 0x807E02nn).
inline constexpr std::uint8_t ChampNom = 2;
inline constexpr std::uint8_t ChampCivilite = 4;
inline constexpr std::uint8_t ChampParrain = 6;
inline constexpr std::uint8_t ChampAge = 8;
inline constexpr std::uint8_t ChampAgeListe = 9;
// Dump fields.
inline constexpr int DecrireNom = 3, DecrireCivilite = 4, DecrireParrain = 5, DecrireAge = 6,
                     DecrireExtrait = 7;

TTableDe<TPersonne>& Unite();
TUniteTable& Table();

// A person (position: the new record); 0 when refused.
std::uint32_t Creer(const char* nom, std::uint32_t civilite, std::uint32_t parrain = 0,
                    std::int32_t age = 0);
TPersonne Article(std::uint32_t numero);
// Number of times the old layout's per-record step ran.
inline int PassagesAncienneDisposition = 0;

}  // namespace Personnes
}  // namespace zem::tests
