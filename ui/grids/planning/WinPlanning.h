#pragma once
// The planning display's logic: the timetables of several resources side by
// side on one zoom grid, laid out two ways.
//   By resource: one column per resource of the list on display, one row
//   per place of one chosen day.
//   By course: one row per resource of the planning's own list (grouped by
//   kind, alphabetical), the configured run of days as columns.
// And the run of days the course planning shows, kept in the base's settings
// file: every value read is checked and bounded, so that a damaged file
// gives a planning of the base's own days rather than a grid of any size.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "model/resources/WinAffPlanning.h"

namespace zem::WinPlanning {

// The cells of the grid and how many of them are seen at once.
struct TDisposition {
  int ColCount = 0, RowCount = 0, VisibleCol = 0, VisibleRow = 0;
  friend bool operator==(const TDisposition&, const TDisposition&) = default;
};
// By resource: n resources, a day of `placesParJour` places, a panel of that
// width (6 columns seen when there are 5 or fewer, else as many as 60 pixels
// each allow, at least one).
TDisposition DispositionRessources(int n, int placesParJour, int largeur);
// By course: n resources over the days of the run (as many seen as the run's
// count allows), 12 rows seen when there are 11 or fewer, else as many as 25
// pixels each allow in that height.
TDisposition DispositionCours(int n, const TJoursPlanning& jours, int placesParJour, int hauteur);
// The column titles by course: each day's long name over its middle column,
// the others empty.
std::vector<std::string> TitresColonnesCours(const TJoursPlanning& jours, int placesParJour);

// The run of days within a week of `joursParSemaine` days: the first and the
// last day within it (the last not before the first), the count from 1 to
// the week's days.
TJoursPlanning BornerJours(TJoursPlanning jours, int joursParSemaine);
// The run of days of the settings file: nothing for a base before 7.0.4 (the
// defaults), else the first day, the last day and the count, each 32 bits;
// for a base before 10.0.1 a count of values that are read and skipped
// follows. False, the base's defaults given, when the file ends early or the
// count of skipped values is negative or runs past the file's end.
bool LireConfigurationPlanning(std::istream& flux, bool avant704, bool avant1001,
                               int joursParSemaine, TJoursPlanning& jours);
// The three values written.
void EcrireConfigurationPlanning(std::ostream& flux, const TJoursPlanning& jours);

// The run of days as a section of the base's settings file (the ".CFG"
// file beside the base), so that each base keeps its own: one block of the
// three values. A section missing, short or of another length gives the
// base's own week (false); values read are bounded as above.
inline constexpr std::size_t TailleSectionJoursPlanning = 12;
bool LireSectionJoursPlanning(std::istream& flux, int joursParSemaine, TJoursPlanning& jours);
bool EcrireSectionJoursPlanning(std::ostream& flux, const TJoursPlanning& jours);

// A resource of the planning: its genre and record number.
using TRessource = std::pair<std::uint8_t, std::uint32_t>;
// By course: the planning's resources in their order.
std::vector<TRessource> RessourcesCours();
// By resource: the rows of the copy of the list on display, in its order.
std::vector<TRessource> RessourcesListe();

}  // namespace zem::WinPlanning
