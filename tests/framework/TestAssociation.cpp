// Associations: every kind against a multimap model over random operations,
// owned values counted by instrumented objects, walks, deferred removals,
// slot reuse, and the week-set association.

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

namespace zem {
namespace {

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
  struct MoinsCle {
    bool operator()(const K& a, const K& b) const { return MC::Comparer(a, b) < 0; }
  };
  static bool Egal(const V& a, const V& b) { return MV::Comparer(a, b) == 0; }
  static bool MoinsValeur(const V& a, const V& b) { return MV::Comparer(a, b) < 0; }

  std::multimap<K, V, MoinsCle> paires;
  V nulle;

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
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
      const int c = MV::Comparer(a.second, b.second);
      return c != 0 ? c < 0 : MC::Comparer(a.first, b.first) < 0;
    });
    return r;
  }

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
  void AssocierPaire(const K& k, const V& v, bool ajouter) {
    if (Egal(v, nulle)) {
      SupprimerCle(k);
      return;
    }
    auto p = Trouver(k, v);
    if (ajouter && p == paires.end()) paires.emplace(k, v);
    if (!ajouter && p != paires.end()) paires.erase(p);
  }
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
  ASSERT_GE(a.EmplacementsUtilises(), a.NombrePaires());

  std::vector<K> parcours;
  K k{};
  for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) {
    parcours.push_back(k);
    ASSERT_EQ(a.NombreCles(), static_cast<int>(clesModele.size()));
    ASSERT_LE(parcours.size(), clesModele.size());
  }
  ASSERT_EQ(parcours, clesModele);
  ASSERT_FALSE(a.CleSuivante(k));  // the walk is over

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
      ASSERT_EQ(a.ExistePaire(c, w), present && !ModeleDesPaires<A>::Egal(w, m.nulle));
    }
  }

  // The value index.
  const auto parValeur = m.ParValeur();
  std::vector<std::pair<K, V>> visites;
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

// --- The kinds under test ------------------------------------------------------

const TInfoClasse ClasseA{"TA", &ClasseTObject};
const TInfoClasse ClasseB{"TB", &ClasseA};
const TInfoClasse ClasseC{"TC", &ClasseTObject};
const TInfoClasse ClasseD{"TD", &ClasseC};

TObject* ObjetsPartages() {
  static TObject objets[5];
  return objets;
}

const std::vector<std::string>& Textes() {
  static const std::vector<std::string> textes{
      "", "a", "ab", "abc", "b", "B", std::string("a\0b", 3), "é", std::string(300, 'z')};
  return textes;
}

