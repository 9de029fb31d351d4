/*
 * Computes, for each calendar slot, the closed weeks and the weeks current in the displayed
 * period, and answers which weeks a calendar or resource has. Closed weeks come from the periods,
 * and current sets are derived from them and the displayed weeks, so the closed weeks must be
 * computed first. The results stay in shared arrays that DomaineCourantDeRessource reads without
 * recomputing. The module start hooks the same routines into the display change and into the
 * reading and creation of a base.
 */
#include "calendar/WinDomaineCourant.h"

#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"

namespace zem::WinDomaine {

namespace {

// The slot of a calendar: its Rang when 1 or 2, else 0.
std::size_t Emplacement(std::uint32_t calendrier) {
  // Calendar 0 is not looked up. A calendar of any other Rang, 3 for instance, shares slot 0.
  const std::uint32_t rang = calendrier != 0 ? WinCalendrier::RangCalendrier(calendrier) : 0;
  return rang == 1 || rang == 2 ? rang : 0;
}

// The calendars of the base by Rang (empty when the table is not there).
std::vector<std::uint32_t> Calendriers() {
  if (!WinCalendrier::Unite().Handle()) return {};
  return WinCalendrier::CalendriersParRang();
}

// The weeks closed in every calendar; none without calendar.
TypeDomaineHebdomadaire ClotureesPartout(const std::vector<std::uint32_t>& calendriers) {
  TypeDomaineHebdomadaire x;
  bool premier = true;
  for (const std::uint32_t c : calendriers) {
    const TypeDomaineHebdomadaire& s = SemainesCloturees[Emplacement(c)];
    // The first calendar's set is copied rather than intersected, since x starts empty and would
    // stay so. Closed weeks 10 in one calendar and 10, 11 in the other give week 10.
    x = premier ? s : x * s;
    premier = false;
  }
  return x;
}

}  // namespace

void InitialiserDomainesCourants() { DomainesCourants.fill(AnneeComplete); }

// The current sets stay the whole year, closed weeks included, until CalculerDomainesCourants
// runs.
void ReinitialiserDomaines() {
  SemainesSelectionnees = AnneeComplete;
  PeriodeSelectionnee = 1;
  InitialiserDomainesCourants();
  CalculerSemainesCloturees();
}

void CalculerSemainesCloturees() {
  // Cleared first because the loop only adds: a period reopened since the last run would otherwise
  // keep its weeks closed.
  SemainesCloturees.fill(TypeDomaineHebdomadaire{});
  if (!WinPeriode::Unite().Handle()) return;
  TGardePosition garde(WinCalendrier::Unite());
  for (const std::uint32_t c : Calendriers()) {
    const std::size_t r = Emplacement(c);
    // Slot 0 is built as the union of the two others, so a calendar without its own slot adds
    // nothing to it.
    if (r == 0) continue;
    WinPeriode::ParcourirPeriodesDuCalendrier(
        c,
        [&] {
          const TPeriode& p = *WinPeriode::Unite().Tampon();
          if (p.EstCloturee) SemainesCloturees[r] += p.DomainePeriode;
          return false;
        },
        false, true);
    // This is the union, not the weeks closed everywhere. With week 10 closed in one calendar and
    // weeks 10 and 11 in the other, slot 0 holds both, whereas ClotureesPartout gives week 10
    // only.
    SemainesCloturees[0] += SemainesCloturees[r];
  }
}

void CalculerDomainesCourants() {
  // The slot of a Rang that no calendar has stays empty.
  DomainesCourants.fill(TypeDomaineHebdomadaire{});
  const std::vector<std::uint32_t> calendriers = Calendriers();
  for (const std::uint32_t c : calendriers) {
    const std::size_t r = Emplacement(c);
    if (r == 0) continue;
    DomainesCourants[r] =
        WinPeriode::SemainesDesPeriodesRencontrees(SemainesSelectionnees - SemainesCloturees[r], c);
  }
  DomainesCourants[0] = SemainesSelectionnees - ClotureesPartout(calendriers);
  // The test comes after the closed weeks are taken out: even with the whole year displayed, one
  // week closed in every calendar is enough for the set to be cut to the school year.
  if (DomainesCourants[0] != AnneeComplete) DomainesCourants[0] *= SemainesDeLAnnee;
}

void ActualiserDomainesCourants() {
  CalculerSemainesCloturees();
  CalculerDomainesCourants();
  SemainesEvaluees::Calculer();
  if (SemainesSelectionnees != AnneeComplete) {
    const std::uint32_t periode = PeriodeSelectionnee;
    if (periode != 0 && WinPeriode::ExistePeriode(periode)) {
      // The period may still exist with other dates, so its weeks are read again and not just its
      // number checked. When the whole year is displayed, the selection is left as it is.
      SemainesSelectionnees = WinPeriode::DomaineDeLaPeriode(periode);
    } else {
      SemainesSelectionnees = AnneeComplete;
      PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    }
  }
  // The courses' visibility, the closed weeks and current sets again for
  // the displayed weeks, the period chooser and the displays.
  WinAffDomaine::ChangerDomaineAffichage();
}

TypeDomaineHebdomadaire DomaineDuCalendrier(std::uint32_t calendrier,
                                            const TypeDomaineHebdomadaire& semaines,
                                            bool sansCloturees) {
  const TypeDomaineHebdomadaire s =
      WinPeriode::SemainesDesPeriodesRencontrees(semaines, calendrier);
  if (!sansCloturees) return s;
  // A given calendar loses the weeks of its slot, while calendar 0 loses only those closed in
  // every calendar, because a week still open in one of them remains usable.
  if (calendrier != 0) return s - SemainesCloturees[Emplacement(calendrier)];
  return s - ClotureesPartout(Calendriers());
}

TypeDomaineHebdomadaire DomaineDeRessource(std::uint8_t genre, std::uint32_t numero,
                                           const TypeDomaineHebdomadaire& semaines,
                                           bool sansCloturees) {
  return DomaineDuCalendrier(WinRelationGroupeComposante::CalendrierDeRessource(genre, numero),
                             semaines, sansCloturees);
}

TypeDomaineHebdomadaire DomaineCourantDeRessource(std::uint8_t genre, std::uint32_t numero) {
  return DomainesCourants[Emplacement(
      WinRelationGroupeComposante::CalendrierDeRessource(genre, numero))];
}

namespace {

// The current record of the table of a genre; 0 when none.
std::uint32_t CourantDuGenre(std::uint8_t genre) {
  TUniteTable* u = WinRelationCoursRessource::UniteDuGenre(genre);
  return u ? u->NumeroCourant() : 0;
}

}  // namespace

TypeDomaineHebdomadaire DomaineDuGenre(std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                       bool sansCloturees) {
  return DomaineDeRessource(genre, CourantDuGenre(genre), semaines, sansCloturees);
}

TypeDomaineHebdomadaire DomaineCourantDuGenre(std::uint8_t genre) {
  return DomaineCourantDeRessource(genre, CourantDuGenre(genre));
}

double ProportionDansDomaineAffiche(const TypeDomaineHebdomadaire& semaines) {
  const TypeDomaineHebdomadaire& feriees = WinPreference::InfosBaseCourante().SemainesFeriees;
  // If weeks 1 to 10 are displayed and 9 and 10 are holidays, 8 weeks count. A set of weeks 1 to 4
  // and 9 has 4 of them and gives 0.5. Weeks of the set that are not displayed are ignored, so the
  // share never exceeds 1.
  const int affichees = ((SemainesSelectionnees * AnneeComplete) - feriees).Cardinal();
  if (affichees == 0) return 0.0;
  return static_cast<double>(
             (semaines * SemainesSelectionnees * AnneeComplete - feriees).Cardinal()) /
         affichees;
}

void AffecterSemainesFrequences(const TSemainesFrequences& frequences) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // The order is fixed: every week, Q1, Q2. The holiday weeks are not changed here, and the
  // evaluated weeks are computed once all three sets are in place.
  infos.SemainesAnnee = frequences[0];
  infos.SemainesQ1 = frequences[1];
  infos.SemainesQ2 = frequences[2];
  SemainesEvaluees::Calculer();
}

}  // namespace zem::WinDomaine

