// The zoom-grid display's logic: where one to four grids lie in the panel
// and which of them is current and shown selected, the smallest row heights
// of each, the sizes the display asks for, the zoom refused on an 800-pixel
// screen, and the grids' resources forgotten when the base goes.

#include <gtest/gtest.h>

#include "EcoleGrilles.h"
#include "ui/grids/AffichageGrilleZoom.h"

namespace zem::tests {
namespace {

namespace Z = AffichageGrilleZoom;
using P = Z::TPlaceGrille;

TEST(AffichageGrilleZoom, OneToFourGridsShareThePanelAboveTheButtons) {
  // A panel of 800 x 600 above buttons 25 pixels high.
  const P cache{};
  struct Cas {
    int Zoom;
    std::array<P, 4> Grilles;  // selection marks set below
  };
  const Cas cas[] = {
      {0, {P{true, false, 0, 0, 797, 570}, cache, cache, cache}},
      {1, {P{true, false, 0, 0, 397, 570}, P{true, false, 399, 0, 397, 570}, cache, cache}},
      {2,
       {P{true, false, 0, 0, 397, 570}, P{true, false, 399, 0, 397, 285},
        P{true, false, 399, 287, 397, 285}, cache}},
      {3,
       {P{true, false, 0, 0, 397, 285}, P{true, false, 399, 0, 397, 285},
        P{true, false, 0, 287, 397, 285}, P{true, false, 399, 287, 397, 285}}},
  };
  for (const Cas& c : cas) {
    const Z::TDisposition d = Z::Disposer(800, 600, 25, c.Zoom, 1);
    for (std::size_t i = 0; i < 4; ++i) {
      P attendue = c.Grilles[i];
      attendue.Selectionnee = i == 0;
      EXPECT_EQ(d.Grilles[i], attendue) << "zoom " << c.Zoom << ", grid " << i + 1;
    }
    EXPECT_EQ(d.GrilleCourante, 1);
  }
}

TEST(AffichageGrilleZoom, TheGridShownSelectedIsAlwaysTheCurrentGrid) {
  struct Cas {
    int Zoom, Courante, Attendue;
  };
  const Cas cas[] = {
      {3, 3, 3}, {3, 4, 4}, {2, 3, 3},  // three or four grids keep a shown current grid
      {2, 4, 1},                        // the fourth grid is hidden with three
      {1, 2, 1}, {0, 3, 1},             // one or two grids work in the first
      {3, 0, 1},
  };
  for (const Cas& c : cas) {
    const Z::TDisposition d = Z::Disposer(1024, 768, 25, c.Zoom, c.Courante);
    EXPECT_EQ(d.GrilleCourante, c.Attendue) << c.Zoom << "/" << c.Courante;
    for (int i = 1; i <= 4; ++i) {
      const P& g = d.Grilles[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(g.Selectionnee, i == c.Attendue) << c.Zoom << "/" << c.Courante << ": " << i;
      EXPECT_TRUE(!g.Selectionnee || g.Visible);
    }
  }
}

TEST(AffichageGrilleZoom, EachGridTakesTheSmallestRowHeightOfItsPlaceAndWindow) {
  const std::array<int, 4> avant{99, 99, 99, 99};
  struct Cas {
    int Zoom, PlacesParHeure;
    bool Petit;
    std::array<int, 4> Hauteurs;
  };
  const Cas cas[] = {
      {0, 1, false, {38, 99, 99, 99}}, {0, 1, true, {24, 99, 99, 99}},
      {1, 2, false, {19, 19, 99, 99}}, {2, 1, false, {38, 22, 22, 99}},
      {2, 4, true, {8, 7, 7, 99}},     {3, 4, false, {5, 5, 5, 5}},
      {3, 6, true, {5, 5, 5, 5}},      {3, 3, false, {99, 99, 99, 99}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Z::HauteursMinimales(c.Zoom, c.PlacesParHeure, c.Petit, avant), c.Hauteurs)
        << c.Zoom << ", " << c.PlacesParHeure << (c.Petit ? " small" : "");
  // Small means below 600 pixels: 600 is not small.
  EXPECT_FALSE(600 < Z::HauteurPetitEcran);
  EXPECT_TRUE(599 < Z::HauteurPetitEcran);
}

TEST(AffichageGrilleZoom, ThreeOrFourGridsAreRefusedOnAScreenExactly800PixelsWide) {
  struct Cas {
    int Largeur, Zoom;
    bool Refuse;
  };
  const Cas cas[] = {{800, 2, true},  {800, 3, true},   {800, 1, false},
                     {799, 3, false}, {1024, 3, false}, {1280, 2, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(Z::ZoomRefuse(c.Largeur, c.Zoom), c.Refuse) << c.Largeur << ", " << c.Zoom;
  EXPECT_EQ(Z::TailleNecessaire(0, true, 6), 845);
  EXPECT_EQ(Z::TailleNecessaire(2, true, 6), 1080);
  EXPECT_EQ(Z::TailleNecessaire(2, false, 6), 1100);
  EXPECT_EQ(Z::TailleNecessaire(3, false, 10), 0);
}

TEST(AffichageGrilleZoom, TheGridsResourcesAreForgottenWhenTheBaseGoes) {
  {
    EcoleGrilles e;
    Z::Sauvees.Genres = {WinMulti::AffichageProfesseur, WinMulti::AffichageClasse, 0, 0};
    Z::Sauvees.Ressources = {e.Dupont, e.c6A, 0, 0};
  }
  EXPECT_EQ(Z::Sauvees.Genres, (std::array<std::uint8_t, 4>{}));
  EXPECT_EQ(Z::Sauvees.Ressources, (std::array<std::uint32_t, 4>{}));
}

}  // namespace
}  // namespace zem::tests
