#include "publish/letters/ListeModules.h"

#include "publish/letters/WinCourrierStructure.h"

namespace zem {

std::vector<Modules::TModule> ModulesLettres() {
  return {{"WinCourrierStructure", &WinCourrierStructure::Initialiser, nullptr}};
}

}  // namespace zem
