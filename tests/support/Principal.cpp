// The main routine of every test program: start the modules the program
// names, run the tests, end the modules.
//
// Each test starts from the state the modules have when they start: after
// every test, the modules are ended and started again, so that no test
// depends on what another left behind, whatever their order (CI runs them
// shuffled). A test restores nothing by hand.

#include "support/Principal.h"

#include <gtest/gtest.h>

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

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  zem::Modules::Initialiser(zem::tests::ModulesDuTest());
  ::testing::UnitTest::GetInstance()->listeners().Append(new TRedemarrageModules);
  const int resultat = RUN_ALL_TESTS();
  zem::Modules::Finaliser();
  return resultat;
}
