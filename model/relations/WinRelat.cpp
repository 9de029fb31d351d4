/*
 * Keeps old-format relations in a working store whose records are raw images of TRelationAncienne,
 * sorted by several indexes. StockAncien builds the one store object, and the public functions
 * pass through it. CreerStockRelations has to come before the first addition, which is refused
 * while there is no store.
 */
#include "model/relations/WinRelat.h"

#include <cstddef>

#include "model/relations/StocksDeTravail.h"
#include "store/Xi.h"

namespace zem::WinRelat {

namespace {

using A = TRelationAncienne;

// The index segments below address fields by byte offset, so a shifted field must stop the build.
// Nom1 fills bytes 12 to 42, which puts Genre2 at 43 and Ressource2 at 44 without padding.
static_assert(offsetof(A, Drapeau) == 4 && offsetof(A, Genre1) == 5 &&
              offsetof(A, Ressource1) == 8 && offsetof(A, Nom1) == 12 &&
              offsetof(A, Genre2) == 43 && offsetof(A, Ressource2) == 44 &&
              offsetof(A, Nom2) == 48 && offsetof(A, Partition) == 80 &&
              offsetof(A, Valeur2) == 84 && sizeof(A) == TailleArticle);

TStockDeTravail& StockAncien() {
  const TSegmentTravail drapeau{offsetof(A, Drapeau), 1, Comparai::ComparaisonCaracteres};
  const TSegmentTravail genre1{offsetof(A, Genre1), 1, Comparai::ComparaisonCaracteres};
  const TSegmentTravail genre2{offsetof(A, Genre2), 1, Comparai::ComparaisonCaracteres};
  const TSegmentTravail ressource1{offsetof(A, Ressource1), 4, Comparai::ComparaisonCardinaux};
  const TSegmentTravail ressource2{offsetof(A, Ressource2), 4, Comparai::ComparaisonCardinaux};
  // 31 bytes are the length byte and the 30 characters.
  const TSegmentTravail nom1{offsetof(A, Nom1), 31, Comparai::ComparaisonString};
  const TSegmentTravail nom2{offsetof(A, Nom2), 31, Comparai::ComparaisonString};
  const TSegmentTravail valeur{offsetof(A, Valeur), 4, Comparai::ComparaisonEntiersLongs};
  const TSegmentTravail partition{offsetof(A, Partition), 4, Comparai::ComparaisonCardinaux};
  // The first index is unique and follows the order of the pair: (1, 5, 2, 7) is refused a second
  // time, but (2, 7, 1, 5) is another key and goes in. The second index starts from the second
  // resource instead.
  static TStockDeTravail stock("WinRelat", TailleArticle,
                               {{true, {genre1, ressource1, genre2, ressource2}},
                                {false, {genre2, ressource2, genre1, ressource1}},
                                {false, {drapeau, genre1, valeur, nom1, genre2, partition, nom2}},
                                {false, {genre1, nom1, genre2, nom2}},
                                {false, {genre1, valeur, nom1, genre2, partition, nom2}},
                                {false, {drapeau, genre1, genre2}}});
  return stock;
}

}  // namespace

void CreerStockRelations() { StockAncien().Creer(); }

void DetruireStockRelations() { StockAncien().Detruire(); }

TRelationAncienne* StockRelations() { return static_cast<A*>(StockAncien().Handle()); }

bool AjouterRelationAncienne(const TRelationAncienne& relation) {
  A* tampon = StockRelations();
  // Without a store there is no buffer to write to.
  if (!tampon) return false;
  *tampon = relation;
  return Xi::Inserer(tampon);
}

void Initialiser() { StockAncien().Inscrire(); }

void Finaliser() { StockAncien().Liberer(); }

}  // namespace zem::WinRelat
