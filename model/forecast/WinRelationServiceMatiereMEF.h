#pragma once
// Which subject-formation relations a forecast service stands for (table
// RELATIONSERVICEMATIEREMEF): through which formations of its class the
// service is due. A pair is recorded once.
//
//   File record (12 bytes): Ident 0, Idents of the service 4 and of the
//   relation 8. Old-format files before version 10: 8 bytes, both as places
//   of their old sections.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationServiceMatiereMEF {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t ServicePrevisionnel;
  std::uint32_t RelationMatiereMEF;
};

namespace WinRelationServiceMatiereMEF {

inline constexpr const char* NomTable = "RELATIONSERVICEMATIEREMEF";
inline constexpr std::uint8_t CodeTable = 0x76;
inline constexpr std::uint32_t TailleFichier = 12, TailleAvant10 = 8;
inline constexpr std::uint32_t IndexServiceRelation = 3, IndexRelationService = 4;
inline constexpr std::uint8_t ChampRelationMatiereMEF = 0x02;

ZEM_ROUTINES_TABLE(TRelationServiceMatiereMEF, RelationServiceMatiereMEF,
                   RelationsServiceMatiereMEF, ALaRelationServiceMatiereMEF,
                   DeRelationsServiceMatiereMEF, Courante, RelationsServiceMatiereMEF);
ZEM_MODIFIER_TABLE(RelationMatiereMEF, RelationServiceMatiereMEF, Courante,
                   ChampRelationMatiereMEF);

bool ExisteRelationServiceMatiereMEF(std::uint32_t service, std::uint32_t relation);
bool CreerRelationServiceMatiereMEF(std::uint32_t service, std::uint32_t relation);
// The links of a relation, each made current with its service; the links of
// a service, each made current with its relation. The action may delete the
// link it is given.
bool ParcourirServicesDeLaRelationMatiereMEF(std::uint32_t relation,
                                             const std::function<bool()>& action);
bool ParcourirRelationsMatiereMEFDuService(std::uint32_t service,
                                           const std::function<bool()>& action);
bool ParcourirRelationsMatiereMEFDuServiceCourant(const std::function<bool()>& action);
bool ParcourirServicesDeLaRelationMatiereMEFCourante(const std::function<bool()>& action);
// The links of a service, each made current with its relation and the
// relation's formation (the formations' position kept too).
bool ParcourirRelationsEtMEFDuService(std::uint32_t service, const std::function<bool()>& action);
bool ParcourirRelationsService(const std::function<bool()>& action);
// Links the current service to the first relation of a formation that is
// compatible with it (a leaf of its subject, election mode and weighting,
// and with `avecDurees` its minutes) and linked to no service of its class
// yet.
bool LierServiceCourantAuxRelationsMatiereMEF(std::uint32_t mef, bool avecDurees);

// The whole table's check: every link's references, then, class by class
// (the default class aside), the links of the class's services to
// relations of a formation the class no longer follows. Those are counted
// as faults and deleted only when `corriger` asks it.
bool VerifierTable(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinRelationServiceMatiereMEF
}  // namespace zem
