// The Cours display on the offscreen platform, entered beside the teachers
// list and then beside the classes list (one form serves both): the message
// without a selection, the rows of the level buttons, a click opening a
// subject row, and a course row selected becoming the course summary while
// an aggregate row selected with it is dropped; the class-and-parts toggle
// of the title with the classes list deployed; a course row's duration
// edited by a double click, and its weighting through the program's
// weighting chooser.

#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

#include "app/noyau/WinAffichage.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinPonderation.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinPrApp.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/courses/FicAffCoursDeRessource.h"

namespace zem::tests {
namespace {

namespace CR = WinAffCoursDeRessource;

// Sets up two courses that share the teacher Dupont but not the class: French for 6A, maths for
// 5B. Beside the teachers list both come up under one teacher, while beside the classes list
// selecting 6A concerns French alone. Levels, list selections, composition and course summary live
// outside the fixture, so the destructor puts each back for the next test.
struct EcranCours : EcoleGrilles {
  TCompositionAffichage Composition;
  TFicheAffCoursRessource Fiche{2};
  std::uint32_t francais = 0, maths = 0;
  EcranCours() {
    francais = Cours(Francais, 2, AB, {{L::Classe, c6A}, {L::Professeur, Dupont}});
    maths = Cours(Maths, 3, AB, {{L::Classe, c5B}, {L::Professeur, Dupont}});
    // Both lists start at level 1, so row counts do not depend on the level a previous test ended
    // on.
    CR::DefinirNiveau(CR::ListeProfesseurs, 1);
    CR::DefinirNiveau(CR::ListeClasses, 1);
    Composition.GenreListe = 2;
    // The application keeps a pointer to this member, so the destructor must withdraw it while
    // Composition still exists.
    WinAffichage::DefinirCompositionCourante(&Composition);
    Fiche.PanelCoursRessource->resize(700, 400);
  }
  ~EcranCours() {
    WinParametreUtilisateur::DefinirListeClassesDeployee(false);
    CR::Reglages() = {};
    // Lists 2 and 3 are the ones the tests write into: Dupont goes into 2 and 6A into 3.
    for (const std::uint32_t g : {2u, 3u}) Traces::ViderListe(WinAffichage::InfosListe(g).Selection);
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  }
  // Rows of every level are top-level items of the tree, so opening a subject raises this count
  // instead of adding children to its item.
  int Lignes() const { return Fiche.ListeCoursRessource->topLevelItemCount(); }
};

TEST(CoursDeRessourceEcran, LevelsRowsAndTheSelectionOfACourse) {
  EcranCours e;
  e.Fiche.Entrer();
  EXPECT_TRUE(e.Fiche.PanelMessageCoursRessource->isVisibleTo(e.Fiche.PanelCoursRessource));
  Traces::InsererTrie(e.Dupont, WinAffichage::InfosListe(2).Selection);
  // The teacher was inserted straight into the list's selection, so the form is refreshed by hand
  // before its rows are read.
  e.Fiche.Actualiser(1);
  EXPECT_FALSE(e.Fiche.PanelMessageCoursRessource->isVisibleTo(e.Fiche.PanelCoursRessource));
  EXPECT_EQ(e.Lignes(), 1);
  EXPECT_FALSE(e.Fiche.BoutonsNiveau[3]->isVisibleTo(e.Fiche.PanelCoursRessource));
  // Buttons count from 0 and levels from 1: button 1 gives level 2, the teacher's row plus one row
  // for each of the two subjects, 3 in all.
  e.Fiche.BoutonsNiveau[1]->click();
  EXPECT_EQ(e.Lignes(), 3);
  // A click on a subject row opens it.
  emit e.Fiche.ListeCoursRessource->itemClicked(e.Fiche.ListeCoursRessource->topLevelItem(1), 1);
  ASSERT_EQ(e.Lignes(), 4);
  // Level 3 opens both subjects: 1 teacher, 2 subjects and 2 courses make 5 rows, one more than
  // when only the first subject was opened by its click.
  e.Fiche.BoutonsNiveau[2]->click();
  ASSERT_EQ(e.Lignes(), 5);
  EXPECT_EQ(CR::Niveau(CR::ListeProfesseurs), 3);
  // The course row of French and the subject row above it selected: the
  // summary holds the course alone and the subject row is unselected.
  QItemSelectionModel* modele = e.Fiche.ListeCoursRessource->selectionModel();
  // Rows are numbered from 0 with the teacher first, so 1 is the French subject and 2 its course.
  const auto rangee = [&](int r) { return e.Fiche.ListeCoursRessource->model()->index(r, 0); };
  modele->select(QItemSelection(rangee(1), rangee(2)),
                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  const TSelectionCours& resume = WinRubri::SelectionCourante();
  ASSERT_EQ(resume.Cours.Nombre, 1u);
  // Valeur counts from 1, so this reads the only entry of the summary.
  EXPECT_EQ(resume.Cours.Valeur(1), e.francais);
  EXPECT_FALSE(modele->isRowSelected(1, {}));
  EXPECT_TRUE(modele->isRowSelected(2, {}));
  e.Fiche.Sortir();
  EXPECT_FALSE(FicAffCoursDeRessource::Active);

  // Beside the classes list the same form lists classes, with four levels.
  e.Composition.GenreListe = 3;
  // GenreListe and the selection are both changed while the form is left, so that Entrer builds
  // the rows for classes.
  Traces::InsererTrie(e.c6A, WinAffichage::InfosListe(3).Selection);
  e.Fiche.Entrer();
  EXPECT_TRUE(e.Fiche.BoutonsNiveau[3]->isVisibleTo(e.Fiche.PanelCoursRessource));
  ASSERT_GE(e.Lignes(), 1);
  EXPECT_TRUE(e.Fiche.ListeCoursRessource->topLevelItem(0)->text(0).startsWith(QStringLiteral("6A")));
  e.Fiche.Sortir();
}


TEST(CoursDeRessourceEcran, TheTitlesToggleHidesAClasssPartsWhileTheClassesListIsDeployed) {
  EcranCours e;
  e.Composition.GenreListe = 3;
  Traces::InsererTrie(e.c6A, WinAffichage::InfosListe(3).Selection);
  // Reads the first row afresh at each call, because the toggle's clicks change its text.
  const auto premiere = [&] { return e.Fiche.ListeCoursRessource->topLevelItem(0)->text(0); };
  // Folded, the class brings its parts and the title has no toggle.
  e.Fiche.Entrer();
  EXPECT_FALSE(e.Fiche.TitreCoursRessource->BasculeCours());
  EXPECT_EQ(premiere(), QStringLiteral("6A et ses parties"));
  e.Fiche.Sortir();
  // Set between Sortir and Entrer, so that the title is checked after a new entry; the fixture's
  // destructor folds the list again.
  WinParametreUtilisateur::DefinirListeClassesDeployee(true);
  e.Fiche.Entrer();
  ASSERT_TRUE(e.Fiche.TitreCoursRessource->BasculeCours());
  EXPECT_FALSE(e.Fiche.TitreCoursRessource->AfficherCoursSelection());
  // Clicking BoutonCoursTous turns AfficherCoursSelection on and takes the parts away; clicking
  // BoutonCoursSelection turns it off and brings them back.
  e.Fiche.TitreCoursRessource->BoutonCoursTous->click();
  EXPECT_EQ(premiere(), QStringLiteral("6A sans ses parties"));
  EXPECT_TRUE(e.Fiche.TitreCoursRessource->AfficherCoursSelection());
  e.Fiche.TitreCoursRessource->BoutonCoursSelection->click();
  EXPECT_EQ(premiere(), QStringLiteral("6A et ses parties"));
  e.Fiche.Sortir();
}

TEST(CoursDeRessourceEcran, ADoubleClickOnACourseRowsDurationChangesIt) {
  EcranCours e;
  // The replacement chooser holds appels by reference, so the previous one must be back in place
  // before this test's locals go.
  const auto ancien = WinAffRessource::ServicesModification.Choisir;
  int appels = 0;
  WinAffRessource::ServicesModification.Choisir = [&](const WinAffRessource::TChoixParametre&) {
    ++appels;
    // The course lasts 2 units, shown as 1h00; choosing 4 must therefore show 2h00, one unit being
    // half an hour.
    return 4u;
  };
  ReponsesScriptees reponses;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  // Moving to the course comes first: the two flags are set in the current record's buffer, and
  // Modifier then stores that record.
  ASSERT_TRUE(C::AllerAuCours(e.francais));
  C::Unite().Tampon()->EstExtrait = true;
  C::Unite().Tampon()->DansDomaine = true;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  Traces::InsererTrie(e.Dupont, WinAffichage::InfosListe(2).Selection);
  // Set before entering, since at the fixture's level 1 there would be no course row to edit.
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  e.Fiche.Entrer();
  QTreeWidget* liste = e.Fiche.ListeCoursRessource;
  int duree = -1, francais = -1;
  // The column is found by its heading, so the test does not rely on the column order; -1 remains
  // if there is none.
  for (int k = 0; k < liste->columnCount(); ++k)
    if (liste->headerItem()->text(k) == QStringLiteral("Durée")) duree = k;
  // The subject's name alone does not single out the course, so rows in bold, which are
  // aggregates, are passed over.
  for (int r = 0; r < liste->topLevelItemCount(); ++r)
    if (liste->topLevelItem(r)->text(1) == QStringLiteral("Français") &&
        !liste->topLevelItem(r)->font(0).bold())
      francais = r;
  ASSERT_GE(duree, 0);
  ASSERT_GE(francais, 0);
  EXPECT_EQ(liste->topLevelItem(francais)->text(duree), QStringLiteral("1h00"));
  // On the subject row above it: no chooser.
  e.Fiche.EditerCellule(francais - 1, duree);
  EXPECT_EQ(appels, 0);
  // Selected before the edit so that the last check can tell whether the selection outlives the
  // rebuilding of the rows.
  liste->topLevelItem(francais)->setSelected(true);
  e.Fiche.EditerCellule(francais, duree);
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(C::Unite().Valeur(e.francais, &TCours::Duree), 4);
  // The rows built again, the course still selected.
  int apres = -1;
  // The row is searched for again, because a position or item found before the edit need not hold
  // for the rebuilt list.
  for (int r = 0; r < liste->topLevelItemCount(); ++r)
    if (liste->topLevelItem(r)->text(1) == QStringLiteral("Français") && !liste->topLevelItem(r)->font(0).bold())
      apres = r;
  ASSERT_GE(apres, 0);
  EXPECT_EQ(liste->topLevelItem(apres)->text(duree), QStringLiteral("2h00"));
  EXPECT_TRUE(liste->topLevelItem(apres)->isSelected());
  e.Fiche.Sortir();
  WinAffRessource::ServicesModification.Choisir = ancien;
}

TEST(CoursDeRessourceEcran, ADoubleClickOnATeachersWeightingOpensTheWeightingChooser) {
  EcranCours e;
  ReponsesScriptees reponses;
  // Whether the weighting is created or found by its value, the unit ends up positioned on it,
  // which is what NumeroCourant reads next.
  if (!WinPonderation::CreerPonderation(1500, false)) {
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1500));
  }
  const std::uint32_t p = WinPonderation::Unite().NumeroCourant();
  const auto ancien = WinPrApp::Services.ChoisirPonderation;
  int appels = 0;
  // The chooser answers in two ways: the weighting's number through the reference, and true to say
  // that a choice was made.
  WinPrApp::Services.ChoisirPonderation = [&](std::uint32_t& ponderation, bool) {
    ++appels;
    ponderation = p;
    return true;
  };
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  Traces::InsererTrie(e.Dupont, WinAffichage::InfosListe(2).Selection);
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  e.Fiche.Entrer();
  QTreeWidget* liste = e.Fiche.ListeCoursRessource;
  int pond = -1;
  for (int k = 0; k < liste->columnCount(); ++k)
    if (liste->headerItem()->text(k) == QStringLiteral("Pond.")) pond = k;
  // Finds the French course row, not its bold subject row, and gives -1 when there is none; it is
  // called again after the edit, when the row may have moved.
  const auto ligneFrancais = [&] {
    for (int r = 0; r < liste->topLevelItemCount(); ++r)
      if (liste->topLevelItem(r)->text(1) == QStringLiteral("Français") &&
          !liste->topLevelItem(r)->font(0).bold())
        return r;
    return -1;
  };
  ASSERT_GE(pond, 0);
  const int francais = ligneFrancais();
  ASSERT_GE(francais, 0);
  liste->topLevelItem(francais)->setSelected(true);
  e.Fiche.EditerCellule(francais, pond);
  EXPECT_EQ(appels, 1);
  // PonderationDuCoursCourant takes no course number, so the unit must first be moved to the
  // French course.
  ASSERT_TRUE(C::AllerAuCours(e.francais));
  EXPECT_EQ(C::PonderationDuCoursCourant(), p);
  // Maths has the same teacher, so this shows that the weighting went to the edited course alone
  // and not to all of Dupont's courses.
  EXPECT_NE(C::Unite().Valeur(e.maths, &TCours::Ponderation), p);
  const int apres = ligneFrancais();
  ASSERT_GE(apres, 0);
  // The cell is compared with the program's own text for the weighting, so the display is checked
  // as well as the stored number.
  EXPECT_EQ(liste->topLevelItem(apres)->text(pond), VersQString(WinPonderation::TextePonderation(p)));
  e.Fiche.Sortir();
  WinPrApp::Services.ChoisirPonderation = ancien;
}

}  // namespace
}  // namespace zem::tests
