#pragma once
// What the teachers' absences make of the week an actualised timetable
// prints: for a course at a place of the printed grid, each of its absent
// teachers with his replacement (a substitute, a supervised study, the
// course cancelled) and the subject taught in replacement; for a teacher,
// the courses of the absent colleagues he takes over on a day. The print
// framework asks its services for them; this unit answers from the absences,
// which sit above the framework.

#include <cstdint>
#include <vector>

#include "framework/Ensemble.h"
#include "print/framework/WinPrUtl.h"

namespace zem::WinImpressionActualisee {

// The course at a grid place (rank of the worked day x places per day +
// slot) of the first week of `semaines`.
WinPrUtl::TAbsencesALaPlace AbsencesALaPlace(std::uint32_t cours, std::int32_t place,
                                             const TypeDomaineHebdomadaire& semaines);
// The courses a teacher takes over from absent colleagues on a day (rank of
// the worked day) of the first week of `semaines`; none for another genre.
std::vector<std::uint32_t> CoursRemplacesDuJour(std::uint8_t genre, std::uint32_t ressource,
                                                std::int32_t jour,
                                                const TypeDomaineHebdomadaire& semaines);

// Gives the print framework both answers over the displayed weeks.
void Initialiser();

}  // namespace zem::WinImpressionActualisee
