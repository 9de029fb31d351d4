/*
 * Holds a std::multimap as the reference for an association and compares the two through their
 * queries. The mutating methods of the model change only the multimap, so a caller applies the
 * same operation to the association before calling Verifier. Verifier then checks the counts, the
 * key walk, the values and pairs of the given keys, and last the value index. It uses fatal
 * assertions, so it returns at the first difference.
 */
#pragma once
// The model the association tests check every kind against: a multimap from
// keys to values in the association's own orders, and the check of an
// association against it.

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include "framework/AssociationCleBase.h"
#include "framework/Associations.h"

namespace zem::tests {

// --- The model -----------------------------------------------------------------

// A multimap from keys to values in the association's own orders; where an
// association speaks of the "first pair" of a key, it is the one with the
// smallest value.
template <class A>
struct ModeleDesPaires {
  using MC = typename A::MethodesCle;
  using MV = typename A::MethodesValeur;
  using K = typename A::TCle;
  using V = typename A::TValeur;
  // Keys for which Comparer gives 0 are equivalent to the multimap, which is what lets equal_range
  // gather all the pairs of one key.
  struct MoinsCle {
    bool operator()(const K& a, const K& b) const { return MC::Comparer(a, b) < 0; }
  };
  static bool Egal(const V& a, const V& b) { return MV::Comparer(a, b) == 0; }
  static bool MoinsValeur(const V& a, const V& b) { return MV::Comparer(a, b) < 0; }

  std::multimap<K, V, MoinsCle> paires;
  // It has no initialiser, so whoever builds the model must give it the association's own null
  // value before the first change.
  V nulle;

  // The multimap keeps pairs of equal keys in insertion order, not by value, so the smallest value
  // has to be searched for in the range.
  typename std::multimap<K, V, MoinsCle>::iterator Premiere(const K& k) {
    auto [debut, fin] = paires.equal_range(k);
    if (debut == fin) return paires.end();
    return std::min_element(
        debut, fin, [](const auto& a, const auto& b) { return MoinsValeur(a.second, b.second); });
  }
  typename std::multimap<K, V, MoinsCle>::iterator Trouver(const K& k, const V& v) {
    auto [debut, fin] = paires.equal_range(k);
    for (auto it = debut; it != fin; ++it)
      if (Egal(it->second, v)) return it;
    return paires.end();
  }
  std::vector<K> Cles() const {
    std::vector<K> r;
    // The pairs come in key order, so equal keys are neighbours and comparing with the last key
    // kept is enough: 1, 1, 2 gives 1, 2.
    for (const auto& [k, v] : paires)
      if (r.empty() || MC::Comparer(r.back(), k) != 0) r.push_back(k);
    return r;
  }
  std::vector<V> ValeursDe(const K& k) const {
    std::vector<V> r;
    auto [debut, fin] = paires.equal_range(k);
    for (auto it = debut; it != fin; ++it) r.push_back(it->second);
    std::stable_sort(r.begin(), r.end(), MoinsValeur);
    return r;
  }
  // Every pair, by value then key.
  std::vector<std::pair<K, V>> ParValeur() const {
    std::vector<std::pair<K, V>> r(paires.begin(), paires.end());
    // Ties on the value are settled by the key: (1,b), (2,a), (3,a) becomes (2,a), (3,a), (1,b).
    // Verifier relies on this to find the smallest key of a value.
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
      const int c = MV::Comparer(a.second, b.second);
      return c != 0 ? c < 0 : MC::Comparer(a.first, b.first) < 0;
    });
    return r;
  }

  // Touches only the pair with the smallest value: a key holding 3 and 7 that is given 9 ends with
  // 7 and 9, and given the null value keeps 7 alone.
  void Associer(const K& k, const V& v) {
    auto p = Premiere(k);
    if (Egal(v, nulle)) {
      if (p != paires.end()) paires.erase(p);
    } else if (p == paires.end()) {
      paires.emplace(k, v);
    } else {
      p->second = v;
    }
  }
  int SupprimerCle(const K& k) { return static_cast<int>(paires.erase(k)); }
  // A null value removes the whole key, whatever ajouter says. Otherwise adding a pair already
  // there, or removing one that is absent, changes nothing.
  void AssocierPaire(const K& k, const V& v, bool ajouter) {
    if (Egal(v, nulle)) {
      SupprimerCle(k);
      return;
    }
    auto p = Trouver(k, v);
    if (ajouter && p == paires.end()) paires.emplace(k, v);
    if (!ajouter && p != paires.end()) paires.erase(p);
  }
  // Applies the entries in order and counts the pairs really removed: with 3 and 7 under key 1,
  // the entries (1,3) then (1,null) give 1 + 1 = 2.
  int RetirerEnAttente(const std::vector<std::pair<K, V>>& attente) {
    int n = 0;
    for (const auto& [k, v] : attente) {
      if (Egal(v, nulle)) {
        n += SupprimerCle(k);
      } else if (auto p = Trouver(k, v); p != paires.end()) {
        paires.erase(p);
        ++n;
      }
    }
    return n;
  }
};

