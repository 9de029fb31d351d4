// The unavailability grid of a coherence failure over a generated collège:
// the chooser by the resources involved (those without unavailabilities
// dropped), the combined view read only, strokes in the A weeks, the B weeks
// or every week written into the availability table (and undone by a
// journal), a stroke that erases, one that came back to its start, and a
// course's own unavailabilities. With ZEM_CAPTURES naming a folder, pictures
// of the grid are written there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>

#include <memory>
#include <string>
#include <vector>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "solver/coherence/windows/FicCoherenceBase.h"
#include "solver/coherence/windows/FicCoherenceVariable.h"
#include "solver/coherence/windows/FicIndisponibilites.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {
namespace {

namespace D = WinDisponibilite;

struct TOptions : IOptionsEditionIndisponibilites {
  std::uint8_t Genre = 2, Q = 2;
  std::uint8_t GenreIndisponibilite() const override { return Genre; }
  void SetGenreIndisponibilite(std::uint8_t g) override { Genre = g; }
  std::uint8_t Quinzaine() const override { return Q; }
  void SetQuinzaine(std::uint8_t q) override { Q = q; }
};

int PremiereSemaine(const TypeDomaineHebdomadaire& w) {
  for (int s = 1; s <= 52; ++s)
    if (w.Contient(s)) return s;
  return 0;
}

class GrilleIndisponibilites : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40);
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    affichees_ = WinDomaine::SemainesSelectionnees;
    WinDomaine::SemainesSelectionnees = infos.SemainesQ1 + infos.SemainesQ2;
    annee_ = TFormIndisponibilites::SemainesAffichees(0);
    semaineA_ = PremiereSemaine(TFormIndisponibilites::SemainesAffichees(1));
    semaineB_ = PremiereSemaine(TFormIndisponibilites::SemainesAffichees(2));
    ASSERT_NE(semaineA_, 0);
    ASSERT_NE(semaineB_, 0);
    ppj_ = WinPreference::InfosBaseCourante().PlacesParJour;
    // A teacher with a hard unavailability on the first place of day 0, one
    // without any.
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Durand <b>", ""));
    professeur_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(D::AjouterDisponibilite(D::GenreArticleDeGenreRessource(GenreProfesseur),
                                        professeur_, D::GD_IndisponibiliteDure, 0, 0, annee_));
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Libre", ""));
    libre_ = WinProfesseur::Unite().NumeroCourant();
  }
  void TearDown() override {
    WinDomaine::SemainesSelectionnees = affichees_;
    generateur::LibererCollege();
  }
  // The flag the teacher's records give a place of a day in a week.
  std::uint32_t Drapeau(int semaine, int jour, int place) const {
    return D::DrapeauDisponibiliteRessource(GenreProfesseur, professeur_, semaine,
                                            static_cast<std::uint32_t>(jour * ppj_ + place));
  }
  // A one-place course of the teacher every week (0 when it failed).
  std::uint32_t Cours() {
    if (!WinCours::CreerCours(WinCours::Enseignement, base_.Matieres.at(0),
                              WinPonderation::NumeroPonderationParDefaut()))
      return 0;
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    if (!generateur::CompleterNouveauCours(1)) return 0;
    TCours& fiche = *WinCours::Unite().Tampon();
    fiche.Periode = WinFrequence::SemaineAB;
    fiche.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 52);
    if (!Xi::Modifier(WinCours::Unite().Handle()) ||
        !WinRelationCoursRessource::CreerRelation(c, professeur_, GenreProfesseur,
                                                  TypeDomaineHebdomadaire::Intervalle(1, 52)))
      return 0;
    return c;
  }
  static void Trace(TFormIndisponibilites& f, std::vector<TListCoord> cellules) {
    f.SourisBas(Qt::LeftButton, Qt::NoModifier, cellules.front());
    for (const TListCoord& c : cellules) f.SourisDeplacee(Qt::LeftButton, Qt::NoModifier, c);
    f.SourisHaut();
  }

  generateur::TBaseGeneree base_;
  TypeDomaineHebdomadaire affichees_, annee_;
  int semaineA_ = 0, semaineB_ = 0, ppj_ = 1;
  std::uint32_t professeur_ = 0, libre_ = 0;
  TOptions options_;
};