// Each kind: how to create it, its keys and values (small domains, so that
// keys meet again and values are shared), whether a key holds several values.
struct GenreCardinalCardinal {
  using A = TAssociationCardinalCardinal;
  static constexpr bool Multi = false;
  static std::unique_ptr<A> Creer(bool parValeur) { return std::make_unique<A>(0, parValeur); }
  static std::vector<A::TCle> Cles() { return {0, 1, 2, 3, 5, 8, 13, 0xFFFFFFFF}; }
  static std::vector<A::TValeur> Valeurs() { return {0, 1, 2, 7, 0x80000000, 0xFFFFFFFF}; }
};
struct CardinalCardinalNulleMax {  // the null value need not be 0
  using A = TAssociationCardinalCardinal;
  static constexpr bool Multi = false;
  static std::unique_ptr<A> Creer(bool parValeur) {
    return std::make_unique<A>(2147483647u, parValeur);
  }
  static std::vector<A::TCle> Cles() { return {0, 1, 2, 3, 4}; }
  static std::vector<A::TValeur> Valeurs() { return {0, 1, 2147483647u, 9}; }
};
struct MultiCardinalCardinal {
  using A = TMultiAssociationCardinalCardinal;
  static constexpr bool Multi = true;
  static std::unique_ptr<A> Creer(bool parValeur) { return std::make_unique<A>(0, parValeur); }
  static std::vector<A::TCle> Cles() { return {1, 2, 3, 4, 0xFFFFFFFE}; }
  static std::vector<A::TValeur> Valeurs() { return {0, 1, 2, 3, 4, 0xFFFFFFFF}; }
};
struct StringCardinal {
  using A = TAssociationStringCardinal;
  static constexpr bool Multi = false;
  static std::unique_ptr<A> Creer(bool parValeur) { return std::make_unique<A>(0, parValeur); }
  static std::vector<A::TCle> Cles() {
    std::vector<A::TCle> r;
    for (const std::string& t : Textes()) r.emplace_back(t);
    return r;
  }
  static std::vector<A::TValeur> Valeurs() { return {0, 1, 2, 3}; }
};
struct CardinalString {
  using A = TAssociationCardinalString;
  static constexpr bool Multi = false;
  static std::unique_ptr<A> Creer(bool parValeur) { return std::make_unique<A>("", parValeur); }
  static std::vector<A::TCle> Cles() { return {1, 2, 3, 4, 5, 6}; }
  static std::vector<A::TValeur> Valeurs() {
    std::vector<A::TValeur> r;
    for (const std::string& t : Textes()) r.emplace_back(t);
    return r;
  }
};
struct ClasseClasse {
  using A = TAssociationClasseClasse;
  static constexpr bool Multi = false;
  static std::unique_ptr<A> Creer(bool) { return std::make_unique<A>(); }
  static std::vector<A::TCle> Cles() {
    return {&ClasseTObject, &ClasseA, &ClasseB, &ClasseC, &ClasseD};
  }
  static std::vector<A::TValeur> Valeurs() {
    return {&ClasseTObject, &ClasseA, &ClasseB, &ClasseD};
  }
};
struct CardinalObjet {
  using A = TAssociationCardinalObjet;
  static constexpr bool Multi = false;
  static std::unique_ptr<A> Creer(bool parValeur) { return std::make_unique<A>(false, parValeur); }
  static std::vector<A::TCle> Cles() { return {0, 1, 2, 3, 4, 5}; }
  static std::vector<A::TValeur> Valeurs() {
    TObject* o = ObjetsPartages();
    return {nullptr, &o[0], &o[1], &o[2], &o[3], &o[4]};
  }
};
struct MultiCardinalObjet {
  using A = TMultiAssociationCardinalObjet;
  static constexpr bool Multi = true;
  static std::unique_ptr<A> Creer(bool parValeur) { return std::make_unique<A>(false, parValeur); }
  static std::vector<A::TCle> Cles() { return {0, 1, 2, 3}; }
  static std::vector<A::TValeur> Valeurs() {
    TObject* o = ObjetsPartages();
    return {nullptr, &o[0], &o[1], &o[2], &o[3]};
  }
};

template <class T>
class ModeleAssociation : public ::testing::Test {};
using Genres = ::testing::Types<GenreCardinalCardinal, CardinalCardinalNulleMax,
                                MultiCardinalCardinal, StringCardinal, CardinalString, ClasseClasse,
                                CardinalObjet, MultiCardinalObjet>;
TYPED_TEST_SUITE(ModeleAssociation, Genres);

TYPED_TEST(ModeleAssociation, RandomOperationsMatchTheModel) {
  using G = TypeParam;
  using A = typename G::A;
  using K = typename A::TCle;
  using V = typename A::TValeur;
  const std::vector<K> cles = G::Cles();
  const std::vector<V> valeurs = G::Valeurs();
  for (bool parValeur : {false, true}) {
    SCOPED_TRACE(parValeur ? "by value" : "by key only");
    std::mt19937 alea(parValeur ? 11 : 7);
    auto a = G::Creer(parValeur);
    ModeleDesPaires<A> m;
    m.nulle = a->ValeurNulle();
    const auto cle = [&] { return cles[alea() % cles.size()]; };
    const auto valeur = [&] { return valeurs[alea() % valeurs.size()]; };
    for (int pas = 0; pas < 1500; ++pas) {
      const unsigned choix = static_cast<unsigned>(alea() % 100);
      if (choix < 45) {
        const K k = cle();
        const V v = valeur();
        a->Associer(k, v);
        m.Associer(k, v);
      } else if (choix < 65) {
        // Adding a second pair to a key is for the multi associations only.
        const bool ajouter = G::Multi && alea() % 3 != 0;
        const K k = cle();
        const V v = valeur();
        a->AssocierPaire(k, v, ajouter);
        m.AssocierPaire(k, v, ajouter);
      } else if (choix < 75) {
        const K k = cle();
        ASSERT_EQ(a->SupprimerCle(k), m.SupprimerCle(k));
      } else if (choix < 85) {
        // Deferred removal: pairs chosen during a key walk, removed after it.
        a->ViderARetirer();
        std::vector<std::pair<K, V>> attente;
        K k{};
        for (bool ok = a->PremiereCle(k); ok; ok = a->CleSuivante(k)) {
          if (alea() % 3 != 0) continue;
          const V v = alea() % 2 ? a->Valeur(k) : valeur();
          a->AjouterARetirer(k, v);
          attente.emplace_back(k, v);
        }
        if (alea() % 4 == 0) {  // a pair that is not there
          const K k2 = cle();
          const V v2 = valeur();
          a->AjouterARetirer(k2, v2);
          attente.emplace_back(k2, v2);
        }
        ASSERT_EQ(a->NombreARetirer(), static_cast<int>(attente.size()));
        ASSERT_EQ(a->RetirerEnAttente(), m.RetirerEnAttente(attente));
        // The list stays: a second call removes what is left of its pairs
        // (a multi association may hold a pair twice).
        ASSERT_EQ(a->RetirerEnAttente(), m.RetirerEnAttente(attente));
      } else if (choix < 86) {
        a->Vider();
        m.paires.clear();
        ASSERT_EQ(a->EmplacementsUtilises(), 0);
      } else {
        // Reads only.
      }
      Verifier(*a, m, cles, valeurs);
      if (::testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << "at step " << pas;
        return;
      }
    }
  }
}

