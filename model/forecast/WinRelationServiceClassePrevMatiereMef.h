#pragma once
// The subject-formation relations a service of a planned class stands for
// (table RELATIONSERVICECLASSEPREVMATIEREMEF): one service may carry the
// relations of several formations when their values coincide, covering the
// students of those formations together.
//
//   File record (12 bytes): Ident 0, Idents of the service 4 and of the
//   subject-formation relation 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TRelationServiceClassePrevMatiereMef {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t ServiceClassePrev;
  std::uint32_t RelationMatiereMef;
};

namespace WinRelationServiceClassePrevMatiereMef {

inline constexpr const char* NomTable = "RELATIONSERVICECLASSEPREVMATIEREMEF";
inline constexpr std::uint8_t CodeTable = 0x8A;
inline constexpr std::uint32_t TailleFichier = 12;
inline constexpr std::uint32_t IndexServiceRelation = 3, IndexRelationService = 4;

ZEM_ROUTINES_TABLE(TRelationServiceClassePrevMatiereMef, RelationServiceClassePrevMatiereMef,
                   RelationsServiceClassePrevMatiereMef, ALaRelationServiceClassePrevMatiereMef,
                   DeRelationsServiceClassePrevMatiereMef, Courante,
                   RelationsServiceClassePrevMatiereMef);

// Refused unless both exist; false for a pair already linked.
bool CreerRelationServiceClassePrevMatiereMef(std::uint32_t service, std::uint32_t relation);
// Links the current service and the current relation; answers false.
bool CreerRelationAction();
bool SupprimerRelationAction();
bool AllerALaRelationServiceClassePrevMatiereMef(std::uint32_t service, std::uint32_t relation);
// The links of a relation, each link and its service made current; the
// links of a service, each link and its relation made current (and, for
// the MEF walks, the relation's formation). Positions kept; an action may
// delete the link it visits; the first true ends the walk.
bool ParcourirServicesClassePrevDeLaRelationMatiereMEF(std::uint32_t relation,
                                                       const std::function<bool()>& action);
bool ParcourirServicesClassePrevDeLaRelationMatiereMEFCourante(
    const std::function<bool()>& action);
bool ParcourirRelationsMatiereMEFDuServiceClassePrev(std::uint32_t service,
                                                     const std::function<bool()>& action);
bool ParcourirRelationsMatiereMEFDuServiceClassePrevCourant(const std::function<bool()>& action);
bool ParcourirMEFDuServiceClassePrev(std::uint32_t service, const std::function<bool()>& action);
bool ParcourirMEFDuServiceClassePrevCourant(const std::function<bool()>& action);
std::uint32_t NombreDeRelationsDuServiceClassePrev(std::uint32_t service);
std::uint32_t NombreDeRelationsDuServiceClassePrevCourant();
bool AjouterRelationServiceAction(TListeNumeros& liste);

void Initialiser();
void Finaliser();

}  // namespace WinRelationServiceClassePrevMatiereMef
}  // namespace zem
