/*
 * Builds the signed column from the generic TChamp, which calls the traits for its names, class
 * object and text.
 */
#pragma once
// The column of signed 32-bit numbers.

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfInteger.h"

namespace zem {

struct TTraitsChampInteger {
  using Methodes = TMethodesInteger;
  static constexpr const char* Nom = "TChampInteger";
  static constexpr const char* Type = "INTEGER";
  static const TClasseChamp& Classe();
  // TypeNumeroArticle shares this column with the plain integers, so NomType answers INTEGER for
  // it as well.
  static std::vector<std::string> TypesGeres() { return {"INTEGER", "Int32", "TypeNumeroArticle"}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampInteger : public TChamp<TTraitsChampInteger> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampInteger> ClasseTChampInteger;

extern template class TChamp<TTraitsChampInteger>;

}  // namespace zem
