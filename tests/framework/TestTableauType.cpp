// The typed array template, seen through its most used instance (unsigned
// numbers): cells and holes, ranks and indexes, sorting and searching, shifts,
// copies, traces, and a long random run checked cell by cell against a plain
// model of the same rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/ArrayOfCardinal.h"
#include "framework/ArrayOfInteger.h"
#include "framework/Exceptions.h"
#include "framework/Traceur.h"

namespace zem {
namespace {

// Holes do not appear in the result: the values come in rank order, so tests that care where a
// value lies also check cell indexes.
std::vector<std::uint32_t> Contenu(const TArrayOfCardinal& t) { return t.Elements(); }

// Both flags are set while the array is still empty, so each value must find its own place as
// Ajouter receives it; no sort of existing elements is involved. {3, 1, 2} comes out as 1, 2, 3,
// or as 3, 2, 1 when inverse is true.
std::unique_ptr<TArrayOfCardinal> Trie(std::initializer_list<std::uint32_t> valeurs,
                                       bool inverse = false) {
  auto t = std::make_unique<TArrayOfCardinal>(32, true);
  t->SetToujoursTrie(true);
  t->SetTriInverse(inverse);
  for (auto v : valeurs) t->Ajouter(v);
  return t;
}

TEST(TTableauType, NewArray) {
  TArrayOfCardinal t(32, true);
  EXPECT_EQ(t.NombreTotalElements(), 0);
  EXPECT_EQ(t.NombreElements(), 0);
  // With no cells at all, the first free cell is index 0, which is also the cell count: the next
  // write has to make room. Index 0 counts as free although no cell exists there yet.
  EXPECT_EQ(t.PremiereCelluleLibre(), 0);
  EXPECT_EQ(t.IndiceDuRang(0), -1);
  EXPECT_TRUE(t.CelluleLibre(0));
  EXPECT_EQ(t.ParametreLibre(), 2147483647);
  EXPECT_TRUE(t.AvecDoublons());
  EXPECT_FALSE(t.ToujoursTrie());
  EXPECT_FALSE(t.TriInverse());
  EXPECT_EQ(t.Ajouter(7), 0);
  // Cells come by whole pages: a single element already brings all 32.
  EXPECT_EQ(t.NombreTotalElements(), 32);
  EXPECT_EQ(t.NombreElements(), 1);
  // A page size of 0 is raised to 1, so there is still a page to grow by.
  EXPECT_EQ(TArrayOfCardinal(0, true).ElementsParPage(), 1);
}

TEST(TTableauType, WritingBeyondTheCells) {
  TArrayOfCardinal t(32, true);
  // The value comes first and the cell index second. Index 40 needs 41 cells, which rounds up to
  // two pages of 32, hence 64 cells for one element.
  t.EcrireCellule(9, 40);
  EXPECT_EQ(t.NombreTotalElements(), 64);
  EXPECT_EQ(t.NombreElements(), 1);
  EXPECT_EQ(t.IndiceDuRang(0), 40);
  EXPECT_EQ(t.RangDeLIndice(40), 0);
  EXPECT_EQ(t.RangDeLIndice(39), -1);
  EXPECT_EQ(t.PremiereCelluleLibre(), 0);
  EXPECT_EQ(t.CelluleLibreSuivante(40), 41);
  EXPECT_EQ(t.CelluleLibreSuivante(63), 1);  // past the occupancy bits: NombreElements
  EXPECT_EQ(t.IndiceDuRang(1), 64);          // no such rank: past the cells

  TArrayOfCardinal s(32, true);
  s.SetToujoursTrie(true);
  s.EcrireCellule(9, 40);  // a hole below an element: no longer sorted
  EXPECT_FALSE(s.ToujoursTrie());

  TArrayOfCardinal p(10, false);
  p.EcrireCellule(1, 10);
  EXPECT_EQ(p.NombreTotalElements(), 20);
  // Cell 10 was written above, so the loop fills the 19 others. With two full pages of 10, the
  // answer for the first free cell is the cell count, 20.
  for (int i = 0; i < 20; ++i)
    if (i != 10) p.EcrireCellule(2, i);
  EXPECT_EQ(p.PremiereCelluleLibre(), 20);  // every cell occupied
  EXPECT_EQ(p.CelluleLibreSuivante(5), 20);
  TArrayOfCardinal q(32, false);
  for (int i = 0; i < 32; ++i) q.EcrireCellule(1, i);
  EXPECT_EQ(q.PremiereCelluleLibre(), 32);
  EXPECT_EQ(q.CelluleLibreSuivante(5), 32);  // none follows: past the cells
}

TEST(TTableauType, SortedAdditions) {
  EXPECT_EQ(Contenu(*Trie({3, 1, 2})), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(Contenu(*Trie({3, 1, 2}, true)), (std::vector<std::uint32_t>{3, 2, 1}));
  // Switching sorting on compacts and sorts what is there; reversing re-sorts.
  TArrayOfCardinal t(4, true);
  for (std::uint32_t v : {5u, 9u, 1u, 7u, 3u}) t.Ajouter(v);
  // The last argument tells how the position is read: false for a rank among the occupied cells,
  // true for a cell index. Rank 1 is the 9 here, and freeing it leaves a hole that the switch to
  // sorting must close.
  t.Liberer(1, false);
  t.SetToujoursTrie(true);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{1, 3, 5, 7}));
  // Five values took two pages of 4. The four that remain fit in one, so the second page is given
  // back.
  EXPECT_EQ(t.NombreTotalElements(), 4);
  t.SetTriInverse(true);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{7, 5, 3, 1}));
  EXPECT_EQ(t.Ajouter(4), 2);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{7, 5, 4, 3, 1}));
}

