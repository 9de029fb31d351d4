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

// The grid of a base, derived from its parameters.
struct TypeGeometrieGrille {
  std::int32_t Jours;
  std::int32_t JoursMoins1;
  std::int32_t HeuresParJour;
  std::int32_t PlacesParHeure;  // places per day div hours per day
  std::int32_t PlacesParJour;
  std::int32_t PlacesParJourMoins1;
  std::int32_t PlacesParSemaine;  // places per day x days
  std::int32_t PlacesParSemaineMoins1;
  std::int32_t DernierMotBitmap;  // places per week shr 5
  std::int32_t MotsBitmap;        // (places per week shr 5) + 1
};

// The time label of a place: a text of at most 23 characters in 24 bytes.
using TLibellePlace = ShortString<23>;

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
inline std::function<TParametresGrille(std::int32_t base)> ParametresGrille;

struct TDonneesBase {
  bool Allouees = false;
  // The geometry, and its second copy, identical.
  TypeGeometrieGrille Geometrie{};
  TypeGeometrieGrille Geometrie2{};
  // Two tables of (places per day + 1) time labels, zero-filled.
  std::vector<TLibellePlace> Libelles1;
  std::vector<TLibellePlace> Libelles2;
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
