// Données › Répartition › "Équipes pédagogiques" shown through the work
// groups on the offscreen platform: the classes list beside the teaching
// team (name, level and head count, read-only), a class chosen in it giving
// its team, two chosen hiding the team with their count in the title, a
// click on a title sorting the classes as the program's class sort with the
// selection kept, the Edit menu told whether rows are left unselected, and
// the list given back when the display is left.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"
#include "forecast/ui/FicListeRepartitionClasse.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace AC = WinAffClasse;

class ListeRepartitionClasses : public ::testing::Test, public EcoleGrilles {
 protected:
  void SetUp() override {
    WinAffichage::GroupeDeTravailCourant = 1;
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
    triAvant_ = WinTri::Etat().Reglages.Classes[0];
    WinTri::Etat().Reglages.Classes[0] = AC::ColNom;
    WinTri::Etat().VarianteClasses = 0;
    ASSERT_TRUE(WinClasse::CreerClasse("4C"));
    c4C_ = WinClasse::Unite().NumeroCourant();
    // Head counts out of the names' order: 5B 12, 4C 30, 6A 20.
    Effectif(c5B, 12);
    Effectif(c4C_, 30);
    Effectif(c6A, 20);
    g_.Panneau = &hote_;
    g_.ZoneAffichage = [] { return TRectAffichage{0, 0, 1200, 800}; };
    hote_.resize(1200, 800);
    hote_.show();
  }
  void TearDown() override {
    g_.QuitterAffichage();
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
    WinTri::Etat().Reglages.Classes[0] = triAvant_;
  }
  // A head count given to a class of the extraction.
  static void Effectif(std::uint32_t classe, std::int32_t n) {
    ASSERT_TRUE(WinClasse::Unite().AllerA(classe));
    WinClasse::Unite().Tampon()->Effectif = n;
    // In the extraction, as every class the list shows.
    WinClasse::Unite().Tampon()->EstExtraite = true;
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }
  void Service(std::uint32_t classe, std::uint32_t matiere, std::uint32_t prof,
               std::int32_t centiemes) {
    ASSERT_TRUE(WinServiceRepartition::CreerServiceRepartition(true, 0, matiere));
    const std::uint32_t n = WinServiceRepartition::Unite().NumeroCourant();
    TServiceRepartition& s = *WinServiceRepartition::Unite().Tampon();
    s.Professeur = prof;
    s.DureeService = centiemes;
    ASSERT_TRUE(Xi::Modifier(WinServiceRepartition::Unite().Handle()));
    ASSERT_TRUE(WinRelationServiceRepartClasse::CreerRelation(n, classe));
  }
  TFicheListeRepartitionClasses* Afficher() {
    auto* affichage = dynamic_cast<TAffichageZEM*>(g_.AffichageParChemin("ZEM", "REPAR", "LIBRE"));
    if (!affichage || !g_.AfficherAffichage(*affichage, 0)) return nullptr;
    QApplication::processEvents();
    return dynamic_cast<TFicheListeRepartitionClasses*>(g_.Composition()->Liste.get());
  }
  // The classes of the rows, in the list's order.
  static std::vector<std::uint32_t> Classes(const TFicheListeRepartitionClasses& f) {
    std::vector<std::uint32_t> v;
    for (std::uint32_t r = 1; f.Lignes() && r <= f.Lignes()->Nombre(); ++r)
      if (f.Lignes()->Ligne(r)->GenreLigne == AC::LigneClasse)
        v.push_back(f.Lignes()->Ligne(r)->Classe);
    return v;
  }
  static int Rang(const TFicheListeRepartitionClasses& f, std::uint32_t classe) {
    for (std::uint32_t r = 1; f.Lignes() && r <= f.Lignes()->Nombre(); ++r)
      if (f.Lignes()->Ligne(r)->GenreLigne == AC::LigneClasse &&
          f.Lignes()->Ligne(r)->Classe == classe)
        return static_cast<int>(r);
    return 0;
  }
  static void Choisir(TFicheListeRepartitionClasses& f, const std::vector<std::uint32_t>& classes) {
    TXeSkinListe& l = *f.ListeRepartitionClasses;
    l.ViderSelection();
    for (const std::uint32_t c : classes) l.SelectionnerLigne(Rang(f, c));
    l.ListeInterne()->NotifierSelection();
    QApplication::processEvents();
  }

  QWidget hote_;
  TGroupesDeTravailZEM g_;
  std::uint32_t c4C_ = 0;
  std::uint8_t triAvant_ = 0;
};

