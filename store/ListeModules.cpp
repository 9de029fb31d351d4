#include "store/ListeModules.h"

#include "store/UtilitaireXML.h"

namespace zem {

std::vector<Modules::TModule> ModulesStore() {
  return {
      {"UtilitaireXML", &UtilitaireXML::Initialiser, &UtilitaireXML::Finaliser},
  };
}

}  // namespace zem
