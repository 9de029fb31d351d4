// The window of the students shared between unlinked parts, driven as a
// user does on the offscreen platform: Valider only once every pair is
// resolved; Annuler leaves student management off.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/FicPartieElevesEnCommun.h"
#include "ui/groups/WinAffEleve.h"

namespace zem::tests {
namespace {

namespace RE = WinRelationRessourceEleve;

// G1 and G2 of 6A share a student, and are not linked.
struct EcolePartagee : EcoleGrilles {
  // Number of the shared student, 0 until the constructor has inserted the record.
  std::uint32_t eleve = 0;
  EcolePartagee() {
    // `e` refers to the table's own buffer, not a copy: filling it and then calling
    // InsererEleveCourant is what stores the student, so nothing may move that table in between.
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = "Durand";
    e.Prenom = "Ana";
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    eleve = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(RE::CreerRelationRessourceEleve(c6A, eleve, 2));
    // Any link between G1 and G2 goes before the student joins both, so the pair is left for the
    // window to resolve.
    WinRelationPartiesDeClasse::SupprimerRelationsPartiesDeClasse(g1, g2);
    EXPECT_TRUE(RE::CreerRelationRessourceEleve(g1, eleve, 3));
    EXPECT_TRUE(RE::CreerRelationRessourceEleve(g2, eleve, 3));
    // Management starts at 1, so the 0 read after Annuler has to come from the activation and
    // cannot be a leftover of the start.
    WinPreference::InfosBaseCourante().GererEleves = 1;
  }
};

// The window the activation opens, given to `agir` once it shows.
void QuandLaFenetreSOuvre(std::function<void(TFichePartieElevesEnCommun&)> agir) {
  // The timer fires only when an event loop runs, so a test arms it before calling
  // ActiverGestionEleves and `agir` acts while that call is still running. The callbacks capture
  // locals of the test by reference, so they must run before the test returns.
  QTimer::singleShot(0, [agir = std::move(agir)] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFichePartieElevesEnCommun*>(w); f && f->isVisible()) {
        agir(*f);
        return;
      }
    // Without this failure the expectations inside `agir` would simply not run, and a missing
    // window could go unnoticed.
    ADD_FAILURE() << "window not shown";
  });
}

// Sends the click as a signal, with no mouse position. The signal alone changes no tick or
// selection: what follows is the work of the window's own handler. The ASSERT leaves this helper
// only, and the calling test goes on.
void Cliquer(QTreeWidget* l, int ligne, int colonne) {
  QTreeWidgetItem* item = l->topLevelItem(ligne);
  ASSERT_NE(item, nullptr);
  emit l->itemClicked(item, colonne);
  QApplication::processEvents();
}

TEST(FichePartieElevesEnCommun, ValiderWaitsForEveryPairAndRestoresTheLink) {
  EcolePartagee e;
  ReponsesScriptees reponses;
  reponses.Repondre(mrNo);  // the head counts kept
  // Starts true so that the later EXPECT_FALSE also fails if the callback never ran.
  bool valider = true;
  QuandLaFenetreSOuvre([&](TFichePartieElevesEnCommun& f) {
    EXPECT_EQ(f.ListeDeParties->topLevelItemCount(), 2);  // the class, the pair
    EXPECT_EQ(f.ListeEleves->topLevelItemCount(), 1);
    valider = f.BoutonValider->isEnabled();
    Cliquer(f.ListeDeParties, 1, 1);  // the link cell
    EXPECT_TRUE(f.BoutonValider->isEnabled());
    f.BoutonValider->click();
  });
  EXPECT_TRUE(WinAffEleve::ActiverGestionEleves(false));
  EXPECT_FALSE(valider);
  EXPECT_EQ(WinPreference::InfosBaseCourante().GererEleves, 1);
  // Moves the table to the restored relation; the next line reads that record from the buffer,
  // hence the ASSERT.
  ASSERT_TRUE(WinRelationPartiesDeClasse::AllerALaRelationPartiesDeClasse(e.g1, e.g2));
  EXPECT_TRUE(WinRelationPartiesDeClasse::Unite().Tampon()->Obligatoire);
}

// The same cell is clicked three times: out, in, out. The odd count leaves the student out of one
// part when Valider is clicked.
TEST(FichePartieElevesEnCommun, UntickingTheStudentFromOnePartResolvesThePair) {
  EcolePartagee e;
  ReponsesScriptees reponses;
  reponses.Repondre(mrNo);
  QuandLaFenetreSOuvre([&](TFichePartieElevesEnCommun& f) {
    Cliquer(f.ListeEleves, 0, 2);  // out of part 2
    EXPECT_TRUE(f.BoutonValider->isEnabled());
    Cliquer(f.ListeEleves, 0, 2);  // back in: unresolved again
    EXPECT_FALSE(f.BoutonValider->isEnabled());
    Cliquer(f.ListeEleves, 0, 2);
    f.BoutonValider->click();
  });
  EXPECT_TRUE(WinAffEleve::ActiverGestionEleves(false));
  // The sum 1 says the student stays in exactly one of the two parts; the pair is settled that way
  // and no link is made.
  const auto dansG1 = RE::ElevesDeLaRessource(3, e.g1), dansG2 = RE::ElevesDeLaRessource(3, e.g2);
  EXPECT_EQ(dansG1.size() + dansG2.size(), 1u);
  EXPECT_FALSE(WinRelationPartiesDeClasse::AllerALaRelationPartiesDeClasse(e.g1, e.g2));
}

TEST(FichePartieElevesEnCommun, AnnulerLeavesManagementOffAndTheBaseAsItWas) {
  EcolePartagee e;
  ReponsesScriptees reponses;
  QuandLaFenetreSOuvre([](TFichePartieElevesEnCommun& f) { f.BoutonAnnuler->click(); });
  EXPECT_FALSE(WinAffEleve::ActiverGestionEleves(false));
  // The fixture had set 1, so a cancelled activation writes 0 while both parts keep their student
  // and stay unlinked.
  EXPECT_EQ(WinPreference::InfosBaseCourante().GererEleves, 0);
  EXPECT_EQ(RE::ElevesDeLaRessource(3, e.g1).size(), 1u);
  EXPECT_EQ(RE::ElevesDeLaRessource(3, e.g2).size(), 1u);
  EXPECT_FALSE(WinRelationPartiesDeClasse::AllerALaRelationPartiesDeClasse(e.g1, e.g2));
}

}  // namespace
}  // namespace zem::tests
