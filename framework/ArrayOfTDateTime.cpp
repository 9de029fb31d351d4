/*
 * Builds the trace text of a date from the regional formats, adding the time when there is one,
 * and instantiates the array template.
 */
#include "framework/ArrayOfTDateTime.h"

#include "framework/Format.h"
#include "framework/Regional.h"

namespace zem {

void TMethodesTDateTime::Tracer(const Element& e, std::uint8_t, std::string& texte,
                                TCustomTraceur* traceur) {
  const TParametresRegionaux& reg = Regional();
  std::string valeur = FormatDateTime(reg.FormatDateCourt, e);
  int h, m, s, ms;
  DecodeTime(e, h, m, s, ms);
  // Milliseconds are not tested, so half a second after midnight still shows the date alone.
  if (h != 0 || m != 0 || s != 0) {
    valeur += ' ';
    valeur += FormatDateTime(reg.FormatHeureLong, e);
  }
  texte = TableauType::TracerElement("TDateTime", &valeur, traceur);
}

template class TTableauType<TMethodesTDateTime>;

}  // namespace zem
