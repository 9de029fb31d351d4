// The translation dictionary: built-in French texts, lookups that never
// fail, and language files read as data that cannot break a message.

#include <gtest/gtest.h>

#include <fstream>

#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

// Registered again before each test of the fixture. The texts cover a plain sentence, typed
// arguments, arguments taken by index, and a lone percent sign that would not be a valid format.
const Traduction::TTexte TextesDuTest[] = {
    {"TestTraductionSimple", "Chargement en cours..."},
    {"TestTraductionFormat", "Le professeur %s a %d heures"},
    {"TestTraductionIndex", "%1:s puis %0:s"},
    {"TestTraductionPourcent", "Taux : 50 %"},
};

// The dictionary is reached through free-standing calls, so its state outlives a test. TearDown
// goes back to French so that a language loaded by one test cannot change the texts the next one
// reads.
class TraductionTest : public ::testing::Test {
 protected:
  void SetUp() override { Traduction::AjouterTextes(TextesDuTest); }
  void TearDown() override { Traduction::RevenirAuFrancais(); }

  // Binary mode keeps the byte order mark and the mixed line ends exactly as the test wrote them.
  // The stream is a temporary: it closes at the end of its statement, so the file is complete
  // before ChargerLangue opens it. A second call in the same test overwrites the first file.
  Traduction::TRapportLangue Charger(const std::string& contenu) {
    const std::string chemin = dossier_.fichier("langue.lng");
    std::ofstream(chemin, std::ios::binary) << contenu;
    return Traduction::ChargerLangue(chemin);
  }

 private:
  tests::DossierTemporaire dossier_;
};

TEST_F(TraductionTest, LookupAndFormatting) {
  EXPECT_EQ(Traduction::Traduire("TestTraductionSimple"), "Chargement en cours...");
  EXPECT_EQ(Traduction::TraduireFormat("TestTraductionFormat", "Dupont", 18),
            "Le professeur Dupont a 18 heures");
  EXPECT_EQ(Traduction::TraduireFormat("TestTraductionIndex", "a", "b"), "b puis a");
  // The integer now meets %s and the text meets %d: a wrong argument type raises, whereas a
  // missing key gives an empty text.
  EXPECT_THROW(Traduction::TraduireFormat("TestTraductionFormat", 18, "Dupont"), EConvertError);
}

TEST_F(TraductionTest, MissingKeyGivesEmptyTextAndIsNoted) {
  EXPECT_EQ(Traduction::Traduire("TestTraductionInconnue"), "");
  EXPECT_EQ(Traduction::TraduireFormat("TestTraductionInconnue", 1), "");
  // The list may also hold keys noted by other tests, so the key is searched for and the size is
  // not checked.
  const auto manquantes = Traduction::ClesManquantes();
  EXPECT_NE(std::find(manquantes.begin(), manquantes.end(), "TestTraductionInconnue"),
            manquantes.end());
}

// Registering a key again with the same text is no conflict, which is what lets SetUp run before
// each test. A different text is noted as a conflict and the first one stays, even when both come
// from the same table.
TEST_F(TraductionTest, ConflictingRegistrationsKeepTheFirstText) {
  const Traduction::TTexte meme[] = {{"TestTraductionSimple", "Chargement en cours..."}};
  Traduction::AjouterTextes(meme);
  auto conflits = Traduction::Conflits();
  EXPECT_EQ(std::count(conflits.begin(), conflits.end(), "TestTraductionSimple"), 0);
  const Traduction::TTexte autre[] = {{"TestTraductionConflit", "un"},
                                      {"TestTraductionConflit", "deux"}};
  Traduction::AjouterTextes(autre);
  EXPECT_EQ(Traduction::Traduire("TestTraductionConflit"), "un");
  conflits = Traduction::Conflits();
  EXPECT_EQ(std::count(conflits.begin(), conflits.end(), "TestTraductionConflit"), 1);
}

