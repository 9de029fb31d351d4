// The classes list window on the offscreen platform, shown as the display
// framework shows it: its rows and counts, the deploy button showing the
// parts, the statistics button switching the columns, a class created from
// the creation row, the Delete key refused for a class with courses.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "EcoleClasses.h"
#include "app/noyau/WinAffichage.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/XeEvenements.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/lists/WinColon.h"
#include "ui/resources/classes/FicListeClasse.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace AC = WinAffClasse;

struct FenetreClasses {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeClasses> Fenetre = std::make_shared<TFicheListeClasses>();

  FenetreClasses() {
    WinAffichage::GroupeDeTravailCourant = 3;
    Composition.GenreListe = 3;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(3).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(700, 400);
    Fenetre->Afficher(&Hote, 2);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(700, 400);
    TRectAffichage r{0, 0, 700, 400};
    Fenetre->Redimensionner(taille, r);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~FenetreClasses() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(3).Liste = WinAffichage::InfosListe(3).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
    AC::ListeDeployee = false;
  }
  std::vector<std::string> Colonnes() const {
    std::vector<std::string> v;
    for (const char* nom : WinColon::Catalogue(WinColon::TTypeListe::Classes))
      if (Fenetre->ListeClasses->ColonneAfficheeParNom(nom)) v.push_back(nom);
    return v;
  }
};

bool Contient(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(FicheListeClasses, ShowsTheClassesAndTheirPartsWhenDeployed) {
  EcoleClasses e;
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  ASSERT_NE(w.Lignes(), nullptr);
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  w.RecupereCompteurs(total, affiches, selectionnes);
  EXPECT_EQ(total, 4);
  EXPECT_EQ(affiches, 4);
  EXPECT_EQ(w.ListeClasses->GetRowCount() - w.ListeClasses->GetFixedRows(), 4);
  // The deploy button: the parts under their class.
  w.ListeClasses->BoutonDeploiement()->click();
  QApplication::processEvents();
  w.Actualiser(1);
  EXPECT_TRUE(AC::ListeDeployee);
  EXPECT_EQ(EcoleClasses::Noms(*w.Lignes()),
            (std::vector<std::string>{"3D", "4C", "5B", "6A", "6A/G1", "6A/G2"}));
  EXPECT_EQ(w.ListeClasses->GetRowCount() - w.ListeClasses->GetFixedRows(), 6);
  // A part selected is published as the part of its class.
  const std::uint32_t rang = w.Lignes()->RangDeElement(e.c6A | (e.g1 << 16));
  w.ListeClasses->SelectionnerLigne(static_cast<int>(rang));
  w.ListeClasses->ListeInterne()->NotifierSelection();
  EXPECT_EQ(WinAffichage::GenreRessourceCourante, 3u);
  EXPECT_EQ(WinAffichage::NumeroRessourceCourante, e.g1);
}

TEST(FicheListeClasses, TheStatisticsButtonSwitchesTheColumns) {
  EcoleClasses e;
  FenetreClasses f;
  const std::vector<std::string> caracteristiques = f.Colonnes();
  EXPECT_TRUE(Contient(caracteristiques, "ColClasseNiv"));
  EXPECT_FALSE(Contient(caracteristiques, "ColClasseTrouGlobal"));
  f.Fenetre->BoutonStatistiques->click();
  QApplication::processEvents();
  const std::vector<std::string> statistiques = f.Colonnes();
  EXPECT_TRUE(Contient(statistiques, "ColClasseTrouGlobal"));
  EXPECT_FALSE(Contient(statistiques, "ColClasseNiv"));
  EXPECT_TRUE(Contient(statistiques, "ColClasseNom"));
  f.Fenetre->BoutonStatistiques->click();
  QApplication::processEvents();
  EXPECT_EQ(f.Colonnes(), caracteristiques);
}

TEST(FicheListeClasses, AClassIsCreatedFromTheCreationRowAndDeleteRefusesAUsedOne) {
  EcoleClasses e;
  e.Cours(e.Francais, 2, AB, {{L::Classe, e.c5B}});
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  TZemCustomList& interne = *w.ListeClasses->ListeInterne();
  const QPoint creation = interne.RectangleCellule(0, interne.FixedRows() - 1).center();
  bool ouverte = false;
  auto champ = [] { return Saisies::ChampSimpleOuvert() != nullptr; };
  PendantSaisie(
      [&] {
        ouverte = true;
        TaperTexte(Saisies::ChampSimpleOuvert(), "6E");
        Taper(Saisies::ChampSimpleOuvert(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        PendantSaisie([] { Taper(Saisies::ChampSimpleOuvert(), Qt::Key_Escape); }, champ);
      },
      champ);
  Cliquer(interne.viewport(), creation);
  ASSERT_TRUE(ouverte);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6E"));
  const std::uint32_t c6E = WinClasse::Unite().NumeroCourant();
  EXPECT_TRUE(WinClasse::Unite().Vue().Si(c6E)->EstExtraite);
  w.Actualiser(0);
  EXPECT_NE(w.Lignes()->LigneDeElement(c6E), nullptr);
  // Delete on 5B, which has a course: refused, naming why.
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  w.ListeClasses->ViderSelection();
  w.ListeClasses->SelectionnerLigne(static_cast<int>(w.Lignes()->RangDeElement(e.c5B)));
  w.ListeClasses->ListeInterne()->NotifierSelection();
  Taper(interne.viewport(), Qt::Key_Delete);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "La classe 5B ne peut être supprimée : elle est utilisée par des cours.");
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("5B"));
}

}  // namespace
}  // namespace zem::tests
