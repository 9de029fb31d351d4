#pragma once
// A small table over the record store for the tests: an identifier (index 1,
// unique), a name in the French order (index 2) and a value (index 3); the
// picture of a store's whole state (PhotoXi.h) comes with it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "framework/ShortString.h"
#include "store/Comparai.h"
#include "store/Memoire.h"
#include "store/PhotoXi.h"
#include "store/Xi.h"

namespace zem::tests {

struct TArticleTest {
  std::uint32_t Ident;
  std::int32_t Valeur;
  ShortString<15> Nom;
  std::uint8_t Reste[8];
};

class TableTest {
 public:
  explicit TableTest(std::int32_t maximum = 0, std::uint32_t taille = sizeof(TArticleTest)) {
    Xi::Creer(h, maximum, taille, 3);
    Xi::DefinirIndex(h, 1, 1, true);
    Xi::DefinirSegment(h, 1, 1, &h->Ident, sizeof h->Ident, Comparai::ComparaisonCardinaux);
    Xi::DefinirIndex(h, 2, 1, false);
    Xi::DefinirSegment(h, 2, 1, &h->Nom, sizeof h->Nom, Comparai::ComparaisonString);
    Xi::DefinirIndex(h, 3, 1, false);
    Xi::DefinirSegment(h, 3, 1, &h->Valeur, sizeof h->Valeur, Comparai::ComparaisonEntiers);
  }
  ~TableTest() { Xi::Detruire(h); }
  TableTest(const TableTest&) = delete;
  TableTest& operator=(const TableTest&) = delete;

  // Fills the buffer and inserts it: the new number, or 0 when refused.
  std::uint32_t Inserer(std::uint32_t ident, const char* nom = "", std::int32_t valeur = 0) {
    Remplir(ident, nom, valeur);
    return Xi::Inserer(h) ? Xi::NumeroCourant(h) : 0;
  }
  void Remplir(std::uint32_t ident, const char* nom = "", std::int32_t valeur = 0) {
    std::memset(static_cast<void*>(h), 0, sizeof(TArticleTest));
    h->Ident = ident;
    h->Nom = nom;
    h->Valeur = valeur;
  }
  // The record numbers of index k in order.
  std::vector<std::uint32_t> Ordre(std::uint32_t k) const {
    const TStockXi* s = Xi::Entete(h);
    return std::vector<std::uint32_t>(s->Index[k].Numeros, s->Index[k].Numeros + s->NombreArticles);
  }
  std::vector<std::uint32_t> Libres() const {
    const TListeNumeros& l = Xi::Entete(h)->NumerosLibres;
    return std::vector<std::uint32_t>(l.Elements, l.Elements + l.Nombre);
  }
  bool TamponNul() const {
    const auto* p = reinterpret_cast<const std::uint8_t*>(h);
    for (std::size_t i = 0; i < Xi::Entete(h)->TailleArticle; ++i)
      if (p[i] != 0) return false;
    return true;
  }

  TArticleTest* h = nullptr;
};

// Allocations of the store's memory fail from the n-th one on (0: the next).
inline int& AllocationsAvantEchec() {
  static int n = -1;
  return n;
}
inline void* AllocationQuiEchoue(std::size_t taille) {
  int& n = AllocationsAvantEchec();
  if (n == 0) return nullptr;
  if (n > 0) --n;
  return std::calloc(1, taille);
}
struct EchecAllocationXi {
  Memoire::TAllocateur precedent;
  explicit EchecAllocationXi(int avant) {
    AllocationsAvantEchec() = avant;
    precedent = Memoire::DefinirAllocateur(&AllocationQuiEchoue);
  }
  ~EchecAllocationXi() { Memoire::DefinirAllocateur(precedent); }
};

// The store's invariants hold (its check finds no fault).
inline void Invariants(const void* h) { EXPECT_EQ(Xi::VerifierInvariants(h), ""); }

}  // namespace zem::tests
