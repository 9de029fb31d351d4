// The plain message window: its buttons per set with their Enter and Escape
// answers, its captions and sizes, the queue seen from the screen, and the
// parts and lent control always given back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclDialogueFenetre.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {
namespace {

using namespace VclDialogue;

class FenetreMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    precedenteProc_ = DefinirProcAfficherMessage({});
    precedenteFenetre_ = DefinirFenetreParDefaut(MontrerMessage);
    prefixe_ = PrefixeTitre();
    DefinirPrefixeTitre("ZEM");
  }
  void TearDown() override {
    DefinirFenetreParDefaut(std::move(precedenteFenetre_));
    DefinirProcAfficherMessage(std::move(precedenteProc_));
    DefinirPrefixeTitre(prefixe_);
  }

  // The visible buttons of a window, left to right.
  static std::vector<TZemSpeedButton*> Boutons(QWidget* f) {
    std::vector<TZemSpeedButton*> r;
    for (auto* b : f->findChildren<TZemSpeedButton*>())
      if (b->isVisibleTo(f)) r.push_back(b);
    std::sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return r;
  }

 private:
  TProcAfficherMessage precedenteProc_;
  TProcFenetreMessage precedenteFenetre_;
  std::string prefixe_;
};

TEST_F(FenetreMessageTest, ButtonSetsWithTheirEnterAndEscapeAnswers) {
  struct Cas {
    std::uint8_t boutons;
    std::vector<std::string> legendes;  // left to right
    std::vector<int> largeurs;
    std::int32_t entree, echap;
  } cas[] = {
      {3, {" &Oui ", " &Non "}, {75, 75}, mrYes, mrNo},
      {5, {" &Oui ", " Annuler "}, {75, 75}, mrYes, mrCancel},
      {7, {" &Oui ", " &Non ", " Annuler "}, {75, 75, 75}, mrYes, mrCancel},
      {8, {" Fermer "}, {75}, mrOk, mrOk},
      {12, {" Annuler ", " Valider "}, {75, 75}, mrOk, mrCancel},
      {195,
       {" &Oui ", " Oui pour tous ", " &Non ", " Non pour tous "},
       {75, 97, 75, 97},
       mrYes,
       mrNo},
      {1, {}, {}, mrCancel, mrCancel},  // no button: only the close box answers
      {2, {}, {}, mrCancel, mrCancel},
      {16, {}, {}, mrCancel, mrCancel},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.boutons));
    std::unique_ptr<TZemMessageForm> f(
        ConstruireFenetreMessage("Texte", "", gmConfirmation, BoutonsDeValeur(c.boutons), nullptr));
    const auto boutons = Boutons(f.get());
    ASSERT_EQ(boutons.size(), c.legendes.size());
    int droite = 500 - 4;
    for (std::size_t i = boutons.size(); i-- > 0;) {
      EXPECT_EQ(boutons[i]->Caption(), c.legendes[i]);
      EXPECT_EQ(boutons[i]->width(), c.largeurs[i]);
      EXPECT_EQ(boutons[i]->height(), 25);
      EXPECT_EQ(boutons[i]->y(), 4);
      EXPECT_EQ(boutons[i]->x() + boutons[i]->width(), droite);
      droite = boutons[i]->x() - 4;
    }
    f.reset();
    RendreElements();
    EXPECT_EQ(tests::RepondreMessageParTouche(BoutonsDeValeur(c.boutons), Qt::Key_Return),
              c.entree);
    EXPECT_EQ(tests::RepondreMessageParTouche(BoutonsDeValeur(c.boutons), Qt::Key_Escape), c.echap);
  }
}

TEST_F(FenetreMessageTest, OnlyTheButtonsOfTheCurrentMessageAnswerKeys) {
  EXPECT_EQ(tests::RepondreMessageParTouche({mdbYes, mdbNo}, Qt::Key_Return), mrYes);
  EXPECT_EQ(tests::RepondreMessageParTouche({mdbOk, mdbCancel}, Qt::Key_Return), mrOk);
  EXPECT_EQ(tests::RepondreMessageParTouche({mdbYes, mdbNo}, Qt::Key_Escape), mrNo);
  EXPECT_EQ(tests::RepondreMessageParTouche({mdbYes, mdbCancel}, Qt::Key_Escape), mrCancel);
}

