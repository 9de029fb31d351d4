// The main routine of every test program: start the modules the program
// names, run the tests, end the modules.
//
// Each test starts from the state the modules have when they start: after
// every test, the modules are ended and started again, so that no test
// depends on what another left behind, whatever their order (CI runs them
// shuffled). A test restores nothing by hand.
//
// Before the first test, every service hook that a started module installs
// must hold more than its default (framework/Crochets.h): one left at it, an
// installation forgotten or lost, fails the program. ZEM_CROCHET_DESINSTALLE
// names a hook given its default back first, so that a test sees the report.

#include "support/Principal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/Crochets.h"

#ifdef ZEM_FUITES_SYSTEME
// The leaks of the system's libraries are left out of the leak report however
// the test program is run (see app/main.cpp).
extern "C" const char* __lsan_default_suppressions() { return ZEM_FUITES_SYSTEME; }
#endif

namespace {

class TRedemarrageModules : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    zem::Modules::Finaliser();
    zem::Modules::Initialiser(zem::tests::ModulesDuTest());
  }
};

class TCrochetsInstalles : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const char* nom = std::getenv("ZEM_CROCHET_DESINSTALLE"))
      zem::Crochets::RemettreAuDefaut(nom);
    for (const std::string& crochet : zem::Crochets::NonInstalles())
      ADD_FAILURE() << "A hook is left at its default once the modules have started: " << crochet;
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  zem::Modules::Initialiser(zem::tests::ModulesDuTest());
  ::testing::UnitTest::GetInstance()->listeners().Append(new TRedemarrageModules);
  ::testing::AddGlobalTestEnvironment(new TCrochetsInstalles);
  const int resultat = RUN_ALL_TESTS();
  zem::Modules::Finaliser();
  return resultat;
}
