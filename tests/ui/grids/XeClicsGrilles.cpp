// What a user's clicks and drags on a zoom grid bring: a course clicked is
// brought into view; clicked again, the grid shows the weeks of that course
// and, for a child course, its parent becomes the selected course (a parent
// with volatile children evaluated under a wait window); the numbered
// buttons of a block of several courses choose the course it shows; a week
// half or a duration dragged, or a block dropped, asks first when the
// course has weeks outside those the grid shows, naming the period. And a
// day grid sized from the layout of the council sessions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "EcoleGrilles.h"
#include "GrilleDeDupont.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "framework/Traduction.h"
#include "ui/grids/WinGrillEvaluation.h"

namespace zem::tests {
namespace {

// The visible shape of a course block holding the course, on any grid.
TBlocShape* FormeDuCours(const TGrilleZoom& g, std::uint32_t cours) {
  for (TBlocShape* s : g.PanneauCellules()->findChildren<TBlocShape*>())
    if (s->isVisible() && s->Bloc() && s->Bloc() != g.BlocCourant() &&
        s->Bloc() != g.BlocFantome() && s->Bloc()->PositionCours(cours) > 0)
      return s;
  return nullptr;
}

// The base's first semester and second semester (a calendar of two
// semesters), their weeks.
struct Semestres {
  TypeDomaineHebdomadaire S1, S2;
  std::string NomS1;
  Semestres() {
    EXPECT_TRUE(WinCalendrier::CreerCalendrier("Semestres", WinCalendrier::ModeleSemestriel, 1));
    const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
    EXPECT_TRUE(WinPeriode::CreerPeriodesSemestrielles(c));
    std::vector<std::uint32_t> periodes;
    WinPeriode::ParcourirPeriodesDuCalendrier(
        c,
        [&] {
          periodes.push_back(WinPeriode::Unite().NumeroCourant());
          return false;
        },
        false, true);
    EXPECT_EQ(periodes.size(), 2u);
    if (periodes.size() < 2) return;
    S1 = WinPeriode::DomaineDeLaPeriode(periodes[0]);
    S2 = WinPeriode::DomaineDeLaPeriode(periodes[1]);
    if (S2.Contient(1)) std::swap(S1, S2), std::swap(periodes[0], periodes[1]);
    NomS1 = WinPeriode::LibellePeriode(periodes[0]);
  }
};

// The course given weeks of its own and placed on them.
void Semaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int32_t place,
              std::uint8_t semaine) {
  ASSERT_TRUE(C::AllerAuCours(cours));
  ASSERT_TRUE(C::ModifierDomainePotentielCoursCourant(semaines));
  ASSERT_TRUE(C::AllerAuCours(cours));
  C::PlacerCoursCourant(C::Pose, C::Unite().Tampon()->EstExtrait, semaines, semaine, place);
}

// A drag of an edge of a shape: hovered (the cursor tells the edge), pressed,
// moved, released, in the cell panel's pixels.
void GlisserBord(QWidget* forme, QPoint depart, QPoint arrivee) {
  QMouseEvent survol(QEvent::MouseMove, QPointF(depart), QPointF(forme->mapToGlobal(depart)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(forme, &survol);
  Presser(forme, depart);
  Deplacer(forme, arrivee);
  Relacher(forme, arrivee);
}

// ---------------------------------------------------------------------------

// Clicked, a course whose block runs past the last place a grid shows (a
// grid showing eight places of its day at a time) is brought into view:
// the grid scrolls down to its last place, and the blocks follow.
TEST(ClicsGrilles, AClickedCourseIsBroughtIntoView) {
  GrilleDeDupont d;
  d.Grille->SetVisibleRow(8);
  d.Grille->MettreEnPage();
  QApplication::processEvents();
  // Z starts on the last place in view on Thursday and runs three places on.
  const std::uint32_t z = d.Cours(d.Maths, 3, AB, {{L::Professeur, d.Dupont}}, 60 + 7);
  WinGrill::ActualiserCoursDansGrilles(z, true);
  QApplication::processEvents();
  ASSERT_EQ(d.Grille->GetCoinHautGauche().Y, 0);
  TBlocShape* forme = FormeDe(d, z);
  ASSERT_NE(forme, nullptr);
  Cliquer(forme, QPoint(forme->width() / 2, 3));
  EXPECT_EQ(d.Grille->CoursSelectionnes(), std::vector<std::uint32_t>{z});
  EXPECT_EQ(d.Grille->GetCoinHautGauche().Y, 2) << "scrolled down to its last place";
  QApplication::processEvents();
  forme = FormeDe(d, z);
  ASSERT_NE(forme, nullptr);
  EXPECT_TRUE(d.Grille->PanneauCellules()->rect().contains(forme->geometry()))
      << "its block follows the cells";
  WinGrill::OublierEvaluation();
}

// The course clicked again: the grid shows its weeks, so that a course of
// the other semester goes from the grid (and comes back with the year).
TEST(ClicsGrilles, TheCourseClickedAgainShowsTheGridInItsWeeks) {
  GrilleDeDupont d;
  const Semestres s;
  Semaines(d.X, s.S1, 43, A);
  const std::uint32_t y = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}});
  Semaines(y, s.S2, 63, AB);
  WinGrill::ActualiserCoursDansGrilles(d.X, false);
  WinGrill::ActualiserCoursDansGrilles(d.X, true);
  WinGrill::ActualiserCoursDansGrilles(y, true);
  QApplication::processEvents();
  ASSERT_NE(FormeDuCours(*d.Grille, y), nullptr) << "the whole year: both semesters";
  int changements = 0;
  d.Grille->SurVueCoursChange = [&](TModeleGrilleZoom&) { ++changements; };
  TBlocShape* x = FormeDe(d, d.X);
  ASSERT_NE(x, nullptr);
  Cliquer(x, x->rect().center());
  QApplication::processEvents();
  EXPECT_TRUE(d.Grille->BlocCourant()->EstVisible());
  EXPECT_TRUE(d.Grille->VueSemainesCours());
  EXPECT_EQ(FormeDuCours(*d.Grille, y), nullptr) << "the second semester's course goes";
  EXPECT_EQ(changements, 1);
  // The current block hidden: the year again.
  d.Grille->CacherBlocCourant();
  QApplication::processEvents();
  EXPECT_FALSE(d.Grille->VueSemainesCours());
  EXPECT_NE(FormeDuCours(*d.Grille, y), nullptr);
  EXPECT_EQ(changements, 2);
  d.Grille->SurVueCoursChange = nullptr;
  WinGrill::OublierEvaluation();
}

