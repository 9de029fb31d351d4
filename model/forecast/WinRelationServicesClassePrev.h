#pragma once
// The father-son links of the services of planned classes (table
// RELATIONSERVICESCLASSEPREV): a son stands for one of the groups among
// which a planned class is divided for its father's subject; it has
// exactly one link, to its father.
//
//   File record (12 bytes): Ident 0, Idents of the father 4 and the son 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationServicesClassePrev {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t ServicePere;
  std::uint32_t ServiceFils;
};

namespace WinRelationServicesClassePrev {

inline constexpr const char* NomTable = "RELATIONSERVICESCLASSEPREV";
inline constexpr std::uint8_t CodeTable = 0x89;
inline constexpr std::uint32_t TailleFichier = 12;
inline constexpr std::uint32_t IndexPereFils = 3, IndexFils = 4;

ZEM_ROUTINES_TABLE(TRelationServicesClassePrev, RelationServicesClassePrev,
                   RelationsServicesClassePrev, ALaRelationServicesClassePrev,
                   DeRelationsServicesClassePrev, Courante, RelationsServicesClassePrev);

// Refused unless both are services; the services are not changed.
bool CreerRelationServicesClassePrev(std::uint32_t pere, std::uint32_t fils);
bool AllerALaRelationServicesClassePrev(std::uint32_t pere, std::uint32_t fils);
// The link of a son made current and its father the current service.
bool AllerAuServicePere(std::uint32_t fils);
bool AllerAuServicePereDuServiceClassePrevCourant();
// The father of a service, position kept; 0 for a father or a lone service.
std::uint32_t ServicePereDuServiceClassePrev(std::uint32_t service);
std::uint32_t ServicePereDuServiceClassePrevCourant();
// The sons of a father, each link and son made current; the positions of
// both tables kept; the first true ends the walk.
bool ParcourirServicesFils(std::uint32_t pere, const std::function<bool()>& action);
bool ParcourirServicesFilsDuServiceClassePrevCourant(const std::function<bool()>& action);
std::uint32_t NombreDeServicesFils(std::uint32_t pere);
std::uint32_t NombreDeServicesFilsDuServiceClassePrevCourant();

void Initialiser();
void Finaliser();

}  // namespace WinRelationServicesClassePrev
}  // namespace zem
