/*
 * Traces an unsigned number as decimal text labelled CARDINAL and instantiates the array template
 * for that element type.
 */
#include "framework/ArrayOfCardinal.h"

namespace zem {

void TMethodesCardinal::Tracer(const Element& e, std::uint8_t, std::string& texte,
                               TCustomTraceur* traceur) {
  const std::string valeur = std::to_string(e);
  texte = TableauType::TracerElement("CARDINAL", &valeur, traceur);
}

template class TTableauType<TMethodesCardinal>;

}  // namespace zem
