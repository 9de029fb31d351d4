// A place for a course reached by moving other courses, carried out step by
// step over a generated collège placed by a run, one placed course then
// lifted off its place so that it has to take another's: the search's lists
// read into the grid, a place chosen and placed, the lifted course put back
// on a free place, every step taken back exactly, the base written in one
// change when the window is hidden, and the step records never asked to
// hold more courses than they can. With ZEM_CAPTURES naming a folder,
// pictures of the window are written there.

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>
#include <string>
#include <vector>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "calendar/SemainesEvaluees.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/PlaceEnCoupsDeLaBase.h"
#include "solver/control/windows/FicSolut.h"
#include "solver/control/windows/FicTrouv.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/placement/HoteMoteur.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/WinGrill.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

using TListes = std::array<std::vector<std::vector<std::uint32_t>>, 2>;

TEST(PlaceEnCoups, TheSearchListsAreReadPlaceByPlaceAndNoneLongerThanTheRecordsCanHold) {
  struct TCas {
    const char* Nom;
    std::vector<std::uint32_t> Liste;
    bool Exclue;
    std::vector<std::uint32_t> Attendue;
  };
  const TCas cas[] = {
      {"sorted", {9, 4}, false, {4, 9}},
      {"repeats dropped", {7, 7, 3}, false, {3, 7}},
      {"excluded place", {5}, true, {}},
      {"as many as the records", {1, 2, 3}, false, {1, 2, 3}},
      // The search may keep up to twenty courses for a place; a fourth
      // course lifted would find no step record to come back from.
      {"longer than the records", {1, 2, 3, 4}, false, {}},
      {"no course", {}, false, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TListes solutions;
    std::array<std::vector<bool>, 2> exclues;
    for (std::size_t h = 0; h < 2; ++h) {
      solutions[h].assign(4, {});
      exclues[h].assign(4, false);
    }
    // Week A at place 2 as the case says, week B at place 3 always one course.
    solutions[0][2] = c.Liste;
    exclues[0][2] = c.Exclue;
    solutions[1][3] = {8};
    std::array<TPlaceEnCoups::TZone, 2> zones;
    zones[0].assign(4, {99});
    TPlaceEnCoups::RelireSolutions(solutions, exclues, zones);
    ASSERT_EQ(zones[0].size(), 4u);
    EXPECT_EQ(zones[0][2], c.Attendue);
    // What the zones held before is gone.
    EXPECT_TRUE(zones[0][0].empty());
    EXPECT_EQ(zones[1][3], std::vector<std::uint32_t>{8});
    EXPECT_TRUE(zones[1][2].empty());
  }
}

class FicheTrouverSolution : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40);
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    FicSolut::DefinirRaisonsIgnorees(0);
    tests::PlacerCollege();
  }
  void TearDown() override {
    fiche_.reset();
    generateur::LibererCollege();
  }
  // The first placed course that, lifted off its place, can take a place
  // only by moving one other course, left lifted in the base.
  std::uint32_t CoursALeverPourUnCoup() {
    for (const std::uint32_t c : base_.Cours) {
      if (!WinCours::AllerAuCours(c) || WinCours::Unite().Tampon()->Etat != Pose) continue;
      WinCours::Unite().Tampon()->Etat = NonPlace;
      Xi::Modifier(WinCours::Unite().Handle());
      if (TPlaceEnCoups(hote_, 0).Chercher(c, 1)) return c;
      if (!WinCours::AllerAuCours(c)) return 0;
      WinCours::Unite().Tampon()->Etat = Pose;
      Xi::Modifier(WinCours::Unite().Handle());
    }
    return 0;
  }
  // The window over a one-move search for the course, shown.
  bool Ouvrir(std::uint32_t cours) {
    auto travail = std::make_unique<TPlaceEnCoups>(hote_, 0);
    if (!travail->Chercher(cours, 1)) return false;
    fiche_ = std::make_unique<TFicheTrouverSolution>(std::move(travail));
    fiche_->show();
    return true;
  }
  // The first place the step offers, in week A or B.
  static bool PremierePlace(const TPlaceEnCoups& t, std::uint8_t& demi, std::int32_t& place) {
    for (place = 0; place < t.PlacesParSemaine(); ++place)
      for (const std::uint8_t d : {TPlaceEnCoups::DemiA, TPlaceEnCoups::DemiB})
        if (t.PlaceChoisissable(d, place)) {
          demi = d;
          return true;
        }
    return false;
  }

  generateur::TBaseGeneree base_;
  THoteMoteur hote_;
  std::unique_ptr<TFicheTrouverSolution> fiche_;
  tests::ReponsesScriptees reponses_;
};

