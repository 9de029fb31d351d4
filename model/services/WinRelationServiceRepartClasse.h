#pragma once
// The classes a distribution service is taught to (table
// RELATIONSERVICEREPARTCLASSE): a class is linked at most once to a
// service, and never the default class.
//
//   File record (12 bytes): Ident 0, Idents of the service 4 and the class 8.
//   Old-format files before version 10: 8 bytes, the places of the service
//   0 and of the class 4 in the old file.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

struct TRelationServiceRepartClasse {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t ServiceRepart;
  std::uint32_t Classe;
};

namespace WinRelationServiceRepartClasse {

inline constexpr const char* NomTable = "RELATIONSERVICEREPARTCLASSE";
inline constexpr std::uint8_t CodeTable = 0x74;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3 (service, class) unique; index 4 (class, service).
inline constexpr std::uint32_t IndexServiceClasse = 3, IndexClasseService = 4;

ZEM_ROUTINES_TABLE(TRelationServiceRepartClasse, RelationServiceRepartClasse,
                   RelationsServiceRepartClasse, ALaRelationServiceRepartClasse,
                   DeRelationsServiceRepartClasse, Courante, RelationsServiceRepartClasse);

// False unless the service exists and the class exists and is not the
// default class (and is not linked to the service yet).
bool CreerRelation(std::uint32_t service, std::uint32_t classe);
bool AllerALaRelation(std::uint32_t service, std::uint32_t classe);
// The services of a class, each made the current service; the classes of a
// service in class-number order, each made the current class. The action
// may delete the link; positions kept.
bool ParcourirServicesDeLaClasse(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirClassesDuService(std::uint32_t service, const std::function<bool()>& action);
bool ParcourirClassesDuServiceCourant(const std::function<bool()>& action);
// The classes of a service in link order.
std::vector<std::uint32_t> ClassesDuService(std::uint32_t service);

// The last Ident of a base kept aside and put back around a rebuild.
void SauverDernierIdent(std::int32_t base);
void RestaurerDernierIdent(std::int32_t base);

void Initialiser();
void Finaliser();

}  // namespace WinRelationServiceRepartClasse
}  // namespace zem
