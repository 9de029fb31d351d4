/*
 * Joins the module lists of the SMS logic, the shared publication screens and the SMS screens into
 * one start-up list.
 */
#include "publish/sms/ecrans/ListeModulesEcrans.h"

#include "publish/ecrans/ListeModulesEcrans.h"
#include "publish/sms/ListeModules.h"
#include "publish/sms/ecrans/FicAffSMSEnvoyes.h"
#include "publish/sms/ecrans/FicAffSMSType.h"
#include "publish/sms/ecrans/FicImpSMSEnvoyes.h"
#include "publish/sms/ecrans/FicMAJSMS.h"
#include "publish/sms/ecrans/XeActionPublipostageSMS.h"

namespace zem {

std::vector<Modules::TModule> ModulesSMSEcrans() {
  // Each entry pairs a name with a start and a stop function; nullptr marks a module that has
  // nothing to undo. Moving an entry changes when its hooks are installed.
  return Modules::Concatener(
      {ModulesSMS(), ModulesPublicationEcrans(),
       {{"FicAffSMSEnvoyes", &FicAffSMSEnvoyes::Initialiser, &FicAffSMSEnvoyes::Finaliser},
        {"FicMAJSMS", &FicMAJSMS::Initialiser, nullptr},
        {"FicImpSMSEnvoyes", &FicImpSMSEnvoyes::Initialiser, nullptr},
        {"FicAffSMSType", &FicAffSMSType::Initialiser, &FicAffSMSType::Finaliser},
        {"XeActionPublipostageSMS", &XeActionPublipostageSMS::Initialiser,
         &XeActionPublipostageSMS::Finaliser}}});
}

}  // namespace zem
