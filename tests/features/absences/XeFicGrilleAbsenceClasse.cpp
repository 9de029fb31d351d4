// The actualised timetable on the offscreen platform, as a user drives it:
// a class chosen in the lists, the week of an absence chosen, the red mark
// of the course it touches clicked (the course as held: cancelled), the
// teacher taken from the course window onto the grid; the period given back
// when the display is left.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinCoursActualise.h"
#include "features/absences/WinGrilleAbsenceClasse.h"
#include "features/absences/ecrans/FicGrilleAbsenceClasse.h"
#include "features/absences/ecrans/FicRubriActualisee.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "ui/controls/vcleddom.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::tests {
namespace {

namespace W = WinAbsen;
namespace M = WinGrilleAbsenceClasse;

TEST(FicheGrilleAbsenceClasse, AWeekChosenAMarkClickedAndATeacherShown) {
  EcoleGrilles e;
  // Dupont teaches 6A maths on Tuesday, places 4 and 5 of the day, every
  // week; absent on that Tuesday of week 2 with nothing decided.
  const std::int32_t place = 20 + 4;
  const std::uint32_t cours = e.Cours(e.Maths, 2, AB, {{0, e.Dupont}, {2, e.c6A}}, place);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::int32_t mardi = W::PlaceAbsenceDePlaceGrille(20, 2);
  ASSERT_TRUE(WinAbsence::CreerAbsence(mardi, mardi + 19, WinMotifAbsence::Unite().NumeroCourant(),
                                       e.Dupont, 0, WinMatiere::NumeroMatiereParDefaut()));
  const std::uint32_t periodeAvant = WinDomaine::PeriodeSelectionnee;
  // 6A chosen in the classes list.
  WinAffichage::GenreRessourceAffichee = 2;
  WinAffichage::GenreRessourceCourante = 2;
  WinAffichage::NumeroRessourceCourante = e.c6A;
  W::SemainesGrilleAbsenceClasse = TypeDomaineHebdomadaire{};
  W::SemainesGrilleAbsenceClasse.Inclure(3);
  TFicheGrilleAbsenceClasse f;
  f.resize(1000, 800);
  f.Entrer();
  QApplication::processEvents();
  EXPECT_EQ(f.Genre(), 2);
  EXPECT_EQ(f.Ressource(), e.c6A);
  const std::int32_t semaine = W::PlaceSemaineDePlaceGrille(place);
  EXPECT_EQ(M::MarqueBloc(f.Modele(), cours, semaine, 2), M::SansMarque) << "week 3: no absence";
  // Week 2 chosen in the week editor.
  TypeDomaineHebdomadaire deux{};
  deux.Inclure(2);
  f.ObjetDomaineAbsence->SetDomaine(deux);
  f.ObjetDomaineAbsenceSurPostModificationDomaine();
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, deux) << "the program's weeks follow";
  EXPECT_EQ(M::MarqueBloc(f.Modele(), cours, semaine, 2), M::MarqueNonAssure);
  ASSERT_TRUE(InfosBlocs::Services.MarqueAbsenceClasse);
  EXPECT_EQ(InfosBlocs::Services.MarqueAbsenceClasse(cours, place, 2), M::MarqueNonAssure)
      << "the grid's blocks read the shown model";
  // The mark clicked on the block's second place: the course is cancelled.
  f.OuvrirCours(cours, place + 1);
  const TCoursActualise& etat = FicRubriActualisee::Fiche().Etat();
  EXPECT_EQ(etat.EtatCours, EtatCoursActualise::SansDecision);
  EXPECT_TRUE(FicRubriActualisee::Fiche().isVisible());
  // The teacher taken from the window: his own actualised week.
  f.AfficherRessource(0, e.Dupont);
  EXPECT_EQ(f.Genre(), 0);
  EXPECT_EQ(f.Ressource(), e.Dupont);
  EXPECT_EQ(M::MarqueBloc(f.Modele(), cours, semaine, 2), M::MarqueNonAssure);
  // Left: the window hidden, the period of before given back.
  f.Sortir();
  EXPECT_FALSE(FicRubriActualisee::Fiche().isVisible());
  EXPECT_EQ(M::ModeleAffiche, nullptr);
  const std::uint32_t attendue =
      WinPeriode::Unite().Existe(periodeAvant) ? periodeAvant : WinPeriode::NumeroPeriodeAnneeComplete();
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, attendue);
  WinAffichage::GenreRessourceCourante = 0;
  WinAffichage::NumeroRessourceCourante = 0;
  WinAffichage::GenreRessourceAffichee = 255;
  W::InitialiserSemainesAffichees();
}

}  // namespace
}  // namespace zem::tests
