// The councils' planning print window, shown offscreen on a small school
// with a session from 2 to 6 June: the dates kept within the session and in
// order (a date outside refused with its message), a date change deferred
// while the menu says an entry of the main window is in progress, the session's hours,
// the legends bounded and hidden with the days across, margins that may
// take the whole sheet, and the run buttons.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/FicPrCPl.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPrUt2.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests {
namespace {
namespace fiche_cpl {

namespace CP = ParametresConseilsPlannings;
namespace CI = ControlesImpression;
using F = TFicheImprimerConseilsPlannings;

// Every date of this suite is a day of June 2027, so the tests compare bare day numbers with the
// session's bounds, 2 and 6.
TDateTime Juin(int jour) { return EncodeDate(2027, 6, static_cast<std::uint16_t>(jour)); }

class FenetreConseils : public ::testing::Test {
 protected:
  // The settings are reset only once the session exists and is the one displayed. If its creation
  // fails, the fatal assertion ends the set-up and googletest skips the test body, but TearDown
  // still runs.
  void SetUp() override {
    InstallerImprimantesDeTest();
    ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("Trimestre 3", Juin(2), Juin(6)));
    session_ = WinSessionConseil::SessionConseilCourante();
    WinAffSessionConseil::ChoisirSession(session_);
    CP::InitialiserParametresConseilsPlannings(false);
  }
  // The window goes first, while the session and the settings it was opened on are still in place.
  // The rest is global state that would otherwise leak into the next test.
  void TearDown() override {
    fiche_.reset();
    WinAffSessionConseil::ChoisirSession(0);
    CP::InitialiserParametresConseilsPlannings(true);
    // A test's hook may capture its local variables by reference, so it must not outlive that
    // test, even one stopped early by a failed assertion.
    FicPrCPl::Services.DiffererDate = nullptr;
    ZemPrinter().SetOrientation(0);
    ZemCanvasDestination().SetSurImprimante(false);
  }
  // Builds the window without showing it. A second call destroys the previous window, so a
  // reference obtained earlier is dead from then on.
  F& Ouvrir() {
    fiche_ = std::make_unique<F>();
    return *fiche_;
  }
  EcoleGrilles ecole_;
  std::uint32_t session_ = 0;
  std::unique_ptr<F> fiche_;
};

TEST_F(FenetreConseils, TheWindowOpensOnTheSessionsDatesAndHours) {
  F& f = Ouvrir();
  EXPECT_EQ(f.ZemDateTimePickerDateDebut->Date(), Juin(2));
  EXPECT_EQ(f.ZemDateTimePickerDateFin->Date(), Juin(6));
  const std::int32_t duree = WinSessionConseil::DureeParJourSessionConseil(session_);
  // At least two hours are needed: the first and last entries must differ, and the entry at index
  // 1 is read below.
  ASSERT_GT(duree, 1);
  EXPECT_EQ(f.DebutHeure->count(), duree);
  EXPECT_EQ(f.FinHeure->count(), duree);
  EXPECT_EQ(f.DebutHeure->ItemIndex(), 0);
  EXPECT_EQ(f.FinHeure->ItemIndex(), duree - 1);
  // The same hour gives two texts, its start for the first list and its end for the second.
  std::string debut, fin;
  WinPrUt2::HoraireSession(1, false, debut);
  WinPrUt2::HoraireSession(1, true, fin);
  EXPECT_EQ(f.DebutHeure->Element(1), debut);
  EXPECT_EQ(f.FinHeure->Element(1), fin);
  EXPECT_EQ(f.BoxNbRessource->Text(), "12");
}

TEST_F(FenetreConseils, ADateOutsideTheSessionIsRefusedAndDatesInTheWrongOrderExchanged) {
  F& f = Ouvrir();
  {
    ReponsesScriptees reponses;
    // One answer for each of the two refusals below, as each shows a message.
    reponses.Repondre(1).Repondre(1);
    f.ZemDateTimePickerDateFin->SetDate(Juin(10));
    EXPECT_EQ(f.ZemDateTimePickerDateFin->Date(), Juin(6));
    f.ZemDateTimePickerDateDebut->SetDate(Juin(1));
    EXPECT_EQ(f.ZemDateTimePickerDateDebut->Date(), Juin(2));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              Traduction::Traduire("FicPrCplDateNonCompriseEntreBornesSession"));
  }
  EXPECT_EQ(CP::Parametres.DateDebut, Juin(2));
  EXPECT_EQ(CP::Parametres.DateFin, Juin(6));
  // 5 June still precedes the end on the 6th, so it is kept. The end then set to the 3rd falls
  // before it, and the two are exchanged: 3 to 5.
  f.ZemDateTimePickerDateDebut->SetDate(Juin(5));
  f.ZemDateTimePickerDateFin->SetDate(Juin(3));
  EXPECT_EQ(CP::Parametres.DateDebut, Juin(3));
  EXPECT_EQ(CP::Parametres.DateFin, Juin(5));
  EXPECT_EQ(f.ZemDateTimePickerDateDebut->Date(), Juin(3));
}

