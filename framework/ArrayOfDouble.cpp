/*
 * Turns one double into a trace line labelled Double and holds the explicit instantiation of the
 * array template for doubles.
 */
#include "framework/ArrayOfDouble.h"

#include "framework/Format.h"

namespace zem {

void TMethodesDouble::Tracer(const Element& e, std::uint8_t, std::string& texte,
                             TCustomTraceur* traceur) {
  const std::string valeur = Format("%f", e);
  texte = TableauType::TracerElement("Double", &valeur, traceur);
}

template class TTableauType<TMethodesDouble>;

}  // namespace zem
