// The lists of the main window as a mail merge reads them, on the generated
// collège: each kind's selected items in the list's order, its extracted
// records and all its records; a selected row of the classes list as the
// class or part it stands for; kinds without list refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "generateur/Generateur.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/menu/WinSourcesPublipostage.h"

namespace zem::tests {
namespace {

class SourcesPublipostage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 120, false, &erreur)) << erreur;
  }
  void TearDown() override {
    WinAffichage::ViderSelectionsListes();
    generateur::LibererCollege();
  }
  static void Selectionner(std::uint32_t genreListe, const std::vector<std::uint32_t>& elements) {
    TListeNumeros& s = WinAffichage::InfosListe(genreListe).Selection;
    Traces::ViderListe(s);
    for (const std::uint32_t e : elements) Traces::AjouterEnFin(e, s);
  }
  static void Extraire(const std::vector<std::uint32_t>& professeurs) {
    TUniteTable& u = WinProfesseur::Unite();
    WinProfesseur::ParcourirProfesseurs(0, [&] {
      const std::uint32_t n = u.NumeroCourant();
      WinProfesseur::Unite().Tampon()->EstExtrait =
          std::find(professeurs.begin(), professeurs.end(), n) != professeurs.end();
      Xi::Modifier(u.Handle());
      return false;
    });
  }
  generateur::TBaseGeneree base_;
};

TEST_F(SourcesPublipostage, EachKindGivesItsSelectedExtractedAndAllRecords) {
  const TFournisseurListes& f = FournisseurListes();
  ASSERT_TRUE(f.GenreListeCourante && f.Remplir && f.Traduire) << "installed at start-up";
  ASSERT_GE(base_.Professeurs.size(), 3u);
  const std::uint32_t p1 = base_.Professeurs[0], p2 = base_.Professeurs[1],
                      p3 = base_.Professeurs[2];

  // Neither the default teacher nor the undesignated one receives a letter.
  std::vector<std::uint32_t> elements;
  ASSERT_TRUE(f.Remplir(2, 2, elements));
  std::vector<std::uint32_t> tous = base_.Professeurs;
  std::sort(tous.begin(), tous.end());
  EXPECT_EQ(elements, tous);

  Extraire({p3, p1});
  ASSERT_TRUE(f.Remplir(2, 1, elements));
  std::vector<std::uint32_t> extraits{p1, p3};
  std::sort(extraits.begin(), extraits.end());
  EXPECT_EQ(elements, extraits);

  Selectionner(2, {p2, p1});
  ASSERT_TRUE(f.Remplir(2, 0, elements));
  EXPECT_EQ(elements, (std::vector<std::uint32_t>{p2, p1})) << "in the list's order";

  // The classes: every class, however the list shows them.
  ASSERT_TRUE(f.Remplir(3, 2, elements));
  EXPECT_EQ(elements.size(), base_.Classes.size());

  // The councils: those selected in the councils list, whatever its rows.
  WinAffConseilDeClasse::ConseilsSelectionnes() = {7, 3};
  ASSERT_TRUE(f.Remplir(13, 0, elements));
  EXPECT_EQ(elements, (std::vector<std::uint32_t>{7, 3}));
  WinAffConseilDeClasse::ConseilsSelectionnes().clear();

  const struct {
    std::uint8_t genre;
    int partie;
  } refuses[] = {{6, 0}, {1, 2}, {0, 1}, {2, 3}, {2, -1}};
  for (const auto& r : refuses)
    EXPECT_FALSE(f.Remplir(r.genre, r.partie, elements)) << int(r.genre);
}

TEST_F(SourcesPublipostage, ASelectedRowOfTheClassesListIsItsClassOrPart) {
  ASSERT_FALSE(base_.Parties.empty());
  const std::uint32_t partie = base_.Parties[0];
  const std::uint32_t classe = WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Classe);
  ASSERT_NE(classe, 0u);
  const std::uint32_t ligneClasse = WinAffichage::InfosListe(3).RessourceVersElement(classe, 2);
  const std::uint32_t lignePartie = WinAffichage::InfosListe(3).RessourceVersElement(partie, 3);
  const TFournisseurListes& f = FournisseurListes();
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  ASSERT_TRUE(f.Traduire(3, ligneClasse, genre, numero));
  EXPECT_EQ(genre, 2);
  EXPECT_EQ(numero, classe);
  ASSERT_TRUE(f.Traduire(3, lignePartie, genre, numero));
  EXPECT_EQ(genre, 3);
  EXPECT_EQ(numero, partie);
  EXPECT_FALSE(f.Traduire(3, 0, genre, numero)) << "no row";
  EXPECT_FALSE(f.Traduire(2, classe, genre, numero))
      << "a teacher's row is no resource to translate";
}

}  // namespace
}  // namespace zem::tests
