// The students of a class or part display: its creation row opens the
// students' chooser and puts the chosen students in the class or part shown
// (one student alone into a class through the class change window), the
// Delete key takes the selected student out of it, and the groups display
// and the consultation mode offer no creation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/DateHeure.h"
#include "features/services/selection/FicLstSelection.h"
#include "features/services/selection/LignesLstSelection.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "store/WinFichier.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/FicAffEleves.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace L = LignesLstSelection;
namespace RE = WinRelationRessourceEleve;

// The chooser, once it opens, given to the action.
void QuandLeChoixSOuvre(std::function<void(TFicheListeSelection&)> action, int essais = 400) {
  QTimer::singleShot(5, [action = std::move(action), essais]() mutable {
    if (auto* f = qobject_cast<TFicheListeSelection*>(QApplication::activeModalWidget())) {
      action(*f);
      return;
    }
    if (essais > 0) QuandLeChoixSOuvre(std::move(action), essais - 1);
    else ADD_FAILURE() << "chooser not shown";
  });
}

std::size_t Rang(std::uint8_t genre, std::uint32_t numero) {
  for (std::size_t i = 0; i < L::NombreLignesAffichees(); ++i)
    if (L::Lignes()[i].Genre == genre && L::Lignes()[i].Numero == numero) return i;
  ADD_FAILURE() << "row not shown: " << numero;
  return 0;
}

// In the chooser: the class's students shown, those students chosen, Valider.
void Choisir(TFicheListeSelection& f, std::uint32_t classe, const std::vector<std::uint32_t>& eleves) {
  f.ChoisirRang(Rang(L::GenreClasse, classe), false);
  bool ajouter = false;
  for (const std::uint32_t e : eleves) {
    f.ChoisirRang(Rang(L::GenreEleve, e), ajouter);
    ajouter = true;
  }
  ASSERT_TRUE(f.BtnValider->isEnabled());
  f.BtnValider->click();
}

struct ElevesDesParties : ::testing::Test, EcoleGrilles {
  std::uint32_t arnaud = 0, bertin = 0, dumas = 0, evrard = 0;
  ReponsesScriptees reponses;
  QWidget hote;
  TFicheAffEleves fiche{3};

  ElevesDesParties() {
    arnaud = Eleve("Arnaud", c6A);
    bertin = Eleve("Bertin", c6A);
    dumas = Eleve("Dumas", c5B);
    evrard = Eleve("Evrard", c5B);
    WinPreference::InfosBaseCourante().GererEleves = 1;
    WinAffichage::GroupeDeTravailCourant = 3;
    reponses.ReponseParDefaut(mrYes);
    fiche.PanelEleves->setParent(&hote);
    hote.resize(600, 400);
    fiche.PanelEleves->setGeometry(0, 0, 600, 400);
    hote.show();
  }
  ~ElevesDesParties() override {
    WinAffEleve::Services.ChangerDeClasse = nullptr;
    fiche.PanelEleves->setParent(&fiche);
  }
  static std::uint32_t Eleve(const char* nom, std::uint32_t classe) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = "Jean";
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(RE::CreerRelationRessourceEleve(classe, n, 2));
    return n;
  }
  int Lignes() const { return fiche.ListeEleve->topLevelItemCount(); }
  void Supprimer(int ligne) {
    fiche.ListeEleve->setCurrentItem(fiche.ListeEleve->topLevelItem(ligne));
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(fiche.ListeEleve, &appui);
  }
};

TEST_F(ElevesDesParties, TheCreationRowPutsTheChosenStudentsInTheClassShown) {
  fiche.FixerRessource(2, c6A);
  ASSERT_TRUE(fiche.LigneCreation->isVisibleTo(&hote));
  EXPECT_EQ(Lignes(), 2);
  // Two students of 5B chosen: both move to 6A at once.
  QuandLeChoixSOuvre([&](TFicheListeSelection& f) { Choisir(f, c5B, {dumas, evrard}); });
  fiche.LigneCreation->click();
  EXPECT_EQ(RE::ElevesDeLaRessource(2, c6A),
            (std::vector<std::uint32_t>{arnaud, bertin, dumas, evrard}));
  EXPECT_TRUE(RE::ElevesDeLaRessource(2, c5B).empty());
  EXPECT_EQ(Lignes(), 4);

  // One student alone goes through the class change window.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> changes;
  WinAffEleve::Services.ChangerDeClasse = [&](std::uint32_t eleve, std::uint32_t classe) {
    changes.emplace_back(eleve, classe);
    return true;
  };
  ASSERT_TRUE(RE::SupprimerClasseDeLEleve(evrard, true));
  ASSERT_TRUE(RE::CreerRelationRessourceEleve(c5B, evrard, 2));
  QuandLeChoixSOuvre([&](TFicheListeSelection& f) { Choisir(f, c5B, {evrard}); });
  fiche.LigneCreation->click();
  EXPECT_EQ(changes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{evrard, c6A}}));

  // Annuler changes nothing.
  changes.clear();
  QuandLeChoixSOuvre([](TFicheListeSelection& f) { f.BtnAnnuler->click(); });
  fiche.LigneCreation->click();
  EXPECT_TRUE(changes.empty());
}

