// The consultation password dialog on screen: what it shows, OK with the
// password of a mode, a wrong password that keeps it open, Cancel and the
// close box; the dialog as the opening of a base asks for it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <vector>

#include "EcransDeTest.h"
#include "framework/Traduction.h"
#include "ui/store/FicMotDePasse.h"
#include "store/ModesConsultation.h"
#include "store/Secret.h"
#include "store/WinFichier.h"
#include "store/WinMotDePasse.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

using std::chrono::milliseconds;

class FicheMotDePasse : public ::testing::Test {
 protected:
  void SetUp() override {
    Secret::Services.Attendre = [this](milliseconds d) { attentes_.push_back(d); };
    reponses_.ReponseParDefaut(mrOk);
    ModesConsultation::Coder("Alpha", *p_.MotDePasse[0]);
    ModesConsultation::Coder("Beta", *p_.MotDePasse[1]);
    *p_.Fonctionnalites[0] = TypeFonctionnalitesConsultation{};
    *p_.Fonctionnalites[1] = TypeFonctionnalitesConsultation{};
    p_.Fonctionnalites[1]->Rencontres = 1;
  }

  ModesConsultation::TChampsConsultation p_ = ModesConsultation::Champs();
  std::vector<milliseconds> attentes_;
  ReponsesScriptees reponses_;
};

TEST_F(FicheMotDePasse, ShowsOneMaskedFieldOfTwelveCharacters) {
  TFicheMotDePasse f;
  f.Mode = WinMotDePasse::ModeConsultation;
  SurFenetreModale([&f](QWidget*) {
    EXPECT_EQ(f.Caption(), Traduction::Traduire("FicMotDePasseSaisie"));
    EXPECT_EQ(DepuisQString(f.LabelPassword->text()),
              Traduction::Traduire("FicMotDePassePourConsultation"));
    EXPECT_EQ(f.Password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f.BtnOk->isDefault());
    EXPECT_EQ(f.BtnOk->Caption(), Traduction::Traduire("WinConstOK"));
    EXPECT_EQ(f.BtnCancel->Caption(), Traduction::Traduire("WinConstAnnuler"));
    EXPECT_EQ(f.Client()->height(), f.PanelPassword->height() + f.PanelBouton->height());
    // A 13th character cannot be typed.
    Taper(f.Password, "abcdefghijklm");
    EXPECT_EQ(f.Password->text(), QStringLiteral("abcdefghijkl"));
    f.BtnCancel->click();
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_TRUE(f.Password->text().isEmpty());  // nothing left in the field
  EXPECT_EQ(ModesConsultation::FonctionnalitesSession, ModesConsultation::ToutesFonctionnalites());
}

TEST_F(FicheMotDePasse, ReturnWithTheSecondModesPasswordGivesItsFeatures) {
  WinFichier::ModeEnseignant = true;
  TFicheMotDePasse f;
  f.Mode = WinMotDePasse::ModeConsultation;
  SurFenetreModale([&f](QWidget* w) {
    Taper(f.Password, "Beta");
    Touche(w, Qt::Key_Return);
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(ModesConsultation::FonctionnalitesSession, *p_.Fonctionnalites[1]);
  EXPECT_FALSE(WinFichier::ModeEnseignant);
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
}

TEST_F(FicheMotDePasse, AWrongPasswordKeepsTheDialogOpenForAnotherTry) {
  TFicheMotDePasse f;
  f.Mode = WinMotDePasse::ModeConsultation;
  bool encoreOuverte = false;
  std::string garde;
  SurFenetreModale([&](QWidget*) {
    Taper(f.Password, "alpha");
    f.BtnOk->click();
    QTimer::singleShot(0, &f, [&] {
      encoreOuverte = f.isVisible();
      garde = DepuisQString(f.Password->text());
      f.Password->clear();
      Taper(f.Password, "Alpha");
      f.BtnOk->click();
    });
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_TRUE(encoreOuverte);
  EXPECT_EQ(garde, "alpha");
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicMotDePassePourConsultationIncorrect"));
  EXPECT_EQ(attentes_, std::vector<milliseconds>{milliseconds(500)});
  EXPECT_EQ(ModesConsultation::FonctionnalitesSession, *p_.Fonctionnalites[0]);
}

TEST_F(FicheMotDePasse, TheOpeningOfABaseAsksThroughTheDialog) {
  ASSERT_TRUE(WinFichier::Services.DemanderMotDePasse);
  // The close box, Escape and Cancel refuse; only the consultation entry exists.
  SurFenetreModale([](QWidget* w) { w->close(); });
  EXPECT_FALSE(WinFichier::DemanderMotDePasseConsultation());
  SurFenetreModale([](QWidget* w) { Touche(w, Qt::Key_Escape); });
  EXPECT_FALSE(WinFichier::DemanderMotDePasseConsultation());
  EXPECT_FALSE(WinFichier::DemanderMotDePasse(3));
  SurFenetreModale([](QWidget* w) {
    auto* f = qobject_cast<TFicheMotDePasse*>(w);
    ASSERT_NE(f, nullptr);
    Taper(f->Password, "Alpha");
    Touche(w, Qt::Key_Return);
  });
  EXPECT_TRUE(WinFichier::DemanderMotDePasseConsultation());
}

}  // namespace
}  // namespace zem::tests
