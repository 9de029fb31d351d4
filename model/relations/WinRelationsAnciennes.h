#pragma once
// The relation records of a base in the old file format, and the test of a
// resource belonging to another.
//
// An old base held one generic relation table: both the extraction flags of
// its resources (a record whose two ends are the same resource) and the
// links between resources. Reading it turns each record into the current
// tables (group components, links between parts of classes, rooms of a room
// group) or into the resource's extraction flag, and keeps every record as
// read in the old relations' store (WinRelat).

#include <cstdint>
#include <vector>

#include "model/relations/WinRelat.h"

namespace zem {

class TFluxFichier;

namespace WinRelationsAnciennes {

// The size of a record in a file of that major version: 60 before 7, 84
// for 7 and 8, 88 from 9 on.
std::uint32_t TailleRelation(std::uint32_t version);
// One record of that version's layout in the current one (88 bytes).
TRelationAncienne DecoderRelation(const std::uint8_t* octets, std::uint32_t version);

// What a reading did: the links made, and those left out because a
// reference had no translation (an old number would join unrelated
// records).
struct TBilanLecture {
  std::uint32_t Lus = 0;
  std::uint32_t LiensCrees = 0;
  std::uint32_t LiensSansTraduction = 0;
};
// The bilan of the last old base read.
const TBilanLecture& DernierBilan();

// One record applied to the base being built, then kept in the store.
void AppliquerRelation(const TRelationAncienne& relation, TBilanLecture& bilan);
// Reads `nombre` records of the version's layout and applies them.
void LireRelationsAncienFormat(TFluxFichier& flux, std::uint32_t nombre, std::uint32_t version);

// Resource 2 belongs to resource 1: a class or part in a group, a part in a
// class, a part linked to a part (in that order), a room in a room group or
// in a group directly inside it.
bool EstRessourceLiee(std::uint8_t genre1, std::uint32_t ressource1, std::uint8_t genre2,
                      std::uint32_t ressource2);

void Initialiser();

}  // namespace WinRelationsAnciennes
}  // namespace zem
