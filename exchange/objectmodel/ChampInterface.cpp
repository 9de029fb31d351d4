/*
 * Defines the class object of the counted-reference column, gives its cells a fixed text, and
 * instantiates the template.
 */
#include "exchange/objectmodel/ChampInterface.h"
namespace zem {

const TClasseChampDe<TChampInterface> ClasseTChampInterface{"TChampInterface", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampInterface::Classe() { return ClasseTChampInterface; }

std::string TTraitsChampInterface::Texte(const Methodes::Element&) { return std::string("IInterface"); }

template class TChamp<TTraitsChampInterface>;

}  // namespace zem
