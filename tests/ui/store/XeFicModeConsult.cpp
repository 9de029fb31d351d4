// The dialog of the consultation modes on screen: the stored modes shown,
// a second mode defined with the keyboard and written when the dialog
// closes, the hidden controls, the compact layout.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "EcransDeTest.h"
#include "framework/Traduction.h"
#include "ui/store/FicModeConsult.h"
#include "store/ModesConsultation.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace W = WinModeConsult;

class FicheModeConsult : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    ModesConsultation::ReinitialiserModesConsultation();
    ModesConsultation::Coder("Alpha", *p_.MotDePasse[0]);
  }
  std::string Stocke(int k) const {
    return ModesConsultation::Decoder(p_.MotDePasse[k]->vue()).Texte();
  }

  ModesConsultation::TChampsConsultation p_ = ModesConsultation::Champs();
  ReponsesScriptees reponses_;
};

TEST_F(FicheModeConsult, OpensOnTheStoredModesAndClosesWithTwo) {
  TFicheModeConsult f;
  const auto& m1 = f.Modes[0];
  const auto& m2 = f.Modes[1];
  EXPECT_EQ(f.Caption(), Traduction::Traduire("FicModeConsultTitreFenetre"));
  EXPECT_EQ(m1.EditPassword->text(), QStringLiteral("Alpha"));
  EXPECT_EQ(m1.EditPassword->echoMode(), QLineEdit::Password);
  EXPECT_EQ(m1.EditPassword->maxLength(), 12);
  EXPECT_TRUE(m1.GroupBoxMode->isEnabled());
  EXPECT_FALSE(m1.EditConfirm->isEnabled());
  EXPECT_FALSE(m2.GroupBoxMode->isEnabled());
  EXPECT_TRUE(m2.ButtonMode->isEnabled());
  EXPECT_FALSE(m1.ButtonMode->Caption().empty());
  EXPECT_TRUE(f.BtnFermer->isDefault());
  // The controls by their names, the hidden ones hidden.
  for (const char* nom :
       {"GroupBoxAbsencePourConsultation", "GroupBox1", "CheckBoxMotifAbsence2",
        "GroupBoxServices1", "CheckBoxAccesCourrierSMS2", "PanelSaisieAvant1", "PanelSaisieApres2",
        "EditConfirm2", "ButtonMode2", "BtnFermer", "GroupBoxConsultSansMotDePasse"})
    EXPECT_NE(f.findChild<QWidget*>(QLatin1String(nom)), nullptr) << nom;
  for (const char* nom :
       {"CheckModifImpression", "CheckBoxModifImpression1", "CheckBoxModifImpression2"})
    EXPECT_TRUE(f.findChild<QWidget*>(QLatin1String(nom))->isHidden()) << nom;
  EXPECT_EQ(m1.PanelSaisieAvant->maximum(), 52);
  EXPECT_TRUE(static_cast<QGroupBox*>(m1.Cases[W::CaseAbsences])->isChecked());
  EXPECT_TRUE(m1.Cases[W::CaseMotifs]->isEnabled());
  EXPECT_FALSE(m2.Cases[W::CaseConseils]->isEnabled());

  SurFenetreModale([&f](QWidget*) { f.BtnFermer->click(); });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_EQ(Stocke(0), "Alpha");
  EXPECT_EQ(Stocke(1), "");
}

TEST_F(FicheModeConsult, ASecondModeDefinedWithTheKeyboard) {
  TFicheModeConsult f;
  auto& m2 = f.Modes[1];
  SurFenetreModale([&](QWidget* w) {
    Entrer(m2.ButtonMode);
    m2.ButtonMode->click();
    EXPECT_TRUE(m2.GroupBoxMode->isEnabled());
    EXPECT_FALSE(f.Modes[0].ButtonMode->isEnabled());
    EXPECT_FALSE(f.BtnFermer->isDefault());
    Entrer(m2.EditPassword);
    // The first mode's password is refused for the second.
    Taper(m2.EditPassword, "Alpha");
    EXPECT_FALSE(m2.EditConfirm->isEnabled());
    Entree(m2.EditPassword);
    EXPECT_EQ(m2.EditPassword->text(), QString());
    Taper(m2.EditPassword, "Beta");
    EXPECT_TRUE(m2.EditConfirm->isEnabled());
    Entree(m2.EditPassword);
    Taper(m2.EditConfirm, "Beta");
    EXPECT_TRUE(m2.Cases[W::CaseConseils]->isEnabled());
    Entree(m2.EditConfirm);
    EXPECT_TRUE(f.BtnFermer->isDefault());
    // The absences allowed, with two weeks before the current one.
    auto* absences = static_cast<QGroupBox*>(m2.Cases[W::CaseAbsences]);
    absences->setChecked(true);
    Q_EMIT absences->clicked(true);
    EXPECT_TRUE(m2.PanelSaisieAvant->isEnabled());
    m2.PanelSaisieAvant->setValue(2);
    // Return closes through the default button.
    Touche(w, Qt::Key_Return);
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicModeConsultMotsDePassesConsult"));
  EXPECT_EQ(Stocke(0), "Alpha");
  EXPECT_EQ(Stocke(1), "Beta");
  EXPECT_EQ(p_.Fonctionnalites[1]->AbsencesSemaine, 1);
  EXPECT_EQ(p_.Fonctionnalites[1]->SemainesAvant, 2);
  EXPECT_EQ(p_.Fonctionnalites[1]->Conseils, 0);
}

TEST_F(FicheModeConsult, ASmallMainWindowGivesTheCompactLayout) {
  QWidget principale;
  principale.resize(1000, 700);
  principale.show();
  TFicheModeConsult f(&principale);
  EXPECT_TRUE(f.Compacte());
  EXPECT_EQ(f.size(), QSize(730, 580));
  EXPECT_EQ(f.Modes[0].GroupBoxMode->width(), 339);
  EXPECT_EQ(f.Modes[1].GroupBoxAbsences->width(), 300);
  principale.resize(1100, 700);
  TFicheModeConsult large(&principale);
  EXPECT_FALSE(large.Compacte());
  EXPECT_EQ(large.Modes[0].GroupBoxMode->width(), 360);
}

TEST_F(FicheModeConsult, TheMenusEntryShowsTheDialog) {
  SurFenetreModale([](QWidget* w) {
    EXPECT_NE(qobject_cast<TFicheModeConsult*>(w), nullptr);
    w->close();
  });
  FicModeConsult::AfficherModesConsultation();
  EXPECT_EQ(Stocke(0), "Alpha");
}

}  // namespace
}  // namespace zem::tests