// Everything the association tells, compared with the model. A key walk runs
// across the whole check, and counting the keys at each of its steps must
// not disturb it.
template <class A>
void Verifier(A& a, const ModeleDesPaires<A>& m, const std::vector<typename A::TCle>& cles,
              const std::vector<typename A::TValeur>& valeurs) {
  using K = typename A::TCle;
  using V = typename A::TValeur;
  const std::vector<K> clesModele = m.Cles();
  ASSERT_EQ(a.NombrePaires(), static_cast<int>(m.paires.size()));
  // Slots may outnumber the pairs, so only the lower bound is checked.
  ASSERT_GE(a.EmplacementsUtilises(), a.NombrePaires());

  std::vector<K> parcours;
  K k{};
  for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) {
    parcours.push_back(k);
    ASSERT_EQ(a.NombreCles(), static_cast<int>(clesModele.size()));
    // Ends the test if the walk goes round in circles, instead of looping for ever.
    ASSERT_LE(parcours.size(), clesModele.size());
  }
  ASSERT_EQ(parcours, clesModele);
  ASSERT_FALSE(a.CleSuivante(k));  // the walk is over

  // A key of cles that the model does not hold checks the empty answers: Existe is false, Valeur
  // gives the null value and the walk yields nothing.
  for (const K& c : cles) {
    const std::vector<V> attendues = m.ValeursDe(c);
    ASSERT_EQ(a.Existe(c), !attendues.empty());
    const V v = a.Valeur(c);
    ASSERT_TRUE(ModeleDesPaires<A>::Egal(v, attendues.empty() ? m.nulle : attendues.front()));
    std::vector<V> vues;
    V x{};
    for (bool ok = a.PremiereValeurDe(c, x); ok; ok = a.ValeurSuivanteDe(c, x)) {
      vues.push_back(x);
      ASSERT_LE(vues.size(), attendues.size());
    }
    ASSERT_EQ(vues, attendues);
    for (const V& w : valeurs) {
      const bool present = std::any_of(attendues.begin(), attendues.end(),
                                       [&](const V& e) { return ModeleDesPaires<A>::Egal(e, w); });
      // The null value is never a pair, even when it is listed in valeurs.
      ASSERT_EQ(a.ExistePaire(c, w), present && !ModeleDesPaires<A>::Egal(w, m.nulle));
    }
  }

  // The value index.
  const auto parValeur = m.ParValeur();
  std::vector<std::pair<K, V>> visites;
  // The lambda captures nothing, so the vector travels through the void pointer. Returning false
  // must let the visit go on, since every pair is expected afterwards.
  a.ParcourirParValeur(&visites, [](const K& c, const V& v, void* d) {
    static_cast<std::vector<std::pair<K, V>>*>(d)->emplace_back(c, v);
    return false;
  });
  std::vector<V> distinctes;
  V x{};
  for (bool ok = a.PremiereValeur(x); ok; ok = a.ValeurSuivante(x)) {
    distinctes.push_back(x);
    ASSERT_LE(distinctes.size(), parValeur.size());
  }
  // An association without a value index must visit nothing, and the checks below do not apply to
  // it.
  if (!a.ParValeur()) {
    ASSERT_TRUE(visites.empty());
    ASSERT_TRUE(distinctes.empty());
    return;
  }
  ASSERT_EQ(visites, parValeur);
  std::vector<V> attendues;
  for (const auto& [c, v] : parValeur)
    if (attendues.empty() || !ModeleDesPaires<A>::Egal(attendues.back(), v)) attendues.push_back(v);
  ASSERT_EQ(distinctes, attendues);
  for (const V& w : valeurs) {
    const auto it = std::find_if(parValeur.begin(), parValeur.end(), [&](const auto& p) {
      return ModeleDesPaires<A>::Egal(p.second, w);
    });
    // Both start from a known key so that a failed search can be seen to leave its argument alone;
    // cles must therefore not be empty.
    K trouvee = cles.back(), premiere = cles.back();
    ASSERT_EQ(a.CleDeValeur(w, trouvee), it != parValeur.end());
    ASSERT_EQ(a.PremiereCleDeValeur(w, premiere), it != parValeur.end());
    if (it != parValeur.end()) {
      ASSERT_EQ(trouvee, it->first);  // the smallest key holding it
      ASSERT_EQ(premiere, it->first);
    } else {
      ASSERT_EQ(trouvee, cles.back());  // left as it was
    }
  }
}

}  // namespace zem::tests
