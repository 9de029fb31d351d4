#pragma once
// The period bar of the main window, as a model: one row per calendar of
// the base (two at most: a third calendar has no row and no week set), each
// showing its periods as week ranges, the weeks its periods cover and the
// weeks of the period chosen; and the choice of a period by the weeks the
// user picks in a row, which sets the period and weeks every display, list
// and command works on.
//
// Choosing the period already shown changes nothing and does not mark the
// base modified.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::BarrePeriodes {

// The calendars that have a row: their Rangs 1 and 2.
inline constexpr int NombreRangeesMax = 2;

// How the period shown was chosen: the whole year, one period.
inline constexpr int ChoixAnneeComplete = 1, ChoixUnePeriode = 2;
inline int Choix = ChoixAnneeComplete;

// The weeks the periods of each calendar cover, by Rang (0: every calendar
// together), computed again when the period changes.
inline std::array<TypeDomaineHebdomadaire, NombreRangeesMax + 1> SemainesDesCalendriers;
void CalculerSemainesDesCalendriers();

struct TSegment {
  std::uint32_t Periode = 0;
  TypeDomaineHebdomadaire Semaines;
};
struct TRangee {
  std::uint32_t Calendrier = 0;
  std::vector<TSegment> Periodes;
  TypeDomaineHebdomadaire Choisies;
  TypeDomaineHebdomadaire Couvertes;
};
struct TContenu {
  std::vector<TRangee> Rangees;
  // A period other than the whole year is shown.
  bool Selectionne = false;
  // The first and last day of the school year, in the short date format.
  std::string PremierJour, DernierJour;
};
// The bar's rows from the current base: each calendar's periods (the
// whole-year period left out), the weeks chosen in each calendar holding
// the period shown, the weeks each covers.
TContenu Remplir();

// The weeks picked in the row of a calendar's Rang choose the period: the
// calendar's period holding the first week picked, or the whole year when
// the whole year is picked or no period holds that week. The weeks the bar
// then shows are returned. A change of period brings the displays up to
// date and marks the base modified.
TypeDomaineHebdomadaire ChoisirPeriode(int rang, const TypeDomaineHebdomadaire& semaines);

// What a row shows of a segment of weeks: the name of the period (its
// abbreviation when the name does not fit, as the test given says), its
// name as a hint, its colour; " " and white when no period holds it.
std::string NomSegment(int rang, const TypeDomaineHebdomadaire& semaines,
                       const std::function<bool(const std::string&)>& tient);
std::string InfoSegment(int rang, const TypeDomaineHebdomadaire& semaines);
std::uint32_t CouleurSegment(int rang, const TypeDomaineHebdomadaire& semaines);

void Initialiser();
void Finaliser();

}  // namespace zem::BarrePeriodes
