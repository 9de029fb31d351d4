// The free classes' print window, shown offscreen on a small school: the
// day lists of the worked days and their range, the margins kept within
// the sheet and turned with it, the printer's font replacing a missing
// one, the options bound to their settings, the run buttons (the preview on
// its whole page), and a base without classes refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/FicPrSp1.h"
#include "print/framework/ParametresClassesLibres.h"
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
namespace fiche_sp1 {

namespace CL = ParametresClassesLibres;
namespace CI = ControlesImpression;
using F = TFicheParamImpSp1;

// Drives the free classes' print window through its own controls and checks what reaches the
// shared settings block CL::Parametres. A window reads that block while it is being built and
// writes back to it as controls change, so a test sets the block first, then calls Ouvrir, then
// works the controls through Choisir and Saisir. The block, the base's week, the printer's
// orientation and the canvas destination are globals that outlive a test; SetUp gives them a known
// start and TearDown puts them back.
class FenetreClassesLibres : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerImprimantesDeTest();
    infos_ = WinPreference::InfosBaseCourante();
    CL::InitialiserParametresClassesLibres(false);
  }
  void TearDown() override {
    // The window goes first, so nothing it does while being destroyed can land on the globals
    // restored below.
    fiche_.reset();
    WinPreference::InfosBaseCourante() = infos_;
    CL::InitialiserParametresClassesLibres(true);
    ZemPrinter().SetOrientation(0);
    ZemCanvasDestination().SetSurImprimante(false);
  }
  // The week worked on these day positions, Monday first.
  void Semaine(const std::array<std::uint8_t, 7>& ouvres) {
    TypeInfosBase& b = WinPreference::InfosBaseCourante();
    // First day 2 stands for Monday, so ouvres[0] is Monday and ouvres[6] Sunday.
    b.PremierJourDeLaSemaine = 2;
    for (std::size_t i = 0; i < 7; ++i) b.JoursOuvres[i] = ouvres[i];
  }
  F& Ouvrir() {
    // The new window is built before the assignment destroys the previous one. A reference from an
    // earlier call is dangling from then on, so a test must finish with it before opening again.
    fiche_ = std::make_unique<F>();
    return *fiche_;
  }
  // Declared before the window, so the school is built before it and destroyed after it.
  EcoleGrilles ecole_;
  std::unique_ptr<F> fiche_;
  TypeInfosBase infos_;
};

// The boxes hold ANSI text; it is converted so that it compares with the UTF-8 literals here.
std::vector<std::string> Elements(const TXebsSkinComboBox& b) {
  std::vector<std::string> e;
  for (int i = 0; i < b.count(); ++i) e.push_back(PagesDeCode::AnsiVersUtf8(b.Element(i)));
  return e;
}
void Choisir(TXebsSkinComboBox& b, int i) {
  // The handler is called explicitly after the selection has moved: it reads the new index, so the
  // order matters.
  b.SetItemIndex(i);
  b.OnChange(b);
}
void Saisir(TXebsSkinMaskEdit& e, std::int32_t mm) {
  e.SetText(CI::TexteMillimetres(mm));
  // Typing alone is not enough: the entry is bounded and stored when the field is left.
  e.OnExit(e);
}

