// The skinned list: its inner list walked by the owner, its colours and the
// class functions the cell procedures use, its sort cursors, its sizes, its
// buttons (levels, key, expand, scroll areas), its cell hints and its
// information captions.

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include <string>
#include <vector>

#include "XeEvenements.h"
#include "XeSkinListeOutils.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {
namespace {

using namespace tests;

TEST(XeSkinListe, OwnerWalkAndProceduresGoThroughTheInnerList) {
  SkinListeAffichee a(100);
  std::vector<const TZemCustomList*> expediteurs;
  a.Liste->SurSauverPointeurs = [&](TZemCustomList& l) {
    expediteurs.push_back(&l);
    ++a.Proprietaire.Sauvegardes;
    a.Proprietaire.Parcours.emplace_back();
  };
  a.Proprietaire.Oublier();
  a.Image();
  // A walk over the rows in view per area, from the first data row.
  ASSERT_EQ(a.Proprietaire.Parcours.size(), 2u);
  EXPECT_EQ(a.Proprietaire.Parcours[1].front(), 1);
  EXPECT_EQ(a.Proprietaire.Restaurations, 2);
  ASSERT_EQ(expediteurs.size(), 2u);
  EXPECT_EQ(expediteurs[0], a.Liste->ListeInterne());
  // The class functions find the skinned list from the inner list or from itself.
  EXPECT_EQ(TXeSkinListe::SkinListeDe(a.Liste->ListeInterne()), a.Liste);
  EXPECT_EQ(TXeSkinListe::SkinListeDe(a.Liste), a.Liste);
  EXPECT_EQ(TXeSkinListe::SkinListeDe(&a.Fenetre), nullptr);
  EXPECT_EQ(TXeSkinListe::SkinListeContenant(a.Vue()), a.Liste);
  EXPECT_EQ(TXeSkinListe::SkinListeContenant(&a.Fenetre), nullptr);
  // Rows and selection are the inner list's.
  a.Liste->InitialiserLignes(20, 0, 0);
  EXPECT_EQ(a.Liste->GetRowCount(), 21);
  a.Liste->SelectionnerLigne(7);
  a.Liste->SelectionnerLigne(3);
  EXPECT_EQ(a.Liste->NombreLignesSelectionnees(), 2);
  EXPECT_EQ(a.Liste->LigneSelectionnee(1), 3);
  EXPECT_EQ(a.Liste->LigneSelectionnee(2), 7);
  a.Liste->ViderSelection();
  EXPECT_EQ(a.Liste->LigneSelectionnee(1), 0);
}

TEST(XeSkinListe, DeleteKeyDeletionIsKnownWhileItRuns) {
  SkinListeAffichee a(10);
  a.Liste->SetZemOptions({AvecSuppression});
  bool pendantRequete = false, pendantSuppression = false;
  a.Liste->SurRequeteSuppression = [&](TZemCustomList&, TListCoord) {
    pendantRequete = a.Liste->SuppressionClavierEnCours();
    return true;
  };
  a.Liste->SurSuppression = [&](TZemCustomList&) {
    pendantSuppression = a.Liste->SuppressionClavierEnCours();
  };
  a.Liste->SelectionnerLigne(2);
  Taper(a.Liste->ListeInterne(), Qt::Key_Delete);
  EXPECT_TRUE(pendantRequete);
  EXPECT_TRUE(pendantSuppression);
  EXPECT_FALSE(a.Liste->SuppressionClavierEnCours());
}

TEST(XeSkinListe, ColoursOfLevelsAndSecondaryColour) {
  TXebsSkinData skin(XeConstantes::JeuCouleurs(3));
  const TJeuxCouleurs jeu = skin.SkinJeuxCouleurs();
  TXeSkinListe l;
  // Without skin data: the default set, grey as secondary colour.
  EXPECT_EQ(TXeSkinListe::CouleurSecondaire(l.ListeInterne()), 0x808080u);
  EXPECT_EQ(TXeSkinListe::CouleurSecondaireListe(&l), 0x808080u);
  EXPECT_EQ(TXeSkinListe::JeuxCouleursDeListe(l.ListeInterne()).Nom,
            XeConstantes::JeuCouleurs(0).Nom);
  l.SetXeSkinData(&skin);
  EXPECT_TRUE(l.EstSkinne());
  EXPECT_EQ(TXeSkinListe::CouleurSecondaire(l.ListeInterne()), jeu.Couleurs[1]);
  EXPECT_EQ(TXeSkinListe::JeuxCouleursDeListe(l.ListeInterne()).Nom, jeu.Nom);
  // A list that no skinned list holds: white.
  TZemStringList seule;
  EXPECT_EQ(TXeSkinListe::CouleurSecondaire(&seule), clWhite);
  EXPECT_EQ(TXeSkinListe::CouleurSecondaire(nullptr), clWhite);
  struct Cas {
    int niveau, maximum;
    TColor attendue;
  } cas[] = {
      {4, 4, jeu.Couleurs[0]}, {3, 4, jeu.Couleurs[2]}, {2, 4, jeu.Couleurs[4]},
      {1, 4, jeu.Couleurs[5]}, {0, 4, jeu.Couleurs[6]}, {1, 2, jeu.Couleurs[2]},
      {2, 2, jeu.Couleurs[0]}, {0, 5, clWhite},         {3, 2, clWhite},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TXeSkinListe::CouleurDeNiveau(l.ListeInterne(), c.niveau, c.maximum), c.attendue)
        << c.niveau << " of " << c.maximum;
}

TEST(XeSkinListe, CellsTakeTheSkinColoursAndFollowItsChanges) {
  SkinListeAffichee a(10);
  TXebsSkinData skin(XeConstantes::JeuCouleurs(5));
  a.Liste->SetXeSkinData(&skin);
  a.Liste->SelectionnerLigne(2);
  auto couleur = [&](int col, int row) {
    return DepuisQColor(
        a.Vue()->grab().toImage().pixelColor(a.Interne().CellRect(col, row).center()));
  };
  const TJeuxCouleurs jeu = skin.SkinJeuxCouleurs();
  EXPECT_EQ(couleur(1, 0), jeu.Couleurs[2]);  // a title cell
  EXPECT_EQ(couleur(1, 2), jeu.Couleurs[4]);  // data row 2, selected
  EXPECT_EQ(couleur(1, 3), CouleurVersRGB(clWhite));
  // A new colour set of the skin shows at the next painting.
  skin.SetSkinJeuxCouleurs(XeConstantes::JeuCouleurs(7));
  a.Image();
  EXPECT_EQ(couleur(1, 0), XeConstantes::JeuCouleurs(7).Couleurs[2]);
}

TEST(XeSkinListe, TakesTheSkinOfItsWindowWhenShown) {
  TXeSkinFormArrondie f;
  TXebsSkinData skin(XeConstantes::JeuCouleurs(4));
  f.SetXeSkinData(&skin);
  auto* l = new TXeSkinListe(f.Client());
  EXPECT_FALSE(l->EstSkinne());
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(l->GetXeSkinData(), &skin);
  // Skin data of its own is kept.
  TXebsSkinData autre(XeConstantes::JeuCouleurs(2));
  auto* l2 = new TXeSkinListe(f.Client());
  l2->SetXeSkinData(&autre);
  l2->show();
  QApplication::processEvents();
  EXPECT_EQ(l2->GetXeSkinData(), &autre);
}

TEST(XeSkinListe, SortCursorsSetByTheProgram) {
  SkinListeAffichee a(10);
  std::vector<int> tris;
  a.Liste->SurTrierColonnes = [&](TXeSkinListe& s, int curseurs) {
    EXPECT_EQ(&s, a.Liste);
    tris.push_back(curseurs);
  };
  a.Liste->SetNombreTris(2);
  a.Liste->SetColonneTri(1, "B");
  a.Liste->SetColonneTri(1, "B");  // unchanged: no event
  a.Liste->SetColonneTri(2, "C");
  a.Liste->SetColonneTri(3, "D");  // no such cursor
  EXPECT_EQ(tris, (std::vector<int>{2, 4}));
  EXPECT_EQ(a.Liste->GetColonneTri(1), "B");
  EXPECT_EQ(a.Liste->GetColonneTri(2), "C");
  EXPECT_EQ(a.Liste->GetColonneTri(0), "");
  // Names are cut as column names are.
  const std::string longue(40, 'x');
  a.Liste->SetColonneTri(1, longue);
  EXPECT_EQ(a.Liste->GetColonneTri(1), std::string(30, 'x'));
  // Captions: the number until one is given.
  EXPECT_EQ(a.Liste->LibelleTri(2), "2");
  a.Liste->SetLibelleTri(2, "Tri 2");
  EXPECT_EQ(a.Liste->LibelleTri(2), "Tri 2");
  // A cursor over a column hidden or unknown is not drawn; over a shown one,
  // within the column's span.
  EXPECT_TRUE(a.Liste->RectangleCurseurTri(1).isEmpty());
  a.Liste->SetColonneTri(1, "A");
  const QRect colA = a.Interne().CellRect(0, 0);
  const QRect r1 = a.Liste->RectangleCurseurTri(1);
  ASSERT_FALSE(r1.isEmpty());
  EXPECT_GE(r1.left(), colA.left());
  EXPECT_LE(r1.right(), colA.right());
  a.Liste->AfficherColonneParNom("C", false);
  EXPECT_TRUE(a.Liste->RectangleCurseurTri(2).isEmpty());
  // Two cursors on one column share it, cursor 1 on the left.
  a.Liste->SetColonneTri(2, "A");
  EXPECT_LT(a.Liste->RectangleCurseurTri(1).right(), a.Liste->RectangleCurseurTri(2).left());
  // With one cursor only the first is drawn.
  a.Liste->SetNombreTris(1);
  EXPECT_TRUE(a.Liste->RectangleCurseurTri(2).isEmpty());
}

TEST(XeSkinListe, TheUserMovesASortCursorInItsStrip) {
  SkinListeAffichee a(10);
  a.Liste->SetNombreTris(2);
  a.Liste->SetColonneTri(1, "A");
  a.Liste->SetColonneTri(2, "B");
  std::vector<int> tris;
  a.Liste->SurTrierColonnes = [&](TXeSkinListe&, int curseurs) { tris.push_back(curseurs); };
  auto* bande = a.Liste->findChild<QWidget*>(QStringLiteral("BandeTris"));
  ASSERT_NE(bande, nullptr);
  EXPECT_FALSE(bande->isHidden());
  const int xC = a.Interne().CellRect(2, 0).center().x();
  const int xD = a.Interne().CellRect(3, 0).center().x();
  // Cursor 2 dragged from its column to column D.
  Presser(bande, a.Liste->RectangleCurseurTri(2).center());
  Relacher(bande, QPoint(xD, 5));
  // A press elsewhere moves cursor 1.
  Presser(bande, QPoint(xC, 5));
  Relacher(bande, QPoint(xC, 5));
  // Released over the same column: no change, no event.
  Presser(bande, QPoint(xC, 5));
  Relacher(bande, QPoint(xC, 5));
  EXPECT_EQ(tris, (std::vector<int>{4, 2}));
  EXPECT_EQ(a.Liste->GetColonneTri(1), "C");
  EXPECT_EQ(a.Liste->GetColonneTri(2), "D");
  // Without cursors the strip is gone.
  a.Liste->SetNombreTris(0);
  EXPECT_TRUE(bande->isHidden());
}

// The sizes a list needs, for lists with and without lines, vertical scroll
// area, sort strip and information bar.
TEST(XeSkinListe, NeededSizesShowEveryColumnAndRow) {
  struct Cas {
    const char* nom;
    bool lignes;
    TScrollStyle barres;
    int tris;
    bool infos;
  } cas[] = {
      {"plain", true, TScrollStyle::ssBoth, 0, false},
      {"no lines", false, TScrollStyle::ssBoth, 0, false},
      {"no scroll bars", true, TScrollStyle::ssNone, 0, false},
      {"sort strip and captions", true, TScrollStyle::ssVertical, 2, true},
  };
  for (const Cas& c : cas) {
    SkinListeAffichee a(6, 120, 80);
    TXeSkinListe& l = *a.Liste;
    l.SetFixedRows(1);
    l.SetLargeurColonne(2, 75);
    if (!c.lignes) l.SetOptions({goRangeSelect});
    l.SetScrollBars(c.barres);
    l.SetNombreTris(c.tris);
    if (c.infos) l.GetLibelleExtraction()->SetCaption("3 / 6");
    const int ligne = c.lignes ? 1 : 0;
    const int verticale = c.barres == TScrollStyle::ssNone ? 1 : 17;
    EXPECT_EQ(l.LargeurNecessaire(), 1 + 60 + 75 + 60 + 60 + 4 * ligne + verticale + 2) << c.nom;
    EXPECT_EQ(l.LargeurHorsColonnes(), 1 + verticale + 2) << c.nom;
    l.resize(l.LargeurNecessaire(), 80);
    const int hauteur = 2 + (c.tris ? 13 : 0) + (c.infos ? 17 : 0) + 7 * (18 + ligne);
    EXPECT_EQ(l.HauteurNecessaire(), hauteur) << c.nom;
    l.resize(l.LargeurNecessaire(), l.HauteurNecessaire());
    QApplication::processEvents();
    TInfosDessinListe I;
    l.CalculerInfosDessin(I);
    EXPECT_EQ(I.Horz.DerniereVisible, 3) << c.nom;  // every column whole
    EXPECT_EQ(I.Vert.DerniereVisible, 6) << c.nom;  // every row whole
    EXPECT_EQ(a.Interne().verticalScrollBar()->maximum(), 0) << c.nom;
    EXPECT_EQ(a.Interne().horizontalScrollBar()->maximum(), 0) << c.nom;
    // A column that takes what is left fills the list exactly.
    l.resize(l.LargeurNecessaire() + 33, l.height());
    const int reste = l.LargeurRestanteColonne(2);
    EXPECT_EQ(reste, 75 + 33) << c.nom;
    l.SetLargeurColonne(2, reste);
    EXPECT_EQ(l.LargeurNecessaire(), l.width()) << c.nom;
  }
}

TEST(XeSkinListe, VerticalScrollAreaIsAlwaysThere) {
  SkinListeAffichee a(2);  // nothing to scroll
  QScrollBar* v = a.Interne().verticalScrollBar();
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->width(), TXeSkinListe::LargeurAscenseurVertical());
  EXPECT_EQ(TXeSkinListe::LargeurAscenseurVertical(), 17);
  // The inner list fills the frame.
  EXPECT_EQ(a.Interne().geometry(), a.Liste->rect().adjusted(1, 1, -1, -1));
}

