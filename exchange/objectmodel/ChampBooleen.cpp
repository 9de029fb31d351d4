/*
 * Defines the class object and text conversion of the boolean column and holds the single explicit
 * instantiation of its template.
 */
#include "exchange/objectmodel/ChampBooleen.h"
namespace zem {

const TClasseChampDe<TChampBooleen> ClasseTChampBooleen{"TChampBooleen", &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampBooleen::Classe() { return ClasseTChampBooleen; }

std::string TTraitsChampBooleen::Texte(const Methodes::Element& v) { return TableauType::TexteBooleen(v); }

template class TChamp<TTraitsChampBooleen>;

}  // namespace zem
