// The head counts of the small school, by hand counts: the students of the
// classes and parts when the base manages them, the groups by their
// components, the rooms by their seats; the largest head count of a course
// and its rooms too small; the working stores that live and die with the
// tables of a base.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "BaseDeTest.h"
#include "EcoleRessources.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/relations/WinConformiteBase.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelat.h"
#include "model/relations/WinResso.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace E = WinEffectif;
using G = TGenreRessource;

class Effectifs : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ecole_ = std::make_unique<EcoleRessources>();
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  std::uint32_t N(const std::string& nom) const { return (*ecole_)[nom]; }
  std::uint32_t Effectif(const std::string& nom) const {
    return E::EffectifRessource(ecole_->Genre(nom), N(nom));
  }
  void GererEleves(bool oui) { WinPreference::InfosBaseCourante().GererEleves = oui ? 1 : 0; }
  bool SurLeCours(const std::string& nom) { return UniteTable::Trouver("COURS")->AllerA(N(nom)); }

  BasesDeTest bases_{false};
  std::unique_ptr<EcoleRessources> ecole_;
};

// Head counts by hand, with the students managed or not.
struct CasDEffectif {
  const char* ressource;
  std::uint32_t sansEleves;
  std::uint32_t avecEleves;
};

TEST_F(Effectifs, TheHeadCountsMatchTheHandCounts) {
  const CasDEffectif cas[] = {
      {"6A", 0, 28},     {"6B", 0, 25},    {"6A-G1", 0, 14},
      {"6A-LV1", 0, 10}, {"Latin", 0, 40},  // 6A and 6B-G1
      {"Sport", 0, 28},                     // 6A-G1 and 6A-G2
      {"Dupont", 0, 0},  {"S101", 0, 0},
  };
  for (const bool eleves : {false, true}) {
    GererEleves(eleves);
    E::CalculerEffectifs();
    for (const CasDEffectif& c : cas)
      EXPECT_EQ(Effectif(c.ressource), eleves ? c.avecEleves : c.sansEleves)
          << c.ressource << (eleves ? " with students" : " without students");
  }
  EXPECT_EQ(E::EffectifRessource(G::Classe, 999), 0u);
  ASSERT_TRUE(ecole_->AllerA("Latin"));
  EXPECT_EQ(E::EffectifCalculeRessourceCourante(G::Groupe), 40u);
  EXPECT_EQ(E::TexteEffectifRessourceCourante(G::Groupe), "40");
  EXPECT_EQ(E::TexteEffectifRessource(G::Professeur, N("Dupont")), "0");
  // The computed values stay as they are until computed again.
  GererEleves(false);
  EXPECT_EQ(Effectif("6A"), 28u);
  E::CalculerEffectifs();
  EXPECT_EQ(Effectif("6A"), 0u);
  EXPECT_EQ(E::TexteEffectifCalculeRessourceCourante(G::Classe), "0");
}

TEST_F(Effectifs, ABaseReadShowsItsHeadCountsWithoutBeingAskedToCountThem) {
  // Written without its head counts ever counted, read back: every list and
  // sheet that reads them finds them counted.
  GererEleves(true);
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Effectifs.ZEM");
  ASSERT_TRUE(bases_.Enregistrer(fichier));
  ASSERT_TRUE(bases_.Charger(fichier));
  const CasDEffectif cas[] = {{"6A", 0, 28}, {"6A-G1", 0, 14}, {"Latin", 0, 40}, {"Sport", 0, 28}};
  for (const CasDEffectif& c : cas) EXPECT_EQ(Effectif(c.ressource), c.avecEleves) << c.ressource;
}