// --- Settings, searches and walks ---------------------------------------------

TEST(Association, NullValueRemovesOnePairAndReadsAsAbsence) {
  TAssociationCardinalCardinal a(99, false);
  a.Associer(4, 99);  // absent key: nothing happens
  EXPECT_EQ(a.NombrePaires(), 0);
  EXPECT_EQ(a.Valeur(4), 99u);
  a.Associer(4, 5);
  a.Associer(6, 7);
  a.Associer(4, 99);
  EXPECT_FALSE(a.Existe(4));
  EXPECT_EQ(a.Valeur(4), 99u);
  EXPECT_EQ(a.Valeur(6), 7u);
  a.Associer(6, 8);  // a present key takes the new value
  EXPECT_EQ(a.Valeur(6), 8u);
  EXPECT_EQ(a.NombrePaires(), 1);

  TAssociationClasseClasse c;  // the root class is its null value
  c.Associer(&ClasseA, &ClasseB);
  EXPECT_EQ(c.Valeur(&ClasseA), &ClasseB);
  EXPECT_EQ(c.Valeur(&ClasseB), &ClasseTObject);
  c.Associer(&ClasseA, &ClasseTObject);
  EXPECT_FALSE(c.Existe(&ClasseA));

  TAssociationCardinalString s("?", true);
  s.Associer(1, "un");
  s.Associer(2, "?");
  EXPECT_EQ(s.Valeur(1), "un");
  EXPECT_EQ(s.Valeur(2), "?");
  EXPECT_FALSE(s.Existe(2));
}

TEST(Association, TextsCompareByteByByteAndAreCutAt255) {
  TAssociationStringCardinal a(0, false);
  // Ordinal order: upper case before lower case, a prefix first, accents by
  // their byte; a NUL is an ordinary character.
  const std::vector<std::string> textes{"b", "ab", "B", "é", "a", std::string("a\0", 2), ""};
  for (std::size_t i = 0; i < textes.size(); ++i)
    a.Associer(textes[i], static_cast<std::uint32_t>(i + 1));
  std::vector<std::string> ordre;
  ShortString<255> k;
  for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) ordre.push_back(k.str());
  EXPECT_EQ(ordre, (std::vector<std::string>{"", "B", "a", std::string("a\0", 2), "ab", "b", "é"}));
  EXPECT_EQ(a.Valeur(std::string("a\0", 2)), 6u);
  EXPECT_EQ(a.Valeur("a"), 5u);
  EXPECT_EQ(a.Valeur("A"), 0u);  // case counts

  const std::string long256(256, 'x'), long300(300, 'x'), long255(255, 'x');
  a.Associer(long300, 40);
  EXPECT_EQ(a.Valeur(long256), 40u);
  EXPECT_EQ(a.Valeur(long255), 40u);  // the same key once cut
  EXPECT_EQ(a.Valeur(std::string(254, 'x')), 0u);
}

