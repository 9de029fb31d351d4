#include "solver/base/FormesDeLaBase.h"

#include <algorithm>

#include "model/courses/WinCours.h"
#include "model/relations/WinAffDomaine.h"
#include "model/UniteTable.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinRelationCours.h"
#include "solver/modele/Semaines.h"

namespace zem::FormesDeLaBase {

namespace {

// The other courses of the course's identifier, in ascending number.
std::vector<std::uint32_t> AutresCoursDeMemeIdentifiant(std::uint32_t numero) {
  std::vector<std::uint32_t> cours;
  if (!WinCours::AllerAuCours(numero)) return cours;
  WinCours::ParcourirCoursDeMemeIdentifiant(
      [&cours] {
        cours.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      false);
  std::sort(cours.begin(), cours.end());
  return cours;
}

}  // namespace

bool Numeros(const TModelePlacement& m, bool rejouer, std::vector<std::uint32_t>& numeros) {
  numeros.assign(m.Duree.size(), 0);
  std::vector<std::uint8_t> nouveau(m.Duree.size(), 0);
  for (const TModelePlacement::TFormeCours& f : m.FormesCours)
    if (!f.Fusion && f.Copie < nouveau.size()) nouveau[f.Copie] = 1;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (nouveau[c] == 0) numeros[c] = c;
  if (!rejouer) return true;
  TGardePosition garde(WinCours::Unite());
  const auto& formes = m.FormesCours;
  for (std::size_t i = 0; i < formes.size();) {
    const TModelePlacement::TFormeCours& f = formes[i];
    // A parent's entry and its children's that follow: one split or merge
    // of the tables.
    std::size_t fin = i + 1;
    while (fin < formes.size() && formes[fin].Fils) ++fin;
    for (std::size_t j = i; j < fin; ++j)
      if (formes[j].Cours >= numeros.size() || formes[j].Copie >= numeros.size() ||
          numeros[formes[j].Cours] == 0)
        return false;
    if (f.Fils) return false;
    const std::uint32_t cours = numeros[f.Cours];
    if (!WinCours::AllerAuCours(cours)) return false;
    if (f.Fusion) {
      for (std::size_t j = i; j < fin; ++j)
        if (numeros[formes[j].Copie] == 0 || !WinCours::ExisteCours(numeros[formes[j].Copie]))
          return false;
      WinCompactageCours::FusionnerCours(cours, numeros[f.Copie]);
      // The children merged with the parent's are gone with it.
      for (std::size_t j = i; j < fin; ++j) {
        if (WinCours::ExisteCours(numeros[formes[j].Copie])) return false;
        numeros[formes[j].Copie] = 0;
      }
      i = fin;
      continue;
    }
    // Each new part is the record of its course's identifier the split made.
    std::vector<std::vector<std::uint32_t>> avant;
    for (std::size_t j = i; j < fin; ++j)
      avant.push_back(AutresCoursDeMemeIdentifiant(numeros[formes[j].Cours]));
    if (!WinCours::AllerAuCours(cours)) return false;
    WinAffDomaine::ScinderCoursCourant(Hebdo::EnDomaine(f.Semaines));
    for (std::size_t j = i; j < fin; ++j) {
      std::vector<std::uint32_t> apres = AutresCoursDeMemeIdentifiant(numeros[formes[j].Cours]);
      const std::vector<std::uint32_t>& a = avant[j - i];
      std::erase_if(apres,
                    [&](std::uint32_t c) { return std::binary_search(a.begin(), a.end(), c); });
      if (apres.size() != 1) return false;
      numeros[formes[j].Copie] = apres.front();
    }
    // The tables split the children the model did, the new ones under the
    // new parent.
    const std::uint32_t pere = numeros[f.Copie];
    if (WinRelationCours::NombreDeCoursFils(pere) != fin - i - 1) return false;
    for (std::size_t j = i + 1; j < fin; ++j)
      if (WinRelationCours::CoursPere(numeros[formes[j].Copie]) != pere) return false;
    i = fin;
  }
  return true;
}

bool CoursSemblables(std::uint32_t a, std::uint32_t b) {
  // The criteria of placement: state, place, week kind, placed weeks.
  constexpr std::uint32_t placement = (1u << 13) | (1u << 14) | (1u << 16) | (1u << 18);
  TGardePosition garde(WinCours::Unite());
  return WinCompactageCours::SontCoursEquivalents(
      a, b, WinCompactageCours::TousLesCriteres & ~placement);
}

}  // namespace zem::FormesDeLaBase
