// Associations that own their values (released exactly when their last pair
// goes), the week-set association and the keys of the exchange readers.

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
