// The speed button (placement, dialog-button behaviour, groups) and the
// numeric edit (typing rules that keep the format).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include "support/ApplicationEcrans.h"
#include "ui/controls/VCLBtns.h"
#include "ui/controls/VCLEdit.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {
namespace {

// An empty caption size leaves MesurerLibelle unset, which is how a button without caption is
// described. Otherwise the measure is the same whatever number it is called with, so the expected
// rectangles do not depend on a font.
TParametresPlacement Parametres(QSize glyphe, QSize libelle) {
  TParametresPlacement p;
  p.Largeur = 100;
  p.Hauteur = 30;
  p.Glyphe = glyphe;
  if (!libelle.isEmpty()) p.MesurerLibelle = [libelle](int) { return libelle; };
  return p;
}

TEST(ZemSpeedButton, PlacementOfGlyphAndCaption) {
  // Heights follow the same rounding as the centred group: (30 - 16 + 1) div 2 = 7 for the glyph
  // and (30 - 14 + 1) div 2 = 8 for the caption. Against the right side, the caption ends at 100 -
  // 3 = 97, so it starts at 57, and the glyph at 57 - 4 - 16 = 37. On different sides, the
  // caption's rectangle runs from 25 to 98, 2 short of the edge, hence its width of 73 rather than
  // 40.
  struct Cas {
    const char* nom;
    TZemButtonLayout layout;
    TZemButtonAlign glyphe, libelle;
    int margeLibelleH, margeGlypheH;
    QRect attenduGlyphe, attenduLibelle;
  } cas[] = {
      // A group centred along the axis: (100 - (16 + 4 + 40) + 1) div 2 = 20.
      {"gauche", TZemButtonLayout::blGlyphLeft, TZemButtonAlign::baCenter,
       TZemButtonAlign::baCenter, -1, -1, QRect(20, 7, 16, 16), QRect(40, 8, 40, 14)},
      {"droite", TZemButtonLayout::blGlyphRight, TZemButtonAlign::baCenter,
       TZemButtonAlign::baCenter, -1, -1, QRect(64, 7, 16, 16), QRect(20, 8, 40, 14)},
      {"centre", TZemButtonLayout::blGlyphCenter, TZemButtonAlign::baCenter,
       TZemButtonAlign::baCenter, -1, -1, QRect(42, 7, 16, 16), QRect(30, 8, 40, 14)},
      // The group against the left side at the larger margin of its first element.
      {"groupe à gauche", TZemButtonLayout::blGlyphLeft, TZemButtonAlign::baLeft,
       TZemButtonAlign::baLeft, 2, 5, QRect(5, 7, 16, 16), QRect(25, 8, 40, 14)},
      {"groupe à droite", TZemButtonLayout::blGlyphLeft, TZemButtonAlign::baRight,
       TZemButtonAlign::baRight, 3, 0, QRect(37, 7, 16, 16), QRect(57, 8, 40, 14)},
      // Different sides: each keeps to its own.
      {"séparés", TZemButtonLayout::blGlyphLeft, TZemButtonAlign::baLeft, TZemButtonAlign::baRight,
       2, 3, QRect(3, 7, 16, 16), QRect(25, 8, 73, 14)},
  };
  for (const Cas& c : cas) {
    TParametresPlacement p = Parametres(QSize(16, 16), QSize(40, 14));
    p.Layout = c.layout;
    p.GlyphAlign = c.glyphe;
    p.CaptionAlign = c.libelle;
    p.CaptionHorizMargin = c.margeLibelleH;
    p.GlyphHorizMargin = c.margeGlypheH;
    const TPlacementBouton r = CalculerPlacement(p);
    EXPECT_EQ(r.Glyphe, c.attenduGlyphe) << c.nom;
    EXPECT_EQ(r.Libelle, c.attenduLibelle) << c.nom;
  }
  // Without caption the glyph alone is centred.
  const TPlacementBouton seul = CalculerPlacement(Parametres(QSize(16, 16), QSize()));
  // (100 - 16 + 1) div 2 = 42, with no gap kept for the missing caption.
  EXPECT_EQ(seul.Glyphe, QRect(42, 7, 16, 16));
  EXPECT_TRUE(seul.Libelle.isEmpty());
}

TEST(ZemSpeedButton, MarginsBelowMinusOneAreRefused) {
  TZemSpeedButton b;
  b.SetCaptionHorizMargin(-2);
  EXPECT_EQ(b.CaptionHorizMargin(), -1);
  b.SetCaptionHorizMargin(3);
  // Starting from 3 tells a refusal from a clamp: a clamped -5 would give -1, while a refused one
  // leaves the 3.
  b.SetCaptionHorizMargin(-5);
  EXPECT_EQ(b.CaptionHorizMargin(), 3);
  b.SetGlyphVertMargin(-2);
  EXPECT_EQ(b.GlyphVertMargin(), -1);
}

TEST(ZemSpeedButton, DefaultWithoutCaptionMarksTheGlyph) {
  TZemSpeedButton b;
  b.resize(40, 30);
  QPixmap glyphe(16, 16);
  glyphe.fill(Qt::red);
  b.SetGlyph(glyphe);
  EXPECT_TRUE(b.RectangleFocus().isEmpty());
  b.SetDefault(true);
  // The focus rectangle goes one pixel beyond the glyph on each side, so 16 by 16 becomes 18 by
  // 18. Once there is a caption, the rectangle goes around that instead.
  EXPECT_EQ(b.RectangleFocus(), b.Placement().Glyphe.adjusted(-1, -1, 1, 1));
  b.SetCaption("Ok");
  EXPECT_EQ(b.RectangleFocus(), b.Placement().Libelle.adjusted(-1, -1, 1, 1));
}

TEST(ZemSpeedButton, GroupsKeepOneButtonDown) {
  // The parent is declared before the buttons so that it is destroyed after them. The other way
  // round, it would delete children that live on the stack.
  QWidget parent;
  TZemSpeedButton a(&parent), b(&parent), seul(&parent);
  a.SetGroupIndex(1);
  b.SetGroupIndex(1);
  a.click();
  EXPECT_TRUE(a.Down());
  b.click();
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(a.Down());
  b.click();  // without AllowAllUp it stays down
  EXPECT_TRUE(b.Down());
  b.AllowAllUp = true;
  b.click();
  EXPECT_FALSE(b.Down());
  seul.SetDown(true);  // no group: never down
  EXPECT_FALSE(seul.Down());
  EXPECT_EQ(b.Etat(), TZemButtonState::bsUp);
  // With b up again, a can go down by code as well as by a click.
  a.SetDown(true);
  EXPECT_EQ(a.Etat(), TZemButtonState::bsExclusive);
  // Disabling hides the down state without losing it: the button is exclusive again as soon as it
  // is enabled.
  a.setEnabled(false);
  EXPECT_EQ(a.Etat(), TZemButtonState::bsDisabled);
  a.setEnabled(true);
  EXPECT_EQ(a.Etat(), TZemButtonState::bsExclusive);
}

TEST(ZemSpeedButton, ClickClosesTheModalFormUnlessTheHandlerResetsTheResult) {
  TForme forme;
  auto* oui = new TZemSpeedButton(&forme);
  oui->ModalResult = mrYes;
  auto* rester = new TZemSpeedButton(&forme);
  rester->ModalResult = mrOk;
  QObject::connect(rester, &QAbstractButton::clicked, [&] { forme.SetModalResult(0); });
  // ShowModal does not return until the form closes, so what happens inside it has to be arranged
  // beforehand.
  tests::SurFenetreModale([&](QWidget*) {
    rester->click();  // the handler keeps the form open
    // The check waits for another turn of the event loop, so that a form wrongly told to close has
    // had the time to do so.
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(forme.isVisible());
      oui->click();
    });
  });
  EXPECT_EQ(forme.ShowModal(), mrYes);
  // Closing the window gives mrCancel, which also shows that the mrYes of the first run does not
  // linger.
  tests::SurFenetreModale([](QWidget* f) { f->close(); });
  EXPECT_EQ(forme.ShowModal(), mrCancel);
}

