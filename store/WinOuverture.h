#pragma once
// The per-base working data: allocated every time the tables of a base are
// created and freed every time they are destroyed (through the steps of
// WinBase), with the grid geometry that a great part of the program reads;
// the block of 81 table counts of the old format; the checks run after a base
// is read.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ShortString.h"
#include "store/NetBase.h"

namespace zem {

// The grid of a base, derived from its parameters (the cache most of the grid
// code reads instead of the parameters themselves).
struct TypeGeometrieGrille {
  std::int32_t NombreJours;     // days per week
  std::int32_t DernierJour;     // NombreJours - 1
  std::int32_t NombreHeures;    // hours per day
  std::int32_t PlacesParHeure;  // places per day div hours per day
  std::int32_t PlacesParJour;
  std::int32_t DernierePlaceDuJour;       // PlacesParJour - 1
  std::int32_t PlacesParSemaine;          // PlacesParJour x NombreJours
  std::int32_t DernierePlaceDeLaSemaine;  // PlacesParSemaine - 1
  std::int32_t DernierMotDesPlaces;       // PlacesParSemaine shr 5
  std::int32_t NombreDeMotsDesPlaces;     // DernierMotDesPlaces + 1
};
static_assert(sizeof(TypeGeometrieGrille) == 40);

// The time of one place of the day (its start in the first table, its end in
// the second): the time as text ("08h30", empty when none), then whether it is
// shown on the screen and on prints.
struct THorairePlace {
  ShortString<5> Heure;
  std::uint8_t Reserve1[10];
  std::uint8_t AfficheEcran;
  std::uint8_t AfficheImpression;
  std::uint8_t Reserve2[6];
};
static_assert(sizeof(THorairePlace) == 24);

namespace WinOuverture {

inline constexpr std::size_t NombreCompteurs = 81;

// What the geometry is computed from: the base's days per week, hours per day
// and places per day.
struct TParametresGrille {
  std::int32_t Jours = 0;
  std::int32_t HeuresParJour = 0;
  std::int32_t PlacesParJour = 0;
};
// The parameters of a base number, answered by the parameter tables that
// hold them (none: an empty grid).
struct TServices {
  std::function<TParametresGrille(std::int32_t base)> ParametresGrille;
};
inline TServices Services;

struct TDonneesBase {
  bool Allouees = false;
  // The geometry, and its second copy, identical.
  TypeGeometrieGrille Geometrie{};
  TypeGeometrieGrille Geometrie2{};
  // The times of the places: (places per day + 1) start times, as many end
  // times, zero-filled (the base's parameters fill them when they are read).
  std::vector<THorairePlace> Horaires1;
  std::vector<THorairePlace> Horaires2;
  // The 81 table counts of the old format (empty when not allocated).
  std::vector<std::uint32_t> Compteurs;
};
inline std::array<TDonneesBase, NetBase::NombreBases> DonneesBases;
// Process-wide: the places per hour of the last base allocated; for the main
// base, its places per week and the places of a calendar week (7 days).
inline std::int32_t PlacesParHeure = 0;
inline std::int32_t PlacesSemaine = 0;
inline std::int32_t PlacesSemaineCalendaire = 0;
// The main base's working data is allocated.
inline bool DonneesCalculAllouees = false;

// The geometry of parameters (values outside a week of 7 days, 24 hours and
// a place a minute are brought back within them).
TypeGeometrieGrille CalculerGeometrie(const TParametresGrille& parametres);
// The geometry of a base number.
const TypeGeometrieGrille& Geometrie(std::int32_t base);

// Frees the current base's working data, then allocates it again.
void AllouerDonneesCalcul();
// Frees what AllouerDonneesCalcul allocated (nothing when it is not).
void LibererDonneesCalcul();
void AllouerCompteurs(std::int32_t base);
void LibererCompteurs(std::int32_t base);
// After a successful read, under a wait window: marks for recalculation, the
// default records of every table, then the post-read steps.
void ControlerBase();
void MarquerPourRecalcul();
// Run at the start of every read; does nothing.
void AvantOuverture();

void Initialiser();
void Finaliser();

}  // namespace WinOuverture

}  // namespace zem
