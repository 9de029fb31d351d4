#pragma once
// The course list's changes of a course that other windows hand over to it:
// a new duration, a new frequency, the deletion of courses. The course list
// gives its own operations over the course selected (its checks, questions
// and messages). Without it (a program that does not start the course list)
// each goes through the course table's setters inside one journal, so that
// an undo takes it back whole and a step that fails leaves every table as
// it was; a refusal raises EZem with the message to show.

#include <cstdint>
#include <functional>
#include <vector>

namespace zem::ListeCoursOperations {

// The course's duration, in places. A placed course is taken off its place,
// given the duration and put back at the same place with the same state and
// weeks: refused when it would then pass the end of its day. A parent is
// refused a duration that would leave one of its children beyond its end; a
// child's duration is its parent's business (refused).
// True when the course changed.
bool ModifierDureeCours(std::uint32_t cours, std::int32_t duree);

// The course's week kind and fortnight choice (WinFrequence): only for a
// course in failure or not placed that is not a child. True when the course
// changed.
bool ModifierFrequenceCours(std::uint32_t cours, std::uint8_t periode, std::uint8_t choixSemaine);

// The courses given deleted, as the course list deletes its selection (with
// its refusals and question): those deleted. Without the course list, child
// courses are passed over and one confirmation names how many (none
// deleted when the user declines); a deletion that fails leaves every
// course in place and raises.
std::vector<std::uint32_t> SupprimerCours(const std::vector<std::uint32_t>& cours);

// What the course list gives these operations when it starts.
struct TServices {
  // The courses selected, then the selection deleted as the list does it;
  // the courses deleted.
  std::function<std::vector<std::uint32_t>(const std::vector<std::uint32_t>& cours)> SupprimerCours;
  // The course selected, then the list's change of duration, or of week
  // kind and fortnight choice, on the selection; whether it changed.
  std::function<bool(std::uint32_t cours, std::int32_t duree)> ModifierDureeCours;
  std::function<bool(std::uint32_t cours, std::uint8_t periode, std::uint8_t choixSemaine)>
      ModifierFrequenceCours;
};
inline TServices Services;

void Initialiser();

}  // namespace zem::ListeCoursOperations
