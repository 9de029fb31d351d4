// Reading the record store without its current record (records by number,
// cursors of a reader's own) and its change counters: what moves them and
// what does not.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "store/TableTest.h"
#include "store/Xi.h"

namespace zem {
namespace {

using tests::Invariants;
using tests::Photographier;
using tests::PhotoXi;
using tests::TableTest;
using tests::TArticleTest;

// Records of 2,048 bytes: 128 to a block, so that a few hundred records
// take several blocks.
constexpr std::uint32_t kTaille = 2048;

// n records (ident i, name "n<i mod 50>", value (i x 37) mod 101), then the
// numbers given deleted.
void Remplir(TableTest& t, std::uint32_t n, const std::vector<std::uint32_t>& supprimes = {}) {
  // An empty store gives its first n inserts the numbers 1 to n, so ident and record number agree
  // and the tests use one for the other. Since 101 is prime, the values repeat only after 101
  // records: 1, 2 and 3 give 37, 74 and 111 mod 101 = 10.
  for (std::uint32_t i = 1; i <= n; ++i)
    ASSERT_NE(t.Inserer(i, ("n" + std::to_string(i % 50)).c_str(),
                        static_cast<std::int32_t>(i * 37 % 101)),
              0u);
  // Supprimer takes no number and deletes the current record, so each one is first made current
  // with AllerA.
  for (const std::uint32_t s : supprimes) {
    ASSERT_TRUE(Xi::AllerA(t.h, s));
    ASSERT_TRUE(Xi::Supprimer(t.h));
  }
}

// Fields other than the three keys stay zero through the value initialisation, so the whole
// structure can be copied into a store's buffer as a search key.
TArticleTest Cle(std::uint32_t ident, const char* nom, std::int32_t valeur) {
  TArticleTest a{};
  a.Ident = ident;
  a.Nom = nom;
  a.Valeur = valeur;
  return a;
}

TEST(XiLecture, ARecordIsReadInPlaceByNumberAndAFreeOrOutOfRangeNumberIsRefused) {
  TableTest t(0, kTaille);
  // At 128 records to a block, 300 records need three blocks, which hold numbers 1 to 384. The
  // numbers tried below therefore include free ones inside a block (5, 17, 250), ones past the
  // highest record but still within the third block (301, 384) and ones beyond every block.
  Remplir(t, 300, {5, 17, 250});
  Xi::AllerA(t.h, 40);
  t.h->Valeur = -7;  // the buffer changed and not saved: a reader leaves it so
  const PhotoXi avant = Photographier(t.h);
  // An arbitrary value no call here is expected to set: a read that wrote the status would replace
  // it, and the check after the loop would show it.
  Xi::Statut = 12345;
  for (const std::uint32_t n :
       {0u, 1u, 5u, 17u, 40u, 249u, 250u, 300u, 301u, 384u, 1000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(n);
    const bool vivant = n >= 1 && n <= 300 && n != 5 && n != 17 && n != 250;
    EXPECT_EQ(Xi::Vivant(t.h, n), vivant);
    // ArticleSi answers null for a number that is not a live record. Article has that as a
    // precondition, so it is called only once the number is known to be live.
    const void* a = Xi::ArticleSi(t.h, n);
    ASSERT_EQ(a != nullptr, vivant);
    if (!vivant) continue;
    EXPECT_EQ(Xi::Article(t.h, n), a);
    for (const auto& [numero, octets] : avant.articles)
      if (numero == n) {
        EXPECT_EQ(std::memcmp(a, octets.data(), kTaille), 0);
      }
  }
  EXPECT_EQ(Xi::Statut, 12345);
  // The reads had to leave alone everything the picture holds, with record 40 still current and
  // its buffer changed.
  EXPECT_EQ(Photographier(t.h), avant);
  EXPECT_EQ(Xi::ArticleSi(nullptr, 1), nullptr);
  EXPECT_FALSE(Xi::Vivant(nullptr, 1));

  // A record stays where it is while others come and go, and an update
  // changes it there.
  const auto* dix = static_cast<const TArticleTest*>(Xi::ArticleSi(t.h, 10));
  // The 297 live records become 797: the first inserts can reuse 5, 17 and 250, the others extend
  // the store from three blocks to seven. The address taken for record 10 has to survive that
  // growth.
  for (std::uint32_t i = 1000; i < 1500; ++i) ASSERT_NE(t.Inserer(i), 0u);
  ASSERT_TRUE(Xi::AllerA(t.h, 290));
  ASSERT_TRUE(Xi::Supprimer(t.h));
  ASSERT_TRUE(Xi::AllerA(t.h, 10));
  t.h->Valeur = 4242;
  ASSERT_TRUE(Xi::Modifier(t.h));
  // The same address as before the inserts, the delete and the update. The next line reads through
  // the old pointer, so the update must have written in place.
  EXPECT_EQ(Xi::ArticleSi(t.h, 10), dix);
  EXPECT_EQ(dix->Valeur, 4242);
  EXPECT_EQ(Xi::ArticleSi(t.h, 290), nullptr);
  Invariants(t.h);
}

// A record's block is found by a multiplication: the quotient of every
// 32-bit number by any number of records a block may hold.
TEST(XiLecture, ANumberIsDividedByTheRecordsOfABlockExactly) {
  std::vector<std::uint32_t> diviseurs;
  for (std::uint32_t d = 1; d <= 3000; ++d) diviseurs.push_back(d);
  // Each power of two with its two neighbours, for example 127, 128 and 129, as these are the
  // divisors where rounding an inverse is most delicate. The shift is done in 64 bits because 1 <<
  // 31 does not fit a signed 32-bit integer.
  for (std::uint32_t p = 2; p <= 31; ++p)
    for (const std::int64_t e : {-1, 0, 1})
      diviseurs.push_back(static_cast<std::uint32_t>((1ll << p) + e));
  diviseurs.push_back(0x7FFFFFFFu);
  diviseurs.push_back(0xFFFFFFFFu);
  std::uint64_t x = 88172645463325252ull;  // xorshift: the same numbers every run
  const auto hasard = [&x] {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return static_cast<std::uint32_t>(x);
  };
  // Setting the low bit keeps a drawn divisor from being 0, which would make the reference
  // division n / d undefined.
  for (int i = 0; i < 500; ++i) diviseurs.push_back(hasard() | 1u);
  for (const std::uint32_t d : diviseurs) {
    // A zeroed header with only the divisor and its inverse filled in is enough here; no store is
    // created.
    TStockXi s{};
    s.ArticlesParBloc = d;
    s.InverseParBloc = Xi::detail::InverseDe(d);
    // Quotients change at multiples of d, so d - 1 (quotient 0) and d (quotient 1) are tried along
    // with both ends of the 32-bit range.
    std::vector<std::uint32_t> nombres = {0, 1, 2, d - 1, d, 0xFFFFFFFEu, 0xFFFFFFFFu};
    for (const std::uint32_t k : {2u, 3u, 1000u, 65537u}) {
      // The same edge further up: for d = 128 and k = 3, 384 must give 3 and 383 must give 2. The
      // product is taken in 64 bits so that one too large for a record number is skipped instead
      // of wrapping round to an unrelated value.
      const std::uint64_t m = static_cast<std::uint64_t>(k) * d;
      if (m <= 0xFFFFFFFFu) {
        nombres.push_back(static_cast<std::uint32_t>(m));
        nombres.push_back(static_cast<std::uint32_t>(m - 1));
      }
    }
    for (int i = 0; i < 50; ++i) nombres.push_back(hasard());
    for (const std::uint32_t n : nombres)
      ASSERT_EQ(Xi::detail::BlocDe(s, n), n / d) << n << " / " << d;
  }
}

#ifdef ZEM_ASSERTIONS
TEST(XiLectureDeathTest, AFreeOrOutOfRangeNumberReadAsALiveRecordIsAFaultOfTheProgram) {
  // In this style the child process runs the test again from its start instead of going on from a
  // fork in the middle of it, which matters when threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TableTest t;
  // Leaves 1 and 3 live, so the three calls below cover a number freed by a delete (2), one past
  // the highest (4) and zero.
  Remplir(t, 3, {2});
  EXPECT_DEATH(Xi::Article(t.h, 2), "article qui n'existe pas");
  EXPECT_DEATH(Xi::Article(t.h, 4), "article qui n'existe pas");
  EXPECT_DEATH(Xi::Article(t.h, 0), "article qui n'existe pas");
}
#endif

TEST(XiLecture, ACursorWalksEachIndexInItsOrderBothWaysWithoutMovingTheCurrentRecord) {
  // Enough records for several pieces in every index, with holes.
  TableTest t(0, kTaille);
  Remplir(t, 700, {1, 64, 300, 301, 302, 650});
  const std::uint32_t n = Xi::NombreArticles(t.h);
  // A current record and a current index are set on purpose: a cursor that moved either would make
  // the last comparison with the picture fail.
  Xi::AllerA(t.h, 20);
  Xi::RangCourant(t.h, 2);
  const PhotoXi avant = Photographier(t.h);
  for (std::uint32_t k = 0; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const std::vector<std::uint32_t> ordre = t.Ordre(k);
    Xi::TCurseurXi c(t.h, k);
    // A new cursor stands before the first record, at rank 0, where it has neither number nor
    // record.
    EXPECT_FALSE(c.Valide());
    EXPECT_EQ(c.Numero(), 0u);
    EXPECT_EQ(c.Article(), nullptr);
    std::vector<std::uint32_t> lus;
    // From before the first, the next record is the first.
    for (c.Suivant(); c.Valide(); c.Suivant()) {
      ASSERT_EQ(c.Rang(), lus.size() + 1);
      EXPECT_EQ(c.Article(), Xi::ArticleSi(t.h, c.Numero()));
      lus.push_back(c.Numero());
    }
    EXPECT_EQ(lus, ordre);
    // Running off the end leaves the cursor at n + 1, here 695 for 694 live records. Another step
    // forward stays there and does not wrap round to the first record.
    EXPECT_EQ(c.Rang(), n + 1);
    EXPECT_FALSE(c.Suivant());
    EXPECT_EQ(c.Rang(), n + 1);
    // From after the last, the record before is the last.
    lus.clear();
    // The walk goes backwards, so each number is put in front and the list ends up in ascending
    // rank, comparable with the same reference order.
    for (c.Precedent(); c.Valide(); c.Precedent()) lus.insert(lus.begin(), c.Numero());
    EXPECT_EQ(lus, ordre);
    EXPECT_EQ(c.Rang(), 0u);
    // Ranks start at 1 and the vector at 0, hence ordre[rang - 1].
    for (const std::uint32_t rang : {1u, 255u, 256u, 257u, n}) {
      ASSERT_TRUE(c.AllerAuRang(rang));
      EXPECT_EQ(c.Numero(), ordre[rang - 1]);
    }
    EXPECT_TRUE(c.Dernier());
    EXPECT_EQ(c.Numero(), ordre.back());
    EXPECT_TRUE(c.Premier());
    EXPECT_EQ(c.Numero(), ordre.front());
    // A rank beyond the end is brought back to n + 1, so 699 leaves the cursor at 695, just as
    // walking off the end does.
    EXPECT_FALSE(c.AllerAuRang(n + 5));
    EXPECT_EQ(c.Rang(), n + 1);
  }
  // An index the store lacks, a nil store: no record.
  Xi::TCurseurXi absent(t.h, 4), nul(nullptr, 1);
  EXPECT_FALSE(absent.Premier());
  EXPECT_FALSE(absent.Suivant());
  EXPECT_FALSE(nul.Dernier());
  EXPECT_EQ(Photographier(t.h), avant);
}

TEST(XiLecture, ACursorFindsTheFirstKeyNotBelowAsTheStoresSearchDoes) {
  TableTest t(0, kTaille);
  Remplir(t, 700, {3, 100, 101, 505});
  const std::uint32_t n = Xi::NombreArticles(t.h);
  struct Cas {
    std::uint32_t Index;
    TArticleTest Cle;
  };
  // The keys lie below, on, between and above those present. Ident 3 was deleted, so searching
  // index 1 for it must stop at ident 4, the third in order after 1 and 2. Ident 701 is above all
  // and must give n + 1 = 697.
  const Cas cas[] = {
      {1, Cle(0, "", 0)},    {1, Cle(3, "", 0)},   {1, Cle(4, "", 0)},   {1, Cle(700, "", 0)},
      {1, Cle(701, "", 0)},  {2, Cle(0, "", 0)},   {2, Cle(0, "n1", 0)}, {2, Cle(0, "n10", 0)},
      {2, Cle(0, "n49", 0)}, {2, Cle(0, "n5", 0)}, {2, Cle(0, "zz", 0)}, {3, Cle(0, "", -1)},
      {3, Cle(0, "", 0)},    {3, Cle(0, "", 50)},  {3, Cle(0, "", 100)}, {3, Cle(0, "", 101)},
      {3, Cle(0, "", 1000)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(k.Index) + " " + std::to_string(k.Cle.Ident) + " " +
                 k.Cle.Nom.str() + " " + std::to_string(k.Cle.Valeur));
    Xi::TCurseurXi c(t.h, k.Index);
    // True means that some record is at or above the key, not that one equals it: the deleted
    // ident 3 still returns true, on the record of ident 4.
    const bool trouve = c.Chercher(&k.Cle);
    const std::uint32_t rang = c.Rang();
    EXPECT_EQ(Xi::RangDeCle(t.h, k.Index, &k.Cle), rang);
    // Xi::Chercher reads its key from the store's buffer, while the cursor and RangDeCle are
    // handed one. The search then loads the record it finds over that buffer, so the key is
    // written again for each case.
    std::memcpy(static_cast<void*>(t.h), &k.Cle, sizeof k.Cle);
    EXPECT_EQ(Xi::Chercher(t.h, k.Index), rang);
    EXPECT_EQ(trouve, rang <= n);
    if (trouve) {
      EXPECT_EQ(c.Numero(), t.Ordre(k.Index)[rang - 1]);
    }
  }
  // Index 0 has no key.
  Xi::TCurseurXi c(t.h, 0);
  const TArticleTest cle = Cle(10, "", 0);
  EXPECT_FALSE(c.Chercher(&cle));
  EXPECT_EQ(Xi::RangDeCle(t.h, 0, &cle), 0u);
}

TEST(XiLecture, ACursorKeepsItsRankWhenTheStoreChangesBetweenTwoSteps) {
  TableTest t;
  // Values rise with the numbers, so in index 3 record i starts at rank i and the cursor placed
  // below is on record 300.
  for (std::uint32_t i = 1; i <= 600; ++i)
    ASSERT_NE(t.Inserer(i, "", static_cast<std::int32_t>(i)), 0u);
  Xi::TCurseurXi c(t.h, 3);
  ASSERT_TRUE(c.AllerAuRang(300));
  // Records come before it, splitting the pieces: the next rank is read in
  // the index as it is now.
  for (std::uint32_t i = 1; i <= 300; ++i)
    ASSERT_NE(t.Inserer(1000 + i, "", -static_cast<std::int32_t>(i)), 0u);
  // The 300 negative values now hold ranks 1 to 300. Rank 301 is therefore the record of value 1,
  // number 1, where it was record 301 before the inserts: the cursor keeps a rank, not a record.
  ASSERT_TRUE(c.Suivant());
  EXPECT_EQ(c.Rang(), 301u);
  EXPECT_EQ(c.Numero(), t.Ordre(3)[300]);
  // Numbers 601 to 850 carry the values -1 to -250. Once they are gone, 50 negative values remain
  // in front, so rank 300 holds value 250, which is record 250.
  for (std::uint32_t numero = 601; numero <= 850; ++numero) {
    ASSERT_TRUE(Xi::AllerA(t.h, numero));
    ASSERT_TRUE(Xi::Supprimer(t.h));
  }
  ASSERT_TRUE(c.Precedent());
  EXPECT_EQ(c.Rang(), 300u);
  EXPECT_EQ(c.Numero(), t.Ordre(3)[299]);
  // Every record gone: nothing after it.
  for (const std::uint32_t numero : t.Ordre(0)) {
    ASSERT_TRUE(Xi::AllerA(t.h, numero));
    ASSERT_TRUE(Xi::Supprimer(t.h));
  }
  EXPECT_FALSE(c.Suivant());
  // The cursor was at rank 300 of a store that is now empty. The step forward is bounded by the
  // present count, 0 + 1 = 1, and the step back then finds nothing either.
  EXPECT_EQ(c.Rang(), 1u);
  EXPECT_FALSE(c.Precedent());
}

TEST(XiModification, EveryChangeRaisesTheStoreAndItsGroupAndNothingElseDoes) {
  TableTest t;
  Remplir(t, 40, {7});
  std::uint64_t groupe = 0;
  Xi::Rattacher(t.h, &groupe);
  // The cases run in turn on one store and depend on each other: the first reuses number 7, freed
  // above, and only after it does the second get 41. Moving or removing one can change the numbers
  // the next expect.
  struct Cas {
    const char* Quoi;
    std::function<void()> Faire;
    bool Change;
  };
  const Cas cas[] = {
      {"insert into a free number", [&] { ASSERT_EQ(t.Inserer(100, "nouveau", 3), 7u); }, true},
      {"insert", [&] { ASSERT_EQ(t.Inserer(101), 41u); }, true},
      {"update",
       [&] {
         ASSERT_TRUE(Xi::AllerA(t.h, 3));
         t.h->Valeur = 999;
         ASSERT_TRUE(Xi::Modifier(t.h));
       },
       true},
      {"update of a key",
       [&] {
         ASSERT_TRUE(Xi::AllerA(t.h, 4));
         t.h->Nom = "autre nom";
         ASSERT_TRUE(Xi::Modifier(t.h));
       },
       true},
      {"delete",
       [&] {
         ASSERT_TRUE(Xi::AllerA(t.h, 9));
         ASSERT_TRUE(Xi::Supprimer(t.h));
       },
       true},
      {"delete of the highest",
       [&] {
         ASSERT_TRUE(Xi::Dernier(t.h, 0));
         ASSERT_TRUE(Xi::Supprimer(t.h));
       },
       true},
      {"insert refused for a duplicate key", [&] { ASSERT_EQ(t.Inserer(3), 0u); }, false},
      {"update refused for a duplicate key",
       [&] {
         ASSERT_TRUE(Xi::AllerA(t.h, 5));
         // Ident 6 belongs to another record and index 1 is unique, so the update is refused with
         // the changed buffer never written.
         t.h->Ident = 6;
         ASSERT_FALSE(Xi::Modifier(t.h));
       },
       false},
      {"update writing the record's own bytes back",
       [&] {
         // AllerA has just loaded the buffer, so Modifier succeeds with nothing to write. Success
         // alone must not move the counter.
         ASSERT_TRUE(Xi::AllerA(t.h, 4));
         ASSERT_TRUE(Xi::Modifier(t.h));
       },
       false},
      {"update and delete without a current record",
       [&] {
         Xi::AllerA(t.h, 0);
         ASSERT_FALSE(Xi::Modifier(t.h));
         ASSERT_FALSE(Xi::Supprimer(t.h));
       },
       false},
      {"changes refused for want of memory",
       [&] {
         // An injector that answers true makes every allocation it is asked about fail. The former
         // one is kept and put back afterwards so that later cases have memory again.
         const Xi::TInjecteur precedent =
             Xi::DefinirInjecteur([](char, const void*) { return true; });
         ASSERT_EQ(t.Inserer(500), 0u);
         ASSERT_TRUE(Xi::AllerA(t.h, 2));
         ASSERT_FALSE(Xi::Modifier(t.h));
         ASSERT_FALSE(Xi::Supprimer(t.h));
         Xi::DefinirInjecteur(precedent);
       },
       false},
      {"positioning and searching",
       [&] {
         // Results are ignored: these calls may move the current record, the rank and the buffer,
         // but none of that counts as a change to the records.
         Xi::AllerA(t.h, 12);
         Xi::Premier(t.h, 2);
         Xi::Suivant(t.h, 2);
         Xi::Precedent(t.h, 3);
         t.Remplir(0, "n3");
         Xi::Chercher(t.h, 2);
         Xi::RangCourant(t.h, 1);
         Xi::RangDe(t.h, 20, 3);
         Xi::NumeroAuRang(t.h, 5, 2);
         Xi::SauverPosition(t.h);
         Xi::RestaurerPosition(t.h);
         TListeNumeros liste{};
         Traces::InitialiserListe(liste);
         Traces::InsererTrie(4, liste);
         Xi::RangsDansIndex(liste, t.h, 2);
         Traces::LibererListe(liste);
         Xi::Parcourir(t.h, 3, nullptr, nullptr, nullptr, nullptr, true);
       },
       false},
      {"reading",
       [&] {
         Xi::TCurseurXi c(t.h, 2);
         while (c.Suivant()) Xi::ArticleSi(t.h, c.Numero());
         Xi::Entete(t.h);
         Xi::VerifierInvariants(t.h);
       },
       false},
      {"copy",
       [&] {
         // Deleting from the copy and destroying it must leave the counters of the store it came
         // from alone.
         void* copie = nullptr;
         Xi::Copier(static_cast<const void*>(t.h), copie);
         ASSERT_NE(copie, nullptr);
         ASSERT_TRUE(Xi::Premier(copie, 0));
         ASSERT_TRUE(Xi::Supprimer(copie));
         Xi::Detruire(copie);
       },
       false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    const std::uint64_t avant = Xi::Modification(t.h), avantGroupe = groupe;
    ASSERT_GE(groupe, avant);
    k.Faire();
    if (k.Change) {
      // Compared with the group's earlier value, which is at least the store's own: a change must
      // exceed both, and the group then takes exactly the store's new value.
      EXPECT_GT(Xi::Modification(t.h), avantGroupe);
      EXPECT_EQ(groupe, Xi::Modification(t.h));
    } else {
      EXPECT_EQ(Xi::Modification(t.h), avant);
      EXPECT_EQ(groupe, avantGroupe);
    }
    Invariants(t.h);
  }
}

TEST(XiModification, UndoingAJournalIsAChangeAndNoTwoStatesShareAValue) {
  TableTest t;
  Remplir(t, 10);
  std::vector<std::uint64_t> vus{Xi::Modification(t.h)};
  {
    // The undo below brings back the records, not the counter. A reader that kept a value from
    // inside the journal would otherwise take the restored state for the one it saw.
    Xi::TJournal journal;
    ASSERT_NE(t.Inserer(50), 0u);
    ASSERT_TRUE(Xi::AllerA(t.h, 2));
    ASSERT_TRUE(Xi::Supprimer(t.h));
    vus.push_back(Xi::Modification(t.h));
    journal.Annuler();
  }
  // The records are back, and the counter went on.
  EXPECT_EQ(t.Ordre(0), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  vus.push_back(Xi::Modification(t.h));
  // A store made later, and a copy, start above every value given before.
  TableTest autre;
  vus.push_back(Xi::Modification(autre.h));
  void* copie = nullptr;
  Xi::Copier(static_cast<const void*>(t.h), copie);
  vus.push_back(Xi::Modification(copie));
  // Strictly rising across two stores and a copy, so a value read from one of them cannot be met
  // again in another.
  for (std::size_t i = 1; i < vus.size(); ++i) EXPECT_GT(vus[i], vus[i - 1]) << i;
  EXPECT_EQ(Xi::Modification(nullptr), 0u);
  Xi::Detruire(copie);
}

TEST(XiModification, AStoreJoiningLeavingOrDestroyedRaisesItsGroups) {
  std::uint64_t a = 0, b = 0;
  // Allocated by hand so that it can be destroyed at a chosen point while both group counters
  // still exist to be read.
  auto* t = new TableTest;
  ASSERT_NE(t->Inserer(1), 0u);
  EXPECT_EQ(Xi::Groupe(t->h), nullptr);
  Xi::Rattacher(t->h, &a);
  EXPECT_EQ(Xi::Groupe(t->h), &a);
  // Joining gives the group a value above the store's own counter, although no record changed.
  EXPECT_GT(a, Xi::Modification(t->h));
  // Its group again: nothing.
  const std::uint64_t avantA = a;
  Xi::Rattacher(t->h, &a);
  EXPECT_EQ(a, avantA);
  // Another group: both raised, the one left too.
  Xi::Rattacher(t->h, &b);
  EXPECT_GT(a, avantA);
  // A move between groups gives the one left and the one joined the same new value.
  EXPECT_EQ(b, a);
  EXPECT_EQ(Xi::Groupe(t->h), &b);
  Invariants(t->h);
  // A copy is in no group: its changes raise neither.
  void* copie = nullptr;
  Xi::Copier(static_cast<const void*>(t->h), copie);
  EXPECT_EQ(Xi::Groupe(copie), nullptr);
  ASSERT_TRUE(Xi::Premier(copie, 0));
  ASSERT_TRUE(Xi::Supprimer(copie));
  EXPECT_EQ(b, a);
  Xi::Detruire(copie);
  // Leaving every group raises the one left; destroying a store of a group
  // raises it.
  Xi::Rattacher(t->h, nullptr);
  // Only b is raised by leaving it; a keeps the value both had, so b is now the greater.
  EXPECT_GT(b, a);
  Xi::Rattacher(t->h, &a);
  const std::uint64_t avantDestruction = a;
  delete t;
  EXPECT_GT(a, avantDestruction);
  Xi::Rattacher(nullptr, &a);
}

}  // namespace
}  // namespace zem
