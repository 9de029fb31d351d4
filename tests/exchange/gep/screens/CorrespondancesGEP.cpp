/*
 * Prepares each test's base: the establishment number is read before the makers run, because they
 * stamp it on the records they insert.
 */
#include "tests/exchange/gep/screens/CorrespondancesGEP.h"

namespace zem::tests::wingep {

void CorrespondancesGEP::SetUp() {
  SurEcoleDeTest::SetUp();
  etab_ = WinEtablissement::NumeroEtablissementPrincipal();
  ASSERT_TRUE(WinModaliteGEP::CreerModaliteGEP("CG"));
  cg_ = WinModaliteGEP::Unite().NumeroCourant();
  maths_ = MatiereGEP("0613", "MATHS");
  d6A_ = Division("6A", false);
  ASSERT_NE(maths_, 0u);
  ASSERT_NE(d6A_, 0u);
}

}  // namespace zem::tests::wingep
