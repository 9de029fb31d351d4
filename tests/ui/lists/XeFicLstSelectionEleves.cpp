// The students' selection list under the groups list, on the offscreen
// platform: the students of the selected rows, once each, in the order of
// both sort cursors; the student designated to the zoom grid and given back
// on withdrawal; typed text leading to a row of the list even when the
// student it names is not listed.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "store/Traces.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/FicListeGroupe.h"
#include "ui/lists/FicLstSelectionEleves.h"
#include "ui/lists/SelectionEleves.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinPageControl.h"
#include "ui/lists/PanneauCoursEtEleves.h"

namespace zem::tests {
namespace {
namespace selection_eleves {

namespace FLSE = FicLstSelectionEleves;

std::uint32_t Eleve(const char* nom, const char* prenom, std::vector<std::pair<std::uint8_t, std::uint32_t>> liens) {
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = nom;
  e.Prenom = prenom;
  EXPECT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t n = WinEleve::Unite().NumeroCourant();
  for (const auto& [genre, ressource] : liens)
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(ressource, n, genre));
  return n;
}

struct SelectionDesEleves : ::testing::Test, EcoleGrilles {
  QWidget hote;
  std::shared_ptr<TFicheListeGroupes> fiche = std::make_shared<TFicheListeGroupes>();
  TCompositionAffichage composition;
  std::uint32_t chorale = 0, arnaud = 0, bertin = 0, chabert = 0, caron = 0, zola = 0;

  SelectionDesEleves() {
    // groupe: the part G2 of 6A and the class 5B; Chorale: the class 6A.
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, g2, 3));
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, c5B, 2));
    EXPECT_TRUE(WinGroupe::CreerGroupe("Chorale"));
    chorale = WinGroupe::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(chorale, c6A, 2));
    arnaud = Eleve("Arnaud", "Zoé", {{2, c6A}, {3, g1}});
    bertin = Eleve("Bertin", "Adèle", {{2, c6A}, {3, g2}});
    chabert = Eleve("Chabert", "Luc", {{2, c5B}});
    zola = Eleve("Zola", "Anne", {{2, c5B}});
    caron = Eleve("Caron", "Paul", {});
    WinPreference::InfosBaseCourante().GererEleves = 1;
    WinGrill::Affichages.GrilleZoomActive = true;
    WinAffichage::ViderSelectionsListes();
    composition.GenreListe = 5;
    WinAffichage::DefinirCompositionCourante(&composition);
    WinAffichage::InfosListe(5).Liste = fiche;
    FicListeGroupe::ComposantesDeployees = true;
    hote.resize(500, 700);
    hote.show();
    fiche->Afficher(&hote, 0);
  }
  ~SelectionDesEleves() override {
    fiche->Masquer();
    WinAffichage::InfosListe(5).Liste = nullptr;
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::ViderSelectionsListes();
    WinGrill::Affichages = {};
  }
  // The rank of a row of the groups list by its text.
  int Rang(const std::string& texte) const {
    for (int i = 1; i <= static_cast<int>(fiche->Lignes().Lignes().size()); ++i)
      if (fiche->Texte(i, 1) == texte) return i;
    ADD_FAILURE() << texte;
    return 0;
  }
  void Selectionner(const std::vector<std::string>& lignes) {
    fiche->ListeGroupes->ViderSelection();
    for (const std::string& l : lignes) fiche->ListeGroupes->SelectionnerLigne(Rang(l));
    fiche->ListeGroupes->ListeInterne()->SurSelection(*fiche->ListeGroupes->ListeInterne());
  }
  void OuvrirOngletEleves() {
    TXebsSkinPageControlPopup& page = *fiche->PanelCoursNonPlace->PageCoursNonPlaces;
    page.SetTabIndex(fiche->TabEleve->PageIndex());
    page.SetDeplie(true);
    fiche->AffichageCoursNonPlaceOuEleveChange();
  }
  static std::vector<std::string> Noms() {
    std::vector<std::string> v;
    for (std::uint32_t r = 1; r <= SelectionEleves::NombreLignes(); ++r)
      v.push_back(WinEleve::Unite().Vue()[SelectionEleves::EleveAuRang(r)].Nom.str());
    return v;
  }
};