TEST(XeSkinListe, LevelButtons) {
  SkinListeAffichee a(10);
  TXeSkinListe& l = *a.Liste;
  int clics = 0;
  std::vector<int> niveaux;
  l.OnBoutonNiveauClick = [&](TXeSkinListe& s) {
    ++clics;
    niveaux.push_back(s.NiveauCourant());
  };
  l.SetNombreNiveaux(3);
  l.SetNiveauCourant(1);
  EXPECT_EQ(clics, 0);  // set by the program: no event
  ASSERT_NE(l.BoutonNiveau(3), nullptr);
  EXPECT_EQ(l.BoutonNiveau(4), nullptr);
  EXPECT_EQ(l.BoutonNiveau(0), nullptr);
  EXPECT_TRUE(l.BoutonNiveau(1)->EstEnfonce());
  l.BoutonNiveau(2)->click();
  EXPECT_EQ(l.NiveauCourant(), 2);
  EXPECT_TRUE(l.BoutonNiveau(2)->EstEnfonce());
  EXPECT_FALSE(l.BoutonNiveau(1)->EstEnfonce());
  // The button already down stays down and answers again.
  l.BoutonNiveau(2)->click();
  EXPECT_TRUE(l.BoutonNiveau(2)->EstEnfonce());
  EXPECT_EQ(niveaux, (std::vector<int>{2, 2}));
  // The level without totals.
  l.SetAvecBoutonSansCumul(true);
  ASSERT_NE(l.BoutonNiveau(0), nullptr);
  l.BoutonNiveau(0)->click();
  EXPECT_EQ(l.NiveauCourant(), 0);
  // Levels are kept within the buttons.
  l.SetNiveauCourant(9);
  EXPECT_EQ(l.NiveauCourant(), 3);
  l.SetNombreNiveaux(2);
  EXPECT_EQ(l.NiveauCourant(), 2);
  EXPECT_TRUE(l.BoutonNiveau(3) == nullptr);
  l.SetAvecBoutonSansCumul(false);
  l.SetNiveauCourant(0);
  EXPECT_EQ(l.NiveauCourant(), 1);
  l.SetBulleBoutonNiveau(2, "Détail");
  EXPECT_EQ(DepuisQString(l.BoutonNiveau(2)->toolTip()), "Détail");
}

