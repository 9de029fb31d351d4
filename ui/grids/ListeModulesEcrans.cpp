#include "ui/grids/ListeModulesEcrans.h"

#include "ui/grids/FicPermutationCours.h"

namespace zem {

std::vector<Modules::TModule> ModulesGrillesEcrans() {
  return {
      {"FicPermutationCours", FicPermutationCours::Initialiser, FicPermutationCours::Finaliser},
  };
}

}  // namespace zem
