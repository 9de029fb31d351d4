#pragma once
// The optional subjects of the imported students (table
// RELATIONMATIEREELEVEGEP): one link per GEP student, rank among its options
// (from 1) and GEP subject. Copied by the conversion of a base only.
//
//   File record (16 bytes): Ident 0, Rang 4, the Idents of EleveGEP 8 and
//   MatiereGEP 12. Old-format files before version 10 (no Ident; both sides
//   the places of their records in the old file), 12 bytes: Rang 0, EleveGEP
//   4, MatiereGEP 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationMatiereEleveGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::int32_t Rang;  // from 1
  std::uint32_t EleveGEP;
  std::uint32_t MatiereGEP;
};

namespace WinRelationMatiereEleveGEP {

inline constexpr std::uint8_t CodeTable = 0x51;
inline constexpr std::uint32_t TailleFichier = 16;
inline constexpr std::uint32_t IndexEleve = 3;  // (EleveGEP, Rang, MatiereGEP), unique
inline constexpr std::uint8_t ChampMatiereGEP = 0x02;
inline constexpr int DecrireRang = 3, DecrireEleveGEP = 4, DecrireMatiereGEP = 5;

ZEM_ROUTINES_TABLE(TRelationMatiereEleveGEP, RelationMatiereEleveGEP, RelationsMatiereEleveGEP,
                   ALaRelationMatiereEleveGEP, DeRelationsMatiereEleveGEP, Courante,
                   RelationsMatiereEleveGEP);
ZEM_CHAMP_TABLE(Rang, RelationMatiereEleveGEP, Courante);
ZEM_CHAMP_TABLE(EleveGEP, RelationMatiereEleveGEP, Courante);
ZEM_CHAMP_TABLE(MatiereGEP, RelationMatiereEleveGEP, Courante);
// Refused for a number that is no GEP subject.
ZEM_MODIFIER_TABLE(MatiereGEP, RelationMatiereEleveGEP, Courante, ChampMatiereGEP);

bool AllerALaRelationMatiereEleveGEP(std::uint32_t eleveGEP, std::int32_t rang,
                                     std::uint32_t matiereGEP);
// Under 0x80510100: false, nothing pushed, when the rank is below 1 (the
// walk of a student's subjects, and so its deletion, starts at rank 1) or
// the student or the subject is no record; false when the link exists.
bool CreerRelationMatiereEleveGEP(std::int32_t rang, std::uint32_t eleveGEP,
                                  std::uint32_t matiereGEP);
// The students of a GEP subject, each current, in link order; the subjects
// of a student, each current, in rank order. The links are taken before the
// first action runs, so that an action may delete the one it visits;
// positions kept.
bool ParcourirElevesGEPDeMatiereGEP(std::uint32_t matiereGEP, const std::function<bool()>& action);
bool ParcourirElevesGEPDeMatiereGEPCourante(const std::function<bool()>& action);
bool ParcourirMatieresGEPDEleveGEP(std::uint32_t eleveGEP, const std::function<bool()>& action);
// A walk's action that goes on: the current link deleted.
bool SupprimerRelationMatiereEleveGEPCouranteAction();

void Initialiser();
void Finaliser();

}  // namespace WinRelationMatiereEleveGEP
}  // namespace zem
