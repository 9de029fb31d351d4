#include "exchange/gep/screens/ListeModules.h"

#include "exchange/gep/screens/WinGEP.h"

namespace zem {

std::vector<Modules::TModule> ModulesCorrespondancesGEP() {
  return {
      {"WinGEP", &WinGEP::Initialiser, &WinGEP::Finaliser},
  };
}

}  // namespace zem
