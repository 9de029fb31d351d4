// The disciplinary pole's planning print window, offscreen on a small
// school with a pole: the planning window narrowed to the pole's teachers
// (no data choice, the axis naming them), its run buttons wanting a
// teacher of the pole and a ticked day, the grids a page bounded by the
// rows' titles even when they have no width or take the whole sheet, and
// the pole display's print opening it on the pole settings and leaving the
// planning settings as they were.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/resources/WinCalendrier.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/FicPrPlanningPoleDisciplinaire.h"
#include "print/plannings/ParametresPlanningsPole.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrPla.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests {
namespace {

namespace PP = ParametresPlannings;
namespace PO = ParametresPlanningsPole;
namespace PD = WinPoleDisciplinaire;
using FP = TFichePrPlanningPoleDisciplinaire;

class FenetrePole : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerImprimantesDeTest();
    infos_ = WinPreference::InfosBaseCourante();
    PP::InitialiserParametresPlannings(false);
    PP::GenrePlanning = 0;
    ASSERT_TRUE(PD::CreerPoleDisciplinaire("Langues"));
    langues_ = PD::Unite().NumeroCourant();
    ASSERT_TRUE(PD::ModifierCoordinateurPoleDisciplinaireCourant(ecole_.Dupont));
    ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(ecole_.Dupont, langues_));
    ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(ecole_.Martin, langues_));
    ASSERT_TRUE(PD::CreerPoleDisciplinaire("Sport"));
    sport_ = PD::Unite().NumeroCourant();
    PD::PoleDisciplinaireSelectionne = langues_;
  }
  void TearDown() override {
    fiche_.reset();
    PD::PoleDisciplinaireSelectionne = 0;
    WinPreference::InfosBaseCourante() = infos_;
    PP::InitialiserParametresPlannings(true);
    PO::ParametresParDefaut(true);
    ZemPrinter().SetOrientation(0);
    ZemCanvasDestination().SetSurImprimante(false);
    WinDomaine::SemainesSelectionnees = semaines_;
    WinPrUtl::NombreCopies = 1;
  }
  // The window as the user meets it: shown, then activated.
  FP& Ouvrir() {
    fiche_ = std::make_unique<FP>();
    fiche_->show();
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(fiche_.get(), &activation);
    return *fiche_;
  }
  EcoleGrilles ecole_;
  std::uint32_t langues_ = 0, sport_ = 0;
  std::unique_ptr<FP> fiche_;
  TypeInfosBase infos_;
  TypeDomaineHebdomadaire semaines_ = WinDomaine::SemainesSelectionnees;
};

TEST_F(FenetrePole, TheWindowShowsTheTeachersContentOnlyAndNoChoiceOfData) {
  FP& f = Ouvrir();
  EXPECT_EQ(f.Caption(), "Impression du planning du pôle disciplinaire");
  EXPECT_FALSE(f.GroupBoxChoix->isVisible());
  EXPECT_TRUE(f.ContenuProfesseurs->isVisible());
  for (TXeSkinGroupBox* g : {f.ContenuClasses, f.ContenuSalles, f.ContenuCours})
    EXPECT_FALSE(g->isVisible()) << DepuisQString(g->objectName());
  EXPECT_EQ(f.RadioButtonHeureAxeHorizontal->Caption(), "Heures");
  EXPECT_EQ(f.RadioButtonRessourceAxeHorizontal->Caption(), "Professeurs du pôle");
}

