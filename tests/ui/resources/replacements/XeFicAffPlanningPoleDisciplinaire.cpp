// The planning of a disciplinary pole on the offscreen platform: nothing
// without a chosen pole, the title and "+/-" alone for a pole without
// teachers, one row per teacher in name order over the chosen days, and
// the pole's teachers chosen in the selection pop-up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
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

// Two teachers over Tuesday to Thursday: the rows keep a twelfth of the
// grid's height (not stretched to fill it), the cells run over every day
// chosen, and each day's name is written whole over the middle of its
// places, wider than one place.
TEST(PlanningPoleDisciplinaire, TheGridShowsTwelveRowsAndWholeDayNames) {
  EcoleGrilles e;
  PlanningPole p;
  TFicheAffPlanningPoleDisciplinaire& f = p.Fiche;
  f.show();
  ASSERT_TRUE(PolesAP::CreerPole("Langues"));
  const std::uint32_t langues = WinPoleDisciplinaire::PoleDisciplinaireSelectionne;
  ASSERT_FALSE(PolesAP::DefinirProfesseursDuPole(langues, {e.Martin, e.Dupont}));
  // Dupont teaches on Wednesday, the second day shown.
  const int ppj = 20, milieu = ppj / 2;
  e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Classe, e.c6A}}, 2 * ppj + 4);
  PolesAP::JoursPole = {1, 3, 3};
  f.Actualiser(0);
  TGrilleZoom& g = *f.Grille;
  ASSERT_FALSE(g.isHidden());
  EXPECT_EQ(g.VisibleRow(), 12);
  const int place = g.height() - g.GetEpaisseurTitreColonnes();
  EXPECT_LE(g.RowHeight(), place / 12);
  EXPECT_EQ(g.PanneauCellules()->height(), 2 * g.RowHeight() + 1);
  // Every place of the three days in view, side by side along the rows:
  // the teacher's courses stand on his row across the days, not in the
  // first columns alone.
  EXPECT_EQ(g.PanneauCellules()->width(), g.ColCount() * g.ColWidth() + 1);
  ASSERT_EQ(g.Orientation(), 1);
  int blocs = 0, auDela = 0;
  for (const auto& b : g.Ligne(0).Blocs()) {
    if (!b) continue;
    ++blocs;
    EXPECT_LT(b->Bornes().Top, g.RowHeight());
    if (b->Bornes().Left > 2 * g.ColWidth()) ++auDela;
  }
  EXPECT_GT(blocs, 0);
  EXPECT_GT(auDela, 0);
  // The day's name: dark pixels in the title band beyond its column's width.
  const QRect colonne = g.RectTitreColonne(milieu);
  ASSERT_FALSE(colonne.isEmpty());
  const QImage image = g.grab().toImage();
  int gauche = image.width(), droite = -1;
  for (int y = 0; y < g.GetEpaisseurTitreColonnes(); ++y)
    for (int x = colonne.center().x() - ppj / 2 * g.ColWidth();
         x < colonne.center().x() + ppj / 2 * g.ColWidth(); ++x)
      if (x >= 0 && x < image.width() && qGray(image.pixel(x, y)) < 100) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  ASSERT_GE(droite, 0) << "no day name written";
  EXPECT_GT(droite - gauche + 1, colonne.width() + 4) << "the day name is cut to one place";
  EXPECT_LT(gauche, colonne.left());
  EXPECT_GT(droite, colonne.right());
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
