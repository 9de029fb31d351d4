/*
 * Gives the module list its one entry: the import completion, with its start and end procedures.
 */
#include "exchange/stsweb/completion/ListeModules.h"

#include "exchange/stsweb/completion/CompletionImport.h"

namespace zem {

std::vector<Modules::TModule> ModulesCompletionSTSWeb() {
  return {{"CompletionImport", &CompletionImport::Initialiser, &CompletionImport::Finaliser}};
}

}  // namespace zem
