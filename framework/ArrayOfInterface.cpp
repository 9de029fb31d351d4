/*
 * Traces a shared reference as a label without a value, whatever it refers to, and instantiates
 * its array template.
 */
#include "framework/ArrayOfInterface.h"

namespace zem {

void TMethodesIInterface::Tracer(const Element&, std::uint8_t, std::string& texte,
                                 TCustomTraceur* traceur) {
  texte = TableauType::TracerElement("IInterface", nullptr, traceur);
}

template class TTableauType<TMethodesIInterface>;

}  // namespace zem