TEST_F(GrilleIndisponibilites, TheChooserFollowsTheResourcesThatHoldUnavailabilities) {
  // The teacher alone has none in the weeks: dropped, nothing to edit.
  {
    TFormIndisponibilites f(GenreProfesseur, options_, annee_, 0, 1, libre_);
    EXPECT_TRUE(f.RessourcesRetirees());
    EXPECT_TRUE(f.Ressources()[GenreProfesseur].empty());
    ASSERT_NE(f.ComboChoix, nullptr);
    EXPECT_EQ(f.ComboChoix->count(), 1);
    EXPECT_EQ(DepuisQString(f.ComboChoix->itemText(0)), "Indisponibilités combinées");
    EXPECT_EQ(f.LireSelection(), (std::pair<std::uint8_t, std::uint32_t>{1, 0}));
    Trace(f, {{0, 1}});
    EXPECT_EQ(Drapeau(semaineA_, 0, 1), 0u);
  }
  // A pair that keeps one: its name as the title, the grid on it.
  {
    TFormIndisponibilites f(GenreProfesseur, options_, annee_, libre_, GenreProfesseur,
                            professeur_);
    EXPECT_TRUE(f.RessourcesRetirees());
    ASSERT_NE(f.TitreChoix, nullptr);
    EXPECT_EQ(DepuisQString(f.TitreChoix->text()), "Durand <b>");
    EXPECT_EQ(f.LireSelection(), (std::pair<std::uint8_t, std::uint32_t>{GenreProfesseur,
                                                                          professeur_}));
    EXPECT_TRUE(f.BtnIndisponibilites->isEnabled());
  }
  // Two resources: both checked show them together, read only; one box
  // always stays checked.
  {
    const std::uint32_t classe = base_.Classes.at(0);
    ASSERT_TRUE(D::AjouterDisponibilite(D::GenreArticleDeGenreRessource(GenreClasse), classe,
                                        D::GD_IndisponibiliteSouple, 1, 1, annee_));
    TFormIndisponibilites f(GenreProfesseur, options_, annee_, classe, GenreClasse, professeur_);
    EXPECT_FALSE(f.RessourcesRetirees());
    ASSERT_NE(f.CasesChoix[0], nullptr);
    EXPECT_TRUE(f.CasesChoix[0]->Checked());
    EXPECT_TRUE(f.CasesChoix[1]->Checked());
    EXPECT_EQ(f.LireSelection(), (std::pair<std::uint8_t, std::uint32_t>{1, 0}));
    EXPECT_FALSE(f.BtnIndisponibilites->isEnabled());
    // Both flags in the combined view.
    const TOccupation& o = f.Occupation();
    EXPECT_NE(o.A.at(0) & Cellule::Bit30, 0u);
    EXPECT_NE(o.A.at(1) & Cellule::Bit29, 0u);
    Trace(f, {{0, 2}});
    EXPECT_EQ(Drapeau(semaineA_, 0, 2), 0u);
    // Classes come first: the second box is the teacher.
    f.CasesChoix[0]->SetChecked(false);
    EXPECT_EQ(f.LireSelection(), (std::pair<std::uint8_t, std::uint32_t>{GenreProfesseur,
                                                                          professeur_}));
    f.CasesChoix[1]->SetChecked(false);
    EXPECT_TRUE(f.CasesChoix[0]->Checked());
    EXPECT_EQ(f.LireSelection(), (std::pair<std::uint8_t, std::uint32_t>{GenreClasse, classe}));
  }
}

TEST_F(GrilleIndisponibilites, AStrokeWritesTheRectangleInTheWeeksChosen) {
  struct TCas {
    std::uint8_t Quinzaine;
    std::uint8_t Genre;
    bool EnA, EnB;
  };
  const TCas cas[] = {
      {0, 2, true, false},
      {1, 2, false, true},
      {2, 2, true, true},
      {2, 1, true, true},
  };
  for (const TCas& c : cas) {
    options_.Q = c.Quinzaine;
    options_.Genre = c.Genre;
    TFormIndisponibilites f(GenreProfesseur, options_, annee_, 0, 1, professeur_);
    const std::uint32_t attendu = c.Genre == 2 ? Cellule::Bit30 : Cellule::Bit29;
    {
      Xi::TJournal journal;
      // From (day 1, place 3) to (day 3, place 1), by way of day 2.
      Trace(f, {{1, 3}, {2, 2}, {3, 1}});
      for (int j = 1; j <= 3; ++j)
        for (int p = 1; p <= 3; ++p) {
          EXPECT_EQ(Drapeau(semaineA_, j, p), c.EnA ? attendu : 0u)
              << int(c.Quinzaine) << " " << j << " " << p;
          EXPECT_EQ(Drapeau(semaineB_, j, p), c.EnB ? attendu : 0u)
              << int(c.Quinzaine) << " " << j << " " << p;
        }
      // Outside the rectangle nothing moved; the grid shows the stroke.
      EXPECT_EQ(Drapeau(semaineA_, 1, 4), 0u);
      EXPECT_EQ(Drapeau(semaineA_, 4, 1), 0u);
      const std::uint32_t montre = f.Occupation().A.at(static_cast<std::size_t>(2 * ppj_ + 2));
      EXPECT_EQ((montre & attendu) != 0, c.EnA) << int(c.Quinzaine);
      EXPECT_TRUE(generateur::TablesIncorrectes().empty());
      journal.Annuler();
    }
    EXPECT_EQ(Drapeau(semaineA_, 2, 2), 0u);
    EXPECT_EQ(Drapeau(semaineB_, 2, 2), 0u);
    EXPECT_EQ(Drapeau(semaineA_, 0, 0), Cellule::Bit30);
  }
}

