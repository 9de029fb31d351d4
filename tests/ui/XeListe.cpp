// The list control's core: sizes and their faults, the selection set, the
// painting walk through the owner (only the rows shown), colours of cells,
// requests refused by the options, new contents and scrolling.

#include <gtest/gtest.h>

#include <QScrollBar>

#include "XeEvenements.h"
#include "XeListeOutils.h"
#include "framework/Traduction.h"

namespace zem {
namespace {

using tests::ListeAffichee;

std::string MessageErreurListe(const std::function<void()>& action) {
  try {
    action();
  } catch (const EInvalidListOperation& e) {
    return e.what();
  }
  return "";
}

TEST(ZemCustomList, SizesAndTheirFaults) {
  TZemDrawList l;
  const char* indice = "Indice de grille hors limites";
  const char* colonnes = "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes";
  const char* lignes = "Le nombre de lignes fixes doit être inférieur au nombre de lignes";
  struct Cas {
    const char* nom;
    std::function<void(TZemDrawList&)> action;
    std::string attendu;
  } cas[] = {
      {"fixed columns negative", [](TZemDrawList& x) { x.SetFixedCols(-1); }, indice},
      {"fixed columns = count", [](TZemDrawList& x) { x.SetFixedCols(5); }, colonnes},
      {"fixed + right = count by the fixed",
       [](TZemDrawList& x) {
         x.SetRightFixedCols(1);
         x.SetFixedCols(4);
       },
       colonnes},
      {"right + fixed = count by the right", [](TZemDrawList& x) { x.SetRightFixedCols(4); }, ""},
      {"right beyond", [](TZemDrawList& x) { x.SetRightFixedCols(5); }, colonnes},
      {"fixed rows = rows", [](TZemDrawList& x) { x.SetFixedRows(5); }, ""},
      {"fixed rows beyond", [](TZemDrawList& x) { x.SetFixedRows(6); }, lignes},
      {"width beyond the columns", [](TZemDrawList& x) { x.SetColWidths(5, 10); }, indice},
      {"current cell outside", [](TZemDrawList& x) { x.ChangerCelluleCourante(0, 9, true); },
       indice},
  };
  for (const Cas& c : cas) {
    TZemDrawList x;
    EXPECT_EQ(MessageErreurListe([&] { c.action(x); }), c.attendu) << c.nom;
  }
  // An array of widths never grows beyond what it can hold; the counts stay.
  l.SetColWidths(0, 30);
  EXPECT_EQ(MessageErreurListe([&] { l.SetColCount(134217726); }),
            "Grille trop grande pour l'opération");
  EXPECT_EQ(l.ColCount(), 5);
  EXPECT_EQ(l.GetColWidths(0), 30);
}

TEST(ZemCustomList, CountsFixedCountsAndDefaults) {
  TZemDrawList l;
  EXPECT_EQ(l.size(), QSize(320, 120));
  EXPECT_EQ(l.GetColWidths(99), 64);  // beyond the columns: the default
  l.SetColCount(1);                   // the fixed column would be all of it
  EXPECT_EQ(l.FixedCols(), 0);
  l.SetColCount(3);
  l.SetFixedCols(1);
  l.SetRightFixedCols(1);
  l.SetColCount(0);
  EXPECT_EQ(l.FixedCols(), 0);
  EXPECT_EQ(l.RightFixedCols(), 0);
  // RowCount set to its value changes nothing but is still told.
  int changements = 0;
  l.OnRowCountChanged = [&](TZemCustomList&) { ++changements; };
  l.SetRowCount(l.RowCount());
  l.SetRowCount(l.RowCount());
  EXPECT_EQ(changements, 2);
  // Raising the smallest width raises the narrower ones and the default.
  TZemDrawList m;
  m.SetColWidths(1, 8);
  m.SetColWidths(2, 40);
  m.SetDefaultMinColWidth(70);
  EXPECT_EQ(m.DefaultColWidth(), 70);
  EXPECT_EQ(m.GetColWidths(1), 70);
  EXPECT_EQ(m.GetColWidths(2), 70);
  m.SetColWidths(3, 2);  // never below the smallest width
  EXPECT_EQ(m.GetColWidths(3), 70);
  // New creation rows bring a title row.
  TZemDrawList n;
  n.SetFixedRows(0);
  n.SetZemOptions({AvecCreation});
  EXPECT_EQ(n.FixedRows(), 1);
  n.SetZemOptions({SansSelection, AvecMultiSelec});
  EXPECT_FALSE(n.ZemOptions().Contient(AvecMultiSelec));
}

TEST(ZemCustomList, SelectionSet) {
  TZemDrawList l;
  EXPECT_EQ(l.LigneSelectionnee(1), 0);  // never filled
  EXPECT_TRUE(l.SelectionnerLigne(7));
  EXPECT_TRUE(l.SelectionnerLigne(3));
  EXPECT_FALSE(l.SelectionnerLigne(7));
  EXPECT_EQ(l.LigneSelectionnee(1), 3);
  EXPECT_EQ(l.LigneSelectionnee(2), 7);
  EXPECT_TRUE(l.EstSelectionnee(7));
  EXPECT_TRUE(l.DeselectionnerLigne(3));
  EXPECT_FALSE(l.DeselectionnerLigne(3));
  EXPECT_TRUE(l.DeselectionnerLigne(7));
  EXPECT_EQ(l.NombreLignesSelectionnees(), 0);
  EXPECT_EQ(l.LigneSelectionnee(1), 0);  // emptied row by row
  EXPECT_FALSE(l.EstSelectionnee(7));
}

TEST(ZemCustomList, PaintingWalksOnlyTheRowsShown) {
  ListeAffichee<> a(100000);
  auto& p = a.Proprietaire;
  p.Oublier();
  a.Image();
  // Without right columns: two walks (left fixed columns, scrolled columns),
  // each over the same rows shown, the cursor saved and restored around each.
  ASSERT_EQ(p.Parcours.size(), 2u);
  EXPECT_EQ(p.Sauvegardes, 2);
  EXPECT_EQ(p.Restaurations, 2);
  const int hauteur = a.Vue()->height();
  const int montrees = (hauteur - 19 + 18) / 19;  // under the title row, rows of 18 + a line
  EXPECT_EQ(p.Parcours[0], p.Parcours[1]);
  ASSERT_EQ(static_cast<int>(p.Parcours[0].size()), montrees);
  EXPECT_EQ(p.Parcours[0].front(), 1);
  EXPECT_EQ(p.Parcours[0].back(), montrees);
  // Scrolled far down, still only the rows shown.
  a.Liste->SetTopRow(50000);
  p.Oublier();
  a.Image();
  ASSERT_EQ(p.Parcours.size(), 2u);
  EXPECT_EQ(p.Parcours[0].front(), 50000);
  EXPECT_EQ(static_cast<int>(p.Parcours[0].size()), montrees);
  // Right columns add a third walk.
  a.Liste->SetRightFixedCols(1);
  p.Oublier();
  a.Image();
  EXPECT_EQ(p.Parcours.size(), 3u);
}

TEST(ZemCustomList, ColoursOfCells) {
  ListeAffichee<> a(20);
  TZemDrawList& l = *a.Liste;
  l.SetColor(clWhite);
  l.SetFixedColor(clSilver);
  l.SelectionnerLigne(2);
  l.SetZemOptions({AvecMultiSelec, AvecCreation});
  l.SetFixedRows(2);  // a title row and the creation row
  l.SetCreateColor(0x80FFFF);
  const QImage i = a.Image();
  auto couleur = [&](int col, int row) { return DepuisQColor(i.pixelColor(a.Centre(col, row))); };
  EXPECT_EQ(couleur(1, 0), CouleurVersRGB(clSilver));  // a title cell
  EXPECT_EQ(couleur(0, 1), 0x80FFFFu);                 // the creation row, fixed column too
  EXPECT_EQ(couleur(2, 1), 0x80FFFFu);
  EXPECT_EQ(couleur(2, 3), CouleurVersRGB(clHighlight));  // data row 2, selected
  EXPECT_EQ(couleur(0, 3), CouleurVersRGB(clSilver));     // its fixed column keeps its colour
  EXPECT_EQ(couleur(2, 2), CouleurVersRGB(clWhite));
  // No row painted selected without selection, whatever the set holds.
  l.SetZemOptions({SansSelection});
  EXPECT_EQ(DepuisQColor(a.Image().pixelColor(a.Centre(2, 3))), CouleurVersRGB(clWhite));
}

TEST(ZemCustomList, BandBeforeTheRightColumnsTakesTheBackground) {
  ListeAffichee<> a(3, 400, 200);
  TZemDrawList& l = *a.Liste;
  l.SetRightFixedCols(1);
  l.ModeSkin = true;
  l.SetCouleurFond(0x00FF00);
  TInfosDessinListe I;
  l.CalculerInfosDessin(I);
  ASSERT_LT(I.Horz.LimiteGrille, I.Horz.LimiteFin);  // the scrolled columns all fit
  const QImage image = a.Image();
  const int x = (I.Horz.LimiteGrille + I.Horz.LimiteFin) / 2;
  EXPECT_EQ(DepuisQColor(image.pixelColor(x, 30)), 0x00FF00u);
  // Below the last row, across the whole width.
  EXPECT_EQ(DepuisQColor(image.pixelColor(10, a.Vue()->height() - 3)), 0x00FF00u);
}

TEST(ZemCustomList, RequestsRefusedByTheOptions) {
  TZemDrawList l;
  l.SetFixedRows(1);
  int demandes = 0;
  auto oui = [&](TZemCustomList&, TListCoord) {
    ++demandes;
    return true;
  };
  l.SurRequeteSelection = l.SurRequeteCreation = l.SurRequeteModification =
      l.SurRequeteSuppression = l.SurRequeteDeplacement = oui;
  struct Cas {
    const char* nom;
    TZemOptions options;
    std::function<bool(TZemDrawList&)> requete;
    bool attendu;
    int demandes;
  } cas[] = {
      {"selection",
       {},
       [](TZemDrawList& x) {
         return x.RequeteSelection({1, 2});
       },
       true,
       1},
      {"selection of a title",
       {},
       [](TZemDrawList& x) {
         return x.RequeteSelection({1, 0});
       },
       false,
       0},
      {"selection of a fixed column",
       {},
       [](TZemDrawList& x) {
         return x.RequeteSelection({0, 2});
       },
       false,
       0},
      {"selection without",
       {SansSelection},
       [](TZemDrawList& x) {
         return x.RequeteSelection({1, 2});
       },
       false,
       0},
      {"creation",
       {AvecCreation},
       [](TZemDrawList& x) {
         return x.RequeteCreation({1, 0});
       },
       true,
       1},
      {"creation on a data row",
       {AvecCreation},
       [](TZemDrawList& x) {
         return x.RequeteCreation({1, 2});
       },
       false,
       0},
      {"creation without",
       {},
       [](TZemDrawList& x) {
         return x.RequeteCreation({1, 0});
       },
       false,
       0},
      {"modification",
       {AvecModification},
       [](TZemDrawList& x) {
         return x.RequeteModification({1, 2});
       },
       true,
       1},
      {"modification without",
       {},
       [](TZemDrawList& x) {
         return x.RequeteModification({1, 2});
       },
       false,
       0},
      {"deletion",
       {AvecSuppression},
       [](TZemDrawList& x) {
         return x.RequeteSuppression({1, 2});
       },
       true,
       1},
      {"deletion of a fixed cell",
       {AvecSuppression},
       [](TZemDrawList& x) {
         return x.RequeteSuppression({0, 2});
       },
       false,
       0},
      {"move",
       {AvecDeplacement},
       [](TZemDrawList& x) {
         return x.RequeteDeplacement({1, 2});
       },
       true,
       1},
      {"move without",
       {},
       [](TZemDrawList& x) {
         return x.RequeteDeplacement({1, 2});
       },
       false,
       0},
  };
  for (const Cas& c : cas) {
    l.SetZemOptions(c.options);
    demandes = 0;
    EXPECT_EQ(c.requete(l), c.attendu) << c.nom;
    EXPECT_EQ(demandes, c.demandes) << c.nom;
  }
  // The owner's refusal.
  l.SetZemOptions({});
  l.SurRequeteSelection = [](TZemCustomList&, TListCoord) { return false; };
  EXPECT_FALSE(l.RequeteSelection({1, 2}));
}

TEST(ZemCustomList, NewContentAndScrolling) {
  ListeAffichee<> a(1000);
  TZemDrawList& l = *a.Liste;
  int hautChange = 0;
  std::vector<TListCoord> avant;
  l.OnTopLeftChanged = [&](TZemCustomList&) { ++hautChange; };
  l.OnPreTopLeftChanged = [&](TZemCustomList&, const TListCoord& ancien, const TListCoord&) {
    avant.push_back(ancien);
  };
  // A new content shown from its 500th row.
  l.InitialiserLignes(1000, 0, 500);
  EXPECT_EQ(l.TopRow(), 500);
  EXPECT_EQ(hautChange, 1);
  ASSERT_EQ(avant.size(), 1u);
  EXPECT_EQ(avant[0].Y, 1);
  EXPECT_EQ(l.verticalScrollBar()->value(), 499);
  // Mode 2 brings the selection into view.
  l.SelectionnerLigne(20);
  l.InitialiserLignes(1000, 2, 0);
  EXPECT_EQ(l.TopRow(), 20);
  // A content that shrinks below the first row shown comes back to its rows.
  l.SetTopRow(900);
  l.InitialiserLignes(30, 0, 0);
  EXPECT_LT(l.TopRow(), 31);
  a.Proprietaire.Oublier();
  a.Image();
  ASSERT_FALSE(a.Proprietaire.Parcours.empty());
  EXPECT_FALSE(a.Proprietaire.Parcours[0].empty());
}

TEST(ZemCustomList, BringingACellIntoView) {
  ListeAffichee<> a(100);
  TZemDrawList& l = *a.Liste;
  l.SetTopRow(50);
  l.RendreCelluleVisible({1, 49});
  EXPECT_EQ(l.TopRow(), 49);
  // Under a creation row the row just above the first one shown is left alone.
  l.SetZemOptions({AvecCreation, AvecMultiSelec});
  l.SetTopRow(50);
  l.RendreCelluleVisible({1, 49});
  EXPECT_EQ(l.TopRow(), 50);
  l.RendreCelluleVisible({1, 40});
  EXPECT_EQ(l.TopRow(), 40);
  // A row below the last one shown becomes the last one shown.
  l.RendreCelluleVisible({1, 90});
  EXPECT_EQ(l.VisibleRowCount() + l.TopRow() - 1, 90);
}

// A list scrolled while it was small and then grown leaves no blank below
// its last row while rows are hidden above: its first rows come back.
TEST(ZemCustomList, AGrownListShowsNoBlankBelowItsLastRow) {
  ListeAffichee<> a(15, 300, 60);
  TZemDrawList& l = *a.Liste;
  l.RendreCelluleVisible({1, 12});
  ASSERT_GT(l.TopRow(), 5);
  l.setGeometry(0, 0, 300, 400);
  a.Fenetre.resize(300, 400);
  QApplication::processEvents();
  EXPECT_EQ(l.TopRow(), l.FixedRows());
  EXPECT_EQ(l.verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace zem
