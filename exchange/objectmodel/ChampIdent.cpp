/*
 * Defines the class object and decimal text of the identity column, and instantiates its template
 * for other units.
 */
#include "exchange/objectmodel/ChampIdent.h"
namespace zem {

const TClasseChampDe<TChampIdent> ClasseTChampIdent{"TChampIdent", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampIdent::Classe() { return ClasseTChampIdent; }

std::string TTraitsChampIdent::Texte(const Methodes::Element& v) { return std::to_string(v); }

template class TChamp<TTraitsChampIdent>;

}  // namespace zem
