// Cell drawing routines and colour arithmetic.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"

namespace zem {
namespace {

using namespace graphpan;

// Checks the colour arithmetic, text layout, hatching and picture centring that the controls draw
// with. Colours go through TypeTSL, where hue, luminance and saturation run on scales based on 240
// rather than 255, and the tests compare either these parts or the colour rebuilt from them.
// Layout is checked as plain geometry where a function returns it; the painter's own results are
// read from a small QImage or from the pen it leaves.
TEST(Graphpan, HueLuminanceSaturation) {
  struct Cas {
    TColor couleur;
    int h, l, s;
  } cas[] = {
      {clRed, 0, 120, 240},     {clLime, 80, 120, 240}, {clBlue, 160, 120, 240},
      {clWhite, 160, 240, 0},   {clBlack, 160, 0, 0},   {0x808080, 160, 120, 0},
      {clYellow, 40, 120, 240}, {clNavy, 160, 60, 240}, {clBtnFace, 160, 226, 0},
  };
  for (const Cas& c : cas) {
    TypeTSL t;
    RGBVersTSL(c.couleur, t);
    EXPECT_EQ(t.Teinte, c.h) << std::hex << c.couleur;
    EXPECT_EQ(t.Luminance, c.l) << std::hex << c.couleur;
    EXPECT_EQ(t.Saturation, c.s) << std::hex << c.couleur;
  }
  // Pure colours come back whole.
  for (TColor c : {clRed, clLime, clBlue, clWhite, clBlack, clYellow, clFuchsia, clAqua}) {
    TypeTSL t;
    RGBVersTSL(c, t);
    EXPECT_EQ(TSLVersRGB(t), c) << std::hex << c;
  }
}

TEST(Graphpan, LighterDarkerAndContrast) {
  // Half of 255 is 127.5 and 0x7F is 127, the fraction being dropped. With false as first
  // argument, both functions hand the colour back untouched.
  EXPECT_EQ(EclaircirCouleur(true, clBlack), 0x7F7F7Fu);
  EXPECT_EQ(EclaircirCouleur(false, 0x123456), 0x123456u);
  EXPECT_EQ(AssombrirCouleur(false, 0x123456), 0x123456u);
  // Back on the 255 scale, 140 x 255 / 240 = 148.75, which is cut to 148, or 0x94.
  EXPECT_EQ(AssombrirCouleur(true, clWhite), 0x949494u);  // luminance 240 x 7 div 12 = 140
  TypeTSL t;
  EXPECT_EQ(CouleurTexteContrastee(clNavy), clYellow);
  EXPECT_EQ(CouleurTexteContrastee(clWhite), clBlack);
  EXPECT_EQ(CouleurTexteContrastee(clBlack), clYellow);
  EXPECT_EQ(CouleurTexteContrastee(clBlue), clYellow);  // luminance 120, hue 160
  EXPECT_EQ(CouleurTexteContrastee(clRed), clBlack);    // luminance 120, hue 0
  // On a dark background the colour is lit to luminance 210.
  RGBVersTSL(CouleurSurFond(clRed, clBlack), t);
  EXPECT_EQ(t.Luminance, 210);
  // Only the luminance is changed: the red keeps its hue 0.
  EXPECT_EQ(t.Teinte, 0);
  RGBVersTSL(CouleurSurFond(clRed, clWhite), t);
  EXPECT_EQ(t.Luminance, 90);
  // Grey 10 has luminance 10 x 240 / 255, about 9, so it goes to 0 where the red above went to 90.
  RGBVersTSL(CouleurSurFond(0x0A0A0A, clWhite), t);  // darker than 30: stays black
  EXPECT_EQ(t.Luminance, 0);
}

TEST(Graphpan, CentredTextThatDoesNotFitIsWrittenFromTheLeft) {
  struct Cas {
    int largeurTexte;
    std::uint32_t format;
    QRect attendu;
    std::uint32_t formatAttendu;
  } cas[] = {
      {50, DT_CENTER, QRect(10, 0, 100, 20), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX},
      {97, DT_CENTER, QRect(10, 0, 100, 20), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX},
      {98, DT_CENTER, QRect(13, 0, 94, 20), DT_SINGLELINE | DT_NOPREFIX},
      {200, DT_LEFT, QRect(10, 0, 100, 20), DT_SINGLELINE | DT_NOPREFIX},
      {200, DT_CENTER | DT_WORDBREAK, QRect(13, 0, 94, 20), DT_WORDBREAK | DT_NOPREFIX},
  };
  for (const Cas& c : cas) {
    // In a width of 100, a text of 97 still counts as fitting and one of 98 does not. The centring
    // is then dropped and 3 pixels are taken off each side: 10 + 3 = 13 and 100 - 6 = 94. A
    // left-aligned text keeps its whole rectangle however long it is, and DT_WORDBREAK keeps
    // DT_SINGLELINE from being added.
    const auto [r, f] = PreparerEcriture(QRect(10, 0, 100, 20), c.largeurTexte, c.format);
    EXPECT_EQ(r, c.attendu) << c.largeurTexte;
    EXPECT_EQ(f, c.formatAttendu) << c.largeurTexte;
  }
  // Drawn: the first ink of a too-long centred text is near the left edge.
  QImage image(60, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::black);
    EcrireTexte(p, QRect(0, 0, 60, 20), "MMMMMMMMMMMMMMMMMMMM", DT_CENTER | DT_VCENTER);
  }
  int premiere = -1;
  // Goes column by column, so the first dark pixel met is the leftmost one. Without ink, premiere
  // stays at -1 and the lower bound below fails.
  for (int x = 0; x < 60 && premiere < 0; ++x)
    for (int y = 0; y < 20; ++y)
      if (qGray(image.pixel(x, y)) < 128) {
        premiere = x;
        break;
      }
  EXPECT_GE(premiere, 3);
  EXPECT_LE(premiere, 5);
}

TEST(Graphpan, TextWithComplementWhenItFits) {
  QImage image(10, 10, QImage::Format_RGB32);
  // The painter serves for its font's measures only; nothing is drawn on this tiny image.
  QPainter p(&image);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);
  p.setFont(f);
  EXPECT_EQ(TexteAvecComplement("Dupont", "Jean", p, QRect(0, 0, 300, 20), 2, 1), "Dupont Jean");
  EXPECT_EQ(TexteAvecComplement("Dupont", "Jean", p, QRect(0, 0, 50, 20), 2, 1), "Dupont");
  // With no main text the complement is returned alone, even in a width of 5 where it cannot fit.
  EXPECT_EQ(TexteAvecComplement("", "Jean", p, QRect(0, 0, 5, 20), 2, 1), "Jean");
  // Height counts as well: 300 pixels are wide enough, but 5 are too low for a 12 pixel font.
  EXPECT_FALSE(TexteTientDans(p, QRect(0, 0, 300, 5), "x"));
}

