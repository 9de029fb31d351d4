#pragma once
// The courses of the current base whose evaluation may be stale outside a
// calculation: a change of a course, or of a resource's courses, marks
// them, and what shows a course's count of possible places has the course
// evaluated again on the engine's model of the base before it reads the
// count. The count is written into the course record, which keeps it in the
// base. A calculation keeps its own set on its own model; these marks wait
// meanwhile, and while any long piece of work runs.

#include <cstdint>

#include "framework/Ensemble.h"

namespace zem::ReevaluationDeLaBase {

// A teaching course marked (a child course: its father); nothing for a
// class council or a number no course holds.
void AjouterCours(std::uint32_t cours);
void AjouterCoursCourant();
// Every teaching course a resource (link genre, record number) and the
// resources linked to it (its class, its parts, the groups holding them)
// hold during the weeks, marked.
void AjouterCoursDesRessourcesLiees(std::uint8_t genre, std::uint32_t ressource,
                                    const TypeDomaineHebdomadaire& semaines);
// Every teaching course of the base marked.
void MarquerTousCours();
bool EstMarque(std::uint32_t cours);
// The marks of the current base dropped.
void Vider();

// The course evaluated now over the weeks of its periods that the displayed
// weeks meet, and its count of possible places written into its record
// (with its father's children, each child's evaluation is its father's);
// false for a course the engine does not evaluate. Its mark goes.
bool EvaluerCours(std::uint32_t cours);
// When the course is marked (and no long piece of work runs): it is
// evaluated, and with it every other course marked, on one reading of the
// model.
void ReevaluerCoursSiMarque(std::uint32_t cours);

void Initialiser();
void Finaliser();

}  // namespace zem::ReevaluationDeLaBase
