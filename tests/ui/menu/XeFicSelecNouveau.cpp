// "Nouveau" of the selection pop-up for a reference list (grades, statuses,
// regimes...): the list's own window opens, what the user creates there is
// in the base, and the pop-up lists the table's rows again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "generateur/Generateur.h"
#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "framework/Traduction.h"
#include "model/resources/WinGrade.h"
#include "support/ApplicationEcrans.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinSelec.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {
namespace {

class SelectionNouveau : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 20, true, &erreur)) << erreur;
    WinSelec::ReinitialiserReglages();
  }
  void TearDown() override { generateur::LibererCollege(); }
  generateur::TBaseGeneree base_;
};

TEST_F(SelectionNouveau, TheGradesWindowOpensAndThePopUpListsTheNewGrade) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(WinSelec::Professeurs, 10, false, false, true);
  const std::uint32_t avant = WinGrade::NombreDeGrades();
  std::string titre;
  bool cree = false;
  // The window is modal: the user's part runs from its loop.
  QTimer::singleShot(0, [&] {
    auto* fiche = qobject_cast<TFicheListeEdition*>(QApplication::activeModalWidget());
    if (!fiche) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TFicheListeEdition*>(w); t && t->isVisible()) fiche = t;
    }
    ASSERT_NE(fiche, nullptr);
    titre = fiche->Caption();
    cree = fiche->ListeEdition->Creer(std::vector<std::string>{"Certifié"});
    fiche->BtnValider->click();
  });
  f.BoutonNouveauClick();
  EXPECT_EQ(titre, Traduction::Traduire("FicLstEditionGrades"));
  EXPECT_TRUE(cree);
  EXPECT_EQ(WinGrade::NombreDeGrades(), avant + 1);
  EXPECT_TRUE(WinGrade::AllerAuGradeDeLibelle("Certifié"));
  // The grades and the none line, under the fixed rows.
  EXPECT_EQ(f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows(),
            static_cast<int>(avant + 2));
  f.hide();
}

}  // namespace
}  // namespace zem
