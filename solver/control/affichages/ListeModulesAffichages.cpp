/*
 * Builds the list of display modules: one entry, pairing the display's name with its Initialiser
 * function.
 */
#include "solver/control/affichages/ListeModulesAffichages.h"

#include "solver/control/affichages/FicAffSalleGestionGroupe.h"

namespace zem {

std::vector<Modules::TModule> ModulesControleAffichages() {
  return {{"FicAffSalleGestionGroupe", &FicAffSalleGestionGroupe::Initialiser, nullptr}};
}

}  // namespace zem
