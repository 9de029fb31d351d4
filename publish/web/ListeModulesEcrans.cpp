/*
 * Lists the two screen modules in start order, FicParamHTML before FicHTML, neither having a
 * closing routine.
 */
#include "publish/web/ListeModulesEcrans.h"

#include "publish/web/FicHTML.h"
#include "publish/web/FicParamHTML.h"

namespace zem {

std::vector<Modules::TModule> ModulesWebEcrans() {
  return {{"FicParamHTML", &FicParamHTML::Initialiser, nullptr},
          {"FicHTML", &FicHTML::Initialiser, nullptr}};
}

}  // namespace zem
