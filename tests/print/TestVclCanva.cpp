// The destination of the hand-drawn prints: the printer 1:1, the preview
// picture sized by the zoom or fitted into its box, the texts laid out in a
// rectangle, and the record that stands for the drawing in tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/ImprimantesDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/vclprint.h"

namespace zem::tests {
namespace {

TEST(VclCanva, MulDivRoundsHalfAwayFromZero) {
  struct Cas {
    int a, b, c, resultat;
  };
  for (const Cas& c : {Cas{1, 1, 2, 1}, Cas{-1, 1, 2, -1}, Cas{3, 1, 2, 2}, Cas{5, 10, 3, 17},
                       Cas{-5, 10, 3, -17}, Cas{7, 1, -2, -4}, Cas{4, 1, 3, 1}, Cas{9, 0, 5, 0},
                       Cas{600, 110, 96, 688}, Cas{1 << 30, 4, 8, 1 << 29}, Cas{3, 4, 0, -1}})
    EXPECT_EQ(VclCanva::MulDiv(c.a, c.b, c.c), c.resultat) << c.a << "*" << c.b << "/" << c.c;
}

// A fresh destination over the test printers' default (A4 portrait, 600 dpi:
// 4961 x 7016 device pixels, 721 x 1020 preview pixels at 100 %).
struct Apercu {
  Apercu() { InstallerImprimantesDeTest(); }
  TZemCanvasDestination d;
  QImage image{50, 40, QImage::Format_RGB32};
};

TEST(VclCanva, APictureWithoutABoxIsDrawnAtOneHundredPercent) {
  Apercu a;
  a.d.SetZoom(250);
  a.d.SetImage(&a.image);
  EXPECT_EQ(a.d.Echelle(), 100);
  EXPECT_EQ(a.d.Zoom(), 100u);
  EXPECT_EQ(a.image.size(), QSize(50, 40));
  // A unit of the printer is a pixel of the picture.
  ZemPrinter().GetCanvas().BrushColor = 0x0000FF;
  a.d.FillRect(QRect(10, 10, 5, 5));
  EXPECT_EQ(a.image.pixelColor(12, 12), QColor(255, 0, 0));
  EXPECT_EQ(a.image.pixelColor(16, 12), QColor(Qt::white));
}

TEST(VclCanva, TheZoomSizesThePictureAndScalesTheDrawing) {
  struct Cas {
    unsigned zoom;
    QSize taille;
  };
  for (const Cas& c : {Cas{100, QSize(721, 1020)}, Cas{200, QSize(1442, 2040)},
                       Cas{50, QSize(361, 510)}}) {
    SCOPED_TRACE(c.zoom);
    Apercu a;
    a.d.SetBoite(TBoiteApercu{300, 300});
    a.d.SetZoom(c.zoom);
    a.d.SetImage(&a.image);
    EXPECT_EQ(a.d.Echelle(), 688);
    EXPECT_EQ(a.image.size(), c.taille);
    // The left half of the page fills the left half of the picture.
    ZemPrinter().GetCanvas().BrushColor = 0;
    a.d.FillRect(QRect(0, 0, 4961 / 2, 7016));
    EXPECT_EQ(a.image.pixelColor(c.taille.width() / 2 - 3, 10), QColor(Qt::black));
    EXPECT_EQ(a.image.pixelColor(c.taille.width() / 2 + 3, 10), QColor(Qt::white));
  }
}

TEST(VclCanva, APageFittedIntoItsBox) {
  struct Cas {
    const char* nom;
    int orientation;
    bool pleinePage;
    TBoiteApercu boite;
    QSize taille;
  };
  const Cas cas[] = {
      // 500 is 69 % of 721: the picture takes 68 %.
      {"portrait, narrower box", 0, false, {500, 2000}, QSize(490, 694)},
      {"portrait, box larger than the page", 0, false, {900, 1200}, QSize(721, 1020)},
      // Fitted to the width, then to the height with the whole page seen.
      {"portrait, whole page", 0, true, {500, 300}, QSize(206, 291)},
      // Landscape: 7016 x 4961 is 1020 x 721 at 100 %; the height first.
      {"landscape, lower box", 1, false, {2000, 500}, QSize(694, 490)},
      // Smaller than one percent of the page: a picture still.
      {"a tiny box", 0, false, {1, 1}, QSize(7, 10)},
      {"an empty box", 1, true, {0, 0}, QSize(1, 1)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Apercu a;
    ZemPrinter().SetOrientation(c.orientation);
    a.d.SetAvecZoom(false);
    a.d.SetPleinePage(c.pleinePage);
    a.d.SetImage(&a.image);
    a.d.SetBoite(c.boite);
    EXPECT_EQ(a.image.size(), c.taille);
    EXPECT_GT(a.d.Echelle(), 0);
    EXPECT_EQ(a.d.Echelle(), VclCanva::MulDiv(ZemPrinter().GetPageWidth(), 100, c.taille.width()));
  }
}

TEST(VclCanva, OnThePrinterEveryUnitIsADevicePixelWhateverTheZoom) {
  Apercu a;
  a.d.SetImage(&a.image);
  a.d.SetBoite(TBoiteApercu{300, 300});
  a.d.SetZoom(300);
  a.d.SetSurImprimante(true);
  EXPECT_EQ(a.d.Echelle(), 100);
  TZemPrinter& p = ZemPrinter();
  p.Title = "Essai";
  p.BeginDoc();
  a.d.Rectangle(0, 0, 10, 10);
  // The painter of the job has no scale of its own.
  EXPECT_TRUE(p.GetCanvas().Painter().transform().isIdentity());
  const QSize avant = a.image.size();
  // A change asked during the job waits for its end.
  a.d.SetZoom(100);
  EXPECT_EQ(a.image.size(), avant);
  p.EndDoc();
  a.d.SetSurImprimante(false);
  EXPECT_EQ(a.image.size(), QSize(721, 1020));
}

TEST(VclCanva, AValueSetAgainDoesNotRefresh) {
  Apercu a;
  a.d.SetImage(&a.image);
  const int n = a.d.Actualisations();
  a.d.SetZoom(a.d.Zoom());
  a.d.SetAvecZoom(a.d.AvecZoom());
  a.d.SetPleinePage(a.d.PleinePage());
  a.d.SetSurEmail(a.d.SurEmail());
  a.d.SetSurImprimante(a.d.SurImprimante());
  EXPECT_EQ(a.d.Actualisations(), n);
  a.d.SetSurEmail(true);
  EXPECT_EQ(a.d.Actualisations(), n + 1);
  // A box without a picture waits for the picture.
  TZemCanvasDestination sansImage;
  const int m = sansImage.Actualisations();
  sansImage.SetBoite(TBoiteApercu{100, 100});
  EXPECT_EQ(sansImage.Actualisations(), m);
}

TEST(VclCanva, TextsInARectangle) {
  Apercu a;
  std::vector<std::string> lignes;
  a.d.DefinirEnregistrement(&lignes);
  ZemPrinter().GetCanvas().SetFontHeight(100);
  {
    SCOPED_TRACE("measuring an empty text measures a blank");
    QRect r(100, 200, 1000, 50);
    a.d.TexteRect(r, 0, 0, 0, VclCanva::DT_CALCRECT, "");
    EXPECT_EQ(r.topLeft(), QPoint(100, 200));
    EXPECT_GT(r.width(), 0);
    EXPECT_GE(r.height(), 100);
  }
  {
    SCOPED_TRACE("words broken over lines");
    QRect une(0, 0, 400, 10), deux(0, 0, 400, 10);
    a.d.TexteRect(une, 0, 0, 0, VclCanva::DT_CALCRECT | VclCanva::DT_WORDBREAK, "Mathématiques");
    a.d.TexteRect(deux, 0, 0, 0, VclCanva::DT_CALCRECT | VclCanva::DT_WORDBREAK,
                  "Mathématiques Mathématiques");
    EXPECT_GT(deux.height(), une.height());
  }
  lignes.clear();
  QRect r(0, 0, 500, 500);
  a.d.TexteRect(r, 0, 0, 0, 0, std::string(300, 'a'));
  a.d.TexteRect(r, 20, 480, 90, 0, "Lundi");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_NE(lignes[0].find("\"" + std::string(255, 'a') + "\""), std::string::npos);
  EXPECT_EQ(lignes[0].find(std::string(256, 'a')), std::string::npos);
  EXPECT_EQ(lignes[1], "TexteRect90 (20,480)-(520,980) \"Lundi\" h=100 police=000000 "
                       "pinceau=FFFFFF crayon=000000");
}

TEST(VclCanva, TheRecordHoldsEachPrimitiveWithItsAttributes) {
  Apercu a;
  std::vector<std::string> lignes;
  a.d.DefinirEnregistrement(&lignes);
  TZemPrinterCanvas& c = ZemPrinter().GetCanvas();
  c.SetFontHeight(80);
  c.FontColor = 0x0000FF;
  c.BrushClear = true;
  c.PenColor = 0x00FF00;
  a.d.Rectangle(10, 20, 110, 220);
  a.d.MoveTo(5, 6);
  a.d.LineTo(50, 60);
  c.BrushClear = false;
  c.BrushColor = 0xC0C0C0;
  a.d.FillRect(QRect(1, 2, 3, 4));
  a.d.StretchDraw(QRect(0, 0, 600, 300), QImage(2, 2, QImage::Format_RGB32));
  const std::vector<std::string> attendu = {
      "Rectangle (10,20)-(110,220) \"\" h=80 police=FF0000 pinceau=vide crayon=00FF00",
      "MoveTo (5,6)-(5,6) \"\" h=80 police=FF0000 pinceau=vide crayon=00FF00",
      "LineTo (5,6)-(50,60) \"\" h=80 police=FF0000 pinceau=vide crayon=00FF00",
      "FillRect (1,2)-(4,6) \"\" h=80 police=FF0000 pinceau=C0C0C0 crayon=00FF00",
      "StretchDraw (0,0)-(600,300) \"\" h=80 police=FF0000 pinceau=C0C0C0 crayon=00FF00",
  };
  EXPECT_EQ(lignes, attendu);
  // Texts are measured with the printer's metrics: the record's box is
  // the text's width at 600 dpi.
  lignes.clear();
  a.d.TextOut(7, 8, "Lundi");
  ASSERT_EQ(lignes.size(), 1u);
  const int l = a.d.TextWidth("Lundi");
  EXPECT_GT(l, 150);
  EXPECT_NE(lignes[0].find("TextOut (7,8)-(" + std::to_string(7 + l) + ","), std::string::npos);
}

}  // namespace
}  // namespace zem::tests
