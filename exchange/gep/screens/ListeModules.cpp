#include "exchange/gep/screens/ListeModules.h"

#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/screens/WinGEP.h"

namespace zem {

std::vector<Modules::TModule> ModulesCorrespondancesGEP() {
  return {
      {"WinGEP", &WinGEP::Initialiser, &WinGEP::Finaliser},
      {"VizDeGEP", &VizDeGEP::Initialiser, &VizDeGEP::Finaliser},
  };
}

}  // namespace zem