TEST(TraductionFormats, Signatures) {
  struct Cas {
    const char* texte;
    bool valide;
    // One letter per argument, in argument order and not in the order of the text: "%1:s %0:d"
    // gives "et". A star takes an integer argument of its own before the value, so "%.*f" gives
    // "er". An argument that is skipped shows as "?", and one used twice with the same type counts
    // once; with two types the format is invalid.
    const char* signature;
  } cas[] = {
      {"sans paramètre", true, ""},
      {"%s et %d", true, "te"},
      {"%.2f %x %u %e %g %n %m %p", true, "reerrrrp"},
      {"%-10s|%5d|%.3d", true, "tee"},
      {"%*d", true, "ee"},
      {"%.*f", true, "er"},
      {"%1:s %0:d", true, "et"},
      {"%1:s", true, "?t"},
      {"%0:s %0:s", true, "t"},
      {"%0:s %0:d", false, ""},
      {"100 %%", true, ""},
      {"50 %", false, ""},
      {"%z", false, ""},
      {"%*:s", false, ""},
  };
  for (const Cas& c : cas) {
    std::string s;
    EXPECT_EQ(Traduction::SignatureFormat(c.texte, s), c.valide) << c.texte;
    // For an invalid format the content of the signature is left unchecked.
    if (c.valide) {
      EXPECT_EQ(s, c.signature) << c.texte;
    }
  }
}

// A translation may reorder or drop arguments, but may not change the type of one or add one the
// model lacks. Width and precision do not count: "%.2f" and "%f" both have the signature "r". A
// model that is not a valid format itself accepts a translation that is not one either.
TEST(TraductionFormats, CompatibleTranslations) {
  struct Cas {
    const char* modele;
    const char* traduction;
    bool compatible;
  } cas[] = {
      {"Le professeur %s a %d heures", "Teacher %s has %d hours", true},
      {"Le professeur %s a %d heures", "%1:d hours for %0:s", true},
      {"Le professeur %s a %d heures", "Teacher %s", true},  // an argument left out
      {"Le professeur %s a %d heures", "Teacher %d has %s hours", false},
      {"Le professeur %s a %d heures", "Teacher %s has %d hours and %s", false},
      {"Sans paramètre", "With %s", false},
      {"Sans paramètre", "100 %", false},
      {"Taux : 50 %", "Rate: 50 %", true},  // never formatted
      {"%.2f", "%f", true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Traduction::FormatsCompatibles(c.modele, c.traduction), c.compatible)
        << c.modele << " / " << c.traduction;
}

TEST_F(TraductionTest, LanguageFileReadAsData) {
  const auto r = Charger(
      "\xEF\xBB\xBFTestTraductionSimple\tLoading... \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD\r\n"
      "; a comment\n"
      "\n"
      "TestTraductionFormat\t%d hours for %s\n"
      "TestTraductionIndex\t%1:s then %0:s\n"
      "no tab on this line\n"
      "\tno key\n"
      "TestTraductionAutre\tOther\n");
  EXPECT_TRUE(r.Lu);
  EXPECT_EQ(r.Textes, 3);
  ASSERT_EQ(r.Erreurs.size(), 3u);
  EXPECT_NE(r.Erreurs[0].find("Ligne 4"), std::string::npos);
  EXPECT_NE(r.Erreurs[1].find("Ligne 6"), std::string::npos);
  EXPECT_NE(r.Erreurs[2].find("Ligne 7"), std::string::npos);
  // UTF-8 becomes Windows-1252; what it cannot hold becomes "?".
  EXPECT_EQ(Traduction::Traduire("TestTraductionSimple"), "Loading... \xE9t\xE9 \x80 ?");
  // The refused text keeps the French one, which still formats.
  EXPECT_EQ(Traduction::TraduireFormat("TestTraductionFormat", "Dupont", 18),
            "Le professeur Dupont a 18 heures");
  EXPECT_EQ(Traduction::TraduireFormat("TestTraductionIndex", "a", "b"), "b then a");
  // A key the language lacks keeps its French text.
  EXPECT_EQ(Traduction::Traduire("TestTraductionPourcent"), "Taux : 50 %");
  EXPECT_EQ(Traduction::Traduire("TestTraductionAutre"), "Other");
  Traduction::RevenirAuFrancais();
  EXPECT_EQ(Traduction::Traduire("TestTraductionSimple"), "Chargement en cours...");
}

// A language is loaded first, so that the failed load can be seen to keep it instead of falling
// back to French.
TEST_F(TraductionTest, MissingLanguageFileChangesNothing) {
  Charger("TestTraductionSimple\tLoading\n");
  const auto r = Traduction::ChargerLangue("/nonexistent/langue.lng");
  EXPECT_FALSE(r.Lu);
  ASSERT_EQ(r.Erreurs.size(), 1u);
  EXPECT_EQ(Traduction::Traduire("TestTraductionSimple"), "Loading");
}

}  // namespace
}  // namespace zem
