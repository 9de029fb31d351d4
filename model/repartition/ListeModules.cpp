/*
 * Lists the library's four modules, each as a name, a starting function and a closing function;
 * WinRepar comes first and alone has a closing function, the others carrying nullptr in that
 * place.
 */
#include "model/repartition/ListeModules.h"

#include "model/repartition/WinAffPreferencesProfesseurs.h"
#include "model/repartition/WinAffRepartition.h"
#include "model/repartition/WinAffRepartitionParDiscipline.h"
#include "model/repartition/WinRepar.h"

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
