#pragma once
// The council session the councils' benchmark and its checking test share,
// made on a generated base: ten worked days from the first Monday twelve
// weeks into the year, an evening window of three hours in half-hour
// places opening two hours before the timetable's day ends (so that the
// evening courses are in the way, every one priority), a council of one
// hour per class with its whole teaching team compulsory, four presidents
// taking the councils in turn, at most four councils at once.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::generateur {

struct TSessionConseilsBanc {
  std::uint32_t Session = 0;
  // The councils' courses.
  std::vector<std::uint32_t> Cours;
};

// False (with the step refused in `erreur`) when a record was refused.
bool SessionConseilsBanc(TSessionConseilsBanc& s, std::string* erreur = nullptr);

}  // namespace zem::generateur
