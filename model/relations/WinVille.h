#pragma once
// The towns (table VILLE) that the addresses of parents, students and GEP
// students name: a name, never empty, unique whatever the case of its
// letters, never changed. The table has no default record: 0 is no town.
// Deleting a town takes it from every record that names it.
//
//   File record (36 bytes): Ident 0, Libelle 4 (1 + 30), 1 byte not written.
//
// A town is unused only when no record of any table names it: the tables
// that refer to towns each set their usage bit (1 parents, 2 students, 3 GEP
// students), and EstVilleInutilisee asks them all.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TVille {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<30> Libelle;
};

namespace WinVille {

inline constexpr std::uint8_t CodeTable = 0x42;
inline constexpr std::uint32_t TailleFichier = 36;
inline constexpr std::uint32_t IndexLibelle = 3;
inline constexpr int DecrireLibelle = 3;
inline constexpr int BitResponsables = 1, BitEleves = 2, BitElevesGEP = 3;

ZEM_ROUTINES_TABLE(TVille, Ville, Villes, ALaVille, DeVilles, Courante, Villes);
ZEM_CHAMP_TABLE(Libelle, Ville, Courante);

// The town of that name (cut to 30), letter case ignored.
bool AllerALaVilleDeLibelle(std::string_view libelle);
// Under 0x80420100 (the name cut to 30); false, nothing pushed, for an empty
// name; false when the name is taken.
bool CreerVille(std::string_view libelle);
// No record of any table names the current town.
bool EstVilleInutilisee();

void Initialiser();
void Finaliser();

}  // namespace WinVille
}  // namespace zem