TEST_F(GrilleIndisponibilites, AStrokeStartedOnTheBrushErasesAndOneBackOnItsStartWritesNothing) {
  TFormIndisponibilites f(GenreProfesseur, options_, annee_, 0, 1, professeur_);
  f.SkinGroupBoxIndispos->resize(320, 300);
  tests::CapturerFenetre(f.SkinGroupBoxIndispos, "indisponibilites-professeur.png");
  // Started on the unavailable place: the whole stroke erases, over cells
  // that never had it too.
  Trace(f, {{0, 0}, {0, 2}});
  for (int p = 0; p <= 2; ++p) EXPECT_EQ(Drapeau(semaineA_, 0, p), 0u) << p;
  // Out and back to the start cell: nothing stored.
  Trace(f, {{1, 1}, {2, 2}, {1, 1}});
  EXPECT_EQ(Drapeau(semaineA_, 1, 1), 0u);
  EXPECT_EQ(Drapeau(semaineA_, 2, 2), 0u);
  // Another button or a modifier starts nothing.
  f.SourisBas(Qt::RightButton, Qt::NoModifier, {1, 1});
  EXPECT_FALSE(f.EnCoursDeTrace());
  f.SourisBas(Qt::LeftButton, Qt::ShiftModifier, {1, 1});
  EXPECT_FALSE(f.EnCoursDeTrace());
  // The brushes and the weeks are the owner's.
  f.BtnOptionnellesClick();
  EXPECT_EQ(options_.Genre, 1);
  // A click on a brush's caption chooses it as its button does.
  QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f.LabelIndispoDure, &relache);
  EXPECT_EQ(options_.Genre, 2);
  EXPECT_TRUE(f.BtnIndisponibilites->EstEnfonce());
  f.BtnOptionnellesClick();
  f.SkinRadioButtonQ2->SetChecked(true);
  EXPECT_EQ(options_.Q, 1);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
}

// An unavailability recorded over every week of the calendar, erased over
// the weeks shown (the school year's), is gone from them and leaves no
// record of the weeks beyond the year alone.
TEST_F(GrilleIndisponibilites, ErasingAWholeCalendarUnavailabilityLeavesNoRecordBeyondTheYear) {
  ASSERT_FALSE(annee_ == TypeDomaineHebdomadaire::Intervalle(1, 52)) << "a year shorter than 52 weeks";
  ASSERT_TRUE(D::AjouterDisponibilite(D::GenreArticleDeGenreRessource(GenreProfesseur), professeur_,
                                      D::GD_IndisponibiliteDure, 2 * static_cast<std::uint32_t>(ppj_),
                                      2 * static_cast<std::uint32_t>(ppj_) + 3,
                                      TypeDomaineHebdomadaire::Intervalle(1, 52)));
  TFormIndisponibilites f(GenreProfesseur, options_, annee_, 0, 1, professeur_);
  Trace(f, {{2, 1}, {2, 2}});
  for (int p = 0; p <= 3; ++p) {
    const std::uint32_t attendu = p == 1 || p == 2 ? 0u : Cellule::Bit30;
    EXPECT_EQ(Drapeau(semaineA_, 2, p), attendu) << p;
    EXPECT_EQ(Drapeau(semaineB_, 2, p), attendu) << p;
  }
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
}

TEST_F(GrilleIndisponibilites, TheCourseViewWritesTheCoursesOwnUnavailabilities) {
  const std::uint32_t cours = Cours();
  ASSERT_NE(cours, 0u);
  options_.Q = 0;
  TFormIndisponibilites f(1, options_, annee_, std::vector<std::uint32_t>{}, 1, cours);
  EXPECT_EQ(f.Ressources()[GenreProfesseur], std::vector<std::uint32_t>{professeur_});
  // The course and its one teacher: two boxes, the course checked.
  ASSERT_NE(f.CasesChoix[0], nullptr);
  EXPECT_EQ(DepuisQString(f.CasesChoix[0]->text()), "Cours");
  EXPECT_TRUE(f.CasesChoix[0]->Checked());
  EXPECT_FALSE(f.CasesChoix[1]->Checked());
  // A course's unavailabilities hold over every week.
  EXPECT_EQ(options_.Q, 2);
  EXPECT_FALSE(f.BtnIndisponibilites->isEnabled());
  f.SkinGroupBoxIndispos->resize(320, 300);
  Trace(f, {{2, 1}, {2, 2}});
  const auto indisponible = [&](int jour, int place) {
    bool r = false;
    WinCours::Unite().AppliquerA(cours, [&] {
      r = D::EstPlaceIndisponibleDureCoursCourant(static_cast<std::uint32_t>(jour * ppj_ + place));
      return true;
    });
    return r;
  };
  EXPECT_TRUE(indisponible(2, 1));
  EXPECT_TRUE(indisponible(2, 2));
  EXPECT_FALSE(indisponible(2, 3));
  tests::CapturerFenetre(f.SkinGroupBoxIndispos, "indisponibilites-cours.png");
  // Checking the teacher leaves the course.
  f.CasesChoix[1]->SetChecked(true);
  EXPECT_FALSE(f.CasesChoix[0]->Checked());
  EXPECT_EQ(f.LireSelection(), (std::pair<std::uint8_t, std::uint32_t>{GenreProfesseur,
                                                                        professeur_}));
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
}

