// The summary of next year's services of a level's classes: a row per
// subject and mode (a second father of one subject in a class takes a
// second row), a column per class with the kinds of minutes it holds, the
// level chooser (the classes without level offered from one such class),
// and a cell switching its service, asked first when it is aligned.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "forecast/model/WinServicePrevisionnel.h"
#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace SP = WinServicePrevisionnel;
namespace R = WinAffPreparationRecapitulatifServiceClasse;

class RecapitulatifServices : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.reset();
    bases_.emplace();
    ASSERT_TRUE(WinNiveau::CreerNiveau("Sixième B"));
    sixieme_ = WinNiveau::Unite().NumeroCourant();
    b_ = Classe("6B", sixieme_);
    a_ = Classe("6A", sixieme_);
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
  }
  static std::uint32_t Classe(const char* nom, std::uint32_t niveau) {
    EXPECT_TRUE(WinClasse::CreerClasse(nom));
    const std::uint32_t n = WinClasse::Unite().NumeroCourant();
    EXPECT_TRUE(WinClasse::ModifierNiveauClasse(n, niveau, false));
    return n;
  }
  static std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere, std::uint32_t classeMin,
                               std::uint32_t dedoublee = 0, std::uint32_t reduite = 0) {
    TServicePrevisionnel& s = *SP::Unite().Tampon();
    SP::InitialiserServicePrevisionnel(s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = classeMin;
    s.DureeDedoublee = dedoublee;
    s.DureeReduite = reduite;
    EXPECT_TRUE(SP::InsererServicePrevisionnelCourant());
    return SP::Unite().NumeroCourant();
  }

  std::optional<BaseDesGrilles> bases_;
  std::uint32_t sixieme_ = 0, a_ = 0, b_ = 0, maths_ = 0, francais_ = 0;
};

TEST_F(RecapitulatifServices, RowsBySubjectColumnsByClassAndTheirKindsOfMinutes) {
  const std::uint32_t mathsA = Service(a_, maths_, 180, 60);
  Service(a_, maths_, 30);  // a second father of maths in 6A
  Service(b_, maths_, 240);
  Service(b_, francais_, 0, 0, 90);
  TInfosAffichagePreparationRecapitulatifServiceClasse infos(sixieme_);
  ASSERT_EQ(infos.Colonnes().size(), 2u);
  EXPECT_EQ(infos.Colonnes()[0].Classe, a_);  // name order
  EXPECT_EQ(infos.Colonnes()[0].Drapeaux, RecapClasse | RecapDedoublee);
  EXPECT_EQ(infos.Colonnes()[1].Drapeaux, RecapClasse | RecapReduite);
  // French, then maths twice (subjects by label).
  ASSERT_EQ(infos.Lignes().size(), 3u);
  struct Cas {
    std::uint32_t matiere, occurrence;
    bool dansA, dansB;
  };
  const std::vector<Cas> cas = {{francais_, 1, false, true}, {maths_, 1, true, true},
                                {maths_, 2, true, false}};
  for (std::size_t i = 0; i < cas.size(); ++i) {
    EXPECT_EQ(infos.Lignes()[i].Matiere, cas[i].matiere) << i;
    EXPECT_EQ(infos.Lignes()[i].Occurrence, cas[i].occurrence) << i;
    EXPECT_EQ(infos.Cellule(i, 0) != nullptr, cas[i].dansA) << i;
    EXPECT_EQ(infos.Cellule(i, 1) != nullptr, cas[i].dansB) << i;
  }
  ASSERT_NE(infos.Cellule(1, 0), nullptr);
  EXPECT_EQ(infos.Cellule(1, 0)->Service, mathsA);
  EXPECT_EQ(infos.Cellule(1, 0)->DureeDedoublee, 60u);
  EXPECT_TRUE(infos.Cellule(1, 0)->Actif);
}

TEST_F(RecapitulatifServices, ASingleClassWithoutLevelIsOffered) {
  struct Cas {
    int sansNiveau;
    std::size_t entrees;
  };
  for (const Cas c : {Cas{0, 1}, Cas{1, 2}, Cas{2, 2}}) {
    SetUp();
    for (int i = 0; i < c.sansNiveau; ++i)
      ASSERT_TRUE(WinClasse::CreerClasse(i == 0 ? "Ulis" : "Segpa"));
    const auto entrees = R::EntreesNiveaux();
    ASSERT_EQ(entrees.size(), c.entrees) << c.sansNiveau;
    EXPECT_EQ(entrees.back().first, sixieme_);
    if (c.sansNiveau > 0) {
      EXPECT_EQ(entrees.front().first, 0u);
      EXPECT_EQ(entrees.front().second, "Sans niveau");
      TInfosAffichagePreparationRecapitulatifServiceClasse infos(0);
      EXPECT_EQ(infos.Colonnes().size(), static_cast<std::size_t>(c.sansNiveau));
    }
  }
}

TEST_F(RecapitulatifServices, ACellSwitchesItsServiceAskingFirstWhenItHasATeacher) {
  const std::uint32_t simple = Service(a_, maths_, 180);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
  const std::uint32_t curie = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t avecProf = Service(b_, maths_, 180);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(avecProf));
  ASSERT_TRUE(SP::ModifierProfesseurServicePrevisionnelCourant(curie));
  TInfosAffichagePreparationRecapitulatifServiceClasse infos(sixieme_);
  {
    ReponsesScriptees reponses;  // no question for a service on its own
    EXPECT_TRUE(infos.BasculerCellule(0, 0));
  }
  EXPECT_FALSE(infos.Cellule(0, 0)->Actif);
  TServicePrevisionnel s{};
  ASSERT_TRUE(SP::Unite().CopierArticle(simple, &s));
  EXPECT_TRUE(s.Desactive);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(infos.BasculerCellule(0, 1));
    EXPECT_TRUE(infos.Cellule(0, 1)->Actif);
  }
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(infos.BasculerCellule(0, 1));
    EXPECT_FALSE(infos.Cellule(0, 1)->Actif);
  }
  // Back on without a question.
  EXPECT_TRUE(infos.BasculerCellule(0, 0));
  EXPECT_TRUE(infos.Cellule(0, 0)->Actif);
  EXPECT_FALSE(infos.BasculerCellule(5, 0));
}

}  // namespace
}  // namespace zem::tests
