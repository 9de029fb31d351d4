/*
 * Keeps week sets in a vector whose length no method here changes, passing each single index
 * through Verifier and cutting row-to-row work to the shorter length.
 */
#include "framework/TableauDomaine.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Format.h"

namespace zem {

// A negative count becomes 0 before the cast, which would otherwise turn -1 into a huge size.
TTableauDomaine::TTableauDomaine(int nombre)
    : Domaines(static_cast<std::size_t>(std::max(nombre, 0))) {}

std::size_t TTableauDomaine::Verifier(int indice) const {
  if (indice < 0 || indice >= Nombre())
    throw EListError(Format("Indice de liste hors limites (%d)", indice));
  return static_cast<std::size_t>(indice);
}

void TTableauDomaine::Lire(int indice, TypeDomaineHebdomadaire& domaine) const {
  domaine = Domaines[Verifier(indice)];
}

void TTableauDomaine::Ecrire(int indice, const TypeDomaineHebdomadaire& domaine) {
  Domaines[Verifier(indice)] = domaine;
}

void TTableauDomaine::Vider() {
  std::fill(Domaines.begin(), Domaines.end(), TypeDomaineHebdomadaire());
}

void TTableauDomaine::Remplir(const TypeDomaineHebdomadaire& domaine) {
  std::fill(Domaines.begin(), Domaines.end(), domaine);
}

void TTableauDomaine::Copier(const TTableauDomaine& autre) {
  const std::size_t n = std::min(Domaines.size(), autre.Domaines.size());
  std::copy_n(autre.Domaines.begin(), n, Domaines.begin());
}

void TTableauDomaine::Intersecter(const TTableauDomaine& autre) {
  // With rows of 5 and 3 sets, sets 3 and 4 keep their weeks rather than being emptied.
  const std::size_t n = std::min(Domaines.size(), autre.Domaines.size());
  for (std::size_t i = 0; i < n; ++i) Domaines[i] *= autre.Domaines[i];
}

// The week comes first here but second in Contient; both are int, so swapped arguments still
// compile.
void TTableauDomaine::AjouterSemaine(int semaine, int indice) {
  Domaines[Verifier(indice)].Inclure(semaine);
}

void TTableauDomaine::Unir(const TypeDomaineHebdomadaire& domaine, int indice) {
  Domaines[Verifier(indice)] += domaine;
}

bool TTableauDomaine::Contient(int indice, int semaine) const {
  return Domaines[Verifier(indice)].Contient(semaine);
}

}  // namespace zem
