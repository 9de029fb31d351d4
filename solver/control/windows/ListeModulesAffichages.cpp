/*
 * Lists the one display module of this group, with its start function and no end function.
 */
#include "solver/control/windows/ListeModulesAffichages.h"

#include "solver/control/windows/FicAffSalleGestionGroupe.h"

namespace zem {

std::vector<Modules::TModule> ModulesControleAffichages() {
  return {{"FicAffSalleGestionGroupe", &FicAffSalleGestionGroupe::Initialiser, nullptr}};
}

}  // namespace zem
