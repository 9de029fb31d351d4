#pragma once
// The courses that contribute to each violation (table RELATIONVIOLATIONCOURS):
// a course, or a master course and its slave when the pair contributes
// together, with the weeks of the contribution, the amount it adds in each
// of them, and the weeks in which the violation would remain without it.
// The parents of the two courses are not stored: they are recomputed when
// a record is read.

#include <cstdint>
#include <functional>

#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "model/relations/WinViolation.h"

namespace zem {

struct TRelationViolationCours {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t NumeroCours;  // the master of a pair
  std::uint32_t NumeroViolation;
  std::uint32_t NumeroCoursPere;  // the course's parent, the course itself without one
  TypeDomaineHebdomadaire DomaineSiAbsent;
  std::uint8_t Bourrage;
  // The block a new relation copies as it is given.
  std::uint32_t NumeroCompliceEsclave;  // the slave of a pair; 0 otherwise
  std::uint32_t NumeroPereCompliceEsclave;
  TypeDomaineHebdomadaire DomaineContribution;
  TMesureViolationStockee Mesure;
};

// The last four fields of a relation, as a contribution gives them.
struct TBlocContribution {
  std::uint32_t NumeroCompliceEsclave = 0;
  std::uint32_t NumeroPereCompliceEsclave = 0;
  TypeDomaineHebdomadaire DomaineContribution;
  TMesureViolationStockee Mesure{};
};

namespace WinRelationViolationCours {

inline constexpr const char* NomTable = "RELATIONVIOLATIONCOURS";
inline constexpr std::uint8_t CodeTable = 0x7B;
inline constexpr std::uint32_t TailleFichier = 52;
// 3 the violation; 4 (violation, course, slave), unique; 5 (course,
// violation); 6 (slave, violation); 7 (parent, violation); 8 (slave's
// parent, violation).
inline constexpr std::uint32_t IndexViolation = 3;
inline constexpr std::uint32_t IndexCle = 4;
inline constexpr std::uint32_t IndexCours = 5;
inline constexpr std::uint32_t IndexEsclave = 6;
inline constexpr std::uint32_t IndexPere = 7;
inline constexpr std::uint32_t IndexPereEsclave = 8;
inline constexpr std::uint8_t ChampRelation = 0x06;

ZEM_ROUTINES_TABLE(TRelationViolationCours, RelationViolationCours, RelationsViolationCours,
                   ALaRelationViolationCours, DeRelationsViolationCours, Courante,
                   RelationsViolationCours);
inline void DefinirIndexRelationsViolationCours() { DefinirIndexRelationViolationCours(); }

// A new relation: false when the course or the violation is no record, or
// a slave is given that is no course; the parent taken from the course.
bool CreerRelationViolationCours(std::uint32_t cours, std::uint32_t violation,
                                 const TypeDomaineHebdomadaire& domaineSiAbsent,
                                 const TBlocContribution& bloc);
// The whole record (command 0x807B0206).
bool ModifierRelationViolationCoursCourante(const TRelationViolationCours& relation);

// ---- Walks (each record current; an action may delete it; position kept)
// The relations of a course as the contributor, then as the slave.
bool ParcourirRelationsDeCours(std::uint32_t cours, const std::function<bool()>& action);
bool ParcourirRelationsDuCoursCourant(const std::function<bool()>& action);
bool ParcourirRelationsDeViolation(std::uint32_t violation, const std::function<bool()>& action);
bool ParcourirRelationsDeLaViolationCourante(const std::function<bool()>& action);

// ---- Checks of the current record
bool VerifierCoursRelationViolationCoursCourante(bool corriger, bool signaler);
bool VerifierViolationRelationViolationCoursCourante(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinRelationViolationCours
}  // namespace zem
