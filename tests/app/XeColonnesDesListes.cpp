// Every display of the program on a generated collège: once shown, every
// list of the display area fits its columns to what they show, whether laid
// out from the column tables or by its own window, and none cuts the title
// of one of its columns.

#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "Affichages.h"
#include "CollegeOuvert.h"
#include "app/ApplicationQt.h"
#include "app/EcranPri.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescence.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclliste.h"

namespace zem {
namespace {

class ColonnesDesListes : public tests::CollegeOuvert {
 protected:
  void SetUp() override {
    tests::CollegeOuvert::SetUp();
    // The displays that cannot show this base say why; the walk goes on.
    if (!HasFatalFailure()) reponses_->ReponseParDefaut(mrOk);
  }
};

TEST_F(ColonnesDesListes, NoFittedListOfAnyDisplayCutsAColumnTitle) {
  int listes = 0;
  for (const auto& [chemin, type] : tests::Affichages()) {
    if (!TApplicationZem::Instance()->AfficherChemin(chemin, 0)) continue;
    SCOPED_TRACE(chemin);
    TApplicationQt::TourInactif();
    // Painted, widened where a title or a value was cut, laid out again,
    // painted again.
    for (int tour = 0; tour < 2; ++tour) {
      for (TZemStringList* l : ecran_->findChildren<TZemStringList*>())
        if (l->isVisible()) l->viewport()->grab();
      QApplication::processEvents();
    }
    auto* zone = ecran_->findChild<QWidget*>(QStringLiteral("ZoneAffichage"));
    ASSERT_NE(zone, nullptr);
    for (TZemStringList* l : zone->findChildren<TZemStringList*>()) {
      if (!l->isVisible()) continue;
      ++listes;
      const std::string nom = DepuisQString(l->objectName()) + " in " +
                              DepuisQString(l->parentWidget()->objectName());
      EXPECT_TRUE(l->AjusterAuContenu) << nom;
      l->viewport()->grab();
      EXPECT_EQ(l->TitresCoupes(), std::vector<std::string>{}) << nom;
    }
  }
  EXPECT_GT(listes, 10);
}

}  // namespace
}  // namespace zem