TEST(Graphpan, HatchingLines) {
  const auto s = SegmentsHachures(QRect(0, 0, 10, 10), 4);
  ASSERT_EQ(s.size(), 5u);  // c = 0, 4, 8, 12, 16
  EXPECT_EQ(s[0].Debut, QPoint(-1, 0));
  EXPECT_EQ(s[0].Fin, QPoint(-1, 0));
  // All points of line c satisfy x + y = c - 1: here 7 + 0 and -1 + 8. The clipped ends keep to
  // it, as 9 + 2 = 1 + 10 = 11 for c = 12.
  EXPECT_EQ(s[2].Debut, QPoint(7, 0));
  EXPECT_EQ(s[2].Fin, QPoint(-1, 8));
  EXPECT_EQ(s[3].Debut, QPoint(9, 2));  // past the right edge
  EXPECT_EQ(s[3].Fin, QPoint(1, 10));   // past the bottom
  EXPECT_EQ(s[4].Debut, QPoint(9, 6));
  EXPECT_EQ(s[4].Fin, QPoint(5, 10));
  // A step of 0 could never advance from one line to the next, so it gives no lines.
  EXPECT_TRUE(SegmentsHachures(QRect(0, 0, 10, 10), 0).empty());
  // The colours alternate after the first line.
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QColor(Qt::blue));
  HachurerRect(p, QRect(0, 0, 10, 10), 4, clRed, clLime);
  // Blue, lime, red, lime, red: the pen is left lime.
  EXPECT_EQ(p.pen().color(), QColor(0, 255, 0));
}

TEST(Graphpan, PictureCentredInARectangle) {
  EXPECT_EQ(Patienc2::PositionCentree(QSize(10, 10), QRect(0, 0, 30, 20)), QPoint(10, 5));
  // The height left over is negative (20 - 30), so the picture stays at the top, 5, instead of
  // starting above the rectangle.
  EXPECT_EQ(Patienc2::PositionCentree(QSize(10, 30), QRect(5, 5, 30, 20)), QPoint(15, 5));
}

}  // namespace
}  // namespace zem