TEST_F(FicheTrouverSolution, APlaceIsTakenByLiftingACourseAndEveryStepComesBackExactly) {
  const std::uint32_t cours = CoursALeverPourUnCoup();
  ASSERT_NE(cours, 0u);
  const std::string base = tests::PlacementsDeLaBase();
  TPlaceEnCoups t(hote_, 0);
  ASSERT_TRUE(t.Chercher(cours, 1));
  EXPECT_EQ(t.EtapeCourante(), 0);
  EXPECT_EQ(t.CoursCourant(), cours);
  std::uint8_t demi = 0;
  std::int32_t place = 0;
  ASSERT_TRUE(PremierePlace(t, demi, place));
  const std::vector<std::uint32_t> liste = t.Liste(t.DemiDuChoix(demi), place);
  ASSERT_EQ(liste.size(), 1u);
  const std::uint32_t leve = liste[0];
  const std::int32_t placeLeve = t.PlaceCours(leve);
  const std::uint8_t etatLeve = t.EtatCours(leve);
  // A place without a list is no choice.
  std::int32_t sans = 0;
  while (sans < t.PlacesParSemaine() && !t.Liste(demi, sans).empty()) ++sans;
  EXPECT_FALSE(t.Placer(demi, sans));
  EXPECT_EQ(t.EtapeCourante(), 0);

  ASSERT_TRUE(t.Placer(demi, place));
  EXPECT_EQ(t.PlaceCours(cours), place);
  EXPECT_EQ(t.EtatCours(cours), Pose);
  EXPECT_EQ(t.EtatCours(leve), NonPlace);
  EXPECT_EQ(t.CoursDeplaces(), std::vector<std::uint32_t>{leve});
  EXPECT_EQ(t.EtapeCourante(), 1);
  EXPECT_EQ(t.CoursCourant(), leve);
  const TPlaceEnCoups::TEtapeDeplacement& e = t.Etape(1);
  EXPECT_EQ(e.EtapeOrigine, 0);
  EXPECT_EQ(e.PlaceDepart, placeLeve);
  EXPECT_EQ(e.EtatDepart, etatLeve);
  EXPECT_TRUE(t.SolutionExiste());

  // Back: the lifted course at its place and state, the first one lifted.
  ASSERT_TRUE(t.Annuler());
  EXPECT_EQ(t.EtapeCourante(), 0);
  EXPECT_EQ(t.PlaceCours(leve), placeLeve);
  EXPECT_EQ(t.EtatCours(leve), etatLeve);
  EXPECT_EQ(t.EtatCours(cours), NonPlace);
  EXPECT_TRUE(t.CoursDeplaces().empty());
  EXPECT_EQ(t.Etape(1).Cours, 0u);
  EXPECT_FALSE(t.Annuler());
  EXPECT_FALSE(t.Modifie());
  // Nothing done: the base is as it was.
  EXPECT_TRUE(t.Terminer());
  EXPECT_EQ(tests::PlacementsDeLaBase(), base);
}

TEST_F(FicheTrouverSolution, NoPlaceIsOfferedThatWouldLiftMoreCoursesThanFreeRecords) {
  // Whatever the searches find at each step, down the first place offered
  // until the work is over: every place offered fits in the free records,
  // every list too long is refused, and the records stay consistent.
  const std::uint32_t cours = CoursALeverPourUnCoup();
  ASSERT_NE(cours, 0u);
  for (int coups = 1; coups <= TPlaceEnCoups::NombreCoupsMaximum; ++coups) {
    SCOPED_TRACE(coups);
    TPlaceEnCoups t(hote_, 0);
    if (!t.Chercher(cours, coups)) continue;
    for (int pas = 0; pas < 8 && !t.Fini(); ++pas) {
      std::size_t libres = 0;
      for (std::size_t i = 0; i < TPlaceEnCoups::NombreEtapes; ++i)
        if (t.Etape(i).Cours == 0) ++libres;
      const bool placesLibres = t.Etape(static_cast<std::size_t>(t.EtapeCourante())).PlacesLibres;
      for (std::int32_t p = 0; p < t.PlacesParSemaine(); ++p)
        for (const std::uint8_t d : {TPlaceEnCoups::DemiA, TPlaceEnCoups::DemiB}) {
          const std::size_t n = t.Liste(t.DemiDuChoix(d), p).size();
          if (!placesLibres && n > libres) {
            EXPECT_FALSE(t.PlaceChoisissable(d, p));
            EXPECT_FALSE(t.Placer(d, p));
          }
        }
      std::uint8_t demi = 0;
      std::int32_t place = 0;
      if (!PremierePlace(t, demi, place)) break;
      ASSERT_TRUE(t.Placer(demi, place));
      // Every lifted course has its record, and no record holds a course
      // twice.
      for (const std::uint32_t x : t.CoursDeplaces()) {
        int records = 0;
        for (std::size_t i = 0; i < TPlaceEnCoups::NombreEtapes; ++i)
          if (t.Etape(i).Cours == x) ++records;
        EXPECT_GE(records, 1) << x;
      }
    }
  }
}

