/*
 * Defines the class descriptor of the wide-text column and instantiates its column template once;
 * Texte converts the UTF-16 value to ANSI.
 */
#include "exchange/objectmodel/ChampWideString.h"

#include "framework/PagesDeCode.h"
namespace zem {

const TClasseChampDe<TChampWideString> ClasseTChampWideString{"TChampWideString", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampWideString::Classe() { return ClasseTChampWideString; }

std::string TTraitsChampWideString::Texte(const Methodes::Element& v) { return PagesDeCode::Utf16VersAnsi(v); }

template class TChamp<TTraitsChampWideString>;

}  // namespace zem
