#include "features/services/affichages/ListeModulesAffichages.h"

#include "features/services/affichages/FicAffRepartitionParDiscipline.h"

namespace zem {

std::vector<Modules::TModule> ModulesServicesAffichages() {
  return {{"FicAffRepartitionParDiscipline", &FicAffRepartitionParDiscipline::Initialiser, nullptr}};
}

}  // namespace zem
