#pragma once
// A fixed number of weekly-value arrays (one per day, per kind of count...),
// created with the outer array. Each cell holds a share of its inner array:
// the outer array's shares go with it, and a cell copied elsewhere shares the
// inner array instead of freeing it twice.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ArrayOfTypeValeur.h"
#include "framework/TableauFixe.h"

namespace zem {

struct TMethodesArrayOfTypeValeur {
  using Element = std::shared_ptr<TFixedArrayOfTypeValeur>;
  static constexpr const char* NomClasseTableau = "TFixedArrayOfArrayOfTypeValeur";
  TMethodesArrayOfTypeValeur() = delete;

  // Copies the source's weeks into the target's inner array: restricted as a
  // TParametreDomaineInteger says, or all of them without one. The target
  // keeps its own inner array (a new one when it had none).
  static void Copier(const Element& e, Element& copie, TCustomParametre* parametre);
  // Any two inner arrays are equal.
  static std::int8_t Comparer(const Element&, const Element&, int, int) { return 0; }
  // The block of the inner array.
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur);
};

extern template class TTableauType<TMethodesArrayOfTypeValeur>;

class TFixedArrayOfArrayOfTypeValeur : public TTableauFixe<TMethodesArrayOfTypeValeur> {
 public:
  // n inner arrays of 52 zeros.
  explicit TFixedArrayOfArrayOfTypeValeur(int n);

  // Every inner array emptied (their weeks 0); they stay.
  void Vider() override;
  void AjouterSemaine(TypeValeur valeur, int semaine, int rang);
  // The operation of the same name on each inner array with the other's inner
  // array of the same rank; the other must hold at least as many.
  void AjouterTableauSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre,
                                const TypeDomaineHebdomadaire& domaine);
  void MaximumSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre,
                         const TypeDomaineHebdomadaire& domaine);

 private:
  // The inner array of a rank (EListError outside).
  TFixedArrayOfTypeValeur& Tableau(int rang) const;
  void VerifierAutre(const TFixedArrayOfArrayOfTypeValeur& autre) const;
};

}  // namespace zem
