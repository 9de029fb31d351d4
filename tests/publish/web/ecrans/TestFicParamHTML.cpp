// The publication's settings dialog on the offscreen platform, over a small
// school: the margins kept within two thirds of the sheet and turned with
// it, the boxes of the hidden fields storing the negation of what they
// show, the data choices and their counts, the periods group, and the three
// ways out with what each leaves in the print settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "publish/web/FicParamHTML.h"
#include "publish/web/ParametresHTML.h"
#include "store/NetBases.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinPageControl.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests {
namespace {

namespace H = ParametresHTML;
namespace U = WinPrUtl;
using CI = ControlesImpression::TEditionMarges;

// Sets up the global state the settings dialog reads, then works its controls and checks what they
// store. The settings live in the block H::Parametres, addressed by an offset and the slot of a
// kind, and a control writes there as soon as it changes. Publishing and previewing put that block
// in place of the print settings, and RestaurerParametresImpression gives the print settings back.
// Since the dialog takes its values from these globals, a test changes them before calling
// Montree.
class FicheParametresHTML : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerImprimantesDeTest();
    composition_.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinAffichage::GenreRessourceAffichee = 0;
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::TypeListeAffichee = 1;
    // The kind printed picks the slot edited, so the tests read slot 0 unless they change this.
    WinPParm::GenreImpressionCourant = 0;
    U::ChoixRessourcesImprimees = U::ChoixTout;
    U::RegenerationWeb = false;
    // The services are saved before one of them is replaced; the replacement captures this fixture
    // and TearDown has to remove it.
    services_ = U::Services;
    // The list always gives three teachers, which is the count the whole choice shows.
    U::Services.InitialiserListeProfesseurs = [this](std::uint16_t) {
      std::vector<U::TLigneListeImprimee> l;
      for (const std::uint32_t p : {ecole_.Dupont, ecole_.Martin, ecole_.Bernard})
        l.push_back({p, U::GenreProfesseur, 0});
      return l;
    };
    fichierAvant_ = NetBases::FichierCourant;
    // The publication's folder is made beside the base: Ecole/College.zem gives
    // Ecole/College_Html, here inside the temporary folder.
    NetBases::FichierCourant = dossier_.fichier("Ecole/College.zem");
    std::filesystem::create_directories(dossier_.fichier("Ecole"));
    H::InitialiserParametresHTML(false);
    // The print settings start with a top margin of 10, so a 37 found there later must have come
    // from the publication's block.
    WinPParm::InitialiserParametresImpression(false);
  }
  void TearDown() override {
    NetBases::FichierCourant = fichierAvant_;
    U::Services = services_;
    WinAffichage::DefinirCompositionCourante(nullptr);
    // Publishing switches the zoom off and leaves GenerationHTML set; both are global and would
    // carry over into the next test.
    ZemCanvasDestination().SetSurImprimante(false);
    ZemCanvasDestination().SetAvecZoom(true);
    U::GenerationHTML = false;
    FicParamHTML::DernierOnglet = 0;
  }
  static std::int32_t Entier(std::uint32_t offset) { return H::Entier(H::Parametres, offset, 0); }
  // The dialog shown: its show and activation ran.
  std::unique_ptr<TFicheParametresHTML> Montree() {
    // Showing the window queues events, and processEvents runs them before a test reads the
    // controls.
    auto f = std::make_unique<TFicheParametresHTML>();
    f->show();
    QApplication::processEvents();
    return f;
  }
  static void Saisir(TXebsSkinMaskEdit* e, const char* texte) {
    // Setting the text is only the typing: the margin is checked and stored on leaving the field,
    // so the exit handler is called by hand when one is bound.
    e->SetText(texte);
    if (e->OnExit) e->OnExit(*e);
  }

  EcoleGrilles ecole_;
  TCompositionAffichage composition_;
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  U::TServicesWinPrUtl services_;
  std::string fichierAvant_;
};

