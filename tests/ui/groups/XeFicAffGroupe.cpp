// The groups beside the lists, on the offscreen platform: beside the
// classes list, the groups of the classes and parts selected (those common
// to all of several told apart) and the components of the groups chosen;
// beside the groups list, the components of the group selected, one
// removed with Delete once the user says yes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>

#include "app/noyau/WinAffichage.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/FicAffEleves.h"
#include "ui/groups/FicAffGroupe.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace GC = WinRelationGroupeComposante;
using TC = WinAffGroupeEtComposante::TComposante;

struct AffichageGroupes : ::testing::Test, EcoleGrilles {
  std::uint32_t grec = 0;
  AffichageGroupes() {
    // Latin: 6A's G1 and 5B; Grec: 6A.
    EXPECT_TRUE(GC::CreerRelationGroupeComposante(groupe, g1, 3));
    EXPECT_TRUE(GC::CreerRelationGroupeComposante(groupe, c5B, 2));
    EXPECT_TRUE(WinGroupe::CreerGroupe("Grec"));
    grec = WinGroupe::Unite().NumeroCourant();
    EXPECT_TRUE(GC::CreerRelationGroupeComposante(grec, c6A, 2));
    WinAffichage::ViderSelectionsListes();
    // The classes list's items: a part above 65535.
    WinAffichage::InfosListe(3).ElementVersRessource = [](std::uint32_t e, std::uint32_t& n,
                                                          std::uint32_t& g) {
      n = e & 0xFFFF;
      g = e > 0xFFFF ? 3 : 2;
      return true;
    };
  }
  ~AffichageGroupes() override {
    WinAffichage::InfosListe(3).ElementVersRessource = nullptr;
    WinAffichage::ViderSelectionsListes();
  }
  static void Choisir(std::uint8_t genreListe, std::vector<std::uint32_t> elements) {
    WinAffichage::ViderSelectionsListes();
    for (const std::uint32_t e : elements)
      Traces::InsererTrie(e, WinAffichage::InfosListe(genreListe).Selection);
  }
};

TEST_F(AffichageGroupes, TheGroupsOfTheSelectionAndTheirComponents) {
  TFicheAffGroupe f(3);
  f.resize(600, 400);
  f.show();
  f.Entrer();
  EXPECT_TRUE(f.PanelMessage->isVisible());
  // A class: its own groups and those of its parts, in name order.
  Choisir(3, {c6A});
  f.Actualiser(0);
  EXPECT_FALSE(f.PanelMessage->isVisible());
  EXPECT_EQ(f.Groupes(), (std::vector<std::uint32_t>{grec, groupe}));
  EXPECT_EQ(f.TexteGroupe(1, 1), "Grec");
  EXPECT_FALSE(f.PanelFenetrePartiesVS->isVisible());
  // A part: the groups holding it.
  Choisir(3, {0x10000 | g2});
  f.Actualiser(0);
  EXPECT_TRUE(f.Groupes().empty());
  // Two items: every group of either, Latin common to both.
  Choisir(3, {c5B, 0x10000 | g1});
  f.Actualiser(0);
  EXPECT_EQ(f.Groupes(), (std::vector<std::uint32_t>{groupe}));
  EXPECT_EQ(f.Communs(), (std::set<std::uint32_t>{groupe}));
  Choisir(3, {c5B, c6A});
  f.Actualiser(0);
  EXPECT_EQ(f.Groupes(), (std::vector<std::uint32_t>{grec, groupe}));
  EXPECT_EQ(f.Communs(), (std::set<std::uint32_t>{groupe}));
  // Latin chosen: its components, classes first.
  f.ChoisirGroupes({2});
  EXPECT_TRUE(f.PanelFenetrePartiesVS->isVisible());
  ASSERT_EQ(f.LignesParties().size(), 2u);
  EXPECT_EQ(f.TextePartie(1, 1), "5B");
  EXPECT_EQ(f.TextePartie(1, 3), "");
  EXPECT_EQ(f.TextePartie(2, 1), "6A");
  EXPECT_EQ(f.TextePartie(2, 2), "Demi");
  EXPECT_EQ(f.TextePartie(2, 3), "G1");
  // Still chosen once the list is refreshed.
  f.Actualiser(0);
  EXPECT_EQ(f.LignesParties().size(), 2u);
  f.Sortir();
}

