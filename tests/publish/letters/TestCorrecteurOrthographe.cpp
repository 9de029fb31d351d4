// The spell checker over the system's French dictionary: the misspelt
// words of texts (elisions, compounds, words with digits, tags the rule
// knows), the words added or ignored for the session, and no dictionary.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "publish/letters/CorrecteurOrthographe.h"
#include "publish/letters/WinCourrierRubriques.h"

namespace zem::tests {
namespace {

// Runs one checker on real dictionary files through three questions: which spans of a text are
// wrong, whether a word is right, and what could replace it. Each test gets a fresh fixture, so
// words added or ignored in one never reach another.
class Correcteur : public ::testing::Test {
 protected:
  Correcteur() {
    regle_.Ajouter("«NomProf»");
    const std::string d = CorrecteurOrthographe::DossierDictionnaires();
    correcteur_ = std::make_unique<TCorrecteurOrthographe>(d + "fr_FR.aff", d + "fr_FR.dic", &regle_);
  }
  // Declared before the checker that receives its address, so it is built first and destroyed
  // last.
  TBaliseIgnore regle_;
  std::unique_ptr<TCorrecteurOrthographe> correcteur_;
};

TEST_F(Correcteur, TheMisspeltWordsOfATextAreFoundInOrder) {
  // Stops here because a checker with no dictionary reports no fault, which would let the empty
  // cases pass for nothing.
  ASSERT_TRUE(correcteur_->DictionnaireCharge());
  struct Cas {
    std::string texte;
    std::vector<TFauteOrthographe> fautes;
  };
  // Faults are {start, length} from 0, each guillemet counting as one position: in the seventh
  // text "maisonn" starts at 10, and the untagged "Maisonn" is still a fault at 19.
  const Cas cas[] = {
      {"Bonjour Madame, votre enfant est absent.", {}},
      {"La maisonn est grande", {{3, 7}}},
      {"l'élève et aujourd'hui", {}},
      {"l'elevve", {{0, 8}}},
      {"un porte-monnaie -maisonn-", {{18, 7}}},
      {"le 12e jour, 3 maisonns", {{15, 8}}},
      {"«NomProf» maisonn «Maisonn»", {{10, 7}, {19, 7}}},
      {"Cher «NomProf»,", {}},
      {"", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(correcteur_->Fautes(c.texte), c.fautes) << c.texte;
}

TEST_F(Correcteur, WordsAddedOrIgnoredAreRightForTheSession) {
  EXPECT_FALSE(correcteur_->MotCorrect("Zorglub"));
  EXPECT_FALSE(correcteur_->MotCorrect("Brouzouf"));
  correcteur_->Ajouter("Zorglub");
  // Ignored in lower case, yet accepted below as "BROUZOUF" and "Brouzouf".
  correcteur_->Ignorer("brouzouf");
  EXPECT_TRUE(correcteur_->MotCorrect("Zorglub"));
  EXPECT_TRUE(correcteur_->MotCorrect("BROUZOUF"));
  EXPECT_TRUE(correcteur_->Fautes("Zorglub et Brouzouf").empty());
  const std::vector<std::string> s = correcteur_->Suggestions("maisonn");
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.front(), "maison");
  // Accented suggestions come back in the program's text.
  const std::vector<std::string> e = correcteur_->Suggestions("elève");
  EXPECT_NE(std::find(e.begin(), e.end(), "élève"), e.end());
}

TEST(CorrecteurSansDictionnaire, FindsNothingWrong) {
  TCorrecteurOrthographe c("/nulle/part.aff", "/nulle/part.dic", nullptr);
  EXPECT_FALSE(c.DictionnaireCharge());
  EXPECT_TRUE(c.Fautes("maisonn zzzq").empty());
  EXPECT_TRUE(c.Suggestions("maisonn").empty());
}

}  // namespace
}  // namespace zem::tests