TEST_F(FenetrePole, TheRunButtonsWantATeacherOfThePoleAndADay) {
  for (int d = 1; d <= 7; ++d) PP::Parametres.Jour(d, 0) = d == 1;
  struct Cas {
    const char* Nom;
    std::uint32_t* Pole;
    bool Permis;
  };
  std::uint32_t aucun = 0;
  const Cas cas[] = {{"pôle de deux professeurs", &langues_, true},
                     {"pôle sans professeur", &sport_, false},
                     {"aucun pôle", &aucun, false}};
  for (const Cas& c : cas) {
    PD::PoleDisciplinaireSelectionne = *c.Pole;
    FP& f = Ouvrir();
    EXPECT_EQ(f.BtnImprimerPlanning->isEnabled(), c.Permis) << c.Nom;
    EXPECT_EQ(f.BtnPrevoir->isEnabled(), c.Permis) << c.Nom;
  }
  // The only day ticked unticked: nothing to print; another ticked: again.
  PD::PoleDisciplinaireSelectionne = langues_;
  FP& f = Ouvrir();
  f.LundiPlanning->click();
  EXPECT_EQ(PP::Parametres.Jour(1, 0), 0);
  EXPECT_FALSE(f.BtnImprimerPlanning->isEnabled());
  EXPECT_FALSE(f.BtnPrevoir->isEnabled());
  f.MardiPlanning->click();
  EXPECT_TRUE(f.BtnImprimerPlanning->isEnabled());
  EXPECT_TRUE(f.BtnPrevoir->isEnabled());
}

// In portrait (210 mm across) the grids a page leave each one twice the
// rows' titles: a width of 0 sets no limit (rather than a division by it),
// and the widest title the edit takes still leaves one grid, never none.
TEST_F(FenetrePole, TheGridsAPageAreBoundedByTheRowsTitles) {
  struct Cas {
    const char* Largeur;  // centimetres, as typed
    int Choisi, Attendu;
  };
  const Cas cas[] = {{"2,0", 6, 5}, {"2,0", 3, 3}, {"0,0", 6, 6}, {"9,9", 4, 1}};
  PP::Parametres.Portrait[0] = 1;
  PP::Parametres.HeuresEnAbscisse[0] = 1;
  PP::Parametres.TousJoursSurUnePage[0] = 0;
  for (const Cas& c : cas) {
    FP& f = Ouvrir();
    f.EditTailleNoms->SetText(c.Largeur);
    f.NbBloc->SetItemIndex(c.Choisi - 1);
    f.NbBloc1Change();
    EXPECT_EQ(f.NbBloc->ItemIndex() + 1, c.Attendu) << c.Largeur << " " << c.Choisi;
    EXPECT_EQ(PP::Parametres.GrillesParPage[0], c.Attendu) << c.Largeur << " " << c.Choisi;
    // Hours across, one day a page: the grids side by side.
    EXPECT_EQ(PP::Parametres.NombreX[0], c.Attendu) << c.Largeur;
    EXPECT_EQ(PP::Parametres.NombreY[0], 1) << c.Largeur;
  }
}

// Every day on one page: one grid for the days only where the sheet allows
// it (hours across a landscape sheet, teachers across a portrait one).
TEST_F(FenetrePole, OneGridForTheDaysOnlyWhereTheSheetAllowsIt) {
  for (int d = 1; d <= 7; ++d) PP::Parametres.Jour(d, 0) = d <= 5;
  PP::Parametres.TousJoursSurUnePage[0] = 1;
  PP::Parametres.GrilleUnique[0] = 1;
  PP::Parametres.Portrait[0] = 0;
  PP::Parametres.HeuresEnAbscisse[0] = 1;
  FP& f = Ouvrir();
  struct Etape {
    const char* Nom;
    TXeCustomCBRB* Clic;
    bool Ouverte;
    int X, Y;
  };
  const Etape etapes[] = {
      {"paysage, heures, une grille", nullptr, true, 5, 1},
      {"une grille par jour", f.UnTableau, true, 3, 2},
      {"retour à une grille", f.UnTableau, true, 5, 1},
      {"portrait avec les heures", f.BtnPortraitPlanning, false, 2, 3},
      {"portrait avec les professeurs", f.RadioButtonRessourceAxeHorizontal, true, 1, 5},
  };
  for (const Etape& e : etapes) {
    if (e.Clic) e.Clic->click();
    EXPECT_EQ(f.UnTableau->isEnabled(), e.Ouverte) << e.Nom;
    EXPECT_EQ(PP::Parametres.NombreX[0], e.X) << e.Nom;
    EXPECT_EQ(PP::Parametres.NombreY[0], e.Y) << e.Nom;
  }
}

