// The civilities: the five of every base, labels unique whatever their case
// and cut to five characters, their texts, and the files of the old format.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/WinTranslation.h"
#include "model/resources/WinCivilite.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

// The visitor reads the current record and returns false, which lets the walk go on to the last
// one; the labels come out in the order of the records.
std::vector<std::string> Libelles() {
  std::vector<std::string> libelles;
  WinCivilite::Unite().Parcourir(0, [&] {
    libelles.push_back(WinCivilite::LibelleCiviliteCourante());
    return false;
  });
  return libelles;
}

class Civilites : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
};

TEST_F(Civilites, ANewBaseHoldsTheDefaultCivilityAndTheFourStandardOnes) {
  // The order counts as much as the labels: the numbers and Idents 1 to 5 used in the other tests
  // follow from it.
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"", "M.", "Mlle", "Mme", "M.Mme"}));
  EXPECT_EQ(WinCivilite::NumeroCiviliteParDefaut(), 1u);
  EXPECT_EQ(WinCivilite::IdentCivilite(5), 5u);
  EXPECT_TRUE(WinCivilite::AllerALaCiviliteParDefaut());
  EXPECT_TRUE(WinCivilite::Unite().EstParDefaut());
  // Made again (a table reset): the table is left as it was.
  WinCivilite::CreerCivilitesParDefaut();
  EXPECT_EQ(WinCivilite::NombreDeCivilites(), 5u);
  EXPECT_EQ(WinCivilite::Unite().DernierIdent(), 5u);
  EXPECT_TRUE(WinCivilite::VerifierTableCivilite(true, true));
}

TEST_F(Civilites, ALabelIsUniqueWhateverItsCaseAndCutToFiveCharacters) {
  EXPECT_FALSE(WinCivilite::CreerCivilite("MME"));
  EXPECT_FALSE(WinCivilite::CreerCivilite("mlle"));
  // A refused creation uses up no Ident, which is why the next civility receives 6.
  EXPECT_EQ(WinCivilite::Unite().DernierIdent(), 5u);
  EXPECT_TRUE(WinCivilite::CreerCivilite("Docteur"));
  // The cut comes before the comparison, both when creating and when searching: "Docteur" is kept
  // as "Docte", and the full word still finds it in any case.
  EXPECT_EQ(WinCivilite::LibelleCiviliteCourante(), "Docte");
  EXPECT_EQ(WinCivilite::IdentCivilite(WinCivilite::Unite().NumeroCourant()), 6u);
  EXPECT_FALSE(WinCivilite::CreerCivilite("DOCTEUR"));  // the same once cut
  EXPECT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle("docteur"));
  EXPECT_EQ(WinCivilite::LibelleCiviliteCourante(), "Docte");
  // The whole label has to match; the beginning of one is not enough.
  EXPECT_FALSE(WinCivilite::AllerALaCiviliteDeLibelle("Doc"));
}

TEST_F(Civilites, ALongerTranslatedAbbreviationIsCut) {
  const std::string langue = Fichier("langue.txt");
  {
    TFluxFichier f;
    ASSERT_TRUE(f.Ouvrir(langue, TModeFlux::Creation));
    // One line of a language file: the key, a tab, then the text.
    const std::string ligne = "WinCivilite/DefautMEtMme\tMonsieur et Madame\n";
    f.Ecrire(ligne.data(), ligne.size());
    f.Fermer();
  }
  ASSERT_EQ(Traduction::ChargerLangue(langue).Textes, 1);
  // The default labels are stored when the base is made, so the base is renewed while the language
  // is loaded. Going back to French afterwards does not alter the stored label: "Monsieur et
  // Madame" stays "Monsi".
  bases_.Nouvelle();
  Traduction::RevenirAuFrancais();
  EXPECT_EQ(Libelles().back(), "Monsi");
}

TEST_F(Civilites, TextsOfARecordAndOfNone) {
  EXPECT_EQ(WinCivilite::LibelleCivilite(3), "Mlle");
  // Number 0 and a number past the last record are both answered with an empty text or 0, without
  // an error.
  EXPECT_EQ(WinCivilite::LibelleCivilite(0), "");
  EXPECT_EQ(WinCivilite::LibelleCivilite(9), "");
  EXPECT_EQ(WinCivilite::IdentCivilite(0), 0u);
  EXPECT_EQ(WinCivilite::NumeroCiviliteDIdent(9), 0u);
  EXPECT_FALSE(WinCivilite::ExisteCiviliteDIdent(0));
  EXPECT_EQ(WinCivilite::DecrireCivilite(4, {0, 1, 2, 3}, "", 0, false, false),
            "Civilité : N°4; Position =        0; Ident = 4; Libelle = 'Mme';");
  // For a record that does not exist the fourth argument is the number of spaces put in front, and
  // the comment goes at the end.
  EXPECT_EQ(WinCivilite::DecrireCivilite(9, {0, 3}, "", 3, false, false),
            "   Civilite N°9 inconnu");
  EXPECT_EQ(WinCivilite::DecrireCivilite(9, {0, 3}, "ici", 0, false, false),
            "Civilite N°9 inconnu ici");
}

