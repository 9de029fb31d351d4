#pragma once
// One number per week 1 to 52 of the school year (a count of occurrences, a
// load, a cost), combined week by week and turned back into week sets by
// comparing values. One template, instantiated for unsigned and signed 32-bit
// values; comparisons follow the element type. Arithmetic wraps on 32 bits.
// A week outside 1..52 or a list index outside the list raises EListError.

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"

namespace zem {

// Codes of the combining operations; any other code leaves values unchanged.
enum : int { OpVecteurAjouter = 0, OpVecteurRetrancher = 1, OpVecteurMultiplier = 2 };

template <class T>
class TVecteurSemaine {
  static_assert(std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int32_t>);

 public:
  using TypeValeur = T;

  TVecteurSemaine() : Valeurs{} {}

  void Vider() { Valeurs.fill(0); }
  T Valeur(int semaine) const { return Valeurs[Indice(semaine)]; }

  // For i from 0, week w = premiere + i (up to week 52): when w is in the
  // set, value(w) <- value(w) op valeurs[i].
  void Operation(int operation, std::span<const T> valeurs, const TypeDomaineHebdomadaire& domaine,
                 int premiere) {
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
      const std::int64_t w = premiere + static_cast<std::int64_t>(i);
      if (w > 52) break;
      if (w >= 1 && domaine.Contient(static_cast<int>(w)))
        Appliquer(operation, Valeurs[static_cast<std::size_t>(w - 1)], valeurs[i]);
    }
  }
  // For every week from premiere to 52 that is in the set: value op constante.
  void OperationConstante(int operation, T constante, const TypeDomaineHebdomadaire& domaine,
                          int premiere) {
    for (int w = premiere < 1 ? 1 : premiere; w <= 52; ++w)
      if (domaine.Contient(w))
        Appliquer(operation, Valeurs[static_cast<std::size_t>(w - 1)], constante);
  }
  // Week-by-week sum over the whole year.
  void AjouterVecteur(const TVecteurSemaine& autre) {
    Operation(OpVecteurAjouter, autre.Valeurs, TypeDomaineHebdomadaire::Plein(), 1);
  }
  void AjouterVecteurSur(const TVecteurSemaine& autre, const TypeDomaineHebdomadaire& domaine) {
    Operation(OpVecteurAjouter, autre.Valeurs, domaine, 1);
  }
  void AjouterA(int semaine, T quantite) {
    Appliquer(OpVecteurAjouter, Valeurs[Indice(semaine)], quantite);
  }
  void AjouterSur(const TypeDomaineHebdomadaire& domaine, T quantite) {
    OperationConstante(OpVecteurAjouter, quantite, domaine, 1);
  }
  void RetrancherSur(const TypeDomaineHebdomadaire& domaine, T quantite) {
    OperationConstante(OpVecteurRetrancher, quantite, domaine, 1);
  }
  void Multiplier(T facteur) {
    OperationConstante(OpVecteurMultiplier, facteur, TypeDomaineHebdomadaire::Plein(), 1);
  }
  // Sets the value on every week of the set.
  void Affecter(const TypeDomaineHebdomadaire& domaine, T valeur) {
    for (int w = 1; w <= 52; ++w)
      if (domaine.Contient(w)) Valeurs[static_cast<std::size_t>(w - 1)] = valeur;
  }
  // True when every week of the set holds the same value (given back); true
  // and 0 for the empty set.
  bool ValeurCommune(const TypeDomaineHebdomadaire& domaine, T& valeur) const {
    valeur = 0;
    bool premiere = true;
    for (int w = 1; w <= 52; ++w) {
      if (!domaine.Contient(w)) continue;
      const T v = Valeurs[static_cast<std::size_t>(w - 1)];
      if (premiere) {
        valeur = v;
        premiere = false;
      } else if (v != valeur) {
        return false;
      }
    }
    return true;
  }
  // The largest value over the weeks of the set; the type's smallest value
  // (-2147483648 for signed values) when the set holds no week.
  T Maximum(const TypeDomaineHebdomadaire& domaine) const {
    T m = std::numeric_limits<T>::min();
    for (int w = 1; w <= 52; ++w)
      if (domaine.Contient(w) && Valeurs[static_cast<std::size_t>(w - 1)] > m)
        m = Valeurs[static_cast<std::size_t>(w - 1)];
    return m;
  }
  void SemainesSuperieures(T seuil, TypeDomaineHebdomadaire& domaine) const {
    Semaines(domaine, [&](T v, int) { return v > seuil; });
  }
  void SemainesInferieures(T seuil, TypeDomaineHebdomadaire& domaine) const {
    Semaines(domaine, [&](T v, int) { return v < seuil; });
  }
  void SemainesEgales(T valeur, TypeDomaineHebdomadaire& domaine) const {
    Semaines(domaine, [&](T v, int) { return v == valeur; });
  }
  // The weeks whose value is greater than the other vector's value that week.
  void SemainesSuperieuresA(const TVecteurSemaine& autre, TypeDomaineHebdomadaire& domaine) const {
    Semaines(domaine, [&](T v, int i) { return v > autre.Valeurs[static_cast<std::size_t>(i)]; });
  }

