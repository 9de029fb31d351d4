// The preparation of services on the offscreen platform: the classes
// shown give the rows, a click on the
// activation cell switches the row's services, the mask button hides the
// disabled ones, and a sub-service is made from the selected row.

#include <gtest/gtest.h>

#include <QApplication>

#include <vector>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "forecast/ui/FicAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/ui/FicAffPreparationService.h"
#include "forecast/ui/WinAffPreparationService.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

struct EcranPreparationService : ::testing::Test, EcoleGrilles {
  std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere, std::uint32_t minutes) {
    TServicePrevisionnel& s = *WinServicePrevisionnel::Unite().Tampon();
    WinServicePrevisionnel::InitialiserServicePrevisionnel(s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = minutes;
    EXPECT_TRUE(WinServicePrevisionnel::InsererServicePrevisionnelCourant());
    return WinServicePrevisionnel::Unite().NumeroCourant();
  }
};

TEST_F(EcranPreparationService, TheSelectedClassesRowsSwitchHideAndGetASubService) {
  const std::uint32_t maths6A = Service(c6A, Maths, 240);
  Service(c5B, Maths, 240);
  const std::uint32_t francais = Service(c6A, Francais, 270);
  TFichePreparationService fiche;
  // As if both classes were selected in the classes list beside.
  fiche.ClassesAffichees = [this] { return std::vector<std::uint32_t>{c6A, c5B}; };
  fiche.resize(800, 500);
  fiche.GetTailleNecessaire(WinAffichage::ChoisirTailleAffichage(800, 500));
  fiche.Entrer();
  fiche.show();
  QApplication::processEvents();
  TInfosAffichagePreparationService& p = *fiche.Infos();
  ASSERT_EQ(p.Classes().size(), 2u);
  // Maths alike in both classes, French in 6A: no formation, no heading
  // but the common one.
  ASSERT_EQ(p.NombreLignes(), 3u);
  EXPECT_TRUE(p.Ligne(0).EnTete);
  EXPECT_EQ(fiche.ListeServicesPRV->ListeInterne()->RowCount(), 4);
  const int rf = p.RangDuService(francais);
  ASSERT_GE(rf, 0);
  fiche.EditerCellule(static_cast<int>(TColonnePreparation::Activation), static_cast<std::size_t>(rf));
  TServicePrevisionnel s{};
  ASSERT_TRUE(WinServicePrevisionnel::Unite().CopierArticle(francais, &s));
  EXPECT_TRUE(s.Desactive);
  fiche.BtnMasquerClick();
  EXPECT_EQ(fiche.Infos()->NombreLignes(), 2u);
  fiche.BtnMasquerClick();
  EXPECT_EQ(fiche.Infos()->NombreLignes(), 3u);
  // The maths row selected, a sub-service made for both classes.
  const int rm = fiche.Infos()->RangDuService(maths6A);
  ASSERT_GE(rm, 0);
  fiche.ListeServicesPRV->SelectionnerLigne(rm + 1);
  fiche.ListeServicesPRV->ListeInterne()->NotifierSelection();
  ASSERT_TRUE(fiche.BtnCreer->isEnabled());
  fiche.BtnCreerClick();
  EXPECT_EQ(fiche.Infos()->NombreLignes(), 4u);
  EXPECT_EQ(WinServicePrevisionnel::Unite().Valeur(maths6A, &TServicePrevisionnel::NombreDeFils), 1);
}

// The sort cursor on a column title orders the rows by that column, and the
// order stays when the display is left and shown again; the menus' flag
// follows the display.
TEST_F(EcranPreparationService, TheSortCursorOrdersTheRowsAndIsKept) {
  Service(c6A, Maths, 120);
  Service(c6A, Francais, 300);
  TFichePreparationService fiche;
  fiche.ClassesAffichees = [this] { return std::vector<std::uint32_t>{c6A}; };
  fiche.resize(800, 500);
  fiche.GetTailleNecessaire(WinAffichage::ChoisirTailleAffichage(800, 500));
  fiche.Entrer();
  auto durees = [&fiche] {
    std::vector<std::uint32_t> d;
    const TInfosAffichagePreparationService& p = *fiche.Infos();
    for (std::size_t i = 0; i < p.NombreLignes(); ++i)
      if (!p.Ligne(i).EnTete) d.push_back(p.Ligne(i).DureeClasse);
    return d;
  };
  // By subject: French first.
  EXPECT_EQ(fiche.ListeServicesPRV->GetColonneTri(1), "ColMatiereService");
  EXPECT_EQ(durees(), (std::vector<std::uint32_t>{300, 120}));
  fiche.ListeServicesPRV->SetColonneTri(1, "ColDureeClasseEntiere");
  EXPECT_EQ(fiche.Infos()->ColonneTri(), TColonnePreparation::DureeClasse);
  EXPECT_EQ(durees(), (std::vector<std::uint32_t>{120, 300}));
  // The menus know the display is current while it is shown.
  EXPECT_TRUE(WinAffichage::EtatAffichages.ServicesPreparation);
  fiche.Sortir();
  EXPECT_FALSE(WinAffichage::EtatAffichages.ServicesPreparation);
  fiche.Entrer();
  EXPECT_EQ(durees(), (std::vector<std::uint32_t>{120, 300}));
  fiche.ListeServicesPRV->SetColonneTri(1, "ColMatiereService");
  EXPECT_EQ(durees(), (std::vector<std::uint32_t>{300, 120}));
}

// The summary tells the menus it is current while it is shown.
TEST_F(EcranPreparationService, TheSummarySetsTheMenusFlagWhileShown) {
  Service(c6A, Maths, 120);
  TFicheAffPreparationRecapitulatifServiceClasse fiche;
  fiche.resize(800, 500);
  fiche.Entrer();
  EXPECT_TRUE(WinAffichage::EtatAffichages.RecapitulatifServicesClasse);
  fiche.Sortir();
  EXPECT_FALSE(WinAffichage::EtatAffichages.RecapitulatifServicesClasse);
}

}  // namespace
}  // namespace zem::tests
