#include "exchange/gep/screens/ecrans/ListeModulesEcrans.h"

#include "exchange/gep/screens/ecrans/FrameDecoCorrespondance.h"

namespace zem {

std::vector<Modules::TModule> ModulesCorrespondancesGEPEcrans() {
  return {
      {"FrameDecoCorrespondance", &FrameDecoCorrespondance::Initialiser,
       &FrameDecoCorrespondance::Finaliser},
  };
}

}  // namespace zem