TEST_F(FenetreClassesLibres, TheDayListsHoldTheWorkedDaysAndSelectTheSettingsRanks) {
  Semaine({1, 1, 0, 1, 1, 0, 0});
  struct Cas {
    std::int32_t Premier, Dernier;
    int IndexPremier, IndexDernier;
  };
  // A last day past the week (7 on a base of fewer days) shows its last
  // worked day.
  const Cas cas[] = {{3, 4, 2, 3}, {1, 7, 0, 3}, {2, 2, 1, 1}};
  // The settings are ranks from 1 among the worked days, not positions in the week. With Wednesday
  // off the list is Monday, Tuesday, Thursday, Friday, so rank 3 is index 2, Thursday. Rank 7
  // exceeds the four entries and falls on index 3, Friday.
  for (const Cas& c : cas) {
    CL::Parametres.PremierJour = c.Premier;
    CL::Parametres.DernierJour = c.Dernier;
    F& f = Ouvrir();
    const std::vector<std::string> jours = {"Lundi", "Mardi", "Jeudi", "Vendredi"};
    EXPECT_EQ(Elements(*f.LeJourAuDebut), jours);
    EXPECT_EQ(Elements(*f.LeJourALaFin), jours);
    EXPECT_EQ(f.LeJourAuDebut->ItemIndex(), c.IndexPremier) << c.Premier;
    EXPECT_EQ(f.LeJourALaFin->ItemIndex(), c.IndexDernier) << c.Dernier;
  }
}

TEST_F(FenetreClassesLibres, AFirstAfterTheLastTakesTheLastAlongAndBothFieldsFollow) {
  Semaine({1, 1, 1, 1, 1, 0, 0});
  F& f = Ouvrir();
  Choisir(*f.LeJourALaFin, 1);
  EXPECT_EQ(CL::Parametres.DernierJour, 2);
  // Index 3 is rank 4, past the last day's rank 2, so the last day moves up to 4.
  Choisir(*f.LeJourAuDebut, 3);
  EXPECT_EQ(f.LeJourALaFin->ItemIndex(), 3);
  EXPECT_EQ(CL::Parametres.PremierJour, 4);
  EXPECT_EQ(CL::Parametres.DernierJour, 4);
  // The other way round, a last day at rank 1 pulls the first day down from 4.
  Choisir(*f.LeJourALaFin, 0);
  EXPECT_EQ(f.LeJourAuDebut->ItemIndex(), 0);
  EXPECT_EQ(CL::Parametres.PremierJour, 1);
  EXPECT_EQ(CL::Parametres.DernierJour, 1);
  // The places the same way.
  Choisir(*f.DebutHeure, 5);
  // Places are stored as the index itself, without the 1 added for days. Place 5 is not past the
  // last place, so 19 stays.
  EXPECT_EQ(CL::Parametres.PremierePlace, 5);
  EXPECT_EQ(CL::Parametres.DernierePlace, 19);
  // Place 2 is before the first place 5, so the first comes down to 2.
  Choisir(*f.FinHeure, 2);
  EXPECT_EQ(f.DebutHeure->ItemIndex(), 2);
  EXPECT_EQ(CL::Parametres.PremierePlace, 2);
  EXPECT_EQ(CL::Parametres.DernierePlace, 2);
}

