#pragma once
// The column of objects the column does not own, in their own order.

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfObject.h"

namespace zem {

struct TTraitsChampObject {
  using Methodes = TMethodesTObject;
  static constexpr const char* Nom = "TChampObject";
  static constexpr const char* Type = "TOBJECT";
  static const TClasseChamp& Classe();
  static std::vector<std::string> TypesGeres() { return {"TOBJECT"}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampObject : public TChamp<TTraitsChampObject> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampObject> ClasseTChampObject;

extern template class TChamp<TTraitsChampObject>;

}  // namespace zem
