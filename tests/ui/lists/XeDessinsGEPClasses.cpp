// The column procedures of the list of classes and their GEP divisions: the
// titles by fixed row and position, and the entry of the division, which
// opens the chooser but goes on only for a class without division, and
// opens nothing on the creation row.

#include <gtest/gtest.h>

#include "model/resources/WinClasse.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/DessinsGEPClasses.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {
namespace gep_classes {

namespace D = DessinsGEPClasses;

struct ListeGEPClasses : ::testing::Test, EcoleGrilles {
  ~ListeGEPClasses() override { D::Services = {}; }
};

TEST_F(ListeGEPClasses, TheTitlesFollowTheFixedRowsAndThePosition) {
  struct Cas {
    int fixes, ligne, position;
    const char* texte;
  };
  const Cas cas[] = {
      {1, 0, 0, "Nom"}, {1, 0, 2, "Nom"},  // one fixed row: every column
      {2, 1, 1, "Nom"},                    // the second fixed row
      {2, 0, 0, "Classes de la base"},
      {2, 0, 1, "Divisions GEP"},
  };
  for (const Cas& c : cas) EXPECT_EQ(D::TexteTitre(c.fixes, c.ligne, c.position), c.texte);
  D::Services.NomSystemeGestion = [] { return std::string("SIECLE"); };
  EXPECT_EQ(D::TexteTitre(2, 0, 1), "Divisions SIECLE");
}

TEST_F(ListeGEPClasses, TheEntryGoesOnOnlyForAClassWithoutDivision) {
  TXeSkinListe liste;
  liste.SetFixedRows(2);
  int ouvertures = 0;
  bool choix = true;
  D::Services.ChoisirClasseGEP = [&](std::uint32_t) {
    ++ouvertures;
    return choix;
  };
  TypeToucheDeValidation touche{};
  struct Cas {
    std::uint32_t division;
    bool choisi;
    bool continuer;
  };
  const Cas cas[] = {{0, true, true}, {0, false, false}, {7, true, false}, {7, false, false}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(WinClasse::Unite().AllerA(c6A));
    WinClasse::Unite().Tampon()->DivisionGEP = c.division;
    choix = c.choisi;
    bool continuer = !c.continuer;
    const int avant = ouvertures;
    D::EditerDivisionGEPClasse(*liste.ListeInterne(), 0, 3, continuer, touche);
    EXPECT_EQ(ouvertures, avant + 1);
    EXPECT_EQ(continuer, c.continuer) << c.division << c.choisi;
  }
  // The creation row: nothing opened, the flag left.
  bool continuer = true;
  D::EditerDivisionGEPClasse(*liste.ListeInterne(), 0, 1, continuer, touche);
  EXPECT_EQ(ouvertures, 4);
  EXPECT_TRUE(continuer);
}

}  // namespace gep_classes
}  // namespace
}  // namespace zem::tests
