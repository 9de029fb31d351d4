#pragma once
// The GEP formations a GEP division follows (table RELATIONDIVISIONMEFGEP):
// one record per (division, formation) pair. Deleting a division or a
// formation deletes its pairs.
//
//   File record (12 bytes): Ident 0, Idents of DivisionGEP 4 and MEFGEP 8.
//   Old-format files before version 10 (8 bytes, no Ident): DivisionGEP 0
//   and MEFGEP 4, each the place of its record in the old file.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationDivisionMEFGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t DivisionGEP;
  std::uint32_t MEFGEP;
};

namespace WinRelationDivisionMEFGEP {

inline constexpr std::uint8_t CodeTable = 0x4F;
inline constexpr std::uint32_t TailleFichier = 12;
// Indexes: 3 (division, formation), unique; 4 (formation, division).
inline constexpr std::uint32_t IndexDivision = 3, IndexMEFGEP = 4;
inline constexpr int DecrireDivisionGEP = 3, DecrireMEFGEP = 4;

ZEM_ROUTINES_TABLE(TRelationDivisionMEFGEP, RelationDivisionMEFGEP, RelationsDivisionMEFGEP,
                   ALaRelationDivisionMEFGEP, DeRelationsDivisionMEFGEP, Courante,
                   RelationsDivisionMEFGEP);

// Under 0x804F0100; false with nothing pushed when the division or the
// formation is no record; false when the pair exists.
bool CreerRelationDivisionMEFGEP(std::uint32_t division, std::uint32_t mefGEP);
bool AllerALaRelationDivisionMEFGEP(std::uint32_t division, std::uint32_t mefGEP);
// The pairs of a formation in division order, each pair and its division
// current; the pairs of a division in formation order, each pair and its
// formation current. Positions kept.
bool ParcourirDivisionsDuMEFGEP(std::uint32_t mefGEP, const std::function<bool()>& action);
bool ParcourirDivisionsDuMEFGEPCourant(const std::function<bool()>& action);
bool ParcourirMEFGEPDeLaDivision(std::uint32_t division, const std::function<bool()>& action);
bool ParcourirMEFGEPDeLaDivisionCourante(const std::function<bool()>& action);
// Of the current class's GEP division; false, with no call, when it has none.
bool ParcourirMEFGEPDeLaClasseCourante(const std::function<bool()>& action);
// The walk action that deletes the current pair and goes on.
bool SupprimerRelationDivisionMEFGEPCouranteParAction();

void Initialiser();
void Finaliser();

}  // namespace WinRelationDivisionMEFGEP
}  // namespace zem
