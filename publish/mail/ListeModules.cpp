#include "publish/mail/ListeModules.h"

#include "publish/mail/CourrierHTML.h"
#include "publish/mail/ParametresInternet.h"

namespace zem {

std::vector<Modules::TModule> ModulesMail() {
  return {
      {"ParametresInternet", &ParametresInternet::Initialiser, &ParametresInternet::Finaliser},
      {"CourrierHTML", &CourrierHTML::Initialiser, &CourrierHTML::Finaliser},
  };
}

}  // namespace zem
