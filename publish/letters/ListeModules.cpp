/*
 * Builds the list of the letters' modules, each entry a name, a set-up function and, for two of
 * them, a release function.
 */
#include "publish/letters/ListeModules.h"

#include "publish/letters/WinAffArchiveCourrier.h"
#include "publish/letters/WinCourrier.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/WinInfosPublipostage.h"

namespace zem {

std::vector<Modules::TModule> ModulesLettres() {
  // A null third field means nothing to release; the last entry's release function comes from
  // WinCourrierRubriques, not from its own namespace.
  return {{"WinCourrierStructure", &WinCourrierStructure::Initialiser, nullptr},
          {"WinCourrier", &WinCourrier::Initialiser, nullptr},
          {"WinInfosPublipostage", &WinInfosPublipostage::Initialiser, nullptr},
          {"WinAffArchiveCourrier", &WinAffArchiveCourrier::Initialiser,
           &WinAffArchiveCourrier::Finaliser},
          {"WinCourrierRubriquesZEM", &WinCourrierRubriquesZEM::Initialiser,
           &WinCourrierRubriques::LibererBaliseIgnore}};
}

}  // namespace zem
