/*
 * Feeds the base's frequency weeks and periods to the engine's routine and keeps the result in one
 * shared set. Calculer fills that set, so DeLaBase and SemainesDuCalendrier show the state of its
 * last call, and it has to run again once periods or frequency weeks change.
 */
#include "calendar/SemainesEvaluees.h"

#include <array>

#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "solver/modele/Semaines.h"

namespace zem::SemainesEvaluees {

namespace {

TParametresEvaluation Parametres;

}  // namespace

TParametresEvaluation& DeLaBase() { return Parametres; }

std::vector<TPeriodeEvaluee> PeriodesDeLaBase() {
  std::vector<TPeriodeEvaluee> periodes;
  // Without a table handle there is nothing to walk, and the list is empty.
  if (!WinPeriode::Unite().Handle()) return periodes;
  // The walk moves the table's current record; the guard keeps the caller's position.
  TGardePosition garde(WinPeriode::Unite());
  WinPeriode::ParcourirPeriodes(WinPeriode::IndexDomaineEtLibelle, [&] {
    TPeriodeEvaluee p;
    p.Semaines = Hebdo::DepuisDomaine(WinPeriode::Unite().Tampon()->DomainePeriode);
    const std::vector<std::uint32_t> calendriers =
        LiensPeriodes::CalendriersDeLaPeriode(WinPeriode::Unite().NumeroCourant());
    // Calendars beyond the slots of p.Calendriers are left out.
    for (std::size_t k = 0; k < calendriers.size() && k < p.Calendriers.size(); ++k)
      p.Calendriers[k] = calendriers[k];
    periodes.push_back(p);
    return false;
  });
  return periodes;
}

void Calculer() {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::array<TSemaines, 3> frequences = {Hebdo::DepuisDomaine(infos.SemainesAnnee),
                                               Hebdo::DepuisDomaine(infos.SemainesQ1),
                                               Hebdo::DepuisDomaine(infos.SemainesQ2)};
  const std::vector<TPeriodeEvaluee> periodes = PeriodesDeLaBase();
  Parametres.CalculerSemainesEvaluees(frequences, periodes);
}

TypeDomaineHebdomadaire SemainesDuCalendrier(std::uint32_t calendrier) {
  return Hebdo::EnDomaine(Parametres.SemainesDuCalendrier(calendrier));
}

}  // namespace zem::SemainesEvaluees
