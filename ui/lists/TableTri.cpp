#include "ui/lists/TableTri.h"

#include <algorithm>

#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "store/Comparai.h"
#include "store/Xi.h"

namespace zem::TableTri {

void CreerTableTri(TLigneTri*& table) {
  LibererTableTri(table);
  Xi::Creer(table, 0, sizeof(TLigneTri), 3);
  if (!table) return;
  Xi::DefinirIndex(table, IndexCles, 3, false);
  Xi::DefinirSegment(table, IndexCles, 1, &table->Cle1, 41, Comparai::ComparaisonString);
  Xi::DefinirSegment(table, IndexCles, 2, &table->Cle2, 41, Comparai::ComparaisonString);
  Xi::DefinirSegment(table, IndexCles, 3, &table->Cle3, 41, Comparai::ComparaisonString);
  Xi::DefinirIndex(table, IndexRessource, 1, true);
  Xi::DefinirSegment(table, IndexRessource, 1, &table->Ressource, 4,
                     Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(table, IndexClesInverses, 3, false);
  Xi::DefinirSegment(table, IndexClesInverses, 1, &table->Cle1, 41, &ComparerClesInverses);
  Xi::DefinirSegment(table, IndexClesInverses, 2, &table->Cle2, 41, &ComparerClesInverses);
  Xi::DefinirSegment(table, IndexClesInverses, 3, &table->Cle3, 41, &ComparerClesInverses);
}

void LibererTableTri(TLigneTri*& table) {
  if (table) Xi::Detruire(table);
  table = nullptr;
}

ShortString<40> CleTriDate(TDateTime date) {
  int a = 0, m = 0, j = 0;
  DecodeDate(date, a, m, j);
  return ShortString<40>(Format("%.4d%.2d%.2d", static_cast<std::int64_t>(a),
                                static_cast<std::int64_t>(m), static_cast<std::int64_t>(j)));
}

ShortString<40> CleTriTexte(std::string_view texte) { return ShortString<40>(texte); }

int ComparerClesInverses(const void* a, const void* b, std::uint32_t) {
  const auto& x = *static_cast<const ShortString<40>*>(a);
  const auto& y = *static_cast<const ShortString<40>*>(b);
  const std::string gx = MinusculesAnsi(x.vue()), gy = MinusculesAnsi(y.vue());
  // Byte by byte, as unsigned characters.
  const int c = std::string_view(gx).compare(gy);
  return c < 0 ? 1 : c > 0 ? -1 : 0;
}

}  // namespace zem::TableTri
