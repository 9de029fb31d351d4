#pragma once
// What the tests of the course operations on a placed collège share: a
// period of a calendar and a course of that calendar whose weeks reach
// beyond it, so that an operation on the displayed period splits it.

#include <cstdint>
#include <utility>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"

namespace zem::tests {

// The first period (not closed, neither empty nor the whole year) and the
// first of the courses that meets it and has weeks outside it; {0, 0}
// when there is none.
inline std::pair<std::uint32_t, std::uint32_t> PeriodeEtCoursQuiLaDepasse(
    const std::vector<std::uint32_t>& periodes, const std::vector<std::uint32_t>& cours) {
  for (const std::uint32_t p : periodes) {
    const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(p);
    if (WinPeriode::EstPeriodeCloturee(p) || w == WinDomaine::AnneeComplete || w.Vide()) continue;
    for (const std::uint32_t c : cours) {
      TCours k{};
      if (!WinCours::Unite().CopierArticle(c, &k)) continue;
      if (WinPeriode::PeriodeDansCalendrier(p, k.Calendrier) && !(k.DomainePotentiel * w).Vide() &&
          !(k.DomainePotentiel - w).Vide())
        return {p, c};
    }
  }
  return {0, 0};
}

}  // namespace zem::tests
