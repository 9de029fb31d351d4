#pragma once
// The single table of relations between resources of an old-format base file,
// kept while such a file is read in a working store of the base (never
// saved): one record per old relation, after the reader made the link it
// stands for. The export of relations reads it.

#include <cstdint>

#include "framework/ShortString.h"

namespace zem {

struct TRelationAncienne {
  std::int32_t Valeur;  // attached to the first resource
  std::uint8_t Drapeau;
  std::uint8_t Genre1;
  std::uint8_t Reserve1[2];
  std::uint32_t Ressource1;  // a record number of the old resource table
  ShortString<30> Nom1;
  std::uint8_t Genre2;
  std::uint32_t Ressource2;
  ShortString<30> Nom2;
  std::uint8_t Reserve2;
  std::uint32_t Partition;  // of the second resource, a class part
  std::uint32_t Valeur2;
};

namespace WinRelat {

inline constexpr std::uint32_t TailleArticle = 88;

// The store of the current base: created again (empty), destroyed.
void CreerStockRelations();
void DetruireStockRelations();
TRelationAncienne* StockRelations();
// One old relation added; false when refused (a pair of resources given twice).
bool AjouterRelationAncienne(const TRelationAncienne& relation);

void Initialiser();
void Finaliser();

}  // namespace WinRelat
}  // namespace zem