TEST_F(FicheParametresHTML, AZeroBlockIsInvalidAndItsDefaultsAreThePublicationsOwn) {
  // With true the block stays at zero, with false it receives its defaults; the zero font sizes
  // are what makes the first one invalid.
  H::InitialiserParametresHTML(true);
  EXPECT_TRUE(H::ParametresHTMLInvalides()) << "font sizes of 0";
  H::InitialiserParametresHTML(false);
  EXPECT_FALSE(H::ParametresHTMLInvalides());
  auto f = Montree();
  EXPECT_TRUE(f->RadioButtonPaysage->Checked());
  EXPECT_EQ(ControlesImpression::ValeurMillimetres(*f->Marges->Edition(CI::Haut)), 10);
  EXPECT_TRUE(f->FontCouleurSur->Checked());
  EXPECT_TRUE(f->HoraireDetaille1->Checked());
  EXPECT_TRUE(f->Indispo->Checked());
  EXPECT_TRUE(f->DateEtHoraire->Checked());
  EXPECT_TRUE(f->NumeroDePage->Checked());
  EXPECT_FALSE(f->ProfDuree->Checked()) << "the duration is hidden by default";
  EXPECT_EQ(f->TailleStandard->ItemIndex(), 7);
  EXPECT_EQ(f->TailleMinimale->ItemIndex(), 0);
  EXPECT_EQ(f->LeJourAuDebut->ItemIndex(), 0);
  // The last day of the base's grid.
  EXPECT_GT(Entier(H::OffsetJourFin), 1);
  // Days are stored from 1 and the list counts from 0: a last day stored as 5 would show at index
  // 4.
  EXPECT_EQ(f->LeJourALaFin->ItemIndex(), Entier(H::OffsetJourFin) - 1);
  EXPECT_EQ(f->FinHeure->ItemIndex(), f->FinHeure->count() - 1) << "every place of the day";
}

TEST_F(FicheParametresHTML, AMarginIsLoweredSoThatItAndItsOppositeStayWithinTwoThirdsOfTheSheet) {
  struct Cas {
    bool Portrait;
    CI::TCote Cote, Opposee;
    std::uint32_t OffsetCote, OffsetOpposee;
    std::int32_t Attendue;  // the opposite margin typed second
  };
  // Landscape A4 is 210 high (140 for both), 297 wide (198): 99 then 41 or 99.
  for (const Cas& c : {Cas{false, CI::Haut, CI::Bas, H::OffsetMargeHaut, H::OffsetMargeBas, 41},
                       Cas{false, CI::Gauche, CI::Droite, H::OffsetMargeGauche,
                           H::OffsetMargeDroite, 99},
                       Cas{true, CI::Haut, CI::Bas, H::OffsetMargeHaut, H::OffsetMargeBas, 99},
                       Cas{true, CI::Gauche, CI::Droite, H::OffsetMargeGauche,
                           H::OffsetMargeDroite, 41}}) {
    SCOPED_TRACE(c.Portrait ? "portrait" : "landscape");
    // Back to the defaults on each turn, or the 99 typed in the turn before would still count
    // against the limit.
    H::InitialiserParametresHTML(false);
    // The orientation is set before the dialog is built, so the limits follow it from the start:
    // in portrait the height of 297 allows 198 and the width of 210 allows 140.
    H::FixerOctet(H::Parametres, H::OffsetPortrait, 0, c.Portrait ? 1 : 0);
    auto f = Montree();
    // The field takes centimetres with a decimal comma and the block holds millimetres, so 9,9
    // becomes 99.
    Saisir(f->Marges->Edition(c.Cote), "9,9");
    // The margin typed last is the one lowered and the first keeps its 99. In landscape top and
    // bottom share 140, which leaves 140 - 99 = 41; left and right share 198, which leaves 99, so
    // the second value passes whole.
    Saisir(f->Marges->Edition(c.Opposee), "9,9");
    EXPECT_EQ(Entier(c.OffsetCote), 99);
    EXPECT_EQ(Entier(c.OffsetOpposee), c.Attendue);
    EXPECT_EQ(ControlesImpression::ValeurMillimetres(*f->Marges->Edition(c.Opposee)), c.Attendue);
  }
}

