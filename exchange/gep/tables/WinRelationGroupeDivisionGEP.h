#pragma once
// The structure of the imported groups (table RELATIONGROUPEDIVISIONGEP): a
// group link ties a GEP group to a GEP division; a part link ties a GEP
// division that is a part of a class to the division it is a part of (its
// GroupeGEP then names that division, its DivisionGEP the part).
//
//   File record (16 bytes): Ident 0, EstGroupe 4, three bytes unused, the
//   Ident of the group (or of the division) 8, of the division 12.
//   Old-format files before version 10 (no Ident; both sides the places of
//   their records in the old file), 12 bytes: EstGroupe 0, the group or the
//   division 4, the division 8.

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TRelationGroupeDivisionGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  bool EstGroupe;           // a group link (else a part link)
  std::uint32_t GroupeGEP;  // a GEP group, or the division of a part, by EstGroupe
  std::uint32_t DivisionGEP;
};

namespace WinRelationGroupeDivisionGEP {

inline constexpr std::uint8_t CodeTable = 0x56;
inline constexpr std::uint32_t TailleFichier = 16;
// Indexes: 3 (EstGroupe, GroupeGEP, DivisionGEP), unique; 4 (EstGroupe,
// DivisionGEP, GroupeGEP).
inline constexpr std::uint32_t IndexGroupe = 3, IndexDivision = 4;
inline constexpr int DecrireEstGroupe = 3, DecrireGroupeGEP = 4, DecrireDivisionGEP = 5;

ZEM_ROUTINES_TABLE(TRelationGroupeDivisionGEP, RelationGroupeDivisionGEP,
                   RelationsGroupeDivisionGEP, ALaRelationGroupeDivisionGEP,
                   DeRelationsGroupeDivisionGEP, Courante, RelationsGroupeDivisionGEP);
ZEM_CHAMP_TABLE(EstGroupe, RelationGroupeDivisionGEP, Courante);
ZEM_CHAMP_TABLE(GroupeGEP, RelationGroupeDivisionGEP, Courante);
ZEM_CHAMP_TABLE(DivisionGEP, RelationGroupeDivisionGEP, Courante);

bool AllerALaRelationGroupeDivisionGEP(bool estGroupe, std::uint32_t groupeOuDivision,
                                       std::uint32_t divisionGEP);
// Under 0x80560100: false, nothing pushed, when the second side is no GEP
// group (a group link) or no GEP division (a part link), or the division is
// none; false when the link exists.
bool CreerRelationGroupeDivisionGEP(bool estGroupe, std::uint32_t groupeOuDivision,
                                    std::uint32_t divisionGEP);

// The current GEP division, when it is a part, replaced by the division it
// belongs to (that of its first part link); true only when it moved.
bool AllerALaDivisionGEPDePartieCourante();
bool AllerALaDivisionGEPDePartie(std::uint32_t divisionGEP);
// The division a part belongs to; 0 when none; position of the divisions kept.
std::uint32_t NumeroDivisionGEPDePartie(std::uint32_t divisionGEP);

// Walks, the record of the other side current with its link, until an action
// answers true; the links are taken before the first action runs, so that an
// action may delete the one it visits; positions kept.
bool ParcourirGroupesGEPDeDivisionGEP(std::uint32_t divisionGEP,
                                      const std::function<bool()>& action);
bool ParcourirGroupesGEPDeDivisionGEPCourante(const std::function<bool()>& action);
bool ParcourirDivisionsGEPDeGroupeGEP(std::uint32_t groupeGEP, const std::function<bool()>& action);
bool ParcourirDivisionsGEPDeGroupeGEPCourant(const std::function<bool()>& action);
// The parts of a division, each current in the divisions.
bool ParcourirPartiesDeDivisionGEP(std::uint32_t divisionGEP, const std::function<bool()>& action);
bool ParcourirPartiesDeDivisionGEPCourante(const std::function<bool()>& action);
// Each division the current GEP service is given to: its division, or each
// division of its group (a part standing for the division it belongs to, so
// that a division may come more than once); positions of the divisions and
// of the links kept.
bool ParcourirDivisionsGEPDuServiceGEPCourant(const std::function<bool()>& action);
std::uint32_t NombreDeDivisionsGEPDuGroupeGEPCourant();
std::string TexteEstGroupeRelationCourante();
// A walk's action that goes on: the current link deleted.
bool SupprimerRelationCouranteParAction();

void Initialiser();
void Finaliser();

}  // namespace WinRelationGroupeDivisionGEP
}  // namespace zem