// In a sorted array a failed search still gives a useful rank: the place where the value would
// have to be inserted. In 1, 3, 5, the value 4 gives rank 2 and the value 6 gives rank 3, one past
// the last element.
TEST(TTableauType, BinarySearchInsertionRanks) {
  struct Cas {
    std::uint32_t valeur;
    bool trouve;
    int rang;
  };
  const auto tenu = Trie({1, 3, 5});
  const TArrayOfCardinal& t = *tenu;
  for (const Cas c : std::vector<Cas>{{4, false, 2},
                                      {0, false, 0},
                                      {6, false, 3},
                                      {3, true, 1},
                                      {1, true, 0},
                                      {5, true, 2},
                                      {2, false, 1}}) {
    // 99 is no expected rank, so a search that left its output untouched would show.
    int rang = 99;
    EXPECT_EQ(t.Chercher(c.valeur, rang, DepartRecherche), c.trouve) << c.valeur;
    EXPECT_EQ(rang, c.rang) << c.valeur;
    // The depart is ignored by a sorted array; backwards searches the same way.
    EXPECT_EQ(t.Chercher(c.valeur, rang, 2), c.trouve);
    EXPECT_EQ(t.ChercherDepuisLaFin(c.valeur, rang, 1), c.trouve);
    EXPECT_EQ(rang, c.rang) << c.valeur;
  }
  const auto inverseTenu = Trie({1, 3, 5}, true);
  const TArrayOfCardinal& inverse = *inverseTenu;  // 5, 3, 1
  // The insertion ranks follow the reversed order: 6 goes before everything at rank 0, 4 goes
  // between 5 and 3 at rank 1, and 0 goes after everything at rank 3.
  for (const Cas c : std::vector<Cas>{{4, false, 1}, {0, false, 3}, {6, false, 0}, {3, true, 1}}) {
    int rang;
    EXPECT_EQ(inverse.Chercher(c.valeur, rang, DepartRecherche), c.trouve) << c.valeur;
    EXPECT_EQ(rang, c.rang) << c.valeur;
  }
  int rang = 7;
  EXPECT_FALSE(TArrayOfCardinal().Chercher(3, rang, DepartRecherche));
  TArrayOfCardinal vide;
  vide.SetToujoursTrie(true);
  EXPECT_FALSE(vide.Chercher(3, rang, DepartRecherche));
  // A sorted array sets the rank even when empty: 0, the place of a first element.
  EXPECT_EQ(rang, 0);
  // Equal elements: one of them is found.
  const auto doublesTenu = Trie({2, 2, 2, 4, 4});
  const TArrayOfCardinal& doubles = *doublesTenu;
  EXPECT_TRUE(doubles.Chercher(2, rang, DepartRecherche));
  // The three 2s hold ranks 0 to 2 and the two 4s hold ranks 3 and 4. A binary search may land on
  // any of the equal elements, so only the bounds are checked.
  EXPECT_LE(rang, 2);
  EXPECT_TRUE(doubles.Chercher(4, rang, DepartRecherche));
  EXPECT_GE(rang, 3);
  EXPECT_FALSE(doubles.Chercher(3, rang, DepartRecherche));
  EXPECT_EQ(rang, 3);
}

// In an unsorted array the depart itself is excluded, in both directions. In 7, 5, 7, 9, 7,
// searching 7 forward from 0 gives rank 2, and backwards from 4 also gives rank 2. A miss sets the
// rank to -1, not to an insertion rank.
TEST(TTableauType, LinearSearches) {
  TArrayOfCardinal t(32, true);
  for (std::uint32_t v : {7u, 5u, 7u, 9u, 7u}) t.Ajouter(v);
  struct Cas {
    std::uint32_t valeur;
    int depart;
    bool trouve;
    int rang;
  };
  // Departs outside the ranks are accepted: -1 and -50 both start at the first element. 2147483647
  // is the largest int, so a search that simply added one to it would overflow; the expected
  // answer is a plain miss.
  for (const Cas c : std::vector<Cas>{{7, DepartRecherche, true, 0},
                                      {7, -1, true, 0},
                                      {7, 0, true, 2},
                                      {7, 1, true, 2},
                                      {7, 2, true, 4},
                                      {7, 4, false, -1},
                                      {5, 1, false, -1},
                                      {1, DepartRecherche, false, -1},
                                      {7, -50, true, 0},
                                      {7, 2147483647, false, -1}}) {
    int rang = 99;
    EXPECT_EQ(t.Chercher(c.valeur, rang, c.depart), c.trouve) << c.valeur << "/" << c.depart;
    EXPECT_EQ(rang, c.rang) << c.valeur << "/" << c.depart;
  }
  // Backwards, a depart past the end such as 99 starts from the last element, and depart 0 leaves
  // nothing to look at.
  for (const Cas c : std::vector<Cas>{{7, DepartRecherche, true, 4},
                                      {7, 4, true, 2},
                                      {7, 2, true, 0},
                                      {7, 0, false, -1},
                                      {9, 3, false, -1},
                                      {9, 4, true, 3},
                                      {9, 99, true, 3}}) {
    int rang = 99;
    EXPECT_EQ(t.ChercherDepuisLaFin(c.valeur, rang, c.depart), c.trouve)
        << c.valeur << "/" << c.depart;
    EXPECT_EQ(rang, c.rang) << c.valeur << "/" << c.depart;
  }
  // Holes are skipped: ranks count occupied cells only.
  t.Liberer(1, true);
  int rang;
  EXPECT_TRUE(t.Chercher(9, rang, DepartRecherche));
  // The 9 still lies in cell 3, but with cell 1 free only cells 0 and 2 come before it, so its
  // rank is 2.
  EXPECT_EQ(rang, 2);
  EXPECT_TRUE(t.Contient(9));
  EXPECT_FALSE(t.Contient(5));
}

