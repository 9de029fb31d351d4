// The print of the structure's cost: four levels at three value columns a
// page make two strips, each from a new page, the first led by the total
// column; the figures once a strip, the level names again at the top of
// each page; a family's header never alone at a page's foot; a page of no
// line refused before any line is built; the first page on paper.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "forecast/impressions/FicImpCoutStructurePRV.h"
#include "forecast/impressions/WinImpCoutStructurePRV.h"
#include "forecast/ui/WinCoutStructurePRV.h"
#include "framework/Traduction.h"
#include "framework/XeConstantes.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace WIC = WinImpCoutStructurePRV;
namespace CC = WinCoutStructurePRV;

// Four levels, a formation of 20, 40, 60, 80 students each; in each level
// two classes of French (1 h) and English (2 h), and history (3 h) in the
// first two; French and English in the sub-family "Langues".
struct ImpressionCoutStructure : ::testing::Test, BaseDesGrilles {
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    WinNiveau::Unite().Parcourir(0, [this] {
      if (niveaux_.size() < 4) niveaux_.push_back(WinNiveau::Unite().NumeroCourant());
      return false;
    });
    ASSERT_EQ(niveaux_.size(), 4u);
    francais_ = Matiere("FR", "Français");
    anglais_ = Matiere("AN", "Anglais");
    histoire_ = Matiere("HG", "Histoire");
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string code = "1000" + std::to_string(i);
      ASSERT_TRUE(WinMEF::CreerMEF(code, "001", code, code, false));
      TMEF& m = *WinMEF::Unite().Tampon();
      m.Niveau = niveaux_[i];
      m.EffectifMEF = 20 * static_cast<std::int32_t>(i + 1);
      ASSERT_TRUE(Xi::Modifier(WinMEF::Unite().Handle()));
    }
    ASSERT_TRUE(WinFamille::CreerFamille("Disciplines", 1));
    famille_ = WinFamille::Unite().NumeroCourant();
    ASSERT_TRUE(WinSousFamille::CreerSousFamille("Langues", famille_));
    const std::uint32_t sf = WinSousFamille::Unite().NumeroCourant();
    for (const std::uint32_t m : {francais_, anglais_}) ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(sf, m));
    const std::vector<std::uint32_t> n = niveaux_;
    const std::uint32_t fr = francais_, an = anglais_, hg = histoire_;
    CC::Services.ParcourirStructuresDuNiveau = [n, fr, an, hg](std::uint32_t niveau, const CC::TActionStructureCout& a) {
      a({fr, 0, 2, 0, 60});
      a({an, 0, 2, 0, 120});
      if (niveau == n[0] || niveau == n[1]) a({hg, 0, 2, 0, 180});
    };
    cout_.NiveauxCalcules = niveaux_;
    cout_.FamilleCalculee = famille_;
    cout_.Calculer(false);
    ASSERT_EQ(cout_.Niveaux().size(), 4u);
    ASSERT_EQ(cout_.Lignes().size(), 4u);  // [Langues], its two subjects, history
  }
  void TearDown() override {
    CC::Services.ParcourirStructuresDuNiveau = [](std::uint32_t, const CC::TActionStructureCout&) {};
  }
  static std::uint32_t Matiere(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    return WinMatiere::Unite().NumeroCourant();
  }
  ReponsesScriptees reponses_;
  std::vector<std::uint32_t> niveaux_;
  std::uint32_t francais_ = 0, anglais_ = 0, histoire_ = 0, famille_ = 0;
  TCoutStructure cout_;
};

// A line as "<kind>/<strip>:<title or subject>|<cells>", "F" for a family
// header, "^" for a line under level names put at a page break, "-" blank.
std::vector<std::string> DecrireCout(const WIC::TLignesImpCout& lignes) {
  std::vector<std::string> v;
  for (const WIC::TLigneImpCout& l : lignes.Lignes()) {
    if (l.Genre == 0) {
      v.push_back("-");
      continue;
    }
    std::string s = std::to_string(l.Genre) + "/" + std::to_string(l.Groupe) + (l.EnteteFamille ? "F" : "") +
                    (l.ApresEntete ? "^" : "") + ":" + (l.Genre == 4 && !l.EnteteFamille ? l.Matiere : l.Titre);
    for (const std::string& c : l.Cases) s += "|" + c;
    v.push_back(s);
  }
  return v;
}

