// The courses in the way of a council session (tab Conseils) on the
// offscreen platform, as the main window shows them: the courses of the
// councils' people that take place during the session, a priority changed
// by a click on its cell (for the one course, then for the rows selected),
// the rows sorted by priority, the dialog under the column's title, and the
// priorities saved and read again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicAffCoursGenantSession.h"
#include "features/councils/ecrans/FicChoixAffectationPrioriteCours.h"
#include "framework/DateHeure.h"
#include "framework/Version.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/XeEvenements.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace AS = WinAffSessionConseil;
namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
namespace CG = WinCoursGenantSession;

// Runs the action once the priority dialog shows.
void QuandDialogueOuvert(std::function<void(TFicheChoixAffectationPrioriteCours&)> action, int essais = 400) {
  QTimer::singleShot(5, [action = std::move(action), essais]() mutable {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheChoixAffectationPrioriteCours*>(w); f && f->isVisible()) {
        action(*f);
        return;
      }
    if (essais > 0) QuandDialogueOuvert(std::move(action), essais - 1);
  });
}

// A week's session over the whole school day; the councils of 6A and 5B
// with their teaching teams; Dupont's maths of 6A on Monday, Martin's
// French of 5B on Tuesday, Bernard's French of 4C (no council) on Monday.
class EcranCoursGenants : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    WinAffichage::GroupeDeTravailCourant = 7;
    ASSERT_TRUE(WinClasse::CreerClasse("4C"));
    const std::uint32_t c4C = WinClasse::Unite().NumeroCourant();
    // Two places an hour, the session's step too.
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.PlacesParHeure = 2;
    const std::int32_t parJour = infos.PlacesParJour;
    maths_ = ecole_.Cours(ecole_.Maths, 2, AB, {{0, ecole_.Dupont}, {2, ecole_.c6A}}, 2);
    francais_ = ecole_.Cours(ecole_.Francais, 2, AB, {{0, ecole_.Martin}, {2, ecole_.c5B}}, parJour + 4);
    autre_ = ecole_.Cours(ecole_.Francais, 1, AB, {{0, ecole_.Bernard}, {2, c4C}}, 0);
    TDateTime lundi = infos.DateDebutAnnee + 40;
    while (DayOfWeek(lundi) != 2) lundi += 1;
    ASSERT_TRUE(SC::CreerSessionConseil("T1", lundi, lundi + 4));
    session_ = SC::Unite().NumeroCourant();
    TSessionConseil& s = *SC::Unite().Tampon();
    s.PlaceRelativeAZem = 0;
    s.PlacesParHeure = infos.PlacesParHeure;
    s.DureeParJour = parJour;
    s.PlacesDansSession = parJour * s.JoursDansSession;
    ASSERT_TRUE(Xi::Modifier(SC::Unite().Handle()));
    CG::AjouterCoursGenantsDeLaSessionCourante();
    CC::TParamCreationConseil p;
    p.TouteEquipe = true;
    p.Classes = {ecole_.c6A, ecole_.c5B};
    ASSERT_TRUE(CC::CreerConseilsDeSession(session_, p));
    AS::ChoisirSession(session_);
    g_.Panneau = &hote_;
    g_.ZoneAffichage = [] { return TRectAffichage{0, 0, 1200, 800}; };
    hote_.resize(1200, 800);
    hote_.show();
  }
  void TearDown() override {
    g_.QuitterAffichage();
    AS::ChoisirSession(0);
  }

  bool Prioritaire(std::uint32_t cours) const { return AS::EstCoursGenantPrioritaire(session_, cours); }
  std::vector<std::uint32_t> Rangees(const TFicheAffichageCoursGenantSession& f) const {
    std::vector<std::uint32_t> r;
    for (const auto& l : f.Lignes()) r.push_back(l.Cours);
    return r;
  }
  // The centre of the priority cell of a row (from 1; 0 the title's button).
  static QPoint CellulePriorite(TXeSkinListe& l, int ligne) {
    TZemCustomList& interne = *l.ListeInterne();
    const int colonne = l.PositionDansOrdreParNom("3") - 1;
    return interne.CellRect(colonne, ligne == 0 ? 1 : interne.FixedRows() - 1 + ligne).center();
  }
  int LigneDe(const TFicheAffichageCoursGenantSession& f, std::uint32_t cours) const {
    const auto r = Rangees(f);
    return static_cast<int>(std::find(r.begin(), r.end(), cours) - r.begin()) + 1;
  }

  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
  QWidget hote_;
  TGroupesDeTravailZEM g_;
  std::uint32_t session_ = 0, maths_ = 0, francais_ = 0, autre_ = 0;
};

