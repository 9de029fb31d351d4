#include "features/services/affichages/ListeModulesAffichages.h"

#include "features/services/affichages/FicAffRepartitionParDiscipline.h"
#include "features/services/affichages/FicAffRepartitionParProfesseur.h"
#include "features/services/affichages/FicCalRepartition.h"

namespace zem {

std::vector<Modules::TModule> ModulesServicesAffichages() {
  return {{"FicAffRepartitionParDiscipline", &FicAffRepartitionParDiscipline::Initialiser, nullptr},
          {"FicAffRepartitionParProfesseur", &FicAffRepartitionParProfesseur::Initialiser, nullptr},
          {"FicCalRepartition", &FicCalRepartition::Initialiser, &FicCalRepartition::Finaliser}};
}

}  // namespace zem