TEST(Association, MultiAssociationWalksKeysAndTheValuesOfAKey) {
  TMultiAssociationCardinalCardinal a(0, true);
  a.AssocierPaire(5, 30, true);
  a.AssocierPaire(3, 20, true);
  a.AssocierPaire(3, 10, true);
  a.AssocierPaire(3, 10, true);  // present: nothing
  EXPECT_EQ(a.NombrePaires(), 3);
  EXPECT_EQ(a.NombreCles(), 2);

  std::uint32_t k = 0;
  ASSERT_TRUE(a.PremiereCle(k));
  EXPECT_EQ(k, 3u);
  // Counting keys in the middle of a walk leaves it where it was.
  EXPECT_EQ(a.NombreCles(), 2);
  ASSERT_TRUE(a.CleSuivante(k));
  EXPECT_EQ(k, 5u);
  EXPECT_EQ(a.NombreCles(), 2);
  EXPECT_FALSE(a.CleSuivante(k));
  EXPECT_FALSE(a.CleSuivante(k));  // no walk runs any more

  std::uint32_t v = 0;
  ASSERT_TRUE(a.PremiereValeurDe(3, v));
  EXPECT_EQ(v, 10u);
  ASSERT_TRUE(a.ValeurSuivanteDe(3, v));
  EXPECT_EQ(v, 20u);
  EXPECT_FALSE(a.ValeurSuivanteDe(3, v));
  EXPECT_FALSE(a.PremiereValeurDe(4, v));
  EXPECT_EQ(a.Valeur(3), 10u);  // the first pair of the key

  // One walk of each kind at a time, each with its own cursor.
  ASSERT_TRUE(a.PremiereCle(k));
  ASSERT_TRUE(a.PremiereValeur(v));
  EXPECT_EQ(v, 10u);
  ASSERT_TRUE(a.PremiereValeurDe(3, v));
  ASSERT_TRUE(a.ValeurSuivante(v));
  EXPECT_EQ(v, 20u);
  ASSERT_TRUE(a.CleSuivante(k));
  EXPECT_EQ(k, 5u);
  ASSERT_TRUE(a.ValeurSuivanteDe(3, v));
  EXPECT_EQ(v, 20u);
  a.ArreterParcours();
  EXPECT_FALSE(a.ValeurSuivante(v));
  EXPECT_FALSE(a.ValeurSuivanteDe(3, v));

  // Associer changes the key's first pair and keeps the indexes in order.
  a.Associer(3, 25);
  EXPECT_TRUE(a.ExistePaire(3, 20));
  EXPECT_TRUE(a.ExistePaire(3, 25));
  EXPECT_FALSE(a.ExistePaire(3, 10));
  EXPECT_EQ(a.Valeur(3), 20u);
  std::uint32_t cle = 0;
  EXPECT_TRUE(a.CleDeValeur(25, cle));
  EXPECT_EQ(cle, 3u);
  EXPECT_FALSE(a.CleDeValeur(10, cle));

  EXPECT_EQ(a.SupprimerCle(3), 2);
  EXPECT_EQ(a.SupprimerCle(3), 0);
  EXPECT_EQ(a.NombreCles(), 1);
  a.AssocierPaire(5, 0, true);  // the null value removes the whole key
  EXPECT_EQ(a.NombrePaires(), 0);
}

TEST(Association, WalkByValueStopsWhenTheCallbackAnswersTrue) {
  TAssociationCardinalCardinal a(0, true);
  for (std::uint32_t k = 1; k <= 6; ++k) a.Associer(k, k % 3 + 1);
  // Value order, equal values by key: (3,1) (6,1) (1,2) (4,2) (2,3) (5,3).
  std::vector<std::uint32_t> cles;
  const auto noter = [](const std::uint32_t& k, const std::uint32_t& v, void* d) {
    static_cast<std::vector<std::uint32_t>*>(d)->push_back(k);
    return v == 2;
  };
  EXPECT_TRUE(a.ParcourirParValeur(&cles, noter));
  EXPECT_EQ(cles, (std::vector<std::uint32_t>{3, 6, 1}));
  cles.clear();
  EXPECT_FALSE(
      a.ParcourirParValeur(&cles, [](const std::uint32_t& k, const std::uint32_t&, void* d) {
        static_cast<std::vector<std::uint32_t>*>(d)->push_back(k);
        return false;
      }));
  EXPECT_EQ(cles, (std::vector<std::uint32_t>{3, 6, 1, 4, 2, 5}));
}

// A test view on the slots of an association.
class CardinalObservee : public TAssociationCardinalCardinal {
 public:
  using TAssociationCardinalCardinal::TAssociationCardinalCardinal;
  int EmplacementDe(std::uint32_t cle) {
    std::uint32_t k = 0;
    int rang = 0;
    for (bool ok = PremiereCle(k); ok; ok = CleSuivante(k), ++rang)
      if (k == cle) return EmplacementAuRang(rang);
    return -1;
  }
};

