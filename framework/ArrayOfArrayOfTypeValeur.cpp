/*
 * Applies weekly-value operations across a row of inner arrays held by shared pointers. The
 * element methods copy and trace one inner array for the generic table, while the class methods
 * loop over the ranks and delegate to the array at each. Operations on two outer arrays check
 * sizes before changing anything.
 */
#include "framework/ArrayOfArrayOfTypeValeur.h"

#include "framework/Format.h"

namespace zem {

void TMethodesArrayOfTypeValeur::Copier(const Element& e, Element& copie,
                                        TCustomParametre* parametre) {
  // A null source leaves the target as it was.
  if (!e) return;
  // Copying the pointer instead would make both cells share the same weeks.
  if (!copie) copie = std::make_shared<TFixedArrayOfTypeValeur>(e->NombreTotalElements());
  if (auto* p = dynamic_cast<TParametreDomaineInteger*>(parametre))
    copie->AssignerSurDomaine(*e, p->Domaine, p->Valeur);
  else
    copie->Assigner(e.get(), nullptr);
}

void TMethodesArrayOfTypeValeur::Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                                        TCustomTraceur* traceur) {
  texte = e ? e->Tracer(detail, traceur) : std::string();
}

template class TTableauType<TMethodesArrayOfTypeValeur>;

TFixedArrayOfArrayOfTypeValeur::TFixedArrayOfArrayOfTypeValeur(int n) : TTableauFixe(n) {
  for (int i = 0; i < NombreTotalElements(); ++i)
    EcrireCellule(std::make_shared<TFixedArrayOfTypeValeur>(), i);
}

TFixedArrayOfTypeValeur& TFixedArrayOfArrayOfTypeValeur::Tableau(int rang) const {
  // The cell keeps its own share, so the returned reference stays valid after this local one goes.
  const auto tableau = Element(rang);
  if (!tableau) TableauType::ErreurPosition(rang);
  return *tableau;
}

void TFixedArrayOfArrayOfTypeValeur::Vider() {
  for (int i = 0; i < NombreTotalElements(); ++i) {
    const auto tableau = LireCellule(i);
    if (tableau) tableau->Vider();
  }
}

void TFixedArrayOfArrayOfTypeValeur::AjouterSemaine(TypeValeur valeur, int semaine, int rang) {
  // A zero returns before the rank is checked.
  if (valeur == 0) return;
  Tableau(rang).AjouterSemaine(valeur, semaine);
}

void TFixedArrayOfArrayOfTypeValeur::VerifierAutre(
    const TFixedArrayOfArrayOfTypeValeur& autre) const {
  // With 3 arrays here and 2 in the other, the error reports position 2, the first rank missing
  // there.
  if (autre.NombreElements() < NombreElements())
    TableauType::ErreurPosition(autre.NombreElements());
}

void TFixedArrayOfArrayOfTypeValeur::AjouterTableauSurDomaine(
    const TFixedArrayOfArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine) {
  if (domaine.Vide()) return;
  VerifierAutre(autre);
  for (int i = 0; i < NombreElements(); ++i)
    Tableau(i).AjouterTableauSurDomaine(autre.Tableau(i), domaine);
}

void TFixedArrayOfArrayOfTypeValeur::MaximumSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre,
                                                       const TypeDomaineHebdomadaire& domaine) {
  if (domaine.Vide()) return;
  VerifierAutre(autre);
  for (int i = 0; i < NombreElements(); ++i)
    Tableau(i).MaximumSurDomaine(autre.Tableau(i), domaine);
}

}  // namespace zem
