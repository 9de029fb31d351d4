// What a print asks of the groups list: its groups for the print's codes
// (all but the default group, the extracted ones, the selection), in the
// list's name order, each group's components beneath it when the lists
// show them, giving their group as second number.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "exchange/text/WinExpor.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinGroupe.h"
#include "print/framework/WinPrUtl.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

std::uint32_t Groupe(const char* nom, bool extrait) {
  EXPECT_TRUE(WinGroupe::CreerGroupe(nom));
  const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
  WinGroupe::Unite().Tampon()->EstExtrait = extrait;
  EXPECT_TRUE(Xi::Modifier(WinGroupe::Unite().Handle()));
  return g;
}

TEST(InitialiseurGroupes, APrintGoesThroughTheGroupsOfItsChoiceInTheListsOrder) {
  EcoleGrilles e;
  ASSERT_TRUE(U::Services.InitialiserListeGroupes);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e.groupe));
  WinGroupe::Unite().Tampon()->EstExtrait = true;
  ASSERT_TRUE(Xi::Modifier(WinGroupe::Unite().Handle()));
  const std::uint32_t zoulou = Groupe("Zoulou", true), allemand = Groupe("Allemand", false);
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.g1,
                                                                         U::GenrePartie));
  TListeNumeros& selection = WinAffichage::InfosListe(5).Selection;
  Traces::ViderListe(selection);
  Traces::AjouterEnFin(zoulou, selection);
  Traces::AjouterEnFin(allemand, selection);
  const auto composantes = U::Services.ComposantesAffichees;
  struct Cas {
    const char* nom;
    std::uint8_t choix;
    bool composantes;
    std::vector<std::uint32_t> ressources, genres;
  };
  const Cas cas[] = {
      {"all but the default group", U::ChoixTout, false, {allemand, e.groupe, zoulou}, {1, 1, 1}},
      {"all, Latin's half beneath it", U::ChoixTout, true, {allemand, e.groupe, e.g1, zoulou},
       {1, 1, 3, 1}},
      {"the extracted ones", U::ChoixExtraction, false, {e.groupe, zoulou}, {1, 1}},
      {"the selection", U::ChoixSelection, false, {allemand, zoulou}, {1, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const bool avec = c.composantes;
    U::Services.ComposantesAffichees = [avec](std::uint8_t) { return avec; };
    U::ChoixRessourcesImprimees = c.choix;
    std::vector<std::uint32_t> r, v;
    EXPECT_TRUE(U::ListeRessourcesAImprimer(r, v, U::GenreGroupe, U::FiltreAucun));
    EXPECT_EQ(r, c.ressources);
    EXPECT_EQ(v, c.genres);
  }
  // A component's row gives its group as second number.
  U::Services.ComposantesAffichees = [](std::uint8_t) { return true; };
  const std::vector<U::TLigneListeImprimee> lignes = U::LignesDeListe(U::GenreGroupe, 164);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[2].Valeur, e.groupe);
  U::Services.ComposantesAffichees = composantes;
  U::ChoixRessourcesImprimees = U::ChoixSelection;
  Traces::ViderListe(selection);
}

// The export of lists takes the extracted groups in the list's order, each
// followed by its components when the lists show them, every row with its
// kind.
TEST(InitialiseurGroupes, TheExportGoesThroughTheExtractedGroupsWithTheirKinds) {
  EcoleGrilles e;
  ASSERT_TRUE(WinExpor::Services.LignesGroupes);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e.groupe));
  WinGroupe::Unite().Tampon()->EstExtrait = true;
  ASSERT_TRUE(Xi::Modifier(WinGroupe::Unite().Handle()));
  const std::uint32_t zoulou = Groupe("Zoulou", true);
  Groupe("Allemand", false);
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.g1, U::GenrePartie));
  const auto composantes = U::Services.ComposantesAffichees;
  struct Cas {
    bool Composantes;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> Lignes;
  };
  const Cas cas[] = {
      {false, {{e.groupe, WinExpor::LigneGroupe}, {zoulou, WinExpor::LigneGroupe}}},
      {true, {{e.groupe, WinExpor::LigneGroupe}, {e.g1, WinExpor::LignePartie}, {zoulou, WinExpor::LigneGroupe}}},
  };
  for (const Cas& c : cas) {
    const bool avec = c.Composantes;
    U::Services.ComposantesAffichees = [avec](std::uint8_t) { return avec; };
    std::vector<std::pair<std::uint32_t, std::uint8_t>> lignes;
    for (const WinExpor::TLigneListe& l : WinExpor::Services.LignesGroupes()) lignes.emplace_back(l.Numero, l.Genre);
    EXPECT_EQ(lignes, c.Lignes) << c.Composantes;
  }
  U::Services.ComposantesAffichees = composantes;
}

}  // namespace
}  // namespace zem::tests
