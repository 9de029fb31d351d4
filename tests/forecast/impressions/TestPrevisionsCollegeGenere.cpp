// The sample collège's next year as its forecast prints show it: every
// discipline of its teachers with definitive posts, some provisional posts
// and hours, overtime hours entered, an allocation and its supplementary
// hours, so that the TRMD table's allocation and gaps lines and the
// structure's cost hold figures of a school rather than zeros.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forecast/impressions/WinImpStructureTRMDListe.h"
#include "forecast/ui/WinCoutStructurePRV.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "framework/Times.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinNiveau.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace WT = WinImpStructureTRMDListe;

TEST(PrevisionsCollegeGenere, TheMeansTheAllocationAndTheCostsHoldFigures) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  generateur::TProgrammeDeBase programme;
  programme.NouvelleBase(0);
  generateur::TTaille taille = generateur::College();
  taille.Eleves = 0;
  taille.Cours = 40;
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(7, taille, base, &erreur)) << erreur;
  ASSERT_TRUE(generateur::AjouterFormations(base, &erreur)) << erreur;
  // As the sample base counts its structures.
  ASSERT_TRUE(generateur::CompterStructuresPrevisionnelles(&erreur)) << erreur;

  TPrevisionTRMD p;
  p.Calculer();
  const TTotauxTRMD& t = p.Totaux();
  EXPECT_GT(t.Besoins, 0);
  EXPECT_GT(t.PostesDefinitifs, 0);
  EXPECT_GT(t.PostesProvisoires, 0);
  EXPECT_GT(t.Provisoires, 0);
  EXPECT_GT(t.HSA, 0);
  std::size_t avecProvisoires = 0, avecHSA = 0;
  for (const TLigneTRMD& l : p.Lignes()) {
    avecProvisoires += l.ProfesseursProvisoires.empty() ? 0 : 1;
    avecHSA += l.HSA > 0 ? 1 : 0;
  }
  EXPECT_GE(avecProvisoires, 2u);
  EXPECT_GE(avecHSA, 2u);

  // The allocation: the teachers' hours and the overtime, to the hour; its
  // supplementary hours beyond the overtime entered.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  EXPECT_GT(infos.TotalDGH, 0);
  EXPECT_EQ(infos.TotalDGH % 60, 0);
  EXPECT_GT(infos.HSADGH, t.HSA);
  WT::TLignesTRMD lignes;
  WT::ConstruireLignes(p, infos.TotalDGH, infos.HSADGH, lignes);
  const WT::TLigneTRMDImp *dotation = nullptr, *ecarts = nullptr;
  for (const WT::TLigneTRMDImp& l : lignes.Lignes()) {
    if (l.Genre == 3) dotation = &l;
    if (l.Genre == 4) ecarts = &l;
  }
  ASSERT_NE(dotation, nullptr);
  ASSERT_NE(ecarts, nullptr);
  EXPECT_EQ(dotation->Texte(4), WinPrevisionTRMD::TexteDureeTRMD(infos.TotalDGH));
  EXPECT_EQ(dotation->Texte(8), TCustomTime::MinutesEnChaine(infos.HSADGH));
  EXPECT_EQ(dotation->Texte(12), WinPrevisionTRMD::TexteDureeTRMD(std::int64_t{infos.TotalDGH} - infos.HSADGH));
  EXPECT_EQ(ecarts->Texte(4), WinPrevisionTRMD::TexteDureeTRMD(std::int64_t{infos.TotalDGH} - t.Besoins));
  EXPECT_EQ(ecarts->Texte(8), WinPrevisionTRMD::TexteDureeTRMD(std::int64_t{infos.HSADGH} - t.HSA));
  for (int c : {4, 8, 12}) {
    EXPECT_FALSE(dotation->Texte(c).empty()) << c;
    EXPECT_FALSE(ecarts->Texte(c).empty()) << c;
  }

  // The cost of every level: students, classes and hours.
  TCoutStructure couts;
  WinNiveau::Unite().Parcourir(0, [&couts] {
    couts.NiveauxCalcules.push_back(WinNiveau::Unite().NumeroCourant());
    return false;
  });
  couts.Calculer();
  ASSERT_TRUE(couts.AvecDonnees());
  std::size_t niveaux = 0;
  for (const TNiveauCout& n : couts.Niveaux())
    if (n.NbEleves > 0 && n.NbClasses > 0 && n.TotalHeures > 0) ++niveaux;
  EXPECT_EQ(niveaux, 4u);
}

}  // namespace
}  // namespace zem::tests
