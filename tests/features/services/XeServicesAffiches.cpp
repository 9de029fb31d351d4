// The services displays on the offscreen platform: the teachers' display
// entered on a small school (its rows, totals, level buttons, the gap or
// weighting choice, the forecast needs' column decided at each entry), the
// classes' display with its levels, and the rows selected turned into the
// course selection.

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/services/WinAffService.h"
#include "features/services/WinServi.h"
#include "features/services/affichages/FicAffServiceClasse.h"
#include "features/services/affichages/FicAffServiceProfesseur.h"
#include "model/courses/WinRubri.h"
#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

namespace S = WinServi;
namespace A = WinAffService;

// The grids' school with four courses, all extracted in the period.
struct EcoleServices : EcoleGrilles {
  std::uint32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  EcoleServices() {
    c1 = Cours(Maths, 2, AB, {{0, Dupont}, {2, c6A}});
    c2 = Cours(Francais, 2, AB, {{0, Martin}, {2, c6A}});
    c3 = Cours(Francais, 2, AB, {{0, Bernard}, {2, c5B}});
    c4 = Cours(Maths, 1, AB, {{0, Dupont}, {3, g1}});
    for (const std::uint32_t c : {c1, c2, c3, c4}) Extraire(c, true);
  }
  static void Extraire(std::uint32_t c, bool oui) {
    ASSERT_TRUE(C::AllerAuCours(c));
    C::Unite().Tampon()->EstExtrait = oui;
    C::Unite().Tampon()->DansDomaine = true;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
};

class EcransServices : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    S::NiveauxDeploiement = {1, 1};
  }
  // The data rows of a list.
  static int Lignes(TXeSkinListe& l) { return l.GetRowCount() - l.GetFixedRows(); }
  static void Niveau(TXeSkinListe& l, int n) {
    l.SetNiveauCourant(n);
    l.OnBoutonNiveauClick(l);
  }
  ReponsesScriptees reponses_;
  EcoleServices ecole_;
};

TEST_F(EcransServices, TheTeachersDisplayShowsItsLevelsTotalsAndWeightingChoice) {
  QWidget hote;
  hote.resize(1100, 700);
  TFicheAffichageServiceProfesseur f;
  f.Attacher(&hote);
  f.Entrer();
  TXeSkinListe& l = *f.ListeServices;
  // Level 1: the one discipline row of the school's teachers.
  EXPECT_EQ(Lignes(l), static_cast<int>(S::NombreLignesVisibles()));
  EXPECT_EQ(Lignes(l), 1);
  EXPECT_EQ(l.NumeroColonne("17"), -1);
  EXPECT_EQ(f.ListeTotaux->GetRowCount(), 1);
  EXPECT_EQ(f.ListeTotaux->GetFixedRows(), 0);
  // Level 2: the three teachers; level 4: every course too.
  Niveau(l, 2);
  EXPECT_EQ(Lignes(l), 4);
  EXPECT_EQ(S::NiveauxDeploiement[0], 2);
  Niveau(l, 4);
  EXPECT_EQ(Lignes(l), static_cast<int>(S::NombreLignes()));
  // The weighting choice changes column "10" without computing again.
  const std::uint32_t lignes = S::NombreLignes();
  // As the user chooses (the combo box tells its owner on activation).
  f.ComboPonderation->setCurrentIndex(1);
  emit f.ComboPonderation->activated(1);
  EXPECT_EQ(A::ChoixPonderation, 1);
  EXPECT_EQ(S::NombreLignes(), lignes);
  f.ComboPonderation->setCurrentIndex(0);
  emit f.ComboPonderation->activated(0);
  EXPECT_EQ(A::ChoixPonderation, 0);
  // Leaving frees the rows; the level stays for the next entry.
  f.Sortir();
  EXPECT_EQ(S::NombreLignes(), 0u);
  f.Entrer();
  EXPECT_EQ(l.NiveauCourant(), 4);
  EXPECT_EQ(Lignes(l), static_cast<int>(S::NombreLignes()));
  f.Sortir();
  f.Detacher();
}

// Each display tells, once entered, which services the export of lists may
// take: the teachers' or the classes', until the other one is entered.
TEST_F(EcransServices, EachDisplayEnteredTellsWhichServicesTheExportTakes) {
  QWidget hote;
  hote.resize(1100, 700);
  S::DernierAffichageEntre = 0;
  TFicheAffichageServiceClasse classes;
  classes.Attacher(&hote);
  classes.Entrer();
  EXPECT_EQ(S::DernierAffichageEntre, 2);
  classes.Sortir();
  EXPECT_EQ(S::DernierAffichageEntre, 2) << "left, it stays the last entered";
  classes.Detacher();
  TFicheAffichageServiceProfesseur professeurs;
  professeurs.Attacher(&hote);
  professeurs.Entrer();
  EXPECT_EQ(S::DernierAffichageEntre, 1);
  professeurs.Sortir();
  professeurs.Detacher();
}