TEST_F(ListeRepartitionClasses, AClassChosenBesideTheTeachingTeamShowsItsTeam) {
  Service(c6A, Maths, Dupont, 300);
  Service(c6A, Maths, Martin, 150);
  Service(c5B, Francais, Bernard, 400);
  TFicheListeRepartitionClasses* f = Afficher();
  ASSERT_NE(f, nullptr);
  const TFicheRepartitionEquipePedagogique* equipe = FicAffRepartitionEquipePedagogique::Fiche();
  ASSERT_NE(equipe, nullptr);
  TXeSkinListe& l = *f->ListeRepartitionClasses;
  EXPECT_TRUE(f->PanelFenetreRepartitionClasses->isVisibleTo(&hote_));
  // Three columns, read-only: no creation row, nothing entered.
  const std::string effectif =
      WinPreference::InfosBaseCourante().GererEleves != 0 ? "ColClasseEffCalcule" : "ColClasseEff";
  std::vector<std::string> colonnes;
  for (int n = 1; n <= l.NombreColonnes(); ++n) colonnes.push_back(l.NomColonne(n));
  EXPECT_EQ(colonnes, (std::vector<std::string>{"ColClasseNom", "ColClasseNiv", effectif}));
  EXPECT_EQ(l.ListeInterne()->FixedRows(), 1);
  EXPECT_FALSE(l.ListeInterne()->Editable);
  EXPECT_EQ(Classes(*f), (std::vector<std::uint32_t>{c4C_, c5B, c6A}));
  EXPECT_EQ(f->PanelTitreRepartitionClasses->GetCaption(), "Classes");

  // One class: the display beside shows its team (a total, then its two
  // services) under the list's selection.
  Choisir(*f, {c6A});
  ASSERT_EQ(WinAffichage::InfosListe(3).Selection.Nombre, 1u);
  EXPECT_TRUE(WinAffichage::EtatAffichages.EquipeNonSelectionnes);
  EXPECT_TRUE(equipe->PanelListeInfosClasse->isVisibleTo(&hote_));
  ASSERT_EQ(equipe->Equipe().Lignes().size(), 3u);
  EXPECT_EQ(equipe->Equipe().Total(), 450);
  // Another: the team follows.
  Choisir(*f, {c5B});
  ASSERT_EQ(equipe->Equipe().Lignes().size(), 1u);
  EXPECT_EQ(equipe->Equipe().Total(), 400);
  // Two: no team, and the title tells how many.
  Choisir(*f, {c5B, c6A});
  EXPECT_EQ(WinAffichage::InfosListe(3).Selection.Nombre, 2u);
  EXPECT_FALSE(equipe->PanelListeInfosClasse->isVisibleTo(&hote_));
  EXPECT_NE(equipe->PanelTitreListeEquipePedagogique->GetCaption().find('2'), std::string::npos)
      << equipe->PanelTitreListeEquipePedagogique->GetCaption();
  // Every row chosen: the Edit menu's select-all has nothing left to do.
  Choisir(*f, {c4C_, c5B, c6A});
  EXPECT_FALSE(WinAffichage::EtatAffichages.EquipeNonSelectionnes);
  Choisir(*f, {c4C_});
  EXPECT_TRUE(WinAffichage::EtatAffichages.EquipeNonSelectionnes);
  g_.QuitterAffichage();
  EXPECT_FALSE(WinAffichage::EtatAffichages.EquipeNonSelectionnes);
}

// The sort cursor put on a column orders the rows by it, becomes the
// program's class sort, keeps the selection, and the list shown again
// starts in that order with its cursor there.
TEST_F(ListeRepartitionClasses, ATitleClickedSortsTheClassesAsTheProgramsClassSort) {
  if (WinPreference::InfosBaseCourante().GererEleves != 0) GTEST_SKIP() << "head counts entered";
  Service(c6A, Maths, Dupont, 300);
  TFicheListeRepartitionClasses* f = Afficher();
  ASSERT_NE(f, nullptr);
  Choisir(*f, {c6A});
  f->ListeRepartitionClasses->SetColonneTri(1, "ColClasseEff");
  QApplication::processEvents();
  EXPECT_EQ(WinTri::Etat().Reglages.Classes[0], AC::ColEff);
  EXPECT_EQ(Classes(*f), (std::vector<std::uint32_t>{c5B, c6A, c4C_}));
  ASSERT_EQ(f->ListeRepartitionClasses->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(f->ListeRepartitionClasses->LigneSelectionnee(1), Rang(*f, c6A));
  EXPECT_EQ(FicAffRepartitionEquipePedagogique::Fiche()->Equipe().Total(), 300);

  // Hidden, the window takes its panel and frees its rows; the display
  // left and shown again (a new window): the same order and cursor.
  f->Masquer();
  EXPECT_EQ(f->PanelFenetreRepartitionClasses->parentWidget(), f);
  EXPECT_FALSE(f->PanelFenetreRepartitionClasses->isVisibleTo(&hote_));
  EXPECT_EQ(f->Lignes(), nullptr);
  g_.QuitterAffichage();
  f = Afficher();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Classes(*f), (std::vector<std::uint32_t>{c5B, c6A, c4C_}));
  EXPECT_EQ(f->ListeRepartitionClasses->GetColonneTri(1), "ColClasseEff");
  EXPECT_EQ(f->ListeRepartitionClasses->LigneSelectionnee(1), Rang(*f, c6A));
}

// A base of one place an hour has no half-hour gaps: a class sort on them
// falls back to the name, and the list is ordered by name.
TEST_F(ListeRepartitionClasses, ASortOnHalfHourGapsFallsBackToTheNameInABaseOfOnePlaceAnHour) {
  struct Cas {
    std::int32_t placesParHeure;
    std::uint8_t triAttendu;
  };
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t avant = infos.PlacesParHeure;
  for (const Cas& c : {Cas{1, AC::ColNom}, Cas{2, AC::ColTrouDemiHeure}}) {
    infos.PlacesParHeure = c.placesParHeure;
    WinTri::Etat().Reglages.Classes[0] = AC::ColTrouDemiHeure;
    EXPECT_EQ(FicListeRepartitionClasse::ColonneTri(), c.triAttendu) << c.placesParHeure;
    EXPECT_EQ(WinTri::Etat().Reglages.Classes[0], c.triAttendu) << c.placesParHeure;
  }
  infos.PlacesParHeure = avant;
}

}  // namespace
}  // namespace zem::tests
