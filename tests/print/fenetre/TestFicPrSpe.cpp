// The special plannings' print window, shown offscreen on a small school:
// the day boxes by the base's first day with the days not worked cleared,
// the miniature laid out by the checked days (each of the seven boxes
// refreshing it), the print buttons wanting a day, the margins the entry
// keeps as the miniature shows them, the row titles' bound, and the run
// buttons.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "framework/PagesDeCode.h"
#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/FicPrSpe.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests {
namespace {
namespace fiche_spe {

namespace SP = ParametresPlanningsParticuliers;
namespace CI = ControlesImpression;
using F = TFicheImprimerSpeciaux;

// Opens the special plannings' print window over one entry of its settings block and checks that
// the boxes, the miniature and the stored values agree after each change. The block keeps several
// entries side by side and the window edits the one at IndiceParametres, which is 1 here; Jour
// reaches the days of that entry. A test prepares the base's week and the block, calls Ouvrir,
// then works the controls. The globals involved are set or saved in SetUp and put back in TearDown
// once the window is gone.
class FenetreSpeciaux : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerImprimantesDeTest();
    infos_ = WinPreference::InfosBaseCourante();
    SP::InitialiserParametres(false);
    ZemPrinter().SetOrientation(1);
  }
  void TearDown() override {
    fiche_.reset();
    WinPreference::InfosBaseCourante() = infos_;
    SP::InitialiserParametres(true);
    // The window also writes the choice of resources to this global, outside its own block.
    WinPrUtl::ChoixRessourcesImprimees = WinPrUtl::ChoixSelection;
    ZemPrinter().SetOrientation(0);
    ZemCanvasDestination().SetSurImprimante(false);
  }
  F& Ouvrir() {
    // The former window is destroyed only after the new one is built, and references to it end
    // there.
    fiche_ = std::make_unique<F>();
    return *fiche_;
  }
  // Days are numbered from 1 and the second index is the entry. A reference is returned, so the
  // same call sets a day before opening and reads it afterwards.
  std::uint8_t& Jour(int d) { return SP::Parametres.Jours[static_cast<std::size_t>(d - 1)][1]; }
  EcoleGrilles ecole_;
  std::unique_ptr<F> fiche_;
  TypeInfosBase infos_;
};

std::string Legende(const TXeCustomCBRB* c) {
  return PagesDeCode::AnsiVersUtf8(DepuisQString(c->text()));
}

TEST_F(FenetreSpeciaux, TheDayBoxesFollowTheFirstDayAndTheDaysNotWorkedAreCleared) {
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  // First day 4 is Wednesday, counting from Sunday as 1; position 0 of the flags and of the boxes
  // follows it.
  b.PremierJourDeLaSemaine = 4;
  // Wednesday first; Saturday, the fourth position, not worked.
  const std::array<std::uint8_t, 7> ouvres = {1, 1, 1, 0, 0, 1, 1};
  for (std::size_t i = 0; i < 7; ++i) b.JoursOuvres[i] = ouvres[i];
  // Every day starts ticked, so a day found at 0 later was cleared by the window.
  for (int d = 1; d <= 7; ++d) Jour(d) = 1;
  F& f = Ouvrir();
  const char* legendes[] = {"Mercredi", "Jeudi", "Vendredi", "Samedi",
                            "Dimanche", "Lundi", "Mardi"};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(Legende(f.Jours[i]), legendes[i]) << i;
    EXPECT_EQ(f.Jours[i]->isEnabled(), ouvres[i] != 0) << i;
    // A day not worked is disabled, unticked and also cleared in the settings, so a tick kept from
    // another week cannot be printed.
    EXPECT_EQ(f.Jours[i]->Checked(), ouvres[i] != 0) << i;
    EXPECT_EQ(Jour(static_cast<int>(i) + 1), ouvres[i]) << i;
  }
  // Only the entry in use is edited.
  EXPECT_EQ(SP::Parametres.Jours[3][0], 0);
  EXPECT_EQ(SP::IndiceParametres, 1u);
}