TEST_F(FenetreClassesLibres, TheMarginsStayWithinTwoThirdsOfTheSheetAndTurnWithIt) {
  struct Cas {
    std::uint8_t Portrait;
    std::int32_t Haut, Bas, HautMontre, BasMontre;
  };
  // Landscape: 210 mm down, at most 140 for both; portrait: 297, 198.
  const Cas cas[] = {{0, 99, 99, 99, 41}, {1, 99, 99, 99, 99}, {0, 50, 60, 50, 60}};
  // The top margin is kept and the bottom gives way: in landscape 99 + 99 exceeds 140, so the
  // bottom becomes 140 - 99 = 41. In portrait the same pair makes exactly 198 and passes, and 50 +
  // 60 is under 140.
  for (const Cas& c : cas) {
    CL::Parametres.Portrait = c.Portrait;
    CL::Parametres.MargeHaut = c.Haut;
    CL::Parametres.MargeBas = c.Bas;
    F& f = Ouvrir();
    // Opening is enough to correct the block, and the entry field and the miniature must show the
    // same corrected value.
    EXPECT_EQ(CL::Parametres.MargeHaut, c.HautMontre) << int(c.Portrait);
    EXPECT_EQ(CL::Parametres.MargeBas, c.BasMontre) << int(c.Portrait);
    EXPECT_EQ(CI::ValeurMillimetres(*f.Marges->Edition(CI::TEditionMarges::Bas)), c.BasMontre);
    EXPECT_EQ(f.Visualisation1->MargeBas, c.BasMontre);
  }
  // A margin typed past the limit is cut to it.
  F& f = Ouvrir();
  // The sheet is still landscape from the last case, so left and right share the 297 mm side.
  Saisir(*f.Marges->Edition(CI::TEditionMarges::Gauche), 99);
  Saisir(*f.Marges->Edition(CI::TEditionMarges::Droite), 99);
  EXPECT_EQ(CL::Parametres.MargeDroite, 297 * 2 / 3 - 99);

  // Portrait to landscape: the margins turn with the sheet.
  CL::Parametres.Portrait = 1;
  CL::Parametres.MargeHaut = 10;
  CL::Parametres.MargeBas = 30;
  CL::Parametres.MargeGauche = 15;
  CL::Parametres.MargeDroite = 20;
  F& g = Ouvrir();
  g.RadioButtonPaysage->SetChecked(true);
  EXPECT_EQ(CL::Parametres.Portrait, 0);
  EXPECT_EQ(g.Visualisation1->Format, TVisualisation::Paysage);
  // The printer counts the other way from the block: landscape is orientation 1 there, but
  // Portrait 0 here.
  EXPECT_EQ(ZemPrinter().GetOrientation(), 1);
  // Top and left change places, as do bottom and right: the old left 15 becomes the top, the old
  // bottom 30 the right.
  const CI::TMarges tournees{.Haut = 15, .Bas = 20, .Gauche = 10, .Droite = 30};
  EXPECT_EQ((CI::TMarges{CL::Parametres.MargeHaut, CL::Parametres.MargeBas,
                         CL::Parametres.MargeGauche, CL::Parametres.MargeDroite}),
            tournees);
  EXPECT_EQ(CI::ValeurMillimetres(*g.Marges->Edition(CI::TEditionMarges::Droite)), 30);
}

TEST_F(FenetreClassesLibres, AFontThePrinterLacksGivesWayToItsFirstAndIsStored) {
  CL::Parametres.Police.Assigner("Police absente");
  F& f = Ouvrir();
  // Two fonts are needed, as index 1 is used further down.
  ASSERT_GT(f.NomDuFont->count(), 1);
  // Sorted as the user's locale sorts, case ignored.
  std::vector<std::string> polices;
  for (int i = 0; i < f.NomDuFont->count(); ++i) polices.push_back(f.NomDuFont->Element(i));
  EXPECT_TRUE(std::is_sorted(polices.begin(), polices.end(),
                             [](const std::string& a, const std::string& b) {
                               // A strict comparison, as std::is_sorted requires; with <= two
                               // equal names would count as out of order.
                               return ComparerTexteLocale(a, b, true) < 0;
                             }));
  EXPECT_EQ(f.NomDuFont->ItemIndex(), 0);
  EXPECT_EQ(CL::Parametres.Police.str(), f.NomDuFont->Element(0));
  // A font the printer has is kept.
  CL::Parametres.Police.Assigner(f.NomDuFont->Element(1));
  // Opening destroys f, which is why its second font was read beforehand.
  F& g = Ouvrir();
  EXPECT_EQ(g.NomDuFont->ItemIndex(), 1);
}