TEST_F(EcranCoursGenants, TheCoursesInTheWayAreListedOnceAndTheirPriorityChangesByCellAndByTheDialog) {
  auto* affichage = dynamic_cast<TAffichageZEM*>(g_.AffichageParChemin("CONS", "CONS", "COURSGENANT"));
  ASSERT_NE(affichage, nullptr);
  EXPECT_EQ(affichage->NumeroAffichage, 3);
  ASSERT_TRUE(g_.AfficherAffichage(*affichage, 0));
  EXPECT_TRUE(WinAffichage::EtatAffichages.CoursGenantSession);
  TFicheAffichageCoursGenantSession* f = FicAffCoursGenantSession::Instance();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->TitreCoursSession->GetCaption(), "T1 - Cours gênants de la session");
  EXPECT_FALSE(f->PanelMessageCoursSession->isVisibleTo(&hote_));
  std::vector<std::uint32_t> rangees = Rangees(*f);
  std::sort(rangees.begin(), rangees.end());
  // Bernard's course stands in no council's way.
  EXPECT_EQ(rangees, (std::vector<std::uint32_t>{maths_, francais_}));
  EXPECT_TRUE(Prioritaire(maths_));
  EXPECT_TRUE(Prioritaire(francais_));
  TXeSkinListe& liste = *f->ListeCoursSession;
  QWidget* vue = liste.ListeInterne()->viewport();

  // A click on the maths' priority cell: that course alone.
  Cliquer(vue, CellulePriorite(liste, LigneDe(*f, maths_)));
  EXPECT_FALSE(Prioritaire(maths_));
  EXPECT_TRUE(Prioritaire(francais_));
  // Sorted by priority, the priority course first.
  f->Trier("3");
  EXPECT_EQ(Rangees(*f), (std::vector<std::uint32_t>{francais_, maths_}));
  // Both rows selected, a click on the French's cell: both take the
  // opposite of the French's priority.
  f->SelectionnerCours({maths_, francais_});
  Cliquer(vue, CellulePriorite(liste, LigneDe(*f, francais_)));
  EXPECT_FALSE(Prioritaire(maths_));
  EXPECT_FALSE(Prioritaire(francais_));
  EXPECT_EQ(f->CoursSelectionnes().size(), 2u);

  // The button under the title: with two rows selected every choice is
  // offered; all courses made priority.
  QuandDialogueOuvert([](TFicheChoixAffectationPrioriteCours& d) {
    EXPECT_TRUE(d.BtnAffecterATousLesCours->isChecked());
    EXPECT_TRUE(d.BtnAffecterAuxCoursSelectionnes->isEnabled());
    d.BtnValider->click();
  });
  Cliquer(vue, CellulePriorite(liste, 0));
  EXPECT_TRUE(Prioritaire(maths_));
  EXPECT_TRUE(Prioritaire(francais_));
  // Cancelled: nothing changes.
  QuandDialogueOuvert([](TFicheChoixAffectationPrioriteCours& d) {
    d.BtnEnleverATousLesCours->setChecked(true);
    d.BtnAnnuler->click();
  });
  f->BoutonModifierPrioritesClick();
  EXPECT_TRUE(Prioritaire(maths_));
  EXPECT_TRUE(Prioritaire(francais_));
  // The maths alone selected, made ordinary by the dialog.
  f->SelectionnerCours({maths_});
  QuandDialogueOuvert([](TFicheChoixAffectationPrioriteCours& d) {
    EXPECT_EQ(DepuisQString(d.BtnEnleverAuxCoursSelectionnes->text()), "Rendre non prioritaire le cours sélectionné");
    d.BtnEnleverAuxCoursSelectionnes->setChecked(true);
    d.BtnValider->click();
  });
  f->BoutonModifierPrioritesClick();
  EXPECT_FALSE(Prioritaire(maths_));
  EXPECT_TRUE(Prioritaire(francais_));
  // Nothing selected: only the choices for all courses.
  f->SelectionnerCours({});
  QuandDialogueOuvert([](TFicheChoixAffectationPrioriteCours& d) {
    EXPECT_FALSE(d.BtnAffecterAuxCoursSelectionnes->isEnabled());
    EXPECT_FALSE(d.BtnEnleverAuxCoursSelectionnes->isEnabled());
    // Their longer texts are read whole.
    for (QRadioButton* b : {d.BtnAffecterAuxCoursSelectionnes, d.BtnEnleverAuxCoursSelectionnes})
      EXPECT_GE(b->width(), b->sizeHint().width()) << DepuisQString(b->text());
    d.BtnAnnuler->click();
  });
  f->BoutonModifierPrioritesClick();
  g_.QuitterAffichage();

  // Saved and read again: the priorities stand.
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("CoursGenants.ZEM");
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  EXPECT_FALSE(Prioritaire(maths_));
  EXPECT_TRUE(Prioritaire(francais_));
  EXPECT_TRUE(CG::ChercherCoursGenantSession(session_, autre_));
}

