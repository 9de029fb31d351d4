/*
 * Writes an identifier in decimal on a trace line labelled Ident and instantiates the array
 * template for identifiers.
 */
#include "framework/ArrayOfIdent.h"

namespace zem {

void TMethodesIdent::Tracer(const Element& e, std::uint8_t, std::string& texte,
                            TCustomTraceur* traceur) {
  const std::string valeur = std::to_string(e);
  texte = TableauType::TracerElement("Ident", &valeur, traceur);
}

template class TTableauType<TMethodesIdent>;

}  // namespace zem
