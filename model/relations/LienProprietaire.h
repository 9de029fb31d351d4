#pragma once
// A link table whose records keep a record of another table alive (its
// owner: a structure lives by the relations or services linked to it):
// whoever deletes a link that was its owner's last, the owner goes too,
// unless the owner's own deletion is what deletes the link.

#include <cstdint>
#include <map>
#include <memory>

#include "model/UniteTable.h"

namespace zem {

// The link table `t` (of unit `liens`) deletes the record of `proprietaires`
// its field `proprietaire` names once no link names it; `index` is an index
// of the links whose first segment is that field.
template <class Rec>
void SupprimerProprietaireSansLien(TDescripteur<Rec>& t, std::uint32_t Rec::*proprietaire,
                                   std::uint32_t index, TTableDe<Rec>& (*liens)(),
                                   TUniteTable* (*proprietaires)()) {
  // The owner of each link whose deletion has begun, until it is done.
  auto enCours = std::make_shared<std::map<std::uint32_t, std::uint32_t>>();
  t.Cascade([=](std::uint32_t lien) {
    (*enCours)[lien] = liens().Vue()[lien].*proprietaire;
  });
  auto avant = t.D.ApresSuppression;
  t.D.ApresSuppression = [=](std::uint32_t lien) {
    if (avant) avant(lien);
    const auto trouve = enCours->find(lien);
    if (trouve == enCours->end()) return;
    const std::uint32_t p = trouve->second;
    enCours->erase(trouve);
    TUniteTable* u = proprietaires();
    if (p == 0 || !u || !u->Existe(p) || u->EnSuppression(p)) return;
    const bool lie = !liens()
                          .NumerosDeLaCle(
                              index, [&](Rec& r) { r.*proprietaire = p; },
                              [&](const Rec& r) { return r.*proprietaire == p; })
                          .empty();
    if (!lie) u->Supprimer(p, false);
  };
}

}  // namespace zem