TEST_F(ElevesDesParties, APartTakesTheStudentsOfItsClassAndDeleteTakesOneOut) {
  fiche.FixerRessource(3, g1);
  ASSERT_TRUE(fiche.LigneCreation->isVisibleTo(&hote));
  EXPECT_EQ(Lignes(), 0);
  // The chooser offers only 6A, its students shown: Arnaud joins G1.
  QuandLeChoixSOuvre([&](TFicheListeSelection& f) {
    for (const L::TLigne& l : L::Lignes())
      EXPECT_FALSE(l.Genre == L::GenreClasse && l.Numero == c5B);
    f.ChoisirRang(Rang(L::GenreEleve, arnaud), false);
    ASSERT_TRUE(f.BtnValider->isEnabled());
    f.BtnValider->click();
  });
  fiche.LigneCreation->click();
  // Dumas of 5B, put there all the same, is refused (another class), and told.
  WinAffEleve::AjouterElevesALaRessource({dumas}, 3, g1);
  EXPECT_EQ(RE::ElevesDeLaRessource(3, g1), std::vector<std::uint32_t>{arnaud});
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  ASSERT_EQ(Lignes(), 1);
  // Delete: he leaves the part, and stays in his class.
  Supprimer(0);
  EXPECT_TRUE(RE::ElevesDeLaRessource(3, g1).empty());
  EXPECT_EQ(RE::ClasseDeLEleve(arnaud), c6A);
  EXPECT_EQ(Lignes(), 0);
}

TEST_F(ElevesDesParties, NoCreationOnTheGroupsDisplayNorInConsultation) {
  TFicheAffEleves groupes(5);
  groupes.PanelEleves->setParent(&hote);
  groupes.FixerRessource(1, groupe);
  EXPECT_FALSE(groupes.AvecCreation());
  EXPECT_FALSE(groupes.LigneCreation->isVisibleTo(&hote));
  {
    const auto mode = WinFichier::ModeAccesBase;
    WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
    fiche.FixerRessource(2, c6A);
    EXPECT_FALSE(fiche.LigneCreation->isVisibleTo(&hote));
    // Delete does nothing either.
    Supprimer(0);
    EXPECT_EQ(RE::ClasseDeLEleve(arnaud), c6A);
    WinFichier::ModeAccesBase = mode;
  }
  fiche.FixerRessource(2, c6A);
  EXPECT_TRUE(fiche.LigneCreation->isVisibleTo(&hote));
  groupes.PanelEleves->setParent(&groupes);
}

// The sorts take the students list's texts for the columns it writes; an
// empty text sorts last.
TEST_F(ElevesDesParties, TheSortKeysOfTheListsColumnsAreItsTexts) {
  ASSERT_TRUE(RE::SupprimerClasseDeLEleve(evrard, true));
  const auto noms = WinColon::Catalogue(WinColon::TTypeListe::Eleves);
  const auto indice = [&](std::string_view colonne) {
    const auto it = std::find(noms.begin(), noms.end(), colonne);
    EXPECT_NE(it, noms.end()) << colonne;
    return static_cast<std::uint8_t>(it - noms.begin());
  };
  const auto ouDerniere = [](const std::string& texte) {
    return texte.empty() ? std::string("zzzz") : texte;
  };
  EXPECT_EQ(WinTri::CleTriEleve(indice("ColEleveClasse"), arnaud).str(), "6A");
  EXPECT_EQ(WinTri::CleTriEleve(indice("ColEleveClasse"), dumas).str(), "5B");
  EXPECT_EQ(WinTri::CleTriEleve(indice("ColEleveClasse"), evrard).str(),
            ouDerniere(WinAffEleve::ClasseEleve(evrard)));
  EXPECT_EQ(WinTri::CleTriEleve(indice("ColEleveGroupes"), arnaud).str(),
            ouDerniere(WinAffEleve::GroupesEleve(arnaud)));
  EXPECT_EQ(WinTri::CleTriEleve(indice("ColEleveMajeur"), arnaud).str(),
            ouDerniere(WinAffEleve::MajeurEleve(arnaud, Now())));
}

}  // namespace
}  // namespace zem::tests
