/*
 * Defines the class object and decimal text of the unsigned column, and emits the template code
 * its header declares extern.
 */
#include "exchange/objectmodel/ChampCardinal.h"
namespace zem {

const TClasseChampDe<TChampCardinal> ClasseTChampCardinal{"TChampCardinal", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampCardinal::Classe() { return ClasseTChampCardinal; }

std::string TTraitsChampCardinal::Texte(const Methodes::Element& v) { return std::to_string(v); }

template class TChamp<TTraitsChampCardinal>;

}  // namespace zem
