/*
 * Turns the study hall list into print lines in a single pass, keeping the order in which the list
 * gives its rows. The column widths are gathered in the same pass, so they can only grow from the
 * defaults of TLignesPermanence.
 */
#include "ui/groups/impressions/WinImpPermanenceEleve.h"

#include <algorithm>

#include "print/plannings/WinPermanenceEleve.h"

namespace zem::WinImpPermanenceEleve {

namespace {

std::string Coupe(const std::string& t) { return t.size() > 50 ? t.substr(0, 50) : t; }

}  // namespace

TLignesPermanence ConstruireLignes(const TInfosElevesPermanence& infos) {
  TLignesPermanence r;
  for (std::size_t i = 0; i < infos.NombreLignes(); ++i) {
    TLignePermanence l;
    l.Numero = static_cast<std::int32_t>(r.Lignes.size()) + 1;
    if (infos.EstEntete(i)) {
      l.Genre = 1;
      l.Texte1 = Coupe(infos.NomClasse(i));
      l.Texte2 = Coupe(infos.TexteNombre(i));
    } else {
      l.Genre = 2;
      const std::string nom = infos.NomEleve(i);
      if (!nom.empty()) l.Texte1 = Coupe("  " + nom);
      l.Texte2 = Coupe(infos.Regime(i));
      l.Texte3 = Coupe(infos.RegimeSortie(i));
      // Only student lines widen the columns, and from texts already cut to 50. Texte3 feeds
      // column 1 and Texte2 column 2.
      r.Caracteres[0] = std::max(r.Caracteres[0], l.Texte1.size());
      r.Caracteres[1] = std::max(r.Caracteres[1], l.Texte3.size());
      r.Caracteres[2] = std::max(r.Caracteres[2], l.Texte2.size());
    }
    r.Lignes.push_back(std::move(l));
  }
  return r;
}

}  // namespace zem::WinImpPermanenceEleve