TEST(TTableauType, Duplicates) {
  TArrayOfCardinal t(32, true);
  t.Ajouter(4);
  t.Ajouter(4);
  t.SetAvecDoublons(false);
  EXPECT_TRUE(t.AvecDoublons());  // equal elements present: stays on
  // Supprimer takes out one of the two equal elements, not both. The other 4 remains, and
  // duplicates can now be turned off.
  t.Supprimer(4);
  t.SetAvecDoublons(false);
  EXPECT_FALSE(t.AvecDoublons());
  // A refused duplicate is answered with -1, and the count checked next shows that nothing was
  // stored.
  EXPECT_EQ(t.Ajouter(4), -1);
  EXPECT_EQ(t.NombreElements(), 1);
  EXPECT_EQ(t.Ajouter(5), 0);  // the first free cell
  auto s = Trie({1, 3, 3});
  s->SetAvecDoublons(false);
  EXPECT_TRUE(s->AvecDoublons());
}

TEST(TTableauType, FreeingAndCompacting) {
  TArrayOfCardinal t(4, false);
  for (std::uint32_t v : {10u, 11u, 12u, 13u, 14u}) t.Ajouter(v);
  EXPECT_EQ(t.NombreTotalElements(), 8);
  t.Liberer(2, true);
  EXPECT_EQ(t.IndiceDuRang(2), 3);
  EXPECT_EQ(t.Element(2), 13u);
  EXPECT_EQ(t.LireCellule(2), 12u);  // a freed cell keeps its value
  EXPECT_TRUE(t.CelluleLibre(2));
  EXPECT_EQ(t.PremiereCelluleLibre(), 2);
  EXPECT_EQ(t.Ajouter(20), 2);  // fills the first free cell
  // The cells now hold 10, 11, 20, 13, 14. Freeing cells 0 and 3 leaves two holes; compacting
  // closes them without changing the order of the rest, and gives back the second page even though
  // this array is not Dynamique.
  t.Liberer(0, true);
  t.Liberer(3, true);
  t.Compacter();
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{11, 20, 14}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.IndiceDuRang(i), i);
  EXPECT_EQ(t.NombreTotalElements(), 4);

  // Dynamique shrinks on every free; otherwise only the shifts shrink.
  TArrayOfCardinal d(4, true);
  for (std::uint32_t v = 0; v < 6; ++v) d.Ajouter(v);
  // Six elements take two pages of 4. After rank 5 is freed, cell 4 still needs the second page;
  // after rank 4 is freed, the last occupied cell is 3 and one page is enough.
  d.Liberer(5, false);
  d.Liberer(4, false);
  EXPECT_EQ(d.NombreTotalElements(), 4);
  // This leaves a hole at the bottom. Shrinking looks only at the last occupied cell, still 3, so
  // the size does not change.
  d.Liberer(0, false);
  EXPECT_EQ(d.NombreTotalElements(), 4);
  d.Vider();
  EXPECT_EQ(d.NombreTotalElements(), 0);
  EXPECT_EQ(d.NombreElements(), 0);
}

// RetirerCellule counts cells from one, unlike the index forms used elsewhere: 5 names cell 4, 2
// names cell 1, and 0 names nothing. SupprimerEtDecaler takes positions from zero.
TEST(TTableauType, RemovingWithShifts) {
  TArrayOfCardinal t(4, false);
  for (std::uint32_t v : {0u, 1u, 2u, 3u, 4u}) t.Ajouter(v);
  // The last occupied cell is only freed (no shrink without Dynamique).
  EXPECT_TRUE(t.RetirerCellule(5));
  EXPECT_EQ(t.NombreTotalElements(), 8);
  EXPECT_EQ(t.LireCellule(4), 4u);
  // An inner cell shifts the later ones down and always shrinks to fit.
  EXPECT_TRUE(t.RetirerCellule(2));
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{0, 2, 3}));
  EXPECT_EQ(t.NombreTotalElements(), 4);
  EXPECT_EQ(t.LireCellule(3), 0u);  // the vacated top cell is cleared
  EXPECT_FALSE(t.RetirerCellule(0));
  EXPECT_FALSE(t.RetirerCellule(4));  // past the last occupied cell
  EXPECT_FALSE(t.RetirerCellule(99));
  t.Liberer(1, true);
  EXPECT_FALSE(t.SupprimerEtDecaler(1, true));  // a free cell: answered false, still removed
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{0, 3}));
  EXPECT_EQ(t.IndiceDuRang(1), 1);
  EXPECT_FALSE(t.SupprimerEtDecaler(0, false));  // the rank form always answers false
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{3}));
  TArrayOfCardinal vide;
  EXPECT_FALSE(vide.SupprimerEtDecaler(0, false));
  EXPECT_FALSE(vide.SupprimerEtDecaler(0, true));
}

