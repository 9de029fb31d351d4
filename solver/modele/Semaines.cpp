/*
 * Converts week sets between the engine's word and the bytes of the tables, and finds the week of
 * an index cell.
 */
#include "solver/modele/Semaines.h"

#include <cstddef>

namespace zem {

namespace Hebdo {

TSemaines DepuisDomaine(const TypeDomaineHebdomadaire& domaine) {
  TSemaines s = 0;
  for (std::size_t i = 0; i < TypeDomaineHebdomadaire::Taille; ++i)
    s |= TSemaines{domaine.Octets[i]} << (8 * i);
  return s & Annee;
}

TypeDomaineHebdomadaire EnDomaine(TSemaines semaines) {
  semaines &= Annee;
  TypeDomaineHebdomadaire domaine;
  for (std::size_t i = 0; i < TypeDomaineHebdomadaire::Taille; ++i)
    domaine.Octets[i] = static_cast<std::uint8_t>(semaines >> (8 * i));
  return domaine;
}

}  // namespace Hebdo

int TIndexSemaines::Semaine(int rang) const {
  if (rang < 0) return 0;
  TSemaines s = Semaines_;
  // Each turn drops the lowest week: with weeks 3, 5 and 9, rank 1 drops 3 and gives 5.
  for (int i = 0; s != 0; ++i, s &= s - 1)
    if (i == rang) return std::countr_zero(s);
  return 0;
}

}  // namespace zem