 private:
  static std::size_t Indice(int semaine) {
    if (semaine < 1 || semaine > 52) throw EListError(Format("Semaine hors limites (%d)", semaine));
    return static_cast<std::size_t>(semaine - 1);
  }
  static void Appliquer(int operation, T& v, T a) {
    using U = std::uint32_t;
    const U x = static_cast<U>(v), y = static_cast<U>(a);
    switch (operation) {
      case OpVecteurAjouter:
        v = static_cast<T>(x + y);
        break;
      case OpVecteurRetrancher:
        v = static_cast<T>(x - y);
        break;
      case OpVecteurMultiplier:
        v = static_cast<T>(x * y);
        break;
      default:
        break;
    }
  }
  template <class F>
  void Semaines(TypeDomaineHebdomadaire& domaine, F&& condition) const {
    domaine = TypeDomaineHebdomadaire();
    for (int i = 0; i < 52; ++i)
      if (condition(Valeurs[static_cast<std::size_t>(i)], i)) domaine.Inclure(i + 1);
  }

  std::array<T, 52> Valeurs;
};

using TVecteurSemaineCardinal = TVecteurSemaine<std::uint32_t>;
using TVecteurSemaineInteger = TVecteurSemaine<std::int32_t>;

// A list of per-week vectors whose length is fixed at creation; the list owns
// its vectors.
template <class T>
class TListeVecteursSemaine {
 public:
  explicit TListeVecteursSemaine(int nombre)
      : Vecteurs(static_cast<std::size_t>(nombre < 0 ? 0 : nombre)) {}
  virtual ~TListeVecteursSemaine() = default;
  TListeVecteursSemaine(const TListeVecteursSemaine&) = delete;
  TListeVecteursSemaine& operator=(const TListeVecteursSemaine&) = delete;

  int Nombre() const { return static_cast<int>(Vecteurs.size()); }
  TVecteurSemaine<T>& Vecteur(int indice) { return Vecteurs[Verifier(indice)]; }
  const TVecteurSemaine<T>& Vecteur(int indice) const { return Vecteurs[Verifier(indice)]; }
  // Vector i <- vector i + the other's vector i, for each of this list's
  // vectors; the other list must be at least as long.
  void Ajouter(const TListeVecteursSemaine& autre) {
    if (autre.Nombre() < Nombre())
      throw EListError(Format("Indice de liste hors limites (%d)", autre.Nombre()));
    for (std::size_t i = 0; i < Vecteurs.size(); ++i) Vecteurs[i].AjouterVecteur(autre.Vecteurs[i]);
  }
  void Vider() {
    for (auto& v : Vecteurs) v.Vider();
  }
  void RetrancherSur(const TypeDomaineHebdomadaire& domaine, T quantite) {
    for (auto& v : Vecteurs) v.RetrancherSur(domaine, quantite);
  }
  void Multiplier(T facteur) {
    for (auto& v : Vecteurs) v.Multiplier(facteur);
  }

 private:
  std::size_t Verifier(int indice) const {
    if (indice < 0 || indice >= Nombre())
      throw EListError(Format("Indice de liste hors limites (%d)", indice));
    return static_cast<std::size_t>(indice);
  }

  std::vector<TVecteurSemaine<T>> Vecteurs;
};

using TListeVecteursSemaineInteger = TListeVecteursSemaine<std::int32_t>;

}  // namespace zem