TEST(TTableauType, InsertingMovingAndSwapping) {
  TArrayOfCardinal t(4, true);
  for (std::uint32_t v : {10u, 11u, 12u, 13u}) t.Ajouter(v);
  // The destination is the place in front of the element that was there at the start. Taking 10
  // out of cell 0 moves 13 from cell 3 down to cell 2, so 10 is put back at 2, not 3. Moving
  // downwards, as in the next call, needs no such correction.
  t.Deplacer(0, 3, true);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{11, 12, 10, 13}));
  t.Deplacer(3, 0, false);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{13, 11, 12, 10}));
  t.Inserer(99, 1, false);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{13, 99, 11, 12, 10}));
  EXPECT_EQ(t.NombreTotalElements(), 8);  // the full page grew by one page
  t.Inserer(77, 5, false);                // the rank after the last: appended
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{13, 99, 11, 12, 10, 77}));
  t.Inserer(55, 20, true);  // an index past the cells: written there
  EXPECT_EQ(t.IndiceDuRang(6), 20);
  // Index 20 needs 21 cells, rounded up to six pages of 4. The cells between the old end and index
  // 20 stay free, so the new element is only rank 6.
  EXPECT_EQ(t.NombreTotalElements(), 24);

  // Swapping an occupied and a free cell moves the occupancy with the value.
  TArrayOfCardinal e(8, false);
  e.EcrireCellule(1, 0);
  e.EcrireCellule(2, 1);
  e.Echanger(0, 5, true);
  EXPECT_TRUE(e.CelluleLibre(0));
  EXPECT_FALSE(e.CelluleLibre(5));
  EXPECT_EQ(e.LireCellule(5), 1u);
  e.Echanger(0, 1, false);  // ranks 0 and 1 are now cells 1 and 5
  EXPECT_EQ(e.LireCellule(1), 1u);
  EXPECT_EQ(e.LireCellule(5), 2u);
  // Moving a free cell moves a hole.
  TArrayOfCardinal h(8, false);
  for (std::uint32_t v : {0u, 1u, 2u, 3u}) h.Ajouter(v);
  h.Liberer(0, true);
  // The same rule as for a value applies to the hole: from cell 0 towards 3 it ends in cell 2,
  // giving 1, 2, hole, 3.
  h.Deplacer(0, 3, true);
  EXPECT_TRUE(h.CelluleLibre(2));
  EXPECT_EQ(Contenu(h), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(h.IndiceDuRang(2), 3);
  // Inserting into an empty array, or at a negative rank, adds.
  TArrayOfCardinal a(8, true);
  a.Inserer(5, 3, false);
  a.Inserer(6, -1, false);
  EXPECT_EQ(Contenu(a), (std::vector<std::uint32_t>{5, 6}));
}

TEST(TTableauType, SortedArrayStaysSortedAfterRemovals) {
  // From 1, 2, 3, 4: remove 2 then add 5. A hole left by the removal would
  // receive the 5 (1, 5, 3, 4) and silently end the sorting.
  for (bool dynamique : {true, false}) {
    TArrayOfCardinal t(32, dynamique);
    t.SetToujoursTrie(true);
    for (std::uint32_t v : {1u, 2u, 3u, 4u}) t.Ajouter(v);
    EXPECT_TRUE(t.Supprimer(2));
    // The removal must close up to 1, 3, 4 in cells 0 to 2, so 5 belongs in cell 3.
    EXPECT_EQ(t.Ajouter(5), 3);
    EXPECT_TRUE(t.ToujoursTrie());
    EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{1, 3, 4, 5}));
    t.Liberer(0, false);
    // After the two removals, one by rank and one by index, 3 and 5 remain in cells 0 and 1.
    // Adding 0 shifts both up, then 4 goes between them at cell 2.
    t.Liberer(1, true);
    EXPECT_EQ(t.Ajouter(0), 0);
    EXPECT_EQ(t.Ajouter(4), 2);
    EXPECT_TRUE(t.ToujoursTrie());
    EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{0, 3, 4, 5}));
    for (int r = 0; r < t.NombreElements(); ++r) EXPECT_EQ(t.IndiceDuRang(r), r);
    int rang;
    EXPECT_TRUE(t.Chercher(5, rang, DepartRecherche));
    EXPECT_EQ(rang, 3);
  }
}

TEST(TTableauType, PositionsOutsideTheArrayAreErrors) {
  TArrayOfCardinal t(4, true);
  // Three elements in a page of 4 separate the two kinds of position: rank 3 is already outside,
  // while cell 3 exists and is merely free. The first index outside is 4.
  for (std::uint32_t v : {1u, 2u, 3u}) t.Ajouter(v);
  EXPECT_THROW(t.Element(3), EListError);
  EXPECT_THROW(t.Element(-1), EListError);
  EXPECT_THROW(t.SetElement(3, 9), EListError);
  EXPECT_THROW(t.Comparer(1, 3, false), EListError);
  EXPECT_THROW(t.Echanger(0, 3, false), EListError);
  EXPECT_THROW(t.Deplacer(5, 0, false), EListError);
  EXPECT_THROW(t.Liberer(3, false), EListError);
  // Rank 3, just after the last element, would be accepted as an append; rank 4 is the first one
  // refused.
  EXPECT_THROW(t.Inserer(9, 4, false), EListError);
  EXPECT_THROW(t.LireCellule(4), EListError);
  EXPECT_THROW(t.LireCellule(-1), EListError);
  EXPECT_THROW(t.LibererCellule(4), EListError);
  EXPECT_THROW(t.Echanger(0, 4, true), EListError);
  EXPECT_THROW(t.EcrireCellule(1, -1), EListError);
  // A negative index is an error, whereas a negative rank appends.
  EXPECT_THROW(t.Inserer(1, -1, true), EListError);
  // None of the refused calls may have changed the contents.
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{1, 2, 3}));
  // The index form of Comparer answers -2 for a free cell or one outside.
  EXPECT_EQ(t.Comparer(1, 3, true), -2);
  EXPECT_EQ(t.Comparer(1, 40, true), -2);
  // The value 1 is compared with cell 1, which holds 2: smaller gives -1, and the reversed order
  // turns that into 1.
  EXPECT_EQ(t.Comparer(1, 1, true), -1);
  t.SetTriInverse(true);
  EXPECT_EQ(t.Comparer(1, 1, true), 1);
  EXPECT_EQ(t.Comparer(1, 3, true), -2);  // never negated
  // A negative rank frees nothing.
  t.Liberer(-1, false);
  EXPECT_EQ(t.NombreElements(), 3);
  TArrayOfCardinal vide;
  // On an empty array even rank 0 is accepted and frees nothing, although reading that same rank
  // throws.
  vide.Liberer(0, false);
  EXPECT_THROW(vide.Element(0), EListError);
}