TEST_F(FenetreSpeciaux, TheMiniatureLaysOutAGridADayAndEveryDayBoxRefreshesIt) {
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  b.PremierJourDeLaSemaine = 2;
  for (std::size_t i = 0; i < 7; ++i) b.JoursOuvres[i] = 1;
  for (int d : {1, 2, 3}) Jour(d) = 1;
  F& f = Ouvrir();
  // Landscape puts the three grids side by side, 3 by 1; portrait stacks them, 1 by 3.
  EXPECT_EQ(f.Visualisation1->NombreX, 3);
  EXPECT_EQ(f.Visualisation1->NombreY, 1);
  f.RadioButtonPortrait->SetChecked(true);
  EXPECT_EQ(SP::Parametres.Portrait[1], 1);
  EXPECT_EQ(f.Visualisation1->NombreX, 1);
  EXPECT_EQ(f.Visualisation1->NombreY, 3);
  // The seventh box too.
  f.Jours[6]->SetChecked(true);
  EXPECT_EQ(Jour(7), 1);
  EXPECT_EQ(f.Visualisation1->NombreY, 4);
  // No day: nothing to print.
  for (TXeSkinCheckBox* j : f.Jours) j->SetChecked(false);
  // With every box cleared both run buttons go grey, and a single day is enough to bring them
  // back.
  EXPECT_FALSE(f.BtnImprimer->isEnabled());
  EXPECT_FALSE(f.BtnPrevoir->isEnabled());
  f.Jours[2]->SetChecked(true);
  EXPECT_TRUE(f.BtnImprimer->isEnabled());
  EXPECT_TRUE(f.BtnPrevoir->isEnabled());
}

TEST_F(FenetreSpeciaux, TheEntryKeepsTheMarginsTheMiniatureShows) {
  // Landscape: two thirds of 210 mm, 140 for a margin and its opposite.
  SP::Parametres.MargeBas[1] = 99;
  SP::Parametres.MargeHaut[1] = 10;
  F& f = Ouvrir();
  TXebsSkinMaskEdit& haut = *f.Marges->Edition(CI::TEditionMarges::Haut);
  haut.SetText(CI::TexteMillimetres(99));
  haut.OnExit(haut);
  // The margin being typed gives way, not its opposite: 140 - 99 = 41. The miniature, the block
  // and the field must all hold that figure, or the print would differ from what is shown.
  EXPECT_EQ(f.Visualisation1->MargeHaut, 41);
  EXPECT_EQ(SP::Parametres.MargeHaut[1], 41);
  EXPECT_EQ(CI::ValeurMillimetres(haut), 41);
}

TEST_F(FenetreSpeciaux, TheRowTitlesComeBackTo5mmPast5cmAndTheChoicesAreStored) {
  F& f = Ouvrir();
  // The field is in centimetres with a decimal comma while the setting is in millimetres. 7,5 is
  // 75 mm, past the limit of 50, and falls back to 5 mm rather than being cut to 50.
  f.EditTailleNoms->SetText("7,5");
  f.EditTailleNoms->OnExit(*f.EditTailleNoms);
  EXPECT_EQ(SP::Parametres.LargeurTitreLignes[1], 5);
  EXPECT_EQ(CI::ValeurMillimetres(*f.EditTailleNoms), 5);
  f.EditTailleNoms->SetText("3,0");
  f.EditTailleNoms->OnExit(*f.EditTailleNoms);
  // 3,0 cm is within the limit and is stored as 30 mm.
  EXPECT_EQ(SP::Parametres.LargeurTitreLignes[1], 30);
  f.ImprimerToutOcc->SetChecked(true);
  EXPECT_EQ(SP::Parametres.ImprimerToutOcc[1], 1);
  f.RadioBtnSelection->SetChecked(true);
  EXPECT_EQ(SP::Parametres.ChoixDonnees[1], 0);
  f.RadioBtnTotalite->SetChecked(true);
  EXPECT_EQ(SP::Parametres.ChoixDonnees[1], 2);
  // The choice goes to the entry and to the global, and both must agree.
  EXPECT_EQ(WinPrUtl::ChoixRessourcesImprimees, 2);
  // The index is looked up by its text, so the check does not depend on where 70 stands in the
  // list.
  f.BoxNbRessource->SetItemIndex(f.BoxNbRessource->IndiceDe("70"));
  f.BoxNbRessource->OnChange(*f.BoxNbRessource);
  EXPECT_EQ(SP::Parametres.RessourcesParGrille[1], 70);
  // Visibility is asked relative to the window, which gives an answer even when the window itself
  // is not on screen.
  EXPECT_FALSE(f.GroupBoxTaillePoliceRessource->isVisibleTo(&f));
}

TEST_F(FenetreSpeciaux, TheRunButtonsChooseTheDestination) {
  F& f = Ouvrir();
  f.BtnPrevoir->click();
  EXPECT_EQ(f.ModalResult(), 6);
  EXPECT_FALSE(ZemCanvasDestination().SurImprimante());
  // Unlike the free classes' window, this preview does not ask for the whole page.
  EXPECT_FALSE(ZemCanvasDestination().PleinePage());
  F& g = Ouvrir();
  g.BtnImprimer->click();
  EXPECT_EQ(g.ModalResult(), 1);
  EXPECT_TRUE(ZemCanvasDestination().SurImprimante());
}

}  // namespace fiche_spe
}  // namespace
}  // namespace zem::tests
