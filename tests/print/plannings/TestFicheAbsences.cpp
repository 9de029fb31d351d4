// The absence planning's print window, offscreen on a small school: the
// planning window on the absence settings (the classes' content, no days,
// no grids a page, the axis naming the classes, its run buttons always
// enabled), the settings taking the window's changes when its modal loop
// ends while the planning settings come back byte for byte, one grid after
// any choice of orientation or axis, and a change made in the window
// reaching the print of a class losing a course, read back from a PDF.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "features/absences/WinAbsen.h"
#include "framework/Garde.h"
#include "framework/PagesDeCode.h"
#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/vclprint.h"
#include "print/plannings/FicPrPln.h"
#include "print/plannings/ParametresPlanningAbsences.h"
#include "print/plannings/PdfDePlanning.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrSp1.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests {
namespace {

namespace PP = ParametresPlannings;
namespace PA = ParametresPlanningAbsences;
using FA = TFicheImprimerPlAbs;

std::vector<std::uint8_t> Partages() {
  std::vector<std::uint8_t> o(PP::TailleBloc);
  PP::EncoderBloc(PP::Parametres, o.data());
  return o;
}

class FenetreAbsences : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerImprimantesDeTest();
    infos_ = WinPreference::InfosBaseCourante();
    PP::InitialiserParametresPlannings(false);
    PP::GenrePlanning = 0;
    PA::ParametresParDefaut(false);
  }
  void TearDown() override {
    fiche_.reset();
    WinPreference::InfosBaseCourante() = infos_;
    PP::InitialiserParametresPlannings(true);
    PA::Parametres = {};
    ZemPrinter().SetOrientation(0);
    ZemCanvasDestination().SetSurImprimante(false);
  }
  FA& Ouvrir() {
    fiche_.reset();
    fiche_ = std::make_unique<FA>();
    fiche_->show();
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(fiche_.get(), &activation);
    return *fiche_;
  }
  EcoleGrilles ecole_;
  std::unique_ptr<FA> fiche_;
  TypeInfosBase infos_;
};

TEST_F(FenetreAbsences, TheWindowShowsTheClassesContentWithoutDaysOrGridsAPage) {
  FA& f = Ouvrir();
  EXPECT_EQ(f.Caption(), "Impression des cours n'ayant pas lieu");
  EXPECT_TRUE(f.ContenuClasses->isVisible());
  for (QWidget* w : std::initializer_list<QWidget*>{
           f.ContenuProfesseurs, f.ContenuSalles, f.ContenuCours, f.GroupBoxChoix, f.LundiPlanning,
           f.DimanchePlanning, f.GroupBoxCoursAImprimer, f.JourParPage, f.UnTableau, f.NbBloc,
           f.NomPeriodeDansTitre, f.ContenirClasseSite})
    EXPECT_FALSE(w->isVisible()) << DepuisQString(w->objectName());
  EXPECT_TRUE(f.DebutHeure->isVisible());
  EXPECT_TRUE(f.BoxNbRessource->isVisible());
  EXPECT_EQ(f.RadioButtonHeureAxeHorizontal->Caption(), "Heures");
  EXPECT_EQ(f.RadioButtonRessourceAxeHorizontal->Caption(), "Classes");
  // Always something to print: the display's day decides.
  EXPECT_TRUE(f.BtnImprimerPlanning->isEnabled());
  EXPECT_TRUE(f.BtnPrevoir->isEnabled());
}

TEST_F(FenetreAbsences, TheAbsenceSettingsTakeTheChangesAndThePlanningOnesComeBack) {
  PP::Parametres.Commentaire[1].Assigner("Plannings des classes");
  PP::GenrePlanning = 2;
  const std::vector<std::uint8_t> partages = Partages();
  PA::Parametres.SansClasseMatiere = 0;
  PA::Parametres.Indispo = 1;
  PA::Parametres.RessourcesParGrille = 7;
  {
    FA& f = Ouvrir();
    // The window opens on the absence settings.
    EXPECT_TRUE(f.ContenirClasseMatiere->Checked());
    EXPECT_EQ(f.BoxNbRessource->ItemIndex() + 1, 7);
    f.ContenirClasseMatiere->click();
    f.Indispo->click();
    f.PieddePage1->SetText("Vie scolaire");
    emit f.PieddePage1->textEdited(QStringLiteral("Vie scolaire"));
    f.CancelBtn->click();
    f.Reprendre();
  }
  EXPECT_EQ(PA::Parametres.SansClasseMatiere, 1);
  EXPECT_EQ(PA::Parametres.Indispo, 0);
  EXPECT_EQ(PA::Parametres.PiedDePage.vue(), "Vie scolaire");
  EXPECT_EQ(PA::Parametres.RessourcesParGrille, 7);
  EXPECT_EQ(Partages(), partages);
  EXPECT_EQ(PP::GenrePlanning, 2);
}

