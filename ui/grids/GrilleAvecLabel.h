#pragma once
// What a labelled grid shows around its zoom grid, as logic: the course
// toggle of its title (a class grid showing or hiding its parts' courses, a
// part grid its class's), the strip of day footers with the pedagogical
// weights of a class's day, and the calendar and weeks a grid takes when
// the user picks weeks in its own period chooser.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::GrilleAvecLabel {

// The course toggle of a grid's title: whether it acts, the picture it
// shows and the key of its hint (none for a kind it does not act on).
struct TBascule {
  bool Active = false;
  const char* Image = "AfficherCoursTous";
  const char* Bulle = "";
};
TBascule Bascule(std::uint8_t affichage, bool diagnostic);
// A click on the toggle of a class or part grid showing a resource flips
// what it shows (true); any other grid is left alone (false).
bool BasculerCours(std::uint8_t affichage, std::uint32_t ressource);

// The footer strip stands under class and part grids that show a resource,
// while the establishment sets some limit of pedagogical weights.
bool PiedsVisibles(std::uint8_t affichage, std::uint32_t ressource);

// The pedagogical weights of a day column of a class (or part) grid over
// the grid's weeks: the morning, the whole day, the afternoon, each marked
// when it passes the establishment's limit for that span. The courses
// given (those of the block being dragged) count at the place and week kind
// given instead of their own.
struct TPoidsJour {
  std::array<std::uint64_t, 3> Totaux{};
  std::array<bool, 3> Depasses{};
  friend bool operator==(const TPoidsJour&, const TPoidsJour&) = default;
};
TPoidsJour PoidsDuPied(std::uint8_t affichage, std::uint32_t ressource, int colonne,
                       const TypeDomaineHebdomadaire& semaines,
                       const std::vector<std::uint32_t>& deplaces, std::uint8_t semaine,
                       std::int32_t place);

// What a grid shows once weeks are picked in the row of a calendar (Rang
// from 1) of its own chooser: the period of that calendar holding the first
// week picked (its calendar and weeks), or the whole year (the default
// calendar for a teacher's or a room's grid, the grid's own calendar kept
// for the others). Nothing changes while the base has a single period.
struct TDomaineGrille {
  std::uint32_t Calendrier = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Periode = 0;
};
// False (the grid left as it is) without periods or with a single one.
bool ChoisirPeriode(int rang, const TypeDomaineHebdomadaire& semaines, std::uint8_t affichage,
                    TDomaineGrille& grille);

}  // namespace zem::GrilleAvecLabel
