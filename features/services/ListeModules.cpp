/*
 * Builds the table of the services modules, where an entry joins a module's name to its opening
 * routine and its closing one, null for the three modules that register nothing to close.
 */
#include "features/services/ListeModules.h"

#include "features/services/WinAffPreferencesProfesseurs.h"
#include "features/services/WinAffRepartition.h"
#include "features/services/WinAffRepartitionParDiscipline.h"
#include "features/services/WinRepar.h"

namespace zem {

std::vector<Modules::TModule> ModulesServices() {
  return {
      {"WinRepar", WinRepar::Initialiser, WinRepar::Finaliser},
      {"WinAffRepartitionParDiscipline", WinAffRepartitionParDiscipline::Initialiser, nullptr},
      {"WinAffRepartition", WinAffRepartition::Initialiser, nullptr},
      {"WinAffPreferencesProfesseurs", WinAffPreferencesProfesseurs::Initialiser, nullptr},
  };
}

}  // namespace zem
