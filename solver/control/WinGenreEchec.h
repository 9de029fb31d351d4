#pragma once
// Why a course in failure cannot be placed, when no move of other courses
// could cure it: its weeks are closed, one of its resources is full, no range of a day is long
// enough once the unavailabilities are taken out, the class already has as
// much of the course's subject as it may take on every day the course could
// go, every free range crosses a break, the guaranteed free time of a class
// leaves it no room, every free range crosses the lunch service. The first
// cause found is the course's failure genre, and the resolution does not
// search such a course.
//
// While relaxations apply, a soft rule may give way: the breaks between
// courses are not tested, and a subject's daily limit and a class's
// guaranteed free time take the relaxations' margins into account.

#include <cstdint>
#include <string_view>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

class TOccupationRessources;
class TValeursPlaces;
class TValeursPlacesAssouplies;

// Why a course stays in failure (its failure genre).
enum : std::uint8_t {
  GenreEchecIndetermine = 0,
  GenreEchecDomaineCloture = 1,
  GenreEchecPasDePlace = 2,
  GenreEchecPlageTropPetite = 3,
  GenreEchecTropCoursMM = 4,
  GenreEchecTropDureeCoursMM = 5,
  GenreEchecPlageAvecInterclasse = 6,
  GenreEchecPasDePlaceAvecPlagesLibres = 7,
  GenreEchecPlageAvecDP = 8,
  GenreEchecAucuneSolution = 9
};
// The name of a genre (taken modulo 128); "?" for any other value.
std::string_view NomGenreEchec(std::uint8_t genre);

namespace WinGenreEchec {

struct TContexteGenre {
  const TModelePlacement& Modele;
  // The occupancy of the resources by the placed courses (none: no resource
  // is taken as full).
  const TOccupationRessources* Occupation = nullptr;
  // The weeks the run evaluates.
  TSemaines SemainesEvaluees = Hebdo::Annee;
  // The reasons ignored: the optional unavailabilities of classes (29),
  // teachers (30) and rooms (31) count as available.
  TRaisons RaisonsIgnorees = 0;
  // The relaxations that apply (none: every rule holds as it is).
  const TValeursPlacesAssouplies* Assouplissements = nullptr;
};

// The relaxations a search takes into account: those of the run's values
// when they are relaxed, the base keeps its violations and calculates with
// relaxations, and the search is not listing a course's places; none
// otherwise.
const TValeursPlacesAssouplies* AssouplissementsEnVigueur(const TValeursPlaces& valeurs,
                                                          bool listePlaces);

// The tests in order over the course's weeks; false with the genre of the
// first cause found, else true with genre 0 and the weeks analysed. False
// without a genre for an empty set of weeks.
bool AnalyserSemaines(const TContexteGenre& contexte, std::uint32_t cours, TSemaines& semaines,
                      std::uint8_t& genre);

// The occupation of a resource over the weeks in percent of its available
// places (the places of the week less its unavailabilities, times its
// occurrences); the largest value when it has none.
std::int32_t TauxOccupation(const TContexteGenre& contexte, std::uint8_t genre,
                            std::uint32_t ressource, TSemaines semaines);

}  // namespace WinGenreEchec
}  // namespace zem
