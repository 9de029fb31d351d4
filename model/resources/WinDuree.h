#pragma once
// Durations and times of day as short texts for lists, grids and prints.
// Durations counted in half places of the grid (half the base's time step)
// read as hours and minutes ("2h30") or as decimal hours ("2,50"), following
// the user's choice (Times::Reglages().SaisieEnMinutes); times of day counted
// in minutes read as hours and minutes. The hour character, the decimal
// separator and the minute abbreviation are those of Times::Reglages().

#include <cstdint>
#include <string>
#include <string_view>

namespace zem::WinDuree {

// A duration of half places of the current base's grid; with `blanc`, a
// blank in front of a one-digit hour. Empty for a grid of another number of
// places per hour than 1, 2, 4 or 6.
std::string DureeEnTexte(std::uint32_t demiPlaces, bool blanc);
// The same for a number of places per hour; the blank is always put.
std::string DureeEnTexteAvecPlacesParHeure(std::uint32_t demiPlaces, std::int32_t placesParHeure);
// Minutes as hours, the hour character, two-digit minutes and the minute
// abbreviation; the prefix in front of a one-digit hour.
std::string HoraireEnTexte(std::uint32_t minutes, std::string_view prefixe);
// Minutes as hours, the hour character and two-digit minutes.
std::string HeureEnTexte(std::uint32_t minutes);
// The hour character and the minute abbreviation from the dictionary.
void InitialiserAbreviations();

void Initialiser();

}  // namespace zem::WinDuree
