/*
 * Defines the class descriptor of the text column and instantiates its column template once; a
 * value serves as its own text.
 */
#include "exchange/objectmodel/ChampString.h"
namespace zem {

const TClasseChampDe<TChampString> ClasseTChampString{"TChampString", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampString::Classe() { return ClasseTChampString; }

std::string TTraitsChampString::Texte(const Methodes::Element& v) { return v; }

template class TChamp<TTraitsChampString>;

}  // namespace zem
