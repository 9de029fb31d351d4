// The classes list of the absences work group on the offscreen platform:
// the classes by name with their head count whatever the classes' sort, that
// sort given back when the list is hidden, the class of the first selected
// row made the displays' current resource, the parts shown and hidden by the
// expand button with the title and hint that go with it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include <memory>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "features/absences/ecrans/FicListeAbsenceClasse.h"
#include "framework/Traduction.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace AC = WinAffClasse;

struct FenetreAbsenceClasses {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeAbsenceClasses> Fenetre =
      std::make_shared<TFicheListeAbsenceClasses>();

  FenetreAbsenceClasses() {
    FicListeAbsenceClasse::Initialiser();
    WinAffichage::GroupeDeTravailCourant = 6;
    Composition.GenreListe = 3;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(3).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(400, 400);
    Fenetre->Afficher(&Hote, 2);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(400, 400);
    TRectAffichage r{0, 0, 400, 400};
    Fenetre->Redimensionner(taille, r);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~FenetreAbsenceClasses() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(3).Liste = WinAffichage::InfosListe(3).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
    AC::ListeDeployee = false;
  }
};

TEST(FicheListeAbsenceClasses, ShowsTheClassesByNameAndGivesTheirSortBackWhenHidden) {
  EcoleGrilles e;
  for (std::uint32_t c : {e.c6A, e.c5B}) AC::DefinirExtractionClasseDe(c, true);
  WinTri::Etat().Reglages.Classes[0] = AC::ColEff;
  {
    FenetreAbsenceClasses f;
    TFicheListeAbsenceClasses& w = *f.Fenetre;
    ASSERT_NE(w.Lignes(), nullptr);
    EXPECT_EQ(w.ListeAbsenceClasses->NombreColonnes(), 2);
    EXPECT_EQ(w.Lignes()->ColonneTri(), AC::ColNom);
    ASSERT_GE(w.Lignes()->Nombre(), 2u);
    EXPECT_EQ(w.Lignes()->Ligne(1)->Classe, e.c5B) << "5B before 6A by name";
    EXPECT_EQ(w.Lignes()->Ligne(2)->Classe, e.c6A);
    std::int32_t total = 0, affiches = 0, selectionnes = 0;
    w.RecupereCompteurs(total, affiches, selectionnes);
    EXPECT_EQ(affiches, total);
    EXPECT_FALSE(w.ListeAbsenceClasses->ListeInterne()->Editable) << "read-only";
    // 6A selected: the displays' current resource.
    w.ListeAbsenceClasses->SelectionnerLigne(2);
    w.ListeAbsenceClasses->ListeInterne()->NotifierSelection();
    EXPECT_EQ(WinAffichage::GenreRessourceCourante, 2u);
    EXPECT_EQ(WinAffichage::NumeroRessourceCourante, e.c6A);
    ASSERT_EQ(WinAffichage::InfosListe(3).Selection.Nombre, 1u);
    // Shown again while shown (another display of the tab): the sort kept
    // before the first showing still comes back.
    w.Afficher(&f.Hote, 2);
  }
  EXPECT_EQ(WinTri::Etat().Reglages.Classes[0], AC::ColEff);
  WinTri::Etat().Reglages.Classes[0] = AC::ColNom;
}

// The head count typed, or counted from the students when the base has them.
TEST(FicheListeAbsenceClasses, TheHeadCountIsTheStudentsOnesWhenTheBaseHasThem) {
  EcoleGrilles e;
  for (std::uint32_t c : {e.c6A, e.c5B}) AC::DefinirExtractionClasseDe(c, true);
  for (const auto& [eleves, colonne] :
       {std::pair{0, "ColClasseEff"}, std::pair{1, "ColClasseEffCalcule"}}) {
    WinPreference::InfosBaseCourante().GererEleves = static_cast<std::uint8_t>(eleves);
    FenetreAbsenceClasses f;
    ASSERT_EQ(f.Fenetre->ListeAbsenceClasses->NombreColonnes(), 2);
    EXPECT_EQ(f.Fenetre->ListeAbsenceClasses->NomColonne(2), colonne) << eleves;
  }
  WinPreference::InfosBaseCourante().GererEleves = 0;
}

