#pragma once
// The column of texts, compared as the user reads them, case ignored.

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfString.h"

namespace zem {

struct TTraitsChampString {
  using Methodes = TMethodesString;
  static constexpr const char* Nom = "TChampString";
  static constexpr const char* Type = "STRING";
  static const TClasseChamp& Classe();
  static std::vector<std::string> TypesGeres() { return {"STRING"}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampString : public TChamp<TTraitsChampString> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampString> ClasseTChampString;

extern template class TChamp<TTraitsChampString>;

}  // namespace zem
