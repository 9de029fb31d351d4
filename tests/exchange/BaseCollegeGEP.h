#pragma once
// A base built from the GEP folder of the generated collège, as a school
// builds its base from GEP before it sends its timetable back.

#include <cstdint>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

namespace zem::tests {

// The generated collège and its GEP folder written under `dossier`, then the
// current base (slot 0) made anew and built from that folder, its weeks made
// GEP's as the user does before an export. False, with the reason, when a
// step fails.
bool ConstruireBaseDuDossierGEPDuCollege(const std::string& dossier, std::string& erreur);

// A course of the collège of one teacher over two classes given a second
// teacher and the simple distribution mode, as a school sets one up, each
// teacher taking one class of it (Classes[0] the first's, Classes[1] the
// second's); every course's visibility computed for the whole year, as the
// distribution takes the courses of the period displayed.
struct TCoursDistribueDuCollege {
  std::uint32_t Cours = 0;
  std::uint32_t Premier = 0, Second = 0;
  std::vector<std::uint32_t> Classes;
};
bool PreparerCoursDistribueDuCollege(TCoursDistribueDuCollege& c, std::string& erreur);

// What the base's courses are: each course's number, family, parent, mode,
// alternation and links, in number order, and the number of precisions.
// The group links are left out: the correspondence run gives the courses
// of several classes their students' group on purpose, and keeps it.
struct TEtatCoursDuCollege {
  std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t, std::uint8_t, std::uint32_t, std::size_t>>
      Cours;
  std::size_t Precisions = 0;
};
TEtatCoursDuCollege EtatDesCoursDuCollege();

}  // namespace zem::tests
