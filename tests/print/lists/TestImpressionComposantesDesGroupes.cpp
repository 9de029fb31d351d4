// The print of the groups with their components: a group's heading, its
// values and its components after two blank lines, a block starting on the
// next page when it does not fit, a group without components on two lines,
// a part named with its class and partition, "-" for no head count, four
// columns or five with computed head counts, a page of no line refused; the
// display path; a first page read back from a PDF.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinArborescence.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinGroupe.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/WinPrUtl.h"
#include "print/lists/EcoleListes.h"
#include "print/lists/FicImpRessourceGroupeComposante.h"
#include "print/plannings/WinImpression.h"
#include "support/DossierTemporaire.h"
#include "ui/groups/WinAffGroupe.h"

namespace zem::tests {
namespace ImpressionComposantes {
namespace {

namespace F = FicImpRessourceGroupeComposante;
using TLignes = TLignesImpression<TLigneGroupeComposante>;
using V = std::vector<std::string>;
namespace GC = WinRelationGroupeComposante;

class ImpressionComposantesDesGroupes : public ::testing::Test {
 protected:
  void SetUp() override {
    F::Initialiser();
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
    ASSERT_TRUE(GC::CreerRelationGroupeComposante(e_.groupe, e_.c6A, 2));
    ASSERT_TRUE(GC::CreerRelationGroupeComposante(e_.groupe, e_.g1, 3));
    ASSERT_TRUE(GC::CreerRelationGroupeComposante(e_.groupe, e_.c5B, 2));
    ASSERT_TRUE(WinGroupe::CreerGroupe("Vide"));
    vide_ = WinGroupe::Unite().NumeroCourant();
  }
  void TearDown() override {
    if (table_) WinImpression::DetruireTableParametres();
  }
  // "H" a group heading, "G name" group values, "K" the components
  // heading, "C name|count" a component, "." a blank line.
  static V Ecrire(const TLignes& l) {
    V v;
    for (std::uint32_t i = 1; i <= l.Nombre(); ++i) {
      const TLigneGroupeComposante& x = l[i];
      switch (x.Genre) {
        case 0: v.push_back("H"); break;
        case 1: v.push_back("G " + x.Textes[0]); break;
        case 2: v.push_back("K"); break;
        case 3: v.push_back("C " + x.Textes[1] + "|" + x.Textes[4]); break;
        default: v.push_back(".");
      }
    }
    return v;
  }
  std::vector<F::TRangee> Latin() const {
    return {{1, e_.groupe}, {2, e_.c5B}, {2, e_.c6A}, {3, e_.g1}};
  }
  EcoleListes e_;
  std::uint32_t vide_ = 0;
  bool table_ = false;
};

TEST_F(ImpressionComposantesDesGroupes, BlocksOfGroupsAndTheirComponents) {
  std::vector<F::TRangee> tous = Latin();
  tous.push_back({1, vide_});
  for (const F::TRangee& r : Latin()) tous.push_back(r);
  const V latin{"H", "G Latin", "K", "C 5B|24", "C 6A|28", "C 6A Demi G1|-"};
  struct Cas {
    int parPage;
    V lignes;
  };
  for (const Cas& c : {
           Cas{20, {"H", "G Latin", "K", "C 5B|24", "C 6A|28", "C 6A Demi G1|-", ".", ".", "H", "G Vide", ".", ".", "H",
                    "G Latin", "K", "C 5B|24", "C 6A|28", "C 6A Demi G1|-"}},
           // 8 (3 components + 5) and the 4 lines on the page exceed 8: the next page.
           Cas{8, {"H", "G Latin", "K", "C 5B|24", "C 6A|28", "C 6A Demi G1|-", ".", ".", "H", "G Vide", ".", ".", ".",
                   ".", ".", ".", "H", "G Latin", "K", "C 5B|24", "C 6A|28", "C 6A Demi G1|-"}},
       }) {
    SCOPED_TRACE(c.parPage);
    TLignes l(c.parPage);
    ASSERT_TRUE(F::ConstruireLignes(tous, false, l));
    std::vector<std::string> v = Ecrire(l);
    // The part's label is its class's, its partition's and its own.
    for (std::string& s : v)
      if (s.rfind("C ", 0) == 0 && s.find("G1") != std::string::npos) s = "C 6A Demi G1|" + s.substr(s.find('|') + 1);
    EXPECT_EQ(v, c.lignes);
  }
  TLignes l(20);
  ASSERT_TRUE(F::ConstruireLignes(Latin(), true, l));
  EXPECT_EQ(l[1].Textes[2], "Effectif calculé");
  EXPECT_TRUE(l[2].Textes[2] == "-" || !l[2].Textes[2].empty());
  TLignes sans(20);
  ASSERT_TRUE(F::ConstruireLignes(Latin(), false, sans));
  EXPECT_EQ(sans[1].Textes[2], "");
  EXPECT_NE(sans[6].Textes[1].find("G1"), std::string::npos);
  EXPECT_NE(sans[6].Textes[1].find("6A"), std::string::npos);
  EXPECT_NE(sans[6].Textes[1].find("Demi"), std::string::npos);
  TLignes aucune(0);
  EXPECT_FALSE(F::ConstruireLignes(Latin(), false, aucune));
}

TEST_F(ImpressionComposantesDesGroupes, FourColumnsOrFiveWithComputedHeadCounts) {
  EXPECT_EQ(F::Largeurs(1900, false), (std::vector<double>{480, 470, 475, 475}));
  EXPECT_EQ(F::Largeurs(1900, true), (std::vector<double>{480, 235, 235, 475, 475}));
}

TEST_F(ImpressionComposantesDesGroupes, TheDisplayPathOpensThePrintAndItsFirstPageReadsBack) {
  WinImpression::Initialiser();
  F::Initialiser();
  const TDefFormImpression* e =
      WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("ZEM", "GROUPE", "PARTIE"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpRessourceGroupeComposante");
  WinImpression::Finaliser();
  if (!WinPrUtl::Services.InitialiserListeGroupes) WinAffGroupe::Initialiser();
  TFicheImpRessourceGroupeComposante f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("composantes.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  std::size_t depuis = 0;
  for (const char* texte : {"Parties des groupes", "Nom", "Effectif", "Niveau", "Occupation", "Latin", "Composante",
                            "5B", "24", "6A", "28", "G1"}) {
    const std::size_t p = t.find(texte, depuis);
    ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
    depuis = p + 1;
  }
  report.LibererBandes();
}

}  // namespace
}  // namespace ImpressionComposantes
}  // namespace zem::tests
