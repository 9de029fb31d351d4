/*
 * Implements the arithmetic and copying of weekly values on top of the generic fixed array.
 * Operations on a week set go through PourChaqueSemaine, which passes only weeks that have a cell,
 * whereas single-week operations check their week through Cellule. Additions to cells all end in
 * AjouterSature, so the infinities follow one rule. AssignerSurDomaine instead wraps its week set
 * in a parameter that Copier reads for each element.
 */
#include "framework/ArrayOfTypeValeur.h"

#include "framework/ArrayOfBit.h"
#include "framework/Format.h"
#include "framework/Mathematique.h"

namespace zem {

namespace {

constexpr TypeValeur PlusInfini = TMethodesMathematique::PlusInfini;
constexpr TypeValeur MoinsInfini = TMethodesMathematique::MoinsInfini;

}  // namespace

void TMethodesTypeValeur::Copier(const Element& e, Element& copie, TCustomParametre* parametre) {
  auto* p = dynamic_cast<TParametreDomaineInteger*>(parametre);
  if (!p) {
    copie = e;
    return;
  }
  const int semaine = p->IndiceElement + 1;
  // Returning without writing copie is what preserves the target's value for a week outside the
  // set.
  if (!p->Domaine.Contient(semaine)) return;
  // With Valeur 3, a source cell of 3 is copied and one of 4 leaves the target as it was; plus
  // infinity turns this filter off.
  if (p->Valeur == PlusInfini || e == p->Valeur) copie = e;
}

void TMethodesTypeValeur::Tracer(const Element& e, std::uint8_t, std::string& texte,
                                 TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  const auto u = static_cast<std::uint32_t>(e);
  BitSet bits;
  // Bytes are stored lowest first, whatever the machine's byte order: 258 gives 2, 1, 0, 0.
  for (std::size_t k = 0; k < 4; ++k) bits.Octets[k] = static_cast<std::uint8_t>(u >> (8 * k));
  texte = traceur->Ecrire("Val = " + std::to_string(e));
  texte += traceur->Ecrire(", Ens = " + TArrayOfBit::EnsembleEnChaine(bits));
  // For example, 65538 is written as (2, 1), and -1 as (-1, -1).
  texte += traceur->Ecrire(Format(", Mots = (%d, %d)",
                                  static_cast<int>(static_cast<std::int16_t>(u & 0xFFFF)),
                                  static_cast<int>(static_cast<std::int16_t>(u >> 16))));
}

TypeValeur TMethodesTypeValeur::AjouterSature(TypeValeur v, TypeValeur a) {
  if (a == 0) return v;
  // Summed in 64 bits so that the limits can be tested before narrowing; a 32-bit sum could
  // already have overflowed.
  const std::int64_t somme = std::int64_t{v} + a;
  // 2147483600 + 100 exceeds the maximum and becomes 2147483647.
  if (v >= 0) return (a >= 0 && somme > PlusInfini) ? PlusInfini : static_cast<TypeValeur>(somme);
  // Tested ahead of the sum's use, so even a large positive addition leaves minus infinity
  // unchanged.
  if (v <= MoinsInfini) return v;
  // A finite value must not turn into the absorbing one: -2147483640 + (-10) stops at -2147483646,
  // from which later additions can still raise it.
  if (a < 0 && somme <= MoinsInfini) return TMethodesMathematique::PlusPetitFini;
  return static_cast<TypeValeur>(somme);
}

template class TTableauType<TMethodesTypeValeur>;

int TFixedArrayOfTypeValeur::Cellule(int semaine) const {
  // With 52 cells, weeks 1 to 52 map to cells 0 to 51; weeks 0 and 53 throw.
  if (semaine < 1 || semaine > NombreTotalElements())
    throw EListError(Format("Semaine hors limites (%d)", semaine));
  return semaine - 1;
}

void TFixedArrayOfTypeValeur::FixerSurDomaine(const TypeDomaineHebdomadaire& domaine,
                                              TypeValeur valeur) {
  PourChaqueSemaine(domaine, [&](int w) { EcrireCellule(valeur, w - 1); });
}

void TFixedArrayOfTypeValeur::InitialiserSurDomaine(TypeValeur valeur,
                                                    const TypeDomaineHebdomadaire& domaine) {
  // Walks every cell rather than the set's weeks, since the cells outside the set must be reset to
  // 0.
  for (int i = 0; i < NombreTotalElements(); ++i)
    EcrireCellule(domaine.Contient(i + 1) ? valeur : 0, i);
}

void TFixedArrayOfTypeValeur::RemplacerSurDomaine(TypeValeur ancienne, TypeValeur nouvelle,
                                                  const TypeDomaineHebdomadaire& domaine) {
  PourChaqueSemaine(domaine, [&](int w) {
    if (LireCellule(w - 1) == ancienne) EcrireCellule(nouvelle, w - 1);
  });
}

TypeValeur TFixedArrayOfTypeValeur::ExtremumSurDomaine(const TypeDomaineHebdomadaire& domaine,
                                                       bool maximum) const {
  // Starting from the opposite infinity lets the first finite value replace it, and is also the
  // result when no week is visited.
  TypeValeur r = maximum ? MoinsInfini : PlusInfini;
  PourChaqueSemaine(domaine, [&](int w) {
    const TypeValeur v = LireCellule(w - 1);
    if (maximum ? v >= r : v <= r) r = v;
  });
  return r;
}

void TFixedArrayOfTypeValeur::AjouterSemaine(TypeValeur valeur, int semaine) {
  // Resolved first, so an invalid week throws before any cell is read or written.
  const int i = Cellule(semaine);
  EcrireCellule(TMethodesTypeValeur::AjouterSature(LireCellule(i), valeur), i);
}

void TFixedArrayOfTypeValeur::AjouterSurDomaine(TypeValeur valeur,
                                                const TypeDomaineHebdomadaire& domaine) {
  if (valeur == 0) return;
  PourChaqueSemaine(domaine, [&](int w) { AjouterSemaine(valeur, w); });
}

void TFixedArrayOfTypeValeur::AjouterTableauSurDomaine(const TFixedArrayOfTypeValeur& autre,
                                                       const TypeDomaineHebdomadaire& domaine) {
  // If the other array is shorter, its first missing week in the set throws after the earlier
  // weeks have already been added.
  PourChaqueSemaine(domaine, [&](int w) { AjouterSemaine(autre.ValeurSemaine(w), w); });
}

void TFixedArrayOfTypeValeur::MaximumSurDomaine(const TFixedArrayOfTypeValeur& autre,
                                                const TypeDomaineHebdomadaire& domaine) {
  PourChaqueSemaine(domaine, [&](int w) {
    const TypeValeur v = autre.ValeurSemaine(w);
    if (LireCellule(w - 1) < v) EcrireCellule(v, w - 1);
  });
}

bool TFixedArrayOfTypeValeur::RetirerSemaine(TypeValeur quantite, int semaine) {
  const int i = Cellule(semaine);
  // Comes after the range check, so an invalid week throws even for a zero quantity.
  if (quantite == 0) return true;
  const TypeValeur v = LireCellule(i);
  // A week with nothing to take still returns true, which keeps it out of the exhausted weeks in
  // RetirerSurDomaine.
  if (v <= 0) return true;
  // The test is strict: taking 3 from 5 leaves 2 and returns true, while taking 3 from 3, or 7
  // from 3, writes 0 and returns false.
  if (v > quantite) {
    EcrireCellule(static_cast<TypeValeur>(std::int64_t{v} - quantite), i);
    return true;
  }
  EcrireCellule(0, i);
  return false;
}

void TFixedArrayOfTypeValeur::RetirerSurDomaine(TypeValeur quantite,
                                                const TypeDomaineHebdomadaire& domaine,
                                                TypeDomaineHebdomadaire& epuisees) {
  // Cleared before the early return, so the caller never gets back weeks left from an earlier
  // call.
  epuisees = TypeDomaineHebdomadaire();
  if (quantite == 0) return;
  PourChaqueSemaine(domaine, [&](int w) {
    if (!RetirerSemaine(quantite, w)) epuisees.Inclure(w);
  });
}

void TFixedArrayOfTypeValeur::AssignerSurDomaine(const TFixedArrayOfTypeValeur& source,
                                                 const TypeDomaineHebdomadaire& domaine,
                                                 TypeValeur valeur) {
  TParametreDomaineInteger parametre(domaine, valeur);
  // The parameter is a local object that carries the week set and the filter value for the
  // duration of this copy.
  Assigner(&source, &parametre);
}

}  // namespace zem