TEST(XeSkinListe, KeyAndExpandButtons) {
  SkinListeAffichee a(10);
  TXeSkinListe& l = *a.Liste;
  EXPECT_EQ(l.BoutonCle(), nullptr);
  int cles = 0;
  std::vector<bool> deploiements;
  l.OnBoutonCleClick = [&](TXeSkinListe&) { ++cles; };
  l.OnBoutonDeploiementClick = [&](TXeSkinListe& s) { deploiements.push_back(s.GetEstDeployee()); };
  l.SetAvecBoutonCle(true);
  l.SetBulleBoutonCle("Personnaliser les colonnes");
  l.BoutonCle()->click();
  EXPECT_EQ(cles, 1);
  EXPECT_EQ(DepuisQString(l.BoutonCle()->toolTip()), "Personnaliser les colonnes");
  l.SetAvecBoutonDeploiement(true);
  l.SetEstDeployee(true);
  EXPECT_TRUE(l.GetEstDeployee());
  EXPECT_TRUE(l.BoutonDeploiement()->EstEnfonce());
  EXPECT_TRUE(deploiements.empty());  // set by the program: no event
  l.BoutonDeploiement()->click();
  l.BoutonDeploiement()->click();
  EXPECT_EQ(deploiements, (std::vector<bool>{false, true}));
  l.SetAvecBoutonCle(false);
  EXPECT_TRUE(l.BoutonCle()->isHidden());
}