TEST(Association, FreedSlotsAreReusedLastFreedFirst) {
  CardinalObservee a(0, true);
  for (std::uint32_t k = 1; k <= 4; ++k) a.Associer(k * 10, k);
  EXPECT_EQ(a.EmplacementsUtilises(), 4);
  a.Associer(20, 0);                       // frees slot 1
  a.AssocierPaire(40, 4, false);           // frees slot 3
  EXPECT_EQ(a.EmplacementsUtilises(), 4);  // slots are not given back
  a.Associer(50, 5);
  EXPECT_EQ(a.EmplacementDe(50), 3);  // the last freed
  a.Associer(5, 6);
  EXPECT_EQ(a.EmplacementDe(5), 1);
  a.Associer(60, 7);
  EXPECT_EQ(a.EmplacementDe(60), 4);  // none free: a new one
  EXPECT_EQ(a.EmplacementsUtilises(), 5);
  EXPECT_EQ(a.EmplacementDe(10), 0);
  EXPECT_EQ(a.EmplacementDe(30), 2);
  a.Vider();
  EXPECT_EQ(a.EmplacementsUtilises(), 0);
  EXPECT_EQ(a.NombrePaires(), 0);
  a.Associer(1, 1);
  EXPECT_EQ(a.EmplacementDe(1), 0);
}

TEST(Association, DeferredRemovalAfterAKeyWalk) {
  TMultiAssociationCardinalCardinal a(0, false);
  for (std::uint32_t k = 1; k <= 5; ++k)
    for (std::uint32_t v = 1; v <= k; ++v) a.AssocierPaire(k, v, true);
  a.ViderARetirer();
  std::uint32_t k = 0;
  std::vector<std::uint32_t> vues;
  for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) {
    vues.push_back(k);
    if (k % 2 == 1)
      a.AjouterARetirer(k, 0);  // the whole key
    else
      a.AjouterARetirer(k, 1);  // one pair
  }
  a.AjouterARetirer(9, 9);  // absent: counts nothing
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(a.RetirerEnAttente(), 1 + 1 + 3 + 1 + 5);
  EXPECT_EQ(a.NombreARetirer(), 6);
  EXPECT_EQ(a.NombrePaires(), 1 + 3);
  EXPECT_TRUE(a.ExistePaire(2, 2));
  EXPECT_FALSE(a.ExistePaire(4, 1));
  a.ViderARetirer();
  EXPECT_EQ(a.RetirerEnAttente(), 0);
}

// --- Owned values --------------------------------------------------------------

// An object that notes its release.
class TemoinValeur : public TObject {
 public:
  TemoinValeur(int id, std::vector<int>& liberes) : id_(id), liberes_(liberes) {}
  ~TemoinValeur() override { liberes_.push_back(id_); }
  int Id() const { return id_; }

 private:
  int id_;
  std::vector<int>& liberes_;
};

TEST(AssociationProprietaire, SharedObjectIsReleasedWithItsLastPair) {
  struct Cas {
    bool multi;
  };
  for (const Cas& cas : {Cas{false}, Cas{true}}) {
    std::vector<int> liberes;
    std::unique_ptr<TTemplateAssoc<TElementAssocCardinal, TElementAssocObjet>> a;
    if (cas.multi)
      a = std::make_unique<TMultiAssociationCardinalObjet>(true, true);
    else
      a = std::make_unique<TAssociationCardinalObjet>(true, true);
    auto* partage = new TemoinValeur(1, liberes);
    a->Associer(10, partage);
    a->Associer(20, partage);
    a->Associer(10, nullptr);
    EXPECT_TRUE(liberes.empty()) << "multi " << cas.multi;
    a->Associer(20, nullptr);
    EXPECT_EQ(liberes, std::vector<int>{1});

    // Emptying releases a shared object once.
    auto* autre = new TemoinValeur(2, liberes);
    a->Associer(1, autre);
    a->Associer(2, autre);
    a->Associer(3, new TemoinValeur(3, liberes));
    a->Vider();
    EXPECT_EQ(liberes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a->NombrePaires(), 0);
  }
}