namespace zem::WinDomaineCourant {

namespace {

constexpr const char* NomEtape = "WinDomaineCourant";

// The main base's weeks of the displayed period and evaluated weeks.
bool Actualiser(std::int32_t base, bool) {
  // Another base than the main one is skipped and still reported as a success.
  if (base != 0) return true;
  WinDomaine::CalculerSemainesCloturees();
  WinDomaine::CalculerDomainesCourants();
  SemainesEvaluees::Calculer();
  return true;
}

}  // namespace

void Initialiser() {
  SemainesEvaluees::DeLaBase() = TParametresEvaluation{};
  WinAffDomaine::Services.CalculerSemainesCloturees = &WinDomaine::CalculerSemainesCloturees;
  WinAffDomaine::Services.CalculerDomainesCourants = &WinDomaine::CalculerDomainesCourants;
  WinBase::AjouterEtape(WinBase::TMomentBase::ControlerBase, 0, NomEtape, &Actualiser);
  // The rank is one past RangFrequenceSemainesDefaut, to place this step behind the one that sets
  // the default week frequencies.
  WinBase::AjouterEtape(WinBase::TMomentBase::NouvelleBase,
                        WinFichier::RangFrequenceSemainesDefaut + 1, NomEtape, &Actualiser);
}

void Finaliser() {
  // The steps are removed by the name they were added under, once for each of the two moments.
  WinBase::RetirerEtape(WinBase::TMomentBase::ControlerBase, NomEtape);
  WinBase::RetirerEtape(WinBase::TMomentBase::NouvelleBase, NomEtape);
  WinAffDomaine::Services.CalculerSemainesCloturees = nullptr;
  WinAffDomaine::Services.CalculerDomainesCourants = nullptr;
  SemainesEvaluees::DeLaBase() = TParametresEvaluation{};
}

}  // namespace zem::WinDomaineCourant
