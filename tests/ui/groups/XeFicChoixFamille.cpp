// The family chooser's caption names the one element selected, whatever
// the list it was opened from (a group, a class or a part, a student), and
// the kind of elements when several are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "store/Traces.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/FicChoixFamille.h"

namespace zem::tests {
namespace {

struct ChoixFamilleDesElements : ::testing::Test, EcoleGrilles {
  TCompositionAffichage composition;
  ChoixFamilleDesElements() { WinAffichage::DefinirCompositionCourante(&composition); }
  ~ChoixFamilleDesElements() override {
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::ViderSelectionsListes();
  }
  // The caption of the chooser over these items of a list kind.
  std::string Titre(std::uint8_t genreListe, const std::vector<std::uint32_t>& elements) {
    composition.GenreListe = genreListe;
    WinAffichage::ViderSelectionsListes();
    for (const std::uint32_t e : elements) Traces::InsererTrie(e, WinAffichage::InfosListe(genreListe).Selection);
    TFicheChoixFamille choix;
    choix.Preparer();
    return choix.Caption();
  }
};

TEST_F(ChoixFamilleDesElements, TheCaptionNamesTheOneElementOfEveryKind) {
  EXPECT_TRUE(WinEleve::Unite().Creer([](void* a) {
    auto* e = static_cast<TEleve*>(a);
    e->Nom = "Zola";
    e->Prenom = "Emile";
  }));
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  EXPECT_TRUE(WinEleve::Unite().Creer([](void* a) {
    auto* e = static_cast<TEleve*>(a);
    e->Nom = "Hugo";
    e->Prenom = "Victor";
  }));
  const std::uint32_t eleve2 = WinEleve::Unite().NumeroCourant();
  const std::uint32_t cours = Cours(Francais, 2, 0, {}), cours2 = Cours(Maths, 2, 0, {});
  ASSERT_TRUE(WinGroupe::CreerGroupe("Grec"));
  const std::uint32_t grec = WinGroupe::Unite().NumeroCourant();
  struct Cas {
    std::uint8_t genreListe;
    std::vector<std::uint32_t> elements;
    std::string titre;
  };
  const Cas cas[] = {
      {5, {groupe}, "Familles du groupe Latin"},
      {3, {c6A}, "Familles de la classe 6A"},
      {4, {eleve}, "Familles de l'élève " + WinEleve::NomPrenomEleve(eleve)},
      {2, {Dupont}, "Familles du professeur Dupont"},
      {6, {s101}, "Familles de la salle S101"},
      {5, {groupe, grec}, "Familles des groupes sélectionnés"},
      {3, {c6A, c5B}, "Familles des classes sélectionnées"},
      {1, {Francais}, "Familles de la matière " + std::string(WinMatiere::LibelleMatiere(Francais))},
      {1, {Francais, Maths}, "Familles des matières sélectionnées"},
      {2, {Dupont, Martin}, "Familles des professeurs sélectionnés"},
      {6, {s101, s102}, "Familles des salles sélectionnées"},
      {4, {eleve, eleve2}, "Familles des élèves sélectionnés"},
      // A course has no name of its own: one or several, the same caption.
      {7, {cours}, "Familles des cours sélectionnés"},
      {7, {cours, cours2}, "Familles des cours sélectionnés"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Titre(c.genreListe, c.elements), c.titre) << int(c.genreListe);
}

}  // namespace
}  // namespace zem::tests
