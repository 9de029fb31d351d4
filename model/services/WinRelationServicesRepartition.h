#pragma once
// The families of the distribution services (table
// RELATIONSERVICESREPARTITION): one record per child service, naming its
// parent. A link made turns the parent into a head pointing to itself and
// the child into a child pointing to the parent; a link removed makes the
// child a head of its own again, the parent losing its duration and one
// child.
//
//   File record (12 bytes): Ident 0, Idents of the parent 4 and the child 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationServicesRepartition {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t NumeroServicePere;
  std::uint32_t NumeroServiceFils;
};

namespace WinRelationServicesRepartition {

inline constexpr const char* NomTable = "RELATIONSERVICESREPARTITION";
inline constexpr std::uint8_t CodeTable = 0x70;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3 (parent, child) unique; index 4 the child, unique: one parent at most.
inline constexpr std::uint32_t IndexPereFils = 3, IndexFils = 4;

ZEM_ROUTINES_TABLE(TRelationServicesRepartition, RelationServicesRepartition,
                   RelationsServicesRepartition, ALaRelationServicesRepartition,
                   DeRelationsServicesRepartition, Courante, RelationsServicesRepartition);

// Refused unless both are services and differ. The parent becomes a head
// pointing to itself, the child a child pointing to it (each written only
// when it changes); NombreDeFils and the durations are the caller's.
bool CreerRelation(std::uint32_t pere, std::uint32_t fils);
bool AllerALaRelation(std::uint32_t pere, std::uint32_t fils);
// The parent of a child made the current service; false when it has none.
bool AllerAuPereDuService(std::uint32_t fils);
// The parent's number, or the service itself when it is no child.
std::uint32_t PereDuService(std::uint32_t service);
// The children of a parent, each made the current service (the action may
// delete it or its link), until an action answers true; positions kept.
bool ParcourirFilsDuService(std::uint32_t pere, const std::function<bool()>& action);
std::uint32_t NombreDeFilsDuService(std::uint32_t pere);

void Initialiser();
void Finaliser();

}  // namespace WinRelationServicesRepartition
}  // namespace zem
