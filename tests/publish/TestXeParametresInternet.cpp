// The settings dialog: what it shows, what it gives back, when it will not
// close, and the menu's road through it to the settings file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>

#include "framework/Registre.h"
#include "publish/mail/XeParametresInternet.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

// Drives the settings dialog through its own widgets and compares what it returns or saves with
// what was put in. Exemple supplies complete settings with the proxy off and authentication on, so
// one click on either box reverses it, and ExpectEgales compares two sets of settings. Showing the
// dialog blocks the test, so the modal tests queue their clicks on a zero-delay timer beforehand,
// and these run once the dialog's event loop turns.
TypeInfosInternet Exemple() {
  TypeInfosInternet i;
  i.ServeurSMTP = "smtp.ac-test.fr";
  i.PortSMTP = "587";
  i.Email = "vie.scolaire@college.fr";
  i.Nom = "Collège Jean Moulin";
  i.AdresseReponse = "secretariat@college.fr";
  i.ServeurProxy = "proxy";
  i.PortProxy = "3128";
  i.UtiliserProxy = false;
  i.UtiliserAuthentificationSMTP = true;
  i.CompteSMTP = "vie.scolaire";
  i.MotDePasseSMTP = "secret";
  return i;
}

// Fields are compared one by one with EXPECT, so a failure names the field and the remaining ones
// are still checked.
void ExpectEgales(const TypeInfosInternet& a, const TypeInfosInternet& b) {
  EXPECT_EQ(a.ServeurSMTP, b.ServeurSMTP);
  EXPECT_EQ(a.PortSMTP, b.PortSMTP);
  EXPECT_EQ(a.Email, b.Email);
  EXPECT_EQ(a.Nom, b.Nom);
  EXPECT_EQ(a.AdresseReponse, b.AdresseReponse);
  EXPECT_EQ(a.ServeurProxy, b.ServeurProxy);
  EXPECT_EQ(a.PortProxy, b.PortProxy);
  EXPECT_EQ(a.UtiliserProxy, b.UtiliserProxy);
  EXPECT_EQ(a.UtiliserAuthentificationSMTP, b.UtiliserAuthentificationSMTP);
  EXPECT_EQ(a.CompteSMTP, b.CompteSMTP);
  EXPECT_EQ(a.MotDePasseSMTP, b.MotDePasseSMTP);
}

TEST(XeParametresInternet, TheDialogShowsTheValuesAndGivesThemBack) {
  const TypeInfosInternet infos = Exemple();
  TXeFicheParametreInternet fiche(nullptr, infos);
  // Compared before any click, so this is the plain round trip from settings to widgets and back.
  ExpectEgales(fiche.Valeurs(), infos);
  EXPECT_EQ(fiche.EditNom->text(), VersQString("Collège Jean Moulin"));
  // The password is masked and takes 64 characters.
  EXPECT_EQ(fiche.EditMotDePasse->echoMode(), QLineEdit::Password);
  EXPECT_EQ(fiche.EditMotDePasse->maxLength(), 64);
  // The panels follow their switches.
  EXPECT_FALSE(fiche.PanelProxy->isEnabled());
  EXPECT_TRUE(fiche.EditCompte->isEnabled());
  fiche.CBProxy->click();
  EXPECT_TRUE(fiche.PanelProxy->isEnabled());
  fiche.CheckBoxRequiertAuthentification->click();
  EXPECT_FALSE(fiche.EditCompte->isEnabled());
  EXPECT_FALSE(fiche.EditMotDePasse->isEnabled());
  // Valeurs reads the widgets as they now stand, not the settings given at construction.
  const TypeInfosInternet lu = fiche.Valeurs();
  EXPECT_TRUE(lu.UtiliserProxy);
  EXPECT_FALSE(lu.UtiliserAuthentificationSMTP);
}

