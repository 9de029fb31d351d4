#include "publish/mail/ListeModulesEcrans.h"

#include "publish/mail/FicApercuCourrier.h"
#include "publish/mail/FicPublipostage.h"
#include "publish/mail/FrameChoixDestinatairePublipostage.h"
#include "publish/mail/ListeModules.h"
#include "publish/mail/XeActionPublipostageCourrier.h"
#include "publish/mail/XeParametresInternet.h"

namespace zem {

std::vector<Modules::TModule> ModulesMailEcrans() {
  return Modules::Concatener(
      {ModulesMail(),
       {{"XeParametresInternet", &XeParametresInternet::Initialiser,
         &XeParametresInternet::Finaliser},
        {"FrameChoixDestinatairePublipostage", &FrameChoixDestinatairePublipostage::Initialiser,
         nullptr},
        {"FicPublipostage", &FicPublipostage::Initialiser, &FicPublipostage::Finaliser},
        {"FicApercuCourrier", &FicApercuCourrier::Initialiser, nullptr},
        {"XeActionPublipostageCourrier", &XeActionPublipostageCourrier::Initialiser,
         &XeActionPublipostageCourrier::Finaliser}}});
}

}  // namespace zem
