/*
 * Builds the floating column from the generic TChamp: the traits choose the element operations and
 * the text form, and the derived class only inherits the constructors.
 */
#pragma once
// The column of floating numbers, shown with two decimals.

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfDouble.h"

namespace zem {

struct TTraitsChampDouble {
  using Methodes = TMethodesDouble;
  static constexpr const char* Nom = "TChampDouble";
  static constexpr const char* Type = "Double";
  static const TClasseChamp& Classe();
  static std::vector<std::string> TypesGeres() { return {"Double"}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampDouble : public TChamp<TTraitsChampDouble> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampDouble> ClasseTChampDouble;

// The matching instantiation is in ChampDouble.cpp, which must be linked in.
extern template class TChamp<TTraitsChampDouble>;

}  // namespace zem