TEST(XeParametresInternet, AuthenticationWithNoAccountKeepsTheDialogOpen) {
  TypeInfosInternet infos = Exemple();
  infos.CompteSMTP.clear();
  tests::ReponsesScriptees reponses;
  // One reply for each of the two refused closings.
  reponses.Repondre(mrOk).Repondre(mrOk);
  TXeFicheParametreInternet fiche(nullptr, infos);
  int resultat = -1;
  // Queued before ShowModal, which returns only when the dialog closes. Each later step is queued
  // from the one before, so the event loop runs between an attempt to close and the check that the
  // dialog is still visible.
  QTimer::singleShot(0, &fiche, [&] {
    fiche.ButtonValider->click();  // refused: the message, the dialog stays
    QTimer::singleShot(0, &fiche, [&] {
      EXPECT_TRUE(fiche.isVisible());
      // reject is virtual, so calling it through QDialog still runs the dialog's own handling.
      static_cast<QDialog&>(fiche).reject();  // the title's close button: refused as well
      QTimer::singleShot(0, &fiche, [&] {
        EXPECT_TRUE(fiche.isVisible());
        // Unticked, it closes with whatever account and password remain.
        fiche.CheckBoxRequiertAuthentification->click();
        fiche.ButtonValider->click();
      });
    });
  });
  resultat = fiche.ShowModal();
  EXPECT_EQ(resultat, mrOk);
  // The third attempt, with authentication unticked, closes without a message.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "Vous avez indiqué que votre serveur requiert une authentification : saisissez le "
            "nom du compte.");
  EXPECT_EQ(reponses.MessagesAffiches()[0].Genre, gmInformation);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, "");
  // Unticking authentication does not erase the password.
  EXPECT_EQ(fiche.Valeurs().MotDePasseSMTP, "secret");
}

TEST(XeParametresInternet, TheMenusCommandSavesWhatIsTypedForTheNextCall) {
  const auto fichier = std::filesystem::path(testing::TempDir()) / "internet-dialogue.ini";
  // A file left by an earlier run would replace the default port, 25, expected below.
  std::filesystem::remove(fichier);
  Registre::DefinirFichierReglages(fichier.string());
  bool montre = false;
  // The command creates the dialog itself, so the callback has no pointer to it and looks for it
  // among the visible top-level windows.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = qobject_cast<TXeFicheParametreInternet*>(w);
      if (!f || !f->isVisible()) continue;
      // Without this flag, a dialog never found would skip the checks in the loop unnoticed.
      montre = true;
      EXPECT_EQ(f->EditPortSMTP->text(), QStringLiteral("25"));
      f->EditServeurSMTP->setText(QStringLiteral("smtp.ac-test.fr"));
      f->EditNom->setText(VersQString("Collège"));
      f->CheckBoxRequiertAuthentification->click();
      f->EditCompte->setText(QStringLiteral("compte"));
      // These 36 characters fit within the field's limit of 64, so the whole password can be
      // compared afterwards.
      f->EditMotDePasse->setText(QStringLiteral("un mot de passe assez long pour 2026"));
      // Authentication is ticked but an account is filled in, so this closing is not refused as it
      // is with an empty account.
      static_cast<QDialog*>(f)->reject();  // closed from the title bar: kept all the same
    }
  });
  XeParametresInternet::EditerParametres();
  EXPECT_TRUE(montre);
  // A fresh structure, so the values checked below come from the stored settings and not from the
  // dialog.
  TypeInfosInternet suivant;
  EXPECT_TRUE(ParametresInternet::RecupererInfosInternetComplet(suivant, false, true));
  EXPECT_EQ(suivant.ServeurSMTP, "smtp.ac-test.fr");
  EXPECT_EQ(suivant.Nom, "Collège");
  EXPECT_TRUE(suivant.UtiliserAuthentificationSMTP);
  EXPECT_EQ(suivant.CompteSMTP, "compte");
  EXPECT_EQ(suivant.MotDePasseSMTP, "un mot de passe assez long pour 2026");
  Registre::DefinirFichierReglages("");
  std::filesystem::remove(fichier);
}

}  // namespace
}  // namespace zem
