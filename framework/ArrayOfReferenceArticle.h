#pragma once
// References to the articles of the object data model: a row of a table and
// the table. The array of such references comes with the data model; the
// record and its null value are here, for the framework's texts and tests.

#include <cstdint>

namespace zem {

class TCustomTable;

struct TypeReferenceArticle {
  // The row of the article in its table; 2147483647 for none.
  std::uint32_t IndiceArticle;
  TCustomTable* Table;
};

inline constexpr std::uint32_t IndiceArticleNul = 2147483647;
inline constexpr TypeReferenceArticle ReferenceArticleNulle{IndiceArticleNul, nullptr};

}  // namespace zem
