// The skinned layer: base form, title bar, buttons with modal results, colour
// sets, the skinned message dialogs and the wait windows with their
// interrupt button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patienc2.h"
#include "framework/noyau/Patienc3.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMessageSkinne.h"
#include "ui/skin/XeEcranPatience.h"
#include "ui/skin/XePatience.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {
namespace {

using namespace VclDialogue;

// Builds the skinned forms, buttons, messages and wait windows and drives them as a user would. A
// modal call blocks, so the action that answers it is set up first, by SurFenetreModale or a
// timer. Installer puts the skinned versions behind the process-wide procedures of the core; the
// tests that use it clear or restore them at the end, so that later tests start without them.
// Forms whose layout alone matters are built and read without being shown.
TEST(XeSkinData, ColourSets) {
  const TJeuxCouleurs gris = JeuxCouleursParNom("Souris");
  EXPECT_EQ(gris.Nom, "Souris");
  // The indexes of a set run from 0 to 6; one outside them gives white rather than an error.
  EXPECT_EQ(CouleurDuJeu(gris, 7), clWhite);  // outside the set
  EXPECT_EQ(CouleurDuJeu(gris, -1), clWhite);
  EXPECT_EQ(CouleurDuJeu(gris, 6), 0x4D4D4Du);
  // An unknown name falls back to the "Souris" set.
  EXPECT_EQ(JeuxCouleursParNom("Inconnu").Nom, "Souris");
  ASSERT_NE(Habillage(0), nullptr);
  ASSERT_NE(Habillage(1), nullptr);
  EXPECT_EQ(Habillage(2), nullptr);
  // Titles read on the title colour.
  for (int n = 0; n < XeConstantes::NombreJeuxCouleurs; ++n) {
    // A skin of its own for each set, which leaves the shared ones of Habillage untouched.
    TXebsSkinData skin(XeConstantes::JeuCouleurs(n));
    TypeTSL fond, titre;
    graphpan::RGBVersTSL(skin.CouleurFond(), fond);
    graphpan::RGBVersTSL(skin.CouleurTitre(), titre);
    // The title must be darker than the background it is drawn on, in each set; n names the one
    // that fails.
    EXPECT_GT(fond.Luminance, titre.Luminance) << n;
  }
  const int version = Habillage(1)->Version();
  // A copy, needed to put the shared skin back below once its set has been replaced.
  const TJeuxCouleurs avant = Habillage(1)->SkinJeuxCouleurs();
  Habillage(1)->SetSkinJeuxCouleurs(gris);
  EXPECT_EQ(Habillage(1)->SkinJeuxCouleurs().Nom, "Souris");
  // The version grows when the colours change, which lets a holder of the skin notice it without
  // comparing colours.
  EXPECT_GT(Habillage(1)->Version(), version);
  Habillage(1)->SetSkinJeuxCouleurs(avant);
}

TEST(XeSkinFormArrondie, TitleButtonsAndClosing) {
  TXeSkinFormArrondie f(nullptr, "Mon titre");
  EXPECT_EQ(f.Caption(), "Mon titre");
  TXeSkinPanelTitre* t = f.PanelTitre();
  EXPECT_EQ(
      t->LargeurTitre(),
      QFontMetrics(t->LabelTitre->font()).horizontalAdvance(QStringLiteral("Mon titre")) + 12);
  // The form is not shown yet, so isVisible would be false in any case; isHidden tells whether the
  // button itself was hidden.
  EXPECT_TRUE(t->BoutonAide->isHidden());
  f.SetAide(true);
  EXPECT_FALSE(t->BoutonAide->isHidden());
  int aides = 0;
  f.OnAide = [&] { ++aides; };
  t->BoutonAide->click();
  EXPECT_EQ(aides, 1);
  EXPECT_TRUE(t->BoutonAide->EstEnfonce());  // a toggle
  f.SetClientSize(200, 100);
  EXPECT_EQ(f.Client()->size(), QSize(200, 100));
  // Set up before ShowModal, which does not return until the form closes.
  tests::SurFenetreModale([t](QWidget*) { t->BoutonFermer->click(); });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  tests::SurFenetreModale([](QWidget* w) {
    tests::Touche(w, Qt::Key_Escape);
    // Queued so that it comes after the key has been handled; the form closes even if the key
    // leaves it open, and the result is mrCancel.
    QTimer::singleShot(0, w, &QWidget::close);
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
}

TEST(XeSkinFormArrondie, ButtonSetsTheResultBeforeItsHandler) {
  TXeSkinFormArrondie f;
  auto* valider = new TXebsSkinButton(f.Client());
  // A button with a modal result closes the form it stands in, even though its direct parent is
  // the client area.
  valider->ModalResult = mrOk;
  int vu = -1;
  // The handler reads the form's result while it runs, so mrOk here means that the button stored
  // it before emitting clicked.
  QObject::connect(valider, &QAbstractButton::clicked, [&] { vu = f.ModalResult(); });
  tests::SurFenetreModale([valider](QWidget*) { valider->ExecuterClick(); });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(vu, mrOk);
}

TEST(XeFlatBoutonImage, OneDownPerGroupAllUpAllowed) {
  QWidget parent;
  TXeFlatBoutonImage a(&parent), b(&parent), autre(&parent);
  a.SetGroupIndex(3);
  b.SetGroupIndex(3);
  autre.SetGroupIndex(4);
  autre.SetEnfonce(true);
  // Buttons a and b share group 3, so pressing b releases a. The third button, in group 4, stays
  // down although it has the same parent.
  a.SetEnfonce(true);
  b.SetEnfonce(true);
  EXPECT_FALSE(a.EstEnfonce());
  EXPECT_TRUE(b.EstEnfonce());
  EXPECT_TRUE(autre.EstEnfonce());
  // A click on the button that is down raises it and presses no other, so a group can have none
  // down.
  b.click();
  EXPECT_FALSE(b.EstEnfonce());
  EXPECT_FALSE(a.EstEnfonce());
  a.ChargerGlyphe("PasDeTelleImage");  // a blank glyph, no error
}

// Installs the skinned messages for one test and puts the previous procedure and title prefix back
// afterwards.
class MessageSkinneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Passing an empty procedure returns the one in place. This has to come before Installer, or
    // the skinned procedure would be saved as the previous one.
    precedente_ = DefinirProcAfficherMessage({});
    XeMessageSkinne::Installer();
    prefixe_ = PrefixeTitre();
    DefinirPrefixeTitre("ZEM");
  }
  void TearDown() override {
    DefinirProcAfficherMessage(std::move(precedente_));
    DefinirProcAfficherMessageTemporise({});
    DefinirPrefixeTitre(prefixe_);
  }

 private:
  TProcAfficherMessage precedente_;
  std::string prefixe_;
};

TEST_F(MessageSkinneTest, ButtonSetsWithTheirEnterAndEscapeAnswers) {
  struct Cas {
    // The sum of the button values: 3 is 1 + 2 for Oui and Non, 12 is 4 + 8 for Annuler and
    // Valider. Not every sum has a layout: 1 alone gives no button at all.
    std::uint8_t boutons;
    std::vector<std::string> legendes;
    // Escape takes Annuler when there is one, otherwise Non, or the single Fermer button. Without
    // buttons, both keys give mrCancel.
    std::int32_t entree, echap;
  } cas[] = {
      {3, {"&Oui", "&Non"}, mrYes, mrNo},
      {5, {"&Oui", "Annuler"}, mrYes, mrCancel},
      {7, {"&Oui", "&Non", "Annuler"}, mrYes, mrCancel},
      {8, {"Fermer"}, mrOk, mrOk},
      {12, {"Annuler", "Valider"}, mrOk, mrCancel},
      {195, {"&Oui", "Oui pour tous", "&Non", "Non pour tous"}, mrYes, mrNo},
      {1, {}, mrCancel, mrCancel},
  };
  for (const Cas& c : cas) {
    // Converted because a std::uint8_t would be printed as a character.
    SCOPED_TRACE(static_cast<int>(c.boutons));
    {
      TXeFicheMessage f("Texte", "", gmConfirmation, BoutonsDeValeur(c.boutons), nullptr);
      ASSERT_EQ(f.Boutons.size(), c.legendes.size());
      for (std::size_t i = 0; i < c.legendes.size(); ++i) {
        EXPECT_EQ(f.Boutons[i]->Caption(), c.legendes[i]);
        if (i > 0) {
          EXPECT_LT(f.Boutons[i - 1]->x(), f.Boutons[i]->x());
        }
      }
      if (!f.Boutons.empty()) {
        // The row of buttons is aligned on the right, 4 pixels from the edge of the 500 pixel
        // client area.
        EXPECT_EQ(f.Boutons.back()->x() + f.Boutons.back()->width(), 500 - 4);
      }
      EXPECT_EQ(f.Caption(), "ZEM - Confirmation");
      EXPECT_EQ(f.Client()->size(), QSize(500, 155));
    }
    // The same set again, this time in a message really shown and answered from the keyboard.
    EXPECT_EQ(tests::RepondreMessageParTouche(BoutonsDeValeur(c.boutons), Qt::Key_Return),
              c.entree);
    EXPECT_EQ(tests::RepondreMessageParTouche(BoutonsDeValeur(c.boutons), Qt::Key_Escape), c.echap);
  }
}

TEST_F(MessageSkinneTest, NotShownAndNestedFollowTheContract) {
  // With false as first argument nothing is displayed and the answer comes at once: mrYes when Yes
  // is among the buttons, mrOk for a lone Ok.
  EXPECT_EQ(AfficherMessage(false, "x", "", gmConfirmation, {mdbYes, mdbNo}), mrYes);
  EXPECT_EQ(AfficherMessage(false, "x", "", gmMessage, {mdbOk}), mrOk);
  std::int32_t imbrique = -1;
  std::string secondTexte;
  tests::SurFenetreModale([&](QWidget* premiere) {
    // Asked while the first message is open, this call does not wait: it returns mrCancel, and its
    // message is shown after the first one.
    imbrique = AfficherMessage(true, "second", "", gmConfirmation, {mdbYes, mdbNo});
    // The first window is still open at this point; it is passed along so that the second can be
    // told from it.
    tests::SurFenetreModale(
        [&](QWidget* seconde) {
          auto* f = qobject_cast<TXeFicheMessage*>(seconde);
          if (f) secondTexte = DepuisQString(f->LabelTexte->text());
          tests::Touche(seconde, Qt::Key_Return);
        },
        premiere);
    tests::Touche(premiere, Qt::Key_Return);
  });
  // The first message has only an Ok button, so mrYes can only be the answer to the second, which
  // the outer call returns.
  EXPECT_EQ(AfficherMessage(true, "premier", "", gmMessage, {mdbOk}), mrYes);
  EXPECT_EQ(imbrique, mrCancel);
  EXPECT_EQ(secondTexte, "second");
}

TEST_F(MessageSkinneTest, LentControlGoesBackAndLongTextScrolls) {
  QWidget proprietaire;
  auto* panneau = new QWidget(&proprietaire);
  panneau->setGeometry(3, 4, 120, 80);
  // While the message is open the panel belongs to its window. Closing that window without a
  // button gives mrCancel.
  tests::SurFenetreModale([panneau](QWidget* f) {
    EXPECT_EQ(panneau->window(), f);
    f->close();
  });
  EXPECT_EQ(AfficherMessage(true, "", "", gmAide, {mdbOk}, panneau), mrCancel);
  // The panel must be back with its owner before the message is destroyed, since Qt deletes a
  // widget's children with it.
  EXPECT_EQ(panneau->parentWidget(), &proprietaire);
  EXPECT_EQ(panneau->geometry(), QRect(3, 4, 120, 80));

  std::string long_;
  // The "\crlf\" mark stands for a line break in the text of a message. Sixty lines exceed the
  // tallest form, so the client height stops at 455 and the scroll bar is forced on.
  for (int i = 0; i < 60; ++i) long_ += "Ligne\\crlf\\";
  TXeFicheMessage f(long_, "Titre", gmMessage, {mdbOk}, nullptr);
  EXPECT_EQ(f.Client()->size(), QSize(500, 455));
  EXPECT_EQ(f.ZoneTexte->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(XePatience, InterruptButtonStopsALongLoopThatLetsMessagesThrough) {
  XePatience::Installer();
  // Makes TraiterMessages run Qt's events, and keeps the previous treatment to restore it at the
  // end.
  auto traitement = Noyau::DefinirTraitementMessages(
      [] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
  QWidget principale;
  principale.resize(300, 200);
  principale.show();

  auto fenetre = Patience::CreerFenetrePatience("Calcul en cours", {XePOAvecInterruption});
  auto* skinnee = dynamic_cast<TXeSkinPatience*>(fenetre.get());
  ASSERT_NE(skinnee, nullptr);
  ASSERT_NE(skinnee->BoutonInterrompre, nullptr);
  EXPECT_EQ(skinnee->BoutonInterrompre->Caption(), "&Interrompre");
  fenetre->SetValeurMax(1000000);
  // The timer can fire only while events are processed. The work runs on the same thread, so the
  // click arrives from inside TraiterMessages.
  QTimer::singleShot(20, skinnee->BoutonInterrompre, &QAbstractButton::click);
  int etapes = 0;
  bool bloquee = true;
  {
    // Shows the window for the length of this block; its destructor hides it and ends the
    // modality, however the block is left.
    TAffichagePatience affichage(*fenetre);
    // The bound keeps the test finite: if the click never came, etapes would reach 1000000 and the
    // check below would fail.
    while (etapes < 1000000) {
      Noyau::TraiterMessages();
      // Accumulated over the turns, so a single turn without the modal window leaves it false.
      bloquee = bloquee && QGuiApplication::modalWindow() == skinnee->windowHandle();
      if (fenetre->EstInterrompu()) break;
      ++etapes;
      fenetre->Avancer(1);
    }
  }
  EXPECT_TRUE(fenetre->EstInterrompu());
  EXPECT_LT(etapes, 1000000);
  EXPECT_TRUE(bloquee);  // the other windows took no input meanwhile
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  EXPECT_TRUE(principale.isEnabled());
  EXPECT_FALSE(skinnee->isVisible());

  // The same when the work raises.
  auto deuxieme = Patience::CreerFenetrePatience("Calcul", {XePOAvecInterruption});
  // The exception unwinds the block, and the destructor of affichage must release the other
  // windows on that path too.
  EXPECT_THROW(
      {
        TAffichagePatience affichage(*deuxieme);
        Noyau::TraiterMessages();
        throw std::runtime_error("échec");
      },
      std::runtime_error);
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);

  // And under the wait procedures.
  EXPECT_THROW(Patience::ExecuterEnPatientant("Travail",
                                              [] {
                                                // Checked from inside the work, the only time the
                                                // wait window is up.
                                                EXPECT_NE(QGuiApplication::modalWindow(), nullptr);
                                                throw std::runtime_error("x");
                                              }),
               std::runtime_error);
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  int tours = 0;
  Patienc3::ExecuterAvecCompteur(3, "Boucle", [&] { ++tours; });
  EXPECT_EQ(tours, 3);
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);

  // These procedures are process-wide, so they are put back or emptied before the next test.
  Noyau::DefinirTraitementMessages(std::move(traitement));
  Patience::DefinirProcPatience({});
  Patience::DefinirProcCreerFenetrePatience({});
  Patienc2::DefinirProcedures({});
  Patienc3::DefinirProcBoucle({});
}

// An import that keeps a journal asks the program's factory for a window
// with a trace: the lines reach it through the core's interface, and the
// window waits for the user to close it; the plain window ignores both.
TEST(XePatience, TheTraceOptionGivesTheWaitScreenWithItsTrace) {
  XePatience::Installer();
  // The trace option makes the factory build a TFichePatience instead of the plain skinned window,
  // hence the cast.
  auto fenetre = Patience::CreerFenetrePatience("Import", {XePOAvecTrace, XePOChiffreProgression});
  auto* ecran = dynamic_cast<TFichePatience*>(fenetre.get());
  ASSERT_NE(ecran, nullptr);
  ASSERT_NE(ecran->Trace, nullptr);
  fenetre->AjouterTrace("Importation du fichier eleves.xml");
  fenetre->AjouterTrace("Import terminé");
  // The line break comes between lines, with none after the last.
  EXPECT_EQ(ecran->Trace->Text(), "Importation du fichier eleves.xml\r\nImport terminé");
  fenetre->Afficher();
  // Armed before AttendreFermeture, which blocks until the window is closed; the click then comes
  // from within that wait.
  QTimer::singleShot(10, [&] { ecran->BoutonFermer->click(); });
  fenetre->AttendreFermeture();
  EXPECT_FALSE(ecran->isVisible());

  auto simple = Patience::CreerFenetrePatience("Calcul", {XePOAvecInterruption});
  EXPECT_EQ(dynamic_cast<TFichePatience*>(simple.get()), nullptr);
  simple->AjouterTrace("ignorée");
  simple->AttendreFermeture();  // returns at once
  Patience::DefinirProcPatience({});
  Patience::DefinirProcCreerFenetrePatience({});
  Patienc2::DefinirProcedures({});
  Patienc3::DefinirProcBoucle({});
}

TEST(XePatience, GaugeFollowsItsOptions) {
  TXeSkinPatience infinie(nullptr, "m", {XePOInfinie}, nullptr);
  // A Qt progress bar whose minimum and maximum are both 0 shows a busy indicator instead of a
  // share of the work.
  EXPECT_EQ(infinie.Jauge->maximum(), 0);
  TXeSkinPatience chiffre(nullptr, "m", {XePOChiffreProgression}, nullptr);
  chiffre.SetValeurMax(10);
  chiffre.Avancer(4);
  EXPECT_EQ(chiffre.Jauge->value(), 4);
  EXPECT_TRUE(chiffre.Jauge->isTextVisible());
  // The value is held at the maximum: 4 + 100 gives 10.
  chiffre.Avancer(100);
  EXPECT_EQ(chiffre.Valeur(), 10);
  TXeSkinPatience decroissant(nullptr, "m", {XePOChiffreProgression, XePODecroissant}, nullptr);
  decroissant.SetValeurMax(10);
  decroissant.SetValeur(3);
  // In decreasing mode the gauge shows what is left, 10 - 3 = 7.
  EXPECT_EQ(decroissant.Jauge->value(), 7);
  EXPECT_EQ(decroissant.BoutonInterrompre, nullptr);
}

// A wait window shown over a modal dialog is modal to that dialog alone
// (two windows modal to the whole application hand the focus to each other
// under some window managers); over an ordinary window, to the application.
TEST(XePatience, OverAModalDialogItIsModalToThatDialog) {
  QDialog dialogue;
  dialogue.setModal(true);
  // Shown without exec, so the dialog is modal while the test goes on.
  dialogue.show();
  QWidget fenetre;
  fenetre.show();
  struct Cas {
    QWidget* proprietaire;
    Qt::WindowModality attendue;
  };
  // The owner decides the modality: the modal dialog limits it to its own window, while an
  // ordinary window or no owner blocks the whole application.
  for (const Cas& k : {Cas{&dialogue, Qt::WindowModal}, Cas{&fenetre, Qt::ApplicationModal},
                       Cas{nullptr, Qt::ApplicationModal}}) {
    TXeSkinPatience attente(k.proprietaire, "m", {XePOInfinie}, nullptr);
    attente.Afficher();
    // Read while the window is displayed, before Masquer. The failure text names the owner's
    // class, with a separate word for the case without an owner.
    EXPECT_EQ(attente.windowModality(), k.attendue) << (k.proprietaire ? k.proprietaire->metaObject()->className() : "none");
    attente.Masquer();
  }
}

}  // namespace
}  // namespace zem
