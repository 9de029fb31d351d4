/*
 * Gathers the seven placement window units into one table of name, set-up function and tear-down
 * function, so that a caller can run them without including their headers.
 */
#include "solver/placement/windows/ListeModulesEcrans.h"

#include "solver/placement/windows/FicAssouplissementParMatiere.h"
#include "solver/placement/windows/FicAssouplissements.h"
#include "solver/placement/windows/FicCalcu.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "solver/placement/windows/FicMCalc.h"
#include "solver/placement/windows/FicPreferencesPlacement.h"
#include "solver/placement/windows/FicResCa.h"

namespace zem {

std::vector<Modules::TModule> ModulesPlacementEcrans() {
  // A null last member stands for a unit that gives no tear-down function; a new unit needs its
  // header above and a row here.
  return {
      {"FicPreferencesPlacement", &FicPreferencesPlacement::Initialiser, nullptr},
      {"FicCalcu", &FicCalcu::Initialiser, &FicCalcu::Finaliser},
      {"FicMCalc", &FicMCalc::Initialiser, &FicMCalc::Finaliser},
      {"FicCrsNP", &FicCrsNP::Initialiser, &FicCrsNP::Finaliser},
      {"FicAssouplissementParMatiere", &FicAssouplissementParMatiere::Initialiser, nullptr},
      {"FicAssouplissements", &FicAssouplissements::Initialiser, nullptr},
      {"FicResCa", &FicResCa::Initialiser, nullptr},
  };
}

}  // namespace zem
