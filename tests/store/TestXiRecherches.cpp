// The searches of a store kept while it does not change: a key searched
// again leaves the store exactly as a search of its own would, whatever
// changed in between.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "store/TableTest.h"
#include "store/Xi.h"

namespace zem {
namespace {

using tests::Photographier;
using tests::PhotoXi;
using tests::TableTest;

// What a search leaves: its rank, the status and the whole store.
struct TIssueCherchee {
  std::uint32_t Rang = 0;
  std::int32_t Statut = 0;
  PhotoXi Photo;
  bool operator==(const TIssueCherchee&) const = default;
};

// A key searched: the index and what the buffer holds (the other fields
// too, which no search reads but a search may overwrite).
struct TCleCherchee {
  std::uint32_t Index;
  std::string Nom;
  std::int32_t Valeur;
  std::uint32_t Ident;
};

void RemplirCle(TableTest& t, const TCleCherchee& c, std::uint8_t reste) {
  t.Remplir(c.Ident, c.Nom.c_str(), c.Valeur);
  std::memset(t.h->Reste, reste, sizeof t.h->Reste);
}

// Each key asked twice through the searches kept, each time against the
// store's own search from the same buffer and the same current record.
void ComparerRecherches(TableTest& t, Xi::TRecherchesRetenues& recherches, const std::vector<TCleCherchee>& cles) {
  for (const TCleCherchee& c : cles)
    for (int fois = 0; fois < 2; ++fois) {
      SCOPED_TRACE(std::to_string(c.Index) + " \"" + c.Nom + "\" " + std::to_string(c.Valeur) +
                   " " + std::to_string(c.Ident) + " (" + std::to_string(fois) + ")");
      // From another current record each time, the buffer's other bytes
      // differing between the two asks.
      Xi::Premier(t.h, 3);
      const std::uint32_t depart = Xi::NumeroCourant(t.h);
      RemplirCle(t, c, static_cast<std::uint8_t>(fois * 77));
      Xi::Statut = 99;
      TIssueCherchee retenue;
      retenue.Rang = recherches.Chercher(t.h, c.Index);
      retenue.Statut = Xi::Statut;
      retenue.Photo = Photographier(t.h);

      Xi::AllerA(t.h, depart);
      RemplirCle(t, c, static_cast<std::uint8_t>(fois * 77));
      Xi::Statut = 99;
      TIssueCherchee propre;
      propre.Rang = Xi::Chercher(t.h, c.Index);
      propre.Statut = Xi::Statut;
      propre.Photo = Photographier(t.h);
      EXPECT_EQ(retenue, propre);
    }
}

// Names in the French order, case ignored; a name of 15 characters at most.
const std::vector<TCleCherchee> kClesCherchees = {
    {2, "Élève", 0, 0},
    {2, "élève", 0, 0},
    {2, "ELEVE", 0, 0},
    {2, "eleve", 0, 0},
    {2, "Eleves", 0, 0},
    {2, "Mathématiques", 0, 0},
    {2, "MATHÉMATIQUES", 0, 0},
    {2, "Mathématiques avancées", 0, 0},  // cut to the field
    {2, "Mathématiques a", 0, 0},
    {2, "Mathématiques b", 0, 0},
    {2, "", 0, 0},
    {2, "aaa", 0, 0},    // before every name
    {2, "zzzz", 0, 0},   // after every name
    {2, "Second", 0, 0}, // between two names
    {2, "6ème A", 0, 0},  // held by several records
    {2, "6ÈME A", 0, 0},
    {2, "6eme a", 0, 0},
    {3, "", -5, 0},
    {3, "", 7, 0},
    {3, "", 8, 0},
    {3, "", 1000, 0},
    {3, "", -1000, 0},
    {1, "", 0, 3},
    {1, "", 0, 999},
    {1, "", 0, 0},
};

TEST(XiRecherches, AKeySearchedAgainLeavesTheStoreAsItsOwnSearchWhateverChangedBetween) {
  TableTest t;
  for (const auto& [ident, nom, valeur] :
       std::vector<std::tuple<std::uint32_t, const char*, std::int32_t>>{
           {1, "Élève", 3}, {2, "Mathématiques a", 7}, {3, "6ème A", 7}, {4, "6ème A", -5},
           {5, "Seconde", 12}, {6, "ELEVE", 0}, {7, "Anglais", 7}})
    ASSERT_NE(t.Inserer(ident, nom, valeur), 0u) << nom;
  Xi::TRecherchesRetenues recherches;
  ComparerRecherches(t, recherches, kClesCherchees);

  // Each change holds for the searches that follow it: an insert, an update
  // of a key, a deletion, the undoing of changes.
  ASSERT_NE(t.Inserer(8, "Mathématiques b", 8), 0u);
  ComparerRecherches(t, recherches, kClesCherchees);
  ASSERT_TRUE(Xi::AllerA(t.h, 3));
  t.h->Nom = "Second";
  t.h->Valeur = -1000;
  ASSERT_TRUE(Xi::Modifier(t.h));
  ComparerRecherches(t, recherches, kClesCherchees);
  ASSERT_TRUE(Xi::AllerA(t.h, 1));
  ASSERT_TRUE(Xi::Supprimer(t.h));
  ComparerRecherches(t, recherches, kClesCherchees);
  {
    Xi::TJournal journal;
    ASSERT_NE(t.Inserer(999, "aaa", 1000), 0u);
    ASSERT_TRUE(Xi::AllerA(t.h, 2));
    ASSERT_TRUE(Xi::Supprimer(t.h));
    ComparerRecherches(t, recherches, kClesCherchees);
    journal.Annuler();
  }
  ComparerRecherches(t, recherches, kClesCherchees);
  // Emptied, then filled again.
  for (std::uint32_t n : {2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    ASSERT_TRUE(Xi::AllerA(t.h, n)) << n;
    ASSERT_TRUE(Xi::Supprimer(t.h)) << n;
  }
  ComparerRecherches(t, recherches, kClesCherchees);
  ASSERT_NE(t.Inserer(3, "eleve", 8), 0u);
  ComparerRecherches(t, recherches, kClesCherchees);
}

TEST(XiRecherches, AnotherStoreOrAStoreMadeAfreshIsSearchedForItself) {
  Xi::TRecherchesRetenues recherches;
  auto premiere = std::make_unique<TableTest>();
  TableTest seconde;
  ASSERT_NE(premiere->Inserer(1, "Élève", 3), 0u);
  ASSERT_NE(seconde.Inserer(1, "Seconde", 3), 0u);
  ASSERT_NE(seconde.Inserer(2, "ELEVE", 8), 0u);
  // The two stores in turn through the same searches kept.
  ComparerRecherches(*premiere, recherches, kClesCherchees);
  ComparerRecherches(seconde, recherches, kClesCherchees);
  ComparerRecherches(*premiere, recherches, kClesCherchees);
  // A store made where a destroyed one was, with other records.
  premiere.reset();
  auto troisieme = std::make_unique<TableTest>();
  ASSERT_NE(troisieme->Inserer(5, "Mathématiques", 7), 0u);
  ComparerRecherches(*troisieme, recherches, kClesCherchees);
  recherches.Oublier();
  ComparerRecherches(*troisieme, recherches, kClesCherchees);
  ComparerRecherches(seconde, recherches, kClesCherchees);
}

// Two texts of which one begins the other are two keys; an index without
// keys or missing is searched as the store searches it.
TEST(XiRecherches, ATextThatBeginsAnotherIsAnotherKeyAndAnIndexWithoutKeysIsTheStores) {
  TableTest t;
  ASSERT_NE(t.Inserer(1, "ab", 0), 0u);
  ASSERT_NE(t.Inserer(2, "abc", 0), 0u);
  Xi::TRecherchesRetenues recherches;
  // "ab" then "abc" differ only in the length byte and one character.
  ComparerRecherches(t, recherches, {{2, "ab", 0, 0}, {2, "abc", 0, 0}, {2, "ab", 0, 0}});
  // Index 0 has no key, and an index the store lacks is refused: both as
  // the store's search answers them.
  for (const std::uint32_t index : {0u, 4u, 100u}) {
    SCOPED_TRACE(index);
    t.Remplir(1, "ab", 0);
    Xi::AllerA(t.h, 2);
    const std::uint32_t rang = recherches.Chercher(t.h, index);
    const std::int32_t statut = Xi::Statut;
    const PhotoXi photo = Photographier(t.h);
    Xi::AllerA(t.h, 2);
    EXPECT_EQ(rang, Xi::Chercher(t.h, index));
    EXPECT_EQ(statut, Xi::Statut);
    EXPECT_EQ(photo, Photographier(t.h));
  }
  Xi::Statut = 5;
  EXPECT_EQ(recherches.Chercher(nullptr, 2), 0u);
  EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
}

}  // namespace
}  // namespace zem
