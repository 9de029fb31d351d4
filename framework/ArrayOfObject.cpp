/*
 * Traces an object reference through the template's object helper, which receives the detail
 * level, and instantiates the array template.
 */
#include "framework/ArrayOfObject.h"

namespace zem {

void TMethodesTObject::Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                              TCustomTraceur* traceur) {
  texte = TableauType::TracerElementObjet("TObject", e, detail, traceur);
}

template class TTableauType<TMethodesTObject>;

}  // namespace zem
