/*
 * Builds the list of the window modules, giving for each a name, a start function and an end
 * function. A null end function marks a module with nothing to run at the end, and the order of
 * the entries is the starting order.
 */
#include "solver/control/windows/ListeModulesEcrans.h"

#include "solver/control/windows/FicDiagnoBase.h"
#include "solver/control/windows/FicMinOp.h"
#include "solver/control/windows/FicOptim.h"
#include "solver/control/windows/FicPlace.h"
#include "solver/control/windows/FicSolut.h"
#include "solver/control/windows/FicTrouv.h"

namespace zem {

std::vector<Modules::TModule> ModulesControleEcrans() {
  return {
      {"FicDiagnoBase", &FicDiagnoBase::Initialiser, nullptr},
      {"FicSolut", &FicSolut::Initialiser, &FicSolut::Finaliser},
      {"FicOptim", &FicOptim::Initialiser, &FicOptim::Finaliser},
      {"FicMinOp", &FicMinOp::Initialiser, nullptr},
      {"FicTrouv", &FicTrouv::Initialiser, &FicTrouv::Finaliser},
      {"FicPlace", &FicPlace::Initialiser, &FicPlace::Finaliser},
  };
}

}  // namespace zem