// The pole display's print: the pole settings in the window, an edit kept in
// them after "Fermer", the planning settings byte for byte as they were.
TEST_F(FenetrePole, ThePoleDisplayPrintsThroughTheWindowOnThePoleSettings) {
  ASSERT_TRUE(WinImpression::Enregistre("ZEM", "PROF", "POLE"));
  PO::ParametresParDefaut(false);
  PO::Parametres.RessourcesParGrille[0] = 9;
  PO::Parametres.SansMatieresProf[0] = 0;
  PP::Parametres.RessourcesParGrille[0] = 12;
  std::vector<std::uint8_t> partages(PP::TailleBloc);
  PP::EncoderBloc(PP::Parametres, partages.data());
  bool vue = false;
  std::int32_t ressources = 0;
  bool pole = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<FP*>(w); f && f->isVisible()) {
        vue = true;
        ressources = f->BoxNbRessource->ItemIndex() + 1;
        pole = WinPrPla::PlanningPole;
        f->ContenirProfMatiere->click();
        f->CancelBtn->click();
      }
  });
  WinImpression::ImprimerPlanningsPoles(11);
  ASSERT_TRUE(vue);
  EXPECT_EQ(ressources, 9);
  EXPECT_TRUE(pole);
  EXPECT_EQ(PO::Parametres.SansMatieresProf[0], 1);
  std::vector<std::uint8_t> apres(PP::TailleBloc);
  PP::EncoderBloc(PP::Parametres, apres.data());
  EXPECT_EQ(apres, partages);
  EXPECT_FALSE(WinPrPla::PlanningPole);
}

// The periods are offered only where a calendar divides the year and the
// whole year is shown; the period's name in the title wherever there are
// periods.
TEST_F(FenetrePole, ThePeriodsAreAChoiceOnlyWhereTheYearIsDividedAndShownWhole) {
  const TypeDomaineHebdomadaire annee = WinDomaine::AnneeComplete;
  TypeDomaineHebdomadaire automne;
  automne.Inclure(3);
  struct Etape {
    const char* Nom;
    std::function<void()> Faire;
    bool Groupe, TitreAvecPeriode;
  };
  std::uint32_t semestriel = 0;
  const Etape etapes[] = {
      {"l'année seule", [] {}, false, false},
      {"un calendrier sans ses périodes",
       [&] {
         ASSERT_TRUE(WinCalendrier::CreerCalendrier("Semestriel", WinCalendrier::ModeleSemestriel, 1));
         semestriel = WinCalendrier::Unite().NumeroCourant();
       },
       false, false},
      {"ses semestres, l'année montrée", [&] { ASSERT_TRUE(WinPeriode::CreerPeriodesSemestrielles(semestriel)); },
       true, true},
      {"une période montrée", [&] { WinDomaine::SemainesSelectionnees = automne; }, false, true},
      {"l'année montrée de nouveau", [&] { WinDomaine::SemainesSelectionnees = annee; }, true, true},
  };
  WinDomaine::SemainesSelectionnees = annee;
  for (const Etape& e : etapes) {
    e.Faire();
    FP& f = Ouvrir();
    EXPECT_EQ(f.GroupBoxCoursAImprimer->isVisible(), e.Groupe) << e.Nom;
    EXPECT_EQ(f.NomPeriodeDansTitre->isVisible(), e.TitreAvecPeriode) << e.Nom;
  }
}

// The day boxes follow the base's week: the first names the base's first
// day, a day not worked is closed and loses its tick in the settings.
TEST_F(FenetrePole, TheDayBoxesFollowTheBasesWeek) {
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  b.PremierJourDeLaSemaine = 4;  // Wednesday
  for (int i = 0; i < 7; ++i) b.JoursOuvres[i] = i < 5;
  for (int d = 1; d <= 7; ++d) PP::Parametres.Jour(d, 0) = 1;
  FP& f = Ouvrir();
  const std::vector<TXeSkinCheckBox*> jours = {f.LundiPlanning,  f.MardiPlanning,   f.MercrediPlanning,
                                               f.JeudiPlanning,  f.VendrediPlanning, f.SamediPlanning,
                                               f.DimanchePlanning};
  const char* noms[] = {"Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche", "Lundi", "Mardi"};
  for (std::size_t i = 0; i < 7; ++i) {
    const bool ouvre = i < 5;
    EXPECT_EQ(jours[i]->Caption(), noms[i]) << i;
    EXPECT_EQ(jours[i]->isEnabled(), ouvre) << noms[i];
    EXPECT_EQ(jours[i]->Checked(), ouvre) << noms[i];
    EXPECT_EQ(PP::Parametres.Jour(static_cast<int>(i) + 1, 0), ouvre ? 1 : 0) << noms[i];
  }
}

