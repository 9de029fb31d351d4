#pragma once
// The treatment of the councils left in failure by the greedy pass: each is
// given to a depth-first search that tries its free places, best first,
// then places where related councils (same president, same compulsory
// participant) stand, which it moves aside and places again one level
// deeper. Locked councils are never moved, a council is moved once at most
// for one failure, and every attempt that fails puts back what it moved.
//
// A search is bounded in depth (a pass from the resolution window goes one
// level deeper than the last), in the places one failure may try (its
// budget: a failure that spends it gets reason 9) and in time (the run's
// deadline ends it as an interruption would). Whatever stops it, every
// council it moved goes back to its place and state.

#include <chrono>
#include <cstdint>
#include <vector>

#include "model/councils/WinCalCn.h"

namespace zem::WinOptCn {

// The failure reasons of a council: no start place even with its related
// councils moved; no solution within the limits.
inline constexpr std::uint8_t RaisonAucunePlace = 2, RaisonSansSolution = 9;

struct TOptionsRechercheConseils {
  // The places one failure may try, counted over every level of its
  // search; 0 for no limit.
  std::uint64_t PlacesParEchec = 20000;
  // The whole treatment's time; zero for none.
  std::chrono::milliseconds Delai{std::chrono::minutes(10)};
};
inline TOptionsRechercheConseils Options;

// The greatest number of councils moved for one tried place, by level
// (from 1): 3 then 1 from the calculation window, 4, 2 then 1 from the
// resolution window.
std::int32_t LimiteDeplacements(std::int32_t niveau, bool depuisSolutioneur);
// The depth of the first pass: 4 from the calculation window, 3 from the
// resolution window.
std::int32_t ProfondeurInitiale(bool depuisSolutioneur);

// What a treatment did.
struct TBilanTraitement {
  std::int32_t Passes = 0;
  std::int32_t Resolus = 0;
  std::int32_t SansSolution = 0;
  std::uint64_t PlacesEssayees = 0;
  std::uint64_t BudgetsEpuises = 0;
  bool DelaiAtteint = false;
};
const TBilanTraitement& Bilan();

// Every failure of the context's session treated. From the calculation
// (one pass, a failure left gets its reason), or from the resolution window
// (passes one level deeper while failures met the depth limit; `echecs` the
// window's count of failures, given back updated).
void TraiterEchecsConseils(bool depuisSolutioneur, std::int32_t* echecs = nullptr);
// The failure treatment alone on a session, from the resolution window:
// the failures of its extracted councils; answers their count left.
std::int32_t ResoudreEchecsSession(std::uint32_t session, std::int32_t echecs,
                                   IObservateurCalculConseils* observateur);
// The failures of the session's extracted councils (state 0) and, among
// them, those not yet treated (reason 0).
std::int32_t NombreEchecsSession(std::uint32_t session, bool nonTraitesSeulement);
// For every extracted council of the session in failure, its reason
// cleared.
void EffacerRaisonsEchecConseils(std::uint32_t session);

}  // namespace zem::WinOptCn
