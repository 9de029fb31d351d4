#include "solver/base/FormesDeLaBase.h"

#include <algorithm>

#include "model/courses/WinCours.h"
#include "model/relations/WinAffDomaine.h"
#include "model/UniteTable.h"
#include "model/relations/WinCompactageCours.h"
#include "solver/modele/Semaines.h"

namespace zem::FormesDeLaBase {

namespace {

// The other courses of the current course's identifier, in ascending number.
std::vector<std::uint32_t> AutresCoursDeMemeIdentifiant() {
  std::vector<std::uint32_t> cours;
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
  for (const TModelePlacement::TFormeCours& f : m.FormesCours) {
    if (f.Cours >= numeros.size() || f.Copie >= numeros.size()) return false;
    const std::uint32_t cours = numeros[f.Cours];
    if (cours == 0 || !WinCours::AllerAuCours(cours)) return false;
    if (f.Fusion) {
      const std::uint32_t copie = numeros[f.Copie];
      if (copie == 0 || !WinCours::ExisteCours(copie)) return false;
      WinCompactageCours::FusionnerCours(cours, copie);
      if (WinCours::ExisteCours(copie)) return false;
      numeros[f.Copie] = 0;
      continue;
    }
    // The new part is the record of the course's identifier the split made.
    const std::vector<std::uint32_t> avant = AutresCoursDeMemeIdentifiant();
    WinAffDomaine::ScinderCoursCourant(Hebdo::EnDomaine(f.Semaines));
    if (!WinCours::AllerAuCours(cours)) return false;
    std::vector<std::uint32_t> apres = AutresCoursDeMemeIdentifiant();
    std::erase_if(apres, [&](std::uint32_t c) {
      return std::binary_search(avant.begin(), avant.end(), c);
    });
    if (apres.size() != 1) return false;
    numeros[f.Copie] = apres.front();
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
