#pragma once
// The subjects of groups (table RELATIONGROUPEMATIERE): a group may be tied
// to the one subject it was formed for. At most one record per group; a
// record goes with its group and with its subject, and a different subject
// means another record.
//
//   File record (12 bytes): Ident 0, Idents of Groupe 4 and Matiere 8.
//   Old-format files before version 10: 8 bytes, the places of the group and
//   of the subject in their sections.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationGroupeMatiere {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Groupe;
  std::uint32_t Matiere;
};

namespace WinRelationGroupeMatiere {

inline constexpr const char* NomTable = "RELATIONGROUPEMATIERE";
inline constexpr std::uint8_t CodeTable = 0x54;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3: Groupe, unique (one subject per group).
inline constexpr std::uint32_t IndexGroupe = 3;
inline constexpr int DecrireGroupe = 3, DecrireMatiere = 4;

// The common pattern: DeclarerTableRelationGroupeMatiere,
// InsererRelationGroupeMatiereCourante, SupprimerRelationGroupeMatiereCourante
// (force changes nothing), VerifierRelationGroupeMatiereCourante (the group,
// then the subject, neither a default record; nothing to fall back on),
// VerifierTableRelationGroupeMatiere, DecrireRelationGroupeMatiereCourante,
// FusionnerRelationsGroupeMatiere (a group of the target that has a subject
// keeps it), LireRelationsGroupeMatiereAncienFormat...
ZEM_ROUTINES_TABLE(TRelationGroupeMatiere, RelationGroupeMatiere, RelationsGroupeMatiere,
                   ALaRelationGroupeMatiere, DeRelationsGroupeMatiere, Courante,
                   RelationsGroupeMatiere);
ZEM_CHAMP_TABLE(Groupe, RelationGroupeMatiere, Courante);
ZEM_CHAMP_TABLE(Matiere, RelationGroupeMatiere, Courante);
ZEM_REFERENCE_TABLE(Groupe, Groupe, RelationGroupeMatiere, RelationsGroupeMatiere, Courante);
ZEM_REFERENCE_TABLE(Matiere, Matiere, RelationGroupeMatiere, RelationsGroupeMatiere, Courante);

// The link of a group (of the current group) made current.
bool AllerALaRelationGroupeMatiereDuGroupe(std::uint32_t groupe);
bool AllerALaRelationGroupeMatiereDuGroupeCourant();
// A link (current when made): refused, nothing pushed, for a missing or
// default group or subject; false when the group has a subject.
bool CreerRelationGroupeMatiere(std::uint32_t groupe, std::uint32_t matiere);
// The groups of a subject (of the current subject): its links in record
// order, each live group made current (a link whose group is missing is
// passed over); the groups' position kept.
bool ParcourirGroupesDeMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirGroupesDeLaMatiereCourante(const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinRelationGroupeMatiere
}  // namespace zem
