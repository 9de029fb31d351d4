#pragma once
// The resources whose computed values are stale. Several values of a
// resource are computed from the rest of the base rather than entered: its
// occupancy (WinTauxOccupation), and for a teacher the weighted occupation,
// the AHE and discharge totals and the half-days of absence. Code that
// changes what such a value depends on only marks the resources concerned;
// the values of a resource are computed again the first time they are read
// after it was marked, once however often it was marked.
//
// One stale set for the whole program: five sorted lists of record numbers,
// one per genre of resource, over the tables of the current base. The lists
// exist from the opening of a base's occupancy store to its closing; before
// that, marks are not kept and nothing is refreshed.

#include <cstdint>

#include "model/resources/WinRessource.h"
#include "model/resources/WinTableauRessources.h"

namespace zem::WinMAJRessource {

// ---- Marks (a resource already marked stays marked once)

// The genre is read on its low 7 bits (callers carry a mark of their own in
// bit 7); a genre that names no resource kind is refused: nothing is
// marked and the answer is false.
bool MarquerRessource(std::uint8_t genre, std::uint32_t numero);
// The current record of the genre's table.
void MarquerRessourceCourante(TGenreRessource genre);
// The visit action that marks the visited resource; false, so the walk goes on.
bool MarquerRessourceVisitee(TInfosRessourceParcourue& infos);
// Every number of each list into the stale list of its genre.
void MarquerTableauRessources(const TTableauRessources& tableau);
// Every resource linked to the current course during its open weeks
// (nothing when those weeks are empty).
void MarquerRessourcesDuCours();
// The same for a course given by number (position of the courses kept).
void MarquerRessourcesDuCoursDe(std::uint32_t cours);
// Every record of the genre's table; every record of the five tables.
void MarquerRessourcesDuGenre(TGenreRessource genre);
void MarquerToutesRessources();
// The current resource of the genre (a resource given by number) with the
// resources linked to it: a class always with its parts, a part always with
// its class; with Liees, also a group's components and every other link up
// or down.
void MarquerRessourceCouranteEtLiees(TGenreRessource genre, bool liees);
void MarquerRessourceEtLiees(TGenreRessource genre, std::uint32_t numero, bool liees);

// ---- Unmarking and refreshing

// The current record of the genre's table leaves the stale set; nothing is
// computed.
void DemarquerRessourceCourante(TGenreRessource genre);
// When the resource is stale: unmarked first, then its values computed again
// (it must be the current record of its table); true when it was stale.
bool MettreAJourRessource(TGenreRessource genre, std::uint32_t numero);
// The same on a record given by number, the table's position kept; false
// when it is not a record of the table (its mark, if any, stays).
bool MettreAJourRessourceDe(TGenreRessource genre, std::uint32_t numero);
bool MettreAJourRessourceCourante(TGenreRessource genre);
// Whether the resource is in the stale set.
bool EstMarquee(TGenreRessource genre, std::uint32_t numero);
// The number of stale resources of a genre.
std::uint32_t NombreMarquees(TGenreRessource genre);

// The refresh of the current resource of a genre: its occupancy, and for a
// teacher the half-days of absence, then the AHE and discharge totals,
// written with the store's plain update (the base is not marked modified).
void ActualiserRessource(TGenreRessource genre);
void RecalculerAHEProfesseurCourant();

// ---- Lifecycle

// Every list empty (a new base, or one just read); the lists freed.
void InitialiserMarques();
void LibererMarques();
// Whether the lists exist.
bool MarquesInitialisees();

// What the refresh asks of parts not built yet.
struct TServices {
  // The half-days of absence of the current teacher counted again and
  // written into its record. Absent: the stored count is kept.
  std::function<void()> CompterDemiJourneesAbsenceProfesseurCourant;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinMAJRessource
