// The main routine of every test program: start the modules the program
// names, run the tests, end the modules.

#include "support/Principal.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  zem::Modules::Initialiser(zem::tests::ModulesDuTest());
  const int resultat = RUN_ALL_TESTS();
  zem::Modules::Finaliser();
  return resultat;
}
