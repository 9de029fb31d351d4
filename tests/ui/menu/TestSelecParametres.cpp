// The selection pop-up's weightings and modalities: every record in the
// order of its table, the none line first when asked, and, for a base built
// from STS-Web, the weightings from STS-Web and the neutral one marked
// conforming, the others shown only while the non-conforming are shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generateur/Generateur.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"
#include "ui/menu/WinSelec.h"

namespace zem {
namespace {

using namespace WinSelec;

// Every test gets its own generated base and starts from the default selection settings. Both are
// shared by the whole program, hence the reset before a test and the release after it.
class SelectionParametres : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    // A failure here keeps the test body from running on a base that was not built, and the
    // message says why.
    ASSERT_TRUE(generateur::College(base_, 40, true, &erreur)) << erreur;
    ReinitialiserReglages();
  }
  void TearDown() override { generateur::LibererCollege(); }
  // Gives the record numbers of the rows shown, in row order. The none line appears as 0.
  static std::vector<std::uint32_t> Affichees(TSelection& s) {
    std::vector<std::uint32_t> r;
    for (const TLigneSelection& l : s.Stock().Lignes())
      if (l.Affichee) r.push_back(l.Numero);
    return r;
  }
  // The expected order, read straight from the table by one of its indexes, independently of the
  // selection.
  static std::vector<std::uint32_t> Ordre(TUniteTable& u, std::uint32_t index) {
    std::vector<std::uint32_t> r;
    // Returning false lets the walk go on to the next record, so all of them are gathered.
    u.Parcourir(index, [&] {
      r.push_back(u.NumeroCourant());
      return false;
    });
    return r;
  }
  generateur::TBaseGeneree base_;
};

TEST_F(SelectionParametres, EveryWeightingAndModalityInTheOrderOfItsTable) {
  ASSERT_NE(WinPonderation::Unite().Handle(), nullptr);
  ASSERT_TRUE(WinPonderation::CreerPonderation(1234, false));
  ASSERT_TRUE(WinModalite::CreerModalite(0, "Z9", "Zèbre"));
  struct CasChoix {
    std::uint8_t Genre;
    TUniteTable& Unite;
    std::uint32_t Index;
  };
  const CasChoix cas[] = {{Ponderations, WinPonderation::Unite(), WinPonderation::IndexValeur},
                          {Modalites, WinModalite::Unite(), WinModalite::IndexCode}};
  for (const CasChoix& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    TSelection s;
    s.Preparer(c.Genre, 0, false, false, false);
    EXPECT_EQ(Affichees(s), Ordre(c.Unite, c.Index));
    // This base does not come from STS-Web, so the option stays at 0 and nothing is filtered; the
    // next test gets 1.
    EXPECT_EQ(s.Reglages()[c.Genre == Ponderations ? OptionSTSActive : OptionModaliteActive], 0);
  }
  // The none line first.
  TSelection s;
  // The third argument asks for the none line, expected as a 0 ahead of the records.
  s.Preparer(Ponderations, 0, true, false, false);
  std::vector<std::uint32_t> attendu{0};
  for (std::uint32_t n : Ordre(WinPonderation::Unite(), WinPonderation::IndexValeur))
    attendu.push_back(n);
  EXPECT_EQ(Affichees(s), attendu);
}

TEST_F(SelectionParametres, FromSTSWebOnlyTheWeightingsOfSTSWebAndTheNeutralOneConform) {
  ASSERT_TRUE(WinEtablissement::AllerALEtablissementPrincipal());
  // This changes the current establishment, so the main one has to be reached first. The origin 2
  // is what makes the selection treat the base as coming from STS-Web, and it must be in place
  // before the preparation.
  ASSERT_TRUE(WinEtablissement::ModifierOrigineConstructionEtablissementCourant(2));
  ASSERT_TRUE(WinPonderation::CreerPonderation(1234, true));
  const std::uint32_t sts = WinPonderation::Unite().NumeroCourant();
  ASSERT_TRUE(WinPonderation::CreerPonderation(2345, false));
  const std::uint32_t locale = WinPonderation::Unite().NumeroCourant();
  // The neutral weighting is the one of value 1000. It conforms without being marked as coming
  // from STS-Web.
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1000));
  const std::uint32_t neutre = WinPonderation::Unite().NumeroCourant();
  TSelection s;
  s.Preparer(Ponderations, 0, false, false, false);
  EXPECT_EQ(s.Reglages()[OptionSTSActive], 1);
  // Every row is checked, so the local weighting 2345 and those of the generated base must all be
  // non-conforming.
  for (const TLigneSelection& l : s.Stock().Lignes())
    EXPECT_EQ(l.Conforme != 0, l.Numero == sts || l.Numero == neutre) << l.Numero;
  // The non-conforming ones hidden: the two conforming ones stay.
  ReglagesSelection()[Ponderations][OptionSTSTous] = 0;
  // A new selection, because which rows are shown is worked out during the preparation, from the
  // settings of that moment.
  TSelection conformes;
  conformes.Preparer(Ponderations, 0, false, false, false);
  std::vector<std::uint32_t> vues = Affichees(conformes);
  EXPECT_EQ(vues.size(), 2u);
  EXPECT_EQ(std::count(vues.begin(), vues.end(), locale), 0);
  // The settings are global: the option just changed must not reach another test.
  ReinitialiserReglages();
}

}  // namespace
}  // namespace zem