TEST_F(FicheParametresHTML, TurningTheSheetTurnsTheMarginsAndTurningItBackGivesThemAgain) {
  // Four different values, so that a margin sent to the wrong side shows. Their sums, 30 and 70,
  // stay under the limits in both orientations, so no margin is lowered on the way.
  H::FixerEntier(H::Parametres, H::OffsetMargeHaut, 0, 10);
  H::FixerEntier(H::Parametres, H::OffsetMargeBas, 0, 20);
  H::FixerEntier(H::Parametres, H::OffsetMargeGauche, 0, 30);
  H::FixerEntier(H::Parametres, H::OffsetMargeDroite, 0, 40);
  auto f = Montree();
  // Top changes places with left and bottom with right: 10, 20, 30, 40 for top, bottom, left and
  // right become 30, 40, 10, 20. The same exchange done again gives the first values back.
  f->RadioButtonPortrait->SetChecked(true);
  EXPECT_EQ(H::Octet(H::Parametres, H::OffsetPortrait, 0), 1);
  EXPECT_EQ(Entier(H::OffsetMargeHaut), 30);
  EXPECT_EQ(Entier(H::OffsetMargeGauche), 10);
  EXPECT_EQ(Entier(H::OffsetMargeBas), 40);
  EXPECT_EQ(Entier(H::OffsetMargeDroite), 20);
  EXPECT_EQ(ControlesImpression::ValeurMillimetres(*f->Marges->Edition(CI::Haut)), 30);
  // The miniature shows the sheet turned with its margins.
  EXPECT_EQ(f->Visualisation1->Format, TVisualisation::Portrait);
  EXPECT_EQ(f->Visualisation1->MargeHaut, 30);
  EXPECT_EQ(f->Visualisation1->MargeGauche, 10);
  f->RadioButtonPaysage->SetChecked(true);
  EXPECT_EQ(f->Visualisation1->Format, TVisualisation::Paysage);
  EXPECT_EQ(f->Visualisation1->MargeHaut, 10);
  EXPECT_EQ(f->Visualisation1->MargeDroite, 40);
  EXPECT_EQ(H::Octet(H::Parametres, H::OffsetPortrait, 0), 0);
  EXPECT_EQ(Entier(H::OffsetMargeHaut), 10);
  EXPECT_EQ(Entier(H::OffsetMargeBas), 20);
  EXPECT_EQ(Entier(H::OffsetMargeGauche), 30);
  EXPECT_EQ(Entier(H::OffsetMargeDroite), 40);
}

// A margin typed and the axis chosen show on the miniature at once.
TEST_F(FicheParametresHTML, TheMiniatureFollowsTheMarginsAndTheAxes) {
  auto f = Montree();
  // 2,5 centimetres reach the miniature as 25 millimetres.
  Saisir(f->Marges->Edition(CI::Bas), "2,5");
  EXPECT_EQ(f->Visualisation1->MargeBas, 25);
  f->RadioButtonHeureAxeHorizontal->SetChecked(true);
  // Orientation tells which axis carries the days: with the hours across, the days run down the
  // ordinate.
  EXPECT_EQ(f->Visualisation1->Orientation, TVisualisation::Ordonnee);
  f->RadioButtonJoursAxeHorizontal->SetChecked(true);
  EXPECT_EQ(f->Visualisation1->Orientation, TVisualisation::Abscisse);
  // Both axes are named.
  EXPECT_FALSE(f->RadioButtonHeureAxeHorizontal->Caption().empty());
  EXPECT_FALSE(f->RadioButtonJoursAxeHorizontal->Caption().empty());
}

// The times button edits the establishment's printed times, and only for
// as long as that window is open.
TEST_F(FicheParametresHTML, TheTimesButtonEditsThePrintedTimesForItsDuration) {
  auto f = Montree();
  // Cleared first, so that a true value seen inside the window can only come from the button.
  FicParametreEtablissementHoraires::HorairesImprimees = false;
  bool ouverte = false, imprimees = false;
  // The click below does not return while the window is open, so the check is queued beforehand
  // and runs in that window's own event loop, then closes it. A failed ASSERT_NE leaves only the
  // lambda; ouverte stays false and tells the test.
  QTimer::singleShot(0, [&] {
    TFicheParametresPrincipale* p = FicParametre::FicheParametresPrincipale;
    ASSERT_NE(p, nullptr);
    ouverte = true;
    imprimees = FicParametreEtablissementHoraires::HorairesImprimees;
    p->BtnFermer->click();
  });
  f->BtnModifierHoraire->click();
  EXPECT_TRUE(ouverte);
  EXPECT_TRUE(imprimees);
  EXPECT_FALSE(FicParametreEtablissementHoraires::HorairesImprimees);
}

