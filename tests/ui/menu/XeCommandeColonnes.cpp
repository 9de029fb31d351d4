// The menu's command that personalises the current list opens the column
// editor on that list kind's columns.

#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "app/noyau/WinAffichage.h"
#include "support/ApplicationEcrans.h"
#include "ui/lists/Ficcolon.h"
#include "ui/lists/WinColon.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinTransfert.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

TEST(CommandeColonnes, PersonalisingTheListOpensTheColumnEditorOfItsKind) {
  tests::ApplicationEcrans();
  TCompositionAffichage composition;
  composition.GenreListe = 6;
  WinAffichage::DefinirCompositionCourante(&composition);
  WinAffichage::GroupeDeTravailCourant = 3;
  ASSERT_TRUE(WinCommandesMenus::Construite("CmdPersonnalisationDesListesClick"));
  std::string titre;
  int colonnes = -1;
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheEditionDesListes*>(w);
    ASSERT_NE(f, nullptr);
    titre = f->PanelTitreListe->GetCaption();
    colonnes = static_cast<int>(f->ZemSelectionColonnes->ElementsDestination().Nombre +
                                f->ZemSelectionColonnes->ElementsOrigine().Nombre);
    f->BtnFermer->click();
  });
  EXPECT_TRUE(WinCommandesMenus::Executer("CmdPersonnalisationDesListesClick", 0));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(titre, "Liste des salles");
  // The rooms' columns that may be shown (not the sites' of a one-site base).
  EXPECT_EQ(colonnes, 5);
  EXPECT_EQ(WinColon::CopieTable(), nullptr);
  WinAffichage::DefinirCompositionCourante(nullptr);
  WinAffichage::GroupeDeTravailCourant = 0;
}

}  // namespace
}  // namespace zem
