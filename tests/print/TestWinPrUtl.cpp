// The page toolbox of the hand-drawn prints: the page state converted to
// device pixels, the contrast colour, the fitting of font heights, the
// footer's height, the boxed labels, and the clamping of texts, as the
// destination's record shows them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

// The test printers (A4 portrait, 600 dpi: 4961 x 7016), the primitives
// recorded.
struct Page {
  // Recording starts last, so anything the set-up of the printers or the reset of the page state
  // might draw stays out of lignes. The measures are values shared by the whole of WinPrUtl, and
  // the functions under test overwrite them, so a loop that changes them builds a new Page for
  // each case.
  Page() {
    InstallerImprimantesDeTest();
    U::Initialiser();
    ZemCanvasDestination().DefinirEnregistrement(&lignes);
  }
  // The destination holds the address of lignes and outlives the Page. Without this detachment the
  // next primitive drawn would be written into a destroyed vector.
  ~Page() { ZemCanvasDestination().DefinirEnregistrement(nullptr); }
  // The recorded lines of a kind.
  std::vector<std::string> De(const std::string& genre) const {
    std::vector<std::string> r;
    // The space after the kind belongs to the prefix, so a kind does not also collect the lines of
    // a longer kind that begins with the same letters. The lines keep the order in which they were
    // drawn, which lets a test index the result.
    for (const std::string& l : lignes)
      if (l.rfind(genre + " ", 0) == 0) r.push_back(l);
    return r;
  }
  std::vector<std::string> lignes;
};

// The conversion replaces the typed values in place, so a second call would convert pixels again.
// Results are cut down to whole pixels: 30 mm of name width is 30 × 600 ÷ 25.4 = 708.7, kept as
// 708.
TEST(WinPrUtl, ThePageStateInDevicePixels) {
  struct Cas {
    const char* nom;
    int papier;
    int orientation;
    // When false, the width and height of the names must come back as typed, 30 and 10. When true,
    // the width is converted like a margin but the height like a font: 52 × 10 × 7016 ÷ 33840 =
    // 107.8, kept as 107, where 10 mm would give 236.
    bool noms;
    int marge, texte, texteMin, largeurNoms, hauteurNoms;
  };
  // 10 mm is 236 pixels at 600 dpi on any sheet; a font of 8 units is 86
  // pixels (52 × 8 × 7016 ÷ 33840 in portrait, × 4961 ÷ 23760 in landscape).
  const Cas cas[] = {
      {"A4 portrait", 9, 0, false, 236, 86, 43, 30, 10},
      {"A4 portrait with the names", 9, 0, true, 236, 86, 43, 708, 107},
      {"A4 landscape with the names", 9, 1, true, 236, 86, 43, 708, 108},
      // The fonts follow the sheet's height, the margins stay those typed.
      {"A3 portrait", 8, 0, false, 236, 121, 60, 30, 10},
      {"A5 landscape", 11, 1, false, 236, 61, 30, 30, 10},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Page p;
    TModeImprimante& m = *ZemPrinter().Entry(ZemPrinter().GetPrinterIndex()).DeviceMode;
    vclprint::Ecrire16(m, vclprint::PosPapier, static_cast<std::uint16_t>(c.papier));
    // With both explicit dimensions at zero, the paper code written just above is what is left to
    // give the size of the sheet.
    vclprint::Ecrire16(m, vclprint::PosLargeurPapier, 0);
    vclprint::Ecrire16(m, vclprint::PosLongueurPapier, 0);
    ZemPrinter().SetOrientation(c.orientation);
    U::MargeGauche = U::MargeHaut = U::MargeDroite = U::MargeBas = 10;
    U::HauteurTexte = 8;
    U::HauteurTexteMin = 4;
    U::LargeurNoms = 30;
    U::HauteurNoms = U::HauteurNomsMin = 10;
    U::ConvertirMesuresPage(c.noms);
    EXPECT_EQ(U::MargeGauche, c.marge);
    EXPECT_EQ(U::MargeDroite, c.marge);
    EXPECT_EQ(U::MargeHaut, c.marge);
    EXPECT_EQ(U::MargeBas, c.marge);
    EXPECT_EQ(U::HauteurTexte, c.texte);
    EXPECT_EQ(U::HauteurTexteMin, c.texteMin);
    EXPECT_EQ(U::LargeurNoms, c.largeurNoms);
    EXPECT_EQ(U::HauteurNoms, c.hauteurNoms);
    EXPECT_EQ(U::HauteurNomsMin, c.hauteurNoms);
  }
}