TEST_F(FenetreAbsences, AnyChoiceOfOrientationOrAxisGivesOneGrid) {
  // Three grids a page, hours across: three side by side, until a choice.
  PA::Parametres.TousLesJoursSurUnePage = 0;
  PA::Parametres.GrillesParPage = 3;
  PA::Parametres.HeureAxeHorizontal = 1;
  PA::Parametres.Portrait = 0;
  FA& f = Ouvrir();
  EXPECT_EQ(PP::Parametres.NombreX[1], 3);
  EXPECT_EQ(PP::Parametres.NombreY[1], 1);
  for (TXeRadioButton* r : {f.BtnPortraitPlanning, f.RadioButtonRessourceAxeHorizontal,
                            f.BtnPaysagePlanning, f.RadioButtonHeureAxeHorizontal}) {
    FA& g = Ouvrir();
    TXeRadioButton* choix = r == f.BtnPortraitPlanning               ? g.BtnPortraitPlanning
                            : r == f.RadioButtonRessourceAxeHorizontal ? g.RadioButtonRessourceAxeHorizontal
                            : r == f.BtnPaysagePlanning               ? g.BtnPaysagePlanning
                                                                      : g.RadioButtonHeureAxeHorizontal;
    // A choice already made is clicked through its other one first.
    if (choix->Checked()) {
      (choix == g.BtnPaysagePlanning ? g.BtnPortraitPlanning : g.RadioButtonRessourceAxeHorizontal)->click();
    }
    choix->click();
    EXPECT_EQ(PP::Parametres.NombreX[1], 1) << DepuisQString(choix->objectName());
    EXPECT_EQ(PP::Parametres.NombreY[1], 1) << DepuisQString(choix->objectName());
    g.Reprendre();
    EXPECT_EQ(PA::Parametres.NombreX, 1);
    EXPECT_EQ(PA::Parametres.NombreY, 1);
    PA::Parametres.GrillesParPage = 3;
    PA::Parametres.NombreX = 3;
  }
}

// The absence planning display's print opens the window; "Imprimer" draws
// the class's lost course with what the window chose.
TEST_F(FenetreAbsences, TheWindowsChoiceReachesThePrintOfAClassLosingACourse) {
  ASSERT_TRUE(WinImpression::Enregistre("ABS", "CLA", "PLANNING"));
  const std::uint32_t cours =
      ecole_.Cours(ecole_.Maths, 1, AB, {{0, ecole_.Dupont}, {2, ecole_.c6A}}, 2);
  TEntreePlanningAbsences e;
  e.Classe = e.Ressource = ecole_.c6A;
  e.NomClasse = e.NomRessource = "6A";
  e.Cours = cours;
  e.PlaceDebut = e.PlaceFin = 2;
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(1);
  TGarde<TypeDomaineHebdomadaire> montrees(WinAbsen::SemainesPlanningAbsences, semaines);
  // The program's own printers: the default one writes a PDF.
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();
  struct Cas {
    const char* Nom;
    bool Matieres;
  };
  for (const Cas& c : {Cas{"matières écrites", true}, Cas{"matières cachées", false}}) {
    SCOPED_TRACE(c.Nom);
    PA::Parametres.SansClasseMatiere = 0;
    {
      FA& f = Ouvrir();
      if (!c.Matieres) f.ContenirClasseMatiere->click();
      f.BtnImprimerPlanning->click();
      EXPECT_EQ(f.ModalResult(), 1);
      f.Reprendre();
    }
    int pages = 0;
    const std::string texte =
        PlanningEnPdf(pages, [&] { WinPrSp1::Imprimer({e}, 0, true); }, "ZEM_COPIE_PDF_ABSENCES");
    EXPECT_EQ(pages, 1);
    EXPECT_NE(texte.find("Cours n'ayant pas lieu le"), std::string::npos) << texte;
    EXPECT_NE(texte.find("6A ("), std::string::npos) << texte;
    EXPECT_EQ(texte.find("MATHS") != std::string::npos, c.Matieres) << texte;
  }
}

}  // namespace
}  // namespace zem::tests
