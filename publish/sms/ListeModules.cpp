/*
 * Lists the SMS modules, each with the function that starts it and GestionSMS first; the third
 * place of each entry is a null pointer.
 */
#include "publish/sms/ListeModules.h"

#include "publish/sms/GestionSMS.h"
#include "publish/sms/WinAffSMSEnvoyes.h"
#include "publish/sms/WinAffSMSType.h"
#include "publish/sms/WinEnvoiSMS.h"

namespace zem {

std::vector<Modules::TModule> ModulesSMS() {
  return {{"GestionSMS", &GestionSMS::Initialiser, nullptr},
          {"WinEnvoiSMS", &WinEnvoiSMS::Initialiser, nullptr},
          {"WinAffSMSEnvoyes", &WinAffSMSEnvoyes::Initialiser, nullptr},
          {"WinAffSMSType", &WinAffSMSType::Initialiser, nullptr}};
}

}  // namespace zem