TEST(XeSkinListe, ButtonsOfTheScrollAreasInTheirOrder) {
  SkinListeAffichee a(10);
  TXeSkinListe& l = *a.Liste;
  l.SetAvecBoutonCle(true);
  l.SetNombreNiveaux(2);
  TXeFlatBoutonImage* bas = l.AjouterBoutonAscenseur(true, 0);
  TXeFlatBoutonImage* haut = l.AjouterBoutonAscenseur(true, 0);  // before the other
  TXeFlatBoutonImage* loin = l.AjouterBoutonAscenseur(true, 99);
  TXeFlatBoutonImage* horizontal = l.AjouterBoutonAscenseur(false, 0);
  l.resize(150, l.height());  // the columns overflow: the horizontal bar shows
  QApplication::processEvents();
  auto y = [](QWidget* w) { return w->geometry().top(); };
  // The list's own buttons first, then the window's in their positions.
  EXPECT_LT(y(l.BoutonCle()), y(l.BoutonNiveau(1)));
  EXPECT_LT(y(l.BoutonNiveau(2)), y(haut));
  EXPECT_LT(y(haut), y(bas));
  EXPECT_LT(y(bas), y(loin));
  for (QWidget* b : {static_cast<QWidget*>(haut), static_cast<QWidget*>(bas)}) {
    EXPECT_EQ(b->size(), QSize(17, 17));
    EXPECT_TRUE(b->isVisible());
  }
  // Within the vertical scroll area, above the bar.
  const QPoint coin = haut->mapTo(a.Liste, QPoint(0, 0));
  EXPECT_EQ(coin.x(), a.Liste->width() - 1 - 17);
  // Before the horizontal bar, at the bottom.
  ASSERT_TRUE(horizontal->isVisible());
  const QPoint h = horizontal->mapTo(a.Liste, QPoint(0, 0));
  EXPECT_EQ(h.x(), 1);
  EXPECT_EQ(h.y() + 17, a.Liste->height() - 1);
  EXPECT_LT(horizontal->mapToGlobal(QPoint(0, 0)).x(),
            a.Interne().horizontalScrollBar()->mapToGlobal(QPoint(0, 0)).x());
}

