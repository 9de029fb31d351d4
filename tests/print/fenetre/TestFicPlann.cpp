// The planning print window, shown offscreen on a small school: the day
// boxes by the base's first day with the days not worked disabled, the
// content of the kind printed bound to its settings, the group precision
// an empty set opens with, the print buttons' rule after activation, the
// margins limited by the sheet and turned with it, the run buttons, and
// the planning displays' print command reaching the window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "framework/PagesDeCode.h"
#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/FicPlann.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinImpression.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests {
namespace {

namespace PU = WinPrUtl;
namespace PP = ParametresPlannings;
using FP = TFicheImprimerPlannings;

class FenetrePlannings : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerImprimantesDeTest();
    PP::InitialiserParametresPlannings(false);
    PP::GenrePlanning = 0;
    services_ = PU::Services;
    infos_ = WinPreference::InfosBaseCourante();
  }
  void TearDown() override {
    fiche_.reset();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GenreRessourceAffichee = 255;
    WinAffichage::GroupeDeTravailCourant = 0;
    WinAffichage::TypeListeAffichee = 0;
    PU::Services = services_;
    PU::ChoixRessourcesImprimees = PU::ChoixSelection;
    WinPreference::InfosBaseCourante() = infos_;
    PP::InitialiserParametresPlannings(true);
    PP::GenrePlanning = 0;
    ZemPrinter().SetOrientation(0);
    ZemCanvasDestination().SetSurImprimante(false);
  }
  // The teachers' planning shown, its list window giving these teachers.
  void Professeurs(const std::vector<std::uint32_t>& profs) {
    composition_.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinAffichage::GenreRessourceAffichee = 0;
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::TypeListeAffichee = 1;
    WinAffichage::DefinirAffichageCourantOnglet("ZEM", "PROF", 5);
    PU::Services.InitialiserListeProfesseurs = [profs](std::uint16_t) {
      std::vector<PU::TLigneListeImprimee> l;
      for (std::uint32_t p : profs) l.push_back({p, PU::GenreProfesseur, 0});
      return l;
    };
  }
  FP& Ouvrir() {
    fiche_ = std::make_unique<FP>();
    fiche_->show();
    fiche_->FormActivate();
    return *fiche_;
  }
  std::array<TXeSkinCheckBox*, 7> Jours(FP& f) {
    return {f.LundiPlanning,    f.MardiPlanning,  f.MercrediPlanning, f.JeudiPlanning,
            f.VendrediPlanning, f.SamediPlanning, f.DimanchePlanning};
  }
  EcoleGrilles ecole_;
  TCompositionAffichage composition_;
  std::unique_ptr<FP> fiche_;
  PU::TServicesWinPrUtl services_;
  TypeInfosBase infos_;
};

std::string Legende(const TXeCustomCBRB* c) { return PagesDeCode::AnsiVersUtf8(DepuisQString(c->text())); }

