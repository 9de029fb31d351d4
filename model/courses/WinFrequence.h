#pragma once
// Week kinds of courses and frequency choices of alternations, between the
// base's week sets (every week, week A, week B), week numbers and dates, and
// the texts shown for them.
//
// The school year is cut into fortnights: their first weeks form the base's
// week-A set, their second weeks its week-B set. A week kind is 0 SemaineA,
// 1 SemaineB, 2 SemaineAB (every week), 3 SemaineQ (one week in two, not
// fixed). A frequency choice (an element of an alternation's ChoixFrequence)
// is 0 every week, 1 the first week of the fortnight, 2 the second. A
// fortnight choice of a course (ChoixSemaine) is 1 "S1", 2 "S2", 3 "H"
// (both), 0 none.

#include <array>
#include <cstdint>
#include <string>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"

namespace zem::WinFrequence {

inline constexpr std::uint8_t SemaineA = 0;
inline constexpr std::uint8_t SemaineB = 1;
inline constexpr std::uint8_t SemaineAB = 2;
inline constexpr std::uint8_t SemaineQ = 3;

// The label of each week kind.
inline constexpr std::array<const char*, 4> LibellesSemaine = {"Q1", "Q2", "H", "Q"};

// The week of a date in the current base's school year: (whole days from
// its first day, truncated) div 7 + 1, both toward zero, so the six days
// before the first day fall in week 1 too.
std::int64_t NumeroSemaineDeDate(TDateTime date);

// 0 when the set meets the week-A set and not the week-B set, 1 the reverse,
// 2 both, 3 neither.
std::uint8_t SemaineDeDomaine(const TypeDomaineHebdomadaire& domaine);
// The week set of a kind (3: empty); another value leaves the set unchanged.
void DomaineDeSemaine(std::uint8_t semaine, TypeDomaineHebdomadaire& domaine);
// 0 when week n is a week A, else 1 when a week B, else 3 (3 above 55).
std::uint8_t SemaineDeNumero(int numero);
// The kind of the week of a date: 3 from the last day of the year on, or
// when its week is past 53 or in neither set.
std::uint8_t SemaineDeDate(TDateTime date);
// The date's week is a week A (B): false after the last day of the year or
// past week 53.
bool DateEnSemaineA(TDateTime date);
bool DateEnSemaineB(TDateTime date);
// SemaineA 1, SemaineB 2, any other kind 0.
std::uint8_t ChoixFrequenceDeSemaine(std::uint8_t semaine);
// Fortnight choice 1 gives SemaineA, 2 SemaineB, any other SemaineAB.
std::uint8_t SemaineDeChoixSemaine(std::uint8_t choix);
// 0: empty; 1 "S1"; 2 "S2"; any other "H".
std::string TexteChoixSemaine(std::uint8_t choix);
// The translated name of a frequency choice; empty for another value.
std::string NomChoixFrequence(std::uint8_t choix);
// The names of the choices of a set (bits 0 to 2), in order, between
// brackets and separated by ", " ("[]" for none).
std::string TexteEnsembleChoixFrequence(std::uint8_t ensemble);
// The frequency name of a week kind (A: first week, B: second week, AB:
// every week); empty for the others.
std::string NomFrequenceDeSemaine(std::uint8_t semaine);
// The technical name of a week kind ("SemaineA"...); another value leaves
// the text unchanged.
void LibelleTechniqueSemaine(std::uint8_t semaine, std::string& texte);

void Initialiser();

}  // namespace zem::WinFrequence
