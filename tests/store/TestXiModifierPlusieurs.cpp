// Many records of a store updated in one call: every index in the order that
// as many single updates leave, on tables with many equal keys spread over
// several pieces, holes in the numbers and text keys that the comparators
// decide; the refusals that leave the store as it was; the journal undoing
// each record's update.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/ShortString.h"
#include "store/Comparai.h"
#include "store/TableTest.h"
#include "store/Xi.h"
#include "store/XiVerificationEnFin.h"

namespace zem::modifier_plusieurs_xi {
namespace {

using tests::Invariants;
using tests::Photographier;
using tests::PhotoXi;

// A row of a shown-or-hidden list: the orders that lead with the shown flag
// hold a handful of keys for hundreds of rows.
struct TLigne {
  bool Visible;
  std::uint8_t Niveau;
  std::uint16_t Groupe;
  std::int32_t Cle;  // index 3, unique
  ShortString<40> Nom;
  std::int32_t Hors;  // in no index
};

class Table {
 public:
  // Without the unique index, the call keeps no record's bytes aside.
  explicit Table(bool unique = true) {
    Xi::Creer(h, 0, sizeof(TLigne), 3);
    Xi::DefinirIndex(h, 1, 3, false);
    Xi::DefinirSegment(h, 1, 1, &h->Visible, 1, Comparai::ComparaisonBooleensInverses);
    Xi::DefinirSegment(h, 1, 2, &h->Nom, sizeof h->Nom, Comparai::ComparaisonString);
    Xi::DefinirSegment(h, 1, 3, &h->Niveau, 1, Comparai::ComparaisonCaracteres);
    Xi::DefinirIndex(h, 2, 2, false);
    Xi::DefinirSegment(h, 2, 1, &h->Visible, 1, Comparai::ComparaisonBooleensInverses);
    Xi::DefinirSegment(h, 2, 2, &h->Groupe, 2, Comparai::ComparaisonMots);
    Xi::DefinirIndex(h, 3, 1, unique);
    Xi::DefinirSegment(h, 3, 1, &h->Cle, 4, Comparai::ComparaisonEntiers);
  }
  ~Table() { Xi::Detruire(h); }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // `n` rows, names sharing their first 20 characters so that the keys'
  // prefixes leave the comparators to decide, then every `trou`-th deleted.
  void Remplir(std::uint32_t n, std::uint32_t trou) {
    Xi::TVerificationEnFin verification(h);
    for (std::uint32_t i = 1; i <= n; ++i) {
      std::memset(static_cast<void*>(h), 0, sizeof *h);
      h->Visible = i % 3 != 0;
      h->Niveau = static_cast<std::uint8_t>(i % 4);
      h->Groupe = static_cast<std::uint16_t>(i % 5);
      h->Cle = static_cast<std::int32_t>(i);
      h->Nom = "Établissement du lycée " + std::string(i % 2 ? "Élodie " : "elodie ") +
               std::to_string(i % 7);
      ASSERT_TRUE(Xi::Inserer(h));
    }
    if (trou == 0) return;
    for (std::uint32_t i = trou; i <= n; i += trou) {
      ASSERT_TRUE(Xi::AllerA(h, i));
      ASSERT_TRUE(Xi::Supprimer(h));
    }
  }

  std::vector<std::uint32_t> Vivants() const {
    std::vector<std::uint32_t> v;
    Xi::TCurseurXi c(h, 0);
    for (bool encore = c.Premier(); encore; encore = c.Suivant()) v.push_back(c.Numero());
    return v;
  }

