// The print of the TRMD table: one discipline gives its line, the totals, a
// blank, the allocation, a blank and the gaps; the totals' last gap empty
// when the means meet the needs; an allocation below the supplementary
// hours and negative gaps in red; the supplementary hours in hours and
// minutes; the first page on paper.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast/impressions/FicImpStructureTRMDListe.h"
#include "forecast/impressions/WinImpStructureTRMDListe.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "support/TexteDore.h"
#include "tests/forecast/ui/PrevisionDeTest.h"

namespace zem::tests {
namespace {

namespace WTR = WinImpStructureTRMDListe;

struct ImpressionTRMD : PrevisionTRMD {};

std::string Genres(const WTR::TLignesTRMD& l) {
  std::string s;
  for (const WTR::TLigneTRMDImp& x : l.Lignes()) s += static_cast<char>('0' + x.Genre);
  return s;
}

TEST_F(ImpressionTRMD, LinesTotalsAllocationAndGaps) {
  TPrevisionTRMD p;
  p.Calculer(true);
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
  Professeur("DUPONT", definitif_, 600, 0, 0);
  TPrevisionTRMD q;
  q.Calculer(true);
  WTR::TLignesTRMD l;
  WTR::ConstruireLignes(q, 600, 0, l);
  EXPECT_EQ(l[2].Texte(12), "");
  EXPECT_EQ(l[2].Texte(11), "10h00");
}

TEST_F(ImpressionTRMD, TheFirstPageOnPaper) {
  TPrevisionTRMD p;
  p.Calculer(true);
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
