/*
 * Gives the table that names four correspondence modules with the functions that start and stop
 * them; the null in the last entry means that this module has no stop function.
 */
#include "exchange/gep/screens/ListeModules.h"

#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/screens/WinAffListeServiceGEP.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"

namespace zem {

std::vector<Modules::TModule> ModulesCorrespondancesGEP() {
  return {
      {"WinGEP", &WinGEP::Initialiser, &WinGEP::Finaliser},
      {"VizDeGEP", &VizDeGEP::Initialiser, &VizDeGEP::Finaliser},
      {"WinGroupeDeTravailGEP", &WinGroupeDeTravailGEP::Initialiser,
       &WinGroupeDeTravailGEP::Finaliser},
      {"WinAffListeServiceGEP", &WinAffListeServiceGEP::Initialiser, nullptr},
  };
}

}  // namespace zem