TEST(AssociationProprietaire, ReplacedObjectIsReleasedUnlessStillHeld) {
  struct Cas {
    bool parValeur;
    bool partage;  // the old object is also held by another key
    std::vector<int> attendu;
  };
  for (const Cas& cas : {Cas{true, false, {1}}, Cas{false, false, {1}}, Cas{true, true, {}}}) {
    std::vector<int> liberes;
    {
      TAssociationCardinalObjet a(true, cas.parValeur);
      auto* ancien = new TemoinValeur(1, liberes);
      a.Associer(7, ancien);
      if (cas.partage) a.Associer(8, ancien);
      a.Associer(7, ancien);  // the same object: nothing changes
      EXPECT_TRUE(liberes.empty());
      a.Associer(7, new TemoinValeur(2, liberes));
      EXPECT_EQ(liberes, cas.attendu) << "by value " << cas.parValeur << " shared " << cas.partage;
      EXPECT_EQ(static_cast<TemoinValeur*>(a.Valeur(7))->Id(), 2);
    }
    // Freeing the association releases what it still holds, each object once.
    std::sort(liberes.begin(), liberes.end());
    EXPECT_EQ(liberes, (std::vector<int>{1, 2}));
  }
}

TEST(AssociationProprietaire, NonOwnerNeverReleases) {
  std::vector<int> liberes;
  TemoinValeur a1(1, liberes), a2(2, liberes);
  {
    TMultiAssociationCardinalObjet m(false, true);
    TAssociationCardinalObjet u(false, false);
    m.AssocierPaire(1, &a1, true);
    m.AssocierPaire(1, &a2, true);
    m.Associer(1, &a2);
    m.SupprimerCle(1);
    u.Associer(1, &a1);
    u.Associer(1, &a2);
    u.Associer(2, &a1);
    u.Associer(2, nullptr);
    m.AssocierPaire(3, &a1, true);
  }
  EXPECT_TRUE(liberes.empty());
}

TEST(AssociationProprietaire, EmptyingReleasesInSlotOrder) {
  // The order of release does not depend on where objects lie in memory.
  std::vector<int> liberes;
  TAssociationCardinalObjet a(true, true);
  for (int k = 1; k <= 4; ++k)
    a.Associer(static_cast<std::uint32_t>(100 - k), new TemoinValeur(k, liberes));
  a.Associer(98, nullptr);  // frees slot 1
  EXPECT_EQ(liberes, std::vector<int>{2});
  a.Associer(50, new TemoinValeur(5, liberes));  // takes slot 1
  a.Vider();
  EXPECT_EQ(liberes, (std::vector<int>{2, 1, 5, 3, 4}));
}

// An object that looks at its association while it is released.
class Curieux : public TObject {
 public:
  Curieux(TAssociationCardinalObjet*& a, std::vector<int>& vus) : a_(a), vus_(vus) {}
  ~Curieux() override { vus_.push_back(a_->NombrePaires()); }

 private:
  TAssociationCardinalObjet*& a_;
  std::vector<int>& vus_;
};

TEST(AssociationProprietaire, ReleasedObjectFindsTheAssociationConsistent) {
  std::vector<int> vus;
  TAssociationCardinalObjet* a = new TAssociationCardinalObjet(true, false);
  a->Associer(1, new Curieux(a, vus));
  a->Associer(2, new Curieux(a, vus));
  a->Associer(3, new Curieux(a, vus));
  a->Associer(1, nullptr);  // removed from the indexes before release
  a->Associer(2, new Curieux(a, vus));
  a->Vider();  // emptied before the first release
  EXPECT_EQ(vus, (std::vector<int>{2, 2, 0, 0}));
  delete a;
}

