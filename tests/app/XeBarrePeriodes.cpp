// The main window's period bar on the generated collège (one calendar in
// terms): it shows for the displays that work on periods, whichever way the
// user reaches them, hides for the others, and a term picked in it becomes
// the weeks every display shows.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "CollegeOuvert.h"
#include "app/EcranPri.h"
#include "app/noyau/WinApplicationZem.h"
#include "calendar/BarrePeriodes.h"
#include "model/relations/WinDomaine.h"
#include "ui/controls/XeChoixPeriodes.h"

namespace zem {
namespace {

using BarrePeriodesDuCollege = tests::CollegeOuvert;

TEST_F(BarrePeriodesDuCollege, ShownForTheDisplaysOfPeriodsAndHiddenForTheOthers) {
  TApplicationZem* a = TApplicationZem::Instance();
  TXeChoixPeriodes* barre = ecran_->ChoixPeriodes;
  const struct {
    const char* chemin;
    bool montree;
  } cas[] = {
      {"ZEM.COURS.LISTE", true}, {"ZEM.MAT.LISTE", false},  {"ZEM.PROF.COURS", true},
      {"ZEM.COURS.ZEM", true},   {"ZEM.PROF.LISTE", false}, {"ZEM.CLA.PLANNING", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.chemin);
    ASSERT_TRUE(a->AfficherChemin(c.chemin, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(barre->isVisible(), c.montree);
  }
}

TEST_F(BarrePeriodesDuCollege, ATermPickedInTheBarBecomesTheWeeksShown) {
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherChemin("ZEM.COURS.LISTE", 0));
  QCoreApplication::processEvents();
  TXeChoixPeriodes* barre = ecran_->ChoixPeriodes;
  ASSERT_TRUE(barre->isVisible());
  ASSERT_EQ(barre->NombreCalendrier(), 1);
  const BarrePeriodes::TContenu contenu = BarrePeriodes::Remplir();
  ASSERT_EQ(contenu.Rangees.size(), 1u);
  ASSERT_EQ(contenu.Rangees[0].Periodes.size(), 3u);  // the three terms
  EXPECT_FALSE(barre->Selectionne());

  const BarrePeriodes::TSegment trimestre = contenu.Rangees[0].Periodes[0];
  ASSERT_NE(trimestre.Semaines, WinDomaine::SemainesSelectionnees);
  const QPointF point = barre->RectSemaines(1, trimestre.Semaines).center();
  QMouseEvent clic(QEvent::MouseButtonPress, point, barre->mapToGlobal(point), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(barre, &clic);
  QCoreApplication::processEvents();

  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, trimestre.Periode);
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, trimestre.Semaines);
  EXPECT_EQ(WinDomaine::DomainesCourants[0], trimestre.Semaines);
  EXPECT_TRUE(barre->Selectionne());
  EXPECT_TRUE(barre->isVisible());
}

}  // namespace
}  // namespace zem
