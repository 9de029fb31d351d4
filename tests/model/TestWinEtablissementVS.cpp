// The establishments of the service statements: names unique whatever
// their case, cut to 100, the teachers of a deleted one left without one,
// the record of the file, and the merge by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/WinTranslation.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/resources/WinProfesseur.h"
#include "BaseDeTest.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

namespace E = WinEtablissementVS;

// Each test starts from base 0 made anew, so the counts it checks start from nothing. The
// functions called act on the current record of the current base: a creation leaves its new record
// current, and a rename, deletion or use query then applies to it.
class EtablissementsVS : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(0); }
  BasesDeTest bases_;
};

TEST_F(EtablissementsVS, ANewBaseHasNoneAndNamesAreUniqueWhateverTheirCase) {
  EXPECT_EQ(E::NombreDEtablissementsVS(), 0u);
  EXPECT_EQ(E::NumeroEtablissementVSParDefaut(), 0u);
  ASSERT_TRUE(E::CreerEtablissementVS("Collège Jean Moulin"));
  // The refusal folds accented letters as well: È must equal è, which an ASCII-only case change
  // would miss.
  EXPECT_FALSE(E::CreerEtablissementVS("COLLÈGE JEAN MOULIN"));
  // 120 letters go in and 100 are kept. The new record is now the current one, so the refused
  // rename below is tried on it, not on Jean Moulin.
  ASSERT_TRUE(E::CreerEtablissementVS(std::string(120, 'x')));
  EXPECT_EQ(E::NomEtablissementVSCourant().size(), 100u);
  // A rename onto another name is refused and changes nothing.
  EXPECT_FALSE(E::ModifierNomEtablissementVSCourant("collège jean moulin"));
  EXPECT_EQ(E::NomEtablissementVSCourant(), std::string(100, 'x'));
  EXPECT_EQ(E::NombreDEtablissementsVS(), 2u);
}

TEST_F(EtablissementsVS, ABlankNameIsRefusedOnCreationAndRenaming) {
  ASSERT_TRUE(E::CreerEtablissementVS("Lycée Hugo"));
  const std::uint32_t hugo = E::Unite().NumeroCourant();
  // An empty name and one of spaces must be refused alike.
  for (const char* blanc : {"", "   "}) {
    SCOPED_TRACE(blanc);
    EXPECT_FALSE(E::CreerEtablissementVS(blanc));
    EXPECT_EQ(E::NombreDEtablissementsVS(), 1u);
    // The rename acts on the current record, so hugo is selected again first; nothing here relies
    // on where a refused creation leaves the selection.
    ASSERT_TRUE(E::AllerAuEtablissementVS(hugo));
    EXPECT_FALSE(E::ModifierNomEtablissementVSCourant(blanc));
    EXPECT_EQ(E::NomEtablissementVS(hugo), "Lycée Hugo");
  }
  // It is neither a default record nor kept from deletion.
  ASSERT_TRUE(E::AllerAuEtablissementVS(hugo));
  EXPECT_FALSE(E::EstEtablissementVSParDefaut());
  EXPECT_TRUE(E::SupprimerEtablissementVSCourant(false));
  EXPECT_EQ(E::NombreDEtablissementsVS(), 0u);
}

TEST_F(EtablissementsVS, ADeletedOneLeavesItsTeachersWithoutOne) {
  ASSERT_TRUE(E::CreerEtablissementVS("Lycée Victor Hugo"));
  const std::uint32_t hugo = E::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DUPONT", "Jean"));
  ASSERT_TRUE(WinProfesseur::ModifierEtablissementVSProfesseurCourant(hugo));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("MARTIN", "Léa"));
  ASSERT_TRUE(WinProfesseur::ModifierEtablissementVSProfesseurCourant(hugo));
  ASSERT_TRUE(E::AllerAuEtablissementVS(hugo));
  EXPECT_TRUE(E::EstEtablissementVSUtilise());
  // The argument is a mask of the kinds of use to look for, and the result holds the bits found
  // among them.
  EXPECT_EQ(E::UtilisationsEtablissementVSCourant(1u << E::BitProfesseurs),
            1u << E::BitProfesseurs);
  // Deleted by number through the table itself; the teachers' references must still be set to 0.
  ASSERT_TRUE(E::Unite().Supprimer(hugo, false));
  for (const char* nom : {"DUPONT", "MARTIN"}) {
    ASSERT_TRUE(WinProfesseur::AllerAuProfesseurDeNom(nom, nom[0] == 'D' ? "Jean" : "Léa"));
    EXPECT_EQ(WinProfesseur::Unite().Tampon()->EtablissementVS, 0u) << nom;
  }
}

TEST_F(EtablissementsVS, TheFileRecordHoldsTheIdentAndTheName) {
  ASSERT_TRUE(E::CreerEtablissementVS("Lycée Victor Hugo"));
  TEtablissementVS e = *E::Unite().Tampon();
  std::vector<std::uint8_t> f(E::TailleFichier, 0);
  ASSERT_TRUE(E::EcrireEtablissementVS(&e, f.data(), 0, 0));
  EXPECT_EQ(f[0], e.Ident & 0xFF);
  // The text length follows the ident, then the text from byte 5: 5 + 1 + 6 + 1 + 4 = 17, with é
  // counted as one byte.
  EXPECT_EQ(f[4], 17);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data() + 5), 17), "Lycée Victor Hugo");
  // Bytes 22 to the end stay 0, so no stray byte follows the name.
  for (std::size_t i = 5 + 17; i < f.size(); ++i) EXPECT_EQ(f[i], 0) << i;
  // Read back: the same record.
  TEtablissementVS lu{};
  ASSERT_TRUE(E::LireEtablissementVS(f.data(), &lu, 0, 0));
  EXPECT_EQ(lu.Ident, e.Ident);
  EXPECT_EQ(lu.Nom.str(), "Lycée Victor Hugo");
}

TEST_F(EtablissementsVS, AMergeAddsTheNewNamesAndMapsTheOthersToTheSameNameInAnyCase) {
  ASSERT_TRUE(E::CreerEtablissementVS("lycée hugo"));
  const std::uint32_t hugo = E::Unite().NumeroCourant();
  bases_.Nouvelle(1);
  ASSERT_TRUE(E::CreerEtablissementVS("Collège Moulin"));
  ASSERT_TRUE(E::CreerEtablissementVS("Lycée Hugo"));
  const std::uint32_t hugoSource = E::Unite().NumeroCourant();
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_EQ(E::NombreDEtablissementsVS(), 2u);
  EXPECT_TRUE(E::AllerAuEtablissementVSDeNom("Collège Moulin"));
  // The number from base 1 is rewritten in place into the number of the matching record of base 0.
  std::uint32_t r = hugoSource;
  ASSERT_TRUE(WinTranslation::TraduireReference(r, E::Unite().Handle()));
  EXPECT_EQ(r, hugo);
  // On a match the destination keeps its own spelling.
  EXPECT_EQ(E::NomEtablissementVS(hugo), "lycée hugo");
  // Called directly, Fusionner leaves its translation behind, which the lookup above needs; it is
  // released here so that none stays for a later test.
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
