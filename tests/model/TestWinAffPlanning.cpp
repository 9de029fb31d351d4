// What the planning displays keep: the day ranges, the resources of the
// occupation planning in their order (a part under its class, a room under
// its outermost group, no teacher of several occurrences), and the copy of
// the resource list on display.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleRessources.h"
#include "model/WinTraitement.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAffPlanning.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace AP = WinAffPlanning;
using G = TGenreRessource;

class Planning : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ecole_ = std::make_unique<EcoleRessources>();
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  bool Ajouter(const std::string& nom) {
    return AP::AjouterRessourcePlanning(ecole_->Genre(nom), (*ecole_)[nom]);
  }
  // The resources of the planning in their order: "listed/added".
  std::vector<std::string> Liste() {
    std::vector<std::string> noms;
    TRessourcePlanning* p = AP::RessourcesPlanning();
    for (bool ok = Xi::Premier(p, 1); ok; ok = Xi::Suivant(p, 1))
      noms.push_back(ecole_->Nom(GenreDe(p->GenreAffiche), p->RessourceAffichee) + "/" +
                     ecole_->Nom(GenreDe(p->GenreDonne), p->RessourceDonnee));
    return noms;
  }

  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
  std::unique_ptr<EcoleRessources> ecole_;
};

TEST_F(Planning, TheDayRangesCoverTheWeekOfTheBase) {
  struct Cas {
    std::int32_t jours;
    std::int32_t dernier;
    std::int32_t nombre;
  };
  for (const Cas& c : {Cas{5, 4, 5}, Cas{6, 5, 6}, Cas{0, 5, 6}}) {
    WinPreference::InfosBaseCourante().JoursParSemaine = c.jours;
    AP::PageJoursPlanning = 3;
    AP::InitialiserJoursPlanning();
    AP::InitialiserJoursPlanningPole();
    for (const TJoursPlanning& j : {AP::JoursPlanning, AP::JoursPlanningPole}) {
      EXPECT_EQ(j.PremierJour, 0) << c.jours;
      EXPECT_EQ(j.DernierJour, c.dernier) << c.jours;
      EXPECT_EQ(j.NombreJours, c.nombre) << c.jours;
    }
    EXPECT_EQ(AP::PageJoursPlanning, 0);
  }
  // The reset of the parameters resets both; a base read resets the first.
  AP::JoursPlanning = {};
  AP::JoursPlanningPole = {};
  WinParametre::ReinitialiserParametres();
  const std::int32_t jours = WinPreference::InfosBaseCourante().JoursParSemaine;
  EXPECT_EQ(AP::JoursPlanning.NombreJours, jours);
  EXPECT_EQ(AP::JoursPlanningPole.NombreJours, jours);
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Jours.ZEM")));
  AP::JoursPlanning = {};
  ASSERT_TRUE(bases_.Charger(dossier_.fichier("Jours.ZEM")));
  EXPECT_EQ(AP::JoursPlanning.NombreJours, jours);
}

TEST_F(Planning, AResourceIsListedUnderItsClassOrItsOutermostGroup) {
  EXPECT_TRUE(Ajouter("6A-G1"));
  EXPECT_TRUE(Ajouter("Labo1"));
  EXPECT_TRUE(Ajouter("Dupont"));
  EXPECT_TRUE(Ajouter("6A"));
  EXPECT_TRUE(Ajouter("S101"));
  EXPECT_TRUE(Ajouter("Latin"));
  EXPECT_FALSE(Ajouter("6A-G1"));  // there already
  EXPECT_FALSE(Ajouter("Non designe"));
  EXPECT_EQ(Liste(), (std::vector<std::string>{"Dupont/Dupont", "Latin/Latin", "6A/6A", "6A/6A-G1",
                                               "Batiment/Labo1", "S101/S101"}));
  EXPECT_TRUE(AP::RetirerRessourcePlanning(G::PartieDeClasse, (*ecole_)["6A-G1"]));
  EXPECT_FALSE(AP::RetirerRessourcePlanning(G::PartieDeClasse, (*ecole_)["6A-G1"]));
  EXPECT_FALSE(AP::RetirerRessourcePlanning(G::Professeur, (*ecole_)["Non designe"]));
  EXPECT_EQ(Liste().size(), 5u);
  // Emptied by a new store.
  AP::CreerRessourcesPlanning();
  EXPECT_TRUE(Liste().empty());
}

// A row of a resource list as its display keeps it.
struct TLigneDeTest {
  std::uint32_t Element;
  std::uint32_t Ressource;
  std::uint8_t Genre;
};

TEST_F(Planning, TheCopyOfTheListOnDisplayIsReadByRankOfItsOrder) {
  TLigneDeTest* lignes = nullptr;
  Xi::Creer(lignes, 0, sizeof(TLigneDeTest), 1);
  Xi::DefinirIndex(lignes, 1, 1, false);
  Xi::DefinirSegment(lignes, 1, 1, &lignes->Element, 4, Comparai::ComparaisonCardinaux);
  for (const TLigneDeTest& l : {TLigneDeTest{20, 2, 1}, TLigneDeTest{10, 1, 3}}) {
    *lignes = l;
    ASSERT_TRUE(Xi::Inserer(lignes));
  }
  int genreListe = AP::ListeGroupes;
  AP::Services.GenreListeCourante = [&] { return genreListe; };
  AP::Services.ListeCourante = [&] {
    AP::TListeAffichee liste;
    liste.Lignes = lignes;
    liste.IndexTri = 1;
    liste.Lire = [](const void* l) {
      const auto& ligne = *static_cast<const TLigneDeTest*>(l);
      return AP::TLigneListe{ligne.Element, ligne.Ressource, GenreDe(ligne.Genre)};
    };
    return liste;
  };
  AP::CopierListeCourante();
  // The list changes after the copy: the copy does not.
  ASSERT_TRUE(Xi::AllerA(lignes, 1));
  ASSERT_TRUE(Xi::Supprimer(lignes));
  EXPECT_EQ(AP::NombreLignesCopie(), 2u);
  std::uint32_t element = 0, ressource = 0;
  G genre = G::Aucun;
  ASSERT_TRUE(AP::LigneCopie(1, element, ressource, genre));
  EXPECT_EQ(element, 10u);
  EXPECT_EQ(ressource, 1u);
  EXPECT_EQ(genre, G::PartieDeClasse);
  EXPECT_FALSE(AP::LigneCopie(3, element, ressource, genre));
  EXPECT_EQ(element, 0u);
  EXPECT_EQ(genre, G::Groupe);  // the default genre of a list of groups
  // Another kind of list has no copy.
  genreListe = AP::ListeSalles;
  EXPECT_EQ(AP::NombreLignesCopie(), 0u);
  EXPECT_FALSE(AP::LigneCopie(1, element, ressource, genre));
  EXPECT_EQ(genre, G::Salle);
  genreListe = 7;
  EXPECT_FALSE(AP::LigneCopie(1, element, ressource, genre));
  EXPECT_EQ(genre, G::Professeur);
  genreListe = AP::ListeGroupes;
  AP::LibererCopieListe();
  EXPECT_EQ(AP::NombreLignesCopie(), 0u);
  Xi::Detruire(lignes);
}

}  // namespace
}  // namespace zem::tests