TEST(TTableauType, Assigner) {
  TArrayOfCardinal source(8, false);
  for (std::uint32_t v : {10u, 11u, 12u, 13u, 14u}) source.Ajouter(v);
  source.Liberer(1, true);
  source.Liberer(3, true);
  source.SetParametreComparaison1(3);
  source.SetParametreLibre(5);
  source.SetAvecDoublons(false);

  TArrayOfCardinal cible(32, true);
  // Writing 40 cells makes two pages of 32, all holding 100, so that any cell the copy leaves
  // alone can be recognised. Cell 1 is then freed to have one position free on both sides.
  for (int i = 0; i < 40; ++i) cible.EcrireCellule(100, i);
  cible.Liberer(1, true);
  cible.Assigner(&source, nullptr);
  EXPECT_EQ(cible.ElementsParPage(), 8);
  EXPECT_FALSE(cible.Dynamique());
  EXPECT_FALSE(cible.AvecDoublons());
  EXPECT_EQ(cible.ParametreComparaison1(), 3);
  EXPECT_EQ(cible.ParametreLibre(), 2147483647);  // not copied
  EXPECT_EQ(cible.NombreTotalElements(), 8);
  EXPECT_TRUE(cible.CelluleLibre(1));   // free in both
  EXPECT_FALSE(cible.CelluleLibre(3));  // free in the source: the target's own cell
  EXPECT_EQ(cible.LireCellule(3), 100u);
  EXPECT_EQ(cible.LireCellule(2), 12u);
  EXPECT_EQ(cible.LireCellule(4), 14u);

  // The parameter learns each index being copied.
  TCustomParametre parametre("copie");
  TArrayOfCardinal autre(8, true);
  autre.Assigner(&source, &parametre);
  // The index is that of the last cell copied: 14 lies in cell 4 of the source, behind the holes
  // at 1 and 3.
  EXPECT_EQ(parametre.IndiceElement, 4);
  EXPECT_EQ(autre.Elements(), (std::vector<std::uint32_t>{10, 12, 14}));
  EXPECT_TRUE(autre.CelluleLibre(1));
  EXPECT_TRUE(autre.CelluleLibre(3));

  // An array of another element class: refused, nothing changed.
  TArrayOfInteger entiers(32, true);
  entiers.Ajouter(-1);
  EXPECT_THROW(autre.Assigner(&entiers, nullptr), EInvalidCast);
  EXPECT_THROW(autre.Assigner(nullptr, nullptr), EInvalidCast);
  EXPECT_EQ(autre.Elements(), (std::vector<std::uint32_t>{10, 12, 14}));
  EXPECT_EQ(autre.ElementsParPage(), 8);
}

TEST(TTableauType, ArraysOfArrays) {
  TArrayOfCardinal a(32, true), b(32, true);
  for (std::uint32_t v : {1u, 2u, 3u}) a.Ajouter(v);
  for (std::uint32_t v : {1u, 2u, 4u}) b.Ajouter(v);
  // Arrays compare element by element, and the first difference decides; if one is the beginning
  // of the other, the shorter is smaller. The last case needs an unsigned comparison: read as
  // signed, 4294967295 would be -1 and come before 0.
  struct Cas {
    std::vector<std::uint32_t> a, b;
    int resultat;
  };
  for (const auto& c : std::vector<Cas>{{{1, 2, 3}, {1, 2, 4}, -1},
                                        {{1, 2, 4}, {1, 2, 3}, 1},
                                        {{1, 2}, {1, 2, 3}, -1},
                                        {{1, 2, 3}, {1, 2}, 1},
                                        {{}, {}, 0},
                                        {{5}, {5}, 0},
                                        {{4294967295u}, {0}, 1}}) {
    TArrayOfCardinal x(32, true), y(32, true);
    for (auto v : c.a) x.Ajouter(v);
    for (auto v : c.b) y.Ajouter(v);
    EXPECT_EQ(x.ComparerTableau(y), c.resultat);
    // The other array's reverse order does not change the natural comparison.
    y.SetTriInverse(true);
    EXPECT_EQ(x.ComparerTableau(y), c.resultat);
  }
  a.AjouterTableau(b);
  EXPECT_EQ(a.Elements(), (std::vector<std::uint32_t>{1, 2, 3, 1, 2, 4}));
  // One occurrence goes for each element of b, and it is the first one: from 1, 2, 3, 1, 2, 4 the
  // leading 1 and 2 and the only 4 are removed.
  a.SupprimerTableau(b);
  EXPECT_EQ(a.Elements(), (std::vector<std::uint32_t>{3, 1, 2}));
  // Added to itself, the array grows while it is being read; it must stop at the three elements it
  // had at the start.
  a.AjouterTableau(a);
  EXPECT_EQ(a.NombreElements(), 6);
}