TEST_F(SelectionDesEleves, OneRowPerStudentOfTheSelectedRows) {
  OuvrirOngletEleves();
  TFicheListeElevesSelection* liste = FLSE::ListeIntegree();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->PanelElevesSelection->parentWidget(), fiche->TabEleve);
  struct Cas {
    std::vector<std::string> lignes;
    std::vector<std::string> noms;
  };
  const std::string g2Texte = "      <6A> G2";
  const Cas cas[] = {
      // Nothing selected: no row.
      {{}, {}},
      // A group: the students of its part and of its class.
      {{"Latin"}, {"Bertin", "Chabert", "Zola"}},
      // Bertin is in both groups (through G2 and through 6A): one row.
      {{"Latin", "Chorale"}, {"Arnaud", "Bertin", "Chabert", "Zola"}},
      // A group and one of its parts: each student once.
      {{"Latin", g2Texte}, {"Bertin", "Chabert", "Zola"}},
      // A part shown under its group: its own students.
      {{g2Texte}, {"Bertin"}},
      {{"      5B"}, {"Chabert", "Zola"}},
  };
  for (const Cas& c : cas) {
    Selectionner(c.lignes);
    EXPECT_EQ(Noms(), c.noms) << (c.lignes.empty() ? "" : c.lignes[0]);
    std::int32_t total = 0, affiches = 0, selectionnes = 0;
    liste->RecupereCompteurs(total, affiches, selectionnes);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(affiches, static_cast<std::int32_t>(c.noms.size()));
  }
}

// Docked, the list takes the font of the display size the current display
// was laid out in, at each refresh.
TEST_F(SelectionDesEleves, TheDockedListTakesTheDisplaySizesFont) {
  const TypeTailleAffichage avant = WinAffichage::TailleCourante;
  for (const int taille : {11, 7}) {
    WinAffichage::TailleCourante.TaillePolice = taille;
    OuvrirOngletEleves();
    TFicheListeElevesSelection* liste = FLSE::ListeIntegree();
    ASSERT_NE(liste, nullptr);
    Selectionner({"Latin"});
    EXPECT_EQ(liste->ListeElevesSelection->font().pointSize(), taille);
    EXPECT_EQ(liste->ListeElevesSelection->GetCanvas().Police.pointSize(), taille);
  }
  WinAffichage::TailleCourante = avant;
}

TEST_F(SelectionDesEleves, BothSortCursorsOrderTheRows) {
  OuvrirOngletEleves();
  TFicheListeElevesSelection* liste = FLSE::ListeIntegree();
  ASSERT_NE(liste, nullptr);
  Selectionner({"Latin", "Chorale"});
  // By first name, then by name: Adèle, Anne, Luc, Zoé.
  liste->ListeElevesSelection->SetColonneTri(1, "ColElevePrenom");
  liste->ListeElevesSelection->SetColonneTri(2, "ColEleveNom");
  liste->ListeElevesSelectionSurTrierColonnes(6);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Bertin", "Zola", "Chabert", "Arnaud"}));
  EXPECT_EQ(WinTri::Etat().Reglages.Eleves[0], WinColon::IndiceColonneEleve("ColElevePrenom"));
  EXPECT_EQ(WinTri::Etat().Reglages.Eleves[1], WinColon::IndiceColonneEleve("ColEleveNom"));
  // A refresh keeps the order.
  liste->Actualiser(0);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Bertin", "Zola", "Chabert", "Arnaud"}));
}

TEST_F(SelectionDesEleves, TheStudentIsDesignatedAndTheHostsResourceGivenBack) {
  // Docking twice makes one list; withdrawing with none does nothing.
  FLSE::RetirerListeEleves();
  OuvrirOngletEleves();
  TFicheListeElevesSelection* liste = FLSE::ListeIntegree();
  ASSERT_NE(liste, nullptr);
  FLSE::IntegrerListeEleves(fiche->TabEleve, 1);
  EXPECT_EQ(FLSE::ListeIntegree(), liste);
  EXPECT_EQ(WinAffichage::InfosListe(4).Liste.get(), static_cast<IAffichageListe*>(liste));

  Selectionner({"Latin"});
  EXPECT_EQ(WinAffichage::NumeroRessourceCourante, groupe);
  const int rang = static_cast<int>(SelectionEleves::RangDeLEleve(chabert));
  ASSERT_GT(rang, 0);
  liste->ListeElevesSelection->SelectionnerLigne(rang);
  liste->ListeElevesSelection->ListeInterne()->SurSelection(*liste->ListeElevesSelection->ListeInterne());
  EXPECT_EQ(WinAffichage::EleveDesigne, chabert);
  ASSERT_EQ(WinAffichage::InfosListe(4).Selection.Nombre, 1u);
  // Nothing selected: no student designated.
  liste->ListeElevesSelection->ViderSelection();
  liste->ListeElevesSelection->ListeInterne()->SurSelection(*liste->ListeElevesSelection->ListeInterne());
  EXPECT_EQ(WinAffichage::EleveDesigne, 0u);
  // Designated again, then the tab folded: the list is withdrawn, the
  // group is the grids' resource again.
  liste->ListeElevesSelection->SelectionnerLigne(rang);
  liste->ListeElevesSelection->ListeInterne()->SurSelection(*liste->ListeElevesSelection->ListeInterne());
  EXPECT_EQ(WinAffichage::EleveDesigne, chabert);
  fiche->PanelCoursNonPlace->PageCoursNonPlaces->SetDeplie(false);
  fiche->AffichageCoursNonPlaceOuEleveChange();
  EXPECT_EQ(FLSE::ListeIntegree(), nullptr);
  EXPECT_FALSE(FLSE::ListeElevesIntegree);
  EXPECT_EQ(WinAffichage::EleveDesigne, 0u);
  EXPECT_EQ(WinAffichage::NumeroRessourceCourante, groupe);
  EXPECT_EQ(WinTri::TableTriEleves, nullptr);
  FLSE::RetirerListeEleves();
}

