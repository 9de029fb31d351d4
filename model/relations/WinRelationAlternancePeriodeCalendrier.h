#pragma once
// The links of alternations, periods and calendars (table
// RELATIONALTERNANCEPERIODECALENDRIER): a link (Alternance, Periode,
// Calendrier) says that the period belongs to the calendar (0: no calendar)
// and that, in this calendar, the alternation covers the period; the link of
// the default alternation is what makes the period part of the calendar. An
// alternation's weeks stay the union of the weeks of its linked periods.
//
// The unit also weighs durations pro rata of week sets by the alternations'
// weights. The record is declared with the periods (LiensPeriodes.h), which
// read the links as much as this unit does.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"

namespace zem {

struct TCours;

class TFluxFichier;

namespace WinRelationAlternancePeriodeCalendrier {

inline constexpr const char* NomTable = LiensPeriodes::TableLiens;
inline constexpr std::uint8_t CodeTable = 0x62;
inline constexpr std::uint32_t TailleFichier = 16;
inline constexpr std::uint32_t TailleAvantVersion10 = 12;
inline constexpr std::uint32_t TaillePeriodeCalendrier = 8;
// Setter field of the period (0x80620202) and dump fields.
inline constexpr std::uint8_t ChampPeriode = 0x02;
inline constexpr int DecrireAlternance = 3, DecrirePeriode = 4, DecrireCalendrier = 5;

using TRelation = TRelationAlternancePeriodeCalendrier;
using TActionRelation = std::function<bool()>;

// The common pattern: DeclarerTableRelation, InitialiserRelation (the
// default alternation, the full-year period, no calendar),
// CreerRelationsParDefaut (the default links of no calendar),
// SupprimerRelationCourante (the default link only when forced),
// SupprimerRelations (a list), VerifierRelationCourante,
// VerifierTableRelation, DecrireRelationCourante, DecrireRelation,
// LireRelationsAncienFormat...
ZEM_ROUTINES_TABLE(TRelation, Relation, Relations, ALaRelation, DeRelations, Courante, Relations);
// ModifierPeriodeRelationCourante: the period must exist; refused for a link
// that exists already.
ZEM_MODIFIER_TABLE(Periode, Relation, Courante, ChampPeriode);

// The link of the three values made current (exact; position not kept).
bool AllerALaRelation(std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier);
bool EstRelationParDefautCourante();
// Not forced; position kept.
inline bool SupprimerRelation(std::uint32_t numero) { return SupprimerRelation(numero, false); }

// A new link (then current): false when a value names no record (the
// calendar may be 0) or the link exists.
bool CreerRelation(std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier);
// The default links of a calendar: the full-year period with the default
// alternation, and with H, Q, Q1, Q2 when the weeks of their periods are
// none or the whole year; false when one is missing or fails.
bool CreerRelationsParDefautDuCalendrier(std::uint32_t calendrier);
bool CreerRelationsParDefautDuCalendrierCourant();
bool LierPeriodeAnneeCompleteAuCalendrier(std::uint32_t calendrier);
// For each link of the period in the calendar, the link of its alternation
// to the new period.
void CopierAlternancesDePeriode(std::uint32_t nouvellePeriode, std::uint32_t periode,
                                std::uint32_t calendrier);
// Every link of the period in the calendar deleted (not forced), or moved to
// the new period.
void SupprimerRelationsPeriodeCalendrier(std::uint32_t periode, std::uint32_t calendrier);
void RemplacerPeriodeDansCalendrier(std::uint32_t calendrier, std::uint32_t periode,
                                    std::uint32_t nouvellePeriode);

// The links of an alternation, a calendar or a period, each made current in
// the order of its index until the action answers true; position kept.
bool ParcourirRelationsDAlternance(std::uint32_t alternance, const TActionRelation& action);
bool ParcourirRelationsDeCalendrier(std::uint32_t calendrier, const TActionRelation& action);
bool ParcourirRelationsDePeriode(std::uint32_t periode, const TActionRelation& action);
bool ParcourirRelationsDeLAlternanceCourante(const TActionRelation& action);
bool ParcourirRelationsDuCalendrierCourant(const TActionRelation& action);
bool ParcourirRelationsDeLaPeriodeCourante(const TActionRelation& action);
// The distinct periods of a calendar (record-number order; without the
// full-year period when asked and the calendar has another one); each made
// current in turn.
std::vector<std::uint32_t> ListerPeriodesDuCalendrier(std::uint32_t calendrier,
                                                      bool avecAnneeComplete);
bool ParcourirPeriodesDuCalendrier(std::uint32_t calendrier, const std::function<bool()>& action,
                                   bool avecAnneeComplete, bool garderPosition,
                                   const std::function<bool()>& filtre = {});
std::uint32_t NombreDePeriodesDuCalendrier(std::uint32_t calendrier);
// The distinct calendars of a period; each made current in turn.
std::vector<std::uint32_t> ListerCalendriersDeLaPeriode(std::uint32_t periode);
bool ParcourirCalendriersDeLaPeriode(std::uint32_t periode, const std::function<bool()>& action);
std::uint32_t NombreDeCalendriersDeLaPeriode(std::uint32_t periode);
std::uint32_t NombreDeCalendriersDeLaPeriodeCourante();
std::uint32_t NombreDeRelationsAlternanceCalendrier(std::uint32_t alternance,
                                                    std::uint32_t calendrier);
inline std::uint32_t NombreDeLiensAlternanceCalendrier(std::uint32_t alternance,
                                                       std::uint32_t calendrier) {
  return NombreDeRelationsAlternanceCalendrier(alternance, calendrier);
}
// The current alternation is linked to a closed period.
bool AlternanceCouranteDansPeriodeCloturee();
// The names of the current alternation's periods (the full-year period
// aside), " + " between two of one calendar, " , " before another calendar's.
std::string TexteDesPeriodesDeLAlternanceCourante();

// The weight of a week set in a calendar: the Numerateur of the first
// every-week alternation (code order) whose weeks are the set and which has
// a link in the calendar; 0 when none.
std::uint32_t NumerateurSemaines(const TypeDomaineHebdomadaire& semaines, std::uint32_t calendrier);

// What a duration pro rata of the weeks takes from a course: the weight of
// the alternation that applies (0: none), the course's potential weeks, the
// weeks of the link counted (the course's own for the course), its calendar,
// and whether it is given every week.
struct TCoursAuProrata {
  std::uint32_t Numerateur = 0;
  TypeDomaineHebdomadaire DomainePotentiel;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Calendrier = 0;
  bool ToutesLesSemaines = true;
};
// The duration weighed over E1 and E2: by the alternations' weights when the
// alternation and the three sets have one, else by the counts of non-holiday
// weeks; 0 when the course's weeks or E1 count for nothing. Each quotient is
// rounded to the nearest (halves away from zero) over a 64-bit product.
std::int32_t DureeAuProrataDesSemaines(std::int32_t duree, const TypeDomaineHebdomadaire& e1,
                                       const TypeDomaineHebdomadaire& e2,
                                       const TCoursAuProrata& cours);

// Old-format files: the section of periods and calendars (each record a link
// of the default alternation; no correspondence recorded), then the links
// (LireRelationsAncienFormat).
void LirePeriodesCalendriersAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker);
// Once every section of an old-format file is read and the default records
// made: the links read without an alternation (the periods of calendars of
// a file that holds no default alternation, the older links of alternation
// 0) become links of the default alternation; one that the default
// alternation has already is deleted, and told in the conversion's report.
void DonnerAlternanceParDefautAuxLiensAnciens();

// The teaching courses of a calendar (0: those without one) and their links
// get the weeks of the periods they meet, after the periods of the calendar
// changed.
void RamenerCoursAuxPeriodes(std::uint32_t calendrier);

// A duration in seconds of the current course weighed by its own
// alternation over the weeks of W.
std::int32_t DureeAuProrataCoursCourant(std::int32_t secondes, const TypeDomaineHebdomadaire& w);
// The seconds a week that a resource's link to a course counts over the
// link's weeks within W: the course's length in places x 3600 / places per
// hour, weighed by the course's alternation (a course not yet given its
// potential weeks counts those of the link).
std::int32_t SecondesDuLien(const TCours& c, const TypeDomaineHebdomadaire& lien,
                            const TypeDomaineHebdomadaire& w);

void Initialiser();
void Finaliser();

}  // namespace WinRelationAlternancePeriodeCalendrier
}  // namespace zem