// A child course clicked again: its parent becomes the selected course; a
// parent whose children are volatile is evaluated under a wait window.
TEST(ClicsGrilles, AChildClickedAgainSelectsItsParent) {
  for (const bool volatils : {false, true}) {
    SCOPED_TRACE(volatils);
    GrilleDeDupont d;
    const std::uint32_t pere =
        d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}, {L::Professeur, d.Martin}}, 63);
    const std::uint32_t fils = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}}, 63);
    EcoleGrilles::Filiation(pere, {{fils, 0}});
    ASSERT_TRUE(C::AllerAuCours(pere));
    C::Unite().Tampon()->CoursFilsVolatiles = volatils;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    WinGrill::ActualiserCoursDansGrilles(pere, true);
    QApplication::processEvents();
    PatiencesScriptees patiences;
    TBlocShape* forme = FormeDe(d, fils);
    ASSERT_NE(forme, nullptr);
    Cliquer(forme, forme->rect().center());
    EXPECT_EQ(d.Grille->CoursSelectionnes(), std::vector<std::uint32_t>{fils});
    forme = FormeDe(d, fils);
    ASSERT_NE(forme, nullptr);
    Cliquer(forme, forme->rect().center());
    EXPECT_EQ(d.Grille->CoursSelectionnes(), std::vector<std::uint32_t>{pere});
    EXPECT_TRUE(d.Grille->BlocCourant()->EstVisible());
    const std::vector<std::string>& attentes = patiences.Messages();
    const std::string texte = Traduction::Traduire("WinGrillEvaluationEnCours");
    EXPECT_FALSE(texte.empty());
    EXPECT_EQ(std::count(attentes.begin(), attentes.end(), texte), volatils ? 1 : 0);
    WinGrill::OublierEvaluation();
  }
}

