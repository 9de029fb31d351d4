/*
 * Builds the rows of a period bar, one for each calendar, and turns a chosen segment back into the
 * period and weeks that WinDomaine holds as the current selection. A segment is known by its row's
 * rank, counted from 1, and its weeks; name, caption, colour and choice all resolve it through the
 * same lookup, so they agree on its period. SemainesDesCalendriers is shared state, rebuilt on
 * each fill and each change of selection. Without a period table, the entry points fall back to
 * empty or neutral results.
 */
#include "calendar/BarrePeriodes.h"

#include <algorithm>

#include "calendar/WinDomaineCourant.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"

namespace zem::BarrePeriodes {

namespace {

namespace P = WinPeriode;

bool AvecPeriodes() { return P::Unite().Handle() != nullptr; }

// The calendar of a row's Rang; 0 for a Rang that has no row.
std::uint32_t CalendrierDeRang(int rang) {
  if (rang < 1 || rang > NombreRangeesMax || !WinCalendrier::Unite().Handle()) return 0;
  return WinCalendrier::NumeroCalendrierDeRang(static_cast<std::uint32_t>(rang));
}

// Gives 0 when no week from 1 to 52 is in the set.
int PremiereSemaine(const TypeDomaineHebdomadaire& s) {
  for (int w = 1; w <= 52; ++w)
    if (s.Contient(w)) return w;
  return 0;
}

// The period a segment of a row stands for (0: none): the whole-year period
// for the whole year (an empty set or the school year read as such), else
// the calendar's period holding its first week. The table's position kept.
std::uint32_t PeriodeDuSegment(int rang, TypeDomaineHebdomadaire semaines) {
  if (!AvecPeriodes() || P::NombreDePeriodes() == 0) return 0;
  // Both spellings of the whole year are brought to AnneeComplete first, so the single test below
  // catches them and an empty set never reaches the search by week.
  if (semaines.Vide() || semaines == WinDomaine::SemainesDeLAnnee) semaines = P::AnneeComplete;
  if (semaines == P::AnneeComplete) return P::NumeroPeriodeAnneeComplete();
  const std::uint32_t calendrier = CalendrierDeRang(rang);
  TGardePosition garde(P::Unite());
  // The number is read before the guard's destructor gives the table its former position back.
  return calendrier != 0 && P::AllerALaPeriodeDeSemaine(calendrier, PremiereSemaine(semaines))
             ? P::Unite().NumeroCourant()
             : 0;
}

}  // namespace

// Slot 0 gathers the weeks of all the rows, slot n those of the calendar of rank n. The walk works
// on the table's current record, so both callers here take a TGardePosition first.
void CalculerSemainesDesCalendriers() {
  SemainesDesCalendriers = {};
  if (!AvecPeriodes()) return;
  for (int rang = 1; rang <= NombreRangeesMax; ++rang) {
    const std::uint32_t calendrier = CalendrierDeRang(rang);
    if (calendrier == 0) continue;
    TypeDomaineHebdomadaire& s = SemainesDesCalendriers[static_cast<std::size_t>(rang)];
    P::ParcourirPeriodesDuCalendrier(
        calendrier,
        [&] {
          s += P::Unite().Tampon()->DomainePeriode;
          return false;
        },
        false, true);
    SemainesDesCalendriers[0] += s;
  }
}

TContenu Remplir() {
  TContenu c;
  if (!AvecPeriodes() || !WinCalendrier::Unite().Handle()) return c;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  c.PremierJour = FormatDateTime(Regional().FormatDateCourt, infos.DateDebutAnnee);
  c.DernierJour = FormatDateTime(Regional().FormatDateCourt, infos.DateFinAnnee);
  TGardePosition garde(P::Unite());
  // Must come before the loop, which copies each row's covered weeks from this table.
  CalculerSemainesDesCalendriers();
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  // A selected number whose record can't be reached counts as no single period, just like the
  // whole year.
  const bool unePeriode =
      periode != 0 && P::Unite().AllerA(periode) && periode != P::NumeroPeriodeAnneeComplete();
  c.Selectionne = unePeriode;
  const int n = std::min(static_cast<int>(WinCalendrier::NombreDeCalendriers()), NombreRangeesMax);
  for (int rang = 1; rang <= n; ++rang) {
    TRangee r;
    r.Calendrier = CalendrierDeRang(rang);
    if (r.Calendrier == 0) continue;
    P::ParcourirPeriodesDuCalendrier(
        r.Calendrier,
        [&] {
          r.Periodes.push_back({P::Unite().NumeroCourant(), P::Unite().Tampon()->DomainePeriode});
          return false;
        },
        false, true);
    // Rows of calendars without the selected period keep their default Choisies.
    if (unePeriode && P::PeriodeDansCalendrier(periode, r.Calendrier))
      r.Choisies = WinDomaine::SemainesSelectionnees;
    r.Couvertes = SemainesDesCalendriers[static_cast<std::size_t>(rang)];
    c.Rangees.push_back(std::move(r));
  }
  return c;
}

// Widens the segment to its whole period: if a period covers weeks 10 to 20, a segment of weeks 12
// to 15 is looked up by week 12 and the result is 10 to 20. A segment without a period selects the
// whole year.
TypeDomaineHebdomadaire ChoisirPeriode(int rang, const TypeDomaineHebdomadaire& semaines) {
  if (!AvecPeriodes()) return semaines;
  TGardePosition garde(P::Unite());
  std::uint32_t periode = P::NumeroPeriodeAnneeComplete();
  TypeDomaineHebdomadaire choisies = P::AnneeComplete;
  int choix = ChoixAnneeComplete;
  if (P::NombreDePeriodes() > 1 && semaines != P::AnneeComplete) {
    const std::uint32_t trouvee = PeriodeDuSegment(rang, semaines);
    if (trouvee != 0 && trouvee != periode) {
      periode = trouvee;
      choisies = P::DomaineDeLaPeriode(trouvee);
      choix = ChoixUnePeriode;
    }
  }
  // No selection (0) counts as the whole year, so choosing the year then isn't a change of period.
  const std::uint32_t actuelle = WinDomaine::PeriodeSelectionnee != 0
                                     ? WinDomaine::PeriodeSelectionnee
                                     : P::NumeroPeriodeAnneeComplete();
  // Set before the early return, so it tells the kind of choice even when the selection stays the
  // same.
  Choix = choix;
  if (periode == actuelle && choisies == WinDomaine::SemainesSelectionnees) return choisies;
  // The display call below takes no argument, so the new selection is stored before it.
  WinDomaine::PeriodeSelectionnee = periode;
  WinDomaine::SemainesSelectionnees = choisies;
  CalculerSemainesDesCalendriers();
  WinAffDomaine::ChangerDomaineAffichage();
  UniteTable::SignalerBaseModifiee();
  return choisies;
}

// Without a tient function, or when it refuses the full name, the abbreviation is used. No period
// gives one blank, not an empty string.
std::string NomSegment(int rang, const TypeDomaineHebdomadaire& semaines,
                       const std::function<bool(const std::string&)>& tient) {
  const std::uint32_t periode = PeriodeDuSegment(rang, semaines);
  if (periode == 0) return " ";
  const std::string nom = P::LibellePeriode(periode);
  if (tient && tient(nom)) return nom;
  TGardePosition garde(P::Unite());
  return P::Unite().AllerA(periode) ? P::AbreviationPeriodeCourante() : " ";
}

std::string InfoSegment(int rang, const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t periode = PeriodeDuSegment(rang, semaines);
  return periode == 0 ? " " : P::LibellePeriode(periode);
}

// White stands for a segment without a period or a record that can't be copied.
std::uint32_t CouleurSegment(int rang, const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t periode = PeriodeDuSegment(rang, semaines);
  TPeriode p{};
  return periode != 0 && P::Unite().CopierArticle(periode, &p) ? p.Couleur : 0xFFFFFFu;
}

// Resets only this unit's own state; the selection in WinDomaine is left as it is.
void Initialiser() {
  Choix = ChoixAnneeComplete;
  SemainesDesCalendriers = {};
}

void Finaliser() { SemainesDesCalendriers = {}; }

}  // namespace zem::BarrePeriodes
