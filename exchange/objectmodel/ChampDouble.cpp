/*
 * Defines the class object and formatted text of the floating column, and emits the template code
 * its header declares extern.
 */
#include "exchange/objectmodel/ChampDouble.h"

#include "framework/Format.h"
namespace zem {

const TClasseChampDe<TChampDouble> ClasseTChampDouble{"TChampDouble", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampDouble::Classe() { return ClasseTChampDouble; }

std::string TTraitsChampDouble::Texte(const Methodes::Element& v) { return Format("%f", v); }

template class TChamp<TTraitsChampDouble>;

}  // namespace zem
