#pragma once
// The periods and their links to alternations and calendars, as the tables
// of the calendar's structure read them.
//
// A link (Alternance, Periode, Calendrier) of the table
// RELATIONALTERNANCEPERIODECALENDRIER says that the period belongs to the
// calendar (calendar 0: no calendar) and that, in this calendar, the
// alternation goes with it; the link of the default alternation is what
// makes the period part of the calendar. The periods and the alternations
// read these links, and the link table (built above them) reads the periods
// and the alternations: the records of the periods and of the links are
// declared here, and this unit reaches both tables through the registry of
// table units, so that none of the three units needs another's header.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"

namespace zem {

class TUniteTable;

// A record of PERIODE (its unit is WinPeriode).
struct TPeriode {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<25> Libelle;
  TypeDomaineHebdomadaire DomainePeriode;
  ShortString<2> Abreviation;
  ShortString<25> LibelleRacine;  // the name the period was created with
  std::uint32_t Couleur;          // 0x00BBGGRR
  bool EstCloturee;
};

// A record of RELATIONALTERNANCEPERIODECALENDRIER (its unit is
// WinRelationAlternancePeriodeCalendrier).
struct TRelationAlternancePeriodeCalendrier {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Alternance;
  std::uint32_t Periode;
  std::uint32_t Calendrier;  // 0: no calendar
};

namespace LiensPeriodes {

inline constexpr const char* TableLiens = "RELATIONALTERNANCEPERIODECALENDRIER";
inline constexpr const char* TablePeriodes = "PERIODE";
inline constexpr const char* TableAlternances = "ALTERNANCE";
// The indexes of the links: 3 (Alternance, Calendrier, Periode) unique,
// 4 (Calendrier, Periode), 5 (Periode, Calendrier).
inline constexpr std::uint32_t IndexAlternance = 3;
inline constexpr std::uint32_t IndexCalendrier = 4;
inline constexpr std::uint32_t IndexPeriode = 5;

// A value of a key that any value matches.
inline constexpr std::uint32_t Tous = 0xFFFFFFFF;

// The links asked for: each of the three values given, or Tous.
struct TCleLien {
  std::uint32_t Alternance = Tous;
  std::uint32_t Periode = Tous;
  std::uint32_t Calendrier = Tous;
};

// The units of the two tables; nil while a table has no unit of its own.
TUniteTable* UniteLiens();
TUniteTable* UnitePeriodes();
// The default alternation and the full-year period (0 when missing).
std::uint32_t AlternanceParDefaut();
std::uint32_t PeriodeAnneeComplete();

// The links of the key, each made current in turn in the order of the index
// of the first value given (alternation, period, calendar), until the
// action answers true (the result); the link table's position kept. The
// links are collected first: the action may delete them.
bool ParcourirLiens(const TCleLien& cle,
                    const std::function<bool(const TRelationAlternancePeriodeCalendrier&)>& action);
std::uint32_t NombreDeLiens(const TCleLien& cle);
bool ExisteLien(std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier);
// A value added to a list kept sorted, when it is not there.
void AjouterDistinct(std::vector<std::uint32_t>& liste, std::uint32_t valeur);
// The distinct periods of a calendar and the distinct calendars of a
// period, in record-number order.
std::vector<std::uint32_t> PeriodesDuCalendrier(std::uint32_t calendrier);
std::vector<std::uint32_t> CalendriersDeLaPeriode(std::uint32_t periode);

// A new link (then current): false when the alternation or the period is no
// record, the calendar neither 0 nor a record, or the link exists.
bool CreerLien(std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier);
// Deletes the links of the key (not forced); the link table's position kept.
void SupprimerLiens(const TCleLien& cle);

// The weeks of a period (empty when it is no record); the period table's
// position kept.
TypeDomaineHebdomadaire SemainesDeLaPeriode(std::uint32_t periode);
// The union of the weeks of the periods the alternation is linked to (in
// one calendar, or in every one).
TypeDomaineHebdomadaire SemainesDesPeriodesDeLAlternance(std::uint32_t alternance,
                                                         std::uint32_t calendrier = Tous);

}  // namespace LiensPeriodes
}  // namespace zem
