/*
 * Gives the calculation control modules with their start-up functions; WinBoucl alone also
 * supplies a closing one.
 */
#include "solver/control/ListeModulesCalcul.h"

#include "solver/control/WinBoucl.h"
#include "solver/control/WinResul.h"

namespace zem {

std::vector<Modules::TModule> ModulesControleCalcul() {
  return {
      {"WinResul", &WinResul::Initialiser, nullptr},
      {"WinBoucl", &WinBoucl::Initialiser, &WinBoucl::Finaliser},
  };
}

}  // namespace zem
