#include "framework/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "publish/mail/ListeModules.h"
#include "support/Principal.h"

namespace zem::tests {

std::vector<Modules::TModule> ModulesDuTest() {
  return Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesMail()});
}

}  // namespace zem::tests
