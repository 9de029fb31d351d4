/*
 * Instantiates the association template once for each pair of element types, and builds the
 * week-set operations on the last instance: an update reads a copy of the key's set, changes it
 * and stores it back.
 */
#include "framework/Associations.h"

namespace zem {

template class TTemplateAssoc<TElementAssocTexte, TElementAssocCardinal>;
template class TTemplateAssoc<TElementAssocCardinal, TElementAssocCardinal>;
template class TTemplateAssoc<TElementAssocCardinal, TElementAssocTexte>;
template class TTemplateAssoc<TElementAssocClasse, TElementAssocClasse>;
template class TTemplateAssoc<TElementAssocCardinal, TElementAssocObjet>;
template class TTemplateAssoc<TElementAssocCardinal, TElementAssocDomaine>;

bool TAssociationCardinalDomaine::PremiereCle(std::uint32_t& cle) {
  return paires_.PremiereCle(cle);
}

bool TAssociationCardinalDomaine::CleSuivante(std::uint32_t& cle) const {
  // The key is both input and output: the search ends before it is written. With keys 3 and 7, 3
  // or 5 becomes 7, while 7 stays and gives false.
  return paires_.CleApres(cle, cle);
}

void TAssociationCardinalDomaine::AjouterSemaine(std::uint32_t cle, int semaine,
                                                 TypeDomaineHebdomadaire& domaine) {
  TypeDomaineHebdomadaire d = paires_.Valeur(cle);
  d.Inclure(semaine);  // a number outside the weeks 1 to 52 is ignored
  // If the set is still empty, it is the null value and no pair is created.
  paires_.Associer(cle, d);
  domaine = d;
}

void TAssociationCardinalDomaine::Unir(std::uint32_t cle, const TypeDomaineHebdomadaire& domaine,
                                       TypeDomaineHebdomadaire& resultat) {
  const TypeDomaineHebdomadaire u = paires_.Valeur(cle) + domaine;
  paires_.Associer(cle, u);
  // Written last, so both references may name one set.
  resultat = u;
}

}  // namespace zem
