#pragma once
// The violations the engine keeps on its model, and the VIOLATION and
// RELATIONVIOLATIONCOURS tables of the current base: written back when a
// run writes its placements, read into a new manager when the model is
// read. The tables hold the default violation exactly while the base keeps
// its violations.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "solver/placement/violations/WinGestionViolationBase.h"

namespace zem::ViolationsDeLaBase {

// Whether the current base keeps its violations (its default violation
// exists).
bool BaseAvecViolations();

// The manager's violations (those passed in some week) and their
// contributions written into the tables, in place of what they held, under
// one journal; a manager that is off empties them. False, with the tables as
// they were, when a record could not be written.
bool EcrireViolations(const TGestionViolationsBase& gestion);

// Whether a subject is relaxed for a class under the relaxation of a rule's
// code: the base's tick (none without the table).
bool MatiereAssouplie(std::uint8_t type, std::uint32_t classe, std::uint32_t matiere);

// The tables' violations read into a manager on the model of the same
// base: it is switched on when the base keeps violations, and asked to
// find them all again when the base was read from an older form. The
// measures, counts and violated weeks are derived again from the
// contributions read. Contributions of courses the model does not hold are
// left out.
void LireViolations(TGestionViolationsBase& gestion);

// The violations of a base that keeps them, worked out again on its model
// with the base's relaxations and written back (true, and nothing done, for
// a base that keeps none; false when the tables refused them): those the
// courses of the resources (genre, number) whose limits changed take part
// in, or every one after a change of the settings they all depend on (the
// lunch range, the half days), the classes each lunch service takes
// counted again first.
bool ActualiserRessources(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources);
bool Reconstruire();

// The base's violations switched on (every placed teaching course's found
// again with the base's relaxations, under a wait window, and written with
// the default violation) or off (the tables emptied), the base marked
// modified when that changed it; nothing when the base is already so. A
// base read from an older form that waits for its violations to be found
// again has them found now. False, with the tables as they were, when they
// refused the change.
bool Activer(bool active);
// Whether the base just read is to work with its violations: it keeps
// them, or was read from an older form that asks for them to be found
// again.
bool ActiveSelonBase();

// The relations of a course merged into another taken over by it: where
// the other already contributes to the same violation, the two become one
// with the weeks of both.
void TransfererViolations(std::uint32_t depuis, std::uint32_t vers);

// A base read from an older form asks, through the tables, for its
// violations to be found again: the request waits for the next reading. A
// merge of courses moves the violations of the course merged. The texts of
// the wait windows (a rebuild; an update from 20 courses) are registered.
void Installer();
void Retirer();

}  // namespace zem::ViolationsDeLaBase
