// The letters' editor on its own: its zoom scales the page, the text and
// its tab stops together; at the panel's width the page fits without a
// horizontal bar; the rulers stand where the page's margins and the tab
// stops of the cursor's paragraph are drawn; the bar's lists format the
// selection and nothing of a read-only letter.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>

#include <cmath>

#include "publish/letters/TexteRiche.h"
#include "publish/letters/ecrans/XeEditeurCourrier.h"
#include "ui/skin/XebsSkinScrollBar.h"

namespace zem::tests {
namespace {

class EditeurCourrier : public ::testing::Test {
 protected:
  void SetUp() override {
    editeur_.resize(900, 600);
    editeur_.show();
    Page(1417, 1417);
    QTextCursor(Texte().document()).insertText(QStringLiteral("Madame, Monsieur,"));
    Texte().MettreEnPage();
    QApplication::processEvents();
  }
  TEditeurCourrier& Texte() { return *editeur_.WPRichText1; }
  void Page(int gauche, int droite, int haut = 1417) {
    TexteRiche::TPage p;
    p.Gauche = gauche;
    p.Droite = droite;
    p.Haut = haut;
    TexteRiche::FixerPage(*Texte().document(), p);
    editeur_.Disposer();
    QApplication::processEvents();
  }
  // A point of the editor's view on a ruler, along it.
  double SurRegle(const TRegleCourrier& regle, QPoint vue) {
    const QPoint p = Texte().viewport()->mapTo(&editeur_, vue) - regle.mapTo(&editeur_, QPoint());
    return regle.Orientation() == Qt::Horizontal ? p.x() : p.y();
  }
  QTextCharFormat FormatA(int position) {
    QTextCursor c(Texte().document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
  }
  void Selectionner(int debut, int fin) {
    QTextCursor c(Texte().document());
    c.setPosition(debut);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    Texte().setTextCursor(c);
  }

  TXeEditeurCourrier editeur_;
};

TEST_F(EditeurCourrier, TheZoomScalesThePageItsTextAndItsMargins) {
  editeur_.PasDeZoom(1);
  Texte().FixerZoom(100);
  QApplication::processEvents();
  const QSizeF taille100 = Texte().document()->documentLayout()->documentSize();
  const QTextCursor debut(Texte().document());
  const double x100 = Texte().cursorRect(debut).x() - Texte().OriginePageVue().x();
  const int largeur100 = Texte().lineWrapColumnOrWidth();
  Texte().FixerZoom(200);
  QApplication::processEvents();
  EXPECT_EQ(Texte().Zoom(), 200);
  EXPECT_EQ(Texte().Resolution(), 2 * Texte().logicalDpiY());
  const QSizeF taille200 = Texte().document()->documentLayout()->documentSize();
  // The text's lines and the margins above them twice as tall, the page
  // twice as wide.
  EXPECT_NEAR(taille200.height(), 2 * taille100.height(), 4);
  EXPECT_NEAR(Texte().lineWrapColumnOrWidth(), 2 * largeur100, 2);
  // The text starts at the page's scaled left margin.
  const double x200 = Texte().cursorRect(debut).x() - Texte().OriginePageVue().x();
  EXPECT_NEAR(x200, Texte().Pixels(1417), 2);
  EXPECT_NEAR(x200, 2 * x100, 3);
  // Kept within its bounds.
  Texte().FixerZoom(100000);
  EXPECT_EQ(Texte().Zoom(), TEditeurCourrier::ZoomMaximum);
  Texte().FixerZoom(0);
  EXPECT_EQ(Texte().Zoom(), TEditeurCourrier::ZoomMinimum);
}

TEST_F(EditeurCourrier, AtThePanelsWidthThePageFitsAndTheZoomButtonsLeaveIt) {
  // Long enough for the vertical bar.
  QTextCursor c(Texte().document());
  c.movePosition(QTextCursor::End);
  for (int i = 0; i < 60; ++i) c.insertText(QStringLiteral("\nUne ligne de plus"));
  for (int largeur = 480; largeur <= 1500; largeur += 37) {
    editeur_.resize(largeur, 600);
    QApplication::processEvents();
    const int vue = Texte().viewport()->width();
    const double page = Texte().Pixels(TexteRiche::PageDe(*Texte().document()).Largeur);
    EXPECT_LE(page, vue + 1) << largeur;
    EXPECT_GE(page, 0.96 * vue) << largeur;
    EXPECT_FALSE(editeur_.HorzScrollBar->isVisibleTo(&editeur_)) << largeur;
  }
  const int zoom = Texte().Zoom();
  editeur_.PasDeZoom(1);
  EXPECT_GT(Texte().Zoom(), zoom);
  EXPECT_EQ(Texte().Zoom() % 10, 0);
  const int choisi = Texte().Zoom();
  editeur_.resize(600, 600);
  QApplication::processEvents();
  EXPECT_EQ(Texte().Zoom(), choisi);
  // Wider than the panel now: the bar outside scrolls the text.
  ASSERT_TRUE(editeur_.HorzScrollBar->isVisibleTo(&editeur_));
  EXPECT_EQ(editeur_.HorzScrollBar->maximum(), Texte().horizontalScrollBar()->maximum());
  editeur_.HorzScrollBar->SetPosition(40);
  EXPECT_EQ(Texte().horizontalScrollBar()->value(), 40);
  editeur_.ZoomerALaLargeur();
  QApplication::processEvents();
  EXPECT_LT(Texte().Zoom(), choisi);
  EXPECT_FALSE(editeur_.HorzScrollBar->isVisibleTo(&editeur_));
}

TEST_F(EditeurCourrier, ALongLetterShowsTheVerticalBarOutsideTheText) {
  QTextCursor c(Texte().document());
  c.movePosition(QTextCursor::End);
  for (int i = 0; i < 80; ++i) c.insertText(QStringLiteral("\nUne ligne de plus"));
  QApplication::processEvents();
  ASSERT_TRUE(editeur_.VertScrollBar->isVisibleTo(&editeur_));
  // The text gives the bar its room.
  EXPECT_LE(Texte().geometry().right(), editeur_.VertScrollBar->geometry().left());
  EXPECT_EQ(editeur_.VertScrollBar->maximum(), Texte().verticalScrollBar()->maximum());
  editeur_.VertScrollBar->SetPosition(120);
  EXPECT_EQ(Texte().verticalScrollBar()->value(), 120);
  // And follows the text scrolled from inside.
  Texte().verticalScrollBar()->setValue(60);
  EXPECT_EQ(editeur_.VertScrollBar->Position(), 60);
}

TEST_F(EditeurCourrier, TheRulersStandWhereThePageAndItsMarginsAreDrawn) {
  const struct {
    int gauche, droite, haut, zoom;
  } cas[] = {{1417, 1417, 1417, 100}, {2835, 567, 850, 100}, {2835, 567, 850, 150}, {720, 1440, 2000, 60}};
  for (const auto& k : cas) {
    Page(k.gauche, k.droite, k.haut);
    editeur_.PasDeZoom(1);
    Texte().FixerZoom(k.zoom);
    editeur_.Disposer();
    QApplication::processEvents();
    const TRegleCourrier::TReperes h = editeur_.WPRuler1->Reperes();
    const TexteRiche::TPage p = TexteRiche::PageDe(*Texte().document());
    EXPECT_NEAR(h.DebutTexte - h.DebutPage, Texte().Pixels(k.gauche), 0.5) << k.gauche;
    EXPECT_NEAR(h.FinPage - h.FinTexte, Texte().Pixels(k.droite), 0.5) << k.droite;
    EXPECT_NEAR(h.FinPage - h.DebutPage, Texte().Pixels(p.Largeur), 0.5);
    // The left margin's mark is where the text starts on screen, its top
    // margin's where the first line starts.
    const QRect debut = Texte().cursorRect(QTextCursor(Texte().document()));
    EXPECT_NEAR(h.DebutTexte, SurRegle(*editeur_.WPRuler1, debut.topLeft()), 2) << k.gauche;
    const TRegleCourrier::TReperes v = editeur_.WPVertRuler1->Reperes();
    EXPECT_NEAR(v.DebutTexte - v.DebutPage, Texte().Pixels(k.haut), 0.5);
    EXPECT_NEAR(v.DebutTexte, SurRegle(*editeur_.WPVertRuler1, debut.topLeft()), 2) << k.haut;
  }
}

TEST_F(EditeurCourrier, TheHorizontalRulerFollowsTheScrollAndTheTabStops) {
  editeur_.PasDeZoom(1);
  Texte().FixerZoom(200);
  editeur_.resize(500, 600);
  QApplication::processEvents();
  const double avant = editeur_.WPRuler1->Reperes().DebutPage;
  Texte().horizontalScrollBar()->setValue(100);
  EXPECT_NEAR(editeur_.WPRuler1->Reperes().DebutPage, avant - 100, 0.5);
  Texte().horizontalScrollBar()->setValue(0);
  // A paragraph with a tab stop: the ruler's mark is where the text after
  // the tab starts.
  QTextCursor c(Texte().document());
  c.select(QTextCursor::Document);
  c.insertText(QStringLiteral("Objet\tConvocation"));
  QTextBlockFormat b;
  b.setTabPositions({QTextOption::Tab(150, QTextOption::LeftTab)});
  c.mergeBlockFormat(b);
  c.setPosition(6);
  Texte().setTextCursor(c);
  QApplication::processEvents();
  const TRegleCourrier::TReperes h = editeur_.WPRuler1->Reperes();
  ASSERT_EQ(h.Tabulations.size(), 1u);
  EXPECT_NEAR(h.Tabulations[0], SurRegle(*editeur_.WPRuler1, Texte().cursorRect(c).topLeft()), 2);
  // A paragraph without a tab stop shows none.
  c.movePosition(QTextCursor::End);
  c.insertBlock(QTextBlockFormat());
  Texte().setTextCursor(c);
  EXPECT_TRUE(editeur_.WPRuler1->Reperes().Tabulations.empty());
}

TEST_F(EditeurCourrier, TheBarsListsFormatTheSelectionAlone) {
  QTextCursor c(Texte().document());
  c.select(QTextCursor::Document);
  c.insertText(QStringLiteral("un deux trois"));
  const QTextCharFormat avant = FormatA(0);
  Selectionner(3, 7);
  const auto choisir = [](QComboBox* liste, const QVariant& valeur) {
    const int i = liste->findData(valeur);
    ASSERT_GE(i, 0);
    emit liste->activated(i);
  };
  choisir(editeur_.ListeTailles, 18);
  choisir(editeur_.ListeCouleurs, QColor(Qt::red));
  choisir(editeur_.ListeFonds, QColor(Qt::yellow));
  const QTextCharFormat deux = FormatA(4);
  EXPECT_EQ(deux.fontPointSize(), 18);
  EXPECT_EQ(deux.foreground().color(), QColor(Qt::red));
  EXPECT_EQ(deux.background().color(), QColor(Qt::yellow));
  for (const int autre : {0, 9}) {
    EXPECT_EQ(FormatA(autre).fontPointSize(), avant.fontPointSize()) << autre;
    EXPECT_FALSE(FormatA(autre).hasProperty(QTextFormat::BackgroundBrush)) << autre;
  }
  // The bar shows the format where the cursor is.
  Selectionner(4, 5);
  EXPECT_EQ(editeur_.ListeTailles->currentData().toInt(), 18);
  EXPECT_EQ(editeur_.ListeCouleurs->currentData().value<QColor>(), QColor(Qt::red));
  // "Aucune" takes the background off.
  Selectionner(3, 7);
  choisir(editeur_.ListeFonds, QColor());
  EXPECT_FALSE(FormatA(4).hasProperty(QTextFormat::BackgroundBrush));
  EXPECT_EQ(FormatA(4).fontPointSize(), 18);
  // A read-only letter: no bar, and the lists change nothing.
  editeur_.FixerLectureSeule(true);
  EXPECT_FALSE(editeur_.WPToolBar1->isVisibleTo(&editeur_));
  EXPECT_FALSE(editeur_.WPRuler1->isEnabled());
  Selectionner(0, 2);
  choisir(editeur_.ListeTailles, 36);
  EXPECT_EQ(FormatA(0).fontPointSize(), avant.fontPointSize());
}

}  // namespace
}  // namespace zem::tests
