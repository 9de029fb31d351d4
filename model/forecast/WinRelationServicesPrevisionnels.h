#pragma once
// The father-son links of next year's services (table
// RELATIONSERVICESPREVISIONNELS): one record per son, naming its father. A
// link made turns the son's record into a son of that father; a link
// removed makes the son a lone father again.
//
//   File record (12 bytes): Ident 0, Idents of the father 4 and the son 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationServicesPrevisionnels {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t NumeroServicePere;
  std::uint32_t NumeroServiceFils;
};

namespace WinRelationServicesPrevisionnels {

inline constexpr const char* NomTable = "RELATIONSERVICESPREVISIONNELS";
inline constexpr std::uint8_t CodeTable = 0x72;
inline constexpr std::uint32_t TailleFichier = 12;
inline constexpr std::uint32_t IndexPereFils = 3, IndexFils = 4;

ZEM_ROUTINES_TABLE(TRelationServicesPrevisionnels, RelationServicesPrevisionnels,
                   RelationsServicesPrevisionnels, ALaRelationServicesPrevisionnels,
                   DeRelationsServicesPrevisionnels, Courante, RelationsServicesPrevisionnels);

// Refused unless both are services (and differ); the father made a father
// naming itself, the son a son naming the father. NombreDeFils is the
// caller's.
bool CreerRelationServicesPrevisionnels(std::uint32_t pere, std::uint32_t fils);
bool AllerALaRelationServicesPrevisionnels(std::uint32_t pere, std::uint32_t fils);
// The father of a son made the current service; false when it has none.
bool AllerAuServicePereDuServicePrevisionnel(std::uint32_t fils);
bool AllerAuServicePereDuServicePrevisionnelCourant();
// The sons of a father, each made the current service (inactive ones
// passed over with `actifsSeuls`), until the action answers true; the
// action may delete the son or its link. Positions kept.
bool ParcourirServicesFils(std::uint32_t pere, const std::function<bool()>& action,
                           bool actifsSeuls);
bool ParcourirServicesFilsDuServicePrevisionnelCourant(const std::function<bool()>& action,
                                                       bool actifsSeuls);
std::uint32_t NombreDeServicesFils(std::uint32_t pere);

void Initialiser();
void Finaliser();

}  // namespace WinRelationServicesPrevisionnels
}  // namespace zem
