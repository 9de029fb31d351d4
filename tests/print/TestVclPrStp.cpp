// The printer choice dialog, driven headless, and the texts aligned and
// shortened in a rectangle.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <functional>
#include <string>

#include "framework/noyau/VclDialogue.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/vclprint.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"

namespace zem::tests {
namespace {

// What the dialog showed is copied here while it is still open, so that the tests need not touch
// its widgets once Execute has returned.
struct Dialogue {
  std::string fermer;  // the close button's text when it was pressed
  std::string selection;
  int resultat = 0;
};

// The dialog run, the action done in it, then its close button pressed.
Dialogue Executer(const std::function<void(TFicheCnfImpression&)>& action) {
  Dialogue d;
  // The function is handed over before Execute, which returns only when the dialog is closed; it
  // runs in between and fills d by reference.
  SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheCnfImpression*>(w);
    ASSERT_NE(f, nullptr);
    action(*f);
    // The texts are read after the action and before the click: the button says "Annuler" until a
    // choice or a set-up is made, then "Fermer", so reading earlier would miss the change.
    d.fermer = DepuisQString(f->BoutonFermer->text());
    d.selection = DepuisQString(f->LabelImprimanteSelection->text());
    f->BoutonFermer->click();
  });
  d.resultat = TZemPrinterSetup().Execute();
  return d;
}

TEST(VclPrStp, ClosedWithoutAChoiceItCancels) {
  InstallerImprimantesDeTest();
  const Dialogue d = Executer([](TFicheCnfImpression& f) {
    EXPECT_EQ(f.ListeImprimantes->count(), 4);
    EXPECT_EQ(DepuisQString(f.ListeImprimantes->item(3)->text()), vclprint::NomImprimantePdf);
    EXPECT_EQ(f.ListeImprimantes->currentRow(), 0);
  });
  EXPECT_EQ(d.fermer, "Annuler");
  EXPECT_EQ(d.selection, "Laser");
  // The selection label already names a printer, yet the result depends on a choice having been
  // made, not on that label.
  EXPECT_EQ(d.resultat, mrCancel);
}

