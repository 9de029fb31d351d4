// The zoom-grid display on a generated collège: four labelled grids laid
// out in its panel, each titled with its resource, the grid clicked made
// current and the only one shown selected, a refresh asked under a block's
// handler left for the event loop, three or four grids refused on a screen
// 800 pixels wide, and the grids' resources kept when the display is left.
// A picture of the four grids is written to ZEM_CAPTURES when it names a
// folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include <cstdlib>

#include "EcoleGrilles.h"
#include "app/FicAffGrilleZoom.h"
#include "generateur/Generateur.h"
#include "ui/grids/GrilleZoom.h"

namespace zem::tests {
namespace {

namespace Z = AffichageGrilleZoom;

TEST(AffGrilleZoom, FourGridsShowTheirResourcesAndTheCurrentGridIsTheSelectedOne) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(1, generateur::College(), g));
  ASSERT_GE(g.Professeurs.size(), 2u);
  ASSERT_GE(g.Classes.size(), 2u);
  Z::Sauvees.Genres = {WinMulti::AffichageProfesseur, WinMulti::AffichageProfesseur,
                       WinMulti::AffichageClasse, WinMulti::AffichageClasse};
  Z::Sauvees.Ressources = {g.Professeurs[0], g.Professeurs[1], g.Classes[0], g.Classes[1]};
  Z::IndiceZoom = 3;
  {
    TFicheAffGrilleZoom f;
    f.resize(1100, 760);
    f.PanelGrilleZoom->resize(1100, 760);
    f.show();
    f.Entrer();
    QApplication::processEvents();
    const Z::TDisposition d = Z::Disposer(1100, 760, 25, 3, 1);
    for (std::size_t i = 0; i < 4; ++i) {
      TGrilleZoomAvecLabel& grille = *f.Grilles[i];
      EXPECT_TRUE(grille.isVisible()) << i;
      EXPECT_EQ(grille.geometry(), QRect(d.Grilles[i].Gauche, d.Grilles[i].Haut,
                                         d.Grilles[i].Largeur, d.Grilles[i].Hauteur))
          << i;
      EXPECT_NE(grille.Titre(), "Grille vide") << i;
      EXPECT_EQ(grille.Grille()->RessourceAffichee(), Z::Sauvees.Ressources[i]) << i;
    }
    if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
      QDir().mkpath(QFile::decodeName(dossier));
      EXPECT_TRUE(f.PanelGrilleZoom->grab().save(QFile::decodeName(dossier) +
                                                 QStringLiteral("/quatre-grilles.png")));
    }
    // The title of the third grid clicked: it is current, and the only one
    // shown selected, also once laid out again.
    TGrilleZoomAvecLabel& troisieme = *f.Grilles[2];
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(20, 5), QPointF(20, 5), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&troisieme, &clic);
    for (int passe = 0; passe < 2; ++passe) {
      EXPECT_EQ(f.GrilleCourante, 3);
      for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(f.Grilles[i]->Selectionnee(), i == 2) << i;
      f.Disposer();
    }
    // Three grids: the current grid stays; two: the first is current.
    f.ChoixZoomChange(2, 1280);
    EXPECT_EQ(f.GrilleCourante, 3);
    EXPECT_FALSE(f.Grilles[3]->isVisible());
    f.ChoixZoomChange(1, 1280);
    EXPECT_EQ(f.GrilleCourante, 1);
    EXPECT_TRUE(f.Grilles[0]->Selectionnee());
    // Four grids on a screen 800 pixels wide: refused.
    f.ChoixZoomChange(3, 800);
    EXPECT_EQ(Z::IndiceZoom, 1);
    EXPECT_EQ(f.ChoixZoom->currentIndex(), 1);
    // A refresh under a block's handler waits for the event loop.
    ++WinGrill::SourisSurBloc;
    f.Actualiser(0);
    --WinGrill::SourisSurBloc;
    EXPECT_TRUE(f.ActualisationDifferee());
    QApplication::processEvents();
    EXPECT_FALSE(f.ActualisationDifferee());
    f.Sortir();
  }
  // Left, the display keeps its grids' resources for its return.
  EXPECT_EQ(Z::Sauvees.Ressources[3], g.Classes[1]);
  Z::IndiceZoom = 0;
}

}  // namespace
}  // namespace zem::tests
