#pragma once
// The daughters of the subject-formation relations (table
// RELATIONRELATIONSMATIEREMEF): one link per mother and daughter. A
// daughter's RelationMatiereMEF is its mother; once its link is gone, it is
// its own mother again.
//
//   File record (12 bytes, every version): Ident 0, Ident of the mother 4,
//   Ident of the daughter 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationRelationsMatiereMEF {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t RelationMere;
  std::uint32_t RelationFille;
};

namespace WinRelationRelationsMatiereMEF {

inline constexpr std::uint8_t CodeTable = 0x48;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3: (mother, daughter), unique; 4: the daughter.
inline constexpr std::uint32_t IndexMere = 3, IndexFille = 4;

ZEM_ROUTINES_TABLE(TRelationRelationsMatiereMEF, RelationRelationsMatiereMEF,
                   RelationsRelationsMatiereMEF, ALaRelationRelationsMatiereMEF,
                   DeRelationsRelationsMatiereMEF, Courante, RelationsRelationsMatiereMEF);

// The link made, both relations given the mother; false when either is no
// relation, both are the same, or the pair is there.
bool CreerRelationRelationsMatiereMEF(std::uint32_t mere, std::uint32_t fille);
bool AllerALaRelationRelationsMatiereMEF(std::uint32_t mere, std::uint32_t fille);
// The daughters of a mother, the link and the daughter current.
bool ParcourirFillesDeLaRelationMatiereMEF(std::uint32_t mere, const std::function<bool()>& action);
std::uint32_t NombreDeFillesDeLaRelationMatiereMEF(std::uint32_t mere);
// The mother of a daughter (0 when it has none).
std::uint32_t MereDeLaRelationMatiereMEF(std::uint32_t fille);

void Initialiser();
void Finaliser();

}  // namespace WinRelationRelationsMatiereMEF
}  // namespace zem