TEST(VclPrStp, AChoiceOrTheSetUpClosesWithOk) {
  struct Cas {
    const char* nom;
    std::function<void(TFicheCnfImpression&)> action;
    std::string selection;
  };
  const Cas cas[] = {
      {"the button", [](TFicheCnfImpression& f) {
         f.ListeImprimantes->setCurrentRow(1);
         f.BoutonDefaut->click();
       }, "Jet"},
      {"a double click", [](TFicheCnfImpression& f) {
         f.ListeImprimantes->setCurrentRow(3);
         // The signal is emitted by hand, without any mouse event, so the row is made current
         // beforehand as a real double click would do.
         emit f.ListeImprimantes->itemDoubleClicked(f.ListeImprimantes->item(3));
       }, vclprint::NomImprimantePdf},
      {"the set-up", [](TFicheCnfImpression& f) { f.BoutonConfigurer->click(); }, "Laser"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    InstallerImprimantesDeTest();
    // This replaces the driver's settings window: it changes the mode in place and returns true
    // for accepted. The 2 stored here comes back as 1 from GetOrientation(), so the stored value
    // is one above the printer's.
    vclprint::Services.Proprietes = [](vclprint::TPiloteImprimante&, TModeImprimante& m) {
      vclprint::Ecrire16(m, vclprint::PosOrientation, 2);
      return true;
    };
    // Three copies serve as a marker set before the dialog opens: still 3 afterwards, the settings
    // were kept; back to 1, they were replaced.
    ZemPrinter().SetCopies(3);
    const Dialogue d = Executer(c.action);
    EXPECT_EQ(d.fermer, "Fermer");
    EXPECT_EQ(d.selection, c.selection);
    EXPECT_EQ(d.resultat, mrOk);
    TZemPrinter& p = ZemPrinter();
    // The shared printer itself is checked, since the label alone could change without the choice
    // taking effect.
    EXPECT_EQ(p.GetPrinters()[static_cast<std::size_t>(p.GetPrinterIndex())], c.selection);
    if (c.selection == "Laser") {
      // Set up: the settings kept, the orientation changed.
      EXPECT_EQ(p.GetCopies(), 3);
      EXPECT_EQ(p.GetOrientation(), 1);
    } else {
      // A printer chosen takes its own current settings.
      EXPECT_EQ(p.GetCopies(), 1);
    }
  }
}

TEST(VclPrStp, ADoubleClickWithoutALineDoesNothing) {
  InstallerImprimantesDeTest();
  const Dialogue d = Executer([](TFicheCnfImpression& f) {
    // Row -1 leaves the list without a current line. The button is then pressed with nothing to
    // take, and the dialog must still close as cancelled.
    f.ListeImprimantes->setCurrentRow(-1);
    f.BoutonDefaut->click();
  });
  EXPECT_EQ(d.resultat, mrCancel);
}

// The dark pixels' bounds of a picture.
QRect Encre(const QImage& image) {
  // A null rectangle united with another gives the other, so the first dark pixel starts the
  // bounds. Pixels (3,5) and (7,6) give left 3, top 5, right 7, bottom 6; a picture without ink
  // gives a null rectangle.
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
  return r;
}

TEST(TDessinImp, AlignedTexts) {
  struct Cas {
    // The codes do not run from one side to the other: h is 0 for left, 1 for right, 2 for
    // centred, and v is 0 for top, 1 for bottom, 2 for centred.
    int h, v;
    std::function<void(const QRect& encre, const QRect& r, int hauteur)> verifier;
  };
  const QRect boite(20, 10, 360, 80);
  const Cas cas[] = {
      {0, 2, [](const QRect& e, const QRect& r, int t) {
         // The 3 pixels allow for the blank a glyph keeps beside its ink.
         EXPECT_LE(std::abs(e.left() - r.left()), 3);
         // This is the top of a text line centred in the box: with a height of 24, (10 + 10 + 80 -
         // 24) / 2 = 38, and the ink must lie between 38 and 62.
         const int y = (r.top() + r.top() + r.height() - t) / 2;
         EXPECT_GE(e.top(), y);
         EXPECT_LE(e.bottom(), y + t);
       }},
      {1, 1, [](const QRect& e, const QRect& r, int) {
         // right() is the last dark column, so 1 is added to compare it with the box's outer edge,
         // 20 + 360 = 380.
         EXPECT_LE(std::abs(e.right() + 1 - (r.left() + r.width())), 3);
         EXPECT_LE(e.bottom(), r.bottom());
         EXPECT_GT(e.top(), r.top() + r.height() / 2);
       }},
      {2, 0, [](const QRect& e, const QRect& r, int) {
         const int milieu = r.left() + r.width() / 2;
         EXPECT_LE(std::abs((e.left() + e.right()) / 2 - milieu), 3);
         EXPECT_LT(e.bottom(), r.top() + r.height() / 2);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.v));
    // The picture exceeds the box by 20 pixels at the sides and 10 above and below, so ink
    // spilling out of the box would be seen.
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(20);
    p.setFont(police);
    TDessinImp::EcrireTexteAligne(p, boite, "Mardi", c.h, c.v, false, "");
    // The height is taken while the painter is still active, as its metrics are not available
    // after end().
    const int t = p.fontMetrics().height();
    p.end();
    c.verifier(Encre(image), boite, t);
  }
}

TEST(TDessinImp, TextsShortenedToAWidth) {
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter p(&image);
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(20);
  p.setFont(police);
  // Widths are measured with the same painter and font as the shortening, so the limits hold
  // whatever font the system really supplies.
  const auto largeur = [&](const std::string& s) {
    return p.fontMetrics().horizontalAdvance(VersQString(s));
  };
  const std::string texte = "Mathématiques";
  struct Cas {
    const char* nom;
    int largeur;
    std::function<void(const std::string&)> verifier;
  };
  // The limit is inclusive: a width of exactly "Math..." keeps those four letters. The suffix is
  // never cut, even when it is wider than the room or the width is negative.
  const Cas cas[] = {
      {"wide enough", 1000, [&](const std::string& r) { EXPECT_EQ(r, texte); }},
      {"shortened with its suffix", largeur("Math..."),
       [&](const std::string& r) { EXPECT_EQ(r, "Math..."); }},
      {"narrower than the suffix", largeur("..") , [](const std::string& r) { EXPECT_EQ(r, "..."); }},
      {"no width at all", -5, [](const std::string& r) { EXPECT_EQ(r, "..."); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string r;
    TDessinImp::TronquerALargeur(p, c.largeur, texte, "...", r);
    c.verifier(r);
  }
  std::string r;
  // Only the rectangle's width matters: its height of 5 is far below the 20-pixel font and changes
  // nothing.
  TDessinImp::TronquerAuRectangle(p, QRect(0, 0, largeur("Math..."), 5), texte, "...", r);
  EXPECT_EQ(r, "Math...");
}

}  // namespace
}  // namespace zem::tests