TEST_F(FenetrePlannings, TheDayBoxesFollowTheBasesFirstDayAndItsWorkedDays) {
  struct CasJours {
    int Premier;
    std::array<std::uint8_t, 7> Ouvres;
    std::array<const char*, 7> Legendes;
  };
  const CasJours cas[] = {
      {2, {1, 1, 1, 1, 1, 0, 0}, {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"}},
      {4, {1, 1, 1, 0, 0, 1, 1}, {"Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche", "Lundi", "Mardi"}},
  };
  for (const CasJours& c : cas) {
    TypeInfosBase& b = WinPreference::InfosBaseCourante();
    b.PremierJourDeLaSemaine = c.Premier;
    for (std::size_t i = 0; i < 7; ++i) b.JoursOuvres[i] = c.Ouvres[i];
    // Every day checked: those not worked come unchecked.
    for (int d = 1; d <= 7; ++d) PP::Parametres.Jour(d, 0) = 1;
    FP& f = Ouvrir();
    const auto jours = Jours(f);
    for (std::size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(Legende(jours[i]), c.Legendes[i]) << c.Premier << " " << i;
      EXPECT_EQ(jours[i]->isEnabled(), c.Ouvres[i] != 0) << c.Premier << " " << i;
      EXPECT_EQ(jours[i]->Checked(), c.Ouvres[i] != 0) << c.Premier << " " << i;
      EXPECT_EQ(PP::Parametres.Jour(static_cast<int>(i) + 1, 0), c.Ouvres[i]) << i;
    }
  }
}

TEST_F(FenetrePlannings, TheContentOfTheKindPrintedIsBoundToItsSettings) {
  struct CasGenre {
    std::uint8_t Genre;
    const char* Groupe;
  };
  const CasGenre genres[] = {{0, "ContenuProfesseurs"},
                             {1, "ContenuClasses"},
                             {2, "ContenuSalles"},
                             {3, "ContenuCours"}};
  for (const CasGenre& g : genres) {
    PP::GenrePlanning = g.Genre;
    FP& f = Ouvrir();
    for (const char* nom : {"ContenuProfesseurs", "ContenuClasses", "ContenuSalles", "ContenuCours"})
      EXPECT_EQ(f.findChild<TXeSkinGroupBox*>(VersQString(nom))->isVisible(),
                std::string(nom) == g.Groupe)
          << int(g.Genre) << " " << nom;
  }
  // A box shows what is written; the settings hold what is left out.
  PP::GenrePlanning = 2;
  FP& f = Ouvrir();
  EXPECT_TRUE(f.ContenirSalleMatiere->Checked());
  f.ContenirSalleMatiere->click();
  EXPECT_EQ(PP::Parametres.SansMatieresSalle[2], 1);
  EXPECT_EQ(PP::Parametres.SansMatieresSalle[0], 0);
  f.ContenirSalleMatiere->click();
  EXPECT_EQ(PP::Parametres.SansMatieresSalle[2], 0);
  f.Indispo->click();
  EXPECT_EQ(PP::Parametres.Indisponibilites[2], 0);
}

TEST_F(FenetrePlannings, ASetWithoutEitherChoiceOfThePartsOpensWithTheGroupNamed) {
  for (std::uint8_t g : {std::uint8_t{0}, std::uint8_t{2}}) {
    PP::GenrePlanning = g;
    PP::Parametres.GroupePrecise[g] = 0;
    PP::Parametres.UniquementParties[g] = 0;
    FP& f = Ouvrir();
    EXPECT_TRUE((g == 0 ? f.ContenirProfesseurGroupe : f.ContenirSalleGroupe)->Checked());
    EXPECT_EQ(PP::Parametres.GroupePrecise[g], 1);
  }
}

// The radio pairs of the classes' planning open on their set and write it:
// the group named or only the parts, the teachers by name or abbreviation.
TEST_F(FenetrePlannings, TheClassesRadioPairsOpenOnTheirSetAndWriteIt) {
  PP::GenrePlanning = 1;
  PP::Parametres.UniquementParties[1] = 1;
  PP::Parametres.GroupePrecise[1] = 0;
  PP::Parametres.AbreviationProfsClasse[1] = 1;
  FP& f = Ouvrir();
  EXPECT_TRUE(f.ContenirClasseUniquementPartie->Checked());
  EXPECT_FALSE(f.ContenirClasseGroupe->Checked());
  EXPECT_TRUE(f.ContenirClasseProfAbreviation->Checked());
  f.ContenirClasseGroupe->click();
  EXPECT_EQ(PP::Parametres.GroupePrecise[1], 1);
  EXPECT_EQ(PP::Parametres.UniquementParties[1], 0);
  f.ContenirClasseProfLibelle->click();
  EXPECT_EQ(PP::Parametres.AbreviationProfsClasse[1], 0);
  f.ContenirClasseLibellePartieComplet->click();
  EXPECT_EQ(PP::Parametres.SansNomCompletParties[1],
            f.ContenirClasseLibellePartieComplet->Checked() ? 0 : 1);
  // The other kinds' slots are left alone.
  EXPECT_EQ(PP::Parametres.AbreviationProfsClasse[2], 0);
}

// A box that refines another is open only while that one is written, at
// opening and after a click.
TEST_F(FenetrePlannings, TheRefiningBoxesFollowTheBoxTheyRefine) {
  using TPla = TypeParametresPlannings;
  struct CasDependance {
    const char* Nom;
    std::uint8_t Genre;
    TOctetsPlannings TPla::*Sans;
    TXeSkinCheckBox* FP::*Maitre;
    std::vector<QWidget*> (*Dependants)(FP&);
  };
  const CasDependance cas[] = {
      {"classes of a teacher", 0, &TPla::SansClassesProf, &FP::ContenirProfClasse,
       [](FP& f) -> std::vector<QWidget*> { return {f.ContenirProfClasseComplet, f.ContenirProfesseurGroupe}; }},
      {"groups of a class", 1, &TPla::SansGroupesOuPartiesClasse, &FP::ContenirClasseGroupeOuPartie,
       [](FP& f) -> std::vector<QWidget*> {
         return {f.ContenirClasseLibellePartieComplet, f.ContenirClasseGroupe, f.ContenirClasseUniquementPartie};
       }},
      {"teachers of a class", 1, &TPla::SansProfsClasse, &FP::ContenirClasseProf,
       [](FP& f) -> std::vector<QWidget*> { return {f.ContenirClasseProfLibelle, f.ContenirClasseProfAbreviation}; }},
      {"classes of a room", 2, &TPla::SansClassesSalle, &FP::ContenirSalleClasse,
       [](FP& f) -> std::vector<QWidget*> { return {f.ContenirSalleClasseComplet, f.ContenirSalleGroupe}; }},
      {"teachers of a room", 2, &TPla::SansProfsSalle, &FP::ContenirSalleProf,
       [](FP& f) -> std::vector<QWidget*> { return {f.ContenirSalleProfLibelle, f.ContenirSalleProfAbreviation}; }},
  };
  for (const CasDependance& c : cas) {
    SCOPED_TRACE(c.Nom);
    PP::GenrePlanning = c.Genre;
    (PP::Parametres.*c.Sans)[c.Genre] = 1;
    FP& f = Ouvrir();
    for (QWidget* d : c.Dependants(f)) EXPECT_FALSE(d->isEnabled()) << DepuisQString(d->objectName());
    (f.*c.Maitre)->click();
    EXPECT_EQ((PP::Parametres.*c.Sans)[c.Genre], 0);
    for (QWidget* d : c.Dependants(f)) EXPECT_TRUE(d->isEnabled()) << DepuisQString(d->objectName());
    (f.*c.Maitre)->click();
    for (QWidget* d : c.Dependants(f)) EXPECT_FALSE(d->isEnabled()) << DepuisQString(d->objectName());
  }
}

// The periods' radios open on the set and write its two fields.
TEST_F(FenetrePlannings, ThePeriodRadiosOpenOnTheSetAndWriteIt) {
  struct CasPeriodes {
    std::uint8_t Annuels, ParPeriode;
    TXeRadioButton* FP::*Coche;
  };
  const CasPeriodes cas[] = {
      {1, 0, &FP::BtnQueAnneeComplete},
      {1, 1, &FP::BtnQueAnneeComplete},
      {0, 1, &FP::BtnAnneeCompleteAvecSeparement},
      {0, 0, &FP::BtnAnneeCompleteAvec},
  };
  for (const CasPeriodes& c : cas) {
    SCOPED_TRACE(int(c.Annuels) * 10 + c.ParPeriode);
    PP::Parametres.CoursAnnuelsSeulement[0] = c.Annuels;
    PP::Parametres.UneGrilleParPeriode[0] = c.ParPeriode;
    FP& f = Ouvrir();
    EXPECT_TRUE((f.*c.Coche)->Checked());
  }
  FP& f = Ouvrir();
  struct CasClic {
    TXeRadioButton* FP::*Radio;
    std::uint8_t Annuels, ParPeriode;
  };
  for (const CasClic& c : {CasClic{&FP::BtnAnneeCompleteAvecSeparement, 0, 1},
                           CasClic{&FP::BtnQueAnneeComplete, 1, 0},
                           CasClic{&FP::BtnAnneeCompleteAvec, 0, 0}}) {
    (f.*c.Radio)->click();
    EXPECT_EQ(PP::Parametres.CoursAnnuelsSeulement[0], c.Annuels);
    EXPECT_EQ(PP::Parametres.UneGrilleParPeriode[0], c.ParPeriode);
  }
}

// A choice of data with nothing to print is disabled, and the set's choice
// gives way to the next that has something (all, at the end).
TEST_F(FenetrePlannings, AChoiceOfDataWithNothingToPrintGivesWay) {
  PP::Parametres.ChoixDonnees[0] = PU::ChoixSelection;
  {
    FP& f = Ouvrir();
    EXPECT_FALSE(f.RadioBtnSelection->isEnabled());
    EXPECT_FALSE(f.RadioBtnExtraction->isEnabled());
    EXPECT_FALSE(f.RadioBtnTotalite->isEnabled());
    EXPECT_TRUE(f.RadioBtnTotalite->Checked());
    EXPECT_EQ(PU::ChoixRessourcesImprimees, PU::ChoixTout);
  }
  // Teachers shown, none selected: the set's selection gives way to the
  // first choice that has some.
  Professeurs({1, 2});
  ASSERT_EQ(PU::NombreRessourcesAImprimer(PU::ChoixSelection), 0);
  ASSERT_GT(PU::NombreRessourcesAImprimer(PU::ChoixTout), 0);
  const bool extraction = PU::NombreRessourcesAImprimer(PU::ChoixExtraction) > 0;
  FP& f = Ouvrir();
  EXPECT_FALSE(f.RadioBtnSelection->isEnabled());
  EXPECT_EQ(f.RadioBtnExtraction->isEnabled(), extraction);
  EXPECT_TRUE(f.RadioBtnTotalite->isEnabled());
  EXPECT_EQ(PU::ChoixRessourcesImprimees, extraction ? PU::ChoixExtraction : PU::ChoixTout);
  EXPECT_TRUE((extraction ? f.RadioBtnExtraction : f.RadioBtnTotalite)->Checked());
}

TEST_F(FenetrePlannings, ThePrintButtonsWantAResourceAndADayEvenAfterActivation) {
  PU::ChoixRessourcesImprimees = PU::ChoixTout;
  // No display of resources: nothing to print.
  {
    FP& f = Ouvrir();
    EXPECT_FALSE(f.BtnPrevoir->isEnabled());
    EXPECT_FALSE(f.BtnImprimerPlanning->isEnabled());
  }
  Professeurs({ecole_.Dupont, ecole_.Martin});
  FP& f = Ouvrir();
  EXPECT_TRUE(f.BtnPrevoir->isEnabled());
  EXPECT_TRUE(f.BtnImprimerPlanning->isEnabled());
  // The only day checked unchecked: nothing to print.
  f.LundiPlanning->click();
  EXPECT_EQ(PP::Parametres.Jour(1, 0), 0);
  EXPECT_FALSE(f.BtnPrevoir->isEnabled());
  EXPECT_FALSE(f.BtnImprimerPlanning->isEnabled());
  f.MardiPlanning->click();
  EXPECT_TRUE(f.BtnImprimerPlanning->isEnabled());
}

// What an edit of millimetres shows: its empty places as zeros.
std::string Montre(const TXebsSkinMaskEdit& e) { return DepuisQString(e.displayText()); }

TEST_F(FenetrePlannings, MarginsAreLimitedByTheSheetAndTurnWithIt) {
  // Landscape: 210 mm down, a limit of 140; the edits show centimetres.
  PP::Parametres.MargeHaut[0] = 99;
  PP::Parametres.MargeBas[0] = 99;
  {
    FP& f = Ouvrir();
    EXPECT_EQ(Montre(*f.MaskEditHaut), "9,9");
    EXPECT_EQ(Montre(*f.MaskEditBas), "4,1");
    EXPECT_EQ(PP::Parametres.MargeBas[0], 41);
  }
  // Portrait: 297 mm down, a limit of 198.
  PP::Parametres.Portrait[0] = 1;
  PP::Parametres.MargeBas[0] = 99;
  {
    FP& f = Ouvrir();
    EXPECT_EQ(Montre(*f.MaskEditBas), "9,9");
  }
  PP::Parametres.MargeHaut[0] = 10;
  PP::Parametres.MargeBas[0] = 30;
  PP::Parametres.MargeGauche[0] = 15;
  PP::Parametres.MargeDroite[0] = 20;
  FP& f = Ouvrir();
  f.BtnPaysagePlanning->click();
  EXPECT_EQ(PP::Parametres.Portrait[0], 0);
  EXPECT_EQ(PP::Parametres.MargeGauche[0], 10);
  EXPECT_EQ(PP::Parametres.MargeHaut[0], 15);
  EXPECT_EQ(PP::Parametres.MargeDroite[0], 30);
  EXPECT_EQ(PP::Parametres.MargeBas[0], 20);
  EXPECT_EQ(Montre(*f.MaskEditGauche), "1,0");
  EXPECT_EQ(Montre(*f.MaskEditBas), "2,0");
}

// A margin typed in centimetres is kept in millimetres, cut to what the
// opposite one leaves of two thirds of the sheet (landscape: 140 mm down,
// 198 across).
TEST_F(FenetrePlannings, AMarginTypedInCentimetresIsReadInMillimetres) {
  PP::Parametres.MargeHaut[0] = 50;
  PP::Parametres.MargeBas[0] = 10;
  PP::Parametres.MargeGauche[0] = 99;
  PP::Parametres.MargeDroite[0] = 10;
  FP& f = Ouvrir();
  struct Attendu {
    TXebsSkinMaskEdit* Edit;
    const char* Saisi;
    const char* Montre;
    std::int32_t Valeur;
    std::int32_t (*Lire)();
  };
  const Attendu cas[] = {
      {f.MaskEditBas, "1,5", "1,5", 15, [] { return PP::Parametres.MargeBas[0]; }},
      {f.MaskEditBas, "9,9", "9,0", 90, [] { return PP::Parametres.MargeBas[0]; }},
      {f.MaskEditHaut, "0,5", "0,5", 5, [] { return PP::Parametres.MargeHaut[0]; }},
      {f.MaskEditDroite, "9,9", "9,9", 99, [] { return PP::Parametres.MargeDroite[0]; }},
      {f.MaskEditGauche, "9,9", "9,9", 99, [] { return PP::Parametres.MargeGauche[0]; }},
  };
  for (const Attendu& c : cas) {
    SCOPED_TRACE(c.Saisi);
    c.Edit->SetText(c.Saisi);
    f.Marge(c.Edit);
    EXPECT_EQ(Montre(*c.Edit), c.Montre);
    EXPECT_EQ(c.Lire(), c.Valeur);
  }
}

// The printer's set-up changed to portrait with three copies: the window
// turns to portrait with its margins and takes the copies.
TEST_F(FenetrePlannings, ThePrintersSetUpTurnsTheSheetAndGivesTheCopies) {
  PP::Parametres.MargeHaut[0] = 10;
  PP::Parametres.MargeBas[0] = 30;
  PP::Parametres.MargeGauche[0] = 15;
  PP::Parametres.MargeDroite[0] = 20;
  const std::int32_t copies = PU::NombreCopies;
  ZemPrinter().SetOrientation(1);
  FP& f = Ouvrir();
  ASSERT_TRUE(f.BtnPaysagePlanning->Checked());
  SurFenetreModale([](QWidget* w) {
    auto* d = qobject_cast<TFicheCnfImpression*>(w);
    ASSERT_NE(d, nullptr);
    ZemPrinter().SetOrientation(0);
    ZemPrinter().SetCopies(3);
    d->BoutonFermer->click();
  });
  // Its first activation done (it sets the printer's copies from the
  // window's), as on screen before any click.
  QEvent active(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&f, &active);
  f.BtnConfigurer->click();
  EXPECT_TRUE(f.BtnPortraitPlanning->Checked());
  EXPECT_FALSE(f.BtnPaysagePlanning->Checked());
  EXPECT_EQ(PP::Parametres.Portrait[0], 1);
  EXPECT_EQ(PP::Parametres.MargeHaut[0], 15);
  EXPECT_EQ(PP::Parametres.MargeGauche[0], 10);
  EXPECT_EQ(Montre(*f.MaskEditHaut), "1,5");
  EXPECT_EQ(PU::NombreCopies, 3);
  EXPECT_EQ(f.ComboBoxNumCopies->ItemIndex(), 2);
  EXPECT_TRUE(f.isVisible());
  PU::NombreCopies = copies;
  ZemPrinter().SetCopies(copies);
}

// The times button opens the establishment's settings with the printed
// times edited, and the times edited are again what they were once it is
// closed.
TEST_F(FenetrePlannings, TheTimesButtonEditsThePrintedTimesForItsDuration) {
  FP& f = Ouvrir();
  for (const bool avant : {false, true}) {
    SCOPED_TRACE(avant);
    FicParametreEtablissementHoraires::HorairesImprimees = avant;
    bool ouverte = false, imprimees = false;
    QTimer::singleShot(0, [&] {
      TFicheParametresPrincipale* p = FicParametre::FicheParametresPrincipale;
      ASSERT_NE(p, nullptr);
      ouverte = true;
      imprimees = FicParametreEtablissementHoraires::HorairesImprimees;
      p->BtnFermer->click();
    });
    f.BtnModifierHoraire->click();
    EXPECT_TRUE(ouverte);
    EXPECT_TRUE(imprimees);
    EXPECT_EQ(FicParametreEtablissementHoraires::HorairesImprimees, avant);
    EXPECT_EQ(FicParametre::FicheParametresPrincipale, nullptr);
  }
  FicParametreEtablissementHoraires::HorairesImprimees = false;
}

// The miniature shows the sheet the set lays out: four days on one landscape
// page as 2 x 2 grids, the sheet and its margins turned with the
// orientation, then the grids a page along the axis.
TEST_F(FenetrePlannings, TheMiniatureShowsTheSheetAsLaidOut) {
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  for (std::size_t i = 0; i < 7; ++i) b.JoursOuvres[i] = 1;
  for (int d = 1; d <= 7; ++d) PP::Parametres.Jour(d, 0) = d <= 4 ? 1 : 0;
  PP::Parametres.TousJoursSurUnePage[0] = 1;
  PP::Parametres.GrilleUnique[0] = 0;
  PP::Parametres.HeuresEnAbscisse[0] = 1;
  PP::Parametres.GrillesParPage[0] = 3;
  PP::Parametres.MargeHaut[0] = 10;
  PP::Parametres.MargeGauche[0] = 25;
  FP& f = Ouvrir();
  const TVisualisation& v = *f.Visualisation1;
  EXPECT_EQ(v.Format, TVisualisation::Paysage);
  EXPECT_EQ(v.Orientation, TVisualisation::Ordonnee);
  EXPECT_EQ(v.NombreX, 2);
  EXPECT_EQ(v.NombreY, 2);
  EXPECT_EQ(v.MargeHaut, 10);
  EXPECT_EQ(v.MargeGauche, 25);
  f.BtnPortraitPlanning->click();
  EXPECT_EQ(v.Format, TVisualisation::Portrait);
  EXPECT_EQ(v.MargeHaut, 25);
  EXPECT_EQ(v.MargeGauche, 10);
  f.JourParPage->click();
  ASSERT_FALSE(f.JourParPage->Checked());
  EXPECT_EQ(v.NombreX, 3);
  EXPECT_EQ(v.NombreY, 1);
  EXPECT_TRUE(f.EditTailleNoms->isEnabled());
  f.RadioButtonRessourceAxeHorizontal->click();
  EXPECT_FALSE(f.EditTailleNoms->isEnabled());
  EXPECT_FALSE(f.LabelLargeurTitreLignes->isEnabled());
  EXPECT_EQ(v.Orientation, TVisualisation::Abscisse);
  EXPECT_EQ(v.NombreX, 1);
  EXPECT_EQ(v.NombreY, 3);
  f.BoxNbRessource->SetItemIndex(9);
  f.BoxNbRessource->OnChange(*f.BoxNbRessource);
  EXPECT_EQ(v.NombreRessources, 10);
}

TEST_F(FenetrePlannings, TheRunButtonsChooseTheDestinationAndTheResult) {
  PU::ChoixRessourcesImprimees = PU::ChoixTout;
  Professeurs({ecole_.Dupont});
  {
    FP& f = Ouvrir();
    f.BtnPrevoir->click();
    EXPECT_EQ(f.ModalResult(), 6);
    EXPECT_FALSE(ZemCanvasDestination().SurImprimante());
  }
  FP& f = Ouvrir();
  f.BtnImprimerPlanning->click();
  EXPECT_EQ(f.ModalResult(), 1);
  EXPECT_TRUE(ZemCanvasDestination().SurImprimante());
}

TEST_F(FenetrePlannings, ThePlanningDisplaysPrintThroughTheWindow) {
  for (const char* onglet : {"PROF", "CLA", "SALLE", "COURS"})
    EXPECT_TRUE(WinImpression::Enregistre("ZEM", onglet, "PLANNING")) << onglet;
}

}  // namespace
}  // namespace zem::tests
