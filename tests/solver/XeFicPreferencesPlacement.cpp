// The placement preferences and weights panels over a generated collège:
// each control writes its preference into the base, the reset buttons give
// the defaults back, and a weight typed in its cell is kept within the range
// the list shows, a text that is no number leaving the weight as it was.

#include <gtest/gtest.h>

#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "CollegeAPlacer.h"
#include "model/relations/WinPreference.h"
#include "solver/placement/windows/FicPreferencesPlacement.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

class PreferencesPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 20);
    fiche_ = std::make_unique<TFichePreferencesPlacement>();
  }
  void TearDown() override {
    fiche_.reset();
    generateur::LibererCollege();
  }
  static TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

  generateur::TBaseGeneree base_;
  std::unique_ptr<TFichePreferencesPlacement> fiche_;
};

TEST_F(PreferencesPlacement, EachControlWritesItsPreferenceAndTheResetGivesTheDefaults) {
  TFichePreferencesPlacement& f = *fiche_;
  ASSERT_TRUE(f.PreferencesParDefaut());
  EXPECT_FALSE(f.ButtonReinitPreferences->isEnabled());
  struct Cas {
    TXeCustomCBRB* controle;
    std::function<bool()> ecrit;
  };
  const std::vector<Cas> cas{
      {f.CheckBoxRegrouperCoursQuinzaine, [] { return Infos().PoidsCriteres[10] == 0; }},
      {f.CheckBoxLaisserTrousDemiHeure, [] { return Infos().PoidsCriteres[4] == -200; }},
      {f.RadioButtonRegrouperDebutJournee, [] { return Infos().RegrouperMiJournee == 0; }},
      {f.CheckBoxRepartirCoursQuinzaineMemeMatiere,
       [] { return Infos().OptionsQuinzaine == 0b0001; }},
      {f.RadioButtonMaxHMat_Q, [] { return Infos().OptionsQuinzaine == 0b0010; }},
      {f.RadioButtonMaxHRess_Q, [] { return Infos().OptionsQuinzaine == 0b1100; }},
      {f.CheckBoxPourLesProfs, [] { return Infos().TrousMiJourneeProfesseurs == 0; }},
      {f.CheckBoxPourLesClasses, [] { return Infos().TrousMiJourneeClasses == 0; }},
  };
  for (const Cas& c : cas) {
    c.controle->SetChecked(!c.controle->Checked());
    EXPECT_TRUE(c.ecrit()) << DepuisQString(c.controle->objectName());
    EXPECT_TRUE(f.ButtonReinitPreferences->isEnabled());
    f.ButtonReinitPreferencesClick();
    EXPECT_TRUE(f.PreferencesParDefaut()) << DepuisQString(c.controle->objectName());
    EXPECT_FALSE(f.ButtonReinitPreferences->isEnabled());
  }
  // The two bits of the teachers' and classes' maxima go together.
  Infos().OptionsQuinzaine = 0b1111;
  f.Afficher(false);
  f.RadioButtonMaxHRess_AB->SetChecked(true);
  EXPECT_EQ(Infos().OptionsQuinzaine, 0b0011);
}

TEST_F(PreferencesPlacement, AWeightTypedIsKeptWithinTheRangeShown) {
  TFichePreferencesPlacement& f = *fiche_;
  QTableWidget* g = f.GrilleCriteres;
  // Two places an hour: the odd courses' weight is shown too.
  ASSERT_EQ(g->rowCount(), 7);
  EXPECT_EQ(DepuisQString(g->item(0, 0)->text()),
            "Favoriser les demi-journées libres  [0 > 1000]");
  EXPECT_EQ(DepuisQString(g->item(1, 1)->text()), "10");  // -10 shown positive
  EXPECT_FALSE(f.ButtonReinitCriteres->isEnabled());
  struct Cas {
    int ligne;
    const char* texte;
    std::size_t indice;
    std::int32_t poids;
    const char* affiche;
  };
  for (const Cas& c : {Cas{1, "45", 1, 45, "45"}, Cas{1, "5000", 1, 1000, "1000"},
                       Cas{2, "700", 2, -700, "700"}, Cas{3, "700", 3, -500, "500"},
                       Cas{4, "-5", 5, 0, "0"}, Cas{2, "abc", 2, -700, "700"}}) {
    // As the user types it in the cell.
    g->item(c.ligne - 1, 1)->setText(VersQString(c.texte));
    EXPECT_EQ(Infos().PoidsCriteres[c.indice], c.poids) << c.texte;
    EXPECT_EQ(DepuisQString(g->item(c.ligne - 1, 1)->text()), c.affiche) << c.texte;
  }
  EXPECT_TRUE(f.ButtonReinitCriteres->isEnabled());
  EXPECT_FALSE(WinOptio::CritereImpairFixe);
  f.SaisirCritere(7, "40");
  EXPECT_EQ(Infos().PoidsCriteres[9], -40);
  EXPECT_TRUE(WinOptio::CritereImpairFixe);
  WinOptio::CritereImpairFixe = false;
  f.ButtonReinitCriteresClick();
  EXPECT_TRUE(f.CriteresParDefaut());
  EXPECT_FALSE(f.ButtonReinitCriteres->isEnabled());
  EXPECT_EQ(DepuisQString(g->item(0, 1)->text()), "30");
}

}  // namespace
}  // namespace zem
