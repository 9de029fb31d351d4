// The report of the list prints: lines fed page after page, each column's
// procedure given its cell; the refusals with the print layer's message; the
// same pages in images and in a PDF file; the settings of a print number.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "framework/Registre.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/QRVCLReport.h"
#include "print/framework/XeSkinFormImpression.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// A report of `lignes` lines whose two columns write the line's number, the
// second framed; it records the lines read.
struct ReportDeTest {
  TQRVCLReport report;
  std::vector<int> lues;
  explicit ReportDeTest() {
    // Both callbacks capture this, so the object must stay at the address where it was built: in a
    // copy they would still work on the original's lues.
    report.Lire = [this](int ligne) { lues.push_back(ligne); };
    report.DefinirColonne = [this](TQRVCLBande& b) {
      b.AjouterColonneMethode(
          [this](TQRVCLBande& bande, int, const QRectF& r) {
            // lues.back() is the number of the line being drawn only if Lire has run before that
            // line's cells; a cell drawn before any reading would call back() on an empty vector.
            bande.EcrireTexte(r, Qt::AlignLeft | Qt::AlignVCenter, std::to_string(lues.back()));
          },
          300);
      b.AjouterColonneMethode(
          [](TQRVCLBande& bande, int, const QRectF& r) { bande.TracerBordures(r, Qt::black); }, 300);
    };
  }
};

// Both edges of the zone are counted, since QRect's right() and bottom() are the last column and
// row inside it. The zone must lie within the image, because pixel() has no valid result outside.
int PixelsSombres(const QImage& image, const QRect& zone) {
  int n = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++n;
  return n;
}

TEST(QRVCLReport, LinesArePagedAndEachIsReadOnceBeforeItsCells) {
  ReportDeTest t;
  // The cases are built from the measured capacity, so they follow the line height and the
  // margins. If 40 lines fit, they are 1, 40, 41 and 120 lines for 1, 1, 2 and 3 pages.
  const int parPage = t.report.CalculerLignesParPage();
  ASSERT_GT(parPage, 10);
  struct Cas {
    int lignes, pages;
  };
  for (const Cas c : {Cas{1, 1}, Cas{parPage, 1}, Cas{parPage + 1, 2}, Cas{3 * parPage, 3}}) {
    SCOPED_TRACE(c.lignes);
    // One report serves all the cases, so the record restarts each time. Clearing it before
    // Preparer also means that a line read during the preparation would show up as an extra
    // reading.
    t.lues.clear();
    ASSERT_TRUE(t.report.Preparer(c.lignes));
    EXPECT_EQ(t.report.NombrePages(), c.pages);
    for (int p = 1; p <= c.pages; ++p) t.report.PageEnImage(p, 50);
    ASSERT_EQ(t.lues.size(), static_cast<std::size_t>(c.lignes));
    // The numbers given to Lire start at 1 and run on from page to page instead of restarting.
    for (int i = 0; i < c.lignes; ++i) EXPECT_EQ(t.lues[static_cast<std::size_t>(i)], i + 1);
  }
}

TEST(QRVCLReport, APageDrawsItsLinesAndFramesBetweenTheMargins) {
  ReportDeTest t;
  ASSERT_TRUE(t.report.Preparer(3));
  const QImage page = t.report.PageEnImage(1, 100);
  EXPECT_EQ(page.width(), 827);  // A4 at 100 dpi
  // The frames of the second column: dark pixels in its band, none above
  // the top margin, none below the third line.
  const int marge = 40;  // 10 mm
  // Three report units make one pixel at 100 dpi. The cast drops less than a pixel per line, so
  // under 3 pixels over three lines, which the 4 spare pixels of the last check absorb.
  const int ligne = static_cast<int>(t.report.HauteurLigne() / 3);
  // The first column, 300 units wide, covers 100 pixels, hence the second one's band from marge +
  // 100.
  EXPECT_GT(PixelsSombres(page, QRect(marge + 100, marge, 100, 3 * ligne)), 50);
  EXPECT_EQ(PixelsSombres(page, QRect(0, 0, page.width(), marge - 2)), 0);
  EXPECT_EQ(PixelsSombres(page, QRect(0, marge + 3 * ligne + 4, page.width(), 200)), 0);
}

