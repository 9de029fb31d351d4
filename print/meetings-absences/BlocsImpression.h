#pragma once
// The rows of a print made of blocks (one class, one teacher): a heading row
// at the top of every page, each row told whether it stands right under a
// page's heading, the last row of each block marked, and, by option, each
// block on pages of its own (the page of the block before filled with blank
// rows). The prints of the courses not ensured share it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "print/framework/LignesImpression.h"

namespace zem::BlocsImpression {

// `n` rows; `bloc(k)` the block of row k; `ligne(k, sousEntete)` the row
// printed for it (its FinDeBloc set here); `entete()` a heading row. The
// first heading is always there, so that a print of nothing says so.
template <class TLigne>
void Remplir(TLignesImpression<TLigne>& lignes, std::size_t n,
             const std::function<std::string(std::size_t)>& bloc,
             const std::function<TLigne(std::size_t, bool)>& ligne,
             const std::function<TLigne()>& entete, bool unBlocParPage) {
  const auto parPage = static_cast<std::uint32_t>(lignes.LignesParPage() > 0 ? lignes.LignesParPage() : 1);
  lignes.Ajouter(entete());
  if (n == 0) return;
  std::string courant = bloc(0);
  for (std::size_t k = 0; k < n; ++k) {
    const std::string b = bloc(k);
    if (unBlocParPage && b != courant) {
      courant = b;
      if (lignes.Nombre() % parPage != 0) lignes.AjouterBlancs(parPage - lignes.Nombre() % parPage);
      lignes.Ajouter(entete());
    }
    TLigne r = ligne(k, lignes.Nombre() % parPage == 1);
    const bool suivante = k + 1 < n;
    const bool memeBloc = suivante && bloc(k + 1) == b;
    r.FinDeBloc = !memeBloc;
    lignes.Ajouter(std::move(r));
    // A new page under its heading, unless the block ends there and the
    // next one takes a page of its own anyway.
    if (suivante && lignes.Nombre() % parPage == 0 && !(unBlocParPage && !memeBloc))
      lignes.Ajouter(entete());
  }
}

}  // namespace zem::BlocsImpression
