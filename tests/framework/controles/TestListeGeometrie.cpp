// The geometry of a list along one direction: fixed cells at the start, the
// scrolled cells shown, fixed cells at the end, the cell under a point,
// blocks of cells and the largest first scrolled cell.

#include <gtest/gtest.h>

#include <vector>

#include "framework/controles/ListeGeometrie.h"

namespace zem {
namespace {

using namespace ListeGeometrie;

// Ten columns of 20 pixels and lines of 1: one fixed at the left, the first
// scrolled one shown given.
TAxeGrille Colonnes(int premier, int fixesFin = 0,
                    const std::vector<std::int32_t>* tailles = nullptr) {
  TAxeGrille a;
  a.Nombre = 10;
  a.Fixes = 1;
  a.FixesFin = fixesFin;
  a.Premier = premier;
  a.LargeurLigne = 1;
  a.TailleDefaut = 20;
  a.Tailles = tailles;
  return a;
}

TEST(ListeGeometrie, LimitsOfADirection) {
  struct Cas {
    const char* nom;
    int premier, fixesFin, client, fin;
    bool plusLigne;
    TInfosAxe attendu;  // LargeurLigne, LimiteFixe, LimiteFin, TailleClient, LimiteGrille,
                        // DerniereVisible, LimiteVisible
  } cas[] = {
      // 21 + 4 whole columns of 21 = 105; the fifth passes 110: the grid goes to the client width.
      {"débordement", 1, 0, 110, 110, false, {1, 21, 110, 110, 110, 4, 105}},
      // Everything fits: the grid ends after the last column.
      {"tout tient", 1, 0, 400, 400, false, {1, 21, 400, 400, 210, 9, 210}},
      // Two right columns take 42 off the end.
      {"colonnes à droite", 1, 2, 400, 400, false, {1, 21, 358, 400, 168, 7, 168}},
      // Rows: a row is shown whole while its end stays within the client size plus a line.
      {"lignes", 3, 0, 64, 64, true, {1, 21, 64, 64, 64, 4, 63}},
      // Scrolled further: the first row shown is 8, two fit.
      {"défilé", 8, 0, 64, 64, true, {1, 21, 64, 64, 63, 9, 63}},
  };
  for (const Cas& c : cas) {
    const TInfosAxe i = Calculer(Colonnes(c.premier, c.fixesFin), c.client, c.fin, c.plusLigne);
    EXPECT_EQ(i.LimiteFixe, c.attendu.LimiteFixe) << c.nom;
    EXPECT_EQ(i.LimiteFin, c.attendu.LimiteFin) << c.nom;
    EXPECT_EQ(i.LimiteGrille, c.attendu.LimiteGrille) << c.nom;
    EXPECT_EQ(i.DerniereVisible, c.attendu.DerniereVisible) << c.nom;
    EXPECT_EQ(i.LimiteVisible, c.attendu.LimiteVisible) << c.nom;
  }
}

TEST(ListeGeometrie, RightColumnsTakeRoomOnlyWhileTheyLeaveSome) {
  // 60 pixels: the fixed column takes 21, the first right column 21, the
  // second would leave nothing and stays out.
  const TInfosAxe i = Calculer(Colonnes(1, 2), 60, 60, false);
  EXPECT_EQ(i.LimiteFin, 39);
}

TEST(ListeGeometrie, CellUnderAPoint) {
  const TAxeGrille a = Colonnes(3, 2);
  const TInfosAxe i = Calculer(a, 200, 200, false);  // right columns 8, 9 from 158
  struct Cas {
    int x, attendu;
  } cas[] = {
      {0, 0},    {20, 0},                        // the fixed column, its line included
      {21, 3},   {41, 3},                        // scrolled from column 3
      {42, 4},   {125, 7},                       // the last scrolled column ends at 126
      {130, -1}, {157, -1},                      // the band left before the right columns
      {158, 8},  {178, 8},  {179, 9}, {199, 9},  // the right columns from 158
      {200, -1}, {-1, -1},
  };
  for (const Cas& c : cas) EXPECT_EQ(CelluleEn(a, i, c.x), c.attendu) << c.x;
}

TEST(ListeGeometrie, StartOfACell) {
  const TAxeGrille a = Colonnes(3, 2);
  const TInfosAxe i = Calculer(a, 200, 200, false);
  struct Cas {
    int cellule, attendu;
  } cas[] = {
      {0, 0},   {1, -1},  {2, -1},  // scrolled out to the left
      {3, 21},  {7, 105},           // the scrolled ones from the fixed limit
      {8, 158}, {9, 179},           // the right ones from the right limit
      {10, -1},
  };
  for (const Cas& c : cas) EXPECT_EQ(Debut(a, i, c.cellule), c.attendu) << c.cellule;
}

TEST(ListeGeometrie, VisiblePartOfABlock) {
  const TAxeGrille a = Colonnes(3);
  const TInfosAxe i = Calculer(a, 110, 110, false);  // columns 3 to 6 whole, 7 partly
  struct Cas {
    int premier, dernier;
    bool visible;
    int debut, fin;
  } cas[] = {
      {3, 3, true, 21, 42},   // one cell: its width and one line
      {0, 0, true, 0, 21},    // the fixed one
      {1, 2, false, 0, 0},    // scrolled out
      {1, 4, true, 21, 63},   // starts before the first shown: from it
      {5, 9, true, 63, 111},  // ends after the last whole one: on the next one, cut at the client
      {8, 9, false, 0, 0},    // starts after the next one
      {4, 3, false, 0, 0},    // reversed
  };
  for (const Cas& c : cas) {
    int d = 0, f = 0;
    EXPECT_EQ(Bloc(a, i, c.premier, c.dernier, d, f), c.visible) << c.premier << ".." << c.dernier;
    if (c.visible) {
      EXPECT_EQ(d, c.debut) << c.premier;
      EXPECT_EQ(f, c.fin) << c.premier;
    }
  }
}

TEST(ListeGeometrie, LargestFirstCell) {
  // Rows of 20 and 40 pixels in a client of 100 + a line: from the end, the
  // last rows that fit.
  const std::vector<std::int32_t> hauteurs = {20, 20, 20, 20, 20, 20, 20, 40, 20, 20};
  TAxeGrille a = Colonnes(1, 0, &hauteurs);
  const TInfosAxe i = Calculer(a, 100, 100, true);
  // Under the 21 of the title row: rows 8 and 9 take 42, row 7 would take 41 more.
  EXPECT_EQ(PremierMaximal(a, i, true), 8);
  // Rows 4 to 6 take 63; row 3 would end at 105.
  EXPECT_EQ(PremierPourDernier(a, i, 6, true), 4);
  // Never below the fixed count.
  EXPECT_EQ(PremierPourDernier(a, i, 1, true), 1);
}

TEST(ListeGeometrie, CostsTheCellsShownNotTheGrid) {
  // A grid of a hundred million rows answers as fast as a small one.
  TAxeGrille a = Colonnes(50000000);
  a.Nombre = 100000000;
  const TInfosAxe i = Calculer(a, 400, 400, true);
  EXPECT_EQ(i.DerniereVisible, 50000000 + 17);
  EXPECT_EQ(CelluleEn(a, i, 300), 50000000 + 13);
  EXPECT_EQ(PremierMaximal(a, i, true), 100000000 - 18);
  EXPECT_EQ(Debut(a, i, 90000000), -1);
}

}  // namespace
}  // namespace zem