// Owned objects under random operations: each is released exactly when the
// last pair holding it goes, never before and never twice.
template <class A>
void LiberationsAleatoires(bool parValeur, unsigned graine) {
  SCOPED_TRACE(::testing::Message() << A(false, false).NomClasse() << " by value " << parValeur);
  constexpr bool multi = std::is_same_v<A, TMultiAssociationCardinalObjet>;
  std::vector<int> liberes;
  std::mt19937 alea(graine);
  auto a = std::make_unique<A>(true, parValeur);
  ModeleDesPaires<A> m;
  m.nulle = nullptr;
  int prochain = 0;
  std::set<int> vivants;  // made and not yet released
  const auto id = [](TObject* o) { return static_cast<TemoinValeur*>(o)->Id(); };
  for (int pas = 0; pas < 1500; ++pas) {
    const std::uint32_t k = alea() % 8;
    // The value: none, a new object, or (with the value index, which lets
    // pairs share an object) one already held.
    TObject* o = nullptr;
    const unsigned sorte = static_cast<unsigned>(alea() % 6);
    if (parValeur && sorte < 2 && !m.paires.empty()) {
      auto it = m.paires.begin();
      std::advance(it, static_cast<long>(alea() % m.paires.size()));
      o = it->second;
    } else if (sorte != 5) {
      o = new TemoinValeur(prochain, liberes);
      vivants.insert(prochain++);
    }
    const unsigned choix = static_cast<unsigned>(alea() % 10);
    if (choix < 5 || (choix < 7 && !multi)) {
      a->Associer(k, o);
      m.Associer(k, o);
    } else if (choix < 7 && o != nullptr) {
      a->AssocierPaire(k, o, true);
      m.AssocierPaire(k, o, true);
    } else {
      if (o != nullptr && vivants.count(id(o)) && m.Trouver(k, o) == m.paires.end() &&
          std::none_of(m.paires.begin(), m.paires.end(),
                       [&](const auto& p) { return p.second == o; })) {
        // A new object that this step will not store: the test's own.
        vivants.erase(id(o));
        delete o;
        liberes.clear();
      }
      if (choix < 9) {
        ASSERT_EQ(a->SupprimerCle(k), m.SupprimerCle(k));
      } else {
        const auto valeurs = m.ValeursDe(k);
        if (!valeurs.empty()) {
          a->AssocierPaire(k, valeurs.back(), false);
          m.AssocierPaire(k, valeurs.back(), false);
        }
      }
    }
    // Released: exactly the objects made that no pair holds any more.
    std::set<int> tenus;
    for (const auto& [c, v] : m.paires) tenus.insert(id(v));
    std::set<int> attendus;
    for (int i : vivants)
      if (!tenus.count(i)) attendus.insert(i);
    const std::set<int> vus(liberes.begin(), liberes.end());
    ASSERT_EQ(vus.size(), liberes.size()) << "an object released twice, step " << pas;
    ASSERT_EQ(vus, attendus) << "step " << pas;
    for (int i : attendus) vivants.erase(i);
    liberes.clear();
    ASSERT_EQ(a->NombrePaires(), static_cast<int>(m.paires.size()));
    if (alea() % 200 == 0) {
      a->Vider();
      m.paires.clear();
      const std::set<int> vides(liberes.begin(), liberes.end());
      ASSERT_EQ(vides, vivants);
      ASSERT_EQ(vides.size(), liberes.size());
      vivants.clear();
      liberes.clear();
    }
  }
  a.reset();  // freeing releases the rest, each once
  const std::set<int> vus(liberes.begin(), liberes.end());
  EXPECT_EQ(vus, vivants);
  EXPECT_EQ(vus.size(), liberes.size());
}

TEST(AssociationProprietaire, RandomOperationsReleaseExactlyWhatLeaves) {
  for (bool parValeur : {true, false}) {
    LiberationsAleatoires<TAssociationCardinalObjet>(parValeur, 100 + parValeur);
    LiberationsAleatoires<TMultiAssociationCardinalObjet>(parValeur, 200 + parValeur);
  }
}

// --- The week-set association ---------------------------------------------------

TypeDomaineHebdomadaire DomaineDe(std::initializer_list<int> s) {
  return TypeDomaineHebdomadaire(s);
}

TEST(AssociationDomaine, AddingAWeekAndUnions) {
  TAssociationCardinalDomaine a;
  TypeDomaineHebdomadaire d = DomaineDe({9});
  a.AjouterSemaine(4, 60, d);  // absent key, no week: nothing stored
  EXPECT_TRUE(d.Vide());
  EXPECT_FALSE(a.Existe(4));
  a.AjouterSemaine(4, 3, d);
  EXPECT_EQ(d, DomaineDe({3}));
  a.AjouterSemaine(4, 52, d);
  EXPECT_EQ(d, DomaineDe({3, 52}));
  for (int horsSemaines : {0, 53, 55, 60, -1}) {
    a.AjouterSemaine(4, horsSemaines, d);  // stored and given back unchanged
    EXPECT_EQ(d, DomaineDe({3, 52})) << horsSemaines;
  }
  a.Valeur(4, d);
  EXPECT_EQ(d, DomaineDe({3, 52}));

  TypeDomaineHebdomadaire r;
  a.Unir(4, DomaineDe({1, 3, 20}), r);
  EXPECT_EQ(r, DomaineDe({1, 3, 20, 52}));
  a.Unir(7, DomaineDe({}), r);  // the empty union stores nothing
  EXPECT_TRUE(r.Vide());
  EXPECT_FALSE(a.Existe(7));
  r = DomaineDe({5});
  a.Unir(7, r, r);  // the result may be the set given
  EXPECT_EQ(r, DomaineDe({5}));
  EXPECT_EQ(a.NombreCles(), 2);

  a.Associer(4, DomaineDe({}));  // the empty set removes the key
  EXPECT_FALSE(a.Existe(4));
  a.Valeur(4, d);
  EXPECT_TRUE(d.Vide());
  EXPECT_EQ(a.NombreCles(), 1);
}

