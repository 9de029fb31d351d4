#pragma once
// The rooms GEP names (table SALLEGEP): one record per name, and whether the
// conversion into the base processed it. The base's rooms refer to them.
//
//   File record (24 bytes): Ident 0, Nom 4 (1 + 15), Traite 20, three bytes
//   unused. Old-format files before version 10 (no Ident), 17 bytes: Nom 0,
//   Traite 16.

#include <cstdint>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TSalleGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<15> Nom;
  bool Traite;  // processed by the conversion into the base
};

namespace WinSalleGEP {

inline constexpr std::uint8_t CodeTable = 0x3C;
inline constexpr std::uint32_t TailleFichier = 24;
inline constexpr std::uint32_t IndexNom = 3;  // unique
inline constexpr std::uint8_t ChampTraite = 0x03;
inline constexpr int DecrireNom = 3, DecrireTraite = 4;

ZEM_ROUTINES_TABLE(TSalleGEP, SalleGEP, SallesGEP, ALaSalleGEP, DeSallesGEP, Courante, SallesGEP);
ZEM_CHAMP_TABLE(Nom, SalleGEP, Courante);
ZEM_CHAMP_TABLE(Traite, SalleGEP, Courante);
ZEM_MODIFIER_TABLE(Traite, SalleGEP, Courante, ChampTraite);
ZEM_TEXTE_CHAMP_TABLE(Traite, SalleGEP, Courante, Booleen);

// The room of a name (cut to 15), made current.
bool AllerALaSalleGEPDeNom(std::string_view nom);
// Under 0x803C0100: a room of that name (cut to 15), made current; false
// when the name is taken.
bool CreerSalleGEP(std::string_view nom);

void Initialiser();
void Finaliser();

}  // namespace WinSalleGEP
}  // namespace zem
