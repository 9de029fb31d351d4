// The subjects ticked as relaxed per class and code: ticking and unticking,
// the default tick, what a class or a subject takes with it, the usage bits,
// the checks, and a base saved and read again.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BaseDeTest.h"
#include "CoursDeTest.h"
#include "model/WinTraitement.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"

namespace zem::tests {
namespace {

namespace RAM = WinRelationAssouplissementMatiereRessource;
// Passed as the second argument of each call below that names a class; the class's own number
// comes right after it.
constexpr std::uint8_t GClasse = 2;

// Every test starts from a school with its classes and one subject, maths, to which a second
// subject is added. The base already holds the default tick, so each count expected below is one
// more than the ticks the test has made.
class MatieresAssouplies : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    // Read straight after the creation, while the new subject is still the current record of its
    // table.
    francais_ = WinMatiere::Unite().NumeroCourant();
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  std::uint32_t francais_ = 0;
};

TEST_F(MatieresAssouplies, TickingTwiceKeepsOneAndUntickingGivesTheTableBack) {
  // A new base holds the default tick.
  ASSERT_EQ(RAM::NombreDeRelationsAssouplissement(), 1u);
  // The deletion below acts on the current record, so the default tick must be reached first; it
  // is refused, and the tick doesn't count as one of code 21 either.
  ASSERT_TRUE(RAM::AllerALaRelationAssouplissementParDefaut());
  EXPECT_FALSE(RAM::SupprimerRelationAssouplissementCourante(false));
  EXPECT_FALSE(RAM::ExisteAssouplissementPourType(21));
  RAM::ModifierAssouplissementMatiere(21, GClasse, e_.c6A, maths_, true);
  // The same tick again adds nothing: the default one and this one make 2.
  RAM::ModifierAssouplissementMatiere(21, GClasse, e_.c6A, maths_, true);
  EXPECT_EQ(RAM::NombreDeRelationsAssouplissement(), 2u);
  EXPECT_TRUE(RAM::EstMatiereAssouplie(21, GClasse, e_.c6A, maths_));
  // This lookup and the next each change one key of the stored tick, first the code, then the
  // class, to show that both take part in the match.
  EXPECT_FALSE(RAM::EstMatiereAssouplie(14, GClasse, e_.c6A, maths_));
  EXPECT_FALSE(RAM::EstMatiereAssouplie(21, GClasse, e_.c5B, maths_));
  EXPECT_TRUE(RAM::ExisteAssouplissementPourType(21));
  RAM::ModifierAssouplissementMatiere(21, GClasse, e_.c6A, maths_, false);
  EXPECT_EQ(RAM::NombreDeRelationsAssouplissement(), 1u);
  EXPECT_TRUE(RAM::AllerALaRelationAssouplissementParDefaut());
  // A subject or a class that is no record is refused.
  EXPECT_FALSE(RAM::CreerRelationAssouplissement(21, GClasse, e_.c6A, 999));
  EXPECT_FALSE(RAM::CreerRelationAssouplissement(21, GClasse, 999, maths_));
}

TEST_F(MatieresAssouplies, AClassOrASubjectTakesItsTicksAndKnowsItIsTicked) {
  ASSERT_TRUE(RAM::CreerRelationAssouplissement(14, GClasse, e_.c6A, maths_));
  ASSERT_TRUE(RAM::CreerRelationAssouplissement(15, GClasse, e_.c5B, francais_));
  ASSERT_TRUE(RAM::CreerRelationAssouplissement(21, GClasse, e_.c5B, maths_));
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  // The usage query answers for the current class, hence the move before it; the mask keeps only
  // the bit of this relation.
  EXPECT_NE(WinClasse::UtilisationsClasseCourante(1u << RAM::BitClasse), 0u);
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(francais_));
  EXPECT_NE(WinMatiere::UtilisationsMatiereCourante(1u << RAM::BitMatiere), 0u);
  ASSERT_TRUE(WinMatiere::SupprimerMatiere(francais_, false));
  EXPECT_FALSE(RAM::EstMatiereAssouplie(15, GClasse, e_.c5B, francais_));
  // Four ticks with the default one, less the one of the French subject; deleting class 6A then
  // takes its own and leaves 2.
  EXPECT_EQ(RAM::NombreDeRelationsAssouplissement(), 3u);
  ASSERT_TRUE(WinClasse::SupprimerClasse(e_.c6A, false));
  EXPECT_EQ(RAM::NombreDeRelationsAssouplissement(), 2u);
  EXPECT_TRUE(RAM::EstMatiereAssouplie(21, GClasse, e_.c5B, maths_));
}

TEST_F(MatieresAssouplies, TheChecksRefuseTheDefaultClassOrSubjectOutsideTheDefaultTick) {
  ASSERT_TRUE(
      RAM::CreerRelationAssouplissement(14, GClasse, WinClasse::NumeroClasseParDefaut(), maths_));
  ASSERT_TRUE(
      RAM::CreerRelationAssouplissement(15, GClasse, e_.c6A, WinMatiere::NumeroMatiereParDefaut()));
  ASSERT_TRUE(RAM::CreerRelationAssouplissement(16, GClasse, e_.c6A, maths_));
  // Without correction the faults are only told: the default tick and the three made here are
  // still 4.
  EXPECT_FALSE(RAM::VerifierTableRelationAssouplissement(false, false));
  EXPECT_EQ(RAM::NombreDeRelationsAssouplissement(), 4u);
  // The correcting pass still answers false, because it found faults, but it deletes the two ticks
  // that pair a default side with a real one. The default tick and that of code 16 remain, and the
  // next check passes.
  EXPECT_FALSE(RAM::VerifierTableRelationAssouplissement(true, false));
  EXPECT_EQ(RAM::NombreDeRelationsAssouplissement(), 2u);
  EXPECT_TRUE(RAM::EstMatiereAssouplie(16, GClasse, e_.c6A, maths_));
  EXPECT_TRUE(RAM::VerifierTableRelationAssouplissement(false, false));
}

TEST_F(MatieresAssouplies, TheTicksGoThroughSavingAndReading) {
  ASSERT_TRUE(RAM::CreerRelationAssouplissement(21, GClasse, e_.c6A, maths_));
  ASSERT_TRUE(RAM::CreerRelationAssouplissement(14, GClasse, e_.c5B, francais_));
  const std::string f1 = dossier_.fichier("A1.ZEM"), f2 = dossier_.fichier("A2.ZEM");
  ASSERT_TRUE(bases_.Enregistrer(f1));
  ASSERT_TRUE(bases_.Charger(f1));
  // The default tick and the two made above. The lookups that follow use numbers taken before the
  // saving, so they also need classes and subjects to keep their numbers through the reading.
  EXPECT_EQ(RAM::NombreDeRelationsAssouplissement(), 3u);
  EXPECT_TRUE(RAM::EstMatiereAssouplie(21, GClasse, e_.c6A, maths_));
  EXPECT_TRUE(RAM::EstMatiereAssouplie(14, GClasse, e_.c5B, francais_));
  ASSERT_TRUE(bases_.Enregistrer(f2));
  EXPECT_EQ(LireOctets(f1), LireOctets(f2));
}

}  // namespace
}  // namespace zem::tests
