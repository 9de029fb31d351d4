// The teaching-team display on the offscreen platform, entered beside the
// classes list: the message without a selection, the team of the selected
// class with its hours title, a click in a "PP" cell naming the principal
// teacher (mark, label, class record), a part's team whose "PP" cells
// change nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

#include "EcoleClasses.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/resources/classes/FicAffEquipePedagogique.h"

namespace zem::tests {
namespace {

// Two courses feed the team: one for the whole class 6A with Martin, one for its part g1 with
// Dupont. Composition is declared before Fiche and so outlives it. Fiche is built before the
// courses exist, so its rows can only come from a later Entrer or Actualiser.
struct EcranEquipe : EcoleClasses {
  TCompositionAffichage Composition;
  TFicheAffEquipe Fiche;
  EcranEquipe() {
    Cours(Francais, 3, AB, {{L::Classe, c6A}, {L::Professeur, Martin}});
    Cours(Maths, 2, AB, {{L::PartieDeClasse, g1}, {L::Professeur, Dupont}});
    Composition.GenreListe = 3;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Fiche.resize(400, 300);
    Fiche.PanelEquipePedagogique->resize(400, 300);
  }
  ~EcranEquipe() {
    // The selection belongs to the application, not to this fixture: left filled, it would reach
    // the next test.
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
    WinAffichage::DefinirCompositionCourante(nullptr);
  }
  // Replaces the whole selection but redraws nothing: call Actualiser afterwards, or select before
  // Entrer. A class goes in as its bare number; class 5 with part 2 would be 5 + 2 * 65536 =
  // 131077.
  void Selectionner(std::uint32_t element) {
    TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
    Traces::ViderListe(s);
    Traces::InsererTrie(element, s);
  }
  // Emits the list's signal directly for column 0, so no mouse position or shown window is needed.
  // A failed ASSERT leaves only this helper, and the calling test carries on.
  void CliquerPP(int rangee) {
    QTreeWidgetItem* item = Fiche.ListeEquipePedagos->topLevelItem(rangee);
    ASSERT_NE(item, nullptr);
    emit Fiche.ListeEquipePedagos->itemClicked(item, 0);
  }
};

TEST(EquipePedagogiqueEcran, TheTeamOfTheSelectedClassAndAClickNamingItsPrincipal) {
  EcranEquipe e;
  e.Fiche.Entrer();
  EXPECT_TRUE(FicAffEquipePedagogique::Affichee);
  // The window is never shown, so visibility is asked relative to the panel; isVisible() would be
  // false for both.
  EXPECT_TRUE(e.Fiche.LabelMessage->isVisibleTo(e.Fiche.PanelEquipePedagogique));
  EXPECT_FALSE(e.Fiche.PanelFenetreEquipe->isVisibleTo(e.Fiche.PanelEquipePedagogique));

  e.Selectionner(e.c6A);
  e.Fiche.Actualiser(0);
  // One row from the whole-class course and one from the part's course.
  ASSERT_EQ(e.Fiche.ListeEquipePedagos->topLevelItemCount(), 2);
  EXPECT_EQ(e.Fiche.ListeEquipePedagos->headerItem()->text(3),
            VersQString(Traduction::Traduire("FicAffEquipePedagogiqueChaineHeuresClasseEtPartie")));
  EXPECT_EQ(e.Fiche.ListeEquipePedagos->topLevelItem(1)->text(2).left(6), QStringLiteral("Martin"));
  EXPECT_TRUE(e.Fiche.LabelProfesseurPrincipal->text().isEmpty());

  ReponsesScriptees reponses;
  e.CliquerPP(1);
  EXPECT_EQ(WinClasse::Unite().Vue().Si(e.c6A)->ProfPrincipal, e.Martin);
  EXPECT_FALSE(e.Fiche.ListeEquipePedagos->topLevelItem(1)->icon(0).isNull());
  EXPECT_TRUE(e.Fiche.ListeEquipePedagos->topLevelItem(0)->icon(0).isNull());
  EXPECT_TRUE(e.Fiche.LabelProfesseurPrincipal->text().startsWith(QStringLiteral("Martin")));
  // A second click on the same row takes the mark back.
  e.CliquerPP(1);
  EXPECT_NE(WinClasse::Unite().Vue().Si(e.c6A)->ProfPrincipal, e.Martin);
  e.Fiche.Sortir();
  EXPECT_FALSE(FicAffEquipePedagogique::Affichee);
}

TEST(EquipePedagogiqueEcran, APartsTeamChangesNoPrincipalTeacher) {
  EcranEquipe e;
  // A part is its class's number plus its own shifted by 16.
  e.Selectionner(e.c6A + (e.g1 << 16));
  // The selection is already made, so entering is enough to fill the list.
  e.Fiche.Entrer();
  ASSERT_GE(e.Fiche.ListeEquipePedagos->topLevelItemCount(), 1);
  ASSERT_NE(e.Fiche.Equipe(), nullptr);
  EXPECT_EQ(e.Fiche.Equipe()->Genre(), TInfosAffichageListeEquipePedagogique::EquipePartie);
  EXPECT_EQ(e.Fiche.ListeEquipePedagos->headerItem()->text(3),
            VersQString(Traduction::Traduire("FicAffEquipePedagogiqueChaineHeuresPartie")));
  ReponsesScriptees reponses;
  e.CliquerPP(0);
  // Read on the class that owns the part, which must still have the default teacher number.
  EXPECT_EQ(WinClasse::Unite().Vue().Si(e.c6A)->ProfPrincipal,
            WinProfesseur::NumeroProfesseurParDefaut());
  e.Fiche.Sortir();
}

}  // namespace
}  // namespace zem::tests
