#pragma once
// The absence planning print: for the day the absence planning display
// shows, one band per class (or part of class) that loses courses, a box
// for each course that does not take place, drawn by the planning engine
// from the absence planning settings.

#include <cstdint>
#include <string>
#include <vector>

#include "features/absences/WinPlanningAbsences.h"
#include "print/framework/ParametresPlannings.h"
#include "print/plannings/ParametresPlanningAbsences.h"

namespace zem::WinPrSp1 {

// The absence settings as the planning engine's classes slot: the four
// class contents they choose, every other content hidden, no
// unavailability marks.
TypeParametresPlannings ParametresMoteur(const TypeParametresPlanningAbsences& a);
// The date of a day of the shown week: the school year's first date, the
// weeks before the first one shown, and the day's index in the week (from
// the base's first day, worked or not).
double DateDuJour(std::int32_t indiceJour);
// "Cours n'ayant pas lieu le <day> <date> <comment>" for that day index.
std::string TitreBloc(std::int32_t indiceJour);
// The print of the entries of a worked day (its rank among the worked days,
// from 0), on the destination chosen, inside the print wait window's run.
void Imprimer(const std::vector<TEntreePlanningAbsences>& entrees, int jourOuvre,
              bool partiesDeployees);
// The display's day: nothing lost says so and prints nothing; otherwise
// the print under the wait window.
void ImprimerPlanningAbsences();

void Initialiser();

}  // namespace zem::WinPrSp1
