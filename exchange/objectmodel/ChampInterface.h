/*
 * Builds the counted-reference column from the generic TChamp, with the traits supplying element
 * operations, names and class object.
 */
#pragma once
// The column of counted references, all equal.

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfInterface.h"

namespace zem {

struct TTraitsChampInterface {
  using Methodes = TMethodesIInterface;
  static constexpr const char* Nom = "TChampInterface";
  static constexpr const char* Type = "IInterface";
  static const TClasseChamp& Classe();
  static std::vector<std::string> TypesGeres() { return {"IInterface"}; }
  // The text is the same constant whatever the cell holds, so ValeurTexte cannot tell two rows
  // apart.
  static std::string Texte(const Methodes::Element& v);
};

class TChampInterface : public TChamp<TTraitsChampInterface> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampInterface> ClasseTChampInterface;

extern template class TChamp<TTraitsChampInterface>;

}  // namespace zem
