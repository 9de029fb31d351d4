// The orders of a list's named columns: declaring, showing and hiding,
// moving in the column order and by dragging a shown column, the entry order.

#include <gtest/gtest.h>

#include <vector>

#include "framework/controles/OrdresColonnes.h"

namespace zem {
namespace {

std::vector<int> Ordre(const TOrdresColonnes& o) {
  std::vector<int> r;
  for (int p = 1; o.NumeroDansOrdre(p) > 0; ++p) r.push_back(o.NumeroDansOrdre(p));
  return r;
}

std::vector<int> Affichage(const TOrdresColonnes& o) {
  std::vector<int> r;
  for (int p = 1; p <= o.NombreAffichees(); ++p) r.push_back(o.NumeroAffiche(p));
  return r;
}

// Columns 1 to n declared, those of `cachees` hidden.
void Declarer(TOrdresColonnes& o, int n, std::vector<int> cachees = {}) {
  for (int i = 0; i < n; ++i) o.Ajouter();
  for (int c : cachees) o.Afficher(c, false);
}

TEST(OrdresColonnes, DeclaringShowsAtTheEnd) {
  TOrdresColonnes o;
  EXPECT_FALSE(o.Crees());
  Declarer(o, 3);
  EXPECT_TRUE(o.Crees());
  EXPECT_EQ(Ordre(o), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Affichage(o), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(o.OrdreSaisie(2), 2);
  EXPECT_EQ(o.NumeroAffiche(4), -1);
  EXPECT_EQ(o.PositionAffichage(9), 0);
}

TEST(OrdresColonnes, HidingAndShowingKeepTheColumnOrder) {
  TOrdresColonnes o;
  Declarer(o, 3);
  EXPECT_TRUE(o.Afficher(2, false));
  EXPECT_EQ(Affichage(o), (std::vector<int>{1, 3}));
  EXPECT_EQ(o.PositionAffichage(2), 0);
  EXPECT_FALSE(o.Afficher(2, false));  // already hidden: no change
  EXPECT_TRUE(o.Afficher(2, true));    // back between its neighbours
  EXPECT_EQ(Affichage(o), (std::vector<int>{1, 2, 3}));
  // A column with no shown column before it goes first.
  o.Afficher(1, false);
  o.Afficher(2, false);
  EXPECT_TRUE(o.Afficher(2, true));
  EXPECT_EQ(Affichage(o), (std::vector<int>{2, 3}));
  EXPECT_FALSE(o.Afficher(7, true));  // never declared
}

TEST(OrdresColonnes, MovingInTheColumnOrder) {
  struct Cas {
    const char* nom;
    std::vector<int> cachees;
    int numero, position;
    std::vector<int> ordre, affichage;
  } cas[] = {
      {"past a shown one towards the end", {}, 1, 3, {2, 3, 1, 4}, {2, 3, 1, 4}},
      {"past a shown one towards the start", {}, 4, 2, {1, 4, 2, 3}, {1, 4, 2, 3}},
      {"past a hidden one only", {2}, 1, 2, {2, 1, 3, 4}, {1, 3, 4}},
      {"past hidden and shown ones", {2}, 1, 3, {2, 3, 1, 4}, {3, 1, 4}},
      {"a hidden one moves in the column order only", {2}, 2, 4, {1, 3, 4, 2}, {1, 3, 4}},
      {"beyond the end: last", {}, 2, 9, {1, 3, 4, 2}, {1, 3, 4, 2}},
      {"to its own place", {}, 3, 3, {1, 2, 3, 4}, {1, 2, 3, 4}},
  };
  for (const Cas& c : cas) {
    TOrdresColonnes o;
    Declarer(o, 4, c.cachees);
    EXPECT_TRUE(o.Deplacer(c.numero, c.position)) << c.nom;
    EXPECT_EQ(Ordre(o), c.ordre) << c.nom;
    EXPECT_EQ(Affichage(o), c.affichage) << c.nom;
  }
  // Position 0 does nothing at all.
  TOrdresColonnes o;
  Declarer(o, 2);
  EXPECT_FALSE(o.Deplacer(1, 0));
  EXPECT_EQ(Ordre(o), (std::vector<int>{1, 2}));
}

TEST(OrdresColonnes, DraggingAShownColumn) {
  TOrdresColonnes o;
  Declarer(o, 4, {2});       // shown: 1 3 4
  o.DeplacerAffichee(0, 2);  // column 1 dragged after column 4
  EXPECT_EQ(Affichage(o), (std::vector<int>{3, 4, 1}));
  EXPECT_EQ(Ordre(o), (std::vector<int>{2, 3, 4, 1}));
  o.DeplacerAffichee(2, 0);  // and back to the front: first of the column order
  EXPECT_EQ(Affichage(o), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(Ordre(o), (std::vector<int>{1, 2, 3, 4}));
}

TEST(OrdresColonnes, EntryOrderAndEmptying) {
  TOrdresColonnes o;
  Declarer(o, 3);
  o.SetOrdreSaisie(3, 1);
  o.SetOrdreSaisie(1, 8);  // beyond the count: the last rank
  EXPECT_EQ(o.OrdreSaisie(1), 3);
  EXPECT_EQ(o.OrdreSaisie(2), 2);
  EXPECT_EQ(o.OrdreSaisie(3), 1);
  EXPECT_EQ(o.OrdreSaisie(4), -1);
  o.Afficher(2, false);
  o.Vider();
  EXPECT_TRUE(o.Crees());  // the orders stay, empty
  EXPECT_EQ(o.Nombre(), 0);
  EXPECT_EQ(o.NombreAffichees(), 0);
  EXPECT_EQ(o.OrdreSaisie(1), -1);
  EXPECT_EQ(o.Ajouter(), 1);
}

}  // namespace
}  // namespace zem
