#pragma once
// A fixed-length row of week sets, laid end to end (7 bytes each), indexed
// from 0. Its length is set at creation. An index outside the row raises
// EListError rather than reading or writing past it.

#include <vector>

#include "framework/Ensemble.h"

namespace zem {

class TTableauDomaine {
 public:
  explicit TTableauDomaine(int nombre);

  int Nombre() const { return static_cast<int>(Domaines.size()); }
  void Lire(int indice, TypeDomaineHebdomadaire& domaine) const;
  void Ecrire(int indice, const TypeDomaineHebdomadaire& domaine);
  // Every set becomes empty.
  void Vider();
  // Every set becomes a copy of the given one.
  void Remplir(const TypeDomaineHebdomadaire& domaine);
  // Element i becomes the other's element i, for the indexes both rows have;
  // the elements beyond are unchanged.
  void Copier(const TTableauDomaine& autre);
  // Element i becomes its intersection with the other's element i, for the
  // indexes both rows have.
  void Intersecter(const TTableauDomaine& autre);
  // Includes the week in the set at the index (a week outside 1..52 does nothing).
  void AjouterSemaine(int semaine, int indice);
  void Unir(const TypeDomaineHebdomadaire& domaine, int indice);
  bool Contient(int indice, int semaine) const;

 private:
  std::size_t Verifier(int indice) const;

  std::vector<TypeDomaineHebdomadaire> Domaines;
};

}  // namespace zem
