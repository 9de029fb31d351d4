/*
 * Defines the class object of the object column and instantiates its template; the text never
 * looks at the pointer.
 */
#include "exchange/objectmodel/ChampObject.h"
namespace zem {

const TClasseChampDe<TChampObject> ClasseTChampObject{"TChampObject", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampObject::Classe() { return ClasseTChampObject; }

std::string TTraitsChampObject::Texte(const Methodes::Element&) { return std::string("objet"); }

template class TChamp<TTraitsChampObject>;

}  // namespace zem