TEST_F(FicheParametresHTML, TheBoxesOfHiddenFieldsStoreTheNegationOfWhatTheyShow) {
  auto f = Montree();
  struct Cas {
    TXeSkinCheckBox* Case;
    std::uint32_t Offset;
    bool Inverse;
  };
  // The same field for kind 2, kept to show that editing slot 0 does not reach it.
  const std::uint8_t classes = H::Octet(H::Parametres, 4, 2);
  for (const Cas& c : {Cas{f->ProfDuree, 4, true}, Cas{f->ProfHSA, 0, true},
                       Cas{f->ContenirProfSalle, 16, true}, Cas{f->ContenirProfAlt, 3480, true},
                       Cas{f->ClassePedaHoraire, 3564, true}, Cas{f->DateEtHoraire, 100, false},
                       Cas{f->BtnZoneUtile, 76, false}, Cas{f->ProfInfos, 3496, false}}) {
    SCOPED_TRACE(c.Offset);
    // Both states are tried, so a box that stored nothing would fail on one of them.
    for (const bool coche : {true, false}) {
      c.Case->SetChecked(coche);
      // The stored value is 1 when the tick and Inverse differ. ProfDuree ticked gives true
      // against true, so 0, the duration not hidden; DateEtHoraire ticked gives true against
      // false, so 1.
      EXPECT_EQ(H::Octet(H::Parametres, c.Offset, 0), coche != c.Inverse ? 1 : 0);
    }
  }
  EXPECT_EQ(H::Octet(H::Parametres, 4, 2), classes) << "the classes' slot untouched";
  // The slot of the kind printed is the one edited.
  const std::uint8_t autre = H::Octet(H::Parametres, 4, 2);
  // A second dialog is built after the change of kind, and its boxes read and write slot 2.
  WinPParm::GenreImpressionCourant = 2;
  auto g = Montree();
  // The box shows the negation of the slot, so this value is the opposite of what it shows and the
  // call is a real change. With autre at 0 the box is ticked; it is unticked and the slot becomes
  // 1.
  g->ProfDuree->SetChecked(autre != 0);
  EXPECT_EQ(H::Octet(H::Parametres, 4, 2), autre != 0 ? 0 : 1);
}

TEST_F(FicheParametresHTML, TheColoursAndTheTimesAreOneChoiceEach) {
  auto f = Montree();
  // Three slots hold one choice: setting 88 has to clear 80 and 84.
  f->SansFontSur->SetChecked(true);
  EXPECT_EQ(H::Octet(H::Parametres, 88, 0), 1);
  EXPECT_EQ(H::Octet(H::Parametres, 84, 0), 0);
  EXPECT_EQ(H::Octet(H::Parametres, 80, 0), 0);
  // The third way of showing the times has no slot of its own here: it is read from 112 and 136
  // both being 0.
  f->HoraireDetaille3->SetChecked(true);
  EXPECT_EQ(H::Octet(H::Parametres, 112, 0), 0);
  EXPECT_EQ(H::Octet(H::Parametres, 136, 0), 0);
  f->HoraireDetaille2->SetChecked(true);
  EXPECT_EQ(H::Octet(H::Parametres, 136, 0), 1);
}

TEST_F(FicheParametresHTML, TheDataChoicesShowTheirCountsAndOnlyThoseThatPublishSomethingAreOffered) {
  auto f = Montree();
  // The selection's count depends on the current display, so the test computes it and accepts an
  // empty selection as well as a filled one.
  const std::int32_t selection = U::NombreRessourcesAImprimer(U::ChoixSelection);
  const std::int32_t tout = U::NombreRessourcesAImprimer(U::ChoixTout);
  EXPECT_EQ(tout, 3);
  // Two spaces stand before this count and one before the count of the whole choice; the
  // comparison is exact.
  EXPECT_EQ(f->RadioBtnSelection->Caption(),
            Traduction::Traduire("FicParamHTMLSelection") + "  (" + std::to_string(selection) + ")");
  EXPECT_EQ(f->RadioBtnTotalite->Caption(), Traduction::Traduire("FicParamHTMLTout") + " (3)");
  EXPECT_EQ(f->RadioBtnSelection->isEnabled(), selection != 0);
  EXPECT_TRUE(f->RadioBtnTotalite->isEnabled());
  EXPECT_TRUE(f->BtnPublier->isEnabled());
  // A choice with nothing to publish must not stay the current one, as its button is disabled.
  if (selection == 0) {
    EXPECT_NE(U::ChoixRessourcesImprimees, U::ChoixSelection);
  }
}

