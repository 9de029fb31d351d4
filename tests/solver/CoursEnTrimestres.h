#pragma once
// A course of the generated collège that a run splits by term: the first
// simple weekly course with a calendar of several terms, made splittable and
// allowed only one place in its first term and another in the others.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinRelationCours.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/Xi.h"

namespace zem {
namespace scission_base {

namespace D = WinDisponibilite;

// Places where the generated collège lets its first course of terms go,
// each on its own (a late hour on Monday, one on Thursday).
inline constexpr std::uint32_t Lundi = 18;
inline constexpr std::uint32_t Jeudi = 75;

// The first simple weekly course with a calendar of several terms, and the
// weeks of its terms. With `fils`, it is made the parent of the next course
// of the same calendar and weeks, as the course screens join them (its
// child at offset 0); none when there is no such course.
inline std::uint32_t CoursEnTrimestres(const std::vector<std::uint32_t>& cours,
                                       std::vector<TSemaines>& trimestres, bool fils = false) {
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  const auto simple = [&m](std::uint32_t c) {
    return m.EstCours(c) && m.Parente[c] == CoursSimple && m.Periode[c] == SemaineAB &&
           m.CalendrierCours[c] != 0;
  };
  for (const std::uint32_t c : cours) {
    if (!simple(c)) continue;
    trimestres.clear();
    for (const TPeriodeModele& p : m.Periodes)
      if (!p.AnneeComplete &&
          (p.Calendriers[0] == m.CalendrierCours[c] || p.Calendriers[1] == m.CalendrierCours[c]))
        trimestres.push_back(p.Semaines);
    if (trimestres.size() < 2) continue;
    if (!fils) return c;
    for (const std::uint32_t f : cours) {
      if (f == c || !simple(f) || m.CalendrierCours[f] != m.CalendrierCours[c] ||
          m.DomainePotentiel[f] != m.DomainePotentiel[c] || m.Duree[f] > m.Duree[c])
        continue;
      if (!WinRelationCours::CreerRelationCours(c, f)) return 0;
      for (const auto& [n, parente] :
           {std::pair{c, WinCours::CoursPereDeFils}, std::pair{f, WinCours::CoursFils}}) {
        if (!WinCours::AllerAuCours(n)) return 0;
        WinCours::Unite().Tampon()->Parente = parente;
        if (n == f) WinCours::Unite().Tampon()->Place = 0;
        if (!Xi::Modifier(WinCours::Unite().Handle())) return 0;
      }
      return c;
    }
  }
  return 0;
}

// The course may be split by period, and goes only at place `premiere` in
// the first term and at `autre` in the others.
inline void PreparerCours(std::uint32_t x, TSemaines premier, TSemaines autres, std::uint32_t premiere,
                   std::uint32_t autre) {
  ASSERT_TRUE(WinCours::AllerAuCours(x));
  ASSERT_TRUE(WinCours::ModifierFractionnableCoursCourant(true));
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  const auto derniere = static_cast<std::uint32_t>(m.Geometrie.PlacesParSemaine - 1);
  for (const auto& [semaines, place] :
       {std::pair{premier, premiere}, std::pair{autres, autre}}) {
    const TypeDomaineHebdomadaire w = Hebdo::EnDomaine(semaines);
    if (place > 0) {
      ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, x, D::GD_IndisponibiliteDure, 0, place - 1, w));
    }
    if (place < derniere) {
      ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, x, D::GD_IndisponibiliteDure, place + 1,
                                          derniere, w));
    }
  }
}

}  // namespace scission_base
}  // namespace zem
