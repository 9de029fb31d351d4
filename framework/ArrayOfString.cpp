/*
 * Traces a text, passed on without conversion, under the label STRING and instantiates its array
 * template.
 */
#include "framework/ArrayOfString.h"

namespace zem {

void TMethodesString::Tracer(const Element& e, std::uint8_t, std::string& texte,
                             TCustomTraceur* traceur) {
  texte = TableauType::TracerElement("STRING", &e, traceur);
}

template class TTableauType<TMethodesString>;

}  // namespace zem
