#pragma once
// Class references: what the program knows of a class without an instance of
// it, as the arrays of classes, the published-property descriptors and the
// object data model hold them. A reference is the address of the class's one
// descriptor (its name as the traces print it, and its parent), so two
// references are the same class exactly when they are equal.
//
// A class that is referred to declares its descriptor once, next to the class:
//   inline const TInfoClasse ClasseTArticle{"TArticle", &ClasseTObject};
// A class that publishes properties lists its own (not its ancestors') in
// declaration order:
//   const TInfoPropriete ProprietesTEleve[] = {{"Nom", "String", tkLString}, ...};
//   const TInfoClasse ClasseTEleve{"TEleve", &ClasseTArticle, ProprietesTEleve, 2};

#include <string_view>

namespace zem {

struct TInfoPropriete;

struct TInfoClasse {
  const char* Nom;
  const TInfoClasse* Parent;
  // The properties the class itself publishes, in declaration order.
  const TInfoPropriete* Proprietes = nullptr;
  int NombreProprietes = 0;

  // This class or one of its ancestors is the given class.
  bool HeriteDe(const TInfoClasse* autre) const {
    for (const TInfoClasse* c = this; c; c = c->Parent)
      if (c == autre) return true;
    return false;
  }
};

using TClass = const TInfoClasse*;

// The root object class.
inline const TInfoClasse ClasseTObject{"TObject", nullptr};

// The name of a class reference; empty for none.
inline std::string_view NomDeClasse(TClass classe) {
  return classe && classe->Nom ? std::string_view(classe->Nom) : std::string_view();
}

}  // namespace zem
