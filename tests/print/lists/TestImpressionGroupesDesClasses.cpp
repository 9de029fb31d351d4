// The print of the groups of each class with all their components: groups
// in name order each once, components by class then part, the class's
// three heading lines kept with its groups, a group too long for what is
// left running over the page under a heading marked as continued and a new
// group cell, a class without group printing nothing but its separation, a
// class chosen with one of its parts printed once, a head count of four
// digits whole; the option kept; the display path; a table read back from
// a PDF.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescence.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/EcoleListes.h"
#include "print/lists/FicImpGroupeEtComposante.h"
#include "print/plannings/WinImpression.h"
#include "store/Traces.h"
#include "support/DossierTemporaire.h"

#include <QCheckBox>

namespace zem::tests {
namespace ImpressionGroupes {
namespace {

namespace F = FicImpGroupeEtComposante;
using TLignes = TLignesImpression<TLigneGroupeEtComposante>;
using V = std::vector<std::string>;
namespace GC = WinRelationGroupeComposante;

class ImpressionGroupesDesClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    F::Initialiser();
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
    // Latin: 6A, its half G1 and 5B; Grec: G2 alone.
    ASSERT_TRUE(GC::CreerRelationGroupeComposante(e_.groupe, e_.c6A, 2));
    ASSERT_TRUE(GC::CreerRelationGroupeComposante(e_.groupe, e_.g1, 3));
    ASSERT_TRUE(GC::CreerRelationGroupeComposante(e_.groupe, e_.c5B, 2));
    ASSERT_TRUE(WinGroupe::CreerGroupe("Grec"));
    grec_ = WinGroupe::Unite().NumeroCourant();
    ASSERT_TRUE(GC::CreerRelationGroupeComposante(grec_, e_.g2, 3));
  }
  void TearDown() override {
    if (table_) WinImpression::DetruireTableParametres();
  }
  // "T" the title, "H1" "H2" the heading lines, "G group|class|partition|part|count/n" a component, "." a blank.
  static V Ecrire(const TLignes& l) {
    V v;
    for (std::uint32_t i = 1; i <= l.Nombre(); ++i) {
      const TLigneGroupeEtComposante& x = l[i];
      switch (x.Genre) {
        case 1: v.push_back("T " + x.Texte1); break;
        case 2: v.push_back("H1"); break;
        case 3: v.push_back("H2"); break;
        case 4:
          v.push_back("G " + x.Texte1 + "|" + x.Texte2 + "|" + x.Texte3 + "|" + x.Texte4 + "|" + x.Texte5 + "/" +
                      std::to_string(x.LigneDansGroupe));
          break;
        default: v.push_back(".");
      }
    }
    return v;
  }
  EcoleListes e_;
  std::uint32_t grec_ = 0;
  bool table_ = false;
};

TEST_F(ImpressionGroupesDesClasses, GroupsOfEachClassWithAllTheirComponents) {
  ASSERT_EQ(F::GroupesDeLaClasse(e_.c6A), (std::vector<std::uint32_t>{grec_, e_.groupe}));
  ASSERT_EQ(F::GroupesDeLaClasse(e_.c4C), std::vector<std::uint32_t>{});
  const std::string grec = "G Grec|6A|Demi|G2|0/1";
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> classes;
    bool parPage;
    int parPage_;
    V lignes;
  };
  const std::vector<Cas> cas{
      // 4C has no group: its blank line only; Latin's components by class, 6A before its half.
      {"classes in a row", {e_.c6A, e_.c4C, e_.c5B}, false, 40,
       {"T 6A", "H1", "H2", grec, "G Latin|5B|||24/1", "G Latin|6A|||28/2", "G Latin|6A|Demi|G1|0/3", ".", ".",
        "T 5B", "H1", "H2", "G Latin|5B|||24/1", "G Latin|6A|||28/2", "G Latin|6A|Demi|G1|0/3", "."}},
      // A class without group at the top of a page fills nothing.
      {"a class a page", {e_.c5B, e_.c4C}, true, 8,
       {"T 5B", "H1", "H2", "G Latin|5B|||24/1", "G Latin|6A|||28/2", "G Latin|6A|Demi|G1|0/3", ".", "."}},
      // Over a page: the heading again, marked as continued, and a new group cell.
      {"a group over a page", {e_.c6A}, false, 6,
       {"T 6A", "H1", "H2", grec, "G Latin|5B|||24/1", "G Latin|6A|||28/2", "T 6A  (suite)", "H1", "H2",
        "G Latin|6A|Demi|G1|0/1", "."}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TLignes l(c.parPage_);
    ASSERT_TRUE(F::ConstruireLignes(c.classes, c.parPage, l));
    EXPECT_EQ(Ecrire(l), c.lignes);
  }
  TLignes vide(0);
  EXPECT_FALSE(F::ConstruireLignes({e_.c6A}, false, vide));
}

TEST_F(ImpressionGroupesDesClasses, AClassChosenWithItsPartPrintsOnceAndAHeadCountIsWhole) {
  TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  const TListeNumeros ancienne = s;
  Traces::InitialiserListe(s);
  for (const std::uint32_t i : {e_.c6A, e_.c6A + (e_.g1 << 16), e_.c5B}) Traces::AjouterEnFin(i, s);
  WinParametreUtilisateur::DefinirListeClassesDeployee(true);
  EXPECT_EQ(F::Classes(2), (std::vector<std::uint32_t>{e_.c5B, e_.c6A}));
  WinParametreUtilisateur::DefinirListeClassesDeployee(false);
  Traces::LibererListe(s);
  s = ancienne;
  ASSERT_TRUE(WinClasse::ModifierEffectifClasse(e_.c5B, 1234));
  TLignes l(40);
  ASSERT_TRUE(F::ConstruireLignes({e_.c5B}, false, l));
  EXPECT_EQ(l[4].Texte5, "1234");
}

TEST_F(ImpressionGroupesDesClasses, TheOptionIsKeptAndTheDisplayPathOpensThePrint) {
  {
    TFicheImpGroupeEtComposante f;
    EXPECT_FALSE(f.CheckBoxUneClasseParPage->isChecked());
    f.CheckBoxUneClasseParPage->setChecked(true);
    f.CheckBoxUneClasseParPageClick();
  }
  TFicheImpGroupeEtComposante g;
  EXPECT_TRUE(g.UneClasseParPage());
  WinImpression::Initialiser();
  F::Initialiser();
  const TDefFormImpression* e =
      WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("ZEM", "CLA", "GROUPE"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpGroupeEtComposante");
  WinImpression::Finaliser();
}

TEST_F(ImpressionGroupesDesClasses, ATableWithEachGroupsCellReadBackFromAPdf) {
  TFicheImpGroupeEtComposante f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("groupes.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  std::size_t depuis = 0;
  for (const char* texte : {"Liste des groupes des classes", "5B", "Groupe", "Composante", "Partition", "Eff",
                            "Latin", "24", "6A", "28", "Demi", "G1"}) {
    const std::size_t p = t.find(texte, depuis);
    ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
    depuis = p + 1;
  }
  // The group's cell spans its three lines: drawn over them, its name at the top.
  const std::vector<std::string> cellules = TextesDesCellules(report, 1);
  EXPECT_NE(std::find(cellules.begin(), cellules.end(), "Latin"), cellules.end());
  report.LibererBandes();
}

}  // namespace
}  // namespace ImpressionGroupes
}  // namespace zem::tests
