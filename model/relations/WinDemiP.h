#pragma once
// The half-board settings of the current base (its TParametresDemiPension):
// the lunch range of the day and its four lunch services, given their
// defaults, bounded and checked; an hour turned into a place of the day; and,
// for one resource, which services its placed courses leave free on each day
// for each week kind.
//
// The services are used from the first: service k is active only when the
// services before it are (the settings page sees to it).

#include <array>
#include <cstdint>
#include <functional>

#include "framework/DateHeure.h"

namespace zem {

struct TypeInfosBase;

namespace WinDemiP {

inline constexpr std::uint32_t CouleurDemiPensionActive = 0x0000FF00;    // lime
inline constexpr std::uint32_t CouleurDemiPensionInactive = 0x00FF00FF;  // fuchsia

// The free services, by week kind (0 week A or every week, 1 week B) and day
// index: bit s for service s + 1.
struct TServicesLibres {
  std::array<std::array<std::uint8_t, 7>, 2> Libres{};
  // Of each day and week kind: the start of the last free service, and the
  // end of the first (the lunch range's end and start when none is free).
  std::array<std::array<std::int32_t, 2>, 7> DebutDernierLibre{};
  std::array<std::array<std::int32_t, 2>, 7> FinPremierLibre{};
};

// Flag i - 1 := the grid has at least i days, for i = 1 .. 7.
void InitialiserJoursDemiPension(std::uint8_t (&jours)[7]);
// The first place of the day starting at the hour of the time or later (on
// a whole hour's first place when asked); half the day less one when no
// place of the day starts so late.
std::int32_t PlaceDeLHeure(bool heuresPleinesSeulement, TDateTime heure);
// The earliest place the midday break may start at, the left end of the
// lunch scale: 0 on a day of fewer than 6 hours, else the place of 10:00
// (on a whole hour's first place when asked), at most 6 hours before the
// end of the day.
std::int32_t PremierePlaceAffichee(bool heuresPleinesSeulement);
// The lunch range from noon for an hour, then the services reset; nothing
// without the times of the places.
void InitialiserDemiPension(TypeInfosBase& infos);
// Half-board off, the maxima off, every service one place from the range's
// start, inactive, without occupation; nothing without the times of the places.
void ReinitialiserServices(TypeInfosBase& infos);
// Every service brought within the lunch range (half-board on only).
void BornerServices();
// The same whether half-board is on or not (the lunch page moves the range
// of services kept while half-board is off).
void RecalerServices();
// The lunch range is missing on a long day, upside down, or a service lies
// outside it.
bool DemiPensionIncorrecte();
// The morning and afternoon breaks off, at place 255.
void InitialiserRecreations();
// Bounds of the active services: the smallest and largest start, the
// smallest and largest end (places per day, or 0, when none is active).
std::int32_t PremierDebutService();
std::int32_t DernierDebutService();
std::int32_t PremiereFinService();
std::int32_t DerniereFinService();
// The shortest service of those active from the first (0 without
// half-board or service).
std::int32_t DureeMinimaleService();
std::uint32_t CouleurDemiPension();

// The services that the placed courses of a resource leave free (genre 0
// teacher and 2 class: its own courses; 3 part of a class: the courses of
// the part, of its class, of its groups and of the parts linked to it; any
// other genre: every active service), with their bounds.
// For a part of a class, each course that leaves no service free on its
// day in a week kind is marked extracted.
TServicesLibres CalculerServicesLibres(std::uint8_t genre, std::uint32_t ressource);

// The extraction's marking of the current course (and its family) as
// extracted, which the free services of a part of a class ask. Absent:
// nothing is marked.
struct TServices {
  std::function<void()> ExtraireCoursCourant;
};
inline TServices Services;

// Module start: the breaks reset; a new base gets its lunch range and day flags.
void Initialiser();
void Finaliser();

}  // namespace WinDemiP
}  // namespace zem