TEST_F(EcranCoursGenants, TheEditMenusItemsChangeTheSelectedCoursesOrTheWholeSession) {
  auto* affichage = dynamic_cast<TAffichageZEM*>(g_.AffichageParChemin("CONS", "CONS", "COURSGENANT"));
  ASSERT_NE(affichage, nullptr);
  ASSERT_TRUE(g_.AfficherAffichage(*affichage, 0));
  TFicheAffichageCoursGenantSession* f = FicAffCoursGenantSession::Instance();
  ASSERT_NE(f, nullptr);
  // Every course of the session made ordinary, then the maths alone, selected,
  // made priority again.
  WinCommandesMenus::ExecuterOperation("FicAffCoursGenantSession.ChangerPrioriteSession", 0);
  EXPECT_FALSE(Prioritaire(maths_));
  EXPECT_FALSE(Prioritaire(francais_));
  f->SelectionnerCours({maths_});
  WinCommandesMenus::ExecuterOperation("FicAffCoursGenantSession.ChangerPrioriteSelection", 1);
  EXPECT_TRUE(Prioritaire(maths_));
  EXPECT_FALSE(Prioritaire(francais_));
  // The row stays selected, and the priority course comes first when
  // sorted by priority.
  EXPECT_EQ(f->CoursSelectionnes(), std::vector<std::uint32_t>{maths_});
  f->Trier("3");
  ASSERT_FALSE(f->Lignes().empty());
  EXPECT_EQ(f->Lignes().front().Cours, maths_);
}

TEST_F(EcranCoursGenants, WithoutASessionTheDisplayAsksForOne) {
  AS::ChoisirSession(0);
  ASSERT_TRUE(SC::SupprimerSessionConseil(session_, true));
  auto* affichage = dynamic_cast<TAffichageZEM*>(g_.AffichageParChemin("CONS", "CONS", "COURSGENANT"));
  ASSERT_NE(affichage, nullptr);
  ASSERT_TRUE(g_.AfficherAffichage(*affichage, 0));
  TFicheAffichageCoursGenantSession* f = FicAffCoursGenantSession::Instance();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Lignes().empty());
  EXPECT_TRUE(f->PanelMessageCoursSession->isVisibleTo(&hote_));
  EXPECT_FALSE(f->ListeCoursSession->isVisibleTo(&hote_));
}

}  // namespace
}  // namespace zem::tests