TEST_F(Civilites, TheFileRecordHoldsTheIdentAndTheLabel) {
  ASSERT_TRUE(WinCivilite::AllerALaCivilite(4));
  std::uint8_t fichier[WinCivilite::TailleFichier] = {};
  ASSERT_TRUE(
      WinCivilite::Unite().TableXi()->SurEcrire(WinCivilite::Unite().Tampon(), fichier, 0x90, 1));
  // SurEcrire puts the position 0x90 in the buffer only; Modifier stores it in the table, and the
  // lookup by position below depends on that.
  ASSERT_TRUE(Xi::Modifier(WinCivilite::Unite().Handle()));  // as the base file does
  // The Ident takes four bytes, low byte first, then come the length 3 and the text. Five
  // characters end at byte 9, and the last two bytes stay zero.
  EXPECT_EQ(std::vector<std::uint8_t>(fichier, fichier + 12),
            (std::vector<std::uint8_t>{4, 0, 0, 0, 3, 'M', 'm', 'e', 0, 0, 0, 0}));
  EXPECT_TRUE(WinCivilite::AllerALaCiviliteDePosition(0x90));
  EXPECT_EQ(WinCivilite::LibelleCiviliteCourante(), "Mme");
}

class CivilitesAncienFormat : public Civilites {
 protected:
  // The base is made first and brings its five civilities; they are removed afterwards, or the
  // records read would be added to them.
  void SetUp() override {
    Civilites::SetUp();
    // The table as an old-format reader finds it: empty, the pairs store ready.
    NetBase::Courante()->TableParNom("CIVILITE")->RecreerStock();
    WinTranslation::Creer();
  }
  void TearDown() override { WinTranslation::Liberer(); }
};

TEST_F(CivilitesAncienFormat, BeforeVersionTenTheFixedListStandsForThePlaces) {
  // The reader chooses its path from this global version, so it is set before the call.
  Version::VersionBase = Version::Creer("ZEM", 9, 5, 0, 0);
  TFluxFichier flux;  // nothing is read
  WinCivilite::LireCivilitesAncienFormat(flux, 5, true);
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"", "M.", "Mlle", "Mme", "M.Mme"}));
  for (std::uint32_t rang = 1; rang <= 5; ++rang) {
    // TraduireReference overwrites its argument, so a copy is passed and the loop counter keeps
    // the place in the file.
    std::uint32_t r = rang;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, WinCivilite::Unite().Handle()));
    EXPECT_EQ(WinCivilite::LibelleCivilite(r), Libelles()[rang - 1]);
  }
}

TEST_F(CivilitesAncienFormat, FromVersionTenTheRecordsAreReadWithTheirIdents) {
  Version::VersionBase = Version::Creer("ZEM", 10, 0, 0, 0);
  const std::string nom = Fichier("ancien.bin");
  {
    TFluxFichier f;
    ASSERT_TRUE(f.Ouvrir(nom, TModeFlux::Creation));
    // Two records of 12 bytes whose Idents, 7 then 3, are neither consecutive nor rising.
    const std::uint8_t articles[] = {7, 0, 0, 0, 2, 'M', '.', 0,   0, 0, 0, 0,
                                     3, 0, 0, 0, 3, 'P', 'r', 'r', 0, 0, 0, 0};
    f.Ecrire(articles, sizeof articles);
    f.Fermer();
  }
  TFluxFichier flux;
  ASSERT_TRUE(flux.Ouvrir(nom, TModeFlux::Lecture));
  WinCivilite::LireCivilitesAncienFormat(flux, 2, true);
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"M.", "Prr"}));
  EXPECT_EQ(WinCivilite::NumeroCiviliteDIdent(7), 1u);
  // The last Ident is the highest one read, 7, and not the 3 of the last record; a civility made
  // later cannot take an Ident in use.
  EXPECT_EQ(WinCivilite::Unite().DernierIdent(), 7u);
  // A third record the file does not hold: the read error.
  EXPECT_THROW(WinCivilite::LireCivilitesAncienFormat(flux, 1, true), EReadZemError);
}

}  // namespace
}  // namespace zem::tests
