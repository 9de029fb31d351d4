// The settings pages given what the program installs for them: the course
// placement page hosts the preferences panel of the calculation window,
// which writes the base's preferences at once and shows them read-only in
// consultation; Annuler gives them back.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QScrollBar>

#include <cstdint>
#include <QCoreApplication>
#include <string>

#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametrePreferencesPlacement.h"
#include "calendar/ecrans/FicheParametreDeTest.h"
#include "solver/placement/windows/PanneauPreferencesPlacement.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"

namespace zem::tests {
namespace {

using PagePlacement = TFicheParametrePreferencesPlacement;

// The page with the panel the program installs.
class XeFicParametreProgramme : public XeFicParametre {
 protected:
  void SetUp() override {
    XeFicParametre::SetUp();
    FicParametrePreferencesPlacement::Services.CreerPanneauPreferences =
        &PanneauPreferencesPlacement::Creer;
  }
  void TearDown() override {
    FicParametrePreferencesPlacement::Services.CreerPanneauPreferences = nullptr;
    XeFicParametre::TearDown();
  }
};

TXeCustomCBRB* Controle(QWidget* page, const char* nom) {
  return page->findChild<TXeCustomCBRB*>(QLatin1String(nom));
}

TEST_F(XeFicParametreProgramme, LaPageDePlacementMontreEtEcritLesPreferencesDuCalcul) {
  Infos().RegrouperMiJournee = 1;
  Infos().PoidsCriteres[4] = 0;
  Infos().OptionsQuinzaine = 0;
  Infos().TrousMiJourneeProfesseurs = 1;
  Infos().TrousMiJourneeClasses = 1;
  const TypeInfosBase avant = Infos();

  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<PagePlacement>(fiche, "PREF", "PLACCOURS");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->PanelPreferences, nullptr);
  // The panel sits in the page's group, which grows to hold it within the
  // page shown in the window, the rest scrolled to.
  fiche.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(page->GroupBoxChoixMeilleurePlace->isAncestorOf(page->PanelPreferences));
  EXPECT_LE(page->GroupBoxChoixMeilleurePlace->geometry().bottom(), page->height());
  ASSERT_NE(page->DefilementPreferences, nullptr);
  const QScrollBar* barre = page->DefilementPreferences->verticalScrollBar();
  EXPECT_EQ(barre->maximum() + page->DefilementPreferences->viewport()->height(),
            page->PanelPreferences->height());

  // Each control shows the base and writes its own setting, the others
  // left as they were.
  struct Cas {
    const char* Nom;
    std::function<bool()> Ecrit;
  };
  const Cas cas[] = {
      {"RadioButtonRegrouperDebutJournee", [&] { return Infos().RegrouperMiJournee == 0; }},
      {"CheckBoxLaisserTrousDemiHeure", [&] { return Infos().PoidsCriteres[4] < 0; }},
      {"CheckBoxRepartirCoursQuinzaineMemeMatiere",
       [&] { return (Infos().OptionsQuinzaine & 1) != 0; }},
      {"RadioButtonMaxHMat_Q", [&] { return (Infos().OptionsQuinzaine & 2) != 0; }},
      {"CheckBoxPourLesProfs", [&] { return Infos().TrousMiJourneeProfesseurs == 0; }},
      {"CheckBoxPourLesClasses", [&] { return Infos().TrousMiJourneeClasses == 0; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TXeCustomCBRB* controle = Controle(page, c.Nom);
    ASSERT_NE(controle, nullptr);
    EXPECT_TRUE(controle->isEnabled());
    EXPECT_FALSE(controle->Checked());
    EXPECT_FALSE(c.Ecrit());
    controle->SetChecked(true);
    EXPECT_TRUE(c.Ecrit());
  }
  EXPECT_TRUE(Controle(page, "RadioButtonMaxHRess_AB")->Checked());
  EXPECT_EQ(Infos().OptionsQuinzaine & 0x0C, 0);

  // Annuler gives every preference back.
  fiche.BtnAnnulerClick();
  EXPECT_EQ(Infos().RegrouperMiJournee, avant.RegrouperMiJournee);
  EXPECT_EQ(Infos().PoidsCriteres[4], avant.PoidsCriteres[4]);
  EXPECT_EQ(Infos().OptionsQuinzaine, avant.OptionsQuinzaine);
  EXPECT_EQ(Infos().TrousMiJourneeProfesseurs, avant.TrousMiJourneeProfesseurs);
  EXPECT_EQ(Infos().TrousMiJourneeClasses, avant.TrousMiJourneeClasses);
}

TEST_F(XeFicParametreProgramme, LaPageDePlacementMontreLesPreferencesSansLesChangerEnConsultation) {
  Infos().TrousMiJourneeClasses = 0;
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<PagePlacement>(fiche, "PREF", "PLACCOURS");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->PanelPreferences, nullptr);
  EXPECT_TRUE(Controle(page, "CheckBoxPourLesClasses")->Checked());
  for (QWidget* w : page->PanelPreferences->findChildren<QWidget*>()) {
    SCOPED_TRACE(DepuisQString(w->objectName()));
    EXPECT_FALSE(w->isEnabled());
  }
  EXPECT_TRUE(ControlesActifs(page).empty());
}

}  // namespace
}  // namespace zem::tests
