/*
 * Builds the module entries of the record and base classes, each pairing a name with its
 * Initialiser function.
 */
#include "exchange/objectmodel/sconet/ListeModules.h"

#include "exchange/objectmodel/sconet/ArticleDbXMLSconet.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconet.h"

namespace zem {

std::vector<Modules::TModule> ModulesSconet() {
  return {
      {"ArticleDbXMLSconet", &ArticleDbXMLSconet::Initialiser, nullptr},
      {"BaseDbXMLSconet", &BaseDbXMLSconet::Initialiser, nullptr},
  };
}

}  // namespace zem
