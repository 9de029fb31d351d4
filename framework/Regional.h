#pragma once
// The French regional settings of the program: day and month names, date and
// time formats, separators. Nothing depends on the machine's locale, so that
// dates and numbers read and print the same on every workstation.

#include <array>
#include <string>

namespace zem {

struct TParametresRegionaux {
  // Index 0 is Sunday, as the day numbers of DayOfWeek (1 = Sunday) minus one.
  std::array<std::string, 7> NomsJoursCourts;
  std::array<std::string, 7> NomsJoursLongs;
  // Index 0 is January.
  std::array<std::string, 12> NomsMoisCourts;
  std::array<std::string, 12> NomsMoisLongs;
  char SeparateurDate;
  char SeparateurHeure;
  char SeparateurDecimal;
  char SeparateurMilliers;
  std::string FormatDateCourt;   // "dd/mm/yyyy"
  std::string FormatDateLong;    // "dddd d mmmm yyyy"
  std::string FormatHeureCourt;  // "hh:nn"
  std::string FormatHeureLong;   // "hh:nn:ss"
  std::string SymboleMonetaire;
};

// The one regional record of the program (French).
const TParametresRegionaux& Regional();

}  // namespace zem