// The totals list holds the horizontal scroll bar: scrolling it scrolls the
// services list to the same first column and moves the weighting choice
// over the title of column "10" (or back to the left edge once column "10"
// is scrolled out on the left).
TEST_F(EcransServices, ScrollingTheTotalsScrollsTheListAndMovesTheWeightingChoice) {
  QWidget hote;
  hote.resize(420, 500);
  TFicheAffichageServiceProfesseur f;
  f.Attacher(&hote);
  f.Entrer();
  TXeSkinListe& l = *f.ListeServices;
  TXeSkinListe& t = *f.ListeTotaux;
  const int dix = l.PositionDansOrdreParNom("10");
  ASSERT_GT(dix, 1);
  // Where the combo box belongs with `premiere` the first column shown.
  const auto gauche = [&](int premiere) {
    int x = 2;
    for (int p = premiere; p < dix; ++p) x += l.GetLargeurColonne(l.NumeroColonneAffichee(p)) + 1;
    return x;
  };
  const struct {
    int Gauche;  // the totals' first visible column (0: the first)
  } cas[] = {{3}, {dix - 1}, {dix + 1}, {0}};
  for (const auto& k : cas) {
    t.SetLeftCol(k.Gauche);
    ASSERT_EQ(t.GetLeftCol(), k.Gauche);
    EXPECT_EQ(l.GetLeftCol(), k.Gauche) << k.Gauche;
    EXPECT_EQ(f.ComboPonderation->x(), gauche(k.Gauche + 1)) << k.Gauche;
    EXPECT_EQ(f.ComboPonderation->width(), l.LargeurColonneParNom("10"));
  }
  // The totals' columns keep the widths of the services' columns.
  for (const char* nom : {"2", "8", "10", "13"})
    EXPECT_EQ(t.LargeurColonneParNom(nom), l.LargeurColonneParNom(nom)) << nom;
  EXPECT_EQ(t.LargeurColonneParNom("1"), l.LargeurColonneParNom("1") - 2);
  f.Sortir();
  f.Detacher();
}

TEST_F(EcransServices, TheForecastNeedsColumnIsDecidedAtEveryEntry) {
  // A forecast structure whose class is taught by a discipline of its own.
  WinPreference::InfosBaseCourante().PrevisionParClasses = 0;
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinStructurePRV::CreerStructurePRV(0, ecole_.Francais, ecole_.Francais, lettres,
                                                 WinPonderation::Unite().NumeroParDefaut(), 240, 0, 0));
  ASSERT_TRUE(WinRelationDisciplineStructurePRV::CreerRelationDisciplineStructurePRV(
      WinStructurePRV::Unite().NumeroCourant(), 1, lettres, WinRelationDisciplineStructurePRV::GenreClasse,
      WinClasse::Unite().NumeroParDefaut()));
  EcoleServices::Extraire(ecole_.c3, false);
  QWidget hote;
  hote.resize(1100, 700);
  TFicheAffichageServiceProfesseur f;
  f.Attacher(&hote);
  f.Entrer();
  EXPECT_LT(f.ListeServices->NumeroColonne("17"), 1);
  EXPECT_LT(f.ListeTotaux->NumeroColonne("17"), 1);
  f.Sortir();
  // Every course extracted since: the next entry brings the column.
  EcoleServices::Extraire(ecole_.c3, true);
  f.Entrer();
  EXPECT_GE(f.ListeServices->NumeroColonne("17"), 1);
  EXPECT_GE(f.ListeTotaux->NumeroColonne("17"), 1);
  f.Sortir();
  f.Detacher();
}

TEST_F(EcransServices, SelectingCourseRowsSelectsTheirCoursesAndAClassRowHidesTheSheet) {
  QWidget hote;
  hote.resize(1100, 700);
  TFicheAffichageServiceClasse f;
  f.Attacher(&hote);
  f.Entrer();
  TXeSkinListe& l = *f.ListeServices;
  // Level 1: 5B, 6A and 6A's half G1.
  EXPECT_EQ(Lignes(l), 3);
  Niveau(l, 3);
  EXPECT_EQ(Lignes(l), static_cast<int>(S::NombreLignes()));
  // A course row of c1 selected.
  std::uint32_t rang = 0;
  for (std::uint32_t r = 1; r <= S::NombreLignesVisibles(); ++r)
    if (S::Ligne(S::LigneAuRang(r)).Cours == ecole_.c1) rang = r;
  ASSERT_NE(rang, 0u);
  l.ViderSelection();
  l.SelectionnerLigne(static_cast<int>(rang));
  l.SurSelection(*l.ListeInterne());
  const TSelectionCours& s = WinRubri::SelectionCourante();
  ASSERT_EQ(s.Cours.Nombre, 1u);
  EXPECT_EQ(s.Cours.Valeur(1), ecole_.c1);
  // The class row of 5B: the selection of courses is emptied, the rows of
  // its courses make the group.
  std::uint32_t classe = 0;
  for (std::uint32_t r = 1; r <= S::NombreLignesVisibles(); ++r)
    if (S::Ligne(S::LigneAuRang(r)).Niveau() == 2 && A::TexteRessource(S::LigneAuRang(r)) == "5B")
      classe = r;
  ASSERT_NE(classe, 0u);
  l.ViderSelection();
  l.SelectionnerLigne(static_cast<int>(classe));
  l.SurSelection(*l.ListeInterne());
  EXPECT_EQ(WinRubri::SelectionCourante().Cours.Nombre, 0u);
  EXPECT_EQ(S::LignesDuGroupe.size(), 1u);
  EXPECT_TRUE(l.ListeInterne()->EstSelectionnee(static_cast<int>(classe)));
  f.Sortir();
  f.Detacher();
}

}  // namespace
}  // namespace zem::tests
