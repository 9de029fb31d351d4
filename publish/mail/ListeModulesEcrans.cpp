#include "publish/mail/ListeModulesEcrans.h"

#include "publish/mail/FrameChoixDestinatairePublipostage.h"
#include "publish/mail/ListeModules.h"
#include "publish/mail/XeParametresInternet.h"

namespace zem {

std::vector<Modules::TModule> ModulesMailEcrans() {
  return Modules::Concatener(
      {ModulesMail(),
       {{"XeParametresInternet", &XeParametresInternet::Initialiser,
         &XeParametresInternet::Finaliser},
        {"FrameChoixDestinatairePublipostage", &FrameChoixDestinatairePublipostage::Initialiser,
         nullptr}}});
}

}  // namespace zem
