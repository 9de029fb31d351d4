// The place-and-arrange window on screen over a generated collège placed by
// a run, whose first course can go nowhere: a course put at the place of
// another course of its class, that course moved out of its way; a place
// where the course would run past the end of the day refused, every course
// left where it was; an interruption
// answered no then yes; the options written back; the course sheet, hidden
// while the window stands, showing the course placed or coming back as it
// was. With ZEM_CAPTURES naming
// a folder, pictures of the window before, during and after are written
// there.

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>
#include <string>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "calendar/SemainesEvaluees.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/control/windows/FicPlace.h"
#include "solver/control/windows/FicSolut.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/placement/HoteMoteur.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem {
namespace {

class FichePlacerEtAmenager : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40, 1);
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    FicSolut::DefinirRaisonsIgnorees(0);
    tests::PlacerCollege();
    autre_ = std::make_unique<QWidget>();
    autre_->show();
    // A course sheet that only says whether it is shown.
    WinRubri::Fiche.Coin = [this](int&, int&) { return ficheVisible_; };
    WinRubri::Fiche.Masquer = [this] { ficheVisible_ = false; };
    WinRubri::Fiche.Actualiser = [this](TSelectionCours& s, bool avecCours) {
      if (WinRubri::AffichageSelectionAFaire) ficheVisible_ = s.Cours.Nombre != 0 || !avecCours;
      WinRubri::AffichageSelectionAFaire = false;
    };
  }
  void TearDown() override {
    WinRubri::Fiche = {};
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    Noyau::DefinirAvantTraiterMessages(nullptr);
    fiche_.reset();
    autre_.reset();
    generateur::LibererCollege();
  }
  TFichePlacerEtAmenager& Ouvrir(std::uint32_t cours, std::int32_t place, std::uint8_t semaine) {
    fiche_ = std::make_unique<TFichePlacerEtAmenager>();
    fiche_->Cours = cours;
    fiche_->Place = place;
    fiche_->TypeSemaine = semaine;
    fiche_->show();
    return *fiche_;
  }
  // A placed course of every week, and the place of another course of
  // every week holding one of its resources.
  bool CoursEtPlaceOccupee(std::uint32_t& cours, std::int32_t& place, std::uint32_t& gene) {
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    for (const std::uint32_t c : base_.Cours) {
      if (!m.EstCours(c) || m.Etat[c] != Pose || m.Periode[c] != SemaineAB) continue;
      for (const std::uint32_t d : base_.Cours) {
        if (d == c || !m.EstCours(d) || m.Etat[d] != Pose || m.Periode[d] != SemaineAB ||
            m.Duree[d] != m.Duree[c] || m.Place[d] / m.Geometrie.PlacesParJour ==
                                             m.Place[c] / m.Geometrie.PlacesParJour)
          continue;
        bool commun = false;
        for (const std::uint32_t l : m.LiensDuCours(c))
          for (const std::uint32_t k : m.LiensDuCours(d))
            commun = commun || (m.LienGenre[l] == m.LienGenre[k] &&
                                m.LienRessource[l] == m.LienRessource[k]);
        if (!commun) continue;
        cours = c;
        place = m.Place[d];
        gene = d;
        return true;
      }
    }
    return false;
  }

  generateur::TBaseGeneree base_;
  std::unique_ptr<QWidget> autre_;
  std::unique_ptr<TFichePlacerEtAmenager> fiche_;
  tests::ReponsesScriptees reponses_;
  bool ficheVisible_ = false;
};

TEST_F(FichePlacerEtAmenager, ACourseTakesThePlaceAskedAndTheCourseInTheWayMoves) {
  std::uint32_t cours = 0, gene = 0;
  std::int32_t place = 0;
  ASSERT_TRUE(CoursEtPlaceOccupee(cours, place, gene));
  FicSolut::DefinirRaisonsIgnorees(RaisonSeule(30));
  ficheVisible_ = false;
  TFichePlacerEtAmenager& f = Ouvrir(cours, place, SemaineAB);
  EXPECT_EQ(f.Caption(), "Placer et aménager");
  // The options show the set kept; nothing else changes the base meanwhile.
  EXPECT_TRUE(f.CheckSurIndispProf->Checked());
  EXPECT_FALSE(f.CheckSurIndispSalle->Checked());
  EXPECT_FALSE(autre_->isEnabled());
  EXPECT_FALSE(f.LabelInfos->isVisible());
  EXPECT_EQ(f.Jauge1->Value(), 0);
  tests::CapturerFenetre(&f, "placer-avant.png");

  f.CheckSurIndispProf->SetChecked(false);
  f.CheckSurIndispClasse->SetChecked(true);
  bool vu = false;
  Noyau::DefinirAvantTraiterMessages([&] {
    if (vu) return;
    vu = true;
    EXPECT_TRUE(f.PlacementEnCours);
    EXPECT_FALSE(f.BtnLancer->isEnabled());
    EXPECT_EQ(f.BtnAnnuler->Caption(), "Interrompre");
    EXPECT_FALSE(f.CheckSurIndispCours->isEnabled());
    EXPECT_EQ(DepuisQString(f.LabelPasse->text()), "1er niveau de recherche");
    EXPECT_FALSE(f.FormCloseQuery());
    tests::CapturerFenetre(&f, "placer-en-cours.png");
  });
  f.BtnLancerClick();
  EXPECT_TRUE(vu);
  EXPECT_EQ(FicSolut::RaisonsIgnorees(), RaisonSeule(29));
  ASSERT_TRUE(FicPlace::PlacementEffectue);
  EXPECT_FALSE(f.PlacementEnCours);
  EXPECT_FALSE(f.BtnLancer->isEnabled());
  EXPECT_EQ(f.BtnAnnuler->Caption(), "Fermer");
  EXPECT_EQ(DepuisQString(f.LabelInfos->text()), "\nLe cours a été placé.");
  EXPECT_EQ(f.Jauge1->Value(), f.Jauge1->MaxValue());
  tests::CapturerFenetre(&f, "placer-apres.png");
  // The base holds the course at the place asked, and the other elsewhere.
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  EXPECT_EQ(WinCours::Unite().Tampon()->Place, place);
  EXPECT_TRUE(WinCours::EstPlace(WinCours::Unite().Tampon()->Etat));
  ASSERT_TRUE(WinCours::AllerAuCours(gene));
  EXPECT_NE(WinCours::Unite().Tampon()->Place, place);
  f.BtnAnnulerClick();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(autre_->isEnabled());
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 0);
  // The course placed is the one selection, and the sheet, hidden when the
  // window came, shows it.
  const TSelectionCours& s = WinRubri::SelectionCourante();
  ASSERT_EQ(s.Cours.Nombre, 1u);
  EXPECT_EQ(s.Cours.Elements[0], cours);
  EXPECT_TRUE(ficheVisible_);
}