TEST(TTableauType, Traces) {
  TCustomTraceur traceur;
  TArrayOfCardinal t(32, true);
  t.Ajouter(4294967295u);
  t.Ajouter(7);
  const std::string bloc = t.Tracer(0, &traceur);
  EXPECT_EQ(traceur.TexteMemoire(),
            "TArrayOfCardinal\r\n"
            "  Dynamique = True\r\n"
            "  AvecDoublons = True\r\n"
            "  ToujoursTrie = False\r\n"
            "  TriInverse = False\r\n"
            "  ElementsParPage = 32\r\n"
            "  NombreTotalElements = 32\r\n"
            "  NombreElements = 2\r\n"
            "  CARDINAL\r\n"
            "    Valeur = 4294967295\r\n"
            "  CARDINAL\r\n"
            "    Valeur = 7\r\n");
  // The returned text runs the lines together without the line ends that the tracer's memory
  // holds.
  EXPECT_EQ(bloc.find("TArrayOfCardinal  Dynamique = True"), 0u);
  EXPECT_EQ(traceur.Indentation(), 0);
  EXPECT_EQ(t.Resume(false), "");
  ITracable& tracable = t;
  EXPECT_EQ(tracable.Resume(), "");
  EXPECT_NE(t.Resume(true).find("NombreElements = 2"), std::string::npos);
  // With tracing off each form gives an empty text, including Resume(true), which listed the
  // properties just before.
  t.SetTraceActive(false);
  EXPECT_EQ(t.Tracer(0, &traceur), "");
  EXPECT_EQ(t.TracerProprietes(&traceur), "");
  EXPECT_EQ(t.TracerContenu(0, &traceur), "");
  EXPECT_EQ(t.Resume(true), "");
}

// --- A random run against a plain model ------------------------------------

// The same rules written plainly: a vector of cells, each a value and an
// occupied flag, scanned from end to end at every step.
struct ModeleTableau {
  ModeleTableau(int p, bool d) : page(p), dynamique(d) {}
  int page;
  bool dynamique;
  bool trie = false, inverse = false, doublons = true;
  // Both vectors have the same length, a multiple of page. A freed cell keeps its value here,
  // because the run compares the values of free cells too.
  std::vector<std::uint32_t> valeurs;
  std::vector<bool> occupees;

