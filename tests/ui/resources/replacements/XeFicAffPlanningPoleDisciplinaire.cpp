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

TEST(PlanningPoleDisciplinaire, PlusMinusChoosesThePolesTeachers) {
  EcoleGrilles e;
  PlanningPole p;
  TFicheAffPlanningPoleDisciplinaire& f = p.Fiche;
  ASSERT_TRUE(PolesAP::CreerPole("Langues"));
  const std::uint32_t langues = WinPoleDisciplinaire::PoleDisciplinaireSelectionne;
  ASSERT_TRUE(PolesAP::ChoisirCoordinateur(langues, e.Bernard));
  f.Actualiser(0);
  // In the pop-up: Dupont and Martin selected, then Valider.
  bool montre = false;
  TFicheSelection* s = &FicSelec::Fiche();
  // A test that fails does not hang: the pop-up is hidden (cancelled) later.
  QTimer garde;
  garde.setSingleShot(true);
  QObject::connect(&garde, &QTimer::timeout, s, [s] {
    ADD_FAILURE() << "the pop-up did not end";
    s->hide();
  });
  garde.start(10000);
  // Once the pop-up shows.
  QTimer attente;
  QObject::connect(&attente, &QTimer::timeout, s, [&] {
    if (!s->isVisible() || montre) return;
    montre = true;
    TSelection& sel = s->Selection();
    s->ListeSelection->ViderSelection();
    for (std::uint32_t ligne = 1; ligne <= sel.NombreLignesListe(); ++ligne) {
      const auto li = sel.LigneDe(ligne + static_cast<std::uint32_t>(s->ListeSelection->GetFixedRows()) - 1);
      if (li && (li->Numero == e.Dupont || li->Numero == e.Martin))
        s->ListeSelection->SelectionnerLigne(static_cast<int>(ligne));
    }
    TZemCustomList& l = *s->ListeSelection->ListeInterne();
    l.SurSelection(l);
    s->BoutonValider->click();
  });
  attente.start(10);
  f.BtnProfesseur->click();
  ASSERT_TRUE(montre);
  std::vector<std::uint32_t> attendus = {e.Dupont, e.Martin};
  std::vector<std::uint32_t> membres = PolesAP::ProfesseursDuPole(langues);
  std::sort(membres.begin(), membres.end());
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(membres, attendus);
  // Bernard, no longer a member, no longer coordinates: the default teacher does.
  EXPECT_EQ(WinPoleDisciplinaire::Unite().Valeur(langues, &TPoleDisciplinaire::Coordinateur),
            WinProfesseur::NumeroProfesseurParDefaut());
}

}  // namespace
}  // namespace zem::tests
