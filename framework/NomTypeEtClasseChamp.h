#pragma once
// Pairs (type name, column class): how the object data model finds the
// column class that stores a field of a given type. Ordered by name, case ignored.

#include <cstdint>
#include <string>

#include "framework/InfoClasse.h"
#include "framework/TableauType.h"

namespace zem {

struct TypeNomTypeEtClasseChamp {
  std::string Nom;
  TClass Classe = nullptr;
};

struct TMethodesNomTypeEtClasseChamp {
  using Element = TypeNomTypeEtClasseChamp;
  static constexpr const char* NomClasseTableau = "TArrayOfTypeNomTypeEtClasseChamp";
  TMethodesNomTypeEtClasseChamp() = delete;

  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static std::int8_t Comparer(const Element& a, const Element& b, int, int);
  // "TypeNomTypeEtClasseChamp", then "Nom" and "Classe" one level deeper.
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

class TArrayOfTypeNomTypeEtClasseChamp : public TTableauType<TMethodesNomTypeEtClasseChamp> {
 public:
  using TTableauType::TTableauType;
};

extern template class TTableauType<TMethodesNomTypeEtClasseChamp>;

}  // namespace zem
