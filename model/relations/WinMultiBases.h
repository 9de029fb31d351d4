#pragma once
// Work on another open base than the current one. Every table routine works on
// the base NetBase::BaseCourante; code that visits another base saves the
// current number, switches, and restores it afterwards, on every path:
//
//   {
//     WinMultiBases::TVisiteBase visite(autreBase);  // saved, then switched
//     ...                                            // tables of autreBase
//   }                                                // restored, even on an exception
//
// SauverBaseCourante / RestaurerBaseCourante are the bare pair under the
// guard, for code whose bracket does not follow a C++ scope.
//
// The conversions carry grid places, durations and dated place ranges from a
// base A to a base B whose grid or worked days differ (merging tables from
// another base). They read the parameters and grid cache of both bases; the
// current base is the same on return, also when an exception passes.

#include <cstddef>
#include <cstdint>

#include "framework/DateHeure.h"

namespace zem::WinMultiBases {

// Pushes NetBase::BaseCourante on the stack of saved base numbers.
void SauverBaseCourante();
// Pops the stack into NetBase::BaseCourante; nothing when the stack is empty.
void RestaurerBaseCourante();
// The number of saved base numbers (back to its value after every bracket).
std::size_t NombreBasesSauvees();

// Saves the current base number and, when a base is given, makes it current;
// the saved number is restored when the guard goes, also when an exception
// passes.
class TVisiteBase {
 public:
  TVisiteBase();
  explicit TVisiteBase(std::int32_t base);
  ~TVisiteBase();
  TVisiteBase(const TVisiteBase&) = delete;
  TVisiteBase& operator=(const TVisiteBase&) = delete;
};

// A duration in minutes that is not a whole number of places of base B is
// rounded down to one (and, with auMoinsUnePlace, to one place rather than
// none): true then. False, the duration unchanged, when it is whole or B has
// no grid.
bool ArrondirDureeAuxPlaces(std::int32_t& duree, std::int32_t base, bool auMoinsUnePlace);
// n places of A as places of B: n x (minutes of a place of A) div (minutes of
// a place of B), in unsigned 32-bit arithmetic; 0 when either base has no grid.
std::uint32_t ConvertirNombreDePlaces(std::uint32_t n, std::int32_t baseA, std::int32_t baseB);
// The week place of B on the same day of the week, at the same time of day,
// as week place p of A, shifted by h hours; the PlacesParSemaine of B when B
// does not work that day, the time falls outside B's day, or p is not a place
// of A's week.
std::int32_t ConvertirPlace(std::int32_t place, std::int32_t baseA, std::int32_t baseB,
                            std::int32_t decalageHeures);

// A position counted in places (c places a day) over A's worked days from an
// origin date, counted again over B's; PositionInvalide when the day it falls
// on is not worked in B or lies outside B's school year.
inline constexpr std::int32_t PositionInvalide = 0xFFFF;
std::int32_t ConvertirPositionDeSession(std::int32_t baseA, std::int32_t baseB, std::int32_t c,
                                        TDateTime origine, std::int32_t position);
// Both ends of a range of such positions; true when the result is a range.
bool ConvertirPlacesDeSession(std::int32_t baseA, std::int32_t baseB, std::int32_t c,
                              TDateTime origine, std::int32_t& premiere, std::int32_t& derniere);

// Creates the stack and makes base 0 current; Finaliser frees the stack.
void Initialiser();
void Finaliser();

}  // namespace zem::WinMultiBases
