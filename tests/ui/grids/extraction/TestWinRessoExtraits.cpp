// The extracted flag of a resource by genre: one, several, a whole genre; a
// room inside a room group reading and setting its outermost group's flag,
// and left out when a whole genre is set; parts of classes and other genres
// answer false and change nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "generateur/Generateur.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinSalle.h"
#include "ui/grids/extraction/WinRessoExtraits.h"

namespace zem {
namespace {

namespace R = WinResso;

class ExtraitsRessources : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 40, false, &erreur)) << erreur;
    ASSERT_GE(base_.Salles.size(), 3u);
    ASSERT_GE(base_.Professeurs.size(), 3u);
    // A group holding a group holding a room.
    ASSERT_TRUE(WinSalle::CreerSalle("Bâtiment A"));
    batiment_ = WinSalle::Unite().NumeroCourant();
    ASSERT_TRUE(WinSalle::CreerSalle("Étage 1"));
    etage_ = WinSalle::Unite().NumeroCourant();
    salle_ = base_.Salles[0];
    ASSERT_TRUE(WinRelationSalles::CreerRelationSalles(batiment_, etage_, 1));
    ASSERT_TRUE(WinRelationSalles::CreerRelationSalles(etage_, salle_, 1));
  }
  void TearDown() override { generateur::LibererCollege(); }

  generateur::TBaseGeneree base_;
  std::uint32_t batiment_ = 0, etage_ = 0, salle_ = 0;
};

TEST_F(ExtraitsRessources, ARoomInAGroupStandsForItsOutermostGroup) {
  ASSERT_TRUE(R::ExtraireTout(4, false));
  EXPECT_TRUE(R::ModifierExtraitRessource(4, salle_, true));
  EXPECT_TRUE(R::EstExtraiteRessource(4, batiment_));
  EXPECT_TRUE(R::EstExtraiteRessource(4, salle_));
  EXPECT_TRUE(R::EstExtraiteRessource(4, etage_));
  EXPECT_FALSE(R::EstExtraiteRessource(4, base_.Salles[1]));
  // Set through the group, read from the room.
  EXPECT_TRUE(R::ModifierExtraitRessource(4, batiment_, false));
  EXPECT_FALSE(R::EstExtraiteRessource(4, salle_));
  // A whole genre: every room outside a group, the group among them.
  EXPECT_TRUE(R::ExtraireTout(4, true));
  for (const std::uint32_t s : base_.Salles) EXPECT_TRUE(R::EstExtraiteRessource(4, s)) << s;
  EXPECT_TRUE(R::EstExtraiteRessource(4, salle_));
  EXPECT_TRUE(R::ExtraireTout(4, false));
  for (const std::uint32_t s : base_.Salles) EXPECT_FALSE(R::EstExtraiteRessource(4, s)) << s;
}

TEST_F(ExtraitsRessources, OneSeveralOrAWholeGenreAndNoneForParts) {
  const std::vector<std::uint32_t>& p = base_.Professeurs;
  ASSERT_TRUE(R::ExtraireTout(0, false));
  R::ModifierExtraitRessources(0, std::vector<std::uint32_t>{p[0], p[2]}, true);
  EXPECT_TRUE(R::EstExtraiteRessource(0, p[0]));
  EXPECT_FALSE(R::EstExtraiteRessource(0, p[1]));
  EXPECT_TRUE(R::EstExtraiteRessource(0, p[2]));
  ASSERT_TRUE(R::ExtraireTout(2, true));
  for (const std::uint32_t c : base_.Classes) EXPECT_TRUE(R::EstExtraiteRessource(2, c)) << c;
  // No record there, or a genre without a flag: false, nothing done.
  EXPECT_FALSE(R::ModifierExtraitRessource(0, 999999, true));
  EXPECT_FALSE(R::EstExtraiteRessource(0, 999999));
  for (const std::uint8_t genre : {std::uint8_t{3}, std::uint8_t{5}, std::uint8_t{7}}) {
    EXPECT_FALSE(R::ExtraireTout(genre, true)) << int(genre);
    EXPECT_FALSE(R::ModifierExtraitRessource(genre, 1, true)) << int(genre);
    EXPECT_FALSE(R::EstExtraiteRessource(genre, 1)) << int(genre);
  }
}

}  // namespace
}  // namespace zem