  int Total() const { return static_cast<int>(valeurs.size()); }
  int Nombre() const {
    return static_cast<int>(std::count(occupees.begin(), occupees.end(), true));
  }
  // The -1 for no occupied cell makes Dernier() + 1 usable everywhere, both as the number of cells
  // needed and as the index for appending.
  int Dernier() const {
    for (int i = Total() - 1; i >= 0; --i)
      if (occupees[i]) return i;
    return -1;
  }
  // When every cell is occupied this gives Total(), an index that Ecrire accepts by growing.
  int PremierLibre() const {
    for (int i = 0; i < Total(); ++i)
      if (!occupees[i]) return i;
    return Total();
  }
  // Entry r is the cell index of rank r; the run uses it to turn the array's rank calls into the
  // model's index calls.
  std::vector<int> Indices() const {
    std::vector<int> r;
    for (int i = 0; i < Total(); ++i)
      if (occupees[i]) r.push_back(i);
    return r;
  }
  std::vector<std::uint32_t> Elements() const {
    std::vector<std::uint32_t> r;
    for (int i : Indices()) r.push_back(valeurs[i]);
    return r;
  }
  // The values are compared, not subtracted, since an unsigned difference would wrap around.
  int Cmp(std::uint32_t a, std::uint32_t b) const {
    const int r = a < b ? -1 : (a > b ? 1 : 0);
    return inverse ? -r : r;
  }
  void Redimensionner(int n) {
    // Rounds up to whole pages: with pages of 4, n = 5 gives (5 + 3) / 4 * 4 = 8, and n = 0 gives
    // 0.
    const int m = (n + page - 1) / page * page;
    valeurs.resize(m, 0);
    occupees.resize(m, false);
  }
  void Ajuster() { Redimensionner(Dernier() + 1); }
  void Ecrire(std::uint32_t v, int i) {
    if (i >= Total()) Redimensionner(i + 1);
    occupees[i] = true;
    valeurs[i] = v;
    // A free cell below the count means a hole under an element: with cells 0, 1 and 3 occupied,
    // the first free is 2 and the count 3. Only holes end the sorting here; a value written out of
    // order is not noticed.
    if (trie && PremierLibre() < Nombre()) trie = false;
  }
  void LibererIndice(int i) {
    occupees[i] = false;
    if (dynamique) Ajuster();
  }
  // Tells whether the cell was occupied, which has to be read before the shift overwrites it. An
  // inner cell pulls the later ones down and shrinks in every mode. The last occupied cell is only
  // freed, so it keeps its value and shrinks only when dynamique.
  bool Retirer(int a) {
    if (a < 0 || a >= Total()) return false;
    const int d = Dernier();
    if (d < a) return false;
    const bool o = occupees[a];
    if (d > a) {
      for (int i = a; i < d; ++i) {
        valeurs[i] = valeurs[i + 1];
        occupees[i] = occupees[i + 1];
      }
      valeurs[d] = 0;
      occupees[d] = false;
      Ajuster();
    } else {
      LibererIndice(a);
    }
    return o;
  }
  void Ouvrir(int i) {
    if (i < 0 || i >= Total()) return;
    const int d = Dernier();
    if (i > d) return;
    // Copying from the top down saves each cell before it is overwritten. Cell d + 1 must exist,
    // which InsererIndice sees to beforehand.
    for (int k = d + 1; k > i; --k) {
      valeurs[k] = valeurs[k - 1];
      occupees[k] = occupees[k - 1];
    }
    valeurs[i] = 0;
    occupees[i] = false;
  }
  void InsererIndice(std::uint32_t v, int i) {
    // If the last cell is occupied, or there are no cells, a page is added first; otherwise Ouvrir
    // would shift past the end of the vectors.
    if (Dernier() == Total() - 1) Redimensionner(Total() + 1);
    Ouvrir(i);
    Ecrire(v, i);
  }
  // The rank of the first equal element, or -1.
  int Rang(std::uint32_t v) const {
    const auto e = Elements();
    for (std::size_t r = 0; r < e.size(); ++r)
      if (e[r] == v) return static_cast<int>(r);
    return -1;
  }
  // Counts the elements strictly before v in the current order, so equal ones are left out. For 4
  // in 5, 3, 1 reversed, only 5 comes before it: rank 1.
  int Avant(std::uint32_t v) const {
    int n = 0;
    for (auto e : Elements()) n += Cmp(v, e) > 0 ? 1 : 0;
    return n;
  }
  std::optional<int> Ajouter(std::uint32_t v) {
    if (!doublons && Rang(v) >= 0) return -1;
    int p;
    if (!trie) {
      p = PremierLibre();
    } else if (Nombre() == 0) {
      p = 0;
    } else {
      const int r = Avant(v);
      p = r < Nombre() ? Indices()[r] : Dernier() + 1;
    }
    // Must be read before the write, after which v would be present in any case.
    const bool present = Rang(v) >= 0;
    if (p >= Total() || !occupees[p])
      Ecrire(v, p);
    else
      InsererIndice(v, p);
    if (trie && present) return std::nullopt;  // which of the equal places is not fixed
    return p;
  }
  // A sorted array closes the gap at once; a hole would be the next cell that a plain addition
  // fills, out of order.
  void Liberer(int i) {
    if (trie)
      Retirer(i);
    else
      LibererIndice(i);
  }
  // Going from the top down, each removal shifts only cells already visited, so no hole is
  // skipped. Pages are given back only by Retirer: if there is no hole, the spare pages stay.
  void Compacter() {
    int i = Dernier();
    while (i >= 0) {
      if (i < Total() && !occupees[i]) {
        Retirer(i);
        const int l = Dernier();
        i = i > l ? l : i - 1;
      } else {
        --i;
      }
    }
  }
  // Sorts the first n cells only, which is right when there are no holes. SetTrie compacts
  // beforehand, and SetInverse calls this only while trie is set, which Ecrire ends as soon as a
  // hole appears.
  void Trier() {
    const int n = Nombre();
    std::sort(valeurs.begin(), valeurs.begin() + n,
              [this](std::uint32_t a, std::uint32_t b) { return Cmp(a, b) < 0; });
  }
  void SetTrie(bool v) {
    if (v == trie) return;
    trie = v;
    if (v && Nombre() > 0) {
      Compacter();
      Trier();
    }
  }
  void SetInverse(bool v) {
    if (v == inverse) return;
    inverse = v;
    if (trie) Trier();
  }
  // Turning duplicates off is refused while equal elements exist. They are looked for in a sorted
  // copy, where equal values are neighbours, and the cells themselves are not touched.
  void SetDoublons(bool v) {
    if (v == doublons) return;
    auto e = Elements();
    std::sort(e.begin(), e.end());
    doublons = v || std::adjacent_find(e.begin(), e.end()) != e.end();
  }
};

// A failed ASSERT leaves only this function, so the caller has to test HasFatalFailure afterwards.
void Comparer(const TArrayOfCardinal& t, const ModeleTableau& m, const std::string& etape) {
  ASSERT_EQ(t.NombreTotalElements(), m.Total()) << etape;
  ASSERT_EQ(t.NombreElements(), m.Nombre()) << etape;
  ASSERT_EQ(t.ToujoursTrie(), m.trie) << etape;
  ASSERT_EQ(t.AvecDoublons(), m.doublons) << etape;
  ASSERT_EQ(t.NombreTotalElements() % t.ElementsParPage(), 0) << etape;
  for (int i = 0; i < m.Total(); ++i) {
    ASSERT_EQ(t.CelluleLibre(i), !m.occupees[i]) << etape << " cell " << i;
    ASSERT_EQ(t.LireCellule(i), m.valeurs[i]) << etape << " cell " << i;
  }
  ASSERT_TRUE(t.CelluleLibre(m.Total())) << etape;
  const auto indices = m.Indices();
  for (int r = 0; r < static_cast<int>(indices.size()); ++r) {
    ASSERT_EQ(t.IndiceDuRang(r), indices[r]) << etape;
    ASSERT_EQ(t.Element(r), m.valeurs[static_cast<std::size_t>(indices[r])]) << etape << " rank " << r;
  }
  if (m.trie) {
    const auto e = t.Elements();
    for (std::size_t k = 1; k < e.size(); ++k) ASSERT_LE(m.Cmp(e[k - 1], e[k]), 0) << etape;
  }
}

