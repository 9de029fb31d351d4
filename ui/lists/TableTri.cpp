/*
 * Creates and frees the in-memory table of sort rows, and makes the text keys it is ordered by.
 * Creation declares three indexes over the same rows: by keys, by resource, and by keys reversed.
 * The lists fill the keys as text, so dates must be written in a form whose text order is their
 * date order.
 */
#include "ui/lists/TableTri.h"

#include <algorithm>

#include "framework/TexteLocale.h"
#include "store/Comparai.h"
#include "store/Xi.h"

namespace zem::TableTri {

void CreerTableTri(TLigneTri*& table) {
  // Any table already held is destroyed first, so its rows are lost and the handle never leaks
  // one.
  LibererTableTri(table);
  Xi::Creer(table, 0, sizeof(TLigneTri), 3);
  if (!table) return;
  // The last argument allows or refuses duplicates: rows may share keys, but a resource has one
  // row. The 41 bytes of a key are its length byte and 40 characters.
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
  // Cleared so that a second call does nothing.
  table = nullptr;
}

ShortString<40> CleTriDate(TDateTime date) {
  int a = 0, m = 0, j = 0;
  DecodeDate(date, a, m, j);
  // "yyyymmdd", the year on four digits at least.
  char c[16];
  int n = 0;
  // Digits come out lowest first, are padded with zeros, then copied backwards: 3 on two digits
  // becomes "03". 5 March 2024 gives "20240305".
  const auto chiffres = [&](int v, int largeur) {
    char t[12];
    int k = 0;
    unsigned u = static_cast<unsigned>(v < 0 ? 0 : v);
    do {
      t[k++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    while (k < largeur) t[k++] = '0';
    while (k > 0) c[n++] = t[--k];
  };
  chiffres(a, 4);
  chiffres(m, 2);
  chiffres(j, 2);
  return ShortString<40>(std::string_view(c, static_cast<std::size_t>(n)));
}

ShortString<40> CleTriTexte(std::string_view texte) { return ShortString<40>(texte); }

// "abc" against "abd" returns 1, so "abd" comes first; "ab" also comes after "abc". The length
// argument is unused, since each key carries its own.
int ComparerClesInverses(const void* a, const void* b, std::uint32_t) {
  const std::string_view x = static_cast<const ShortString<40>*>(a)->vue();
  const std::string_view y = static_cast<const ShortString<40>*>(b)->vue();
  // Lower-cased, byte by byte as unsigned characters, the shorter first
  // when one begins the other; then inverted.
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto cx = static_cast<unsigned char>(MinusculeAnsi(x[i]));
    const auto cy = static_cast<unsigned char>(MinusculeAnsi(y[i]));
    if (cx != cy) return cx < cy ? 1 : -1;
  }
  return x.size() < y.size() ? 1 : x.size() > y.size() ? -1 : 0;
}

}  // namespace zem::TableTri