TEST(QRVCLReport, RefusalsSayWhyAndDrawNothing) {
  struct Cas {
    const char* nom;
    int lignes;
    bool colonnes;
    double marge;
    const char* message;
  };
  const Cas cas[] = {
      {"no line", 0, true, 10, "Impression impossible : il n'y a rien à imprimer."},
      {"no column", 5, false, 10, "Impression impossible : aucune colonne n'est définie."},
      {"no room on the page", 5, true, 200,
       "Impression impossible : la page ne peut contenir aucune ligne."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ReportDeTest t;
    if (!c.colonnes) t.report.DefinirColonne = nullptr;
    // Two margins of 200 mm exceed the 297 mm height of an A4 page, whereas 10 mm leaves room, so
    // the other cases are refused for their own reason.
    t.report.MargeHaut = t.report.MargeBas = c.marge;
    ReponsesScriptees reponses;
    reponses.Repondre(1);
    EXPECT_FALSE(t.report.Preparer(c.lignes));
    EXPECT_EQ(t.report.NombrePages(), 0);
    // Exactly one message is expected, and the assertion also protects the access to element 0
    // below.
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, c.message);
  }
}

TEST(QRVCLReport, BlackAndWhitePrintsColoursAsGrey) {
  TQRVCLReport r;
  EXPECT_EQ(r.CouleurImprimee(QColor(255, 0, 0)), QColor(255, 0, 0));
  r.NoirEtBlanc = true;
  // 77 matches a weight of 0.30 for red: 255 x 0.30 = 76.5, rounded up. qGray weighs red 11/32 and
  // would give 87, so it cannot replace this conversion here.
  EXPECT_EQ(r.CouleurImprimee(QColor(255, 0, 0)), QColor(77, 77, 77));
  EXPECT_EQ(r.CouleurImprimee(QColor(255, 255, 255)), QColor(255, 255, 255));
}

TEST(QRVCLReport, ThePdfHoldsEveryPage) {
  DossierTemporaire dossier;
  ReportDeTest t;
  // Two full pages and a single line over make the third page.
  ASSERT_TRUE(t.report.Preparer(2 * t.report.CalculerLignesParPage() + 1));
  const std::string pdf = dossier.fichier("report.pdf");
  ASSERT_TRUE(t.report.EcrirePdf(pdf));
  std::ifstream f(pdf, std::ios::binary);
  const std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(contenu.substr(0, 5), "%PDF-");
  // Three page objects.
  std::size_t pages = 0;
  // The line feed in the searched text keeps out "/Type /Pages", the page tree's node, which would
  // otherwise be counted as a page.
  for (std::size_t p = contenu.find("/Type /Page\n"); p != std::string::npos;
       p = contenu.find("/Type /Page\n", p + 1))
    ++pages;
  EXPECT_EQ(pages, 3u);
}

TEST(ParametresImpression, ARecordRoundTripsByPrintNumber) {
  DossierTemporaire dossier;
  // The settings file is chosen before Initialiser so that the registry works in the temporary
  // folder from the start.
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  EXPECT_FALSE(ParametresImpression::Lire(4020200).has_value());
  TParametresImpression p;
  p.DefinirChoix(2);
  p.DefinirNoirEtBlanc(true);
  p.Octets[TParametresImpression::DebutOptions + 10] = 1;
  // A mark in the last byte shows that the record is kept to its full length, and a value above
  // 0x7F that bytes outside ASCII survive.
  p.Octets[TParametresImpression::Taille - 1] = 0xAB;
  ASSERT_TRUE(ParametresImpression::Ecrire(4020200, p));
  const auto lu = ParametresImpression::Lire(4020200);
  ASSERT_TRUE(lu.has_value());
  EXPECT_EQ(lu->Octets, p.Octets);
  EXPECT_FALSE(ParametresImpression::Lire(4020201).has_value());
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

}  // namespace
}  // namespace zem::tests
