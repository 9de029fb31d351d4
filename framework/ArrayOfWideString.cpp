/*
 * Converts a UTF-16 text to the ANSI code page, traces it under the label WideString and
 * instantiates its array template.
 */
#include "framework/ArrayOfWideString.h"

#include "framework/PagesDeCode.h"

namespace zem {

void TMethodesWideString::Tracer(const Element& e, std::uint8_t, std::string& texte,
                                 TCustomTraceur* traceur) {
  const std::string valeur = PagesDeCode::Utf16VersAnsi(e);
  texte = TableauType::TracerElement("WideString", &valeur, traceur);
}

template class TTableauType<TMethodesWideString>;

}  // namespace zem
