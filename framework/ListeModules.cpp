#include "framework/ListeModules.h"

#include "framework/Erreur.h"

namespace zem {

std::vector<Modules::TModule> ModulesFramework() {
  return {
      {"Erreur", nullptr, &Erreur::Finaliser},
  };
}

}  // namespace zem
