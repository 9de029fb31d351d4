#include "print/framework/ListeModules.h"

#include "print/framework/DefinitionImpression.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpression() {
  return {
      {"XeSkinFormImpression", XeSkinFormImpression::Initialiser, nullptr},
      {"LignesImpression", LignesImpression::Initialiser, nullptr},
      {"DefinitionImpression", DefinitionImpression::Initialiser, DefinitionImpression::Finaliser},
  };
}

}  // namespace zem