TEST(XeSkinListe, HintsOfCells) {
  SkinListeAffichee a(10);
  TXeSkinListe& l = *a.Liste;
  l.SetFixedRows(2);
  l.SetZemOptions({AvecCreation});
  struct Appel {
    int colonne, ligne;
  };
  std::vector<Appel> appels;
  std::vector<std::string> autorisations;
  l.SurAccederHint = [&](TXeSkinListe&, int colonne, int ligne) {
    appels.push_back({colonne, ligne});
    return ligne == 4 ? std::string() : "bulle " + std::to_string(ligne);
  };
  bool autoriser = true;
  l.SurAutoriserHint = [&](TXeSkinListe& s, int ligne, const std::string& nom) {
    autorisations.push_back(nom + ":" + std::to_string(ligne) + ":" + s.TexteBulle());
    return autoriser;
  };
  auto survoler = [&](int col, int row) {
    const QPoint p = a.Interne().CellRect(col, row).center();
    QHelpEvent e(QEvent::ToolTip, p, a.Vue()->mapToGlobal(p));
    QApplication::sendEvent(a.Vue(), &e);
    if (!l.BulleAffichee().empty()) {
      EXPECT_EQ(DepuisQString(QToolTip::text()), l.BulleAffichee());
    }
    return l.BulleAffichee();
  };
  EXPECT_EQ(survoler(1, 3), "");  // hints not shown
  EXPECT_TRUE(appels.empty());
  l.ShowHint = true;
  EXPECT_EQ(survoler(1, 3), "bulle 2");  // data row 2, column "B"
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0].colonne, 2);
  EXPECT_EQ(autorisations.back(), "B:2:bulle 2");
  survoler(2, 1);  // the creation row is data row 0
  EXPECT_EQ(appels.back().ligne, 0);
  appels.clear();
  survoler(2, 0);  // a title row: its hint is the column's
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(survoler(0, 5), "");  // an empty hint shows nothing
  autoriser = false;
  EXPECT_EQ(survoler(3, 6), "");
  EXPECT_EQ(autorisations.back(), "D:5:bulle 5");
  QToolTip::hideText();
}