TEST_F(FenetreMessageTest, ClickingAButtonGivesItsResult) {
  tests::SurFenetreModale([](QWidget* f) {
    f->findChild<TZemSpeedButton*>(QStringLiteral("BoutonMDBNoToAll"))->click();
  });
  EXPECT_EQ(
      AfficherMessage(true, "?", "", gmConfirmation, {mdbYes, mdbNo, mdbYesToAll, mdbNoToAll}),
      mrNoToAll);
}

TEST_F(FenetreMessageTest, CaptionsByKind) {
  struct Cas {
    std::uint8_t genre;
    TBoutonsMessage boutons;
    const char* legende;
  } cas[] = {
      {gmMessage, {mdbOk}, "ZEM - Information"},
      {gmMessage, {mdbYes, mdbNo}, "ZEM - Confirmation"},
      {gmMessage, {mdbOk, mdbCancel}, "ZEM - Confirmation"},
      {gmConfirmation, {mdbOk}, "ZEM - Confirmation"},
      {gmConseil, {mdbOk}, "ZEM - Conseil"},
      {gmInformation, {mdbYes}, "ZEM - Information"},
      {gmAide, {mdbOk}, "ZEM - Aide"},
      {7, {mdbOk}, ""},
  };
  for (const Cas& c : cas) {
    std::unique_ptr<TZemMessageForm> f(
        ConstruireFenetreMessage("t", "", c.genre, c.boutons, nullptr));
    EXPECT_EQ(DepuisQString(f->windowTitle()), c.legende) << int(c.genre);
    auto* e = FicheElementsMessage();
    const bool info = c.genre == gmMessage || c.genre == gmConseil || c.genre == gmInformation;
    EXPECT_EQ(e->ImageInformationND->isVisibleTo(f.get()), info);
    EXPECT_EQ(e->ImageConfirmationND->isVisibleTo(f.get()), c.genre == gmConfirmation);
    EXPECT_EQ(e->ImageAideND->isVisibleTo(f.get()), c.genre == gmAide);
    EXPECT_EQ(DepuisQColor(f->palette().color(QPalette::Window)), c.genre == gmConfirmation
                                                                      ? 0x9999CCu
                                                                  : c.genre == gmAide ? 0xCCCC99u
                                                                                      : 0x99CC99u);
    f.reset();
    RendreElements();
  }
}