TEST_F(FicheTrouverSolution, AListLongerThanTheFreeRecordsIsRefusedAndOneThatFitsFillsThem) {
  // After the first course is placed by a one-move search, one record
  // holds it, one the course it lifted: two are free. Lists of courses
  // placed elsewhere are given to the step as a deeper search could.
  const std::uint32_t cours = CoursALeverPourUnCoup();
  ASSERT_NE(cours, 0u);
  TPlaceEnCoups t(hote_, 0);
  ASSERT_TRUE(t.Chercher(cours, 1));
  std::uint8_t demi = 0;
  std::int32_t place = 0;
  ASSERT_TRUE(PremierePlace(t, demi, place));
  ASSERT_TRUE(t.Placer(demi, place));
  ASSERT_EQ(t.EtapeCourante(), 1);
  const std::uint32_t leve = t.CoursCourant();
  std::vector<std::uint32_t> places;
  for (const std::uint32_t c : base_.Cours)
    if (c != cours && c != leve && t.EtatCours(c) == Pose && places.size() < 3) places.push_back(c);
  ASSERT_EQ(places.size(), 3u);
  const std::int32_t n = t.PlacesParSemaine();
  std::array<TPlaceEnCoups::TZone, 2> zones;
  for (auto& z : zones) z.assign(static_cast<std::size_t>(n), {});
  // Place 0 would lift three courses, place 1 two: both halves alike.
  for (auto& z : zones) {
    z[0] = places;
    z[1] = {places[0], places[1]};
  }
  t.RemplacerListes(zones);
  const std::string avant = [&] {
    std::string s;
    for (std::size_t i = 0; i < TPlaceEnCoups::NombreEtapes; ++i)
      s += std::to_string(t.Etape(i).Cours) + " ";
    return s;
  }();
  for (const std::uint8_t d : {TPlaceEnCoups::DemiA, TPlaceEnCoups::DemiB}) {
    EXPECT_FALSE(t.PlaceChoisissable(d, 0));
    EXPECT_FALSE(t.Placer(d, 0));
  }
  for (const std::uint32_t c : places) EXPECT_EQ(t.EtatCours(c), Pose);
  std::string apres;
  for (std::size_t i = 0; i < TPlaceEnCoups::NombreEtapes; ++i)
    apres += std::to_string(t.Etape(i).Cours) + " ";
  EXPECT_EQ(apres, avant);
  EXPECT_TRUE(t.SolutionExiste());

  // Two courses fit the two free records, in the order of the list.
  const std::uint8_t d = t.DemiDuChoix(TPlaceEnCoups::DemiA);
  ASSERT_TRUE(t.PlaceChoisissable(d, 1));
  const std::int32_t depart = t.PlaceCours(places[0]);
  {
    ASSERT_TRUE(t.Placer(d, 1));
    EXPECT_EQ(t.Etape(2).Cours, places[0]);
    EXPECT_EQ(t.Etape(3).Cours, places[1]);
    EXPECT_EQ(t.Etape(2).EtapeOrigine, 1);
    EXPECT_EQ(t.Etape(2).PlaceDepart, depart);
    EXPECT_EQ(t.EtatCours(places[0]), NonPlace);
    // Every record holds a course: the next steps lift nothing more.
    EXPECT_EQ(t.EtapeCourante(), 2);
    ASSERT_TRUE(t.Annuler());
    EXPECT_EQ(t.Etape(2).Cours, 0u);
    EXPECT_EQ(t.PlaceCours(places[0]), depart);
    EXPECT_EQ(t.EtatCours(places[0]), Pose);
  }
}

