// The service hooks' registry: which hooks a started module was to install
// and are still at their default. The modules started here end with the
// test, as every module does.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Modules.h"

namespace zem {
namespace {

struct TServicesDeTest {
  std::function<int()> Installe;
  std::function<int()> Remplace;
  std::function<void()> Tardif;
  std::function<void()> Provisoire;
  std::function<int(int)> ParDefaut;
};
TServicesDeTest ServicesDeTest;

int Doubler(int n) { return 2 * n; }
int Tripler(int n) { return 3 * n; }

// The owner gives a stand-in and its own behaviour as defaults.
TServicesDeTest ServicesParDefaut() {
  TServicesDeTest s;
  s.Remplace = [] { return 0; };
  s.ParDefaut = &Doubler;
  return s;
}

void InitialiserProprietaire() {
  ServicesDeTest = ServicesParDefaut();
  Crochets::Declarer("Test::ServicesDeTest", "zem_test", ServicesDeTest,
                     {
                         ZEM_CROCHET(TServicesDeTest, Installe, "Installateur", "Autre"),
                         ZEM_CROCHET(TServicesDeTest, Remplace, "Installateur"),
                         ZEM_CROCHET_TARDIF(TServicesDeTest, Tardif, "Fenetre"),
                         ZEM_CROCHET_PROVISOIRE(TServicesDeTest, Provisoire),
                         ZEM_CROCHET_PAR_DEFAUT(TServicesDeTest, ParDefaut),
                     },
                     &ServicesParDefaut);
}

void InitialiserInstallateur() {
  ServicesDeTest.Installe = [] { return 1; };
  ServicesDeTest.Remplace = [] { return 2; };
}

std::vector<std::string> NonInstallesDeTest() {
  std::vector<std::string> resultat;
  for (const std::string& c : Crochets::NonInstalles())
    if (c.rfind("Test::", 0) == 0) resultat.push_back(c);
  return resultat;
}

const std::string Installe =
    "Test::ServicesDeTest.Installe (zem_test), installed by Installateur, Autre";
const std::string Remplace = "Test::ServicesDeTest.Remplace (zem_test), installed by Installateur";

TEST(Crochets, AHookLeftAtItsDefaultIsReportedOnceItsInstallerHasStarted) {
  Modules::Initialiser({{"Proprietaire", &InitialiserProprietaire, nullptr}});
  // The installer has not started: nothing is expected of it.
  EXPECT_TRUE(NonInstallesDeTest().empty());
  Modules::Initialiser({{"Installateur", &InitialiserInstallateur, nullptr}});
  EXPECT_TRUE(NonInstallesDeTest().empty());
  // Uninstalled by hand, or given its default back (the stand-in of the
  // owner counts as the default).
  ServicesDeTest.Installe = nullptr;
  EXPECT_EQ(NonInstallesDeTest(), std::vector<std::string>{Installe});
  EXPECT_TRUE(Crochets::RemettreAuDefaut("Test::ServicesDeTest.Remplace"));
  EXPECT_EQ(NonInstallesDeTest(), (std::vector<std::string>{Installe, Remplace}));
  EXPECT_FALSE(Crochets::RemettreAuDefaut("Test::ServicesDeTest.Inconnu"));
  // The late, placeholder and own-default hooks are never expected at start-up.
  ServicesDeTest.Tardif = nullptr;
  ServicesDeTest.Provisoire = nullptr;
  EXPECT_EQ(NonInstallesDeTest().size(), 2u);
}

// What counts as the default: nothing when the default is nothing, the
// owner's own lambda, the same plain function.
TEST(Crochets, TheDefaultIsTheOwnersValue) {
  Modules::Initialiser({{"Proprietaire", &InitialiserProprietaire, nullptr},
                        {"Installateur", &InitialiserInstallateur, nullptr}});
  const auto auDefaut = [](const std::string& nom) {
    for (const Crochets::TCrochet& c : Crochets::Declares())
      if (c.Nom == nom) return c.AuDefaut();
    ADD_FAILURE() << nom << " not declared";
    return false;
  };
  EXPECT_FALSE(auDefaut("Test::ServicesDeTest.Installe"));
  EXPECT_TRUE(auDefaut("Test::ServicesDeTest.Tardif"));
  EXPECT_TRUE(auDefaut("Test::ServicesDeTest.ParDefaut"));
  ServicesDeTest.ParDefaut = &Tripler;
  EXPECT_FALSE(auDefaut("Test::ServicesDeTest.ParDefaut"));
  ServicesDeTest.ParDefaut = [](int n) { return 2 * n; };
  EXPECT_FALSE(auDefaut("Test::ServicesDeTest.ParDefaut"));
  ServicesDeTest.ParDefaut = &Doubler;
  EXPECT_TRUE(auDefaut("Test::ServicesDeTest.ParDefaut"));
  ServicesDeTest.Remplace = ServicesParDefaut().Remplace;
  EXPECT_TRUE(auDefaut("Test::ServicesDeTest.Remplace"));
}

}  // namespace
}  // namespace zem
