#pragma once
// The column of wide texts, compared as the user reads them, case ignored.

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfWideString.h"

namespace zem {

struct TTraitsChampWideString {
  using Methodes = TMethodesWideString;
  static constexpr const char* Nom = "TChampWideString";
  static constexpr const char* Type = "WideString";
  static const TClasseChamp& Classe();
  static std::vector<std::string> TypesGeres() { return {"WideString"}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampWideString : public TChamp<TTraitsChampWideString> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampWideString> ClasseTChampWideString;

extern template class TChamp<TTraitsChampWideString>;

}  // namespace zem
