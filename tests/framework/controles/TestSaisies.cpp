// The shared state of in-place entries: whether one is open, and ending it
// from outside.

#include <gtest/gtest.h>

#include "framework/controles/SaisieDuree.h"
#include "framework/controles/Saisies.h"

namespace zem {
namespace {

// A test field with a settable visibility is put into the shared field slots, and the tests check
// what the entry-in-progress test, the ending call and the state flags then give. Slots and state
// come back as references, so the tests assign straight to them. They outlive a test, so the
// fixture resets them afterwards.
struct Champ : IChampSaisie {
  bool visible = true;
  bool EstVisible() const override { return visible; }
};

class SaisiesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The slots hold addresses of fields local to a test body, already destroyed when this runs,
    // so none may stay for the next test.
    Saisies::ChampTexte() = nullptr;
    Saisies::ChampNombre() = nullptr;
    Saisies::ChampSkinne() = nullptr;
    SaisieDuree::ChampDuree() = nullptr;
    Saisies::EtatSaisie() = 0;
  }
};

TEST_F(SaisiesTest, NoFieldOpenEndsNothingAndLeavesTheState) {
  Saisies::EtatSaisie() = 0x40;
  EXPECT_FALSE(Saisies::SaisieEnCours());
  EXPECT_FALSE(Saisies::TerminerSaisieEnCours(false));
  EXPECT_FALSE(Saisies::TerminerSaisieEnCours(true));
  EXPECT_EQ(Saisies::EtatSaisie(), 0x40);
}

TEST_F(SaisiesTest, EachKindOfFieldCountsOnlyWhileVisible) {
  IChampSaisie*& (*emplacements[])() = {Saisies::ChampTexte, Saisies::ChampNombre,
                                        Saisies::ChampSkinne, SaisieDuree::ChampDuree};
  for (auto emplacement : emplacements) {
    Champ champ;
    emplacement() = &champ;
    EXPECT_TRUE(Saisies::SaisieEnCours());
    // The slot still points at the field, so visibility alone changes the answer.
    champ.visible = false;  // open but hidden
    EXPECT_FALSE(Saisies::SaisieEnCours());
    emplacement() = nullptr;
  }
}

TEST_F(SaisiesTest, EndingValidatesOrCancels) {
  Champ champ;
  Saisies::ChampTexte() = &champ;
  Saisies::EtatSaisie() = 0;
  EXPECT_TRUE(Saisies::TerminerSaisieEnCours(false));
  // Both endings set esValidee, so that flag alone does not mean the entry was accepted:
  // SaisieValidee also refuses it beside esAnnulee or esErreur.
  EXPECT_EQ(Saisies::EtatSaisie(),
            Saisies::esValidee | Saisies::esParTouche | Saisies::esExterieur);
  EXPECT_TRUE(Saisies::SaisieValidee(Saisies::EtatSaisie()));

  Saisies::EtatSaisie() = 0;
  EXPECT_TRUE(Saisies::TerminerSaisieEnCours(true));
  EXPECT_EQ(Saisies::EtatSaisie(), Saisies::esValidee | Saisies::esAnnulee);
  EXPECT_FALSE(Saisies::SaisieValidee(Saisies::EtatSaisie()));
  EXPECT_FALSE(Saisies::SaisieValidee(Saisies::esValidee | Saisies::esErreur));
}

TEST_F(SaisiesTest, TheTestOfAnEntryInProgressIsReplaceable) {
  // No slot is filled here, so a true ending can come only from the replaced test.
  auto precedente = Saisies::DefinirProcSaisieEnCours([] { return true; });
  EXPECT_TRUE(Saisies::TerminerSaisieEnCours(true));
  Saisies::DefinirProcSaisieEnCours(std::move(precedente));
  EXPECT_FALSE(Saisies::TerminerSaisieEnCours(true));
}

}  // namespace
}  // namespace zem
