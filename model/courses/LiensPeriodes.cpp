/*
 * Answers questions about which alternations, periods and calendars go together, and creates or
 * deletes the links that say so. The readers of links go through ParcourirLiens, which picks an
 * index from the key and hands each matching record to a callback; counting, existence, distinct
 * lists, deletion and week unions differ only in that callback. A callback that returns false lets
 * the walk go on, one that returns true ends it. The table units are looked up at each call, and
 * when one is missing the functions give 0, false or an empty result.
 */
#include "model/courses/LiensPeriodes.h"

#include <algorithm>

#include "model/UniteTable.h"
#include "model/resources/WinCalendrier.h"

namespace zem::LiensPeriodes {

namespace {

// The unit of a table whose records are those of the type: nil while the
// table is kept as the bytes of the file.
template <class Rec>
TUniteTable* UniteDe(const TTableNommee& table) {
  TUniteTable* u = table.Unite();
  // The size test protects the casts of Handle() further down: a record of another length would be
  // read with its fields at the wrong offsets.
  if (!u || u->Brute() || u->Description().TailleArticle != sizeof(Rec)) return nullptr;
  return u;
}

// The name object is built at the first call, so it does not depend on the order in which static
// objects of other units are initialised.
const TTableNommee& NomLiens() {
  static const TTableNommee nom(TableLiens);
  return nom;
}

const TTableNommee& NomPeriodes() {
  static const TTableNommee nom(TablePeriodes);
  return nom;
}

const TTableNommee& NomAlternances() {
  static const TTableNommee nom(TableAlternances);
  return nom;
}

// Calendar 0 is an ordinary value here and matches only links without a calendar; Tous alone is
// the wildcard.
bool Correspond(std::uint32_t valeur, std::uint32_t cle) { return cle == Tous || valeur == cle; }

}  // namespace

TUniteTable* UniteLiens() { return UniteDe<TRelationAlternancePeriodeCalendrier>(NomLiens()); }

TUniteTable* UnitePeriodes() { return UniteDe<TPeriode>(NomPeriodes()); }

std::uint32_t AlternanceParDefaut() {
  // No record of this table is read as a struct here, so the unit is taken without the layout test
  // of UniteDe.
  TUniteTable* u = NomAlternances().Unite();
  return u ? u->NumeroParDefaut() : 0;
}

std::uint32_t PeriodeAnneeComplete() {
  TUniteTable* u = UnitePeriodes();
  return u ? u->NumeroParDefaut() : 0;
}

bool ParcourirLiens(
    const TCleLien& cle,
    const std::function<bool(const TRelationAlternancePeriodeCalendrier&)>& action) {
  TUniteTable* u = UniteLiens();
  if (!u || !u->Handle()) return false;
  // Returns a copy, so the action can delete the link or move the table and still read the values
  // it was given.
  const auto lien = [u] {
    return *static_cast<const TRelationAlternancePeriodeCalendrier*>(u->Handle());
  };
  // The index sets the order, while the filter below tests all three values. The key {Tous, 7, 2}
  // walks IndexPeriode and keeps the links whose period is 7 and calendar is 2.
  const std::uint32_t index = cle.Alternance != Tous   ? IndexAlternance
                              : cle.Periode != Tous    ? IndexPeriode
                              : cle.Calendrier != Tous ? IndexCalendrier
                                                       : 0;
  return u->Parcourir(
      index, [&] { return action(lien()); },
      [&] {
        const TRelationAlternancePeriodeCalendrier l = lien();
        return Correspond(l.Alternance, cle.Alternance) && Correspond(l.Periode, cle.Periode) &&
               Correspond(l.Calendrier, cle.Calendrier);
      });
}

std::uint32_t NombreDeLiens(const TCleLien& cle) {
  std::uint32_t n = 0;
  ParcourirLiens(cle, [&](const TRelationAlternancePeriodeCalendrier&) {
    ++n;
    return false;
  });
  return n;
}

bool ExisteLien(std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier) {
  return ParcourirLiens({alternance, periode, calendrier},
                        [](const TRelationAlternancePeriodeCalendrier&) { return true; });
}

void AjouterDistinct(std::vector<std::uint32_t>& liste, std::uint32_t valeur) {
  // The list must already be sorted for the binary search to hold: 5 added to {3, 8} gives {3, 5,
  // 8}, and 8 added again changes nothing.
  const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
  if (it == liste.end() || *it != valeur) liste.insert(it, valeur);
}

namespace {

// The distinct values of a field of the links of a key, in increasing order.
std::vector<std::uint32_t> Distincts(const TCleLien& cle,
                                     std::uint32_t TRelationAlternancePeriodeCalendrier::*champ) {
  std::vector<std::uint32_t> valeurs;
  ParcourirLiens(cle, [&](const TRelationAlternancePeriodeCalendrier& l) {
    AjouterDistinct(valeurs, l.*champ);
    return false;
  });
  return valeurs;
}

}  // namespace

std::vector<std::uint32_t> PeriodesDuCalendrier(std::uint32_t calendrier) {
  return Distincts({Tous, Tous, calendrier}, &TRelationAlternancePeriodeCalendrier::Periode);
}

std::vector<std::uint32_t> CalendriersDeLaPeriode(std::uint32_t periode) {
  return Distincts({Tous, periode, Tous}, &TRelationAlternancePeriodeCalendrier::Calendrier);
}

bool CreerLien(std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier) {
  TUniteTable* u = UniteLiens();
  TUniteTable* alternances = NomAlternances().Unite();
  TUniteTable* periodes = UnitePeriodes();
  if (!u || !alternances || !periodes || !alternances->Existe(alternance) ||
      !periodes->Existe(periode) ||
      (calendrier != 0 && !WinCalendrier::ExisteCalendrier(calendrier)))
    return false;
  // No search for an existing link comes first: the unique index on the three values is what makes
  // Creer refuse a duplicate.
  return u->Creer([&](void* a) {
    auto* l = static_cast<TRelationAlternancePeriodeCalendrier*>(a);
    l->Alternance = alternance;
    l->Periode = periode;
    l->Calendrier = calendrier;
  });
}

void SupprimerLiens(const TCleLien& cle) {
  TUniteTable* u = UniteLiens();
  if (!u) return;
  ParcourirLiens(cle, [u](const TRelationAlternancePeriodeCalendrier&) {
    u->SupprimerCourant(false);
    return false;
  });
}

TypeDomaineHebdomadaire SemainesDeLaPeriode(std::uint32_t periode) {
  TypeDomaineHebdomadaire semaines;
  TUniteTable* u = UnitePeriodes();
  // For a number that is no record the callback does not run, and the set is returned as it was
  // constructed.
  if (u)
    u->AppliquerA(periode, [&] {
      semaines = static_cast<const TPeriode*>(u->Handle())->DomainePeriode;
      return true;
    });
  return semaines;
}

TypeDomaineHebdomadaire SemainesDesPeriodesDeLAlternance(std::uint32_t alternance,
                                                         std::uint32_t calendrier) {
  TypeDomaineHebdomadaire semaines;
  ParcourirLiens({alternance, Tous, calendrier},
                 [&](const TRelationAlternancePeriodeCalendrier& l) {
                   // A union, so a week shared by two linked periods appears once. The nested read
                   // moves the period table only, not the link walk in progress.
                   semaines += SemainesDeLaPeriode(l.Periode);
                   return false;
                 });
  return semaines;
}

}  // namespace zem::LiensPeriodes