  TLigne* h = nullptr;
};

using TChangement = std::function<void(TLigne&)>;

// The same change made on two equal tables, record by record on one and in
// one call on the other.
void ComparerLesDeuxVoies(std::uint32_t n, std::uint32_t trou, const TChangement& changer, bool unique) {
  Table un(unique), lot(unique);
  un.Remplir(n, trou);
  lot.Remplir(n, trou);
  const std::vector<std::uint32_t> numeros = lot.Vivants();
  {
    // The reference's store checked once at the end rather than at each update.
    Xi::TVerificationEnFin verification(un.h);
    for (const std::uint32_t numero : numeros) {
      ASSERT_TRUE(Xi::AllerA(un.h, numero));
      changer(*un.h);
      ASSERT_TRUE(Xi::Modifier(un.h));
    }
  }
  ASSERT_TRUE(Xi::AllerA(lot.h, numeros[numeros.size() / 2]));
  const std::uint32_t courant = Xi::NumeroCourant(lot.h);
  ASSERT_TRUE(Xi::ModifierPlusieurs(lot.h, numeros, [&](void* t) { changer(*static_cast<TLigne*>(t)); }));
  EXPECT_EQ(Xi::Statut, Xi::StatutEffectue);
  Invariants(lot.h);
  const PhotoXi a = Photographier(un.h), b = Photographier(lot.h);
  EXPECT_EQ(a.articles, b.articles);
  for (std::size_t k = 0; k < a.index.size(); ++k) EXPECT_EQ(a.index[k], b.index[k]) << "index " << k;
  // The current record stays, and the buffer holds it as stored.
  EXPECT_EQ(Xi::NumeroCourant(lot.h), courant);
  EXPECT_EQ(std::memcmp(lot.h, Xi::Article(lot.h, courant), sizeof(TLigne)), 0);
  // The store's searches and walks go on from the new orders.
  EXPECT_TRUE(Xi::Premier(lot.h, 2));
  EXPECT_EQ(Xi::NumeroCourant(lot.h), a.index[2][0]);
}

TEST(XiModifierPlusieurs, EveryIndexEndsInTheOrderOfSingleUpdates) {
  struct Cas {
    const char* Quoi;
    std::uint32_t Nombre, Trou;
    TChangement Changer;
  };
  const Cas cas[] = {
      {"every row's shown flag flipped, over several pieces", 800, 0,
       [](TLigne& l) { l.Visible = !l.Visible; }},
      {"one level shown, holes in the numbers", 700, 7,
       [](TLigne& l) {
         l.Visible = l.Niveau <= 1;
       }},
      {"names that only the comparator orders, and groups", 700, 0,
       [](TLigne& l) {
         l.Nom = std::string(l.Cle % 2 ? "ÉTABLISSEMENT DU LYCÉE elodie " : "établissement du lycée Élodie ") +
                 std::to_string(l.Cle % 11);
         l.Groupe = static_cast<std::uint16_t>(l.Groupe + 2);
       }},
      {"a few rows only", 600, 0,
       [](TLigne& l) {
         if (l.Cle % 97 == 0) l.Visible = !l.Visible;
       }},
      {"fields in no index, and none of the keys", 300, 4, [](TLigne& l) { l.Hors = l.Cle * 3; }},
      {"nothing", 300, 0, [](TLigne&) {}},
      {"every unique key shifted by the same amount", 400, 3, [](TLigne& l) { l.Cle += 10000; }},
      {"a small table in one piece", 12, 5, [](TLigne& l) { l.Visible = l.Groupe < 2; }},
  };
  for (const Cas& k : cas)
    for (const bool unique : {true, false}) {
      SCOPED_TRACE(std::string(k.Quoi) + (unique ? ", with a unique index" : ", no unique index"));
      ComparerLesDeuxVoies(k.Nombre, k.Trou, k.Changer, unique);
    }
}

TEST(XiModifierPlusieurs, RefusedCallsLeaveTheStoreAsItWas) {
  struct Cas {
    const char* Quoi;
    std::vector<std::uint32_t> Numeros;
    TChangement Changer;
    std::int32_t Statut;
    std::int32_t IndexViole;
  };
  const Cas cas[] = {
      {"a deleted record", {1, 2, 5}, [](TLigne& l) { l.Visible = !l.Visible; },
       Xi::StatutModificationSansCourant, 0},
      {"a number above the records", {1, 400}, [](TLigne& l) { l.Visible = !l.Visible; },
       Xi::StatutModificationSansCourant, 0},
      {"a record listed twice", {1, 2, 1}, [](TLigne& l) { l.Visible = !l.Visible; },
       Xi::StatutModificationSansCourant, 0},
      {"two records given one unique key", {1, 2, 3}, [](TLigne& l) {
         l.Visible = !l.Visible;
         if (l.Cle == 2) l.Cle = 3;
       },
       Xi::StatutModificationDoublon, 3},
      {"a record given the unique key of one not listed", {6, 7}, [](TLigne& l) {
         if (l.Cle == 7) l.Cle = 9;
       },
       Xi::StatutModificationDoublon, 3},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    Table t;
    t.Remplir(300, 5);
    ASSERT_TRUE(Xi::AllerA(t.h, 4));
    const PhotoXi avant = Photographier(t.h);
    const std::uint64_t modification = Xi::Modification(t.h);
    Xi::IndexViole = 0;
    EXPECT_FALSE(Xi::ModifierPlusieurs(t.h, k.Numeros, [&](void* p) { k.Changer(*static_cast<TLigne*>(p)); }));
    EXPECT_EQ(Xi::Statut, k.Statut);
    EXPECT_EQ(Xi::IndexViole, k.IndexViole);
    EXPECT_TRUE(Photographier(t.h) == avant);
    EXPECT_EQ(Xi::Modification(t.h), modification);
    Invariants(t.h);
  }
  // Refused for memory by the tests' injector, and a nil store.
  Table t;
  t.Remplir(50, 0);
  const PhotoXi avant = Photographier(t.h);
  const Xi::TInjecteur ancien = Xi::DefinirInjecteur([](char, const void*) { return true; });
  EXPECT_FALSE(Xi::ModifierPlusieurs(t.h, {1, 2}, [](void* p) { static_cast<TLigne*>(p)->Visible = false; }));
  EXPECT_EQ(Xi::Statut, Xi::StatutMemoireInsuffisante);
  Xi::DefinirInjecteur(ancien);
  EXPECT_TRUE(Photographier(t.h) == avant);
  EXPECT_FALSE(Xi::ModifierPlusieurs(nullptr, {1}, [](void*) {}));
}

TEST(XiModifierPlusieurs, ARecordsUniqueKeysMaySwapInOneCall) {
  Table t;
  t.Remplir(10, 0);
  ASSERT_TRUE(Xi::ModifierPlusieurs(t.h, {2, 3}, [](void* p) {
    TLigne& l = *static_cast<TLigne*>(p);
    l.Cle = l.Cle == 2 ? 3 : 2;
  }));
  EXPECT_EQ(static_cast<const TLigne*>(Xi::Article(t.h, 2))->Cle, 3);
  EXPECT_EQ(Xi::NumeroAuRang(t.h, 2, 3), 3u);
  EXPECT_EQ(Xi::NumeroAuRang(t.h, 3, 3), 2u);
  Invariants(t.h);
}

TEST(XiModifierPlusieurs, TheJournalUndoesEveryRecordsUpdate) {
  Table t;
  t.Remplir(700, 9);
  ASSERT_TRUE(Xi::AllerA(t.h, 5));
  const PhotoXi avant = Photographier(t.h);
  {
    Xi::TJournal journal;
    ASSERT_TRUE(Xi::ModifierPlusieurs(t.h, t.Vivants(), [](void* p) {
      TLigne& l = *static_cast<TLigne*>(p);
      l.Visible = !l.Visible;
      l.Groupe = static_cast<std::uint16_t>(7 - l.Groupe);
    }));
    EXPECT_FALSE(Photographier(t.h).index == avant.index);
    journal.Annuler();
  }
  const PhotoXi apres = Photographier(t.h);
  EXPECT_EQ(apres.articles, avant.articles);
  EXPECT_EQ(apres.index, avant.index);
  EXPECT_EQ(Xi::NumeroCourant(t.h), 5u);
  Invariants(t.h);
}

}  // namespace
}  // namespace zem::modifier_plusieurs_xi
