/*
 * Builds the trace text of a boolean cell and holds the explicit instantiation that the header
 * declares extern.
 */
#include "framework/ArrayOfBooleen.h"

namespace zem {

void TMethodesBooleen::Tracer(const Element& e, std::uint8_t, std::string& texte,
                              TCustomTraceur* traceur) {
  const std::string valeur = TableauType::TexteBooleen(e);
  texte = TableauType::TracerElement("Booleen", &valeur, traceur);
}

template class TTableauType<TMethodesBooleen>;

}  // namespace zem
