#pragma once
// The subject-formation relations a forecast structure groups (table
// RELATIONSTRUCTUREMATIEREMEF): a relation belongs to at most one structure
// per kind of duration; a pair is recorded once.
//
//   File record (12 bytes): Ident 0, Idents of the structure 4 and of the
//   relation 8. Old-format files before version 10: 8 bytes, both as places
//   of their old sections.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationStructureMatiereMEF {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t StructurePRV;
  std::uint32_t RelationMatiereMEF;
};

namespace WinRelationStructureMatiereMEF {

inline constexpr const char* NomTable = "RELATIONSTRUCTUREMATIEREMEF";
inline constexpr std::uint8_t CodeTable = 0x6C;
inline constexpr std::uint32_t TailleFichier = 12, TailleAvant10 = 8;
inline constexpr std::uint32_t IndexStructureRelation = 3, IndexRelationStructure = 4;

ZEM_ROUTINES_TABLE(TRelationStructureMatiereMEF, RelationStructureMatiereMEF,
                   RelationsStructureMatiereMEF, ALaRelationStructureMatiereMEF,
                   DeRelationsStructureMatiereMEF, Courante, RelationsStructureMatiereMEF);

// False when the structure or the relation is missing, or the pair exists.
bool CreerRelationStructureMatiereMEF(std::uint32_t structure, std::uint32_t relation);
bool AllerALaRelationStructureMatiereMEF(std::uint32_t structure, std::uint32_t relation);
bool SupprimerRelationStructureMatiereMEFAction();
// A relation's links, each made current with its structure; a structure's,
// each with its relation (and with its formation). The action may delete
// the link it is given.
bool ParcourirStructuresDeLaRelationMatiereMEF(std::uint32_t relation,
                                               const std::function<bool()>& action);
bool ParcourirStructuresDeLaRelationMatiereMEFCourante(const std::function<bool()>& action);
bool ParcourirRelationsMatiereMEFDeLaStructurePRV(std::uint32_t structure,
                                                  const std::function<bool()>& action);
bool ParcourirRelationsMatiereMEFDeLaStructurePRVCourante(const std::function<bool()>& action);
bool ParcourirMEFDeLaStructurePRV(std::uint32_t structure, const std::function<bool()>& action);
bool ParcourirMEFDeLaStructurePRVCourante(const std::function<bool()>& action);
std::uint32_t NombreDeRelationsMatiereMEFDeLaStructurePRV(std::uint32_t structure);
std::uint32_t NombreDeRelationsMatiereMEFDeLaStructurePRVCourante();
bool EstSeuleRelationDeLaStructurePRVCourante();
// The first relation linked to a structure (index order); 0 for none.
std::uint32_t PremiereRelationDeLaStructurePRV(std::uint32_t structure);

// Action on a link of the current relation (its structure current): a
// structure left with no other relation is deleted (with the link), else
// the link alone. Answers false.
bool DetacherStructureAction();
// The current relation leaves every structure it belongs to.
void DetacherRelationMatiereMEFCouranteDesStructuresPRV();
// Every structure link of a relation moved to another relation (the first
// daughter of a mother takes over her structures).
void RemplacerRelationDesLiensStructure(std::uint32_t ancienne, std::uint32_t nouvelle);

// The current structure linked to the relations switched on of its subject
// and modality in the formations of its level (in their codes' order).
void RattacherRelationsMatiereMEFALaStructurePRVCourante();
void RattacherRelationsMatiereMEFAuxStructuresPRV();
// After an old-format base earlier than 9.0.0 is read.
void TerminerLectureRelationsStructureMatiereMEFAncienFormat();

// The current relation after its establishment duration of a kind changed:
// its structure of that kind emptied of its plans, deleted when it was its
// only relation (and the relation attached again), otherwise left for the
// structure of the new duration, or the link deleted when the duration is 0.
void MettreAJourStructuresDureeRelationMatiereMEFCourante(std::uint8_t genre);
// The current relation after its discipline changed from `ancienne` to
// `nouvelle`: each of its structures follows it, alone, or it moves.
void ChangerDisciplineStructuresRelationMatiereMEFCourante(std::uint32_t ancienne,
                                                           std::uint32_t nouvelle);
// The current relation after its subject, weighting or election modality
// changed, for each kind of duration it is taught in: it joins the
// structure of its new values when there is one (its old structure, left
// without relation, deleted); otherwise its old structure, when it was
// alone there, takes the new values with its plans; otherwise it leaves for
// a new structure of its values.
void SuivreValeursStructuresRelationMatiereMEFCourante();
// The current relation's link of a kind it is taught in moved to the current
// structure (its old structure deleted when it held no other relation);
// nothing when it has no such link. False when nothing moved.
bool DeplacerRelationVersStructurePRVCourante(std::uint8_t genre);
// The class and group plans of the current relation's structures of the
// class kind (`classe`) and the split kind (`dedoublee`) emptied.
void ViderStructuresRelationMatiereMEFCourante(bool classe, bool dedoublee);
// After a change of the relation's headcount (class and split structures)
// or of its students per group (split structures).
void ViderStructuresClassesEtGroupesRelationMatiereMEFCourante();
void ViderStructuresGroupesRelationMatiereMEFCourante();

// The check of activation alone on every link.
bool VerifierActivationRelationsStructureMatiereMEF(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinRelationStructureMatiereMEF
}  // namespace zem
