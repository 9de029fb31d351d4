#include "publish/sms/ecrans/ListeModulesEcrans.h"

#include "publish/sms/ListeModules.h"
#include "publish/sms/ecrans/FicAffSMSType.h"
#include "publish/sms/ecrans/XeActionPublipostageSMS.h"

namespace zem {

std::vector<Modules::TModule> ModulesSMSEcrans() {
  return Modules::Concatener(
      {ModulesSMS(),
       {{"FicAffSMSType", &FicAffSMSType::Initialiser, &FicAffSMSType::Finaliser},
        {"XeActionPublipostageSMS", &XeActionPublipostageSMS::Initialiser,
         &XeActionPublipostageSMS::Finaliser}}});
}

}  // namespace zem
