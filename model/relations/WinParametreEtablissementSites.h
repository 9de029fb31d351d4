#pragma once
// The settings of the sites of an establishment: the defaults of the block of
// the parameters that manages the changes of site, and the list of the pairs
// of sites that the settings page shows (one list for the program), each
// line with its journey when it has one.

#include <cstdint>

#include "framework/ShortString.h"
#include "model/relations/WinPreference.h"

namespace zem {

// A line of the list of site pairs.
struct TLigneTrajet {
  ShortString<30> NomDepart;
  ShortString<30> NomArrivee;
  std::uint8_t TrajetExiste;  // 1: the pair has its journey
  std::uint32_t Trajet;       // its record number in TRAJETSITE
  std::uint32_t DureeTrajet;
};

namespace WinParametreEtablissementSites {

// Index 1 of the list: the names of the departure and arrival sites, case ignored.
inline constexpr std::uint32_t IndexNoms = 1;

using WinPreference::InitialiserParametresSites;

// The establishment works on several sites: the changes of site are managed.
bool SitesEnService();

// The list built again from the sites and journeys of the current base: for
// each site in the order of the names, each other site in that order.
void ConstruireListeTrajets();
// Its lines; 0 when it does not exist.
std::uint32_t NombreDeLignesTrajets();
// Its store (nil when it does not exist); its buffer is the current line.
TLigneTrajet* ListeTrajets();
void DetruireListeTrajets();

void Initialiser();
void Finaliser();

}  // namespace WinParametreEtablissementSites
}  // namespace zem
