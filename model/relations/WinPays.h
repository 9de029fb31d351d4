#pragma once
// The countries (table PAYS) that the students, the GEP students and the
// places of birth name: a name, unique whatever the case of its letters, a
// nationality and a short code. A nationality is unique too, except the
// empty one: any number of countries may have no nationality. The table has
// no default record: 0 is no country. Deleting a country takes it from every
// record that names it.
//
//   File record (72 bytes): Ident 0, Code 4 (1 + 3), Nom 8 (1 + 30),
//   Nationalite 39 (1 + 30), 2 bytes not written.
//   Old-format files before version 10 (66 bytes, no Ident): Code 0, Nom 4,
//   Nationalite 35; the other tables name a country by its place in the
//   section. An old country whose name or nationality another one already
//   holds stands for it.
//
// Usage bits, each set by the table that refers to countries: 1 students,
// 2 GEP students, 3 places.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TPays {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<3> Code;
  ShortString<30> Nom;
  ShortString<30> Nationalite;
};

namespace WinPays {

inline constexpr std::uint8_t CodeTable = 0x0C;
inline constexpr std::uint32_t TailleFichier = 72;
inline constexpr std::uint32_t IndexNom = 3, IndexCode = 4, IndexNationalite = 5;
inline constexpr std::uint8_t ChampNom = 0x00, ChampNationalite = 0x02, ChampCode = 0x04;
inline constexpr int DecrireNom = 3, DecrireNationalite = 4, DecrireCode = 5;
inline constexpr int BitEleves = 1, BitElevesGEP = 2, BitLieux = 3;

ZEM_ROUTINES_TABLE(TPays, Pays, Pays, AuPays, DePays, Courant, Pays);
ZEM_CHAMP_TABLE(Nom, Pays, Courant);
ZEM_CHAMP_TABLE(Nationalite, Pays, Courant);
ZEM_CHAMP_TABLE(Code, Pays, Courant);
ZEM_MODIFIER_TABLE(Nom, Pays, Courant, ChampNom);
ZEM_MODIFIER_TABLE(Nationalite, Pays, Courant, ChampNationalite);
ZEM_MODIFIER_TABLE(Code, Pays, Courant, ChampCode);

// Letter case ignored; the empty nationality is no country's.
bool AllerAuPaysDeNom(std::string_view nom);
bool AllerAuPaysDeNationalite(std::string_view nationalite);
// Under 0x800C0100 (cut to 30, 30 and 3); false when the name or the
// nationality is taken.
bool CreerPays(std::string_view nom, std::string_view nationalite, std::string_view code);
// Used by GEP students or places (students alone do not protect a country).
bool PaysNonSupprimable();

void Initialiser();
void Finaliser();

}  // namespace WinPays
}  // namespace zem
