#include "print/framework/ListeModulesPages.h"

#include "print/framework/WinPParm.h"
#include "print/framework/WinPrLSp.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"

namespace zem {

std::vector<Modules::TModule> ModulesPages() {
  return {
      {"WinPrUtl", WinPrUtl::Initialiser, WinPrUtl::LibererPeriodesImprimees},
      {"WinPrLSp", WinPrLSp::Initialiser, WinPrLSp::Initialiser},
      {"FicPParm", WinPParm::Initialiser, WinPParm::Initialiser},
      {"WinPrZem", WinPrZem::Initialiser, WinPrZem::Terminer},
  };
}

}  // namespace zem
