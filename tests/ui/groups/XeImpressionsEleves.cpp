// The prints of the students on the offscreen platform: the first page of a
// student sheet and of the study hall's list on the report's recording
// canvas against their golden records.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/DateHeure.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/groups/WinInfosEleve.h"
#include "print/plannings/WinPermanenceEleve.h"
#include "ui/groups/impressions/FicImpInfosEleveIdent.h"
#include "ui/groups/impressions/FicImpPermanenceEleve.h"

namespace zem::tests {
namespace {

// The school is a base class and `reponses` a member, so both exist before the constructor body
// runs, and the default answer holds through the whole test.
struct ImpressionsEleves : ::testing::Test, EcoleGrilles {
  ImpressionsEleves() {
    reponses.ReponseParDefaut(mrOk);
    WinAffEleve::TRefusEleve refus{};
    adam = WinAffEleve::CreerEleve("ADAM", "Paul", EncodeDate(2010, 3, 4), "M", refus);
    zola = WinAffEleve::CreerEleve("ZOLA", "Zoé", EncodeDate(2007, 1, 2), "F", refus);
    EXPECT_TRUE(WinRegimeSortie::CreerRegimeSortie("S1", "Sortie libre"));
    // AllerAuEleve comes first because the exit regime is set on the current student. The regime's
    // number is read from its table's current record, so nothing after its creation may move that
    // table.
    for (const std::uint32_t e : {adam, zola}) {
      EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(c6A, e, 2));
      EXPECT_TRUE(WinEleve::AllerAuEleve(e));
      EXPECT_TRUE(WinEleve::ModifierRegimeSortieEleveCourant(WinRegimeSortie::Unite().NumeroCourant()));
    }
    // Only Adam gets a part and an option, so the two students do not carry the same data.
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(g1, adam, 3));
    EXPECT_TRUE(WinInfosEleve::ModifierOption(adam, 1, Maths));
  }
  ReponsesScriptees reponses;
  std::uint32_t adam = 0, zola = 0;
};

TEST_F(ImpressionsEleves, TheFirstSheetMatchesItsGoldenRecord) {
  TQRVCLReport report;
  // A fixed date keeps the sheet the same whatever day the test runs.
  const int n = FicImpInfosEleveIdent::PreparerLignes(report, {adam, zola}, EncodeDate(2026, 12, 16));
  ASSERT_GT(n, 0);
  ASSERT_TRUE(report.Preparer(n));
  // Two students give two pages; only page 1, counted from 1, is compared with the golden text.
  EXPECT_EQ(static_cast<int>(report.NombrePages), 2);
  ComparerAuTexteDore(report.EnregistrementPage(1), "fiche-eleve.txt");
  VerifierPdfDeListe(report);
}

TEST_F(ImpressionsEleves, TheStudyHallListMatchesItsGoldenRecord) {
  TPlagePermanence plage;
  plage.Debut = 2;
  // `plage` is handed over by address below, so it is declared before `infos` and outlives it.
  plage.Eleves = {adam, zola};
  TInfosElevesPermanence infos;
  infos.Remplir(&plage, {WinRegimeSortie::Unite().NumeroCourant()});
  TQRVCLReport report;
  const int n = FicImpPermanenceEleve::PreparerLignes(report, infos);
  // Three rows are expected for two students: the row count is not the student count, and Preparer
  // needs the former.
  ASSERT_EQ(n, 3);
  ASSERT_TRUE(report.Preparer(n));
  ComparerAuTexteDore(report.EnregistrementPage(1), "permanence-eleves.txt");
  VerifierPdfDeListe(report);
}

}  // namespace
}  // namespace zem::tests