TEST(TTableauType, RandomOperationsFollowTheModel) {
  for (std::uint32_t graine = 1; graine <= 24; ++graine) {
    // The standard fixes the sequence of mt19937 for a given seed, so the seed and step in a
    // failure message are enough to replay it.
    std::mt19937 alea(graine);
    auto tirer = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
    // The page size follows graine % 4 and dynamique changes every four seeds, so the 24 seeds go
    // three times through the eight combinations.
    const int page = std::vector<int>{1, 3, 4, 32}[graine % 4];
    const bool dynamique = (graine / 4) % 2 == 0;
    TArrayOfCardinal t(page, dynamique);
    ModeleTableau m{page, dynamique};
    for (int pas = 0; pas < 1500; ++pas) {
      // With only 24 different values, duplicates and successful searches are frequent.
      const std::uint32_t v = static_cast<std::uint32_t>(tirer(24));
      const int n = m.Nombre();
      // An empty array gets additions only: the other operations draw a rank with tirer(n), and n
      // = 0 would be a division by zero.
      int op = tirer(n == 0 ? 3 : 16);
      // A sorted array is only given what keeps its order (or ends it).
      if (m.trie && (op == 5 || op == 7 || op == 8)) op = 15;
      std::string etape = "seed " + std::to_string(graine) + " step " + std::to_string(pas) +
                          " op " + std::to_string(op);
      switch (op) {
        case 0:
        case 1:
        case 2: {
          const int p = t.Ajouter(v);
          const auto attendu = m.Ajouter(v);
          // When the model cannot tell which of several equal places is used, the position is not
          // checked; the comparison after the step still covers all the cells.
          if (attendu) {
            ASSERT_EQ(p, *attendu) << etape;
          }
          break;
        }
        case 3: {
          const int r = m.Rang(v);
          ASSERT_EQ(t.Supprimer(v), r >= 0) << etape;
          if (r >= 0) m.Liberer(m.Indices()[r]);
          break;
        }
        case 4: {
          const int r = tirer(n);
          t.Liberer(r, false);
          m.Liberer(m.Indices()[r]);
          break;
        }
        case 5: {
          const int r = tirer(n + 1);
          t.Inserer(v, r, false);
          m.InsererIndice(v, r == n ? m.Dernier() + 1 : m.Indices()[r]);
          break;
        }
        case 6: {
          const int r = tirer(n);
          EXPECT_FALSE(t.SupprimerEtDecaler(r, false));
          m.Retirer(m.Indices()[r]);
          break;
        }
        case 7: {
          const int a = tirer(n), b = tirer(n);
          t.Echanger(a, b, false);
          const int ia = m.Indices()[a], ib = m.Indices()[b];
          // Both values are read before either write, or the second cell would get back its own
          // value.
          const std::uint32_t va = m.valeurs[ia], vb = m.valeurs[ib];
          m.Ecrire(vb, ia);
          m.Ecrire(va, ib);
          break;
        }
        case 8: {
          const int a = tirer(n), b = tirer(n);
          t.Deplacer(a, b, false);
          if (a != b) {
            const int d = m.Indices()[a];
            int arrivee = m.Indices()[b];
            const std::uint32_t val = m.valeurs[d];
            m.Retirer(d);
            // Retirer has moved everything above d down by one, the destination included.
            if (arrivee > d) --arrivee;
            m.InsererIndice(val, arrivee);
          }
          break;
        }
        case 9:
          t.Compacter();
          m.Compacter();
          break;
        case 10: {
          const bool trie = tirer(3) != 0;
          t.SetToujoursTrie(trie);
          m.SetTrie(trie);
          break;
        }
        case 11: {
          const bool inverse = tirer(2) == 0;
          t.SetTriInverse(inverse);
          m.SetInverse(inverse);
          break;
        }
        case 12: {
          const bool doublons = tirer(3) == 0;
          t.SetAvecDoublons(doublons);
          m.SetDoublons(doublons);
          break;
        }
        case 13: {
          // While sorted, the index skips at least one cell after the last element, so the hole
          // surely ends the sorting; a write inside could break the order with the flag still set.
          // Otherwise any index up to Total() + 8 may be drawn, growth included.
          const int i = m.trie ? m.Dernier() + 2 + tirer(5) : tirer(m.Total() + 9);
          t.EcrireCellule(v, i);
          m.Ecrire(v, i);
          break;
        }
        case 14: {
          const int i = tirer(m.Total());
          t.Liberer(i, true);
          m.Liberer(i);
          break;
        }
        default: {
          int rang;
          const bool trouve = t.Chercher(v, rang, DepartRecherche);
          ASSERT_EQ(trouve, m.Rang(v) >= 0) << etape;
          // Sorted, a miss must give the insertion rank, and a hit may give any of the equal
          // elements. Unsorted, the rank must be the first equal one, or -1.
          if (m.trie) {
            if (!trouve)
              ASSERT_EQ(rang, m.Avant(v)) << etape;
            else
              ASSERT_EQ(t.Element(rang), v) << etape;
          } else {
            ASSERT_EQ(rang, m.Rang(v)) << etape;
          }
          break;
        }
      }
      Comparer(t, m, etape);
      // Stops at the first difference; later steps would start from two different states.
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace zem
