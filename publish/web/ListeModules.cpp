#include "publish/web/ListeModules.h"

#include "publish/web/WinHTML.h"

namespace zem {

std::vector<Modules::TModule> ModulesWeb() {
  return {{"WinHTML", &WinHTML::Initialiser, &WinHTML::Finaliser}};
}

}  // namespace zem
