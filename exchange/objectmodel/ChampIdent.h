/*
 * Builds the identity column from the generic TChamp, with its own element operations and class
 * object supplied by the traits.
 */
#pragma once
// The column of the identities of articles (unsigned 32-bit).

#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfIdent.h"

namespace zem {

struct TTraitsChampIdent {
  using Methodes = TMethodesIdent;
  static constexpr const char* Nom = "TChampIdent";
  // NomType answers CARDINAL, yet the handled type name below is TypeNumeroIdent, so the two
  // strings are not interchangeable.
  static constexpr const char* Type = "CARDINAL";
  static const TClasseChamp& Classe();
  static std::vector<std::string> TypesGeres() { return {"TypeNumeroIdent"}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampIdent : public TChamp<TTraitsChampIdent> {
 public:
  using TChamp::TChamp;
};

extern const TClasseChampDe<TChampIdent> ClasseTChampIdent;

extern template class TChamp<TTraitsChampIdent>;

}  // namespace zem