// The numbered buttons of a block of two courses: the second pressed, its
// course is selected and shown; when the courses do not all fit, the arrow
// moves the strip on.
TEST(ClicsGrilles, TheNumberedButtonsOfABlockChooseItsCourse) {
  GrilleDeDupont d;
  const std::uint32_t y = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}}, 43);
  WinGrill::ActualiserCoursDansGrilles(y, true);
  QApplication::processEvents();
  TBlocShape* forme = FormeDuCours(*d.Grille, y);
  ASSERT_NE(forme, nullptr);
  TBloc& bloc = *forme->Bloc();
  ASSERT_EQ(bloc.ListeCours(), (std::vector<std::uint32_t>{d.X, y}));
  forme->repaint();
  const TRectangle zone = bloc.Forme.Boutons.Zone;
  const int t = zone.Largeur();
  ASSERT_GT(t, 0);
  ASSERT_GE(bloc.Forme.Boutons.NombreVisibles, 2);
  // The second button.
  Cliquer(forme, QPoint(zone.Left + t / 2, zone.Top + t + t / 2));
  EXPECT_EQ(d.Grille->CoursSelectionnes(), std::vector<std::uint32_t>{y});
  EXPECT_EQ(bloc.Forme.Boutons.Selectionnes, std::vector<std::uint32_t>{2});
  EXPECT_EQ(bloc.Forme.Boutons.Affiches, std::vector<std::uint32_t>{2});

  // Four courses in a block of one place: the strip scrolls.
  const std::uint32_t a = d.Cours(d.Maths, 1, AB, {{L::Professeur, d.Dupont}}, 5);
  for (int i = 0; i < 3; ++i) d.Cours(d.Maths, 1, AB, {{L::Professeur, d.Dupont}}, 5);
  WinGrill::ActualiserCoursDansGrilles(a, true);
  d.Grille->ActualiserLignes();
  QApplication::processEvents();
  TBlocShape* petite = FormeDuCours(*d.Grille, a);
  ASSERT_NE(petite, nullptr);
  petite->repaint();
  TBlocBoutons& b = petite->Bloc()->Forme.Boutons;
  ASSERT_EQ(b.NombreBoutons, 4);
  ASSERT_TRUE(b.Defilement) << b.NombreVisibles << " buttons fit";
  const int u = b.Zone.Largeur();
  const int avant = b.PremierAffiche;
  Cliquer(petite, QPoint(b.Zone.Left + u / 2, b.Zone.Top + (b.NombreVisibles - 1) * u + u / 2));
  EXPECT_EQ(petite->Bloc()->Forme.Boutons.PremierAffiche, avant + 1);
  WinGrill::OublierEvaluation();
}

