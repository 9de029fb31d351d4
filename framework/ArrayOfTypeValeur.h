#pragma once
// One signed value per week of the school year (week w in cell w - 1): how
// often a resource is busy each week, a course's best value each week...
// Additions saturate: 2147483647 stands for plus infinity and -2147483647 for
// minus infinity; minus infinity absorbs every addition, an addition falling
// to minus infinity or below gives -2147483646, and plus infinity does not
// absorb a negative addition (2147483647 + (-5) is 2147483642). A week
// outside the cells raises EListError.

#include <cstdint>
#include <string>

#include "framework/Ensemble.h"
#include "framework/Parametre.h"
#include "framework/TableauFixe.h"

namespace zem {

using TypeValeur = std::int32_t;

// The parameter of a copy restricted to a week set: with Valeur 2147483647
// every week of Domaine is taken from the source; otherwise only the weeks of
// Domaine whose source value equals Valeur.
class TParametreDomaineInteger : public TCustomParametre {
 public:
  TParametreDomaineInteger(const TypeDomaineHebdomadaire& domaine, TypeValeur valeur)
      : TCustomParametre(""), Domaine(domaine), Valeur(valeur) {}
  const char* NomClasse() const override { return "TParametreDomaineInteger"; }

  TypeDomaineHebdomadaire Domaine;
  TypeValeur Valeur;
};

struct TMethodesTypeValeur {
  using Element = TypeValeur;
  static constexpr const char* NomClasseTableau = "TFixedArrayOfTypeValeur";
  TMethodesTypeValeur() = delete;

  // The value; through a TParametreDomaineInteger, only as that parameter says
  // (the week is the index being copied + 1), the copy keeping the target's
  // own value otherwise.
  static void Copier(const Element& e, Element& copie, TCustomParametre* parametre);
  static std::int8_t Comparer(const Element& a, const Element& b, int, int) {
    return static_cast<std::int8_t>(a < b ? -1 : (a > b ? 1 : 0));
  }
  // Three lines: "Val = v", ", Ens = " the value as a 32-bit set, ", Mots =
  // (low, high)" its two 16-bit halves read as signed numbers.
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);

  // v + a as the weekly values add (see above).
  static TypeValeur AjouterSature(TypeValeur v, TypeValeur a);
};

extern template class TTableauType<TMethodesTypeValeur>;

class TFixedArrayOfTypeValeur : public TTableauFixe<TMethodesTypeValeur> {
 public:
  // 52 weeks, all 0 (or n cells).
  explicit TFixedArrayOfTypeValeur(int n = 52) : TTableauFixe(n) {}

  TypeValeur ValeurSemaine(int semaine) const { return LireCellule(Cellule(semaine)); }
  void EcrireSemaine(int semaine, TypeValeur valeur) { EcrireCellule(valeur, Cellule(semaine)); }
  // The value on every week of the set.
  void FixerSurDomaine(const TypeDomaineHebdomadaire& domaine, TypeValeur valeur);
  // The value on the weeks of the set, 0 on every other cell.
  void InitialiserSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine);
  // On the weeks of the set, a cell holding ancienne takes nouvelle.
  void RemplacerSurDomaine(TypeValeur ancienne, TypeValeur nouvelle,
                           const TypeDomaineHebdomadaire& domaine);
  // The largest (maximum) or smallest value over the weeks of the set;
  // -2147483647 or 2147483647 for an empty set.
  TypeValeur ExtremumSurDomaine(const TypeDomaineHebdomadaire& domaine, bool maximum) const;
  void AjouterSemaine(TypeValeur valeur, int semaine);
  void AjouterSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine);
  // Adds the other array's value of each week of the set.
  void AjouterTableauSurDomaine(const TFixedArrayOfTypeValeur& autre,
                                const TypeDomaineHebdomadaire& domaine);
  // On each week of the set, the larger of the two values.
  void MaximumSurDomaine(const TFixedArrayOfTypeValeur& autre,
                         const TypeDomaineHebdomadaire& domaine);
  // Takes a quantity from a positive value; false when it used the value up
  // (the week is then 0). A value of 0 or below stays.
  bool RetirerSemaine(TypeValeur quantite, int semaine);
  // RetirerSemaine on each week of the set; epuisees receives the weeks brought to 0.
  void RetirerSurDomaine(TypeValeur quantite, const TypeDomaineHebdomadaire& domaine,
                         TypeDomaineHebdomadaire& epuisees);
  // Copies from the source only the weeks of the set (all of them for
  // 2147483647, else those whose source value equals valeur).
  void AssignerSurDomaine(const TFixedArrayOfTypeValeur& source,
                          const TypeDomaineHebdomadaire& domaine, TypeValeur valeur);

 private:
  int Cellule(int semaine) const;
  // The weeks of the set that have a cell, in increasing order.
  template <class F>
  void PourChaqueSemaine(const TypeDomaineHebdomadaire& domaine, F&& f) const {
    const int fin = NombreTotalElements() < 52 ? NombreTotalElements() : 52;
    for (int w = 1; w <= fin; ++w)
      if (domaine.Contient(w)) f(w);
  }
};

}  // namespace zem
