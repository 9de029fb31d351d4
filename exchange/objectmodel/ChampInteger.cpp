/*
 * Defines the class object and decimal text of the signed column, and instantiates its template
 * for other units.
 */
#include "exchange/objectmodel/ChampInteger.h"
namespace zem {

const TClasseChampDe<TChampInteger> ClasseTChampInteger{"TChampInteger", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampInteger::Classe() { return ClasseTChampInteger; }

std::string TTraitsChampInteger::Texte(const Methodes::Element& v) { return std::to_string(v); }

template class TChamp<TTraitsChampInteger>;

}  // namespace zem
