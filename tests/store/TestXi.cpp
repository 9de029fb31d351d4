// The record store: the edge cases of its contract as a table of scenarios
// (walks, copies, ranks, blocks and memory failures are in TestXiOperations).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "store/TableTest.h"
#include "store/Xi.h"

namespace zem {
namespace {

using tests::Photographier;
using tests::TableTest;
using tests::TArticleTest;
using Numeros = std::vector<std::uint32_t>;

using tests::Invariants;

// Deletes the current record and drops the result, answering false in both cases. Given to a walk
// as its callback, false lets the walk go on to the next record instead of stopping it.
bool Supprimer(void* handle) {
  Xi::Supprimer(handle);
  return false;
}

// One row of the table of scenarios. The scenario is a plain function pointer, so the lambdas
// below capture nothing and each one builds the tables it needs.
struct CasLimite {
  const char* nom;
  void (*scenario)();
};
// GoogleTest prints a parameter through this operator when a scenario fails. Without it the
// message would show the raw bytes of two pointers.
std::ostream& operator<<(std::ostream& os, const CasLimite& c) { return os << c.nom; }

class CasLimitesXi : public ::testing::TestWithParam<CasLimite> {};

TEST_P(CasLimitesXi, Scenario) { GetParam().scenario(); }

// The function given last names each test after its row, so a row's name must be unique and hold
// only characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Xi, CasLimitesXi,
    ::testing::Values(
        CasLimite{"TaillesArrondiesEtBlocs",
                  [] {
                    // A size is rounded up to an even number, 13 to 14. Without a maximum a block
                    // aims at 1024 records, 14 * 1024 = 14336 bytes, but stops at 262144 bytes:
                    // 262144 / 600 leaves 436 whole records. A maximum replaces the 1024: three
                    // records of 14 bytes make a block of 42, and 100000 records of 8 bytes are
                    // cut to 262144 / 8 = 32768.
                    struct Cas {
                      std::int32_t maximum;
                      std::uint32_t taille, arrondie, tailleBloc, parBloc;
                    };
                    for (const Cas& c :
                         {Cas{0, 13, 14, 14336, 1024}, Cas{0, 600, 600, 262144, 436},
                          Cas{-1, 672, 672, 262144, 390}, Cas{0, 64, 64, 65536, 1024},
                          Cas{3, 13, 14, 42, 3}, Cas{100000, 8, 8, 262144, 32768}}) {
                      // The handle starts null and is filled by the creation. Each turn destroys
                      // its own store, so no case inherits anything from the one before.
                      void* h = nullptr;
                      Xi::Creer(h, c.maximum, c.taille, 0);
                      EXPECT_EQ(Xi::Statut, 0);
                      const TStockXi* s = Xi::Entete(h);
                      EXPECT_EQ(s->TailleArticle, c.arrondie) << c.taille;
                      EXPECT_EQ(s->TailleBloc, c.tailleBloc) << c.taille;
                      EXPECT_EQ(s->ArticlesParBloc, c.parBloc) << c.taille;
                      // Zero and negative maximums both mean no limit and are kept as -1.
                      EXPECT_EQ(s->MaximumArticles, c.maximum <= 0 ? -1 : c.maximum);
                      Xi::Detruire(h);
                    }
                    // 437 records of 600 bytes take two blocks.
                    TableTest table(0, 600);
                    // A block holds 436 of these records, so the 437th is the first to need a
                    // second block. The capacity counts whole blocks, 2 * 436 = 872, not the
                    // records present.
                    for (std::uint32_t i = 1; i <= 437; ++i) table.Inserer(i);
                    EXPECT_EQ(Xi::Entete(table.h)->NombreBlocs, 2u);
                    EXPECT_EQ(Xi::Entete(table.h)->Capacite, 872u);
                    Invariants(table.h);
                  }},
        CasLimite{"PremiereInsertion",
                  [] {
                    TableTest table;
                    // The number comes from the store, not from the key: key 7 gets number 1, the
                    // first one given.
                    EXPECT_EQ(table.Inserer(7, "a"), 1u);
                    EXPECT_EQ(Xi::Statut, Xi::StatutInsere);
                    EXPECT_EQ(Xi::NombreArticles(table.h), 1u);
                    // An insertion follows no index, hence -1 rather than the number of an index.
                    EXPECT_EQ(Xi::Entete(table.h)->IndexCourant, -1);
                    Invariants(table.h);
                  }},
        CasLimite{"NumeroDuMilieuReutilise",
                  [] {
                    TableTest table;
                    for (std::uint32_t i = 1; i <= 3; ++i) table.Inserer(i);
                    Xi::AllerA(table.h, 2);
                    EXPECT_TRUE(Xi::Supprimer(table.h));
                    EXPECT_EQ(table.Libres(), Numeros{2});
                    // The hole left at 2 is filled before the numbering goes on past the highest
                    // record, so the following insertion gets 4.
                    EXPECT_EQ(table.Inserer(9), 2u);
                    EXPECT_TRUE(table.Libres().empty());
                    EXPECT_EQ(table.Inserer(10), 4u);
                    Invariants(table.h);
                  }},
        CasLimite{"SeulsLesNumerosDesArticlesSontAtteints",
                  [] {
                    // Numbers below, between, at and above the free ones,
                    // with free numbers and without.
                    TableTest table;
                    for (std::uint32_t i = 1; i <= 6; ++i) table.Inserer(i);
                    // 0 is never a record's number, and 7 and 8 lie past the highest one. The walk
                    // over 0 to 8 therefore touches both ends as well as the six records.
                    for (std::uint32_t n = 0; n <= 8; ++n)
                      EXPECT_EQ(Xi::AllerA(table.h, n), n >= 1 && n <= 6) << n;
                    // Both numbers are below the highest record, 6, so both stay in the free list.
                    // The second walk then meets slots that lie within the records but hold none.
                    for (std::uint32_t n : {2u, 4u}) {
                      Xi::AllerA(table.h, n);
                      EXPECT_TRUE(Xi::Supprimer(table.h));
                    }
                    EXPECT_EQ(table.Libres(), (Numeros{2, 4}));
                    for (std::uint32_t n = 0; n <= 8; ++n)
                      EXPECT_EQ(Xi::AllerA(table.h, n), n == 1 || n == 3 || n == 5 || n == 6) << n;
                    Invariants(table.h);
                  }},
        CasLimite{"LeNumeroAVenirEstCeluiDeLInsertion",
                  [] {
                    // Asked before each insertion: with no record, past the
                    // records, at the smallest of two free numbers, then at
                    // the next, past the records again once the highest goes.
                    EXPECT_EQ(Xi::NumeroAVenir(nullptr), 0u);
                    TableTest table;
                    // The forecast has to be read before the insertion, which uses up the number
                    // and changes the next answer.
                    const auto inserer = [&](std::uint32_t cle) {
                      const std::uint32_t avenir = Xi::NumeroAVenir(table.h);
                      EXPECT_EQ(table.Inserer(cle), avenir) << cle;
                    };
                    for (std::uint32_t i = 1; i <= 5; ++i) inserer(i);
                    // 4 is freed before 2, so a store giving back numbers in the order of their
                    // deletion would announce 4 here. The expected answer is 2, then 4 once 2 is
                    // taken.
                    for (std::uint32_t n : {4u, 2u}) {
                      Xi::AllerA(table.h, n);
                      EXPECT_TRUE(Xi::Supprimer(table.h));
                    }
                    EXPECT_EQ(Xi::NumeroAVenir(table.h), 2u);
                    inserer(6);
                    EXPECT_EQ(Xi::NumeroAVenir(table.h), 4u);
                    inserer(7);
                    // With 1 to 4 taken again, deleting 5 brings the highest number down to 4. The
                    // next number is then 4 + 1 = 5, without passing through the free list.
                    Xi::AllerA(table.h, 5);
                    EXPECT_TRUE(Xi::Supprimer(table.h));
                    EXPECT_EQ(Xi::NumeroAVenir(table.h), 5u);
                    inserer(8);
                    Invariants(table.h);
                  }},
        CasLimite{"PlusHautNumeroNonGarde",
                  [] {
                    TableTest table;
                    for (std::uint32_t i = 1; i <= 3; ++i) table.Inserer(i);
                    // Deleting the highest record lowers the highest number instead of adding to
                    // the free list. Number 3 still comes back at the next insertion, as the one
                    // just past the records.
                    Xi::AllerA(table.h, 3);
                    EXPECT_TRUE(Xi::Supprimer(table.h));
                    EXPECT_TRUE(table.Libres().empty());
                    EXPECT_EQ(table.Inserer(9), 3u);
                    Invariants(table.h);
                  }},
        CasLimite{"DeuxPuisTroisVidentLesLibres",
                  [] {
                    TableTest table;
                    for (std::uint32_t i = 1; i <= 3; ++i) table.Inserer(i);
                    // Number 2 first enters the free list, since 3 is still above it. When 3 goes,
                    // the highest number falls to 1 and 2 leaves the list with it: free numbers
                    // are kept only below the highest record. The next insertions simply count on,
                    // 2 then 3.
                    Xi::AllerA(table.h, 2);
                    Xi::Supprimer(table.h);
                    Xi::AllerA(table.h, 3);
                    Xi::Supprimer(table.h);
                    EXPECT_TRUE(table.Libres().empty());
                    EXPECT_EQ(table.Inserer(9), 2u);
                    EXPECT_EQ(table.Inserer(10), 3u);
                    // The last record gone, the store holds nothing, not even a block.
                    for (std::uint32_t n : {1u, 2u, 3u}) {
                      // Deleting upwards makes 1 and 2 free first, and the last deletion then has
                      // to clear the list along with the blocks.
                      Xi::AllerA(table.h, n);
                      Xi::Supprimer(table.h);
                    }
                    EXPECT_EQ(Xi::Entete(table.h)->NombreBlocs, 0u);
                    EXPECT_EQ(Xi::Entete(table.h)->Capacite, 0u);
                    // An emptied store starts numbering again at 1 and obtains a block when it
                    // needs one.
                    EXPECT_EQ(table.Inserer(11), 1u);
                    Invariants(table.h);
                  }},
        CasLimite{"CleUniqueEnDouble",
                  [] {
                    TableTest table;
                    table.Inserer(5, "a");
                    table.Inserer(6, "b");
                    Xi::AllerA(table.h, 1);
                    // Taken before the buffer is filled with the refused record, with number 1
                    // current, so that the comparison below covers the records, the indexes and
                    // the position.
                    const auto avant = Photographier(table.h);
                    table.Remplir(5, "c");
                    EXPECT_FALSE(Xi::Inserer(table.h));
                    EXPECT_EQ(Xi::Statut, Xi::StatutDoublon);
                    EXPECT_EQ(Xi::IndexViole, 1);
                    EXPECT_EQ(Xi::NumeroCourant(table.h), 1u);
                    EXPECT_EQ(table.h->Nom, "c");  // the buffer is left as it was
                    auto apres = Photographier(table.h);
                    // The buffer is the one part that differs, since the caller wrote "c" into it.
                    // It is evened out so that the comparison bears on all the rest.
                    apres.tampon = avant.tampon;
                    EXPECT_EQ(apres, avant);
                    // Another record's key: -5, nothing written.
                    Xi::AllerA(table.h, 2);
                    // Record 2 is current and its key is 6. Taking 5 would collide with record 1
                    // on the unique index 1.
                    table.h->Ident = 5;
                    EXPECT_FALSE(Xi::Modifier(table.h));
                    EXPECT_EQ(Xi::Statut, Xi::StatutModificationDoublon);
                    EXPECT_EQ(Xi::IndexViole, 1);
                    // Going to the record again reloads the buffer from the store, so reading 6
                    // proves that the refused key never reached the stored record.
                    Xi::AllerA(table.h, 2);
                    EXPECT_EQ(table.h->Ident, 6u);
                    // Its own key, unchanged: accepted.
                    table.h->Valeur = 4;
                    EXPECT_TRUE(Xi::Modifier(table.h));
                    EXPECT_EQ(Xi::Statut, Xi::StatutEffectue);
                    // A change that succeeds resets the violated index, left at 1 by the refusal
                    // above.
                    EXPECT_EQ(Xi::IndexViole, 0);
                    Invariants(table.h);
                  }},
        CasLimite{"ChercherSousOuAuDessusDeTout",
                  [] {
                    TableTest table;
                    // Inserted out of order so that number and rank differ: 20 is number 1 at rank
                    // 2, 10 is number 2 at rank 1.
                    for (std::uint32_t i : {20u, 10u, 30u}) table.Inserer(i);
                    table.Remplir(5);
                    // The search returns a rank, not a number. With no key 5, it stops on the next
                    // key above, 10, at rank 1, and loads that record, number 2, with a status
                    // saying the key is another one.
                    EXPECT_EQ(Xi::Chercher(table.h, 1), 1u);
                    EXPECT_EQ(Xi::Statut, Xi::StatutAutreCle);
                    EXPECT_EQ(table.h->Ident, 10u);
                    EXPECT_EQ(Xi::NumeroCourant(table.h), 2u);
                    table.Remplir(35);
                    // Nothing lies at or above 35. The rank returned is one past the last, 3 + 1 =
                    // 4, and no record is current.
                    EXPECT_EQ(Xi::Chercher(table.h, 1), 4u);
                    EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
                    EXPECT_TRUE(table.TamponNul());
                    EXPECT_EQ(Xi::NumeroCourant(table.h), 0u);
                    table.Remplir(20);
                    EXPECT_EQ(Xi::Chercher(table.h, 1), 2u);
                    EXPECT_EQ(Xi::Statut, Xi::StatutTrouve);
                    Invariants(table.h);
                  }},
        CasLimite{"ChercherSurIndexZero",
                  [] {
                    TableTest table;
                    table.Inserer(1);
                    table.Inserer(2);
                    // Index 0 has no key to search by: though two records are present, the answer
                    // is rank 0, absent, with the buffer cleared.
                    EXPECT_EQ(Xi::Chercher(table.h, 0), 0u);
                    EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
                    EXPECT_TRUE(table.TamponNul());
                    Invariants(table.h);
                  }},
        CasLimite{"ClesEgalesDansLOrdreDesNumeros",
                  [] {
                    TableTest table;
                    for (auto [ident, nom] : std::vector<std::pair<std::uint32_t, const char*>>{
                             {1, "b"}, {2, "a"}, {3, "B"}, {4, "a"}, {5, "A"}, {6, "c"}})
                      table.Inserer(ident, nom);
                    // Index 2 compares names without regard to case, so "a", "a" and "A" are
                    // equal, as are "b" and "B". Within equal names the smaller number comes
                    // first: 2, 4, 5, then 1, 3, then 6.
                    EXPECT_EQ(table.Ordre(2), (Numeros{2, 4, 5, 1, 3, 6}));
                    table.Remplir(0, "A");
                    Xi::Chercher(table.h, 2);
                    Numeros visites;
                    // The status stays at found while the next record has the same key and changes
                    // at the first different one. That record, number 1 with "b", is already
                    // current when the loop ends.
                    while (Xi::Statut == Xi::StatutTrouve) {
                      visites.push_back(Xi::NumeroCourant(table.h));
                      Xi::Suivant(table.h, 2);
                    }
                    EXPECT_EQ(visites, (Numeros{2, 4, 5}));
                    EXPECT_EQ(Xi::Statut, Xi::StatutAutreCle);
                    EXPECT_EQ(Xi::NumeroCourant(table.h), 1u);
                    Invariants(table.h);
                  }},
        CasLimite{"SuivantEtPrecedentRepartent",
                  [] {
                    TableTest table;
                    for (std::uint32_t i : {30u, 10u, 20u}) table.Inserer(i);
                    EXPECT_TRUE(Xi::Dernier(table.h, 1));
                    EXPECT_EQ(table.h->Ident, 30u);
                    // Stepping past the last record leaves no current record and a cleared buffer.
                    // The next step forward starts over at the first record, 10, and backwards the
                    // same happens from the first round to the last, 30.
                    EXPECT_FALSE(Xi::Suivant(table.h, 1));
                    EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
                    EXPECT_TRUE(table.TamponNul());
                    EXPECT_TRUE(Xi::Suivant(table.h, 1));
                    EXPECT_EQ(table.h->Ident, 10u);
                    EXPECT_FALSE(Xi::Precedent(table.h, 1));
                    EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
                    EXPECT_TRUE(Xi::Precedent(table.h, 1));
                    EXPECT_EQ(table.h->Ident, 30u);
                    EXPECT_TRUE(Xi::Precedent(table.h, 1));
                    EXPECT_EQ(table.h->Ident, 20u);
                    Invariants(table.h);
                  }},
        CasLimite{"ApresSuppressionLeRangReste",
                  [] {
                    for (bool parSuivant : {false, true}) {
                      // A new table for each turn, since the deletion alters the ranks both turns
                      // start from.
                      TableTest table;
                      for (std::uint32_t i : {10u, 20u, 30u, 40u}) table.Inserer(i);
                      Xi::AllerAuRang(table.h, 1, 2);
                      ASSERT_EQ(table.h->Ident, 20u);
                      EXPECT_TRUE(Xi::Supprimer(table.h));
                      EXPECT_EQ(Xi::Statut, Xi::StatutEffectue);
                      EXPECT_TRUE(table.TamponNul());
                      EXPECT_EQ(Xi::NumeroCourant(table.h), 0u);
                      // The rank outlives the record. After 20 goes, the ranks are 10, 30, 40, and
                      // the position is still 2: a step forward leads to rank 3, which is 40,
                      // whereas going to rank 2 gives 30.
                      EXPECT_EQ(Xi::RangCourant(table.h, 1), 2u);
                      if (parSuivant) {
                        EXPECT_TRUE(Xi::Suivant(table.h, 1));
                        EXPECT_EQ(table.h->Ident, 40u);  // 30 now sits at rank 2: skipped
                      } else {
                        EXPECT_TRUE(Xi::AllerAuRang(table.h, 1, 2));
                        EXPECT_EQ(table.h->Ident, 30u);
                      }
                      Invariants(table.h);
                    }
                  }},
        CasLimite{"SupprimerOuModifierSansCourant",
                  [] {
                    TableTest table;
                    table.Inserer(10);
                    table.Inserer(20);
                    table.Remplir(99);
                    // A search above all the keys is the way used here to be left without a
                    // current record.
                    Xi::Chercher(table.h, 1);
                    ASSERT_EQ(Xi::Statut, Xi::StatutAbsent);
                    const auto avant = Photographier(table.h);
                    EXPECT_FALSE(Xi::Supprimer(table.h));
                    EXPECT_EQ(Xi::Statut, Xi::StatutSuppressionSansCourant);
                    EXPECT_FALSE(Xi::Modifier(table.h));
                    EXPECT_EQ(Xi::Statut, Xi::StatutModificationSansCourant);
                    // The photograph includes the buffer, so this also shows that neither refusal
                    // wrote to it. The status is outside the comparison and differs for each
                    // operation.
                    EXPECT_EQ(Photographier(table.h), avant);
                    // Once deleted, a record is no longer current.
                    Xi::AllerA(table.h, 1);
                    Xi::Supprimer(table.h);
                    EXPECT_FALSE(Xi::Supprimer(table.h));
                    EXPECT_EQ(Xi::Statut, Xi::StatutSuppressionSansCourant);
                    Invariants(table.h);
                  }},
        CasLimite{"PositionSansCourantEtPileVide",
                  [] {
                    TableTest table;
                    table.Inserer(10);
                    table.Remplir(99);
                    Xi::Chercher(table.h, 1);
                    // Having no current record is itself a position that can be saved. Restoring
                    // it answers false and undoes the move to record 1 made in between.
                    Xi::SauverPosition(table.h);
                    Xi::AllerA(table.h, 1);
                    EXPECT_FALSE(Xi::RestaurerPosition(table.h));
                    EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
                    EXPECT_TRUE(table.TamponNul());
                    EXPECT_EQ(Xi::NumeroCourant(table.h), 0u);
                    Xi::AllerA(table.h, 1);
                    // The stack is now empty. A mark is put in the status by hand, because a
                    // restore with nothing to restore must leave the status, the current record
                    // and the buffer untouched.
                    Xi::Statut = 77;
                    EXPECT_FALSE(Xi::RestaurerPosition(table.h));
                    EXPECT_EQ(Xi::Statut, 77);
                    EXPECT_EQ(Xi::NumeroCourant(table.h), 1u);
                    EXPECT_EQ(table.h->Ident, 10u);
                    Invariants(table.h);
                  }},
        CasLimite{"MaximumDeTrois",
                  [] {
                    TableTest table(3);
                    for (std::uint32_t i = 1; i <= 3; ++i) EXPECT_NE(table.Inserer(i), 0u);
                    Xi::AllerA(table.h, 2);
                    Xi::IndexViole = 5;
                    table.Remplir(4);
                    // The store already holds its three records. The refusal keeps number 2
                    // current, which the deletion below relies on to free that very place.
                    EXPECT_FALSE(Xi::Inserer(table.h));
                    EXPECT_EQ(Xi::Statut, Xi::StatutPlein);
                    EXPECT_EQ(Xi::NumeroCourant(table.h), 2u);
                    EXPECT_EQ(Xi::NombreArticles(table.h), 3u);
                    // A freed place takes a record again.
                    Xi::Supprimer(table.h);
                    // The place freed is number 2, so the store is back at its maximum without
                    // ever giving a number above 3.
                    EXPECT_EQ(table.Inserer(4), 2u);
                    Invariants(table.h);
                  }},
        CasLimite{"CopieIndependante",
                  [] {
                    TableTest table;
                    for (std::uint32_t i = 1; i <= 6; ++i)
                      table.Inserer(i * 10, i % 2 ? "x" : "y", 7 - i);
                    Xi::AllerA(table.h, 2);
                    Xi::Supprimer(table.h);
                    Xi::AllerA(table.h, 4);
                    Xi::Supprimer(table.h);
                    Xi::AllerA(table.h, 5);
                    // Two positions are stacked, 5 then 3, so that the copy can be checked for
                    // both their content and their order.
                    Xi::SauverPosition(table.h);
                    Xi::AllerA(table.h, 3);
                    Xi::SauverPosition(table.h);
                    Xi::AllerAuRang(table.h, 2, 1);
                    table.h->Valeur = 1000;  // changed in the buffer only
                    // Taken after the buffer was altered: the source must keep even this unsaved
                    // value once the copy has been made and changed.
                    const auto source = Photographier(table.h);
                    TArticleTest* copie = nullptr;
                    Xi::Copier(table.h, copie);
                    ASSERT_NE(copie, nullptr);
                    EXPECT_EQ(Xi::Statut, Xi::StatutEffectue);
                    auto photo = Photographier(copie);
                    EXPECT_EQ(photo.articles, source.articles);
                    EXPECT_EQ(photo.index, source.index);
                    EXPECT_EQ(photo.libres, (Numeros{2, 4}));
                    EXPECT_EQ(photo.positions, (Numeros{5, 3}));
                    EXPECT_EQ(photo.courant, source.courant);
                    // The copy keeps the current record but not the index it was reached by,
                    // although the source got there through index 2.
                    EXPECT_EQ(photo.indexCourant, -1);
                    EXPECT_NE(copie->Valeur, 1000);  // the copy's buffer holds its stored record
                    Invariants(copie);
                    // Inserting into the copy leaves the source as it was.
                    std::memset(static_cast<void*>(copie), 0, sizeof *copie);
                    copie->Ident = 99;
                    EXPECT_TRUE(Xi::Inserer(copie));
                    // The copy has its own list of free numbers, 2 and 4, and takes the smallest.
                    // The source still has 2 free afterwards, as the comparison with its
                    // photograph shows.
                    EXPECT_EQ(Xi::NumeroCourant(copie), 2u);
                    EXPECT_EQ(Photographier(table.h), source);
                    // Positions come back last saved first, so 3 returns before 5.
                    EXPECT_TRUE(Xi::RestaurerPosition(copie));
                    EXPECT_EQ(Xi::NumeroCourant(copie), 3u);
                    Xi::Detruire(copie);
                    Invariants(table.h);
                  }},
        CasLimite{"ParcoursQuiSupprimeTout",
                  [] {
                    TableTest table;
                    // One name for all five records, with alternating values, while the walk below
                    // follows index 2.
                    for (std::uint32_t i = 1; i <= 5; ++i)
                      table.Inserer(i * 3, "m", static_cast<std::int32_t>(i % 2));
                    std::uint32_t visites = 0;
                    // Each deletion moves the following records down one rank, so a walk that
                    // simply stepped forward would miss every other one. Five visits show that the
                    // walk allows for this, and its false result that no callback asked it to
                    // stop.
                    const bool arrete = Xi::ParcourirMethode(
                        table.h, 2, table.h,
                        [&](void* h) {
                          ++visites;
                          return Supprimer(h);
                        },
                        nullptr, nullptr, false);
                    EXPECT_FALSE(arrete);
                    EXPECT_EQ(visites, 5u);
                    EXPECT_EQ(Xi::NombreArticles(table.h), 0u);
                    Invariants(table.h);
                  }}),
    [](const ::testing::TestParamInfo<CasLimite>& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace zem
