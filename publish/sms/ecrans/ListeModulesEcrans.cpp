#include "publish/sms/ecrans/ListeModulesEcrans.h"

#include "publish/ecrans/ListeModulesEcrans.h"
#include "publish/sms/ListeModules.h"
#include "publish/sms/ecrans/FicAffSMSEnvoyes.h"
#include "publish/sms/ecrans/FicImpSMSEnvoyes.h"
#include "publish/sms/ecrans/FicMAJSMS.h"

namespace zem {

std::vector<Modules::TModule> ModulesSMSEcrans() {
  return Modules::Concatener(
      {ModulesSMS(), ModulesPublicationEcrans(),
       {{"FicAffSMSEnvoyes", &FicAffSMSEnvoyes::Initialiser, &FicAffSMSEnvoyes::Finaliser},
        {"FicMAJSMS", &FicMAJSMS::Initialiser, nullptr},
        {"FicImpSMSEnvoyes", &FicImpSMSEnvoyes::Initialiser, nullptr}}});
}

}  // namespace zem
