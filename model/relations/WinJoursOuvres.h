#pragma once
// The three ways the program names a day of the week, and walks over worked
// days:
// - a day-of-week number: 1 Sunday, 2 Monday, ..., 7 Saturday (DayOfWeek);
// - a day index 0 to 6, counted from the base's first day of the week
//   (PremierJourDeLaSemaine: index 0 is that day);
// - a worked-day rank: the rank from 0 of a day among the base's worked days,
//   which is also its column in the grid (week place p lies on the worked day
//   of rank p div places per day).
// A day-flag array is 7 bytes by day index, a non-zero byte marking the day:
// the base's worked days (JoursOuvres) are the usual one, the date walks take
// any (the days of a calendar, say).
//
// Routines given a base B read its parameters and grid; the others read the
// current base's. Nothing is kept between calls. Out-of-range arguments give
// the sentinels stated (NombreJours of the grid, 7).

#include <cstdint>
#include <string>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"

namespace zem::WinJoursOuvres {

using TJoursCoches = std::uint8_t[7];
// A set of day indexes (bit i = index i).
using TEnsembleJours = Ensemble<0, 7>;

// The day-of-week number of day index i of a week that starts on day
// `premierJour` (1 Sunday ... 7 Saturday; Monday when out of range).
int JourDeLIndice(int premierJour, int indice);
// The day-of-week number of day index i of base B, and the reverse.
int JourDeLaSemaineDeLIndice(std::int32_t base, int indice);
int IndiceDuJourDeLaSemaine(std::int32_t base, int jour);
// The day index of the worked day of rank n of B; the NombreJours of B's grid
// when B has fewer than n + 1 worked days.
int IndiceDuJourOuvre(std::int32_t base, int rang);
// The day-of-week number of the worked day of rank n of B.
int JourDeLaSemaineDuJourOuvre(std::int32_t base, int rang);
// The number of worked days of B among the day indexes 0 to i - 1.
int RangDuJourOuvre(std::int32_t base, int indice);

// The day index of a date's day of the week (current base).
int IndiceDuJourDeLaDate(TDateTime date);
// The long or short name of day index i of the current base (empty outside 0..6).
void NomDuJour(int indice, bool nomLong, std::string& texte);
// The long name of the n-th day whose worked flag is exactly 1; empty when none.
void NomDuJourOuvre(int rang, std::string& texte);
// The long name of the worked day holding week place p, by the places per day
// of record `grille` of the grid cache (0 or 1, the high bit ignored); empty
// for a place beyond the last worked day.
void NomDuJourDeLaPlace(std::int32_t place, int grille, std::string& texte);
// The array's flag for the date's day index.
bool EstJourCocheALaDate(const TJoursCoches& jours, TDateTime date);
// The day index of the worked day holding week place p; NombreJours when none.
int IndiceDuJourDeLaPlace(std::int32_t place);

// The date moved n times one day later (earlier), then on until a flagged
// day; n = 0 gives the date. An array without a flagged day gives the date
// unchanged.
TDateTime AvancerDeJoursOuvres(int n, const TJoursCoches& jours, TDateTime date);
TDateTime ReculerDeJoursOuvres(int n, const TJoursCoches& jours, TDateTime date);
// The number of flagged days from the first to the last date, both included
// (whole days); 0 when the first is after the last.
std::int64_t NombreDeJoursOuvresEntre(const TJoursCoches& jours, TDateTime premiere,
                                      TDateTime derniere);
// The number of days not worked among the day indexes 0 to the index of day d.
int NombreDeJoursNonOuvresJusquA(int jour);
// The sum of the array's bytes (its flagged days when they are 0 or 1).
int NombreDeJoursCoches(const TJoursCoches& jours);
// The index of the n-th flagged day (from 0); 7 when none.
int IndiceDuNiemeJourCoche(int n, const TJoursCoches& jours);

// Monday to Saturday set, Sunday clear, placed by the day indexes of the
// current base (of a week starting on day `premierJour`).
void JoursOuvresParDefaut(TJoursCoches& jours);
void JoursOuvresParDefaut(TJoursCoches& jours, int premierJour);
// The worked days of the current base brought to exactly the NombreJours of
// its grid: the earliest flags set are kept, and when there are fewer, the
// earliest days not set are added.
void AjusterJoursOuvres();
// The day indexes whose worked flag is set (current base).
TEnsembleJours EnsembleDesJoursOuvres();

}  // namespace zem::WinJoursOuvres
