#pragma once
// The occupancy of every resource of a base: the total duration of its
// courses over the displayed weeks, and for classes and parts of classes the
// places they occupy in each week of the year. A record is made on the first
// read of a resource, zeroed and marked stale; a stale resource is computed
// again at its next read (WinMAJRessource). The store belongs to each open
// base and is never saved.

#include <array>
#include <cstdint>
#include <string>

#include "model/resources/WinRessource.h"

namespace zem {

struct TOccupationRessource {
  std::uint32_t GenreRessource;  // the key uses its low byte
  std::uint32_t Ressource;
  // The Ident of the resource the record was made for: a deleted resource's
  // number is given again to a later one, which must not read its figures.
  std::uint32_t IdentRessource;
  // Minutes (rounded to the nearest) of the courses over the displayed weeks.
  std::int32_t Occupation;
  // Classes and parts of classes: the places occupied in weeks 1 to 52.
  std::array<std::int32_t, 52> OccupationHebdo;
};

namespace WinTauxOccupation {

// Makes the record of the resource current, made zeroed and marked stale
// when it has none, then refreshes the resource when it is stale: true when
// a refresh happened. False also without a store or for no genre.
bool PositionnerOccupation(TGenreRessource genre, std::uint32_t numero);
bool PositionnerOccupationCourante(TGenreRessource genre);
// Computes the occupancy of the current resource of the genre into its
// record (for a teacher, also the weighted occupation of its record); the
// resource leaves the stale set.
void CalculerOccupation(TGenreRessource genre);
// The most courses the resource holds at one place of the week over the
// weeks, its courses counted in its yearly view. A teacher of several
// occurrences is occupied by that count over the displayed weeks.
std::uint32_t MaxCoursSimultanes(TGenreRessource genre, std::uint32_t numero,
                                 const TypeDomaineHebdomadaire& semaines);
// Every resource of the five tables computed.
void CalculerToutesOccupations();
// The occupancy in minutes, brought up to date first (0 without a record).
std::int32_t OccupationRessource(TGenreRessource genre, std::uint32_t numero);
std::int32_t OccupationRessourceCourante(TGenreRessource genre);
// Its text as a duration (hours and minutes, or decimal hours, as the
// program's setting asks).
std::string TexteOccupation(TGenreRessource genre, std::uint32_t numero);
std::string TexteOccupationCourante(TGenreRessource genre);
// The places occupied in each week (index 0 is week 1), brought up to date.
std::array<std::int32_t, 52> OccupationHebdoRessource(TGenreRessource genre, std::uint32_t numero);
// A placement changed a course of `duree` places: for a class or a part of
// class whose record exists and was not just computed again, the places are
// taken off the weeks it leaves (never below 0) and added to the weeks it
// enters.
void MajOccupationRessource(TGenreRessource genre, std::uint32_t numero, std::int32_t duree,
                            const TypeDomaineHebdomadaire& quittees,
                            const TypeDomaineHebdomadaire& entrees);

// Set when a computation wrote a teacher's weighted occupation, or a class's
// weekly places; the displays that show them clear it.
inline bool TotauxProfesseursModifies = false;
inline bool OccupationClassesModifiee = false;

void Initialiser();
void Finaliser();

}  // namespace WinTauxOccupation
}  // namespace zem
