// The groups list window on the offscreen platform: every group but the
// default one in name order with its components beneath, a group made on
// the creation row shown first (a name already used refused and told), and
// the selection published to the groups' list kind for the displays.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/noyau/WinAffichage.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinGroupe.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/FicListeGroupe.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

struct ListeDesGroupes : ::testing::Test, EcoleGrilles {
  QWidget hote;
  std::shared_ptr<TFicheListeGroupes> fiche = std::make_shared<TFicheListeGroupes>();
  ListeDesGroupes() {
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, g2, 3));
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, c5B, 2));
    EXPECT_TRUE(WinGroupe::CreerGroupe("Allemand"));
    WinAffichage::ViderSelectionsListes();
    // The components shown, as the button shows them.
    FicListeGroupe::ComposantesDeployees = true;
    hote.resize(400, 500);
    hote.show();
    fiche->Afficher(&hote, 0);
  }
  ~ListeDesGroupes() override {
    fiche->Masquer();
    WinAffichage::ViderSelectionsListes();
  }
  std::vector<std::string> Noms() const {
    std::vector<std::string> v;
    for (int i = 1; i <= static_cast<int>(fiche->Lignes().Lignes().size()); ++i)
      v.push_back(fiche->Texte(i, 1));
    return v;
  }
};

TEST_F(ListeDesGroupes, GroupsWithTheirComponentsBeneath) {
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Allemand", "Latin", "      5B", "      <6A> G2"}));
  EXPECT_EQ(fiche->Texte(2, 2), "-");
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  fiche->RecupereCompteurs(total, affiches, selectionnes);
  EXPECT_EQ(total, 2);
  EXPECT_EQ(affiches, 2);
  // A group out of the extraction is not listed, and still counted.
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Allemand"));
  WinAffPartieDeClasse::ModifierEstExtraitGroupe(WinGroupe::Unite().NumeroCourant(), false);
  fiche->Actualiser(0);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Latin", "      5B", "      <6A> G2"}));
  fiche->RecupereCompteurs(total, affiches, selectionnes);
  EXPECT_EQ(total, 2);
  EXPECT_EQ(affiches, 1);
}

TEST_F(ListeDesGroupes, AGroupMadeOnTheCreationRowShowsFirst) {
  EXPECT_TRUE(fiche->CreerGroupe("Chorale"));
  EXPECT_EQ(Noms().front(), "Chorale");
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_FALSE(fiche->CreerGroupe("Latin"));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Ce nom est déjà utilisé dans la liste.");
  // Sorted again, it takes its place by name.
  fiche->Actualiser(0);
  EXPECT_EQ(Noms()[1], "Chorale");
}

TEST_F(ListeDesGroupes, TheSelectionIsPublishedForTheDisplays) {
  // A component row stands for its group.
  fiche->ListeGroupes->SelectionnerLigne(4);
  fiche->Actualiser(0);
  const TypeInfosListe& infos = WinAffichage::InfosListe(5);
  ASSERT_EQ(infos.Selection.Nombre, 1u);
  EXPECT_EQ(infos.Selection.Valeur(1) & 0xFFFF, groupe);
  std::uint32_t n = 0, g = 0, ne = 0, ge = 0;
  EXPECT_TRUE(fiche->RecupereRessource(infos.Selection.Valeur(1), n, g, ne, ge));
  EXPECT_EQ(n, groupe);
  EXPECT_EQ(g, 1u);
}

// Delete (Editer › Supprimer la sélection) on two groups: asked once,
// then deleted; the selection emptied.
TEST_F(ListeDesGroupes, TheSelectedGroupsAreDeletedOnceAsked) {
  fiche->ListeGroupes->SelectionnerLigne(1);
  fiche->ListeGroupes->SelectionnerLigne(2);
  fiche->Actualiser(0);
  ASSERT_EQ(WinAffichage::InfosListe(5).Selection.Nombre, 2u);
  {
    // Cancelled: the selection stays.
    ReponsesScriptees non;
    non.Repondre(mrNo);
    WinAffGroupe::SupprimerSelection();
    EXPECT_EQ(WinAffichage::InfosListe(5).Selection.Nombre, 2u);
    EXPECT_TRUE(WinGroupe::Unite().Existe(groupe));
  }
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  WinAffGroupe::SupprimerSelection();
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Supprimer ces 2 groupes ?");
  EXPECT_EQ(WinAffichage::InfosListe(5).Selection.Nombre, 0u);
  fiche->Actualiser(0);
  EXPECT_TRUE(Noms().empty());
  EXPECT_FALSE(WinGroupe::Unite().Existe(groupe));
}

// A group renamed takes its new name and its place in the name order; a
// name already used is refused, told, and the group keeps its name.
TEST_F(ListeDesGroupes, AGroupRenamedTakesItsPlaceAndADuplicateIsRefused) {
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  reponses.Repondre(mrOk);
  EXPECT_TRUE(WinAffGroupe::ModifierNomGroupe(groupe, "  Arabe "));
  fiche->Actualiser(0);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Allemand", "Arabe", "      5B", "      <6A> G2"}));
  EXPECT_FALSE(WinAffGroupe::ModifierNomGroupe(groupe, "allemand"));
  EXPECT_FALSE(WinAffGroupe::ModifierNomGroupe(groupe, "   "));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Ce nom est déjà utilisé dans la liste.");
  EXPECT_EQ(std::string(WinGroupe::Unite().Valeur(groupe, &TGroupe::Nom)), "Arabe");
}

// The shared sort of the groups, by the column of its variant, orders the
// list shown: a head count first, the groups without one last; the
// selection follows its groups.
TEST_F(ListeDesGroupes, TheSharedSortOrdersTheListShown) {
  ASSERT_TRUE(WinGroupe::ModifierEffectifGroupe(groupe, 24));
  WinAffichage::InfosListe(5).Liste = fiche;
  fiche->ListeGroupes->SelectionnerLigne(2);  // Latin
  fiche->RecupereSelection(WinAffichage::InfosListe(5).Selection);
  WinTri::Etat().Reglages.Groupes[1] = ListeGroupes::ColEff;
  WinTri::TrierGroupes(1, false, false);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Latin", "      5B", "      <6A> G2", "Allemand"}));
  EXPECT_EQ(fiche->Texte(1, ListeGroupes::ColEff), "24");
  ASSERT_EQ(fiche->ListeGroupes->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(fiche->ListeGroupes->LigneSelectionnee(1), 1);
  WinAffichage::InfosListe(5).Liste = nullptr;
}

// Every column of the catalogue is declared; the cells of a component are
// those of its class or part.
TEST_F(ListeDesGroupes, TheNineColumnsAreDeclared) {
  for (const char* nom : {"ColGroupeNom", "ColGroupeEff", "ColGroupeEffSaisi", "ColGroupeEffCalcule",
                          "ColGroupeNiv", "ColGroupeOcc", "ColGroupeCalendrier",
                          "ColGroupeNomGroupeGEP", "ColGroupeContrat"})
    EXPECT_GT(fiche->ListeGroupes->NumeroColonne(nom), 0) << nom;
}

}  // namespace
}  // namespace zem::tests
