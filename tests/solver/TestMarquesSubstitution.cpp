// A replacement of resources in the links of a generated school marks both
// the resources that lose the weeks and those that take them, so that their
// occupancies are computed again when next read.

#include <gtest/gtest.h>

#include "BaseGenereeDeTest.h"

#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinMAJRessource.h"
#include "model/resources/WinSalle.h"
#include "solver/base/SubstitutionRessourceBase.h"
#include "solver/modele/Semaines.h"
#include "store/Xi.h"

namespace zem {
namespace {

using namespace tests;
namespace R = WinRelationCoursRessource;

class MarquesSubstitutionTest : public BaseGeneree {};

TEST_F(MarquesSubstitutionTest, TheRoomLeftAndTheRoomTakenAreMarked) {
  // A placed simple course with one room link, and another single room.
  std::uint32_t cours = 0, lien = 0, salle = 0, autre = 0;
  for (const std::uint32_t c : generee_.Cours) {
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    const TCours& k = *WinCours::Unite().Tampon();
    const auto liens = R::RelationsDuCours(c, R::Salle);
    if (k.Parente != 0 || k.Etat < 1 || k.Etat > 3 || liens.size() != 1) continue;
    cours = c;
    lien = liens[0];
    R::Unite().AllerA(lien);
    salle = R::Unite().Tampon()->Ressource;
    break;
  }
  ASSERT_NE(cours, 0u);
  for (const std::uint32_t x : generee_.Salles) {
    WinSalle::Unite().AllerA(x);
    if (x != salle && WinSalle::Unite().Tampon()->NombreDOccurences == 1) {
      autre = x;
      break;
    }
  }
  ASSERT_NE(autre, 0u);
  WinMAJRessource::InitialiserMarques();
  ASSERT_FALSE(WinMAJRessource::EstMarquee(TGenreRessource::Salle, salle));
  ASSERT_FALSE(WinMAJRessource::EstMarquee(TGenreRessource::Salle, autre));
  TSubstitutionRessources s(Hebdo::Annee);
  s.DefinirSubstitut(lien, Hebdo::Annee, autre);
  ASSERT_TRUE(SubstitutionRessourceBase::Appliquer(s));
  EXPECT_TRUE(WinMAJRessource::EstMarquee(TGenreRessource::Salle, salle));
  EXPECT_TRUE(WinMAJRessource::EstMarquee(TGenreRessource::Salle, autre));
  WinMAJRessource::LibererMarques();
}

}  // namespace
}  // namespace zem
