/*
 * Builds the start-up list of the XML object-model modules, each row pairing a name with its start
 * and end functions, null where no end function is given.
 */
#include "exchange/objectmodel/xml/ListeModules.h"

#include "exchange/objectmodel/xml/ArticleDbXML.h"
#include "exchange/objectmodel/xml/BaseDbXML.h"
#include "exchange/objectmodel/xml/ConversionBaseDbXML.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "exchange/objectmodel/xml/UtilitairesSAX.h"
#include "exchange/objectmodel/xml/VisionneurSTSWeb.h"

namespace zem {

std::vector<Modules::TModule> ModulesModeleObjetXML() {
  // UtilitairesSAX stands first, so its texts and its reader vendor are registered before the
  // later modules start.
  return {
      {"UtilitairesSAX", &UtilitairesSAX::Initialiser, &UtilitairesSAX::Finaliser},
      {"DbXMLReader", &DbXMLReader::Initialiser, nullptr},
      {"ArticleDbXML", &ArticleDbXML::Initialiser, nullptr},
      {"BaseDbXML", &BaseDbXML::Initialiser, nullptr},
      {"ConversionBaseDbXML", &ConversionBaseDbXML::Initialiser, nullptr},
      {"VisionneurSTSWeb", &VisionneurSTSWeb::Initialiser, &VisionneurSTSWeb::Finaliser},
  };
}

}  // namespace zem