TEST_F(Effectifs, AnOwnHeadCountComesBeforeTheComputedOne) {
  // 6A has 28 students and a head count of its own of 30; 6B-G1 one of 11;
  // a group sums its components' head counts, its own one aside.
  ASSERT_TRUE(WinClasse::AllerALaClasse(N("6A")));
  ASSERT_TRUE(WinClasse::ModifierEffectifClasseCourante(30));
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(N("6B-G1")));
  ASSERT_TRUE(WinPartieDeClasse::ModifierEffectifPartieDeClasseCourante(11));
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(N("Sport")));
  ASSERT_TRUE(WinGroupe::ModifierEffectifGroupeCourant(20));
  const CasDEffectif cas[] = {
      {"6A", 30, 30},    {"6B", 0, 25},
      {"6B-G1", 11, 11}, {"Latin", 41, 41},  // 6A and 6B-G1, by their own head counts
      {"Sport", 20, 20},
  };
  for (const bool eleves : {false, true}) {
    GererEleves(eleves);
    E::CalculerEffectifs();
    for (const CasDEffectif& c : cas)
      EXPECT_EQ(Effectif(c.ressource), eleves ? c.avecEleves : c.sansEleves)
          << c.ressource << (eleves ? " with students" : " without students");
  }
  // The computed head count of a class with one of its own is its students'.
  ASSERT_TRUE(ecole_->AllerA("6A"));
  EXPECT_EQ(E::EffectifCalculeRessourceCourante(G::Classe), 28u);
}

TEST_F(Effectifs, ARoomCountsItsSeats) {
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(N("S101"), 32));
  EXPECT_EQ(Effectif("S101"), 32u);
  EXPECT_EQ(Effectif("Labo1"), 0u);
}

TEST_F(Effectifs, ACourseCountsItsLargestPeriodAndItsRoomsMayBeTooSmall) {
  GererEleves(true);
  E::CalculerEffectifs();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Plein();
  ASSERT_TRUE(SurLeCours("C4"));
  // P1: 6A and 6B-G1, 28 + 12; P2: 6B, 25.
  EXPECT_EQ(E::EffectifMaxCoursCourant(annee), 40u);
  EXPECT_EQ(E::EffectifMaxCoursCourant(TypeDomaineHebdomadaire::Intervalle(30, 35)), 25u);
  EXPECT_EQ(E::EffectifMaxCoursCourant(TypeDomaineHebdomadaire{}), 0u);
  // C1: 6A in S101, a room of no given capacity: never too small.
  ASSERT_TRUE(SurLeCours("C1"));
  EXPECT_EQ(E::EffectifMaxCoursCourant(annee), 28u);
  EXPECT_FALSE(E::SalleTropPetiteCoursCourant(annee));
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(N("S101"), 20));
  EXPECT_TRUE(E::SalleTropPetiteCoursCourant(annee));
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(N("S101"), 28));
  EXPECT_FALSE(E::SalleTropPetiteCoursCourant(annee));
}

TEST_F(Effectifs, TheWorkingStoresLiveAndDieWithTheTablesOfTheBase) {
  ASSERT_NE(E::StockEffectifs(), nullptr);
  ASSERT_NE(WinResso::StockRessources(), nullptr);
  ASSERT_NE(WinRelat::StockRelations(), nullptr);
  // Old resources: a name of a genre given twice is refused by the first index.
  std::uint8_t ancien[WinResso::TailleArticleAncien] = {};
  ancien[0] = 2;
  std::memcpy(ancien + 1, "6C", 2);
  ancien[WinResso::DecalageGenre] = 2;
  EXPECT_TRUE(WinResso::AjouterRessourceAncienne(ancien));
  EXPECT_FALSE(WinResso::AjouterRessourceAncienne(ancien));
  ancien[WinResso::DecalageGenre] = 3;
  EXPECT_TRUE(WinResso::AjouterRessourceAncienne(ancien));
  EXPECT_EQ(Xi::NombreArticles(WinResso::StockRessources()), 2u);
  // Old relations: one per pair of resources.
  TRelationAncienne r{};
  r.Genre1 = 1;
  r.Ressource1 = 4;
  r.Genre2 = 2;
  r.Ressource2 = 1;
  r.Nom1 = "Latin";
  EXPECT_TRUE(WinRelat::AjouterRelationAncienne(r));
  EXPECT_FALSE(WinRelat::AjouterRelationAncienne(r));
  // The tables made again: the stores with them, empty.
  NetBase::Courante()->DetruireTables();
  EXPECT_EQ(WinResso::StockRessources(), nullptr);
  EXPECT_EQ(E::StockEffectifs(), nullptr);
  NetBase::Courante()->RecreerTables();
  ASSERT_NE(WinResso::StockRessources(), nullptr);
  EXPECT_EQ(Xi::NombreArticles(WinResso::StockRessources()), 0u);
  EXPECT_EQ(Xi::NombreArticles(WinRelat::StockRelations()), 0u);
  EXPECT_TRUE(WinConformiteBase::VerificateurDeBaseActif);
}

}  // namespace
}  // namespace zem::tests
