/*
 * Gives the pole screens' start and stop procedures in order, the list before the planning; the
 * list needs nothing at the end, so its last field is null.
 */
#include "ui/resources/replacements/ecrans/ListeModulesPoles.h"

#include "ui/resources/replacements/ecrans/FicAffPlanningPoleDisciplinaire.h"
#include "ui/resources/replacements/ecrans/FicListePoleDisciplinaire.h"

namespace zem {

std::vector<Modules::TModule> ModulesPolesEcrans() {
  return {
      {"FicListePoleDisciplinaire", FicListePoleDisciplinaire::Initialiser, nullptr},
      {"FicAffPlanningPoleDisciplinaire", FicAffPlanningPoleDisciplinaire::Initialiser,
       FicAffPlanningPoleDisciplinaire::Finaliser},
  };
}

}  // namespace zem
