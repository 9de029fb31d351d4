#pragma once
// The weeks of the displayed period for every calendar: the closed weeks of
// each calendar, the current week set of each, and the weeks a resource
// works on in the displayed period. The sets themselves are kept with the
// weeks of the school year (model/relations/WinDomaine.h: SemainesCloturees,
// DomainesCourants, the displayed weeks SemainesSelectionnees and period
// PeriodeSelectionnee); these routines compute them from the periods and
// calendars of the current base.
//
// Slot r of the per-calendar sets belongs to the calendar of Rang r (1 or
// 2); slot 0 to every calendar together, to a resource without calendar and
// to calendar 0.

#include <cstdint>

#include "framework/Ensemble.h"
#include "model/relations/WinDomaine.h"

namespace zem::WinDomaine {

// Every current week set the whole year.
void InitialiserDomainesCourants();
// The displayed weeks the whole year on the first period, the current week
// sets the whole year, the closed weeks computed again.
void ReinitialiserDomaines();
// The closed weeks of each calendar (the weeks of its closed periods, the
// full-year period left out when it has others), and their union.
void CalculerSemainesCloturees();
// The current week set of each calendar: the weeks of its periods that the
// displayed weeks meet out of its closed weeks; slot 0 the displayed weeks
// less the weeks closed in every calendar, within the school year unless
// they are the whole year.
void CalculerDomainesCourants();
// The full refresh after periods, calendars or dates changed: closed weeks,
// current sets, evaluated weeks; a displayed period that no longer exists
// gives way to the full year and the full-year period.
void ActualiserDomainesCourants();

// The weeks of the calendar's periods that the set meets, less (when asked)
// its closed weeks; for calendar 0, less the weeks closed in every calendar.
TypeDomaineHebdomadaire DomaineDuCalendrier(std::uint32_t calendrier,
                                            const TypeDomaineHebdomadaire& semaines,
                                            bool sansCloturees);
// The same for the calendar of a resource (genre 0 teacher, 1 group, 2
// class, 3 part of a class, 4 room; only classes, parts and groups have one).
TypeDomaineHebdomadaire DomaineDeRessource(std::uint8_t genre, std::uint32_t numero,
                                           const TypeDomaineHebdomadaire& semaines,
                                           bool sansCloturees);
// The current week set of a resource.
TypeDomaineHebdomadaire DomaineCourantDeRessource(std::uint8_t genre, std::uint32_t numero);
// The same two for the current record of the table of the genre.
TypeDomaineHebdomadaire DomaineDuGenre(std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                       bool sansCloturees);
TypeDomaineHebdomadaire DomaineCourantDuGenre(std::uint8_t genre);
// The share of the set's teaching weeks among the displayed teaching weeks
// (0 when the displayed weeks hold no teaching week).
double ProportionDansDomaineAffiche(const TypeDomaineHebdomadaire& semaines);

// The weeks of each frequency stored in the current base, then the evaluated
// weeks computed again.
void AffecterSemainesFrequences(const TSemainesFrequences& frequences);

}  // namespace zem::WinDomaine

namespace zem::WinDomaineCourant {

// Module start: the closed weeks, the current week sets and the evaluated
// weeks of the main base computed when it is read and when a new base takes
// its settings, and whenever the displayed period changes.
void Initialiser();
void Finaliser();

}  // namespace zem::WinDomaineCourant
