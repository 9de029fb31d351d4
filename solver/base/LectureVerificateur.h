#pragma once
// The copy of the current base that the coherence checker works on, made
// from the base's shared engine model (read from the tables once and kept
// current as the base changes): the grid, the breaks, the midday window and
// its services, the pedagogical weight limits, the periods of the
// calendars, the teachers, classes and rooms in the order of their names
// (the default records left out), the parts of classes and groups, the
// teaching courses with their links, and the unavailabilities. Reading
// changes nothing in the base and keeps every table's position; each call
// gives a copy of its own.

#include <memory>

#include "solver/coherence/ModeleVerificateur.h"

namespace zem::LectureVerificateur {

std::shared_ptr<TBaseVerification> LireBaseCourante();

}  // namespace zem::LectureVerificateur
