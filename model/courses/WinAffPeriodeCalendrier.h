#pragma once
// The display list of a calendar's periods: for the calendar of Rang 1 or 2,
// a temporary list of entries (the periods cut into runs of consecutive
// weeks, or one entry per period) with the texts the screens and prints
// show for them. A list is a private record store that belongs to its
// caller (its handle, nil for no list): it is no table of the base, is never
// saved and is built again whenever the periods change.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "framework/ShortString.h"

namespace zem {

struct TEntreePeriode {
  ShortString<25> Libelle;
  ShortString<2> Abreviation;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Alternance;        // the period's alternation in the calendar (mode 0)
  std::uint32_t NombreDeSemaines;  // non-holiday weeks of the whole period (mode 0)
  std::uint32_t CleDeTri;          // NombreDeSemaines + 100 x the entry's first week (mode 0)
  std::uint32_t Couleur;
  std::uint32_t Periode;  // 0 in mode 1
  bool EstCloturee;
};

// A list: the address of its store's record buffer, which holds the current entry.
using TListePeriodes = TEntreePeriode*;

namespace WinAffPeriodeCalendrier {

// Index 1: (Libelle, Semaines), unique; 2: CleDeTri; 3: Semaines; 4: (Abreviation, Semaines).
inline constexpr std::uint32_t IndexLibelle = 1;
inline constexpr std::uint32_t IndexCleDeTri = 2;
inline constexpr std::uint32_t IndexSemaines = 3;
inline constexpr std::uint32_t IndexAbreviation = 4;

// The modes of a list: 0 one entry per run of each period with its
// alternation, weeks and sort key; 1 runs without names; 2 runs with the
// period's name; 3 the same, each run of a period of several numbered
// " (1)", " (2)"...; 4 one entry per period.
inline constexpr int ModeComplet = 0;
inline constexpr int ModeSuites = 1;
inline constexpr int ModeSuitesNommees = 2;
inline constexpr int ModeSuitesNumerotees = 3;
inline constexpr int ModePeriodes = 4;

// The unit's own lists, one per calendar slot (Rang 1 and 2), freed at the
// program's end.
inline std::array<TListePeriodes, 2> Listes{};

// The list of the calendar of a Rang (1 or 2; any other leaves the list
// alone) made again; nil when it has no entry.
void ConstruireListePeriodes(std::uint32_t rang, TListePeriodes& liste, int mode);
// The list freed, then made empty.
void CreerListePeriodes(TListePeriodes& liste);
// The list freed and the handle nil (nil is ignored).
void LibererListePeriodes(TListePeriodes& liste);
std::uint32_t NombreDEntrees(TListePeriodes liste);
// The entries in (Libelle, Semaines) order, each made current, until the
// action answers true (the result); position kept; false for nil.
bool ParcourirListePeriodes(TListePeriodes liste,
                            const std::function<bool(const TEntreePeriode& entree)>& action);

std::string LibelleEntree(const TEntreePeriode& entree);
std::string AbreviationEntree(const TEntreePeriode& entree);
std::string NombreDeSemainesEntreeEnTexte(const TEntreePeriode& entree);
// On the current alternation: its code and "  ( " cut together to 7
// characters, its weight, "/", the base's denominator and " )"; "?" for a
// weight of 0.
std::string TexteAlternanceCourante();
// The text of the entry's alternation; "?" when it is no alternation. The
// alternation table's position kept.
std::string TexteAlternanceEntree(const TEntreePeriode& entree);
// The first day of the first week, the last day of the last week, from the
// first day of the year and a shift in days; the first day of the year
// itself for an empty set.
TDateTime DateDebutSemaines(const TypeDomaineHebdomadaire& semaines, int decalage,
                            TDateTime premierJour);
TDateTime DateFinSemaines(const TypeDomaineHebdomadaire& semaines, int decalage,
                          TDateTime premierJour);
// The same dates as texts, "1er septembre 25" (the month's long name);
// empty for an empty set.
std::string TexteDebutSemaines(const TypeDomaineHebdomadaire& semaines, int decalage,
                               TDateTime premierJour);
std::string TexteFinSemaines(const TypeDomaineHebdomadaire& semaines, int decalage,
                             TDateTime premierJour);
std::string TexteDebutEntree(const TEntreePeriode& entree, int decalage, TDateTime premierJour);
std::string TexteFinEntree(const TEntreePeriode& entree, int decalage, TDateTime premierJour);

void Initialiser();
void Finaliser();

}  // namespace WinAffPeriodeCalendrier
}  // namespace zem