// Shown first after a base is read, the list counts the students itself.
TEST(FicheListeAbsenceClasses, TheStudentsAreCountedWhenTheListIsFirstShown) {
  EcoleGrilles e;
  AC::DefinirExtractionClasseDe(e.c6A, true);
  WinPreference::InfosBaseCourante().GererEleves = 1;
  const auto ancien = WinEffectif::Services.NombreDElevesRessourceCourante;
  WinEffectif::Services.NombreDElevesRessourceCourante = [](TGenreRessource) -> std::uint32_t {
    return 7;
  };
  WinEffectif::CreerStockEffectifs();
  EXPECT_EQ(WinEffectif::EffectifRessource(TGenreRessource::Classe, e.c6A), 0u);
  {
    FenetreAbsenceClasses f;
    EXPECT_EQ(WinEffectif::EffectifRessource(TGenreRessource::Classe, e.c6A), 7u);
  }
  WinEffectif::Services.NombreDElevesRessourceCourante = ancien;
  WinPreference::InfosBaseCourante().GererEleves = 0;
  WinEffectif::CreerStockEffectifs();
}

TEST(FicheListeAbsenceClasses, TheExpandButtonShowsThePartsWithTheirTitleAndHint) {
  EcoleGrilles e;
  for (std::uint32_t c : {e.c6A, e.c5B}) AC::DefinirExtractionClasseDe(c, true);
  FenetreAbsenceClasses f;
  TFicheListeAbsenceClasses& w = *f.Fenetre;
  EXPECT_EQ(w.PanelTitreAbsenceClasses->GetCaption(), Traduction::Traduire("FicListeClasseTitre"));
  const std::uint32_t avant = w.Lignes()->Nombre();
  w.ListeAbsenceClassesBoutonDeploiementClick();
  w.Actualiser(0);
  EXPECT_TRUE(AC::ListeDeployee);
  EXPECT_EQ(w.PanelTitreAbsenceClasses->GetCaption(),
            Traduction::Traduire("FicListeClasseTitreDeployee"));
  EXPECT_EQ(DepuisQString(w.ListeAbsenceClasses->BoutonDeploiement()->toolTip()),
            Traduction::Traduire("EcranPriMasquerParties"));
  EXPECT_GT(w.Lignes()->Nombre(), avant) << "the parts of the classes as rows";
  w.ListeAbsenceClassesBoutonDeploiementClick();
  w.Actualiser(0);
  EXPECT_EQ(w.PanelTitreAbsenceClasses->GetCaption(), Traduction::Traduire("FicListeClasseTitre"));
  EXPECT_EQ(DepuisQString(w.ListeAbsenceClasses->BoutonDeploiement()->toolTip()),
            Traduction::Traduire("EcranPriAfficherParties"));
  EXPECT_EQ(w.Lignes()->Nombre(), avant);
}

// The display beside the list, counting its refreshes.
class AffichageCompte : public IFicheAffichage {
 public:
  int Actualisations = 0;
  const char* ClasseFiche() const override { return "AffichageCompte"; }
  void DefinirEmplacement(const TypeTailleAffichage&, const TRectAffichage&) override {}
  void Entrer() override {}
  void Sortir() override {}
  void Actualiser(std::int32_t) override { ++Actualisations; }
  bool EstVisible() override { return true; }
  void Attacher(QWidget*) override {}
  void Detacher() override {}
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }
  bool AvecBarrePeriodes() override { return true; }
};

// The expand button refreshes the display beside the list (the planning
// shows the parts as the list does), each time.
TEST(FicheListeAbsenceClasses, TheExpandButtonRefreshesTheDisplay) {
  EcoleGrilles e;
  for (std::uint32_t c : {e.c6A, e.c5B}) AC::DefinirExtractionClasseDe(c, true);
  FenetreAbsenceClasses f;
  AffichageCompte affichage;
  f.Composition.Fiche = &affichage;
  f.Fenetre->ListeAbsenceClassesBoutonDeploiementClick();
  EXPECT_EQ(affichage.Actualisations, 1);
  EXPECT_TRUE(AC::ListeDeployee);
  f.Fenetre->ListeAbsenceClassesBoutonDeploiementClick();
  EXPECT_EQ(affichage.Actualisations, 2);
  // A refresh of the list alone leaves the display as it is.
  f.Fenetre->Actualiser(0);
  EXPECT_EQ(affichage.Actualisations, 2);
  f.Composition.Fiche = nullptr;
}

}  // namespace
}  // namespace zem::tests
