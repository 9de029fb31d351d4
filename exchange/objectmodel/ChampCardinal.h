/*
 * Builds the unsigned column from the generic TChamp, which takes its element operations, names
 * and class object from the traits.
 */
#pragma once
// The column of unsigned 32-bit numbers.

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfCardinal.h"

namespace zem {

struct TTraitsChampCardinal {
  using Methodes = TMethodesCardinal;
  static constexpr const char* Nom = "TChampCardinal";
  static constexpr const char* Type = "CARDINAL";
  static const TClasseChamp& Classe();
  // Three type names lead to this one column class, while NomType answers only the Type constant,
  // CARDINAL.
  static std::vector<std::string> TypesGeres() { return {"CARDINAL", "LONGCARD", "UINT32"}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampCardinal : public TChamp<TTraitsChampCardinal> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampCardinal> ClasseTChampCardinal;

extern template class TChamp<TTraitsChampCardinal>;

}  // namespace zem
