#include "exchange/objectmodel/ChampTDateTime.h"

#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Regional.h"
namespace zem {

namespace {

// The short date, then the long time unless it is midnight.
std::string TexteDateHeure(TDateTime v) {
  const TParametresRegionaux& reg = Regional();
  std::string texte = FormatDateTime(reg.FormatDateCourt, v);
  int h, m, s, ms;
  DecodeTime(v, h, m, s, ms);
  if (h != 0 || m != 0 || s != 0 || ms != 0) {
    // Appended in two steps: GCC 12 at -O3 warns falsely on " " + a temporary.
    texte += ' ';
    texte += FormatDateTime(reg.FormatHeureLong, v);
  }
  return texte;
}

}  // namespace

const TClasseChampDe<TChampTDateTime> ClasseTChampTDateTime{"TChampTDateTime", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampTDateTime::Classe() { return ClasseTChampTDateTime; }

std::string TTraitsChampTDateTime::Texte(const Methodes::Element& v) { return TexteDateHeure(v); }

template class TChamp<TTraitsChampTDateTime>;

}  // namespace zem
