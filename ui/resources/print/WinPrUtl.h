#pragma once
// What the timetable and planning prints ask of the resources and courses
// they draw: the resource of a kind at a rank in name order, and the colour
// of a course's cell, its subject's, or its site's when the base manages
// sites and the user chose site colours for the kind of resource printed.

#include <cstdint>

namespace zem::WinPrUtl {

// The kinds of resource a print draws.
inline constexpr std::uint8_t GenreProfesseur = 0, GenreGroupe = 1, GenreClasse = 2,
                              GenrePartie = 3, GenreSalle = 4;
// The kind of the resource being printed, set by the print before it draws
// that resource.
inline std::uint8_t GenreImprime = GenreProfesseur;

// The resource at that rank (from 1) in its kind's name order made current;
// false (the table left without a current record) for a rank out of the
// records, and for a kind that has no table.
bool AllerALaRessourceDeRang(std::uint8_t genre, std::int32_t rang);

// The colour (0x00BBGGRR) of the current course, whose subject is the
// current record of the subjects; every table's current record kept.
std::uint32_t CouleurCoursCourant();

}  // namespace zem::WinPrUtl
