#pragma once
// A generated school that the export of the teachers' service breakdown
// (VS 5.8.9) takes: that export refuses a base with a course taught by
// several teachers, by none or by a teacher of several occurrences, with
// two rooms, or with a room on part of its weeks, and the sample school
// has many (co-teaching, the distribution modes, rooms by term). A
// timetabler takes the second teacher or room off in the course sheet, or
// deletes the course; this does the same on the generated base.

#include <cstdint>
#include <string>

namespace zem::generateur {

struct TCoursRetouches {
  // Teachers and rooms taken off courses; courses deleted.
  std::uint32_t Professeurs = 0, Salles = 0, Supprimes = 0;
};

// On the current base, over the whole year: each course keeps its first
// teacher and its first room that covers all its weeks, the others taken
// off as the course sheet takes them off (a distribution mode that no
// longer suits goes); a course still refused (no teacher, a teacher of
// several occurrences) is deleted, a séance with its father. False and the
// course in `erreur` when a change or deletion is refused.
bool RetirerCoursRefusesVS589(TCoursRetouches* retouches = nullptr, std::string* erreur = nullptr);

}  // namespace zem::generateur