// The numeric edit's rules on text, caret and selection.
TEST(ZemEdit, TypingKeepsTheFormat) {
  // Before the separator a digit is inserted, after it a digit overwrites, so the number of
  // decimals stays the same: in 12,50 a 7 typed at caret 3 replaces the 5 and gives 12,70. A comma
  // or a point only moves the caret past the separator, here from 1 to 3. A lone zero gives way to
  // the digit typed, and letters are dropped.
  struct Cas {
    const char* texte;
    int curseur, debutSel, longueurSel;
    const char* frappe;
    int decimales;
    const char* attendu;
    int curseurAttendu;
  } cas[] = {
      {"12,50", 0, 0, 0, "3", 2, "32,50", 1},
      {"12,50", 2, 0, 0, "3", 2, "123,50", 3},
      {"12,50", 1, 0, 0, ",", 2, "12,50", 3},
      {"12,50", 0, 0, 0, ".", 2, "12,50", 3},
      {"12,50", 3, 0, 0, "7", 2, "12,70", 4},
      {"12,50", 5, 0, 0, "7", 2, "12,50", 5},  // at the end: dropped
      {"0,00", 0, 0, 0, "5", 2, "5,00", 1},
      {"0,00", 1, 0, 0, "5", 2, "5,00", 1},
      {"0,00", 0, 0, 4, "a1b2", 2, "12,00", 2},  // typed over a full selection
      {"12", 2, 0, 0, "3", 0, "123", 3},
      {"12", 1, 0, 0, ",", 0, "12", 1},
      {"0", 1, 0, 0, "7", 0, "7", 1},
      {"12,50", 2, 0, 0, "x", 2, "12,50", 2},
  };
  for (const Cas& c : cas) {
    TEditionNombre e{c.texte, c.curseur, c.debutSel, c.longueurSel};
    // The keys go one by one into the same object, each starting from the text and caret the
    // previous one left.
    for (const char* f = c.frappe; *f; ++f) e.Frapper(*f, c.decimales);
    EXPECT_EQ(e.Texte, c.attendu) << c.texte << " + " << c.frappe;
    EXPECT_EQ(e.Curseur, c.curseurAttendu) << c.texte << " + " << c.frappe;
  }
}

