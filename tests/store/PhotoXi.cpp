/*
 * Copies a store's buffer, records, indexes and counters by reading its header directly, without a
 * call that would move the current record.
 */
#include "store/PhotoXi.h"

#include "store/Xi.h"

namespace zem::tests {

PhotoXi Photographier(const void* handle) {
  const TStockXi* s = Xi::Entete(handle);
  PhotoXi p;
  const auto* tampon = static_cast<const std::uint8_t*>(handle);
  p.tampon.assign(tampon, tampon + s->TailleArticle);
  for (std::uint32_t k = 0; k < s->NombreIndex; ++k)
    p.index.emplace_back(s->Index[k].Numeros, s->Index[k].Numeros + s->NombreArticles);
  // Index 0 lists the numbers of the live records, so freed slots are left out.
  for (std::uint32_t numero : p.index[0]) {
    // Numbers start at 1: with 10 records per block, number 11 gives i = 10, thus block 1, offset
    // 0.
    const std::uint32_t i = numero - 1;
    const std::uint8_t* a = s->Blocs[i / s->ArticlesParBloc].Donnees +
                            static_cast<std::size_t>(i % s->ArticlesParBloc) * s->TailleArticle;
    p.articles.emplace_back(numero, std::vector<std::uint8_t>(a, a + s->TailleArticle));
  }
  p.libres.assign(s->NumerosLibres.Elements, s->NumerosLibres.Elements + s->NumerosLibres.Nombre);
  for (std::uint32_t i = 0; i < s->Positions->Nombre(); ++i)
    p.positions.push_back(s->Positions->Valeur(i));
  p.courant = s->NumeroCourant;
  p.capacite = s->Capacite;
  p.blocs = s->NombreBlocs;
  p.indexCourant = s->IndexCourant;
  p.rangCourant = s->RangCourant;
  return p;
}

}  // namespace zem::tests