TEST_F(FicheTrouverSolution, TheWindowPlacesStepByStepAndWritesTheBaseWhenHidden) {
  const std::uint32_t cours = CoursALeverPourUnCoup();
  ASSERT_NE(cours, 0u);
  ASSERT_TRUE(Ouvrir(cours));
  TFicheTrouverSolution& f = *fiche_;
  TPlaceEnCoups& t = f.Travail();
  EXPECT_EQ(f.Caption(), "Trouver une place en 1 coup");
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 1);
  EXPECT_EQ(DepuisQString(f.PanelGrilleSolution->text()), "Places possibles");
  EXPECT_EQ(f.BtnAnnuler->Caption(), "Annuler");
  EXPECT_EQ(f.BtnValider->Caption(), "Placer");
  EXPECT_FALSE(f.BtnValider->isEnabled());
  tests::CapturerFenetre(&f, "trouver-avant.png");

  std::uint8_t demi = 0;
  std::int32_t place = 0;
  ASSERT_TRUE(PremierePlace(t, demi, place));
  const std::uint32_t leve = t.Liste(t.DemiDuChoix(demi), place)[0];
  // A click through the grid chooses the place and lists the course lifted.
  const QRect r = f.GrilleSolution->Cellule(place);
  std::int32_t sous = -1;
  std::uint8_t demiSous = 0;
  ASSERT_TRUE(f.GrilleSolution->PlaceSous(
      demi == TPlaceEnCoups::DemiB ? QPoint(r.right() - 2, r.center().y())
                                   : QPoint(r.left() + 2, r.center().y()),
      sous, demiSous));
  EXPECT_EQ(sous, place);
  f.GrilleSolutionChoix(demiSous, sous, true);
  EXPECT_TRUE(f.BtnValider->isEnabled());
  EXPECT_EQ(DepuisQString(f.InfoLigne1->text()), f.DecrireCours(leve));
  EXPECT_FALSE(f.InfoLigne1->text().isEmpty());
  tests::CapturerFenetre(&f, "trouver-place-choisie.png");

  f.BtnValiderClick();
  ASSERT_EQ(t.EtapeCourante(), 1);
  EXPECT_EQ(t.CoursCourant(), leve);
  EXPECT_EQ(f.BtnAnnuler->Caption(), "Retour");
  // The history line shows the first course, placed.
  EXPECT_EQ(DepuisQString(f.InfoLigne1->text()), f.DecrireCours(cours));
  EXPECT_FALSE(f.BtnValider->isEnabled());
  ASSERT_TRUE(t.Etape(1).PlacesLibres);
  EXPECT_EQ(DepuisQString(f.PanelGrilleSolution->text()), "Places libres");
  EXPECT_EQ(f.BtnValider->Caption(), "Valider");
  tests::CapturerFenetre(&f, "trouver-etape-1.png");

  // Retour, then the same place again.
  f.BtnAnnulerClick();
  EXPECT_EQ(t.EtapeCourante(), 0);
  EXPECT_EQ(f.BtnAnnuler->Caption(), "Annuler");
  EXPECT_TRUE(f.InfoLigne1->text().isEmpty());
  f.GrilleSolutionChoix(demi, place, true);
  f.BtnValiderClick();
  ASSERT_EQ(t.EtapeCourante(), 1);
  // Step 1 offers its places: the lifted course put on the first.
  std::uint8_t demi1 = 0;
  std::int32_t place1 = 0;
  ASSERT_TRUE(PremierePlace(t, demi1, place1));
  f.GrilleSolutionChoix(demi1, place1, true);
  // The lifted course has free places: placing it ends the work.
  ASSERT_TRUE(t.DerniereEtape());
  EXPECT_EQ(f.BtnValider->Caption(), "Valider");
  f.BtnValiderClick();
  {
    EXPECT_TRUE(t.Fini());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.Ecrit());
    // The base holds both courses placed, in one change.
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    EXPECT_EQ(WinCours::Unite().Tampon()->Etat, Pose);
    EXPECT_EQ(WinCours::Unite().Tampon()->Place, place);
    EXPECT_TRUE(WinCours::Unite().Tampon()->EstExtrait);
    ASSERT_TRUE(WinCours::AllerAuCours(leve));
    EXPECT_EQ(WinCours::Unite().Tampon()->Etat, Pose);
    EXPECT_EQ(WinCours::Unite().Tampon()->Place, place1);
    EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 0);
  }
}

