#pragma once
// The disciplines of the GEP database (table DISCIPLINEGEP): the teachers'
// subject fields, of a code (Nom, unique) and a label, and whether the
// conversion into the base processed it. GEP services, GEP teachers and the
// base's own disciplines refer to them.
//
//   File record (24 bytes): Ident 0, Nom 4 (1 + 5), Libelle 10 (1 + 10),
//   Traite 21, two bytes unused.
//   Old-format files before version 10 (no Ident): before version 7, 7
//   bytes: Nom 0, Traite 6 (no label); from 7, 18 bytes: Nom 0, Libelle 6,
//   Traite 17.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TDisciplineGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<5> Nom;
  ShortString<10> Libelle;
  bool Traite;  // processed by the conversion into the base
};

namespace WinDisciplineGEP {

inline constexpr std::uint8_t CodeTable = 0x40;
inline constexpr std::uint32_t TailleFichier = 24;
inline constexpr std::uint32_t IndexNom = 3;  // unique
inline constexpr std::uint8_t ChampLibelle = 0x02, ChampTraite = 0x04;
inline constexpr int DecrireNom = 3, DecrireLibelle = 4, DecrireTraite = 5;

ZEM_ROUTINES_TABLE(TDisciplineGEP, DisciplineGEP, DisciplinesGEP, ALaDisciplineGEP,
                   DeDisciplinesGEP, Courante, DisciplinesGEP);
ZEM_CHAMP_TABLE(Nom, DisciplineGEP, Courante);
ZEM_CHAMP_TABLE(Libelle, DisciplineGEP, Courante);
ZEM_CHAMP_TABLE(Traite, DisciplineGEP, Courante);
ZEM_MODIFIER_TABLE(Libelle, DisciplineGEP, Courante, ChampLibelle);
ZEM_MODIFIER_TABLE(Traite, DisciplineGEP, Courante, ChampTraite);
ZEM_TEXTE_CHAMP_TABLE(Traite, DisciplineGEP, Courante, Booleen);

// The discipline of a code (cut to 5), made current.
bool AllerALaDisciplineGEPDeNom(std::string_view nom);
// Under 0x80400100: a discipline of that code (cut to 5), made current;
// false when the code is taken.
bool CreerDisciplineGEP(std::string_view nom);

void Initialiser();
void Finaliser();

}  // namespace WinDisciplineGEP
}  // namespace zem
