// The connection dialog on screen, as the start-up shows it: its layout, a
// code and a password typed and validated, a wrong password, the teacher
// entry, Cancel; the dialog made and released through the registry of forms.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <vector>

#include "EcransDeTest.h"
#include "framework/Traduction.h"
#include "ui/store/FicConnexion.h"
#include "store/NetUser.h"
#include "store/Secret.h"
#include "store/Utilisateur.h"
#include "store/WinConnexion.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

using std::chrono::milliseconds;

class EcranConnexion : public ::testing::Test {
 protected:
  void SetUp() override {
    Secret::Services.Attendre = [](milliseconds) {};
    reponses_.ReponseParDefaut(mrOk);
    Utilisateur::CreerUtilisateursParDefaut();
    ASSERT_TRUE(Utilisateur::CreerUtilisateur("DUP"));
    Utilisateur::Utilisateurs->MotDePasse->SetValeurClaire("Secret");
  }
  // Connects as the start-up does, acting on the dialog once it is shown.
  static void Connecter(std::function<void(TEcranConnexion&)> action) {
    SurFenetreModale([action](QWidget* w) {
      auto* e = qobject_cast<TEcranConnexion*>(w);
      ASSERT_NE(e, nullptr);
      action(*e);
    });
    WinConnexion::Connecter(false, "SPR");
  }

  ReponsesScriptees reponses_;
};

TEST_F(EcranConnexion, ACodeAndItsPasswordConnect) {
  Connecter([](TEcranConnexion& e) {
    EXPECT_EQ(e.Caption(), Traduction::Traduire("FicConnexionChoixEntree"));
    EXPECT_EQ(e.Client()->width(), 200);
    EXPECT_EQ(e.Client()->height(), e.Panel3->height() + e.Panel4->height());
    EXPECT_EQ(e.Panel4->y(), e.Panel3->height());
    EXPECT_EQ(e.BAnnuler->pos(), QPoint(10, 8));
    EXPECT_EQ(e.BValider->pos(), QPoint(10 + e.BAnnuler->width() + 4, 8));
    EXPECT_TRUE(e.BValider->isDefault());
    EXPECT_EQ(e.RBModeAdministrateur->text(), QStringLiteral("Mode administratif"));
    EXPECT_TRUE(e.RBModeAdministrateur->isChecked());
    EXPECT_EQ(e.EditPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(DepuisQString(e.LUserName->text()).ends_with(" :"));
    // The code shown upper-cased; Return moves on to the password.
    Taper(e.EditUserName, "dupont");
    EXPECT_EQ(e.EditUserName->text(), QStringLiteral("DUP"));
    Entree(e.EditUserName);
    Taper(e.EditPassword, "secret");
    Touche(&e, Qt::Key_Return);
  });
  EXPECT_TRUE(NetUser::ConnexionEtablie);
  EXPECT_EQ(Utilisateur::CodeUtilisateurConnecte.str(), "DUP");
  EXPECT_FALSE(WinFichier::ModeEnseignant);
  // Released, destroyed when the next form is made.
  EXPECT_NE(FicConnexion::EcranConnexion, nullptr);
  EXPECT_FALSE(FicConnexion::EcranConnexion->isVisible());
}

TEST_F(EcranConnexion, AWrongPasswordIsToldAndTheDialogStaysUntilCancelled) {
  Connecter([](TEcranConnexion& e) {
    Taper(e.EditUserName, "DUP");
    Taper(e.EditPassword, "faux");
    e.BValider->click();
    QTimer::singleShot(0, &e, [&e] {
      EXPECT_TRUE(e.isVisible());
      EXPECT_EQ(e.EditUserName->text(), QStringLiteral("DUP"));  // the code stays typed
      Touche(&e, Qt::Key_Escape);
    });
  });
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicConnexionMotDePasseIncorrect"));
  EXPECT_FALSE(NetUser::ConnexionEtablie);
  EXPECT_EQ(Utilisateur::CodeUtilisateurConnecte.str(), "");
}

TEST_F(EcranConnexion, TheTeacherEntryConnectsTheGuestAndIsPreselectedNextTime) {
  Connecter([](TEcranConnexion& e) {
    e.RBModeEnseignant->click();
    EXPECT_FALSE(e.PUserName->isVisible());
    EXPECT_FALSE(e.PPassword->isVisible());
    EXPECT_FALSE(e.PanelModeAdmin->isEnabled());
    e.BValider->click();
  });
  EXPECT_TRUE(NetUser::ConnexionEtablie);
  EXPECT_EQ(Utilisateur::CodeUtilisateurConnecte.str(), "INV");
  EXPECT_TRUE(WinFichier::ModeEnseignant);
  // The next dialog (the previous one destroyed as it is made) starts there.
  Connecter([](TEcranConnexion& e) {
    EXPECT_TRUE(e.RBModeEnseignant->isChecked());
    EXPECT_FALSE(e.PUserName->isVisible());
    e.BAnnuler->click();
  });
  EXPECT_FALSE(NetUser::ConnexionEtablie);
  EXPECT_EQ(Utilisateur::CodeUtilisateurConnecte.str(), "");
}

TEST_F(EcranConnexion, TheCloseBoxConnectsNobody) {
  Connecter([](TEcranConnexion& e) {
    Taper(e.EditUserName, "SPR");
    e.close();
  });
  EXPECT_FALSE(NetUser::ConnexionEtablie);
  EXPECT_EQ(Utilisateur::CodeUtilisateurConnecte.str(), "");
}

}  // namespace
}  // namespace zem::tests
