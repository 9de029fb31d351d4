// The list of classes of Préparation › Services par classe on the offscreen
// platform: the fetch button only when next year is planned by classes,
// a click answered Yes replacing the listed classes by the planned ones,
// the date of the fetch shown under the button and the list made shorter
// for it; answered No, nothing changes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <memory>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "forecast/model/WinClassePrev.h"
#include "forecast/ui/FicPreparationListeClasse.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

struct PreparationListeClasse : ::testing::Test, EcoleGrilles {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFichePreparationListeClasse> Fenetre =
      std::make_shared<TFichePreparationListeClasse>();
  TypeTailleAffichage Taille{};
  TRectAffichage Rect{0, 0, 700, 500};

  PreparationListeClasse() {
    WinAffichage::GroupeDeTravailCourant = 2;
    Composition.GenreListe = 3;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(3).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(700, 500);
    Fenetre->Afficher(&Hote, 0);
    Taille = WinAffichage::ChoisirTailleAffichage(700, 500);
    Fenetre->Redimensionner(Taille, Rect);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~PreparationListeClasse() override {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(3).Liste = WinAffichage::InfosListe(3).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
  }
  void Rafraichir() {
    Fenetre->Redimensionner(Taille, Rect);
    Fenetre->Actualiser(0);
    QApplication::processEvents();
  }
  int Classes() {
    std::int32_t total = 0, affiches = 0, selectionnes = 0;
    Fenetre->RecupereCompteurs(total, affiches, selectionnes);
    return total;
  }
};

TEST_F(PreparationListeClasse, TheFetchButtonReplacesTheClassesAndShowsItsDate) {
  EXPECT_EQ(Fenetre->PanelTitreClasses->objectName(), QStringLiteral("PanelTitreClasses"));
  EXPECT_EQ(Classes(), 2);  // 6A and 5B
  // Not planned by classes: no button.
  EXPECT_FALSE(Fenetre->PanelRecuperationClassesPrev->isVisible());
  ASSERT_TRUE(WinClassePrev::CreerClassePrev("2nde Z"));
  WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
  Rafraichir();
  ASSERT_TRUE(Fenetre->PanelRecuperationClassesPrev->isVisible());
  EXPECT_FALSE(Fenetre->LabelDateDerniereRecup->isVisible());
  const int hauteurAvant = Fenetre->ListeClasses->height();
  {
    // Declined: the classes stay.
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    Fenetre->BtnRecupereClassesPrev->click();
    QApplication::processEvents();
    EXPECT_EQ(Classes(), 2);
    EXPECT_FALSE(Fenetre->LabelDateDerniereRecup->isVisible());
  }
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  Fenetre->BtnRecupereClassesPrev->click();
  QApplication::processEvents();
  Fenetre->Actualiser(0);
  QApplication::processEvents();
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("2nde Z"));
  EXPECT_FALSE(WinClasse::AllerALaClasseDeNom("6A"));
  EXPECT_EQ(Classes(), 1);
  ASSERT_TRUE(Fenetre->LabelDateDerniereRecup->isVisible());
  EXPECT_EQ(Fenetre->LabelDateDerniereRecup->text().left(25),
            QStringLiteral("Dernière récupération le "));
  EXPECT_LT(Fenetre->ListeClasses->height(), hauteurAvant);
  EXPECT_GE(Fenetre->LabelDateDerniereRecup->geometry().top(),
            Fenetre->BtnRecupereClassesPrev->geometry().bottom());
}

}  // namespace
}  // namespace zem::tests
