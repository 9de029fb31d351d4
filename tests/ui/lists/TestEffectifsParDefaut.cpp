// The default sizes of next year's structures, as the dialog opened from the
// formations and subjects lists gives them: a size of 0 or the size held
// changes nothing; a new size reaches the formations and subjects that held
// the old one and leaves a size typed by hand.

#include <gtest/gtest.h>

#include <cstdint>

#include "ui/lists/FicElevesParStructure.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/WinAffPrevisionElevesParStructure.h"

namespace zem::tests {
namespace {

namespace E = WinAffPrevisionElevesParStructure;

struct EffectifsParDefaut : ::testing::Test, EcoleGrilles {
  void SetUp() override {
    WinPreference::InfosBase(NetBase::BaseCourante).EffectifParClasse = 25;
    WinPreference::InfosBase(NetBase::BaseCourante).EffectifParGroupe = 12;
    for (const char* code : {"20010", "20110"}) {
      ASSERT_TRUE(WinMEF::CreerMEF(code, "", "", code, true));
      mefs_.push_back(WinMEF::Unite().NumeroCourant());
      ASSERT_TRUE(WinMEF::ModifierEffectifParClasseMEF(mefs_.back(), 25));
    }
    ASSERT_TRUE(WinMEF::ModifierEffectifParClasseMEF(mefs_[1], 30));  // typed by hand
    for (const char* code : {"MA", "FR"}) {
      ASSERT_TRUE(WinMatiere::CreerMatiere(code, code));
      matieres_.push_back(WinMatiere::Unite().NumeroCourant());
      ASSERT_TRUE(WinMatiere::ModifierEffectifParGroupeMatiere(matieres_.back(), 12));
    }
    ASSERT_TRUE(WinMatiere::ModifierEffectifParGroupeMatiere(matieres_[1], 15));
  }
  std::vector<std::uint32_t> mefs_, matieres_;
};

TEST_F(EffectifsParDefaut, ANewSizeReachesWhatHeldTheOldOneAndNothingElse) {
  const struct {
    std::int32_t classe, reduit;
    bool change;
    std::int32_t defautClasse, defautReduit, mef0, mef1, matiere0, matiere1;
  } cas[] = {
      {0, 0, false, 25, 12, 25, 30, 12, 15},     // 0 changes nothing
      {25, 12, false, 25, 12, 25, 30, 12, 15},   // the sizes held
      {28, 0, true, 28, 12, 28, 30, 12, 15},     // the class size alone
      {28, 28, true, 28, 28, 28, 30, 28, 15},    // the reduced size as the class's
  };
  for (const auto& c : cas) {
    EXPECT_EQ(FicElevesParStructure::AppliquerEffectifsParDefaut(c.classe, c.reduit), c.change)
        << c.classe << " " << c.reduit;
    EXPECT_EQ(E::EffectifParClasseParDefaut(), c.defautClasse);
    EXPECT_EQ(E::EffectifParGroupeParDefaut(), c.defautReduit);
    EXPECT_EQ(WinMEF::Unite().Valeur(mefs_[0], &TMEF::EffectifParClasse), c.mef0);
    EXPECT_EQ(WinMEF::Unite().Valeur(mefs_[1], &TMEF::EffectifParClasse), c.mef1);
    EXPECT_EQ(WinMatiere::EffectifParGroupeMatiere(matieres_[0]), c.matiere0);
    EXPECT_EQ(WinMatiere::EffectifParGroupeMatiere(matieres_[1]), c.matiere1);
  }
}

}  // namespace
}  // namespace zem::tests
