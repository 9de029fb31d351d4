#include "exchange/objectmodel/xml/ListeModules.h"

#include "exchange/objectmodel/xml/UtilitairesSAX.h"

namespace zem {

std::vector<Modules::TModule> ModulesModeleObjetXML() {
  return {
      {"UtilitairesSAX", &UtilitairesSAX::Initialiser, &UtilitairesSAX::Finaliser},
  };
}

}  // namespace zem
