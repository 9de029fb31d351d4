// The menus as the displays and the settings window leave them: a display
// that is shown marks itself for the menus' update (the timetable grids,
// the planning), so that the commands it offers are enabled there and not
// elsewhere; the items of the Options menu tick the settings tab last shown
// and follow the tabs the settings offer.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>

#include <string>

#include "CollegeOuvert.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "calendar/ecrans/FicParametre.h"
#include "model/relations/WinPreference.h"
#include "support/ApplicationEcrans.h"
#include "ui/menu/FicMenus.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

class MenusParAffichage : public tests::CollegeOuvert {
 protected:
  static void PasseInactive() {
    bool termine = false;
    FicMenus::FicheMenus()->SurInactivite(termine);
  }
  static QAction* Item(const char* nom) { return FicMenus::FicheMenus()->Element(nom); }
};

TEST_F(MenusParAffichage, TheTimetableGridsAndThePlanningMarkThemselvesForTheMenus) {
  TApplicationZem* a = TApplicationZem::Instance();
  const struct {
    const char* chemin;
    bool grilles, planning;
    bool verrous;  // the Locks menu: the courses of a resource's grids or planning
  } cas[] = {
      {"ZEM.PROF.LISTE", false, false, false},
      {"ZEM.PROF.ZEM", true, false, true},
      {"ZEM.CLA.PLANNING", false, true, true},
      {"ZEM.SALLE.LIBRE", false, false, false},
      {"ZEM.CLA.ZEM", true, false, true},
      {"ZEM.MAT.LISTE", false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.chemin);
    ASSERT_TRUE(a->AfficherChemin(c.chemin, 0));
    PasseInactive();
    EXPECT_EQ(WinAffichage::EtatAffichages.GrilleZoom, c.grilles);
    EXPECT_EQ(WinAffichage::EtatAffichages.Planning, c.planning);
    EXPECT_EQ(Item("Verrous")->isEnabled(), c.verrous);
  }
}

TEST_F(MenusParAffichage, TheOptionsItemsTickTheSettingsTabShownAndFollowTheTabsOffered) {
  // Options > Niveaux opens the settings on the levels; closed, the item is
  // ticked, and no other.
  tests::SurFenetreModale([](QWidget* w) {
    auto* p = qobject_cast<TFicheParametresPrincipale*>(w);
    ASSERT_NE(p, nullptr);
    p->BtnFermer->click();
  });
  Item("CmdNiveaux")->trigger();
  PasseInactive();
  EXPECT_TRUE(Item("CmdNiveaux")->isChecked());
  for (const char* autre : {"CmdModalites", "CmdAbsence", "CmdAlternances", "Eleve1"})
    EXPECT_FALSE(Item(autre)->isChecked()) << autre;

  // The students' families tab is offered only where students are managed:
  // so is its item.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  for (const bool eleves : {false, true, false}) {
    SCOPED_TRACE(eleves);
    infos.GererEleves = eleves ? 1 : 0;
    PasseInactive();
    EXPECT_EQ(Item("Eleve1")->isVisible(), eleves);
    for (const char* toujours : {"CmdNiveaux", "CmdModalites", "CmdAbsence"})
      EXPECT_TRUE(Item(toujours)->isVisible()) << toujours;
  }
}

// The calculation assistant's item stands in the Placement menu but is never
// shown; the constraints analyser is offered in its stead in every display of
// the data work group.
TEST_F(MenusParAffichage, TheConstraintsAnalyserStandsWhereTheAssistantIsNeverShown) {
  TApplicationZem* a = TApplicationZem::Instance();
  for (const char* chemin : {"ZEM.MAT.LISTE", "ZEM.PROF.ZEM", "ZEM.CLA.PLANNING",
                             "ZEM.SALLE.GROUPE", "ZEM.COURS.LIBRE", "ZEM.PROF.INDISPO"}) {
    SCOPED_TRACE(chemin);
    ASSERT_TRUE(a->AfficherChemin(chemin, 0));
    PasseInactive();
    EXPECT_FALSE(Item("CmdDiagnosticBase")->isVisible());
    EXPECT_TRUE(Item("CmdNouveauDiagnosticBase")->isVisible());
    EXPECT_TRUE(Item("CmdNouveauDiagnosticBase")->isEnabled());
    EXPECT_TRUE(Item("Placement")->isEnabled());
  }
}

// Two items the rules place after one reference (deleting the selection and
// restoring the links between parts) swapped places at every update, so the
// open Editer menu lost the item under a user's press and "Supprimer les
// groupes" did nothing from the menu. An update that changes nothing now
// leaves the menus' items where they are.
TEST_F(MenusParAffichage, AnUpdateThatChangesNothingMovesNoItem) {
  struct TCompteur : QObject {
    int Retraits = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::ActionRemoved) ++Retraits;
      return false;
    }
  };
  TApplicationZem* a = TApplicationZem::Instance();
  for (const char* chemin : {"ZEM.GROUPE.LISTE", "ZEM.CLA.LISTE", "ZEM.PROF.LISTE"}) {
    SCOPED_TRACE(chemin);
    ASSERT_TRUE(a->AfficherChemin(chemin, 0));
    PasseInactive();
    auto* editer = qobject_cast<QWidget*>(Item("CmdSupprimerSelection")->parent());
    ASSERT_NE(editer, nullptr);
    const QList<QAction*> avant = editer->actions();
    TCompteur compteur;
    editer->installEventFilter(&compteur);
    for (int i = 0; i < 3; ++i) FicMenus::FicheMenus()->MettreAJourMenus();
    editer->removeEventFilter(&compteur);
    EXPECT_EQ(compteur.Retraits, 0);
    EXPECT_EQ(editer->actions(), avant);
    // The order the rules give: modify, then restore the links, then delete.
    const QList<QAction*> ordre = editer->actions();
    const qsizetype modifier = ordre.indexOf(Item("CmdModifierRessourcesSelectionnees"));
    const qsizetype liens = ordre.indexOf(Item("CmdRetablirLiensParDefaut"));
    const qsizetype supprimer = ordre.indexOf(Item("CmdSupprimerSelection"));
    ASSERT_GE(modifier, 0);
    EXPECT_EQ(liens, modifier + 1);
    EXPECT_EQ(supprimer, modifier + 2);
  }
}

}  // namespace
}  // namespace zem
