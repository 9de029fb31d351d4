/*
 * Lists the single screen module, the viewer's dialog, which has no end function.
 */
#include "exchange/objectmodel/xml/ListeModulesEcrans.h"

#include "exchange/objectmodel/xml/FicVisionneurSTSWeb.h"

namespace zem {

std::vector<Modules::TModule> ModulesModeleObjetXMLEcrans() {
  return {{"FicVisionneurSTSWeb", &FicVisionneurSTSWeb::Initialiser, nullptr}};
}

}  // namespace zem