// The button beside a class's groups identifies two of them: offered for
// exactly two chosen; after the user's yes, the second's course (placed,
// outside the weeks shown too) goes to the first, and the second is gone;
// groups of other classes are refused and stay.
TEST_F(AffichageGroupes, TwoGroupsChosenAreIdentifiedIntoOne) {
  ASSERT_TRUE(WinGroupe::CreerGroupe("Grec 2"));
  const std::uint32_t grec2 = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(grec2, c6A, 2));
  const std::uint32_t cours = Cours(Francais, 2, AB, {{0, Dupont}, {1, grec2}, {2, c6A}}, 3);
  TFicheAffGroupe f(3);
  f.resize(600, 400);
  f.show();
  f.Entrer();
  Choisir(3, {c6A});
  f.Actualiser(0);
  ASSERT_EQ(f.Groupes(), (std::vector<std::uint32_t>{grec, grec2, groupe}));
  EXPECT_TRUE(f.BoutonIdentifierGroupes->isVisible());
  f.ChoisirGroupes({1});
  EXPECT_FALSE(f.BoutonIdentifierGroupes->isEnabled());
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  // Latin holds 5B and 6A's G1: refused, both kept.
  f.ChoisirGroupes({1, 3});
  EXPECT_TRUE(f.BoutonIdentifierGroupes->isEnabled());
  f.BoutonIdentifierGroupes->click();
  EXPECT_TRUE(WinGroupe::Unite().Existe(groupe));
  EXPECT_TRUE(WinGroupe::Unite().Existe(grec));
  reponses.ReponseParDefaut(mrYes);
  f.ChoisirGroupes({1, 2});
  ASSERT_TRUE(f.BoutonIdentifierGroupes->isEnabled());
  const std::size_t messages = reponses.MessagesAffiches().size();
  f.BoutonIdentifierGroupes->click();
  EXPECT_GT(reponses.MessagesAffiches().size(), messages);
  EXPECT_FALSE(WinGroupe::Unite().Existe(grec2));
  const std::vector<std::uint32_t> liens = WinRelationCoursRessource::RelationsDuCours(cours, 1);
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_EQ(WinRelationCoursRessource::Unite().Vue()[liens[0]].Ressource, grec);
  EXPECT_EQ(f.Groupes(), (std::vector<std::uint32_t>{grec, groupe}));
  f.Sortir();
}

TEST_F(AffichageGroupes, TheComponentsOfTheGroupSelected) {
  TFicheAffGroupe f(5);
  f.resize(400, 400);
  f.show();
  f.Entrer();
  EXPECT_TRUE(f.PanelMessage->isVisible());
  Choisir(5, {groupe});
  f.Actualiser(0);
  EXPECT_EQ(f.Groupe(), groupe);
  EXPECT_EQ(f.Composantes(), (std::vector<TC>{{2, c5B}, {3, g1}}));
  EXPECT_EQ(f.TexteComposante(2, 1), "<6A> <Demi> G1");
  f.ListePartiesDeGroupe->SelectionnerLigne(2);
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  f.RetirerComposanteSelectionnee();
  EXPECT_EQ(f.Composantes(), (std::vector<TC>{{2, c5B}}));
  EXPECT_FALSE(GC::ExisteComposanteDuGroupe(groupe, 3, g1));
  // A component row of the groups list stands for its group.
  Choisir(5, {grec | (7u << 16)});
  f.Actualiser(0);
  EXPECT_EQ(f.Composantes(), (std::vector<TC>{{2, c6A}}));
  f.Sortir();
}

// With students managed, the students of the component selected show in
// the lower half; another group shown, none is selected and they go.
TEST_F(AffichageGroupes, TheStudentsOfTheComponentSelectedShowBelow) {
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Durand";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(c5B, eleve, 2));
  WinPreference::InfosBaseCourante().GererEleves = 1;
  struct Garde {
    ~Garde() { WinPreference::InfosBaseCourante().GererEleves = 0; }
  } garde;
  TFicheAffGroupe f(5);
  f.resize(400, 400);
  f.show();
  f.Entrer();
  Choisir(5, {groupe});
  f.Actualiser(0);
  EXPECT_EQ(f.FenetreEleves(), nullptr);
  // 5B, then 6A's G1 (no student).
  const auto choisir = [&](int rang) {
    f.ListePartiesDeGroupe->ViderSelection();
    f.ListePartiesDeGroupe->SelectionnerLigne(rang);
    f.ListePartiesDeGroupe->ListeInterne()->NotifierSelection();
  };
  choisir(1);
  ASSERT_NE(f.FenetreEleves(), nullptr);
  EXPECT_EQ(f.FenetreEleves()->PanelEleves->parentWidget(), f.PanelGroupe);
  EXPECT_EQ(f.FenetreEleves()->ListeEleve->topLevelItemCount(), 1);
  EXPECT_GE(f.FenetreEleves()->PanelEleves->y(), f.PanelFenetreComposantes->geometry().bottom());
  choisir(2);
  EXPECT_EQ(f.FenetreEleves()->ListeEleve->topLevelItemCount(), 0);
  Choisir(5, {grec});
  f.Actualiser(0);
  EXPECT_EQ(f.FenetreEleves(), nullptr);
  f.Sortir();
}

}  // namespace
}  // namespace zem::tests
