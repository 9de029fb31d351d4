/*
 * Notes each stored table's last Ident and further counters with the modified marks, and writes
 * them back in Rendre; both work on the current base, so the same one must be current each time.
 */
#include "model/CompteursBase.h"

#include "model/UniteTable.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"

namespace zem {

TCompteursBase::TCompteursBase() {
  for (TUniteTable* u : UniteTable::Unites()) {
    if (!u->Handle()) continue;
    TTable t{u, u->DernierIdent(), {}};
    for (std::size_t n = 1; n <= u->Description().CompteursSupplementaires; ++n)
      t.Compteurs.push_back(u->Compteur(n));
    tables_.push_back(std::move(t));
  }
  modifiee_ = MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante);
  composant_ = WinFichier::ComposantBaseModifie;
}

void TCompteursBase::Rendre() const {
  for (const TTable& t : tables_) {
    t.Unite->FixerDernierIdent(t.DernierIdent);
    for (std::size_t n = 1; n <= t.Compteurs.size(); ++n)
      t.Unite->FixerCompteur(n, t.Compteurs[n - 1]);
  }
  // Only cleared here: a base already modified at the start keeps its mark.
  if (!modifiee_) MultiFichier::FichiersZEM().SetModifie(NetBase::BaseCourante, false);
  WinFichier::ComposantBaseModifie = composant_;
}

}  // namespace zem
