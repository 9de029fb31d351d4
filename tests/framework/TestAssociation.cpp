// Associations: every kind against a multimap model over random operations,
// walks, deferred removals and slot reuse.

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
#include "ModeleAssociation.h"
#include "framework/AssociationCleBase.h"
#include "framework/Associations.h"

namespace zem {
namespace {

using tests::ModeleDesPaires;

// --- The kinds under test ------------------------------------------------------

const TInfoClasse ClasseA{"TA", &ClasseTObject};
// Two chains hang from ClasseTObject: TB over TA, and TD over TC. The associations hold the
// addresses of these descriptors, so they must outlive each association built on them; at
// namespace scope they do.
const TInfoClasse ClasseB{"TB", &ClasseA};
const TInfoClasse ClasseC{"TC", &ClasseTObject};
const TInfoClasse ClasseD{"TD", &ClasseC};

// The array is static, so the five addresses stay the same for the whole run and many pairs can
// point to one object. These objects must never be deleted, which is why the object kinds below
// are created as non-owners.
TObject* ObjetsPartages() {
  static TObject objets[5];
  return objets;
}

// The texts are picked to collide or nearly collide: a chain of prefixes, two letters that differ
// by case, a NUL inside a text and one text longer than 255 characters. The text with the NUL
// needs its length given, or it would end at "a".
const std::vector<std::string>& Textes() {
  static const std::vector<std::string> textes{
      "", "a", "ab", "abc", "b", "B", std::string("a\0b", 3), "é", std::string(300, 'z')};
  return textes;
}

// Each kind: how to create it, its keys and values (small domains, so that
// keys meet again and values are shared), whether a key holds several values.
struct GenreCardinalCardinal {
  using A = TAssociationCardinalCardinal;
  // Read by the random test: when false, AssocierPaire is called only to take pairs out, so that a
  // key never gets a second value.
  static constexpr bool Multi = false;
  // The first argument is the null value, the second asks for the index by value. The test runs
  // each kind with and without that index.
  static std::unique_ptr<A> Creer(bool parValeur) { return std::make_unique<A>(0, parValeur); }
  static std::vector<A::TCle> Cles() { return {0, 1, 2, 3, 5, 8, 13, 0xFFFFFFFF}; }
  // The null value 0 is among the values, so that a random Associer also removes pairs. 0x80000000
  // and 0xFFFFFFFF would sort before 0 if values were compared as signed numbers.
  static std::vector<A::TValeur> Valeurs() { return {0, 1, 2, 7, 0x80000000, 0xFFFFFFFF}; }
};
struct CardinalCardinalNulleMax {  // the null value need not be 0
  using A = TAssociationCardinalCardinal;
  static constexpr bool Multi = false;
  static std::unique_ptr<A> Creer(bool parValeur) {
    return std::make_unique<A>(2147483647u, parValeur);
  }
  static std::vector<A::TCle> Cles() { return {0, 1, 2, 3, 4}; }
  // Here 0 is an ordinary value that must be stored, while 2147483647 removes the pair.
  static std::vector<A::TValeur> Valeurs() { return {0, 1, 2147483647u, 9}; }
};
struct MultiCardinalCardinal {
  using A = TMultiAssociationCardinalCardinal;
  static constexpr bool Multi = true;
  static std::unique_ptr<A> Creer(bool parValeur) { return std::make_unique<A>(0, parValeur); }
  static std::vector<A::TCle> Cles() { return {1, 2, 3, 4, 0xFFFFFFFE}; }
  // Five keys and five values other than the null one make 25 distinct pairs, so over 1500 steps
  // the same pair is often added again.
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
  // The flag is ignored, as this association takes no settings. Both rounds of the random test
  // then run the same kind and differ only by their seed.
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
  // The first argument is ownership: false, because the values are the static objects of
  // ObjetsPartages.
  static std::unique_ptr<A> Creer(bool parValeur) { return std::make_unique<A>(false, parValeur); }
  static std::vector<A::TCle> Cles() { return {0, 1, 2, 3, 4, 5}; }
  static std::vector<A::TValeur> Valeurs() {
    TObject* o = ObjetsPartages();
    // nullptr is the null value of the object kinds: giving it to Associer removes the pair.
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
// Each test of the suite is built once for each kind in Genres. A new kind needs A, Multi, Creer,
// Cles and Valeurs, and its place in the list.
TYPED_TEST_SUITE(ModeleAssociation, Genres);

// Each step applies one random operation to the association and to the model, then compares the
// two in full. Any difference shows at the step that caused it, not at the end of the run.
TYPED_TEST(ModeleAssociation, RandomOperationsMatchTheModel) {
  using G = TypeParam;
  using A = typename G::A;
  using K = typename A::TCle;
  using V = typename A::TValeur;
  const std::vector<K> cles = G::Cles();
  const std::vector<V> valeurs = G::Valeurs();
  for (bool parValeur : {false, true}) {
    SCOPED_TRACE(parValeur ? "by value" : "by key only");
    // Fixed seeds make the run repeatable: a failure reported at a given step comes back at the
    // same step.
    std::mt19937 alea(parValeur ? 11 : 7);
    auto a = G::Creer(parValeur);
    ModeleDesPaires<A> m;
    // The model takes its null value from the association, so that both remove on the same value
    // whatever the kind.
    m.nulle = a->ValeurNulle();
    const auto cle = [&] { return cles[alea() % cles.size()]; };
    const auto valeur = [&] { return valeurs[alea() % valeurs.size()]; };
    for (int pas = 0; pas < 1500; ++pas) {
      // Out of 100 draws: 45 for Associer, 20 for AssocierPaire, 10 for SupprimerCle, 10 for the
      // deferred removal, 1 for Vider and 14 that change nothing.
      const unsigned choix = static_cast<unsigned>(alea() % 100);
      if (choix < 45) {
        // Key and value are drawn in separate statements because C++ does not fix the order in
        // which arguments are evaluated. Drawn inside the call, one seed could give different
        // runs, and the model must get the same pair anyway.
        const K k = cle();
        const V v = valeur();
        a->Associer(k, v);
        m.Associer(k, v);
      } else if (choix < 65) {
        // Adding a second pair to a key is for the multi associations only.
        const bool ajouter = G::Multi && alea() % 3 != 0;
        const K k = cle();
        const V v = valeur();
        // With ajouter false the call takes the pair out. Kinds with one value per key always get
        // false here.
        a->AssocierPaire(k, v, ajouter);
        m.AssocierPaire(k, v, ajouter);
      } else if (choix < 75) {
        const K k = cle();
        ASSERT_EQ(a->SupprimerCle(k), m.SupprimerCle(k));
      } else if (choix < 85) {
        // Deferred removal: pairs chosen during a key walk, removed after it.
        a->ViderARetirer();
        // The model keeps no waiting list of its own, so the test notes the same pairs in the same
        // order and hands them over.
        std::vector<std::pair<K, V>> attente;
        K k{};
        for (bool ok = a->PremiereCle(k); ok; ok = a->CleSuivante(k)) {
          if (alea() % 3 != 0) continue;
          // Half of the time the value is the one the key reads as, so the removal succeeds;
          // otherwise it is any value, perhaps absent, perhaps the null one that stands for the
          // whole key.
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
        // Every request counts, even one repeated or one whose pair does not exist.
        ASSERT_EQ(a->NombreARetirer(), static_cast<int>(attente.size()));
        ASSERT_EQ(a->RetirerEnAttente(), m.RetirerEnAttente(attente));
        // The list stays: a second call removes what is left of its pairs
        // (a multi association may hold a pair twice).
        ASSERT_EQ(a->RetirerEnAttente(), m.RetirerEnAttente(attente));
      } else if (choix < 86) {
        a->Vider();
        m.paires.clear();
        // Vider gives all slots back, which removing pairs one by one does not do.
        ASSERT_EQ(a->EmplacementsUtilises(), 0);
      } else {
        // Reads only.
      }
      Verifier(*a, m, cles, valeurs);
      // A fatal failure inside Verifier returns from Verifier only. Without this test the loop
      // would go on with an association already known to differ and bury the first failure.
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
  // Key 2 was never stored: the "?" read here is the null value. Only Existe can tell this from a
  // stored value.
  EXPECT_EQ(s.Valeur(2), "?");
  EXPECT_FALSE(s.Existe(2));
}

TEST(Association, TextsCompareByteByByteAndAreCutAt255) {
  TAssociationStringCardinal a(0, false);
  // Ordinal order: upper case before lower case, a prefix first, accents by
  // their byte; a NUL is an ordinary character.
  const std::vector<std::string> textes{"b", "ab", "B", "é", "a", std::string("a\0", 2), ""};
  // Values start at 1 because 0 is the null value and would store nothing. The text "a" followed
  // by a NUL is at index 5, hence the 6 expected below.
  for (std::size_t i = 0; i < textes.size(); ++i)
    a.Associer(textes[i], static_cast<std::uint32_t>(i + 1));
  std::vector<std::string> ordre;
  ShortString<255> k;
  for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) ordre.push_back(k.str());
  EXPECT_EQ(ordre, (std::vector<std::string>{"", "B", "a", std::string("a\0", 2), "ab", "b", "é"}));
  EXPECT_EQ(a.Valeur(std::string("a\0", 2)), 6u);
  EXPECT_EQ(a.Valeur("a"), 5u);
  EXPECT_EQ(a.Valeur("A"), 0u);  // case counts

  // Cut at 255, the texts of 300, 256 and 255 characters become one key, while the one of 254
  // stays a different key and is not found.
  const std::string long256(256, 'x'), long300(300, 'x'), long255(255, 'x');
  a.Associer(long300, 40);
  EXPECT_EQ(a.Valeur(long256), 40u);
  EXPECT_EQ(a.Valeur(long255), 40u);  // the same key once cut
  EXPECT_EQ(a.Valeur(std::string(254, 'x')), 0u);
}

TEST(Association, MultiAssociationWalksKeysAndTheValuesOfAKey) {
  TMultiAssociationCardinalCardinal a(0, true);
  // Pairs go in out of order on purpose, 5 before 3 and 20 before 10; the walks must still give
  // keys and values in rising order.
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
  // The walk goes on to 20 although v was just overwritten by another walk: the position is kept
  // by the association, not read back from the variable.
  ASSERT_TRUE(a.ValeurSuivante(v));
  EXPECT_EQ(v, 20u);
  ASSERT_TRUE(a.CleSuivante(k));
  EXPECT_EQ(k, 5u);
  ASSERT_TRUE(a.ValeurSuivanteDe(3, v));
  EXPECT_EQ(v, 20u);
  a.ArreterParcours();
  // The walk by value stood on 20 and still had 30 to give, so this false comes from
  // ArreterParcours and not from the end of the values.
  EXPECT_FALSE(a.ValeurSuivante(v));
  EXPECT_FALSE(a.ValeurSuivanteDe(3, v));

  // Associer changes the key's first pair and keeps the indexes in order.
  a.Associer(3, 25);
  EXPECT_TRUE(a.ExistePaire(3, 20));
  EXPECT_TRUE(a.ExistePaire(3, 25));
  EXPECT_FALSE(a.ExistePaire(3, 10));
  // Associer turned (3,10) into (3,25). The pairs of key 3 are now 20 and 25, so its first value
  // is 20 and not the value just given.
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
  // Gives 2, 3, 1, 2, 3, 1 for the keys 1 to 6. The +1 keeps clear of 0, which would remove
  // instead of store.
  for (std::uint32_t k = 1; k <= 6; ++k) a.Associer(k, k % 3 + 1);
  // Value order, equal values by key: (3,1) (6,1) (1,2) (4,2) (2,3) (5,3).
  std::vector<std::uint32_t> cles;
  // The callback captures nothing; its state comes through the untyped pointer, which must be the
  // address of the vector cast here. It notes the key before answering, so the key that stops the
  // walk, 1, is in the list.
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
  // Finds the rank of the key by a key walk, then asks for the slot at that rank; gives -1 for an
  // absent key. Rank and key match only because each key holds one pair. It uses the association's
  // single key walk, so it must not be called during another one.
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
  // Keys 10, 20, 30 and 40 take slots 0, 1, 2 and 3 in the order they arrive.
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
  // Key 5 now comes before key 10 in the walk, yet 10 keeps slot 0: a pair's slot does not follow
  // its rank.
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
  // Keys 1, 3 and 5 lose all their pairs, 1, 3 and 5 of them; keys 2 and 4 lose one each. That is
  // 11 of the 15 pairs, which leaves one for key 2 and three for key 4.
  EXPECT_EQ(a.RetirerEnAttente(), 1 + 1 + 3 + 1 + 5);
  EXPECT_EQ(a.NombreARetirer(), 6);
  EXPECT_EQ(a.NombrePaires(), 1 + 3);
  EXPECT_TRUE(a.ExistePaire(2, 2));
  EXPECT_FALSE(a.ExistePaire(4, 1));
  a.ViderARetirer();
  EXPECT_EQ(a.RetirerEnAttente(), 0);
}

}  // namespace
}  // namespace zem
