// The planning of a disciplinary pole on the offscreen platform: nothing
// without a chosen pole, the title and "+/-" alone for a pole without
// teachers, one row per teacher in name order over the chosen days, and
// the pole's teachers chosen in the selection pop-up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/resources/WinProfesseur.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/menu/FicSelec.h"
#include "ui/resources/replacements/ChoixDansLaSelection.h"
#include "ui/resources/replacements/WinAffPoleDisciplinaire.h"
#include "ui/resources/replacements/ecrans/FicAffPlanningPoleDisciplinaire.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace PolesAP = WinAffPoleDisciplinaire;

struct PlanningPole {
  TFicheAffPlanningPoleDisciplinaire Fiche;
  PlanningPole() {
    Fiche.PanelPlanning->resize(900, 500);
    Fiche.Entrer();
  }
  ~PlanningPole() {
    Fiche.Sortir();
    WinPoleDisciplinaire::PoleDisciplinaireSelectionne = 0;
  }
};

TEST(PlanningPoleDisciplinaire, RowsOfTheTeachersOverTheChosenDays) {
  EcoleGrilles e;
  PlanningPole p;
  TFicheAffPlanningPoleDisciplinaire& f = p.Fiche;
  // No pole: nothing shown.
  EXPECT_TRUE(f.TitrePlanning->isHidden());
  EXPECT_TRUE(f.Grille->isHidden());
  // A pole without teachers: its title and "+/-", no grid.
  ASSERT_TRUE(PolesAP::CreerPole("Langues"));
  const std::uint32_t langues = WinPoleDisciplinaire::PoleDisciplinaireSelectionne;
  f.Actualiser(0);
  EXPECT_FALSE(f.TitrePlanning->isHidden());
  EXPECT_TRUE(f.BtnProfesseur->isEnabled());
  EXPECT_TRUE(f.Grille->isHidden());
  // Two teachers, Tuesday to Thursday: one row each, in name order, the
  // days' names over the middle of their places.
  ASSERT_FALSE(PolesAP::DefinirProfesseursDuPole(langues, {e.Martin, e.Dupont}));
  PolesAP::JoursPole = {1, 3, 3};
  f.Actualiser(0);
  ASSERT_FALSE(f.Grille->isHidden());
  const TGrilleZoom& g = *f.Grille;
  EXPECT_EQ(g.RowCount(), 2);
  EXPECT_EQ(g.GetTitreLignes(), (std::vector<std::string>{"Dupont", "Martin"}));
  const int ppj = 20;
  EXPECT_EQ(g.ColCount(), 3 * ppj);
  EXPECT_EQ(g.GetTitreColonnes()[static_cast<std::size_t>(ppj / 2)], "Mardi");
  EXPECT_EQ(g.GetTitreColonnes()[static_cast<std::size_t>(2 * ppj + ppj / 2)], "Jeudi");
  EXPECT_EQ(g.RessourceLigne(0), e.Dupont);
  EXPECT_EQ(g.PremierePlaceLigne(1), ppj);
  PolesAP::JoursPole = {};
}

// "+/-" shows the pole's teachers ticked; a click flips a teacher's tick.
TEST(PlanningPoleDisciplinaire, PlusMinusChoosesThePolesTeachers) {
  EcoleGrilles e;
  PlanningPole p;
  TFicheAffPlanningPoleDisciplinaire& f = p.Fiche;
  ASSERT_TRUE(PolesAP::CreerPole("Langues"));
  const std::uint32_t langues = WinPoleDisciplinaire::PoleDisciplinaireSelectionne;
  ASSERT_TRUE(PolesAP::ChoisirCoordinateur(langues, e.Bernard));
  f.Actualiser(0);
  // Bernard, the coordinator, comes ticked; Dupont and Martin ticked,
  // Bernard unticked, then Valider.
  const TChoixDansLaSelection choix =
      ChoisirDansLaSelection({e.Dupont, e.Martin, e.Bernard}, [&f] { f.BtnProfesseur->click(); });
  ASSERT_TRUE(choix.Montre);
  EXPECT_EQ(choix.CochesAuDebut, std::vector<std::uint32_t>{e.Bernard});
  EXPECT_TRUE(choix.ValiderActif);
  std::vector<std::uint32_t> attendus = {e.Dupont, e.Martin};
  std::vector<std::uint32_t> membres = PolesAP::ProfesseursDuPole(langues);
  std::sort(membres.begin(), membres.end());
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(membres, attendus);
  // Bernard, no longer a member, no longer coordinates: the default teacher does.
  EXPECT_EQ(WinPoleDisciplinaire::Unite().Valeur(langues, &TPoleDisciplinaire::Coordinateur),
            WinProfesseur::NumeroProfesseurParDefaut());
  // The planning shows them (refreshed as the main window refreshes its
  // display); a second "+/-" shows them ticked, and the first row unticks
  // every teacher: the pole is left without teachers.
  f.Actualiser(0);
  EXPECT_EQ(f.Grille->RowCount(), 2);
  const TChoixDansLaSelection vide =
      ChoisirDansLaSelection({0}, [&f] { f.BtnProfesseur->click(); });
  EXPECT_EQ(vide.CochesAuDebut, attendus);
  EXPECT_TRUE(PolesAP::ProfesseursDuPole(langues).empty());
  f.Actualiser(0);
  EXPECT_TRUE(f.Grille->isHidden());
}

}  // namespace
}  // namespace zem::tests
