#pragma once
// The working stores of a base: record stores that each open base holds
// beside its tables without ever saving them (the head counts, the tables of
// an old-format file while it is read). Each is created empty right after
// the stores of the base's tables are created, and destroyed right before
// they are destroyed; its records and indexes are data.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/Comparai.h"
#include "store/NetBase.h"

namespace zem {

struct TSegmentTravail {
  std::uint32_t Decalage = 0;
  std::uint32_t Longueur = 0;
  TComparateur Comparateur = nullptr;
};

struct TIndexTravail {
  bool Unique = false;
  std::vector<TSegmentTravail> Segments;
};

class TStockDeTravail {
 public:
  // Indexes numbered from 1 in their order.
  TStockDeTravail(std::string nom, std::uint32_t tailleArticle, std::vector<TIndexTravail> index);
  TStockDeTravail(const TStockDeTravail&) = delete;
  TStockDeTravail& operator=(const TStockDeTravail&) = delete;

  // The store of the current base (nil when it has none); its buffer is its
  // current record.
  void* Handle() const;
  std::uint32_t TailleArticle() const { return taille_; }
  // The store of the current base destroyed and created again, empty; destroyed.
  void Creer();
  void Detruire();
  // Module start: the steps of the bases' lives registered, no store held.
  void Inscrire();
  // Module end: every base's store destroyed, the steps removed.
  void Liberer();

 private:
  std::string nom_;
  std::uint32_t taille_;
  std::vector<TIndexTravail> index_;
  std::array<void*, NetBase::NombreBases> handles_{};
};

}  // namespace zem
