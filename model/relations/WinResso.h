#pragma once
// The single table of resources of an old-format base file (every genre in
// one table), kept while such a file is read in a working store of the base
// (never saved), so that the readers of the other old tables can find what
// an old resource reference designates. Each slot holds in its first 256
// bytes one old record as the old-format reader of resources read it, in
// file order.

#include <cstdint>

namespace zem {

namespace WinResso {

inline constexpr std::uint32_t TailleArticle = 1160, TailleArticleAncien = 256;
// Offsets in the old record.
inline constexpr std::uint32_t DecalageNom = 0, DecalageTexteCourt = 31, DecalageGenre = 124;

// The genre of resource the resource lists and processing loops work on.
inline std::uint8_t GenreRessourceTraite = 0;

// The store of the current base: created again (empty), destroyed.
void CreerStockRessources();
void DetruireStockRessources();
void* StockRessources();
// One old record (its 256 bytes) added at the end; false when refused.
bool AjouterRessourceAncienne(const std::uint8_t* article);

void Initialiser();
void Finaliser();

}  // namespace WinResso
}  // namespace zem