TEST(ZemEdit, DeletingKeepsTheFormat) {
  // With arriere true the character before the caret goes, otherwise the one after it. A deleted
  // decimal becomes a zero and the separator is never removed, so 12,50 at caret 4 gives 12,00
  // with the caret at 3. The last integer digit leaves a 0 behind, so the text is never empty.
  struct Cas {
    const char* texte;
    int curseur;
    bool arriere;
    int decimales;
    const char* attendu;
    int curseurAttendu;
  } cas[] = {
      {"12,50", 4, true, 2, "12,00", 3},  // after the 5
      {"7,25", 1, true, 2, "0,25", 1},    // the only integer digit
      {"12,50", 3, true, 2, "12,50", 2},  // the separator is jumped over
      {"12,50", 2, false, 2, "12,50", 3},
      {"12,50", 1, true, 2, "2,50", 0},
      {"12,50", 3, false, 2, "12,00", 3},
      {"12,50", 5, false, 2, "12,50", 5},  // nothing after the caret
      {"12,50", 0, true, 2, "12,50", 0},   // nothing before it
      {"5", 1, true, 0, "0", 1},
      {"45", 2, true, 0, "4", 1},
  };
  for (const Cas& c : cas) {
    TEditionNombre e{c.texte, c.curseur, 0, 0};
    e.Effacer(c.arriere, c.decimales);
    EXPECT_EQ(e.Texte, c.attendu) << c.texte << " at " << c.curseur;
    EXPECT_EQ(e.Curseur, c.curseurAttendu) << c.texte << " at " << c.curseur;
  }
  // Deleting the whole text leaves a zero with the decimals asked for, not an empty string.
  TEditionNombre tout{"12,50", 5, 0, 5};
  tout.EffacerSelection(2);
  EXPECT_EQ(tout.Texte, "0,00");
  EXPECT_EQ(tout.Curseur, 0);
}

TEST(ZemEdit, WidgetValueFocusAndPaste) {
  QWidget fenetre;
  auto* edit = new TZemEdit(&fenetre);
  EXPECT_EQ(edit->width(), 73);
  EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
  edit->SetValue(12.345);
  EXPECT_EQ(edit->text(), QStringLiteral("12,35"));
  edit->SetValue(-3.5);
  EXPECT_EQ(edit->text(), QStringLiteral("-3,50"));
  EXPECT_DOUBLE_EQ(edit->Value(), -3.5);
  // Unlike the button's margins, a number of decimals out of range is brought to the nearest
  // limit: 12 gives 9, and -1 gives none.
  edit->SetDecimals(12);
  EXPECT_EQ(edit->Decimals(), 9);
  edit->SetDecimals(-1);
  EXPECT_EQ(edit->text(), QStringLiteral("-4"));  // rounded to no decimal
  // Back to two decimals, which the text expected after the paste relies on.
  edit->SetDecimals(2);

  edit->SetValue(0);
  // With everything selected, the paste replaces the 0,00; its letters are dropped as if they had
  // been typed.
  edit->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("a1b2"));
  tests::Touche(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("12,00"));

  int invalides = 0, sorties = 0;
  // The 12 just pasted is above the maximum of 10, so leaving the field must report it.
  edit->MinValue = 1;
  edit->MaxValue = 10;
  edit->OnInvalidEntry = [&](TZemEdit&) { ++invalides; };
  edit->OnExit = [&](TZemEdit&) {
    EXPECT_EQ(invalides, 1);  // the invalid entry first
    ++sorties;
  };
  // The event is sent straight to the edit, so the test does not depend on which window really has
  // the focus.
  QFocusEvent sortie(QEvent::FocusOut);
  QApplication::sendEvent(edit, &sortie);
  EXPECT_EQ(invalides, 1);
  EXPECT_EQ(sorties, 1);
  // The value is reported but not brought back to 10.
  EXPECT_EQ(edit->text(), QStringLiteral("12,00"));  // the value stays
}

}  // namespace
}  // namespace zem