TEST_F(FenetreConseils, ADateChangedWhileAnEntryIsInProgressIsReplayedAfterwards) {
  F& f = Ouvrir();
  std::function<void()> differee;
  // Returning true takes charge of the change: the closure is kept here and the settings stay as
  // they were.
  FicPrCPl::Services.DiffererDate = [&differee](std::function<void()> rejouer, QObject*) {
    differee = std::move(rejouer);
    return true;
  };
  f.ZemDateTimePickerDateDebut->SetDate(Juin(4));
  EXPECT_EQ(CP::Parametres.DateDebut, Juin(2)) << "not applied while the entry runs";
  ASSERT_TRUE(differee);
  // The hook now declines, as when no entry is in progress, so the replay is applied instead of
  // being put off again.
  FicPrCPl::Services.DiffererDate = [](std::function<void()>, QObject*) { return false; };
  differee();
  EXPECT_EQ(CP::Parametres.DateDebut, Juin(4));
  EXPECT_EQ(f.ZemDateTimePickerDateFin->Date(), Juin(6));
}

TEST_F(FenetreConseils, TheLegendsAreBoundedAndShownOnlyWithTheHoursAcross) {
  CP::Parametres.HeuresEnAbscisse = 1;
  F& f = Ouvrir();
  // Qt reports a child as visible only once its window is shown, so the checks on visibility
  // depend on this call.
  f.show();
  EXPECT_TRUE(f.EditTailleNoms->isVisible());
  f.EditTailleNoms->SetText("7,5");
  // The handler is called by hand because setting the text moves no focus. The setting counts
  // tenths of what is typed: 7,5 would be 75 and is cut to 50, shown as 5,0.
  f.EditTailleNoms->OnExit(*f.EditTailleNoms);
  EXPECT_EQ(DepuisQString(f.EditTailleNoms->displayText()), "5,0");
  EXPECT_EQ(CP::Parametres.TailleLegendes, 50);
  f.RadioButtonJoursAxeHorizontal->SetChecked(true);
  EXPECT_EQ(CP::Parametres.HeuresEnAbscisse, 0);
  EXPECT_FALSE(f.EditTailleNoms->isVisible());
  EXPECT_FALSE(f.LabelLegendesDe->isVisible());
  EXPECT_FALSE(f.LabelLignes->isVisible());
  EXPECT_EQ(f.Visualisation1->Orientation, TVisualisation::Abscisse);
}

TEST_F(FenetreConseils, MarginsMayTakeTheWholeSheet) {
  // Portrait: 210 mm across, where the planning window would cut the
  // right margin to 41.
  CP::Parametres.Portrait = 1;
  // Together 198 of the 210 mm. A limit of two thirds, 140, would leave 140 - 99 = 41 for the
  // right one.
  CP::Parametres.MargeGauche = 99;
  CP::Parametres.MargeDroite = 99;
  // Opening is enough: the settings are read back directly to see that it left them alone.
  Ouvrir();
  EXPECT_EQ(CP::Parametres.MargeGauche, 99);
  EXPECT_EQ(CP::Parametres.MargeDroite, 99);
}

TEST_F(FenetreConseils, TheRunButtonsTakeTheDaysWithoutCouncilAndChooseTheDestination) {
  F& f = Ouvrir();
  EXPECT_TRUE(f.SansConseil->Checked());
  f.SansConseil->SetChecked(false);
  // Both flags start at the opposite of what is expected, so the checks below prove that the
  // preview resets them.
  WinPrUtl::GenerationHTML = true;
  ZemCanvasDestination().SetPleinePage(true);
  f.BtnPrevoir->click();
  EXPECT_EQ(f.ModalResult(), 6);
  // The box says "without" and the setting "with", so the unchecked box is stored as 1.
  EXPECT_EQ(CP::Parametres.AvecJoursSansConseil, 1);
  EXPECT_FALSE(ZemCanvasDestination().SurImprimante());
  EXPECT_FALSE(ZemCanvasDestination().PleinePage());
  EXPECT_FALSE(WinPrUtl::GenerationHTML);
  // A new window for the second button, since the first already has its result. The preview left
  // the destination off the printer, so the change comes from the print button.
  F& g = Ouvrir();
  g.BtnImprimerPlanning->click();
  EXPECT_EQ(g.ModalResult(), 1);
  EXPECT_TRUE(ZemCanvasDestination().SurImprimante());
}

}  // namespace fiche_cpl
}  // namespace
}  // namespace zem::tests
