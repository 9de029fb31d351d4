/*
 * Lists each module as name, start procedure and end procedure; WinTraitement and UniteTable give
 * a null end procedure, having none.
 */
#include "model/ListeModules.h"

#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"

namespace zem {

std::vector<Modules::TModule> ModulesModel() {
  return {
      {"WinTraitement", &WinTraitement::Initialiser, nullptr},
      {"WinTranslation", &WinTranslation::Initialiser, &WinTranslation::Finaliser},
      {"UniteTable", &UniteTable::Initialiser, nullptr},
  };
}

}  // namespace zem
