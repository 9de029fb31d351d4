#include "publish/web/ListeModulesEcrans.h"

#include "publish/web/FicParamHTML.h"

namespace zem {

std::vector<Modules::TModule> ModulesWebEcrans() {
  return {{"FicParamHTML", &FicParamHTML::Initialiser, nullptr}};
}

}  // namespace zem