TEST_F(FenetreMessageTest, SizesFollowTheText) {
  auto* e = FicheElementsMessage();
  {
    std::unique_ptr<TZemMessageForm> f(
        ConstruireFenetreMessage("", "", gmMessage, {mdbOk}, nullptr));
    EXPECT_EQ(f->size(), QSize(500, 155));
    EXPECT_EQ(e->PanelTitreTexteScrollbar->geometry(), QRect(58, 4, 438, 118));
    EXPECT_EQ(e->PanelPourLesBoutons->geometry(), QRect(0, 122, 500, 33));
    EXPECT_FALSE(e->ScrollBarTitreEtTexte->isVisibleTo(f.get()));
  }
  RendreElements();
  {
    // A line marker makes two lines, in the heading as in the text.
    std::unique_ptr<TZemMessageForm> f(
        ConstruireFenetreMessage("un", "un", gmMessage, {mdbOk}, nullptr));
    const int ligne = e->LabelTexte->height();
    EXPECT_EQ(e->LabelTexte->geometry(), QRect(15, 4 + e->LabelTitre->height() + 15, 408, ligne));
    f.reset();
    RendreElements();
    f.reset(
        ConstruireFenetreMessage("un\\crlf\\deux", "un\\crlf\\deux", gmMessage, {mdbOk}, nullptr));
    EXPECT_EQ(e->LabelTexte->height(), 2 * ligne);
    EXPECT_GE(e->LabelTitre->height(), 2 * ligne - 1);
    EXPECT_EQ(e->LabelTexte->text(), QStringLiteral("un\ndeux"));
    // A text of medium height: the window grows with it.
    f.reset();
    RendreElements();
    std::string moyen;
    for (int i = 0; i < 12; ++i) moyen += "ligne\\crlf\\";
    f.reset(ConstruireFenetreMessage(moyen, "", gmMessage, {mdbOk}, nullptr));
    const int h = e->LabelTitre->height() + e->LabelTexte->height() + 23;
    ASSERT_GT(h, 118);
    ASSERT_LT(h, 418);
    EXPECT_EQ(f->size(), QSize(500, h + 37));
    EXPECT_EQ(e->PanelTitreTexteScrollbar->height(), h);
  }
  RendreElements();
  {
    std::string long_;
    for (int i = 0; i < 60; ++i) long_ += "Une ligne de plus\\crlf\\";
    std::unique_ptr<TZemMessageForm> f(
        ConstruireFenetreMessage(long_, "Titre", gmMessage, {mdbOk}, nullptr));
    EXPECT_EQ(f->size(), QSize(500, 455));
    QScrollBar* barre = e->ScrollBarTitreEtTexte;
    ASSERT_TRUE(barre->isVisibleTo(f.get()));
    EXPECT_EQ(e->LabelTexte->width(), 408 - barre->width());
    const int h = e->PanelTitreEtTexte->height();
    EXPECT_EQ(barre->maximum(), h - 418);
    barre->setValue(40);
    EXPECT_EQ(e->PanelTitreEtTexte->y(), -40);
  }
  RendreElements();
}

TEST_F(FenetreMessageTest, NestedMessageIsShownAfterTheFirstAndTheDrainAnswersTheLast) {
  std::int32_t imbrique = -1;
  tests::SurFenetreModale([&](QWidget* premiere) {
    imbrique = AfficherMessage(true, "second", "", gmConfirmation, {mdbYes, mdbNo});
    EXPECT_EQ(NombreMessagesEnFile(), 2);  // the one on screen and the nested one
    tests::SurFenetreModale(
        [](QWidget* seconde) {
          EXPECT_EQ(FicheElementsMessage()->LabelTexte->text(), QStringLiteral("second"));
          tests::Touche(seconde, Qt::Key_Escape);
        },
        premiere);
    tests::Touche(premiere, Qt::Key_Return);
  });
  EXPECT_EQ(AfficherMessage(true, "premier", "", gmMessage, {mdbOk}), mrNo);
  EXPECT_EQ(imbrique, mrCancel);
  EXPECT_EQ(NombreMessagesEnFile(), 0);
}

TEST_F(FenetreMessageTest, PartsAndLentControlAreGivenBack) {
  QWidget proprietaire;
  auto* panneau = new QFrame(&proprietaire);
  panneau->setGeometry(7, 9, 200, 100);
  tests::SurFenetreModale([panneau](QWidget* f) {
    EXPECT_EQ(panneau->parentWidget(), f);
    EXPECT_EQ(panneau->pos(), QPoint(58, 4));
    EXPECT_EQ(f->size(), QSize(262, 137));
    f->close();
  });
  EXPECT_EQ(AfficherMessage(true, "", "", gmAide, {mdbOk}, panneau), mrCancel);
  EXPECT_EQ(panneau->parentWidget(), &proprietaire);
  EXPECT_EQ(panneau->geometry(), QRect(7, 9, 200, 100));
  auto* e = FicheElementsMessage();
  EXPECT_EQ(e->PanelPourLesImages->parentWidget(), e);
  EXPECT_EQ(e->PanelTitreTexteScrollbar->parentWidget(), e);
  EXPECT_EQ(e->PanelPourLesBoutons->parentWidget(), e);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A message asked while a form is open in front of the main window belongs to
// that form: a window manager that stacks a dialog with the window it belongs
// to would otherwise leave the message hidden behind the form, the form
// blocked by it, and the program seemingly hung.
TEST_F(FenetreMessageTest, AMessageAskedFromAModalFormBelongsToThatForm) {
  QWidget principale;
  principale.show();
  TForme forme(&principale);
  forme.setWindowModality(Qt::ApplicationModal);
  forme.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &forme);
  QWidget* parent = nullptr;
  tests::SurFenetreModale(
      [&parent](QWidget* f) {
        parent = f->parentWidget();
        f->close();
      },
      &forme);
  AfficherMessage(true, "Largeur nulle", "", gmInformation, {mdbOk}, nullptr);
  EXPECT_EQ(parent, &forme);
  EXPECT_EQ(FenetreDeRattachement(), &forme);
  forme.hide();
  EXPECT_NE(FenetreDeRattachement(), &forme);

  // A window the user works in, modal or not (a calculation's window), owns
  // the question it asks.
  QWidget calcul;
  calcul.show();
  calcul.activateWindow();
  for (int i = 0; i < 50 && QApplication::activeWindow() != &calcul; ++i)
    QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &calcul);
  EXPECT_EQ(FenetreDeRattachement(), &calcul);
}

