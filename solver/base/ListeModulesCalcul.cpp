/*
 * Builds a new list of four modules on each call, each a name with its start routine and, for two
 * of them, a closing routine; nullptr marks its absence.
 */
#include "solver/base/ListeModulesCalcul.h"

#include "solver/base/ReevaluationDeLaBase.h"
#include "solver/base/RepartiteurSallesBase.h"
#include "solver/base/WinBoucl.h"
#include "solver/base/WinResul.h"

namespace zem {

std::vector<Modules::TModule> ModulesControleCalcul() {
  return {
      {"WinResul", &WinResul::Initialiser, nullptr},
      {"WinBoucl", &WinBoucl::Initialiser, &WinBoucl::Finaliser},
      {"ReevaluationDeLaBase", &ReevaluationDeLaBase::Initialiser, &ReevaluationDeLaBase::Finaliser},
      {"RepartiteurSallesBase", &RepartiteurSallesBase::Initialiser, nullptr},
  };
}

}  // namespace zem
