#pragma once
// An error class of its own, as status objects derive TErreur: the trees
// built from it must keep its class.

#include <string>

#include "framework/Erreur.h"

namespace zem::tests {

class ErreurDerivee : public TErreur {
 public:
  using TErreur::TErreur;
  const char* NomClasse() const override { return "TErreurDerivee"; }

 protected:
  ErreurDerivee* NouvelleInstance(const std::string& message) const override {
    return new ErreurDerivee(message);
  }
};

}  // namespace zem::tests
