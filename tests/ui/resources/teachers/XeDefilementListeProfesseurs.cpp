// The teachers list narrower than its shown columns: its last columns stay
// within reach through a horizontal scroll bar that is on screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include <cstdint>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "store/Traces.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/resources/teachers/FicListeProfesseur.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

// The list window shown in a host of the given size, as the display
// framework shows it in the data work group.
struct ListeProfesseursDansHote {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeProfesseurs> Fenetre = std::make_shared<TFicheListeProfesseurs>();

  ListeProfesseursDansHote(int largeur, int hauteur) {
    WinAffichage::GroupeDeTravailCourant = 3;
    Composition.GenreListe = 2;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(2).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(largeur, hauteur);
    Fenetre->Afficher(&Hote, 2);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(largeur, hauteur);
    TRectAffichage r{0, 0, largeur, hauteur};
    Fenetre->Redimensionner(taille, r);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~ListeProfesseursDansHote() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(2).Liste = WinAffichage::InfosListe(2).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    WinAffichage::GroupeDeTravailCourant = 0;
  }
};

TEST(FicheListeProfesseurs, ANarrowListScrollsSidewaysToItsLastColumn) {
  EcoleGrilles e;
  for (const int largeur : {500, 900}) {
    SCOPED_TRACE(largeur);
    ListeProfesseursDansHote f(largeur, 400);
    TXeSkinListe& liste = *f.Fenetre->ListeProfesseurs;
    TZemCustomList& interne = *liste.ListeInterne();
    ASSERT_GT(liste.LargeurNecessaire(), largeur);  // the columns are wider than the host
    QScrollBar& barre = *interne.horizontalScrollBar();
    ASSERT_TRUE(barre.isVisible());
    EXPECT_GT(barre.maximum(), 0);
    // The bar lies within the host, where the user can reach it.
    const QRect surHote(barre.mapTo(&f.Hote, QPoint(0, 0)), barre.size());
    EXPECT_TRUE(f.Hote.rect().contains(surHote)) << surHote.x() << "," << surHote.y();
    // Dragged to its end, the bar shows the last column whole.
    barre.triggerAction(QAbstractSlider::SliderToMaximum);
    QApplication::processEvents();
    EXPECT_GT(interne.LeftCol(), interne.FixedCols());
    EXPECT_GE(interne.LeftCol() + interne.VisibleColCount(), interne.ColCount());
    // And back to the first.
    barre.triggerAction(QAbstractSlider::SliderToMinimum);
    QApplication::processEvents();
    EXPECT_EQ(interne.LeftCol(), interne.FixedCols());
  }
}

}  // namespace
}  // namespace zem::tests
