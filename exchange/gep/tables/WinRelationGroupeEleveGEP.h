#pragma once
// The GEP groups of the imported students (table RELATIONGROUPEELEVEGEP): one
// link per GEP student and GEP group.
//
//   File record (12 bytes): Ident 0, the Idents of EleveGEP 4 and GroupeGEP
//   8. The old file format holds none.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationGroupeEleveGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t EleveGEP;
  std::uint32_t GroupeGEP;
};

namespace WinRelationGroupeEleveGEP {

inline constexpr std::uint8_t CodeTable = 0x52;
inline constexpr std::uint32_t TailleFichier = 12;
// Indexes: 3 (EleveGEP, GroupeGEP), unique; 4 (GroupeGEP, EleveGEP).
inline constexpr std::uint32_t IndexEleve = 3, IndexGroupe = 4;
inline constexpr int DecrireEleveGEP = 3, DecrireGroupeGEP = 4;

ZEM_ROUTINES_TABLE(TRelationGroupeEleveGEP, RelationGroupeEleveGEP, RelationsGroupeEleveGEP,
                   ALaRelationGroupeEleveGEP, DeRelationsGroupeEleveGEP, Courante,
                   RelationsGroupeEleveGEP);
ZEM_CHAMP_TABLE(EleveGEP, RelationGroupeEleveGEP, Courante);
ZEM_CHAMP_TABLE(GroupeGEP, RelationGroupeEleveGEP, Courante);

bool AllerALaRelationGroupeEleveGEP(std::uint32_t eleveGEP, std::uint32_t groupeGEP);
// Under 0x80520100: false, nothing pushed, when the student or the group is
// no record; false when the link exists.
bool CreerRelationGroupeEleveGEP(std::uint32_t eleveGEP, std::uint32_t groupeGEP);
// The students of a group, each current with its link; the groups of a
// student likewise; until an action answers true. The links are taken
// before the first action runs, so that an action may delete the one it
// visits; positions kept.
bool ParcourirElevesGEPDeGroupeGEP(std::uint32_t groupeGEP, const std::function<bool()>& action);
bool ParcourirElevesGEPDeGroupeGEPCourant(const std::function<bool()>& action);
bool ParcourirGroupesGEPDEleveGEP(std::uint32_t eleveGEP, const std::function<bool()>& action);
// A walk's action that goes on: the current link deleted.
bool SupprimerRelationCouranteParAction();

void Initialiser();
void Finaliser();

}  // namespace WinRelationGroupeEleveGEP
}  // namespace zem
