// The planning of absences on the offscreen platform: a class row with its
// head count, and a click on its lost course selecting that course for the
// course sheet.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinPlanningAbsences.h"
#include "features/absences/ecrans/FicPlAbs.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace W = WinAbsen;

TEST(FichePlanningAbsences, ARowWithItsHeadCountAndABlockClickedSelectsItsCourse) {
  EcoleGrilles e;
  const std::uint32_t cours = e.Cours(e.Maths, 2, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 4);
  ASSERT_TRUE(WinClasse::Unite().AllerA(e.c6A));
  WinClasse::Unite().Tampon()->Effectif = 27;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::int32_t mardi = W::PlaceAbsenceDePlaceGrille(20, 2);
  ASSERT_TRUE(WinAbsence::CreerAbsence(mardi, mardi + 19, WinMotifAbsence::Unite().NumeroCourant(),
                                       e.Dupont, 0, WinMatiere::NumeroMatiereParDefaut()));
  W::SemainesPlanningAbsences = TypeDomaineHebdomadaire{};
  W::SemainesPlanningAbsences.Inclure(2);
  WinPlanningAbsences::JourChoisi = 1;
  TFichePlanningAbsences f;
  f.resize(1000, 600);
  f.show();
  f.Entrer();
  QApplication::processEvents();
  // One day of the combo per worked day, Monday to Friday.
  ASSERT_EQ(f.ListeJoursPlanning->count(), 5);
  EXPECT_EQ(f.ListeJoursPlanning->itemText(4), QStringLiteral("Vendredi"));
  ASSERT_EQ(f.Lignes().size(), 1u);
  const WinPlanningAbsences::TTitreLignePlanning t =
      WinPlanningAbsences::TitreLigne(f.Lignes()[0], f.Entrees(), false);
  EXPECT_EQ(t.Nom, "6A");
  EXPECT_EQ(t.Effectif, "(27)");
  // Nothing under the row's title; the block at places 4 and 5.
  QWidget* planning = f.findChild<QWidget*>(QStringLiteral("GrillePlanning"));
  ASSERT_NE(planning, nullptr);
  const int largeur = (planning->width() - 110 - 4) / W::PlacesParJour();
  EXPECT_EQ(f.CoursEnPoint(QPoint(50, 30)), 0u);
  EXPECT_EQ(f.CoursEnPoint(QPoint(110 + 3 * largeur + 2, 30)), 0u);
  const QPoint bloc(110 + 5 * largeur + 2, 30);
  EXPECT_EQ(f.CoursEnPoint(bloc), cours);
  QMouseEvent clic(QEvent::MouseButtonPress, QPointF(bloc), QPointF(planning->mapToGlobal(bloc)),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(planning, &clic);
  const TListeNumeros& choisis = WinRubri::SelectionCourante().Cours;
  ASSERT_EQ(choisis.Nombre, 1u);
  EXPECT_EQ(choisis.Valeur(1), cours);
  f.Sortir();
  W::InitialiserSemainesAffichees();
  WinPlanningAbsences::JourChoisi = 0;
}

}  // namespace
}  // namespace zem::tests