// The floating sheets kept above every window step back while a modal window
// is in front, and come back after it; a dialog a sheet asks for leaves it.
TEST_F(FenetreMessageTest, FloatingSheetsStepBackWhileAModalWindowIsInFront) {
  InstallerRetraitFenetresFlottantes();
  InstallerRetraitFenetresFlottantes();  // once however often asked
  QWidget principale;
  principale.show();
  QWidget feuille(&principale, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  feuille.show();
  QWidget outil(&principale, Qt::Tool);  // an ordinary tool window stays
  outil.show();
  const auto aLEcran = [](QWidget& w) { return w.windowHandle() && w.windowHandle()->isVisible(); };
  bool feuilleALEcran = true, outilALEcran = false;
  tests::SurFenetreModale(
      [&](QWidget* f) {
        feuilleALEcran = aLEcran(feuille);
        outilALEcran = aLEcran(outil);
        f->close();
      },
      &principale);
  AfficherMessage(true, "Choix", "", gmInformation, {mdbOk}, nullptr);
  EXPECT_FALSE(feuilleALEcran);
  EXPECT_TRUE(outilALEcran);
  for (int i = 0; i < 50 && !aLEcran(feuille); ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(aLEcran(feuille));

  // Hidden by its own code while stepped back (its course deleted by the
  // question's answer): it stays hidden afterwards.
  tests::SurFenetreModale(
      [&](QWidget* f) {
        feuille.hide();
        f->close();
      },
      &principale);
  AfficherMessage(true, "Choix", "", gmInformation, {mdbOk}, nullptr);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(feuille.isVisible());
  EXPECT_FALSE(aLEcran(feuille));

  // Hidden then shown again by its own code while stepped back (filled
  // anew): off the screen until the question goes.
  feuille.show();
  ASSERT_TRUE(aLEcran(feuille));
  bool remontree = true;
  tests::SurFenetreModale(
      [&](QWidget* f) {
        feuille.hide();
        feuille.show();
        remontree = aLEcran(feuille);
        f->close();
      },
      &principale);
  AfficherMessage(true, "Choix", "", gmInformation, {mdbOk}, nullptr);
  EXPECT_FALSE(remontree);
  for (int i = 0; i < 50 && !aLEcran(feuille); ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(aLEcran(feuille));

  // Asked by the sheet itself: the sheet stays, under its own dialog.
  TForme choix(&feuille);
  choix.setWindowModality(Qt::ApplicationModal);
  choix.show();
  EXPECT_TRUE(aLEcran(feuille));
  choix.hide();
  QCoreApplication::processEvents();
  EXPECT_TRUE(aLEcran(feuille));
}

}  // namespace
}  // namespace zem

namespace zem {
namespace {

// The sizes of the message window rest on fonts with Arial's metrics.
TEST(PolicesDuProgramme, ArialHasItsMetrics) {
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(12);
  const QString famille = QFontInfo(arial).family();
  EXPECT_TRUE(famille == QStringLiteral("Arial") || famille == QStringLiteral("Liberation Sans"))
      << DepuisQString(famille);
}

}  // namespace
}  // namespace zem