TEST_F(SelectionDesEleves, TheTabIsOfferedBesideTheZoomGridOnly) {
  // Beside the zoom grid, with no row selected, the students' tab is shown
  // but disabled.
  fiche->PanelFenetreGroupesPreResize();
  TXebsSkinPageControlPopup& page = *fiche->PanelCoursNonPlace->PageCoursNonPlaces;
  EXPECT_FALSE(fiche->PanelCoursNonPlace->isHidden());
  EXPECT_TRUE(page.isTabVisible(fiche->TabEleve->PageIndex()));
  EXPECT_FALSE(fiche->TabEleve->isEnabled());
  Selectionner({"Latin"});
  EXPECT_TRUE(fiche->TabEleve->isEnabled());
  // Elsewhere, no tab: the list takes the whole height.
  WinGrill::Affichages.GrilleZoomActive = false;
  fiche->PanelFenetreGroupesPreResize();
  EXPECT_TRUE(fiche->PanelCoursNonPlace->isHidden());
  // Students not managed: no students' tab.
  WinGrill::Affichages.GrilleZoomActive = true;
  WinPreference::InfosBaseCourante().GererEleves = 0;
  fiche->PanelFenetreGroupesPreResize();
  EXPECT_FALSE(page.isTabVisible(fiche->TabEleve->PageIndex()));
}

TEST_F(SelectionDesEleves, TypedTextLeadsToARowOfTheList) {
  OuvrirOngletEleves();
  TFicheListeElevesSelection* liste = FLSE::ListeIntegree();
  ASSERT_NE(liste, nullptr);
  Selectionner({"Latin"});  // Bertin, Chabert, Zola
  ASSERT_EQ(Noms(), (std::vector<std::string>{"Bertin", "Chabert", "Zola"}));
  struct Cas {
    const char* texte;
    int rang;
  };
  const Cas cas[] = {
      {"ber", 1},  // a listed name
      {"a", 1},    // before every name
      {"ca", 2},   // Caron is not listed: the next name listed, Chabert
      {"d", 3},
      {"zz", 3},   // beyond every name: the last one
  };
  for (const Cas& c : cas)
    EXPECT_EQ(liste->ListeElevesSelectionSurParseur(c.texte), c.rang) << c.texte;
  Selectionner({});
  EXPECT_EQ(liste->ListeElevesSelectionSurParseur("b"), -1);
}

TEST_F(SelectionDesEleves, TheComponentsButtonFoldsTheGroups) {
  FicListeGroupe::ComposantesDeployees = false;
  fiche->Actualiser(0);
  EXPECT_EQ(fiche->Lignes().Lignes().size(), 2u);
  fiche->ListeGroupesBoutonDeploiementClick();
  EXPECT_TRUE(FicListeGroupe::ComposantesDeployees);
  EXPECT_TRUE(fiche->ListeGroupes->GetEstDeployee());
  EXPECT_EQ(fiche->Lignes().Lignes().size(), 5u);
  // A component row selected: nothing to delete; a group row: deletion.
  Selectionner({"      5B"});
  EXPECT_FALSE(fiche->ListeGroupes->GetZemOptions().Contient(AvecSuppression));
  Selectionner({"Latin"});
  EXPECT_TRUE(fiche->ListeGroupes->GetZemOptions().Contient(AvecSuppression));
}

}  // namespace selection_eleves
}  // namespace
}  // namespace zem::tests