TEST_F(FichePlacerEtAmenager, APlaceWhereTheCourseRunsPastTheDayIsRefusedAndNothingMoves) {
  // A course longer than one place asked at the last place of a day: it
  // cannot fit there, whatever moves.
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  std::uint32_t cours = 0;
  for (const std::uint32_t c : base_.Cours)
    if (cours == 0 && m.EstCours(c) && m.Etat[c] == Pose && m.Duree[c] > 1) cours = c;
  ASSERT_NE(cours, 0u);
  const std::string avant = tests::PlacementsDeLaBase();
  WinRubri::AjouterCoursASelection(cours, false, WinRubri::SelectionCourante(),
                                   WinPeriode::AnneeComplete);
  ficheVisible_ = true;
  TFichePlacerEtAmenager& f = Ouvrir(cours, m.Geometrie.PlacesParJour - 1, SemaineAB);
  EXPECT_FALSE(ficheVisible_);
  f.BtnLancerClick();
  EXPECT_FALSE(FicPlace::PlacementEffectue);
  EXPECT_TRUE(f.BtnLancer->isEnabled());
  EXPECT_EQ(f.BtnAnnuler->Caption(), "Annuler");
  EXPECT_EQ(DepuisQString(f.LabelInfos->text()),
            "\nAucune solution n'a été trouvée.\nAucun cours n'a été déplacé.");
  EXPECT_TRUE(f.CheckSurIndispCours->isEnabled());
  EXPECT_EQ(f.Jauge1->Value(), 0);
  EXPECT_EQ(tests::PlacementsDeLaBase(), avant);
  // No option ticked: every optional unavailability is respected.
  EXPECT_EQ(FicSolut::RaisonsIgnorees(), 0u);
  // Closed without placing: the sheet comes back as it was, shown or not.
  f.BtnAnnulerClick();
  EXPECT_TRUE(ficheVisible_);
  ficheVisible_ = false;
  Ouvrir(cours, m.Geometrie.PlacesParJour - 1, SemaineAB).BtnAnnulerClick();
  EXPECT_FALSE(ficheVisible_);
}

TEST_F(FichePlacerEtAmenager, AnInterruptionStopsTheSearchOnlyWhenConfirmed) {
  std::uint32_t cours = 0, gene = 0;
  std::int32_t place = 0;
  ASSERT_TRUE(CoursEtPlaceOccupee(cours, place, gene));
  const std::string avant = tests::PlacementsDeLaBase();
  TFichePlacerEtAmenager& f = Ouvrir(cours, place, SemaineAB);
  reponses_.Repondre(mrNo).Repondre(mrYes);
  int tours = 0;
  bool encoreApresNon = false;
  Noyau::DefinirAvantTraiterMessages([&] {
    ++tours;
    if (tours == 1) {
      f.BtnAnnulerClick();
      encoreApresNon = f.PlacementEnCours && f.isVisible();
    } else if (tours == 2) {
      f.BtnAnnulerClick();
    }
  });
  f.BtnLancerClick();
  EXPECT_TRUE(encoreApresNon);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Voulez-vous vraiment interrompre la recherche ?");
  EXPECT_FALSE(FicPlace::PlacementEffectue);
  EXPECT_EQ(DepuisQString(f.LabelInfos->text()),
            "\nLa recherche a été interrompue : aucun cours n'a été déplacé.");
  EXPECT_TRUE(f.BtnLancer->isEnabled());
  EXPECT_EQ(tests::PlacementsDeLaBase(), avant);
}

// While a search runs, the window painted brings back the main window it
// stands over when it was minimised; idle, it leaves it minimised.
TEST_F(FichePlacerEtAmenager, ASearchInProgressBringsBackAMinimisedMainWindow) {
  for (const bool enCours : {true, false}) {
    SCOPED_TRACE(enCours);
    QWidget principale;
    principale.show();
    TFichePlacerEtAmenager f(&principale);
    f.Cours = base_.Cours[0];
    f.show();
    principale.showMinimized();
    ASSERT_TRUE(principale.isMinimized());
    f.PlacementEnCours = enCours;
    f.grab();
    EXPECT_EQ(principale.isMinimized(), !enCours);
    f.PlacementEnCours = false;
  }
}

}  // namespace
}  // namespace zem