TEST_F(FicheParametresHTML, WithAPeriodOtherThanTheYearOnlyTheReplaceBoxStays) {
  auto f = Montree();
  // The selected weeks are global and TearDown does not restore them, so the test does it itself.
  const TypeDomaineHebdomadaire avant = WinDomaine::SemainesSelectionnees;
  for (const bool annee : {true, false}) {
    WinDomaine::SemainesSelectionnees =
        annee ? WinDomaine::AnneeComplete : TypeDomaineHebdomadaire::Intervalle(1, 10);
    // The group is arranged when this runs, so it is called after each change of the weeks.
    f->ConfigurerPeriodes();
    QWidget* g = f->GroupBoxPeriode;
    // isVisibleTo asks whether the control would show if the group did, so the answer does not
    // depend on the tab in front.
    EXPECT_EQ(f->RBAnneeComplete->isVisibleTo(g), annee);
    EXPECT_EQ(f->RBParPeriode->isVisibleTo(g), annee);
    EXPECT_EQ(f->CheckBoxRemplaceHTML->isVisibleTo(g), annee);
    EXPECT_EQ(f->CheckBoxOptionHTML_EcraserFichier->isVisibleTo(g), !annee);
  }
  // The loop ended on the shorter period, so this is the height of the group reduced to its one
  // box.
  EXPECT_EQ(f->GroupBoxPeriode->height(), 42);
  WinDomaine::SemainesSelectionnees = avant;
  // One grid per period offers the replacement slots; one grid does not.
  f->RBParPeriode->SetChecked(true);
  // Slot 3548 is 1 for a grid per period and 0 for one grid over the year; the caption of the
  // replace box names the opposite form, the one being replaced.
  EXPECT_EQ(H::Octet(H::Parametres, 3548, 0), 1);
  EXPECT_TRUE(f->CheckBoxPriorite1->isEnabled());
  EXPECT_EQ(f->CheckBoxRemplaceHTML->Caption(),
            Traduction::Traduire("FicParamHTMLRemplacerAnneeParPeriode"));
  f->RBAnneeComplete->SetChecked(true);
  EXPECT_EQ(H::Octet(H::Parametres, 3548, 0), 0);
  EXPECT_FALSE(f->CheckBoxPriorite1->isEnabled());
  EXPECT_EQ(f->CheckBoxRemplaceHTML->Caption(),
            Traduction::Traduire("FicParamHTMLRemplacerPeriodeParAnnee"));
}

TEST_F(FicheParametresHTML, PublishingPutsThePublicationSettingsInPlaceAndMakesTheFolderReady) {
  H::FixerEntier(H::Parametres, H::OffsetMargeHaut, 0, 37);
  auto f = Montree();
  // A tab other than the first, so that the 0 expected in DernierOnglet shows that publishing does
  // not remember it.
  f->PageControl->SetTabIndex(2);
  f->BtnPublierClick();
  EXPECT_EQ(f->ModalResult(), 1);
  // Publishing has copied the publication's margin over the print's 10, and it stays in force
  // after the dialog has its result.
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.MargeHaut[0], 37);
  EXPECT_TRUE(U::GenerationHTML);
  EXPECT_FALSE(ZemCanvasDestination().SurImprimante());
  EXPECT_FALSE(ZemCanvasDestination().AvecZoom());
  EXPECT_TRUE(std::filesystem::is_directory(dossier_.fichier("Ecole/College_Html/Professeurs")));
  EXPECT_EQ(FicParamHTML::DernierOnglet, 0);
  // Giving the print settings back is a separate call for whoever opened the dialog, to be made
  // once the run is over.
  H::RestaurerParametresImpression();
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.MargeHaut[0], 10);
}

TEST_F(FicheParametresHTML, AFolderThatCannotBeMadeClosesTheDialogAndLeavesThePrintSettings) {
  // The base lies under a file: no folder can be made beside it.
  {
    // The temporary stream creates an empty file and closes it at once; a path below a plain file
    // cannot become a folder.
    std::ofstream(dossier_.fichier("Ecole/Bloque"));
  }
  NetBases::FichierCourant = dossier_.fichier("Ecole/Bloque/College.zem");
  // Answers the one message that reports the failure.
  reponses_.Repondre(1);
  H::FixerEntier(H::Parametres, H::OffsetMargeHaut, 0, 37);
  auto f = Montree();
  f->BtnPublierClick();
  // The failure ends with the same result as a cancel, so the caller does not start a publication.
  EXPECT_EQ(f->ModalResult(), 2);
  // The 37 must not remain in the print settings, since no run follows that would need it.
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.MargeHaut[0], 10);
  EXPECT_FALSE(U::GenerationHTML);
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);
}

TEST_F(FicheParametresHTML, APreviewRemembersTheTabAndACloseForgetsIt) {
  auto f = Montree();
  f->PageControl->SetTabIndex(3);
  f->BtnApercuClick();
  EXPECT_EQ(f->ModalResult(), 6);
  EXPECT_EQ(FicParamHTML::DernierOnglet, 3);
  EXPECT_FALSE(U::GenerationHTML);
  // The preview keeps the zoom that publishing switches off.
  EXPECT_TRUE(ZemCanvasDestination().AvecZoom());
  // A preview also puts the publication's settings in place, so they are given back before the
  // dialog opens again.
  H::RestaurerParametresImpression();
  auto g = Montree();
  // The new dialog opens on the remembered tab; closing it then resets the memory to the first.
  EXPECT_EQ(g->PageControl->TabIndex(), 3);
  g->BtnAnnulerClick();
  EXPECT_EQ(g->ModalResult(), 2);
  EXPECT_EQ(FicParamHTML::DernierOnglet, 0);
}

}  // namespace
}  // namespace zem::tests
