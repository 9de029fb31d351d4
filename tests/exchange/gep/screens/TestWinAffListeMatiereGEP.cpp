// The rows of the imported subjects' display: the GEP subjects of the
// establishment shown, and the formations of one of them with the election
// modalities of its links.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/gep/screens/WinAffListeMatiereGEP.h"
#include "tests/exchange/gep/screens/CorrespondancesGEP.h"

namespace zem::tests::wingep {
namespace {

namespace A = WinAffListeMatiereGEP;
namespace RMM = WinRelationMatiereMEFGEP;

class LignesMatieresGEP : public CorrespondancesGEP {
 protected:
  std::uint32_t MEF(const char* code, const char* code2, const char* libelle) {
    TMEFGEP* m = WinMEFGEP::Unite().Tampon();
    WinMEFGEP::InitialiserMEFGEP(*m);
    m->Matricule = std::string(code) + code2;
    m->Code = code;
    m->Code2 = code2;
    m->Libelle = libelle;
    return WinMEFGEP::InsererMEFGEPCourant() ? WinMEFGEP::Unite().NumeroCourant() : 0;
  }
};

// Every set of modalities in the order 1 to 5, whatever the order of the bits.
TEST(TexteModalites, InTheirOrderSeparatedByCommas) {
  const std::pair<std::uint8_t, const char*> cas[] = {
      {0, ""},
      {1u << 1, "S"},
      {(1u << 2) | (1u << 4), "O, N"},
      {(1u << 5) | (1u << 1) | (1u << 3), "S, F, X"},
      {0x3E, "S, O, F, N, X"},
      {1u << 0, ""},  // no modality 0
  };
  for (const auto& [bits, texte] : cas) EXPECT_EQ(A::TexteModalites(bits), texte) << int(bits);
}

// One row per formation, a second link only adding its modality; rows in
// the order of the formations' codes; a subject without link has none.
TEST_F(LignesMatieresGEP, OneRowPerFormationWithItsModalities) {
  const std::uint32_t anglais = MatiereGEP("030201", "ANGLAIS");
  const std::uint32_t latin = MatiereGEP("020300", "");
  ASSERT_NE(anglais, 0u);
  const std::uint32_t troisieme = MEF("10310", "019", "3EME");
  const std::uint32_t sixieme = MEF("10010", "012", "6EME");
  const std::uint32_t sixiemeBis = MEF("10010", "013", "6BIS");
  ASSERT_TRUE(RMM::CreerRelationMatiereMEFGEP(anglais, troisieme, 2));
  ASSERT_TRUE(RMM::CreerRelationMatiereMEFGEP(anglais, sixieme, 4));
  ASSERT_TRUE(RMM::CreerRelationMatiereMEFGEP(anglais, sixieme, 2));
  ASSERT_TRUE(RMM::CreerRelationMatiereMEFGEP(anglais, sixiemeBis, 0));
  struct Attendu {
    std::string code, code2, libelle, modalites;
  };
  std::vector<Attendu> vus;
  for (const A::TLigneMEF& l : A::MEFsDeMatiereGEP(anglais))
    vus.push_back({l.Code, l.Code2, l.Libelle, A::TexteModalites(l.Modalites)});
  const std::vector<Attendu> attendus{{"10010", "012", "6EME", "O, N"},
                                      {"10010", "013", "6BIS", ""},
                                      {"10310", "019", "3EME", "O"}};
  ASSERT_EQ(vus.size(), attendus.size());
  for (std::size_t i = 0; i < vus.size(); ++i) {
    EXPECT_EQ(vus[i].code, attendus[i].code) << i;
    EXPECT_EQ(vus[i].code2, attendus[i].code2) << i;
    EXPECT_EQ(vus[i].libelle, attendus[i].libelle) << i;
    EXPECT_EQ(vus[i].modalites, attendus[i].modalites) << i;
  }
  EXPECT_TRUE(A::MEFsDeMatiereGEP(latin).empty());
  EXPECT_TRUE(A::MEFsDeMatiereGEP(0).empty());
}

// The establishment's GEP subjects by code, another establishment's left
// out; a subject without short label shows its long one.
TEST_F(LignesMatieresGEP, TheEstablishmentsSubjectsByCode) {
  const std::vector<std::uint32_t> avant = A::MatieresGEP(etab_);
  const std::uint32_t z = MatiereGEP("999999", "ZOOLOGIE");
  const std::uint32_t a = MatiereGEP("000001", "");
  ASSERT_TRUE(WinMatiereGEP::ModifierLibelleLongMatiereGEP(a, "ASTRONOMIE"));
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissement(etab_, "0690001A"));
  ASSERT_TRUE(WinEtablissement::CreerEtablissement(WinEtablissement::RangSupplementaire));
  const std::uint32_t autre = WinEtablissement::NumeroEtablissementCourant();
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690002B"));
  const std::uint32_t ailleurs = MatiereGEP("500000", "AILLEURS");
  ASSERT_TRUE(WinMatiereGEP::ModifierEtablissementMatiereGEP(ailleurs, autre));

  const std::vector<std::uint32_t> lignes = A::MatieresGEP(etab_);
  ASSERT_EQ(lignes.size(), avant.size() + 2);
  EXPECT_EQ(lignes.front(), a);
  EXPECT_EQ(lignes.back(), z);
  for (std::size_t i = 1; i < lignes.size(); ++i)
    EXPECT_LT(std::string(WinMatiereGEP::CodeMatiereGEP(lignes[i - 1])),
              std::string(WinMatiereGEP::CodeMatiereGEP(lignes[i])));
  EXPECT_EQ(A::MatieresGEP(autre), std::vector<std::uint32_t>{ailleurs});
  EXPECT_EQ(A::LibelleMatiereGEP(a), "ASTRONOMIE");
  EXPECT_EQ(A::LibelleMatiereGEP(z), "ZOOLOGIE");
}

}  // namespace
}  // namespace zem::tests::wingep
