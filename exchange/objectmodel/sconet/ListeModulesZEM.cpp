/*
 * Builds the single module entry whose Initialiser resets the import's service hooks.
 */
#include "exchange/objectmodel/sconet/ListeModulesZEM.h"

#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"

namespace zem {

std::vector<Modules::TModule> ModulesSconetZEM() {
  return {
      {"BaseDbXMLSconetZEM", &BaseDbXMLSconetZEM::Initialiser, nullptr},
  };
}

}  // namespace zem
