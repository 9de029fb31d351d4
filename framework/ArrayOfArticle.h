#pragma once
// Arrays of the article objects of the object data model, written here once
// over the article class, which names its instance TArrayOfArticle. An
// article offers Comparer(autre) (the sign of the other's values against its
// own), NumeroInstance (its creation number) and its own trace.
//
// Order, by the first comparison parameter: 0 the articles' values; 1 the
// order of creation; any other value makes every article equal. Copying an
// array copies the references (the articles are never copied nor freed).

#include <cstdint>
#include <string>

#include "framework/TableauType.h"

namespace zem {

template <class TArticle>
struct TMethodesArticleDe {
  using Element = TArticle*;
  static constexpr const char* NomClasseTableau = "TArrayOfArticle";
  TMethodesArticleDe() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int p1, int) {
    if (a == b) return 0;
    if (!a || !b) return static_cast<std::int8_t>(a ? 1 : -1);
    if (p1 == 0) return static_cast<std::int8_t>(b->Comparer(a));
    if (p1 == 1)
      return static_cast<std::int8_t>(a->NumeroInstance < b->NumeroInstance ? -1 : 1);
    return 0;
  }
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur) {
    texte = e ? e->Tracer(detail, traceur) : std::string();
  }
};

template <class TArticle>
class TArrayOfArticleDe : public TTableauType<TMethodesArticleDe<TArticle>> {
 public:
  using TTableauType<TMethodesArticleDe<TArticle>>::TTableauType;
};

}  // namespace zem