TEST_F(FenetreClassesLibres, TheOptionsWriteTheirSettingsAtOnce) {
  CL::Parametres.HoraireDansCours = 1;
  F& f = Ouvrir();
  EXPECT_TRUE(f.FontGrisSur->Checked());
  EXPECT_TRUE(f.HoraireDetaille1->Checked());
  EXPECT_TRUE(f.RadioButtonJoursAxeHorizontal->Checked());
  f.SansFontSur->SetChecked(true);
  EXPECT_EQ(CL::Parametres.SansFond, 1);
  // One choice is held in two flags, so choosing no background must also clear the grey one.
  EXPECT_EQ(CL::Parametres.FondGris, 0);
  f.HoraireDetaille3->SetChecked(true);
  // The third choice clears both time flags, including the one set before opening.
  EXPECT_EQ(CL::Parametres.HoraireSurGrille, 0);
  EXPECT_EQ(CL::Parametres.HoraireDansCours, 0);
  f.HoraireDetaille1->SetChecked(true);
  EXPECT_EQ(CL::Parametres.HoraireSurGrille, 1);
  f.DateEtHoraire->SetChecked(false);
  EXPECT_EQ(CL::Parametres.DateEtHeure, 0);
  f.NumeroDePage->SetChecked(false);
  EXPECT_EQ(CL::Parametres.NumeroPage, 0);
  f.RadioButtonHeureAxeHorizontal->SetChecked(true);
  EXPECT_EQ(CL::Parametres.HeuresEnAbscisse, 1);
  // With the hours along the horizontal axis, the miniature turns to its other orientation.
  EXPECT_EQ(f.Visualisation1->Orientation, TVisualisation::Ordonnee);
  // A minimum above the wished size takes it up.
  Choisir(*f.TailleMinimale, 11);
  EXPECT_EQ(CL::Parametres.TailleTexte, 12);
  EXPECT_EQ(CL::Parametres.TailleTexteMin, 12);
  // The reverse case: index 4 is size 5, below the minimum of 12, which comes down with it.
  Choisir(*f.TailleStandard, 4);
  EXPECT_EQ(CL::Parametres.TailleTexte, 5);
  EXPECT_EQ(CL::Parametres.TailleTexteMin, 5);
  // The title is stored as the text changes, without the exit handler the margins need.
  f.TitreDePage->SetText("Permanences");
  EXPECT_EQ(CL::Parametres.Commentaire.str(), "Permanences");
  // Index 2 is three copies, since the list starts at one.
  Choisir(*f.ComboBoxNumCopies, 2);
  EXPECT_EQ(WinPrUtl::NombreCopies, 3);
  // TearDown does not reset the number of copies, so it is put back here.
  WinPrUtl::NombreCopies = 1;
}

TEST_F(FenetreClassesLibres, ThePreviewFillsTheWholePageAndThePrintGoesToThePrinter) {
  F& f = Ouvrir();
  // Cleared first, so that finding it set afterwards proves the preview button did it.
  ZemCanvasDestination().SetPleinePage(false);
  f.BtnPrevoir->click();
  // The results are the VCL's: 6 is mrYes for the preview, 1 mrOk for the print, 2 mrCancel.
  EXPECT_EQ(f.ModalResult(), 6);
  EXPECT_FALSE(ZemCanvasDestination().SurImprimante());
  EXPECT_TRUE(ZemCanvasDestination().PleinePage());
  EXPECT_TRUE(WinPrUtl::ContinuerApercu);
  F& g = Ouvrir();
  g.BtnImprimer->click();
  EXPECT_EQ(g.ModalResult(), 1);
  EXPECT_TRUE(ZemCanvasDestination().SurImprimante());
  F& h = Ouvrir();
  h.BtnAnnuler->click();
  EXPECT_EQ(h.ModalResult(), 2);
}

// Uses no fixture, because the fixture's own school would be loaded. The refusal is left in
// MessageImpossible by the constructor, so the window can be built and asked without being run.
TEST(FenetreClassesLibresSansClasse, ABaseWithoutClassesIsRefused) {
  BaseDesGrilles base;
  TFicheParamImpSp1 f;
  EXPECT_EQ(f.MessageImpossible,
            "Aucune classe n'est saisie : il n'y a pas de classe libre à imprimer.");
}

}  // namespace fiche_sp1
}  // namespace
}  // namespace zem::tests
