#pragma once
// The constants of the GEP database (table CONSTANTEGEP): the number of GEP
// weeks (column CSTSEM), which the services screen shows and edits and the
// export compares with the base's, the columns CSTDEB and CSTDUR, and 25
// pairs of values (columns CSTSnn and CSTDnn; the 25th has no CSTD and holds
// 0 there). The GEP reading stores one record per row of its file; readers
// take the first record in record-number order. The table is copied when a
// base is converted into a new one, never when another base is merged.
//
//   File record (216 bytes): Ident 0, NombreSemaines 4, Debut 8, Duree 12,
//   pair n (1 to 25) at 16 + 8 (n - 1).
//   Old-format files before version 10 (212 bytes): the same without Ident,
//   every field 4 bytes earlier.

#include <array>
#include <cstdint>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TConstanteGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::int32_t NombreSemaines;
  std::int32_t Debut;
  std::int32_t Duree;
  // Pair n (1 to 25): its CSTS value at 2 (n - 1), its CSTD value after it.
  std::array<std::int32_t, 50> Paires;
};

namespace WinConstanteGEP {

inline constexpr std::uint8_t CodeTable = 0x3B;
inline constexpr std::uint32_t TailleFichier = 216;
inline constexpr std::uint8_t ChampNombreSemaines = 0x00;

ZEM_ROUTINES_TABLE(TConstanteGEP, ConstanteGEP, ConstantesGEP, ALaConstanteGEP, DeConstantesGEP,
                   Courante, ConstantesGEP);
ZEM_CHAMP_TABLE(NombreSemaines, ConstanteGEP, Courante);
ZEM_MODIFIER_TABLE(NombreSemaines, ConstanteGEP, Courante, ChampNombreSemaines);
ZEM_TEXTE_CHAMP_TABLE(NombreSemaines, ConstanteGEP, Courante, Entier);

// Under 0x803B0302: every record deleted, then the create-defaults step
// (which makes none).
void SupprimerConstantesGEP();

void Initialiser();
void Finaliser();

}  // namespace WinConstanteGEP
}  // namespace zem
