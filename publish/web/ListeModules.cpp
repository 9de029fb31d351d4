/*
 * Lists the publication's three logic modules for whatever starts them, in start order; WinHTML
 * alone also supplies a closing routine.
 */
#include "publish/web/ListeModules.h"

#include "publish/web/PagesHTML.h"
#include "publish/web/ParametresHTML.h"
#include "publish/web/WinHTML.h"

namespace zem {

std::vector<Modules::TModule> ModulesWeb() {
  return {{"WinHTML", &WinHTML::Initialiser, &WinHTML::Finaliser},
          {"PagesHTML", &PagesHTML::Initialiser, nullptr},
          {"ParametresHTML", &ParametresHTML::Initialiser, nullptr}};
}

}  // namespace zem