// White text goes with a luminance up to 100 included, black text above it. The first two colours
// differ by one unit of blue, worth 0.114, so a luminance rounded to a whole number before the
// comparison would fail the second. Red is the low byte and blue the high one.
TEST(WinPrUtl, TheContrastColour) {
  struct Cas {
    std::uint32_t couleur, texte;
  };
  for (const Cas& c : {Cas{0x646464, 0xFFFFFF},    // luminance 100
                       Cas{0x656464, 0},           // 100.114
                       Cas{0x000000, 0xFFFFFF}, Cas{0xFFFFFF, 0},
                       Cas{0x0000FF, 0xFFFFFF},    // red: 76.2
                       Cas{0x00FF00, 0},           // green: 149.7
                       Cas{0xFF0000, 0xFFFFFF}})   // blue: 29.1
    EXPECT_EQ(U::CouleurTexteContrastee(c.couleur), c.texte) << std::hex << c.couleur;
}

// ReduireHauteurTexte lowers HauteurTexte step by step until the text fits the width or the floor
// is reached, and returns whether it fits. A width of 1 can never hold the text, so those cases
// show where the descent stops.
TEST(WinPrUtl, ShrinkingTheTextHeight) {
  struct Cas {
    const char* nom;
    bool parMoitie;
    int hauteur, minimum, largeur;
    int finale;
    bool tient;
  };
  // By halves, each step takes off half the distance to the floor in whole numbers: from 25 to 20
  // the distance is 5 and the step 2. From 21 that half is 0, so a step of at least 1 is needed
  // for the loop to end. By twos, 31 comes down to 21 and then stops at 20, not 19. A height
  // already below the floor is not raised to it.
  const Cas cas[] = {
      {"by halves to the floor", true, 100, 20, 1, 20, false},
      {"one above the floor goes to it", true, 21, 20, 1, 20, false},
      {"at the floor it stays", true, 20, 20, 1, 20, false},
      {"below the floor it stays", true, 15, 20, 1, 15, false},
      {"by twos", false, 31, 20, 1, 20, false},
      {"a text that fits keeps its height", true, 100, 20, 100000, 100, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Page p;
    U::ReductionParMoitie = c.parMoitie;
    U::HauteurTexte = c.hauteur;
    U::HauteurTexteMin = c.minimum;
    EXPECT_EQ(U::ReduireHauteurTexte(c.largeur, "Histoire-géographie"), c.tient);
    EXPECT_EQ(U::HauteurTexte, c.finale);
    // The canvas must carry the final height even when nothing was reduced, since the text is
    // drawn next with the canvas font.
    EXPECT_EQ(ZemPrinter().GetCanvas().FontHeight(), c.finale);
  }
  // The steps by halves: 100, 60, 40, 30, 25, 23, 22, 21, 20.
  Page p;
  U::HauteurTexte = 100;
  U::HauteurTexteMin = 20;
  const int l = ZemCanvasDestination().TextWidth("Histoire");
  ZemPrinter().GetCanvas().SetFontHeight(40);
  const int a40 = ZemCanvasDestination().TextWidth("Histoire");
  // The room is exactly the width of the text at 40, so equality has to count as fitting. A strict
  // comparison would go on to 30.
  EXPECT_TRUE(U::ReduireHauteurTexte(a40, "Histoire"));
  EXPECT_EQ(U::HauteurTexte, 40);
  EXPECT_GT(l, a40);
}

// Each function has its own lower limit. With no width at all the canvas font stops at 1 and never
// reaches 0, a height limit brings 200 straight to 80, and the title font stops at
// HauteurTexteMin, handing the height back through its last argument even when it returns false.
TEST(WinPrUtl, FontsReducedToAWidthOrLimitedToAHeight) {
  Page p;
  ZemPrinter().GetCanvas().SetFontHeight(50);
  U::ReduirePoliceALaLargeur("Éducation physique et sportive", 0);
  EXPECT_EQ(ZemPrinter().GetCanvas().FontHeight(), 1);
  ZemPrinter().GetCanvas().SetFontHeight(200);
  U::LimiterPoliceALaHauteur("Lundi", 80);
  EXPECT_EQ(ZemPrinter().GetCanvas().FontHeight(), 80);
  U::HauteurTexteMin = 30;
  int h = 90;
  EXPECT_FALSE(U::ReduirePoliceTitre(1, "Emploi du temps", h));
  EXPECT_EQ(h, 30);
}

// The height is a base of 100 plus one line height for each line counted. A line counts once for
// each width it needs, up to three, an empty line counts for nothing, and the total stops at five.
TEST(WinPrUtl, TheFootersHeightCountsFiveLinesAtMost) {
  struct Cas {
    const char* nom;
    std::string texte;
    int lignes;  // text heights added
  };
  const std::string court = "Collège";
  // Sixty letters are more than eight times the width of seven used below, so this line would
  // count nine without the limit of three. The twelve letters of another case lie between 7 and 14
  // and count two.
  const std::string longue(60, 'M');
  const Cas cas[] = {
      {"eight short lines count five", [&] {
         std::string t;
         for (int i = 0; i < 8; ++i) t += court + "\r\n";
         return t;
       }(),
       5},
      {"empty lines count nothing", "\r\n\r\n" + court, 1},
      {"a line over twice the width counts three", longue, 3},
      {"a line between one and two widths counts two", std::string(12, 'M'), 2},
      {"no text", "", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Page p;
    U::HauteurTexte = 40;
    U::HauteurTitre = 100;
    // The line height and the width are measured at 100, the height of the title, and not at the
    // 40 of the texts. The two heights differ so that a footer measured with the wrong font gives
    // another total.
    ZemPrinter().GetCanvas().SetFontHeight(100);
    const int hauteurLigne = ZemCanvasDestination().TextHeight(court);
    const int largeur = ZemCanvasDestination().TextWidth(std::string(7, 'M'));
    EXPECT_EQ(U::HauteurPiedDePage(largeur, c.texte), 100 + c.lignes * hauteurLigne);
    EXPECT_EQ(U::HauteurTexte, 40);
    // The canvas was at 100 before the call and is expected at the height of the texts after it,
    // so measuring the footer leaves the page ready for ordinary text.
    EXPECT_EQ(ZemPrinter().GetCanvas().FontHeight(), 40);
  }
}

TEST(WinPrUtl, TextsAreClampedToThePageAndLinesAreNot) {
  Page p;
  U::MargeGauche = 5;
  U::MargeHaut = 7;
  // The margin is added before the clamping: -10 + 5 = -5 becomes 0, while clamping first would
  // give 0 + 5 = 5. In the other direction 3 + 7 = 10 is left as it is.
  U::EcrireTexte(-10, 3, "A");
  U::EcrireTexte(2, -20, "B");
  // The ends of a line keep their negative coordinates, here -10 + 5 = -5 and -20 + 7 = -13.
  // Bringing one end back onto the page would change the slope of the line.
  U::DeplacerA(-10, -20);
  U::TracerLigneVers(-30, 1);
  const auto textes = p.De("TextOut");
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[0].rfind("TextOut (0,10)-", 0), 0u) << textes[0];
  EXPECT_EQ(textes[1].rfind("TextOut (7,0)-", 0), 0u) << textes[1];
  EXPECT_EQ(p.De("MoveTo")[0].rfind("MoveTo (-5,-13)", 0), 0u);
  EXPECT_EQ(p.De("LineTo")[0].rfind("LineTo (-5,-13)-(-25,8)", 0), 0u);
}

// A complete label is one filled box, one text and four lines for its frame. Switching labels off
// removes all of it, except for the variant that always writes, which loses its fill alone. A box
// cut by the edge of the page keeps its fill but gets neither text nor frame.
TEST(WinPrUtl, BoxedLabels) {
  struct Cas {
    const char* nom;
    bool sansEtiquettes;
    // The drawing is kept as a function and run after the new Page and its settings are in place.
    // Drawn while the table is built, it would be neither recorded nor subject to the case's
    // SansEtiquettes.
    std::function<void()> dessin;
    int remplissages, textes, lignes;
  };
  const Cas cas[] = {
      {"a label", false, [] { U::EcrireEtiquette("6A", 100, 100); }, 1, 1, 4},
      {"labels off", true, [] { U::EcrireEtiquette("6A", 100, 100); }, 0, 0, 0},
      {"above", false, [] { U::EcrireEtiquetteAuDessus("6A", 100, 500); }, 1, 1, 4},
      {"above the page top: the box's part on the page", false,
       [] { U::EcrireEtiquetteAuDessus("6A", 100, 5); }, 1, 0, 0},
      {"left", false, [] { U::EcrireEtiquetteAGauche("6A", 500, 100); }, 1, 1, 4},
      {"left of the page's edge", false, [] { U::EcrireEtiquetteAGauche("6A", 5, 100); }, 1, 0, 0},
      {"left, labels off", true, [] { U::EcrireEtiquetteAGauche("6A", 500, 100); }, 0, 0, 0},
      {"left always, labels off: text and frame", true,
       [] { U::EcrireEtiquetteAGaucheToujours("6A", 500, 100); }, 0, 1, 4},
      {"left always", false, [] { U::EcrireEtiquetteAGaucheToujours("6A", 500, 100); }, 1, 1, 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Page p;
    U::HauteurTexte = 60;
    U::SansEtiquettes = c.sansEtiquettes;
    // The starting font is neither the 60 of the texts nor a value the label should leave behind,
    // so the check below also proves that the font is set when labels are off and nothing is
    // drawn.
    ZemPrinter().GetCanvas().SetFontHeight(90);
    c.dessin();
    EXPECT_EQ(p.De("FillRect").size(), static_cast<std::size_t>(c.remplissages));
    EXPECT_EQ(p.De("TextOut").size(), static_cast<std::size_t>(c.textes));
    EXPECT_EQ(p.De("LineTo").size(), static_cast<std::size_t>(c.lignes));
    // The font is the texts' again.
    EXPECT_EQ(ZemPrinter().GetCanvas().FontHeight(), 60);
  }
  // The box's part on the page: from the page's top to y.
  Page p;
  U::HauteurTexte = 60;
  U::MargeHaut = 100;
  U::EcrireEtiquetteAuDessus("6A", 10, 5);
  EXPECT_EQ(U::RectangleEtiquette.top(), 100);
  // QRect::bottom() is the last row inside the rectangle, one less than the lower edge. The edge
  // is y plus the top margin, 5 + 100 = 105.
  EXPECT_EQ(U::RectangleEtiquette.bottom() + 1, 105);
}

// The text is passed by reference and comes back as it was written, so the caller sees the
// shortening. The mark is written even when the box has no width, which gives exactly one text in
// each case.
TEST(WinPrUtl, ACentredLabelIsShortenedAndEnds) {
  struct Cas {
    const char* nom;
    int x1, x2;
    std::string attendu;  // "" : shortened, ends with the mark
  };
  const Cas cas[] = {
      {"a box wide enough", 0, 100000, "Sciences de la vie et de la Terre"},
      {"a narrow box", 0, 300, ""},
      // Narrower than the mark, or reversed: the mark alone, at last.
      {"a box of no width", 50, 50, "."},
      {"a reversed box", 50, 20, "."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Page p;
    U::HauteurTexte = 80;
    U::HauteurTexteMin = 60;
    std::string texte = "Sciences de la vie et de la Terre";
    U::EcrireEtiquetteCentree(texte, c.x1, c.x2, 10, ".");
    if (c.attendu.empty()) {
      EXPECT_EQ(texte.back(), '.');
      // The full text has 33 characters, so a smaller size, mark included, proves that at least
      // some of it was removed.
      EXPECT_LT(texte.size(), 33u);
      // Shortened at a font no smaller than the floor.
      ZemPrinter().GetCanvas().SetFontHeight(U::HauteurTexteMin);
      // A larger font would make the text wider, so the floor is the one height at which a text
      // shortened at any allowed height must still fit.
      EXPECT_LT(ZemCanvasDestination().TextWidth(texte), c.x2 - c.x1);
    } else {
      EXPECT_EQ(texte, c.attendu);
    }
    EXPECT_EQ(U::HauteurTexte, 80);
    EXPECT_EQ(p.De("TextOut").size(), 1u);
  }
  // A shortening that can never fit ends too.
  Page p;
  ZemPrinter().GetCanvas().SetFontHeight(80);
  std::string t = "Mathématiques";
  // Even an empty text, of width 0, is wider than -1. The loop must therefore also stop when no
  // character is left.
  U::TronquerALaLargeur(t, -1);
  EXPECT_EQ(t, "");
}

// ExtraireLigne moves the first line out of texte into ligne, without its line end. The character
// that follows a carriage return goes with it whatever it is, so the X disappears and texte is
// empty. An empty text gives an empty line.
TEST(WinPrUtl, LinesAndTheFixedFooter) {
  std::string texte = "Ligne 1\r\nLigne 2\rX";
  std::string ligne;
  U::ExtraireLigne(texte, ligne);
  EXPECT_EQ(ligne, "Ligne 1");
  EXPECT_EQ(texte, "Ligne 2\rX");
  U::ExtraireLigne(texte, ligne);
  EXPECT_EQ(ligne, "Ligne 2");
  EXPECT_EQ(texte, "");
  U::ExtraireLigne(texte, ligne);
  EXPECT_EQ(ligne, "");
  EXPECT_EQ(U::PositifOuNul(-3), 0);
  EXPECT_EQ(U::PositifOuNul(3), 3);

  Page p;
  // A left margin of 300 would shift the footer visibly if it were added to its position, which is
  // computed from the size of the sheet.
  U::MargeGauche = 300;
  std::int32_t restaurer = 55;
  U::EcrirePiedFixe(restaurer);
  ASSERT_EQ(p.lignes.size(), 1u);
  EXPECT_EQ(ZemPrinter().GetCanvas().FontHeight(), 55);
  // 7016 ÷ 180 = 38: the footer ends at the page's right edge, no margin.
  ZemPrinter().GetCanvas().SetFontHeight(38);
  // The two trailing spaces are part of the measured width and keep the words off the very edge.
  // The measure is taken at 38, the font of the footer, because the call has already put back 55.
  const int l = ZemCanvasDestination().TextWidth(Traduction::Traduire("WinPrUtlPiedFixe") + "  ");
  EXPECT_EQ(p.lignes[0].rfind("TextOut (" + std::to_string(4961 - l) + "," +
                                  std::to_string(7016 - 38) + ")-(4961,",
                              0),
            0u)
      << p.lignes[0];
  EXPECT_NE(p.lignes[0].find(" h=38 "), std::string::npos);
}

TEST(WinPrUtl, RectanglesAndFramesTakeTheMargins) {
  Page p;
  U::MargeGauche = 10;
  U::MargeHaut = 20;
  U::DecalageHorizontal = 5;
  // The left edge is 10 of margin plus 5 of offset, the top edge the margin of 20. The size stays
  // 100 by 50. The vertical variant adds the top margin but leaves x alone.
  EXPECT_EQ(U::RectanglePage(0, 0, 100, 50), QRect(15, 20, 100, 50));
  EXPECT_EQ(U::RectanglePageVertical(0, 0, 100, 50), QRect(0, 20, 100, 50));
  U::TracerRectangle(0, 0, 100, 50);
  // The frame is four joined lines, down the left side, along the bottom, up the right side and
  // back to the start, while TracerRectangle records a single primitive for the same corners.
  U::TracerCadre(0, 0, 100, 50);
  EXPECT_EQ(p.De("Rectangle")[0].rfind("Rectangle (15,20)-(115,70)", 0), 0u);
  const auto lignes = p.De("LineTo");
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[0].rfind("LineTo (15,20)-(15,70)", 0), 0u);
  EXPECT_EQ(lignes[1].rfind("LineTo (15,70)-(115,70)", 0), 0u);
  EXPECT_EQ(lignes[2].rfind("LineTo (115,70)-(115,20)", 0), 0u);
  EXPECT_EQ(lignes[3].rfind("LineTo (115,20)-(15,20)", 0), 0u);
  // A text in a rectangle: the rectangle less the margins, the point from
  // its bottom.
  p.lignes.clear();
  // The point is counted upwards: 300 less the top margin of 20 less 40 gives 240. The angle of 90
  // shows in the recorded kind.
  U::EcrireTexteRect(QRect(0, 0, 400, 300), 30, 40, "Lundi", 0, 90);
  ASSERT_EQ(p.lignes.size(), 1u);
  EXPECT_EQ(p.lignes[0].rfind("TexteRect90 (40,240)", 0), 0u) << p.lignes[0];
}

}  // namespace
}  // namespace zem::tests
