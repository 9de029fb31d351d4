// The journal of the record store: changes made over several stores undone
// in one go, records back under their own numbers; the tests' injector of
// failed changes.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "store/TableTest.h"
#include "store/Xi.h"

namespace zem {
namespace {

using tests::Invariants;
using tests::Photographier;
using tests::PhotoXi;
using tests::TableTest;

// What undoing must give back: the records with their numbers, every index
// and the free numbers (not the capacity, which the store may keep larger,
// nor the current record, which the changes' caller moved).
struct Etat {
  std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> articles;
  std::vector<std::vector<std::uint32_t>> index;
  std::vector<std::uint32_t> libres;
  bool operator==(const Etat&) const = default;
};

Etat EtatDe(const void* h) {
  const PhotoXi p = Photographier(h);
  return {p.articles, p.index, p.libres};
}

TEST(XiJournal, ChangesOverTwoStoresAreUndoneLastFirstWithTheirNumbers) {
  struct Cas {
    const char* Quoi;
    std::vector<std::uint32_t> Supprimes;  // deleted before the journal opens
  };
  // Holes below the records changed, none, and a highest record deleted
  // (whose deletion takes the free numbers below it).
  const Cas cas[] = {{"holes", {2, 5}}, {"none", {}}, {"holes then the top", {3, 8}}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    TableTest a(0, 4096), b;
    for (std::uint32_t i = 1; i <= 150; ++i) a.Inserer(i, "a", static_cast<std::int32_t>(i % 7));
    for (std::uint32_t i = 1; i <= 8; ++i) b.Inserer(i, "b", static_cast<std::int32_t>(i));
    for (const std::uint32_t n : k.Supprimes) {
      ASSERT_TRUE(Xi::AllerA(b.h, n));
      ASSERT_TRUE(Xi::Supprimer(b.h));
    }
    Xi::AllerA(a.h, 7);
    Xi::AllerA(b.h, 4);
    const Etat avantA = EtatDe(a.h), avantB = EtatDe(b.h);
    {
      Xi::TJournal journal;
      // The highest records of a go, with the blocks that held them.
      for (std::uint32_t n = 150; n >= 60; --n) {
        ASSERT_TRUE(Xi::AllerA(a.h, n));
        ASSERT_TRUE(Xi::Supprimer(a.h));
      }
      ASSERT_TRUE(Xi::AllerA(a.h, 3));
      a.h->Valeur = 99;
      a.h->Nom = "changé";
      ASSERT_TRUE(Xi::Modifier(a.h));
      ASSERT_NE(a.Inserer(1000, "nouveau"), 0u);
      for (std::uint32_t n : {1u, 4u, 7u}) {
        ASSERT_TRUE(Xi::AllerA(b.h, n));
        ASSERT_TRUE(Xi::Supprimer(b.h));
      }
      ASSERT_NE(b.Inserer(77, "b"), 0u);
      {
        // A nested journal closed keeps its changes for the one around it.
        Xi::TJournal interieur;
        ASSERT_TRUE(Xi::AllerA(b.h, 6));
        ASSERT_TRUE(Xi::Supprimer(b.h));
      }
      journal.Annuler();
    }
    EXPECT_EQ(EtatDe(a.h), avantA);
    EXPECT_EQ(EtatDe(b.h), avantB);
    Invariants(a.h);
    Invariants(b.h);
  }
}

// A record put back above the highest, into a block obtained again, leaves
// the numbers it passes over free with zeros in their slots, as every free
// slot holds, though the block came without them.
TEST(XiJournal, ARecordPutBackAboveTheHighestMakesTheNumbersBelowItFreeAndZero) {
  TableTest t(0, 4096);  // 64 records to a block
  for (std::uint32_t i = 1; i <= 66; ++i) t.Inserer(i, "x", static_cast<std::int32_t>(i));
  ASSERT_TRUE(Xi::AllerA(t.h, 65));
  ASSERT_TRUE(Xi::Supprimer(t.h));
  const Etat avant = EtatDe(t.h);
  ASSERT_EQ(t.Libres(), (std::vector<std::uint32_t>{65}));
  {
    Xi::TJournal journal;
    // The highest record goes, and 65 with it from the free numbers: the
    // second block is given back.
    ASSERT_TRUE(Xi::AllerA(t.h, 66));
    ASSERT_TRUE(Xi::Supprimer(t.h));
    ASSERT_EQ(Xi::Entete(t.h)->NombreBlocs, 1u);
    ASSERT_TRUE(t.Libres().empty());
    journal.Annuler();
  }
  EXPECT_EQ(EtatDe(t.h), avant);
  Invariants(t.h);
}

TEST(XiJournal, ANestedJournalUndoesOnlyItsOwnChanges) {
  TableTest t;
  for (std::uint32_t i = 1; i <= 5; ++i) t.Inserer(i, "x");
  Xi::TJournal dehors;
  ASSERT_TRUE(Xi::AllerA(t.h, 2));
  ASSERT_TRUE(Xi::Supprimer(t.h));
  const Etat milieu = EtatDe(t.h);
  {
    Xi::TJournal dedans;
    ASSERT_TRUE(Xi::AllerA(t.h, 5));
    ASSERT_TRUE(Xi::Supprimer(t.h));
    ASSERT_NE(t.Inserer(9, "y"), 0u);
    dedans.Annuler();
  }
  EXPECT_EQ(EtatDe(t.h), milieu);
  dehors.Annuler();
  EXPECT_EQ(t.Ordre(0), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
  Invariants(t.h);
}

TEST(XiJournal, WithoutAJournalNothingIsKeptAndTheInjectorRefusesChanges) {
  TableTest t;
  t.Inserer(1, "x");
  const std::vector<std::pair<char, bool (*)(void*)>> operations = {
      {'I', [](void* h) { return Xi::Inserer(h); }},
      {'M', [](void* h) { return Xi::Modifier(h); }},
      {'S', [](void* h) { return Xi::Supprimer(h); }}};
  for (const auto& [lettre, faire] : operations) {
    SCOPED_TRACE(lettre);
    ASSERT_TRUE(Xi::AllerA(t.h, 1));
    t.h->Ident = 2;
    const char refusee = lettre;
    Xi::DefinirInjecteur([refusee](char o, const void*) { return o == refusee; });
    EXPECT_FALSE(faire(t.h));
    EXPECT_EQ(Xi::Statut, Xi::StatutMemoireInsuffisante);
    Xi::DefinirInjecteur({});
    ASSERT_TRUE(Xi::AllerA(t.h, 1));
    EXPECT_EQ(t.h->Ident, 1u);
    EXPECT_EQ(Xi::NombreArticles(t.h), 1u);
  }
  Invariants(t.h);
}

}  // namespace
}  // namespace zem
