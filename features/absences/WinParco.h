#pragma once
// Two walks of the courses: the courses that share a resource with the
// current course (through its resources and the resources linked to them,
// rooms alone), and whether a course holds a room group.

#include <cstdint>

#include "framework/Ensemble.h"
#include "model/courses/WinRelationCoursRessource.h"

namespace zem::WinParco {

// Walks cannot nest deeper than this: a deeper walk visits nothing.
inline constexpr int ProfondeurMaximale = 12;

// For each resource linked to the current course during W (its links kept
// apart when `sansFusion`), over the weeks of that link within W: the
// resource and the resources linked to it (a room alone), and for each the
// courses of the status during those weeks, each made current and given to
// the action with the data until it answers true (the answer). The course
// table's position is kept.
bool ParcourirCoursLiesAuCoursCourant(std::uint8_t statut,
                                      const WinRelationCoursRessource::TActionCours& action,
                                      void* donnees, bool sansFusion,
                                      const TypeDomaineHebdomadaire& w);
// A course, in record order, has among its rooms linked during W a room
// group (a room of several occurrences). The course table's position is kept.
bool ExisteCoursAvecGroupeDeSalles(const TypeDomaineHebdomadaire& w);

void Initialiser();

}  // namespace zem::WinParco
