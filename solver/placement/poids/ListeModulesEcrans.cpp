/*
 * Pairs the display and its chooser with their start and stop functions; the chooser has no stop
 * function.
 */
#include "solver/placement/poids/ListeModulesEcrans.h"

#include "solver/placement/poids/FicPoidsMa.h"
#include "solver/placement/poids/FicPoidsMaChoix.h"

namespace zem {

std::vector<Modules::TModule> ModulesPoidsEcrans() {
  return {{"FicPoidsMa", &FicPoidsMa::Initialiser, &FicPoidsMa::Finaliser},
          {"FicPoidsMaChoix", &FicPoidsMaChoix::Initialiser, nullptr}};
}

}  // namespace zem