TEST(AssociationDomaine, KeyWalkSurvivesChangesAndMatchesTheModel) {
  std::mt19937 alea(5);
  TAssociationCardinalDomaine a;
  std::map<std::uint32_t, TypeDomaineHebdomadaire> modele;
  for (int tour = 0; tour < 60; ++tour) {
    for (int pas = 0; pas < 20; ++pas) {
      const std::uint32_t k = static_cast<std::uint32_t>(alea() % 30);
      const int semaine = static_cast<int>(alea() % 54);
      TypeDomaineHebdomadaire d;
      switch (alea() % 3) {
        case 0:
          a.AjouterSemaine(k, semaine, d);
          modele[k].Inclure(semaine);
          break;
        case 1:
          a.Unir(k, DomaineDe({semaine, semaine + 1}), d);
          modele[k] += DomaineDe({semaine, semaine + 1});
          break;
        default:
          modele[k] = alea() % 2 ? DomaineDe({}) : DomaineDe({semaine});
          a.Associer(k, modele[k]);
      }
      if (modele[k].Vide()) modele.erase(k);
      if (!d.Vide()) {
        ASSERT_EQ(d, modele[k]);
      }
    }
    ASSERT_EQ(a.NombreCles(), static_cast<int>(modele.size()));
    // A walk that removes the key it stands on, and adds keys on both sides.
    std::vector<std::uint32_t> vues;
    std::set<std::uint32_t> ajoutees;
    std::vector<std::uint32_t> avant;  // only the key the walk stands on is removed
    for (const auto& [c, d] : modele) avant.push_back(c);
    std::uint32_t k = 0;
    for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) {
      vues.push_back(k);
      TypeDomaineHebdomadaire d;
      a.Valeur(k, d);
      ASSERT_EQ(d, modele.at(k));
      if (k % 3 == 0) {
        a.Associer(k, DomaineDe({}));
        modele.erase(k);
      }
      if (k % 4 == 1 && k < 30) {
        const std::uint32_t nouvelle = k + 31;  // above: the walk meets it
        if (!modele.count(nouvelle)) ajoutees.insert(nouvelle);
        a.AjouterSemaine(nouvelle, 7, d);
        modele[nouvelle].Inclure(7);
      }
      if (k > 0 && k % 5 == 2) {
        a.AjouterSemaine(k - 1, 8, d);  // below: not met again
        modele[k - 1].Inclure(8);
      }
      ASSERT_LE(vues.size(), 400u);
    }
    ASSERT_TRUE(std::is_sorted(vues.begin(), vues.end()));
    ASSERT_EQ(std::adjacent_find(vues.begin(), vues.end()), vues.end());
    for (std::uint32_t n : avant) ASSERT_TRUE(std::binary_search(vues.begin(), vues.end(), n)) << n;
    for (std::uint32_t n : ajoutees)
      ASSERT_TRUE(std::binary_search(vues.begin(), vues.end(), n)) << n;
    // The keys added above 30 go, to keep the keys few.
    for (auto it = modele.begin(); it != modele.end();) {
      if (it->first >= 30) {
        a.Associer(it->first, DomaineDe({}));
        it = modele.erase(it);
      } else {
        ++it;
      }
    }
  }
}

// --- Keys of the exchange readers ------------------------------------------------

TEST(AssociationCleBase, ArticleTypeNames) {
  struct Cas {
    int type;
    const char* attendu;
  };
  for (const Cas& cas :
       {Cas{0, "AR_AUCUN"}, Cas{1, "AR_UAJ"}, Cas{9, "AR_CONTRAT"},
        Cas{19, "AR_DIVISION_APPARTENANCE"}, Cas{20, "AR_FONCTION"}, Cas{29, "AR_COURS"},
        Cas{30, "avant"}, Cas{-1, "avant"}, Cas{255, "avant"}}) {
    std::string texte = "avant";
    TAssociationCleBase::NomTypeArticle(cas.type, texte);
    EXPECT_EQ(texte, cas.attendu) << cas.type;
  }
  TAssociationCleBase c("STRUCTURE", 1, 15);
  EXPECT_EQ(c.Cle, "STRUCTURE");
  EXPECT_EQ(c.TypeNoeud, 1);
  EXPECT_EQ(c.TypeArticle, 15);
}

}  // namespace
}  // namespace zem