// A margin and its opposite keep within two thirds of the side they lie on
// (the edits hold up to 9,9 cm: only the landscape sheet's 210 mm height
// bounds them); in portrait (210 mm across) the rows' titles share the
// width between the grids across it.
TEST_F(FenetrePole, TheMarginsAndTheRowsTitlesKeepWithinTheSheet) {
  PP::Parametres.HeuresEnAbscisse[0] = 1;
  PP::Parametres.TousJoursSurUnePage[0] = 0;
  PP::Parametres.MargeBas[0] = 99;
  PP::Parametres.LargeurTitreLignes[0] = 20;
  struct CasMarge {
    bool Portrait;
    const char* Tape;
    std::int32_t Attendue;
    const char* Montree;
  };
  const CasMarge marges[] = {
      {false, "3,0", 30, "3,0"}, {false, "9,9", 41, "4,1"},  // 140 mm at most
      {true, "9,9", 99, "9,9"},                              // 198 mm at most
  };
  for (const CasMarge& c : marges) {
    PP::Parametres.Portrait[0] = c.Portrait ? 1 : 0;
    FP& f = Ouvrir();
    f.MaskEditHaut->SetText(c.Tape);
    f.Marge(f.MaskEditHaut);
    EXPECT_EQ(PP::Parametres.MargeHaut[0], c.Attendue) << c.Portrait << " " << c.Tape;
    EXPECT_EQ(DepuisQString(f.MaskEditHaut->displayText()), c.Montree) << c.Portrait << " " << c.Tape;
    EXPECT_EQ(PP::Parametres.MargeBas[0], 99) << c.Portrait << " " << c.Tape;
  }
  PP::Parametres.Portrait[0] = 1;
  struct CasTitres {
    int Grilles;
    const char* Tape;
    std::int32_t Attendue;
  };
  const CasTitres titres[] = {{1, "5,0", 21}, {2, "5,0", 10}, {2, "0,8", 8}};
  for (const CasTitres& c : titres) {
    PP::Parametres.GrillesParPage[0] = c.Grilles;
    FP& f = Ouvrir();
    ASSERT_EQ(PP::Parametres.NombreX[0], c.Grilles);
    f.EditTailleNoms->SetText(c.Tape);
    f.EditTailleNoms->OnExit(*f.EditTailleNoms);
    EXPECT_EQ(PP::Parametres.LargeurTitreLignes[0], c.Attendue) << c.Grilles << " " << c.Tape;
  }
}

// The copies chosen reach the printer; a printer set-up asking for more
// than the list offers gives its last item, the printer agreeing.
TEST_F(FenetrePole, TheCopiesReachThePrinterWithinTheList) {
  FP& f = Ouvrir();
  f.ComboBoxNumCopies->SetItemIndex(2);
  f.ComboBoxNumCopies->OnChange(*f.ComboBoxNumCopies);
  EXPECT_EQ(WinPrUtl::NombreCopies, 3);
  EXPECT_EQ(ZemPrinter().GetCopies(), 3);
  SurFenetreModale([](QWidget* w) {
    auto* d = qobject_cast<TFicheCnfImpression*>(w);
    ASSERT_NE(d, nullptr);
    ZemPrinter().SetCopies(150);
    d->BoutonFermer->click();
  });
  f.BtnConfigurer1Click();
  EXPECT_EQ(f.ComboBoxNumCopies->ItemIndex() + 1, 100);
  EXPECT_EQ(WinPrUtl::NombreCopies, 100);
  EXPECT_EQ(ZemPrinter().GetCopies(), 100);
}

}  // namespace
}  // namespace zem::tests
