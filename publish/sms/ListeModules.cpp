#include "publish/sms/ListeModules.h"

#include "publish/sms/GestionSMS.h"

namespace zem {

std::vector<Modules::TModule> ModulesSMS() {
  return {{"GestionSMS", &GestionSMS::Initialiser, nullptr}};
}

}  // namespace zem