TEST_F(GrilleIndisponibilites, TheVariablesFormLendsTheGridForEachFailure) {
  TFormCoherenceVariable v;
  QWidget zone;
  zone.resize(700, 260);
  v.Initialiser(GenreProfesseur, professeur_, 1, 0, annee_, {}, 1);
  TFormIndisponibilites* f = v.FicheIndisponibilites();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(v.AfficherIndisponibilites(&zone, nullptr), f->SkinGroupBoxIndispos);
  EXPECT_EQ(f->SkinGroupBoxIndispos->parentWidget(), &zone);
  // The brush chosen outlasts the failure.
  f->BtnOptionnellesClick();
  v.Reprendre();
  v.Initialiser(GenreProfesseur, professeur_, 1, 0, annee_, {}, 1);
  EXPECT_EQ(v.GenreIndisponibilite(), 1);
  EXPECT_TRUE(v.FicheIndisponibilites()->BtnOptionnelles->EstEnfonce());
}

TEST_F(GrilleIndisponibilites, TheWizardLendsTheGridAndAStrokeInItMendsTheFailure) {
  FicCoherenceBase::EtapesDecochees = 0;
  FicCoherenceBase::HauteurFiche = 0;
  FicCoherenceBase::LargeurFiche = 0;
  // The teacher unavailable every place of the week but the first, with two
  // one-place courses.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const auto places = static_cast<std::uint32_t>(infos.JoursParSemaine * ppj_);
  ASSERT_TRUE(D::AjouterDisponibilite(D::GenreArticleDeGenreRessource(GenreProfesseur),
                                      professeur_, D::GD_IndisponibiliteDure, 1, places - 1,
                                      annee_));
  ASSERT_TRUE(D::RetirerDisponibilite(D::GenreArticleDeGenreRessource(GenreProfesseur),
                                      professeur_, D::GD_IndisponibiliteDure, 0, 0, annee_));
  for (int i = 0; i < 2; ++i) ASSERT_NE(Cours(), 0u);
  auto f = std::make_unique<TFormCoherenceBase>();
  f->show();
  f->SkinButtonSuiteClick();
  ASSERT_NE(f->Interpretation(), nullptr);
  ASSERT_EQ(f->Interpretation()->Ressource(), professeur_);
  ASSERT_NE(f->FicheVariables(), nullptr);
  TFormIndisponibilites* g = f->FicheVariables()->FicheIndisponibilites();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->SkinGroupBoxIndispos->parentWidget(), f->SkinScrollBoxVariable->widget());
  EXPECT_TRUE(g->SkinGroupBoxIndispos->isVisible());
  EXPECT_EQ(g->SkinGroupBoxIndispos->width(), 300);
  // The box stands whole in the area's view, and its grid shows every place
  // of the day.
  const QWidget* vue = f->SkinScrollBoxVariable->viewport();
  EXPECT_LE(g->SkinGroupBoxIndispos->height(), vue->height());
  const TXeCustomGrille* grille = g->GrilleRessource;
  EXPECT_EQ(grille->RowCount(), ppj_);
  EXPECT_LE(grille->GetEpaisseurTitreColonnes() + grille->RowCount() * grille->RowHeight(),
            grille->height());
  EXPECT_LE(grille->geometry().bottom(), g->SkinGroupBoxIndispos->height());
  tests::CapturerFenetre(f.get(), "analyseur-indisponibilites.png");
  // The first morning of day 1 freed on the grid, every week: the check
  // passes.
  Trace(*g, {{1, 0}, {1, 1}});
  EXPECT_EQ(Drapeau(semaineA_, 1, 0), 0u);
  EXPECT_EQ(Drapeau(semaineB_, 1, 1), 0u);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
  f->SkinButtonReverifierClick();
  EXPECT_EQ(DepuisQString(f->LabelProbleme->text()), "Le problème a été résolu");
  tests::CapturerFenetre(f.get(), "analyseur-indisponibilites-corrige.png");
}

}  // namespace
}  // namespace zem
