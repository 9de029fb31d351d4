#pragma once
// The links between the structures of next year's planned classes (table
// STRUCTURECLASSEPREV) and the services of planned classes they group
// (table SERVICECLASSEPREV): a service is linked once to a structure; a
// structure may group the services of several planned classes taught
// together. A link goes with its structure and with its service.
//
// What the structures read of a service of a planned class (its durations,
// subject, weighting, planned class, children...) goes through ServicesClassePrev
// below, which the services' own unit installs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

struct TRelationStructureServiceClassePrev {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t StructureClassePrev;  // record number of a structure
  std::uint32_t ServiceClassePrev;    // record number of a service of a planned class
};

namespace WinRelationStructureServiceClassePrev {

inline constexpr const char* NomTable = "RELATIONSTRUCTURESERVICECLASSEPREV";
inline constexpr const char* NomTableServices = "SERVICECLASSEPREV";
inline constexpr std::uint8_t CodeTable = 0x8C;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3: structure then service, unique (the services of a structure in
// record order); index 4: service then structure (the structures of a service).
inline constexpr std::uint32_t IndexStructureService = 3;
inline constexpr std::uint32_t IndexServiceStructure = 4;
inline constexpr int DecrireStructure = 3, DecrireService = 4;

// The common pattern: DeclarerTableRelationStructureServiceClassePrev,
// DefinirIndexRelationStructureServiceClassePrev,
// InsererRelationStructureServiceClassePrevCourante,
// SupprimerRelationStructureServiceClassePrevCourante (Forcer changes nothing),
// VerifierRelationStructureServiceClassePrevCourante (the structure, then the
// service; nothing can be mended: the link goes),
// DecrireRelationStructureServiceClassePrevCourante,
// FusionnerRelationsStructureServiceClassePrev (a link already in the target
// stands for its copy)...
ZEM_ROUTINES_TABLE(TRelationStructureServiceClassePrev, RelationStructureServiceClassePrev,
                   RelationsStructureServiceClassePrev, ALaRelationStructureServiceClassePrev,
                   DeRelationsStructureServiceClassePrev, Courante,
                   RelationsStructureServiceClassePrev);
ZEM_CHAMP_TABLE(StructureClassePrev, RelationStructureServiceClassePrev, Courante);
ZEM_CHAMP_TABLE(ServiceClassePrev, RelationStructureServiceClassePrev, Courante);
// VerifierStructureRelationStructureServiceClassePrevCourante,
// VerifierServiceRelationStructureServiceClassePrevCourante and the walks of
// the links of a structure, of a service.
ZEM_REFERENCE_TABLE(Structure, StructureClassePrev, RelationStructureServiceClassePrev,
                    RelationsStructureServiceClassePrev, Courante);
ZEM_REFERENCE_TABLE(Service, ServiceClassePrev, RelationStructureServiceClassePrev,
                    RelationsStructureServiceClassePrev, Courante);

// A new link (then current): refused, untraced, unless the structure and
// the service exist; false when they are linked already.
bool CreerRelationStructureServiceClassePrev(std::uint32_t structure, std::uint32_t service);
// The link of a structure and a service made current (position not kept).
bool AllerALaRelationStructureServiceClassePrev(std::uint32_t structure, std::uint32_t service);

// The first leaf service of a structure: the first service linked to it (in
// the order of index 3) that has no child service; 0 when none.
std::uint32_t PremierServiceDeStructure(std::uint32_t structure);
// That service made the current service of a planned class; the link's
// position kept. False when the structure has none.
bool AllerAuServiceClassePrevDeStructure(std::uint32_t structure);

// For each link of a structure (index 3), the link and its service made
// current, the action called until it answers true (the answer); positions
// of the links and services kept. The current structure: that of the table
// of structures.
bool ParcourirServicesDeStructure(std::uint32_t structure, const std::function<bool()>& action);
bool ParcourirServicesDeLaStructureCourante(const std::function<bool()>& action);
// For each link of a service (index 4), the link and its structure made
// current; the same way. The current service: that of the services' table.
bool ParcourirStructuresDeServiceClassePrev(std::uint32_t service,
                                            const std::function<bool()>& action);
bool ParcourirStructuresDuServiceClassePrevCourant(const std::function<bool()>& action);
// The same walks calling a method of an object with an integer of the caller's.
using TMethode = std::function<bool(std::int32_t valeur)>;
bool ParcourirServicesDeStructureMethode(std::uint32_t structure, const TMethode& methode,
                                         std::int32_t valeur);
bool ParcourirStructuresDeServiceClassePrevMethode(std::uint32_t service, const TMethode& methode,
                                                   std::int32_t valeur);
bool ParcourirStructuresDuServiceClassePrevCourantMethode(const TMethode& methode,
                                                          std::int32_t valeur);
std::uint32_t NombreDeServicesDeStructure(std::uint32_t structure);
std::uint32_t NombreDeServicesDeLaStructureCourante();
// The services linked to a structure, in the order of the links' record
// numbers (the order they were made in); positions kept.
std::vector<std::uint32_t> ServicesDeStructure(std::uint32_t structure);

// What the structures read of a service of a planned class.
struct TServiceClassePrevLu {
  std::uint32_t ClassePrev = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Discipline = 0;
  std::uint32_t Ponderation = 0;
  std::uint8_t ModaliteDElection = 0;
  // By kind of duration: 0 the whole class, 1 split in two, 2 reduced groups.
  std::int32_t Durees[3] = {0, 0, 0};
  std::int32_t Effectif = 0;
  // The smallest group size of the service's subject-MEF relations; 0 for none.
  std::int32_t EffectifParGroupe = 0;
  bool Desactive = false;
  std::uint32_t NombreDeFils = 0;
};
struct TServicesClassePrev {
  // The fields of a service (zeros for a number that is no service).
  std::function<TServiceClassePrevLu(std::uint32_t service)> Lire;
  // The level, the name and the rank in the name order of a planned class.
  std::function<std::uint32_t(std::uint32_t classe)> NiveauClassePrev;
  std::function<std::string(std::uint32_t classe)> NomClassePrev;
  std::function<std::uint32_t(std::uint32_t classe)> RangClassePrev;
  // A duration weighted by a weighting.
  std::function<std::int32_t(std::int32_t duree, std::uint32_t ponderation)> Ponderer;
  // Each subject-MEF relation of a service made current until the action
  // answers true (the answer).
  std::function<bool(std::uint32_t service, const std::function<bool()>& action)>
      ParcourirRelationsMatiereMEF;
};
inline TServicesClassePrev ServicesClassePrev;
// Until the services of planned classes are built: a service has no child,
// no duration, subject, class nor head count; a class no level nor name and
// its own number as its rank; a weighting leaves a duration as it is; a
// service has no subject-MEF relation.
TServicesClassePrev ServicesClassePrevParDefaut();

void Initialiser();
void Finaliser();

}  // namespace WinRelationStructureServiceClassePrev
}  // namespace zem
