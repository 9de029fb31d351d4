/*
 * Keeps old resource records in one working store with five indexes, each including the genre.
 * CreerStockRessources must come before AjouterRessourceAncienne, which refuses records while the
 * store has no handle. Initialiser registers the store and Finaliser releases it.
 */
#include "model/relations/WinResso.h"

#include <cstring>

#include "model/relations/StocksDeTravail.h"
#include "store/Xi.h"

namespace zem::WinResso {

namespace {

TStockDeTravail& StockAncien() {
  // Offsets and lengths must agree with the old record: the name fills bytes 0 to 30, the short
  // text 31 to 47.
  const TSegmentTravail genre{DecalageGenre, 1, Comparai::ComparaisonCaracteres};
  const TSegmentTravail nom{DecalageNom, 31, Comparai::ComparaisonString};
  const TSegmentTravail texteCourt{DecalageTexteCourt, 17, Comparai::ComparaisonString};
  const auto cardinal = [](std::uint32_t d) {
    return TSegmentTravail{d, 4, Comparai::ComparaisonCardinaux};
  };
  static TStockDeTravail stock("WinResso", TailleArticle,
                               {{true, {genre, cardinal(48), nom, texteCourt}},
                                {false, {genre, cardinal(52)}},
                                {false, {cardinal(132), genre, nom}},
                                {false, {genre, {140, 4, Comparai::ComparaisonEntiersLongs}}},
                                {false, {genre, cardinal(48), texteCourt, nom}}});
  return stock;
}

}  // namespace

void CreerStockRessources() { StockAncien().Creer(); }

void DetruireStockRessources() { StockAncien().Detruire(); }

void* StockRessources() { return StockAncien().Handle(); }

bool AjouterRessourceAncienne(const std::uint8_t* article) {
  auto* tampon = static_cast<std::uint8_t*>(StockAncien().Handle());
  if (!tampon) return false;
  // Clears all 1160 bytes first, so the 904 beyond the old record hold zeros and nothing left from
  // an earlier one.
  std::memset(tampon, 0, TailleArticle);
  std::memcpy(tampon, article, TailleArticleAncien);
  return Xi::Inserer(tampon);
}

void Initialiser() {
  GenreRessourceTraite = 0;
  StockAncien().Inscrire();
}

void Finaliser() { StockAncien().Liberer(); }

}  // namespace zem::WinResso
