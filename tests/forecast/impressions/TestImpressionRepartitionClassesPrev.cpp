// The print of the planned classes' distribution over the formations: the
// formations cut into groups of columns, each group from a new page, the
// last drawing only its formations; an empty cell where a class does not
// follow a formation, "0" where it follows it with nobody; the two header
// lines again on every page of a group; a page with no formation column or
// no line refused with the message, never a loop or a division by zero; the
// first page on paper.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forecast/impressions/FicImpRepartitionClassePrev.h"
#include "forecast/impressions/WinImpRepartitionClassePrev.h"
#include "forecast/ui/WinMefsClassesPrev.h"
#include "framework/Traduction.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/resources/WinMEF.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace WRC = WinImpRepartitionClassePrev;

struct ImpressionRepartitionClassesPrev : ::testing::Test, BaseDesGrilles {
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    // Seven formations M1..M7 planned for 10, 20... 70.
    for (int i = 1; i <= 7; ++i) {
      const std::string code = "M" + std::to_string(i);
      ASSERT_TRUE(WinMEF::CreerMEF(code, "", code, code, true));
      mefs_.push_back(WinMEF::Unite().NumeroCourant());
      WinMEF::Unite().Tampon()->EffectifMEF = 10 * i;
      ASSERT_TRUE(Xi::Modifier(WinMEF::Unite().Handle()));
    }
    // 2A: 25 in M1, 0 in M7; 2B: 12 in M1; M2 followed by no class.
    for (const char* nom : {"2A", "2B"}) {
      ASSERT_TRUE(WinClassePrev::CreerClassePrev(nom));
      classes_.push_back(WinClassePrev::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(classes_[0], mefs_[0], 25));
    ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(classes_[0], mefs_[6], 0));
    ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(classes_[1], mefs_[0], 12));
    for (int i = 3; i <= 6; ++i)
      ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(classes_[1], mefs_[static_cast<std::size_t>(i - 1)], i));
  }
  ReponsesScriptees reponses_;
  std::vector<std::uint32_t> mefs_, classes_;
};

// "<kind>/<group>:<title>|<cells>" per line.
std::vector<std::string> DecrireRepartition(const WRC::TLignesRepartition& lignes) {
  std::vector<std::string> v;
  for (const WRC::TLigneRepartition& l : lignes.Lignes()) {
    if (l.Genre == 0) {
      v.push_back("-");
      continue;
    }
    std::string s = std::to_string(l.Genre) + "/" + std::to_string(l.Groupe) + ":" + l.Titre;
    for (const std::string& c : l.Cellules) s += "|" + c;
    v.push_back(s);
  }
  return v;
}

TEST_F(ImpressionRepartitionClassesPrev, GroupsOfColumnsFromNewPagesAndHeadersOnEachPage) {
  const TMefsClassesPrev table({}, 0);
  ASSERT_EQ(table.Lignes.size(), 7u);
  const std::string prevu = Traduction::Traduire("FicAffRepartitionClassePrevEffMef");
  const std::string total = Traduction::Traduire("FicAffRepartitionClassePrevTotal");
  const std::string sur = " " + Traduction::Traduire("FicAffRepartitionClassePrevSur") + " ";
  struct TCas {
    const char* Nom;
    int Colonnes, LignesParPage;
    std::vector<std::string> Attendu;
  };
  const std::vector<TCas> cas = {
      {"7 formations at 3 a page", 3, 8,
       {"1/1:|M1|M2|M3", "2/1:" + prevu + "|10|20|30", "3/1:2A|25||", "3/1:2B|12||3",
        "4/1:" + total + "|37" + sur + "10||3" + sur + "30", "-", "-", "-",
        "1/2:|M4|M5|M6", "2/2:" + prevu + "|40|50|60", "3/2:2A|||", "3/2:2B|4|5|6",
        "4/2:" + total + "|4" + sur + "40|5" + sur + "50|6" + sur + "60", "-", "-", "-",
        "1/3:|M7", "2/3:" + prevu + "|70", "3/3:2A|0", "3/3:2B|", "4/3:" + total + "|0" + sur + "70"}},
      // Pages of 3: the class line ends the page, the headers start the next.
      {"headers again on each page", 7, 3,
       {"1/1:|M1|M2|M3|M4|M5|M6|M7", "2/1:" + prevu + "|10|20|30|40|50|60|70", "3/1:2A|25||||||0",
        "1/1:|M1|M2|M3|M4|M5|M6|M7", "2/1:" + prevu + "|10|20|30|40|50|60|70", "3/1:2B|12||3|4|5|6|",
        "1/1:|M1|M2|M3|M4|M5|M6|M7", "2/1:" + prevu + "|10|20|30|40|50|60|70",
        "4/1:" + total + "|37" + sur + "10||3" + sur + "30|4" + sur + "40|5" + sur + "50|6" + sur + "60|0" + sur +
            "70"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    WRC::TLignesRepartition lignes(c.LignesParPage);
    ASSERT_TRUE(WRC::ConstruireLignes(table, c.Colonnes, lignes));
    EXPECT_EQ(DecrireRepartition(lignes), c.Attendu);
  }
  // No column or no line a page: nothing built.
  for (const auto& [colonnes, lignesParPage] : {std::pair{0, 20}, std::pair{-2, 20}, std::pair{3, 0}}) {
    WRC::TLignesRepartition lignes(lignesParPage);
    EXPECT_FALSE(WRC::ConstruireLignes(table, colonnes, lignes)) << colonnes << " " << lignesParPage;
    EXPECT_TRUE(lignes.Vide());
  }
}

TEST(ColonnesRepartitionClassesPrev, TheFontSizeWidensTheColumns) {
  struct TCas {
    double Largeur;
    int Taille;
    double Colonne;
    int Colonnes;
  };
  const std::vector<TCas> cas = {
      {2846, 10, 250, 10},  // a landscape A4 at size 10: 25 mm columns
      {2846, 20, 500, 4},
      {2846, 200, 5000, 0},  // not one beside the titles
      {100, 10, 250, 0},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(WRC::LargeurColonne(c.Taille), c.Colonne) << c.Taille;
    EXPECT_EQ(WRC::ColonnesParPage(c.Largeur, c.Taille), c.Colonnes) << c.Largeur << " " << c.Taille;
  }
}

TEST_F(ImpressionRepartitionClassesPrev, AFontTooLargeIsRefusedAndTheFirstPageOnPaper) {
  const TMefsClassesPrev table({}, 0);
  {
    TQRVCLReport report;
    report.TaillePolice = 150;
    EXPECT_EQ(FicImpRepartitionClassePrev::PreparerLignes(report, table), -1);
    ASSERT_FALSE(reponses_.MessagesAffiches().empty());
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              Traduction::Traduire("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
  }
  TQRVCLReport report;
  const int n = FicImpRepartitionClassePrev::PreparerLignes(report, table);
  ASSERT_GT(n, 0);
  ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n)));
  EXPECT_EQ(static_cast<int>(report.NombrePages), 1);
  ComparerAuTexteDore(report.EnregistrementPage(1), "repartition-classes-prev.txt");
  VerifierPdfDeListe(report);
}

}  // namespace
}  // namespace zem::tests