TEST_F(ImpressionCoutStructure, StripsOfLevelsPagesAndFamilies) {
  const std::string N = Traduction::Traduire("FicCoutStructurePRVNiveau");
  const std::string T = Traduction::Traduire("FicCoutStructurePRVTotal");
  const std::string n1 = cout_.LibelleNiveauCout(1), n2 = cout_.LibelleNiveauCout(2), n3 = cout_.LibelleNiveauCout(3),
                    n4 = cout_.LibelleNiveauCout(4);
  const std::string noms1 = "1/1:" + N + "|" + T + "|" + n1 + "|" + n2, noms2 = "1/2:" + N + "|" + n3 + "|" + n4 + "|";
  {
    // Pages of 12: each strip on its page, padded.
    WIC::TLignesImpCout l(12);
    ASSERT_TRUE(WIC::ConstruireLignes(cout_, 3, false, XeConstantes::JeuCouleurs(0), l));
    const std::vector<std::string> v = DecrireCout(l);
    ASSERT_EQ(v.size(), 24u);
    EXPECT_EQ(v[0], noms1);
    EXPECT_EQ(v[1].substr(0, 4), "2/1:");
    EXPECT_EQ(v[4].substr(0, 4), "3/1:");
    EXPECT_EQ(v[6], "4/1F:Langues|24h00|6h00|6h00");  // the sub-family's sums
    EXPECT_EQ(v[7], "4/1:Anglais|16h00|4h00|4h00");
    EXPECT_EQ(v[9], "4/1:Histoire|12h00|6h00|6h00");
    EXPECT_EQ(v[10], "-");
    EXPECT_EQ(v[12], noms2);
    EXPECT_EQ(v[19], "4/2:Anglais|4h00|4h00|");
    EXPECT_EQ(v[21], "4/2:Histoire|||");
    // The figures once a strip, not again in the second.
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](const std::string& s) { return s.rfind("2/", 0) == 0; }), 6);
  }
  {
    // Pages of 7: after the six head lines the family's header would end
    // the page alone: the page completed, the level names, then the header.
    WIC::TLignesImpCout l(7);
    ASSERT_TRUE(WIC::ConstruireLignes(cout_, 3, false, XeConstantes::JeuCouleurs(0), l));
    const std::vector<std::string> v = DecrireCout(l);
    EXPECT_EQ(v[6], "-");
    EXPECT_EQ(v[7], noms1);
    EXPECT_EQ(v[8], "4/1F^:Langues|24h00|6h00|6h00");
    EXPECT_EQ(v[9], "4/1:Anglais|16h00|4h00|4h00");
    EXPECT_EQ(v[11], "4/1:Histoire|12h00|6h00|6h00");
    EXPECT_EQ(v[14], noms2);
    EXPECT_EQ(v.size() % 7, 0u);
  }
  {
    // Pages of 9: a subject does not take a page's last line; French goes
    // to the next page, under the level names.
    WIC::TLignesImpCout l(9);
    ASSERT_TRUE(WIC::ConstruireLignes(cout_, 3, false, XeConstantes::JeuCouleurs(0), l));
    const std::vector<std::string> v = DecrireCout(l);
    EXPECT_EQ(v[6], "4/1F:Langues|24h00|6h00|6h00");
    EXPECT_EQ(v[7], "4/1:Anglais|16h00|4h00|4h00");
    EXPECT_EQ(v[8], "-");
    EXPECT_EQ(v[9], noms1);
    EXPECT_EQ(v[10], "4/1^:Français|8h00|2h00|2h00");
  }
  {
    // One column a page: the total alone, then each level alone.
    WIC::TLignesImpCout l(40);
    ASSERT_TRUE(WIC::ConstruireLignes(cout_, 1, false, XeConstantes::JeuCouleurs(0), l));
    const std::vector<std::string> v = DecrireCout(l);
    ASSERT_EQ(v.size(), 200u);
    EXPECT_EQ(v[0], "1/1:" + N + "|" + T);
    EXPECT_EQ(v[40], "1/2:" + N + "|" + n1);
    EXPECT_EQ(v[160], "1/5:" + N + "|" + n4);
  }
  // In black and white the coloured cells are grey.
  WIC::TLignesImpCout nb(40);
  ASSERT_TRUE(WIC::ConstruireLignes(cout_, 3, true, XeConstantes::JeuCouleurs(0), nb));
  EXPECT_EQ(nb[2].Fonds[0], WIC::Gris);
  EXPECT_EQ(nb[2].Fonds[1], WIC::Gris);
  // No line a page: refused before any line.
  WIC::TLignesImpCout aucune(0);
  EXPECT_FALSE(WIC::ConstruireLignes(cout_, 3, false, XeConstantes::JeuCouleurs(0), aucune));
  EXPECT_TRUE(aucune.Vide());
}

TEST(ColonnesCoutStructure, FromOneToThirtyFive) {
  // At size 8: 350 for the fixed columns, 144 a value column.
  EXPECT_EQ(WIC::ColonnesParPage(350 + 3 * 144, 8), 3);
  EXPECT_EQ(WIC::ColonnesParPage(350 + 3 * 144 - 1, 8), 2);
  EXPECT_EQ(WIC::ColonnesParPage(100, 8), 1);
  EXPECT_EQ(WIC::ColonnesParPage(100000, 8), 35);
}

TEST_F(ImpressionCoutStructure, TheFirstPageOnPaper) {
  {
    TQRVCLReport report;
    report.TaillePolice = 250;
    EXPECT_EQ(FicImpCoutStructurePRV::PreparerLignes(report, cout_), -1);
    ASSERT_FALSE(reponses_.MessagesAffiches().empty());
  }
  TQRVCLReport report;
  const int n = FicImpCoutStructurePRV::PreparerLignes(report, cout_);
  ASSERT_GT(n, 0);
  ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n)));
  ComparerAuTexteDore(report.EnregistrementPage(1), "cout-structure.txt");
  VerifierPdfDeListe(report);
}

}  // namespace
}  // namespace zem::tests