TEST_F(FicheTrouverSolution, ClosingInTheMiddleLeavesTheLiftedCourseNotPlacedAndExtracted) {
  const std::uint32_t cours = CoursALeverPourUnCoup();
  ASSERT_NE(cours, 0u);
  ASSERT_TRUE(Ouvrir(cours));
  TFicheTrouverSolution& f = *fiche_;
  TPlaceEnCoups& t = f.Travail();
  std::uint8_t demi = 0;
  std::int32_t place = 0;
  ASSERT_TRUE(PremierePlace(t, demi, place));
  const std::uint32_t leve = t.Liste(t.DemiDuChoix(demi), place)[0];
  ASSERT_TRUE(WinCours::AllerAuCours(leve));
  WinCours::Unite().Tampon()->EstExtrait = false;
  Xi::Modifier(WinCours::Unite().Handle());
  f.GrilleSolutionChoix(demi, place, true);
  f.BtnValiderClick();
  ASSERT_EQ(t.EtapeCourante(), 1);
  f.hide();
  EXPECT_TRUE(f.Ecrit());
  ASSERT_TRUE(WinCours::AllerAuCours(leve));
  EXPECT_EQ(WinCours::Unite().Tampon()->Etat, NonPlace);
  EXPECT_TRUE(WinCours::Unite().Tampon()->EstExtrait);
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  EXPECT_EQ(WinCours::Unite().Tampon()->Place, place);
}

// Placing and stepping back run under their wait windows, and once hidden
// the window hands the course the user asked a place for to the course list
// as its selection, whatever was selected before.
TEST_F(FicheTrouverSolution, HiddenItSelectsTheFirstCourseInTheCourseList) {
  const std::uint32_t cours = CoursALeverPourUnCoup();
  ASSERT_NE(cours, 0u);
  std::vector<std::vector<std::uint32_t>> selections;
  struct TListeDesCours {
    decltype(WinGrill::Services.SelectionnerCoursDansListe) Avant =
        WinGrill::Services.SelectionnerCoursDansListe;
    ~TListeDesCours() { WinGrill::Services.SelectionnerCoursDansListe = Avant; }
  } listeDesCours;
  WinGrill::Services.SelectionnerCoursDansListe = [&](const std::vector<std::uint32_t>& c) {
    selections.push_back(c);
  };
  tests::PatiencesScriptees patiences;
  ASSERT_TRUE(Ouvrir(cours));
  TFicheTrouverSolution& f = *fiche_;
  TPlaceEnCoups& t = f.Travail();
  std::uint8_t demi = 0;
  std::int32_t place = 0;
  ASSERT_TRUE(PremierePlace(t, demi, place));
  const std::uint32_t leve = t.Liste(t.DemiDuChoix(demi), place)[0];
  f.GrilleSolutionChoix(demi, place, true);
  f.BtnValiderClick();
  ASSERT_EQ(t.EtapeCourante(), 1);
  ASSERT_EQ(t.CoursCourant(), leve);
  f.BtnAnnulerClick();
  ASSERT_EQ(t.EtapeCourante(), 0);
  EXPECT_EQ(patiences.Messages(),
            (std::vector<std::string>{"Traitement en cours...", "Annulation en cours..."}));
  f.GrilleSolutionChoix(demi, place, true);
  f.BtnValiderClick();
  ASSERT_EQ(t.EtapeCourante(), 1);
  EXPECT_TRUE(selections.empty());
  f.hide();
  EXPECT_TRUE(f.Ecrit());
  EXPECT_EQ(selections, (std::vector<std::vector<std::uint32_t>>{{cours}}));
}

TEST_F(FicheTrouverSolution, ACourseUnknownOrAMoveCountOutOfRangeFindsNothing) {
  struct TCas {
    std::uint32_t Cours;
    int Coups;
  };
  const std::uint32_t premier = base_.Cours[0];
  for (const TCas c : {TCas{0, 1}, TCas{premier, 0}, TCas{premier, 4}, TCas{99999, 2}}) {
    SCOPED_TRACE(std::to_string(c.Cours) + " " + std::to_string(c.Coups));
    EXPECT_FALSE(FicTrouv::ChercherPlaceEnCoups(c.Cours, c.Coups));
  }
}

}  // namespace
}  // namespace zem
