// The rows of the imported services' display: the services of the
// establishment under the totals of their discipline and teacher, what each
// level and each click on a total shows, and the number of weeks of the
// imported year.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/gep/screens/WinAffListeServiceGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "model/relations/WinPreference.h"
#include "tests/exchange/gep/screens/CorrespondancesGEP.h"

namespace zem::tests::wingep {
namespace {

namespace S = WinAffListeServiceGEP;
namespace E = WinEtablissement;

// Two disciplines: L1300 with Durand's services (2 h, 3 h) and one without
// teacher (1 h); L1500 with Martin's service (4 h); a service of another
// establishment.
class LignesServicesGEP : public CorrespondancesGEP {
 protected:
  void SetUp() override {
    CorrespondancesGEP::SetUp();
    const std::uint32_t lettres = DisciplineGEP("L1300"), maths = DisciplineGEP("L1500");
    const std::uint32_t durand = ProfesseurGEP("DURAND"), martin = ProfesseurGEP("MARTIN");
    Ajouter("S1", durand, lettres, 4);
    Ajouter("S2", durand, lettres, 6);
    Ajouter("S3", 0, lettres, 2);
    Ajouter("S4", martin, maths, 8);
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(etab_, "0690001A"));
    ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
    autre_ = E::NumeroEtablissementCourant();
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0690002B"));
    const std::uint32_t s = Ajouter("S5", martin, maths, 10);
    ASSERT_TRUE(SG::Unite().Modifier(s, SG::ChampEtablissement, autre_));
  }
  std::uint32_t Ajouter(const char* matricule, std::uint32_t professeur, std::uint32_t discipline,
                        std::int32_t duree) {
    const std::uint32_t s = ServiceDe(matricule, professeur, discipline, duree);
    EXPECT_NE(s, 0u);
    return s;
  }
  // The rows shown, each as its discipline, teacher and half places.
  std::vector<std::string> Montrees() const {
    std::vector<std::string> t;
    for (const S::TLigneServiceGEP* l : lignes_.Visibles())
      t.push_back(S::TexteCellule(*l, 1) + "|" + S::TexteCellule(*l, 2) + "|" +
                  std::to_string(l->DureeEnseignee));
    return t;
  }
  S::TLignesServicesGEP lignes_;
  std::uint32_t autre_ = 0;
};

// Each level shows its rows: the disciplines' totals, then the teachers'
// totals (a service without teacher under one of its own, after the
// others), then every service; the other establishment's service is in no
// row.
TEST_F(LignesServicesGEP, EachLevelShowsItsRows) {
  struct Cas {
    std::uint8_t niveau;
    std::vector<std::string> montrees;
  };
  const Cas cas[] = {
      {0, {"L1300||12", "L1500||8"}},
      {1,
       {"L1300||12", "L1300|DURAND|10", "L1300|Sans professeur|2", "L1500||8", "L1500|MARTIN|8"}},
      {2,
       {"L1300||12", "L1300|DURAND|10", "L1300|DURAND|4", "L1300|DURAND|6",
        "L1300|Sans professeur|2", "L1300|Sans professeur|2", "L1500||8", "L1500|MARTIN|8",
        "L1500|MARTIN|8"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.niveau));
    lignes_.Construire(etab_, c.niveau);
    EXPECT_EQ(Montrees(), c.montrees);
    // A change of level shows what a build at that level shows.
    lignes_.Construire(etab_, static_cast<std::uint8_t>((c.niveau + 1) % 3));
    lignes_.ChangerNiveau(c.niveau);
    EXPECT_EQ(Montrees(), c.montrees);
  }
}

// A click on a discipline's total shows its teachers' totals, a second one
// folds the discipline whole; a click on a teacher's total turns its
// services; a click on a service changes nothing.
TEST_F(LignesServicesGEP, AClickFoldsOrUnfoldsWhatLiesUnderATotal) {
  lignes_.Construire(etab_, 0);
  EXPECT_TRUE(lignes_.Cliquer(0));
  EXPECT_EQ(Montrees(), (std::vector<std::string>{"L1300||12", "L1300|DURAND|10",
                                                  "L1300|Sans professeur|2", "L1500||8"}));
  EXPECT_TRUE(lignes_.Cliquer(1));  // Durand's total
  EXPECT_EQ(Montrees(),
            (std::vector<std::string>{"L1300||12", "L1300|DURAND|10", "L1300|DURAND|4",
                                      "L1300|DURAND|6", "L1300|Sans professeur|2", "L1500||8"}));
  EXPECT_FALSE(lignes_.Cliquer(2));  // a service
  EXPECT_EQ(lignes_.NombreVisibles(), 6u);
  EXPECT_TRUE(lignes_.Cliquer(1));
  EXPECT_EQ(lignes_.NombreVisibles(), 4u);
  EXPECT_TRUE(lignes_.Cliquer(1));
  EXPECT_TRUE(lignes_.Cliquer(0));  // the discipline folded, services too
  EXPECT_EQ(Montrees(), (std::vector<std::string>{"L1300||12", "L1500||8"}));
  EXPECT_FALSE(lignes_.Cliquer(7));  // beyond the rows shown
}

// The cells of a service row: its subject, its divisions, its time and its
// modality; those of a total give the sums only.
TEST_F(LignesServicesGEP, TheCellsOfAServiceAndOfATotal) {
  lignes_.Construire(etab_, 2);
  const std::vector<const S::TLigneServiceGEP*> v = lignes_.Visibles();
  ASSERT_EQ(v.size(), 9u);
  const S::TLigneServiceGEP& service = *v[2];
  EXPECT_EQ(S::TexteCellule(service, 3), "0613 MATHS");
  EXPECT_EQ(S::TexteCellule(service, 4), "6A");
  EXPECT_EQ(S::TexteCellule(service, 7), "CG");
  const S::TLigneServiceGEP& total = *v[0];
  EXPECT_TRUE(total.EstTotalDiscipline());
  for (const int colonne : {2, 3, 4, 5, 7}) EXPECT_EQ(S::TexteCellule(total, colonne), "");
}

// The weeks entered are brought into 1 to 53 and written into the constants
// and into the alternation "H" alone.
TEST_F(CorrespondancesGEP, TheGEPWeeksEnteredAreBroughtIntoTheYear) {
  TConstanteGEP* k = WinConstanteGEP::Unite().Tampon();
  WinConstanteGEP::InitialiserConstanteGEP(*k);
  k->NombreSemaines = 37;
  ASSERT_TRUE(WinConstanteGEP::InsererConstanteGEPCourante());
  std::vector<std::uint32_t> alternances;
  for (const char* code : {"H", "HQ"}) {
    TAlternanceGEP* a = WinAlternanceGEP::Unite().Tampon();
    WinAlternanceGEP::InitialiserAlternanceGEP(*a);
    a->Code = code;
    a->NombreSemaines = 37;
    ASSERT_TRUE(WinAlternanceGEP::InsererAlternanceGEPCourante());
    alternances.push_back(WinAlternanceGEP::Unite().NumeroCourant());
  }
  ASSERT_TRUE(S::AvecConstantesGEP());
  EXPECT_EQ(S::NombreSemainesGEP(), 37);
  EXPECT_EQ(S::NombreSemainesBase(), 36);
  struct Cas {
    std::int32_t saisi, retenu;
  };
  for (const Cas c : {Cas{60, 53}, Cas{54, 53}, Cas{0, 1}, Cas{-4, 1}, Cas{36, 36}}) {
    SCOPED_TRACE(c.saisi);
    WinAlternanceGEP::Unite().AllerA(alternances[1]);
    EXPECT_EQ(S::ModifierNombreSemainesGEP(c.saisi), c.retenu);
    EXPECT_EQ(S::NombreSemainesGEP(), c.retenu);
    EXPECT_EQ(WinAlternanceGEP::Unite().Valeur(alternances[0], &TAlternanceGEP::NombreSemaines),
              c.retenu);
    EXPECT_EQ(WinAlternanceGEP::Unite().Valeur(alternances[1], &TAlternanceGEP::NombreSemaines),
              37);
    // The alternation current before stays current.
    EXPECT_EQ(WinAlternanceGEP::Unite().NumeroCourant(), alternances[1]);
  }
}

}  // namespace
}  // namespace zem::tests::wingep
