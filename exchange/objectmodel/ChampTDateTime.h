#pragma once
// The column of dates and times, shown as the short date and, unless midnight, the long time.

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfTDateTime.h"

namespace zem {

struct TTraitsChampTDateTime {
  using Methodes = TMethodesTDateTime;
  static constexpr const char* Nom = "TChampTDateTime";
  static constexpr const char* Type = "TDateTime";
  static const TClasseChamp& Classe();
  static std::vector<std::string> TypesGeres() { return {"TDateTime"}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampTDateTime : public TChamp<TTraitsChampTDateTime> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampTDateTime> ClasseTChampTDateTime;

extern template class TChamp<TTraitsChampTDateTime>;

}  // namespace zem
