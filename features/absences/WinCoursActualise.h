#pragma once
// One course occurrence as planned and as held: for the week shown and the
// cell clicked on the actualised timetable, whether the course is touched
// by its teachers' absences (cancelled, a study hall, or held with changes)
// and which part of it is still held; the resource a row of the window
// shows on the held side (the substitute of an absent teacher, the
// replacement's own subject).

#include <cstdint>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

// The state of the occurrence: 0 untouched, 1 or 2 cancelled (a teacher
// absent with nothing decided, or cancelled), 3 a study hall, 4 held
// (replaced or partly held).
namespace EtatCoursActualise {
inline constexpr std::uint8_t Intact = 0, SansDecision = 1, Annule = 2, Permanence = 3, Tenu = 4;
}

struct TCoursActualise {
  std::uint32_t Cours = 0;
  bool CoEnseignement = false;
  std::int32_t PlaceCellule = 0;       // the calendar place clicked
  std::int32_t DebutPrevu = 0, FinPrevue = 0;  // calendar places of the course
  std::int32_t DebutActualise = 0, FinActualise = 0;
  std::uint8_t EtatCours = EtatCoursActualise::Intact;
  std::vector<std::uint32_t> Professeurs;  // of the course over the week
  std::vector<std::uint32_t> Absences;     // those covering the cell
};

namespace WinCoursActualise {

// The occurrence of the course in the first week of the set, clicked on
// the slot of the worked day (rank among the worked days). False when the
// set is empty or the course is no record.
bool PreparerCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, int jourOuvre,
                   std::int32_t creneau, TCoursActualise& resultat);

// What a row shows: for a teacher (category 1), the substitute of his last
// covering absence on the held side (himself on the planned side) and his
// state; for a subject (category 0) on the held side, the first covering
// absence's own subject when every teacher teaches that subject in the
// course; any other resource itself.
std::uint32_t RessourceActualisee(const TCoursActualise& c, std::uint8_t categorie,
                                  std::uint32_t numero, bool actualisee, std::uint8_t& etat);

}  // namespace WinCoursActualise
}  // namespace zem
