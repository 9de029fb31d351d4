// The timetable grid and its skinned form: layout, cells under points,
// scrolling, line kinds, titles, selection, the mouse over the cell panel,
// and the skin's colours.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>
#include <string>
#include <vector>

#include "XeEvenements.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {
namespace {

using namespace tests;

// A day grid of 6 days x 20 places shown in a window.
struct GrilleAffichee {
  QWidget Fenetre;
  TXeCustomGrille* G;
  std::vector<std::string> Cellules;  // "c:r" painted

  explicit GrilleAffichee(int largeur = 341, int hauteur = 241) {
    G = new TXeCustomGrille(&Fenetre);
    G->SetEpaisseurTitreColonnes(20);
    G->SetEpaisseurTitreLignes(40);
    G->SetColCount(6);
    G->SetRowCount(20);
    G->OnDrawCell = [this](TCustomGrille&, int c, int r, const QRect&) {
      Cellules.push_back(std::to_string(c) + ":" + std::to_string(r));
    };
    G->setGeometry(0, 0, largeur, hauteur);
    Fenetre.resize(largeur + 10, hauteur + 10);
    Fenetre.show();
    QApplication::processEvents();
  }
  QWidget* Panneau() const { return G->PanneauCellules(); }
};

TEST(TCustomGrille, LayoutShowsTheVisibleCells) {
  GrilleAffichee a;
  TCustomGrille& g = *a.G;
  // Everything shown: the cells share the room left by the titles.
  EXPECT_EQ(g.ColWidth(), (341 - 40 - 1) / 6);
  EXPECT_EQ(g.RowHeight(), (241 - 20 - 1) / 20);
  EXPECT_EQ(a.Panneau()->geometry(), QRect(40, 20, 6 * g.ColWidth() + 1, 20 * g.RowHeight() + 1));
  auto* h = g.findChild<QScrollBar*>(QStringLiteral("BarreHorizontale"));
  auto* v = g.findChild<QScrollBar*>(QStringLiteral("BarreVerticale"));
  EXPECT_FALSE(h->isVisible());
  EXPECT_FALSE(v->isVisible());
  // Fewer cells shown than the grid holds: bars, and the margins kept.
  g.SetMargeDroite(4);
  g.SetMargeBasse(6);
  g.SetVisibleCol(3);
  g.SetVisibleRow(10);
  EXPECT_TRUE(h->isVisible());
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(g.ColWidth(), (341 - 40 - 4 - 17 - 1) / 3);
  EXPECT_EQ(g.RowHeight(), (241 - 20 - 6 - 17 - 1) / 10);
  EXPECT_EQ(h->maximum(), 3);
  EXPECT_EQ(v->maximum(), 10);
  // Never below the minimum sizes.
  g.SetMinRowHeight(30);
  EXPECT_EQ(g.RowHeight(), 30);
}

// A column title among empty ones (a day's name over the middle of its
// places) may spread as far on both sides as both stay empty.
TEST(TCustomGrille, EmptyTitlesAroundATitle) {
  struct Cas {
    std::vector<std::string> titres;
    int indice, libres;
  } cas[] = {
      {{"", "", "Lundi", "", "", "", "", "Mardi", "", ""}, 2, 2},
      {{"", "", "Lundi", "", "", "", "", "Mardi", "", ""}, 7, 2},
      {{"", "Lundi", "", "", "", "", "Mardi", ""}, 6, 1},
      {{"Lundi", "Mardi", "Mercredi"}, 1, 0},
      {{"Lundi", "", ""}, 0, 0},
      {{"", "Lundi", ""}, 3, 0},
      {{"", "Lundi", ""}, -1, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(vclgrill::TitresVidesAutour(c.titres, c.indice), c.libres) << c.indice;
}

// A title too wide for its box keeps its start and its end: broken over two
// lines where the box is tall enough and the title breaks, else cut in its
// middle with an ellipsis.
TEST(TCustomGrille, ATitleTooWideKeepsItsStartAndItsEnd) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  police.setBold(true);
  const QFontMetrics m(police);
  const QString nom = QStringLiteral("Lefèvre-Dupré");
  const int large = m.horizontalAdvance(nom) + 2;
  const int moitie = std::max(m.horizontalAdvance(QStringLiteral("Lefèvre-")),
                              m.horizontalAdvance(QStringLiteral("Dupré"))) + 2;
  const int deuxLignes = 2 * m.lineSpacing() + 2;
  struct Cas {
    const char* quoi;
    QSize boite;
    bool entier, coupe;
    int options;
  } cas[] = {
      {"fits on its line", QSize(large, m.height()), true, false, 0},
      {"broken after its hyphen", QSize(moitie, deuxLignes), true, false, Qt::TextWordWrap},
      {"one line only: cut in its middle", QSize(moitie, m.height()), false, true, 0},
      {"narrower than its halves: cut in its middle", QSize(moitie / 2, deuxLignes), false, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const vclgrill::TTitreAjuste t = vclgrill::AjusterTitre(m, nom, c.boite);
    EXPECT_EQ(t.Texte == nom, c.entier);
    EXPECT_EQ(t.Options, c.options);
    if (c.coupe) {
      const qsizetype points = t.Texte.indexOf(QChar(0x2026));
      ASSERT_GE(points, 0) << DepuisQString(t.Texte);
      EXPECT_TRUE(nom.startsWith(t.Texte.left(points))) << DepuisQString(t.Texte);
      EXPECT_TRUE(nom.endsWith(t.Texte.mid(points + 1))) << DepuisQString(t.Texte);
      EXPECT_LE(m.horizontalAdvance(t.Texte), c.boite.width());
    }
  }
}

// An hour a little wider than its row's box takes the whole band of the row
// titles rather than being cut to "0…0"; a title wider than the band is
// still cut there.
TEST(TCustomGrille, ARowTitleTakesTheWholeBandBeforeBeingCut) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  const QFontMetrics m(police);
  const QString heure = QStringLiteral("08h00");
  const int large = m.horizontalAdvance(heure);
  const int gauche = 2, epaisseur = large + 4;
  const QRect etroite(gauche + 2, 50, large - 2, 20);
  const QRect bande(gauche, 50, epaisseur - 1, 20);
  EXPECT_EQ(vclgrill::BoiteTitreLigne(m, heure, etroite, gauche, epaisseur), bande);
  const QRect assez(gauche + 2, 50, large + 1, 20);
  EXPECT_EQ(vclgrill::BoiteTitreLigne(m, heure, assez, gauche, epaisseur), assez);
  EXPECT_EQ(vclgrill::BoiteTitreLigne(m, heure, QRect(), gauche, epaisseur), QRect())
      << "a row out of view stays out";
  // In the band the hour is whole; a longer title is cut in its middle there.
  EXPECT_EQ(vclgrill::AjusterTitre(m, heure, bande.size()).Texte, heure);
  const QString longue = QStringLiteral("Séquence 10");
  EXPECT_NE(vclgrill::AjusterTitre(
                m, longue, vclgrill::BoiteTitreLigne(m, longue, etroite, gauche, epaisseur).size())
                .Texte,
            longue);
}

TEST(TCustomGrille, CellsUnderPointsAndZones) {
  GrilleAffichee a;
  TCustomGrille& g = *a.G;
  g.SetVisibleRow(10);
  g.SetCoinHautGauche({0, 4});
  for (TListCoord c : {TListCoord{0, 4}, TListCoord{5, 13}, TListCoord{2, 9}}) {
    const QRect r = g.RectCellule(c);
    EXPECT_EQ(g.CelluleDuPoint(r.center()), c);
    EXPECT_EQ(g.CelluleDuPoint(r.topLeft()), c);
    EXPECT_EQ(g.CelluleDuPoint(r.bottomRight()), c);
  }
  EXPECT_EQ(g.CelluleDuPoint({-1, 3}), (TListCoord{-1, -1}));
  EXPECT_EQ(g.CelluleDuPoint({3, 10 * g.RowHeight() + 2}), (TListCoord{-1, -1}));  // below
  // A zone from a rectangle; its corners kept within the cells shown.
  const QRect r1 = g.RectCellule({1, 5}), r2 = g.RectCellule({3, 7});
  EXPECT_EQ(g.ZoneDuRect(QRect(r2.center(), r1.center()).normalized()), (TGrilleZone{1, 5, 3, 7}));
  EXPECT_EQ(g.ZoneDuRect(QRect(-50, -50, 5000, 5000)), (TGrilleZone{0, 4, 5, 13}));
  EXPECT_EQ(g.RectZone({1, 5, 3, 7}), QRect(r1.topLeft(), r2.bottomRight()));
  struct Cas {
    QRect a, b, englobant;
  } cas[] = {
      {QRect(0, 0, 10, 10), QRect(5, 5, 10, 10), QRect(0, 0, 15, 15)},
      {QRect(20, 0, 5, 5), QRect(0, 30, 5, 5), QRect(0, 0, 25, 35)},
      {QRect(2, 2, 4, 4), QRect(3, 3, 1, 1), QRect(2, 2, 4, 4)},
  };
  for (const Cas& c : cas) EXPECT_EQ(vclgrill::RectEnglobant(c.a, c.b), c.englobant);
}

TEST(TCustomGrille, ScrollingZonesIntoView) {
  GrilleAffichee a;
  struct TGrilleComptee : TXeCustomGrille {
    using TXeCustomGrille::TXeCustomGrille;
    int Deplacements = 0;
    void TopLeftChanged() override { ++Deplacements; }
  };
  auto* g = new TGrilleComptee(&a.Fenetre);
  g->setGeometry(0, 0, 300, 200);
  g->SetColCount(10);
  g->SetRowCount(30);
  g->SetVisibleCol(4);
  g->SetVisibleRow(8);
  struct Cas {
    TListCoord depart;
    TGrilleZone zone;
    TListCoord attendu;
  } cas[] = {
      {{0, 0}, {1, 2, 2, 3}, {0, 0}},        // already in view
      {{0, 0}, {5, 10, 6, 12}, {3, 5}},      // right and below: the far corner comes last
      {{5, 10}, {1, 2, 1, 2}, {1, 2}},       // left and above: the cell comes first
      {{5, 10}, {-1, 25, -1, 29}, {5, 22}},  // the columns left alone
      {{0, 0}, {2, 0, 9, 0}, {2, 0}},        // wider than the view: its start shown
      {{0, 0}, {20, 40, 20, 40}, {6, 22}},   // beyond the grid: the last cells
  };
  for (const Cas& c : cas) {
    g->SetCoinHautGauche(c.depart);
    g->RendreZoneVisible(c.zone);
    EXPECT_EQ(g->GetCoinHautGauche(), c.attendu) << c.zone.Left << "," << c.zone.Top;
  }
  const int avant = g->Deplacements;
  g->RendreCelluleVisible({6, 22});  // in view
  EXPECT_EQ(g->Deplacements, avant);
  g->findChild<QScrollBar*>(QStringLiteral("BarreVerticale"))->setValue(3);
  EXPECT_EQ(g->GetCoinHautGauche().Y, 3);
  EXPECT_EQ(g->Deplacements, avant + 1);
  // A zone shown is selected too.
  g->MontrerZone({8, 20, 9, 21});
  EXPECT_EQ(g->ZoneSelectionnee(), (TGrilleZone{8, 20, 9, 21}));
  EXPECT_EQ(g->GetCoinHautGauche(), (TListCoord{6, 14}));
}

TEST(TCustomGrille, KindsOfSeparators) {
  GrilleAffichee a;
  TCustomGrille& g = *a.G;
  // Four places an hour along the rows.
  g.SetCellulesParLigne(4);
  EXPECT_FALSE(g.SetOrientation(1));  // the groups differ: refused
  g.SetCellulesParColonne(4);
  EXPECT_TRUE(g.SetOrientation(2));
  g.SetCellulesParColonne(1);
  const int attendus[] = {0, 2, 1, 2, 0, 2, 1, 2};
  for (int r = 0; r < 8; ++r) EXPECT_EQ(g.TypeSeparateur({3, r}), attendus[r]) << r;
  // The owner decides when it answers.
  std::vector<std::string> demandes;
  g.SurRequeteSeparateurGrille = [&](TCustomGrille&, int inutilise, TListCoord c) {
    demandes.push_back(std::to_string(inutilise) + ":" + std::to_string(c.X) + ":" +
                       std::to_string(c.Y));
    return c.Y % 2 ? 2 : 0;
  };
  EXPECT_EQ(g.TypeSeparateur({1, 5}), 2);
  EXPECT_EQ(demandes.back(), "0:1:5");
  // Painting asks for each line between rows shown, along the places.
  demandes.clear();
  a.Panneau()->grab();
  EXPECT_EQ(demandes.size(), 19u);
}

TEST(TCustomGrille, TitlesPlacedByTheirAdjustment) {
  GrilleAffichee a(341, 441);
  TCustomGrille& g = *a.G;
  const int y0 = 20, x0 = 40, h = g.RowHeight(), w = g.ColWidth();
  struct Cas {
    TCadreAdjust c;
    QRect ligne2;  // where row title 2 goes
  } cas[] = {
      {caBarre, QRect(0, y0 + 2 * h - h / 2, 37, h)},
      {caLeft, QRect(2, y0 + 2 * h + 1, 35, h - 1)},
      {caCenter, QRect(2, y0 + 2 * h + 1, 35, h - 1)},
      {caRight, QRect(2, y0 + 2 * h + 1, 35, h - 1)},
  };
  for (const Cas& c : cas) {
    g.SetVertCadreAdjust(c.c);
    EXPECT_EQ(g.RectTitreLigne(2), c.ligne2) << c.c;
  }
  // On the lines there is one title more than rows.
  g.SetVertCadreAdjust(caBarre);
  EXPECT_FALSE(g.RectTitreLigne(20).isEmpty());
  g.SetVertCadreAdjust(caCenter);
  EXPECT_TRUE(g.RectTitreLigne(20).isEmpty());
  g.SetHorzCadreAdjust(caCenter);
  EXPECT_EQ(g.RectTitreColonne(1), QRect(x0 + w + 1, 0, w - 1, 20));
  g.SetHorzCadreAdjust(caBarre);
  EXPECT_EQ(g.RectTitreColonne(1), QRect(x0 + w - w / 2, 0, w, 20));
  // Titles are written where they belong: a dark title on a white band.
  g.SetTitreLignesTransparent(false);
  g.CouleurTitres = clWhite;
  g.CouleurTexteTitres = clBlack;
  std::vector<std::string> titres(20);
  titres[5] = "8h00";
  g.SetTitreLignes(titres);
  g.SetVertCadreAdjust(caRight);
  const QImage image = g.grab().toImage();
  auto sombre = [&](const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(sombre(g.RectTitreLigne(5)), 0);
  EXPECT_EQ(sombre(g.RectTitreLigne(6)), 0);
}

TEST(TCustomGrille, SelectedRowAndColumnByTheOption) {
  GrilleAffichee a;
  TCustomGrille& g = *a.G;
  g.SelectionnerLigne(3);
  EXPECT_EQ(g.LigneSelectionnee(), 0);  // the option does not allow it
  g.SetGrilleOption(go_RowSelection);
  g.SelectionnerLigne(3);
  g.SelectionnerColonne(2);
  EXPECT_EQ(g.LigneSelectionnee(), 3);
  EXPECT_EQ(g.ColonneSelectionnee(), 0);
  g.SelectionnerLigne(21);  // beyond: none
  EXPECT_EQ(g.LigneSelectionnee(), 0);
  g.SetGrilleOption(go_ColSelection);
  g.SelectionnerColonne(6);
  EXPECT_EQ(g.ColonneSelectionnee(), 6);
  g.SetColCount(4);  // the column is gone
  EXPECT_EQ(g.ColonneSelectionnee(), 0);
}

TEST(TCustomGrille, MouseAndPaintingOfTheCellPanel) {
  GrilleAffichee a;
  TCustomGrille& g = *a.G;
  std::vector<std::string> souris;
  auto note = [&](const char* genre) {
    return [&souris, genre](TCustomGrille&, Qt::MouseButton b, Qt::KeyboardModifiers t, int x,
                            int y, TListCoord c) {
      souris.push_back(std::string(genre) + (b == Qt::RightButton ? "D" : "") +
                       (t & Qt::ShiftModifier ? "+" : "") + ":" + std::to_string(c.X) + ":" +
                       std::to_string(c.Y) + "@" + std::to_string(x) + "," + std::to_string(y));
    };
  };
  g.SurGrilleMouseDown = note("down");
  g.SurGrilleMouseMove = note("move");
  g.SurGrilleMouseUp = note("up");
  const QPoint p = g.RectCellule({2, 3}).center();
  Presser(a.Panneau(), p, Qt::ShiftModifier);
  Deplacer(a.Panneau(), p, Qt::NoButton);
  Relacher(a.Panneau(), p, Qt::NoModifier, Qt::RightButton);
  const std::string ou = ":2:3@" + std::to_string(p.x()) + "," + std::to_string(p.y());
  EXPECT_EQ(souris, (std::vector<std::string>{"down+" + ou, "move" + ou, "upD" + ou}));
  // Each cell shown is painted once per painting of the panel.
  a.Cellules.clear();
  a.Panneau()->grab();
  EXPECT_EQ(a.Cellules.size(), 120u);
  g.SetVisibleRow(5);
  g.SetCoinHautGauche({0, 15});
  a.Cellules.clear();
  a.Panneau()->grab();
  EXPECT_EQ(a.Cellules.size(), 30u);
  EXPECT_EQ(a.Cellules.front(), "0:15");
  EXPECT_EQ(a.Cellules.back(), "5:19");
}

TEST(TXeCustomGrille, SkinColoursUnlessForced) {
  GrilleAffichee a;
  TXeCustomGrille& g = *a.G;
  g.LinesColor = 0x0000FF;
  EXPECT_EQ(g.CouleurLignesSkin(), 0x0000FFu);  // no skin: its own colour
  TXebsSkinData skin(XeConstantes::JeuCouleurs(6));
  g.SetXeSkinData(&skin);
  const TJeuxCouleurs jeu = skin.SkinJeuxCouleurs();
  EXPECT_EQ(g.CouleurLignesSkin(), jeu.Couleurs[5]);
  EXPECT_EQ(g.CouleurTitres, jeu.Couleurs[1]);
  EXPECT_EQ(g.CouleurTexteTitres, jeu.Couleurs[6]);
  EXPECT_EQ(g.GetFont(), skin.Police());
  // The lines painted take the skin's colour; the panel's left border shows it.
  const QImage cellules = a.Panneau()->grab().toImage();
  EXPECT_EQ(DepuisQColor(cellules.pixelColor(0, 5)), jeu.Couleurs[5]);
  EXPECT_EQ(g.LinesColor, jeu.Couleurs[5]);
  g.ForceLinesColor = true;
  g.LinesColor = clBlack;
  EXPECT_EQ(DepuisQColor(a.Panneau()->grab().toImage().pixelColor(0, 5)), 0u);
}

TEST(TXeCustomGrille, TakesTheSkinOfItsWindow) {
  TXeSkinFormArrondie f;
  TXebsSkinData skin(XeConstantes::JeuCouleurs(9));
  f.SetXeSkinData(&skin);
  auto* g = new TXeCustomGrille(f.Client());
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(g->GetXeSkinData(), &skin);
}

}  // namespace
}  // namespace zem
