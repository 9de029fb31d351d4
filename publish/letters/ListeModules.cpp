#include "publish/letters/ListeModules.h"

#include "publish/letters/WinCourrier.h"
#include "publish/letters/WinCourrierStructure.h"

namespace zem {

std::vector<Modules::TModule> ModulesLettres() {
  return {{"WinCourrierStructure", &WinCourrierStructure::Initialiser, nullptr},
          {"WinCourrier", &WinCourrier::Initialiser, nullptr}};
}

}  // namespace zem
