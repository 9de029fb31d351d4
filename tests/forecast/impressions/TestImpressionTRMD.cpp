// The print of the TRMD table: one discipline gives its line, the totals, a
// blank, the allocation, a blank and the gaps; the totals' last gap empty
// when the means meet the needs; an allocation below the supplementary
// hours and negative gaps in red; the supplementary hours in hours and
// minutes; the first page on paper.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forecast/impressions/FicImpStructureTRMDListe.h"
#include "forecast/impressions/WinImpStructureTRMDListe.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "support/TexteDore.h"
#include "model/relations/WinStatut.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace WTR = WinImpStructureTRMDListe;

// One discipline needing 10 h, as the formation structures give it; a
// definitive status for a teacher made on demand.
struct ImpressionTRMD : ::testing::Test, BaseDesGrilles {
  void SetUp() override {
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("ALGEBRE"));
    maths_ = WinDiscipline::Unite().NumeroCourant();
    ancien_ = WinPrevisionTRMD::Services;
    const std::uint32_t d = maths_;
    WinPrevisionTRMD::Services.ParcourirBesoinsMEF = [d](const WinPrevisionTRMD::TActionBesoinTRMD& a) {
      a({d, 600, 600});
    };
    ASSERT_TRUE(WinStatut::CreerStatut("Essai définitif", WinStatut::StatutDefinitif, false));
    definitif_ = WinStatut::Unite().NumeroCourant();
    // The computed hours stay as the test writes them.
    calcul_ = WinProfesseur::Services.MettreAJourValeursCalculees;
    WinProfesseur::Services.MettreAJourValeursCalculees = nullptr;
  }
  void TearDown() override {
    WinPrevisionTRMD::Services = ancien_;
    WinProfesseur::Services.MettreAJourValeursCalculees = calcul_;
  }
  void Professeur(const char* nom, std::int32_t quotite) {
    ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, "A"));
    TProfesseur& p = *WinProfesseur::Unite().Tampon();
    p.Discipline = maths_;
    p.Statut = definitif_;
    p.QuotiteService = quotite;
    p.NombreDOccurences = 1;
    ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  }
  std::uint32_t maths_ = 0, definitif_ = 0;
  WinPrevisionTRMD::TServicesPrevisionTRMD ancien_;
  std::function<void()> calcul_;
};

std::string Genres(const WTR::TLignesTRMD& l) {
  std::string s;
  for (const WTR::TLigneTRMDImp& x : l.Lignes()) s += static_cast<char>('0' + x.Genre);
  return s;
}

TEST_F(ImpressionTRMD, LinesTotalsAllocationAndGaps) {
  TPrevisionTRMD p;
  p.Calculer(false);
  ASSERT_EQ(p.Lignes().size(), 1u);
  {
    // No teacher: 10 h of needs, no means; a DGH of 8 h with 1 h 30 of HS.
    WTR::TLignesTRMD l;
    WTR::ConstruireLignes(p, 480, 90, l);
    EXPECT_EQ(Genres(l), "120304");
    EXPECT_EQ(l[1].Discipline, p.TexteColonne(1, 1, 4));
    EXPECT_EQ(l[1].Texte(4), "10h00");
    EXPECT_EQ(l[2].Texte(4), "10h00");
    EXPECT_EQ(l[2].Texte(5), "");
    EXPECT_EQ(l[2].Texte(12), p.TexteTotal(12));
    EXPECT_FALSE(l[2].Texte(12).empty());  // means below the needs
    const WTR::TLigneTRMDImp &dotation = l[4], &ecarts = l[6];
    EXPECT_EQ(dotation.Texte(4), "8h00");
    EXPECT_EQ(dotation.Texte(8), "1h30");
    EXPECT_EQ(dotation.Texte(12), "6h30");
    EXPECT_EQ(dotation.CouleurEcart12, WTR::Noir);
    EXPECT_EQ(ecarts.Texte(4), "-2h00");  // 8 h of DGH for 10 h of needs
    EXPECT_EQ(ecarts.CouleurEcart4, WTR::Rouge);
    EXPECT_EQ(ecarts.CouleurEcart8, WTR::Noir);
  }
  {
    // An allocation below its supplementary hours: red.
    WTR::TLignesTRMD l;
    WTR::ConstruireLignes(p, 60, 90, l);
    EXPECT_EQ(l[4].Texte(12), "-0h30");
    EXPECT_EQ(l[4].CouleurEcart12, WTR::Rouge);
  }
  // A definitive teacher of 10 h: the means meet the needs, the totals' gap
  // is empty.
  Professeur("DUPONT", 600);
  TPrevisionTRMD q;
  q.Calculer(false);
  WTR::TLignesTRMD l;
  WTR::ConstruireLignes(q, 600, 0, l);
  EXPECT_EQ(l[2].Texte(12), "");
  EXPECT_EQ(l[2].Texte(11), "10h00");
}

TEST_F(ImpressionTRMD, TheFirstPageOnPaper) {
  TPrevisionTRMD p;
  p.Calculer(false);
  TQRVCLReport report;
  const int n = FicImpStructureTRMDListe::PreparerLignes(report, p);
  ASSERT_EQ(n, 6);
  ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n)));
  EXPECT_EQ(static_cast<int>(report.NombrePages), 1);
  ComparerAuTexteDore(report.EnregistrementPage(1), "trmd.txt");
  VerifierPdfDeListe(report);
}

}  // namespace
}  // namespace zem::tests
