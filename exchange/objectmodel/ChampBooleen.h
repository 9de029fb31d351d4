/*
 * Plugs the boolean element operations into the generic column: TChamp supplies storage, search
 * and comparison, and asks the traits for its names, class object and text.
 */
#pragma once
// The column of booleans, false before true.

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfBooleen.h"

namespace zem {

struct TTraitsChampBooleen {
  using Methodes = TMethodesBooleen;
  static constexpr const char* Nom = "TChampBooleen";
  static constexpr const char* Type = "BOOLEAN";
  static const TClasseChamp& Classe();
  static std::vector<std::string> TypesGeres() { return {"BOOLEAN"}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampBooleen : public TChamp<TTraitsChampBooleen> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampBooleen> ClasseTChampBooleen;

// Suppresses implicit instantiation here; ChampBooleen.cpp provides the code.
extern template class TChamp<TTraitsChampBooleen>;

}  // namespace zem