// A week half or a duration dragged, or the block dropped elsewhere, on a
// grid showing the first semester: a course of the whole year is asked about
// first, the question naming the semester; answered no, nothing changes. A
// course of the first semester alone changes at once.
TEST(ClicsGrilles, AChangeOfACourseWithWeeksOutsideThoseShownAsksNamingThePeriod) {
  enum class Geste { Semaine, Duree, Depot };
  struct TCas {
    const char* Quoi;
    Geste G;
    bool AnneeEntiere;
    const char* Question;  // empty: none
  };
  for (const TCas& k : {
           TCas{"week half, whole year", Geste::Semaine, true,
                "WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodeActive"},
           TCas{"week half, first semester", Geste::Semaine, false, ""},
           TCas{"duration, whole year", Geste::Duree, true,
                "WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodeActive"},
           TCas{"duration, first semester", Geste::Duree, false, ""},
           TCas{"drop, whole year", Geste::Depot, true,
                "WinGrillCoursPlaceUniquementSurPeriodeActive"},
       }) {
    SCOPED_TRACE(k.Quoi);
    GrilleDeDupont d;
    const Semestres s;
    Semaines(d.X, k.AnneeEntiere ? AnneeEntiere : s.S1, 43, A);
    // The first semester chosen as the program's period, as its bar does.
    const auto domaines = WinDomaine::DomainesCourants;
    WinDomaine::DomainesCourants.fill(s.S1);
    WinDomaine::SemainesSelectionnees = s.S1;
    d.Grille->DefinirSemaines(s.S1);
    d.Grille->ActualiserLignes();
    QApplication::processEvents();
    TCours avant{};
    ASSERT_TRUE(C::Unite().CopierArticle(d.X, &avant));
    ReponsesScriptees reponses;
    if (k.Question[0] != 0 || k.G == Geste::Depot) reponses.Repondre(mrNo);
    TBlocShape* x = FormeDe(d, d.X);
    ASSERT_NE(x, nullptr);
    Cliquer(x, x->rect().center());
    TBlocShape* courant = d.Forme(d.Grille->BlocCourant());
    ASSERT_NE(courant, nullptr);
    const int w = d.Grille->ColWidth(), h = d.Grille->RowHeight();
    switch (k.G) {
      case Geste::Semaine:
        // The right edge of week A's half dragged over most of week B's.
        GlisserBord(courant, QPoint(courant->width() - 2, courant->height() / 2),
                    QPoint(w * 9 / 10, courant->height() / 2));
        break;
      case Geste::Duree:
        GlisserBord(courant, QPoint(courant->width() / 2, courant->height() - 2),
                    QPoint(courant->width() / 2, courant->height() - 2 + h));
        break;
      case Geste::Depot: {
        Presser(courant, courant->rect().center());
        const QPoint arrivee = courant->rect().center() + QPoint(0, 4 * h);
        Deplacer(courant, arrivee);
        Relacher(courant, arrivee);
        TBlocShape* depose = d.Forme(d.Grille->BlocCourant());
        ASSERT_NE(depose, nullptr);
        Souris(depose, QEvent::MouseButtonDblClick, depose->rect().center());
        Relacher(depose, depose->rect().center());
        break;
      }
    }
    TCours apres{};
    ASSERT_TRUE(C::Unite().CopierArticle(d.X, &apres));
    const std::vector<MessageRecu> messages = reponses.MessagesAffiches();
    if (k.Question[0] != 0) {
      ASSERT_EQ(messages.size(), 1u);
      // The period line closes the title (a course that may not be split
      // says so before it).
      const std::string ligne = Traduction::Traduire("WinAffCoursPeriodeActive") + " " + s.NomS1;
      ASSERT_GE(messages[0].Titre.size(), ligne.size());
      EXPECT_EQ(messages[0].Titre.substr(messages[0].Titre.size() - ligne.size()), ligne);
      EXPECT_NE(messages[0].Texte.find(Traduction::Traduire(k.Question)), std::string::npos)
          << messages[0].Texte;
      EXPECT_EQ(apres.Periode, avant.Periode);
      EXPECT_EQ(apres.Duree, avant.Duree);
      EXPECT_EQ(apres.Place, avant.Place);
    } else {
      EXPECT_TRUE(messages.empty());
      if (k.G == Geste::Semaine) {
        EXPECT_EQ(apres.Periode, AB);
      } else if (k.G == Geste::Duree) {
        EXPECT_EQ(apres.Duree, avant.Duree + 1);
      }
    }
    WinDomaine::DomainesCourants = domaines;
    WinDomaine::SemainesSelectionnees = AnneeEntiere;
    WinGrill::OublierEvaluation();
  }
}

// A grid sized from the layout of the council sessions takes that layout's
// rows and centres its titles by it: one place an hour there, two in the
// teaching layout.
TEST(ClicsGrilles, AGridSizedFromTheCouncilsLayoutCentresItsTitlesByThatLayout) {
  BaseDesGrilles base;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.OptionAffichageGrille = 1;
  ASSERT_EQ(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParHeure, 2);
  WinPreference::DimensionsGrille(NetBase::BaseCourante, 1) =
      WinOuverture::CalculerGeometrie({5, 10, 10});
  QWidget f;
  auto* g = new TGrilleZoom(&f);
  f.resize(400, 300);
  WinGrill::DimensionnerGrille(*g, 1);
  EXPECT_EQ(g->RowCount(), 10);
  EXPECT_EQ(g->CellulesParLigne(), 1);
  EXPECT_EQ(g->VertCadreAdjust(), caCenter);
  WinGrill::DimensionnerGrille(*g, 0);
  EXPECT_EQ(g->RowCount(), 20);
  EXPECT_EQ(g->VertCadreAdjust(), caBarre);
}

}  // namespace
}  // namespace zem::tests
