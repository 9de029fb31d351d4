/*
 * Produces the INTEGER trace line of a signed number and holds the explicit instantiation of its
 * array template.
 */
#include "framework/ArrayOfInteger.h"

namespace zem {

void TMethodesInteger::Tracer(const Element& e, std::uint8_t, std::string& texte,
                              TCustomTraceur* traceur) {
  const std::string valeur = std::to_string(e);
  texte = TableauType::TracerElement("INTEGER", &valeur, traceur);
}

template class TTableauType<TMethodesInteger>;

}  // namespace zem