TEST(XeSkinListe, InformationCaptions) {
  SkinListeAffichee a(10);
  TXeSkinListe& l = *a.Liste;
  auto* barre = l.findChild<QWidget*>(QStringLiteral("BarreInfos"));
  ASSERT_NE(barre, nullptr);
  EXPECT_TRUE(barre->isHidden());
  const int sans = l.HauteurNecessaire();
  l.GetLibelleExtraction()->SetCaption("4 / 12");
  EXPECT_FALSE(barre->isHidden());
  EXPECT_EQ(l.HauteurNecessaire(), sans + TXeSkinListe::HauteurBarreInfos);
  EXPECT_EQ(l.GetLibelleExtraction()->TexteAffiche(), "4 / 12");
  // The inner list ends above the bar.
  EXPECT_EQ(a.Interne().geometry().bottom() + 1, barre->geometry().top());
  // An automatic selection caption counts the selected rows.
  l.GetLibelleSelection()->SetAutomatique(true);
  l.SelectionnerLigne(2);
  l.SelectionnerLigne(5);
  EXPECT_EQ(l.GetLibelleSelection()->TexteAffiche(), "2");
  l.GetLibelleExtraction()->SetAutomatique(true);
  EXPECT_EQ(l.GetLibelleExtraction()->TexteAffiche(), "10");
  l.GetLibelleExtraction()->SetAutomatique(false);
  l.GetLibelleSelection()->SetAutomatique(false);
  l.GetLibelleExtraction()->SetCaption("");
  EXPECT_TRUE(barre->isHidden());
}

TEST(XeSkinListe, CreationCaptionsAndAssociatedObject) {
  SkinListeAffichee a(5);
  TXeSkinListe& l = *a.Liste;
  l.SetLibelleCreationCourt("Nouveau");
  l.SetLibelleCreationLong("Nouvelle ressource");
  EXPECT_EQ(a.Interne().LibelleCreationCourt, "Nouveau");
  EXPECT_EQ(a.Interne().LibelleCreationLong, "Nouvelle ressource");
  int objet = 0;
  l.SetObjetAssocie(&objet);
  EXPECT_EQ(l.GetObjetAssocie(), &objet);
  EXPECT_EQ(l.FicheProprietaire(), &a.Fenetre);
  // Columns by name and position, through the inner list.
  l.DeplacerColonne("D", 1);
  EXPECT_EQ(l.NomColonneAffichee(1), "D");
  EXPECT_EQ(l.PositionDansOrdreParNom("A"), 2);
  l.SetLargeurColonneParNom("B", 90);
  EXPECT_EQ(l.LargeurColonneParNom("B"), 90);
  l.SetColonneAffichableParNom("C", false);
  EXPECT_FALSE(l.ColonneAfficheeParNom("C"));
  EXPECT_EQ(l.GetColCount(), 3);
  EXPECT_EQ(l.NombreColonnes(), 4);
}

}  // namespace
}  // namespace zem
