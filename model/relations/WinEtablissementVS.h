#pragma once
// The other establishments where a teacher completes a service (table
// ETABLISSEMENTVS): a name, unique whatever its letter case. A teacher names
// at most one of them (0 for none); a deleted establishment leaves its
// teachers without one. A record of an empty name counts as a default
// record (its name never changes, it goes only when forced); none is made
// with the table.
//
//   File record (108 bytes, every version): Ident 0, Nom 4 (1 + 100),
//   3 bytes of zero.
//
// Usage bits: 0 the default record, 1 teachers name it.

#include <cstdint>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TEtablissementVS {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<100> Nom;
};

namespace WinEtablissementVS {

inline constexpr std::uint8_t CodeTable = 0x83;
inline constexpr std::uint32_t TailleFichier = 108;
inline constexpr std::uint32_t IndexNom = 3;
inline constexpr std::uint8_t ChampNom = 0x00;
inline constexpr int DecrireNom = 3;
inline constexpr int BitProfesseurs = 1;

ZEM_ROUTINES_TABLE(TEtablissementVS, EtablissementVS, EtablissementsVS, AuEtablissementVS,
                   DEtablissementsVS, Courant, EtablissementsVS);
ZEM_CHAMP_TABLE(Nom, EtablissementVS, Courant);
ZEM_MODIFIER_TABLE(Nom, EtablissementVS, Courant, ChampNom);

bool AllerAuEtablissementVSDeNom(std::string_view nom);
// Under 0x80830100 (the name cut to 100); false when the name is taken.
bool CreerEtablissementVS(std::string_view nom);
bool EstEtablissementVSUtilise();

void Initialiser();
void Finaliser();

}  // namespace WinEtablissementVS
}  // namespace zem
