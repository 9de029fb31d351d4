// The print of the constraints between subjects class by class: where each
// class's block falls (never in the last four lines, a rule between blocks
// of a page, one class per page), a couple of two subjects on two lines
// never parted, the headings repeated with "(suite)", a class without
// constraint left out, the classes of each choice (a part's item standing
// for its class, once), a couple's lines as the base holds them, and a first
// page read back from a PDF.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/noyau/WinArborescence.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "print/PdfDeListe.h"
#include "print/lists/GarderPdf.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/EcoleListes.h"
#include "print/lists/FicImpRessourceClasseContraintes.h"
#include "print/plannings/WinImpression.h"
#include "store/Traces.h"
#include "support/DossierTemporaire.h"
#include "ui/courses/WinCntMatiere.h"

namespace zem::tests {
// Named, not anonymous: the tests are compiled with their neighbours in one batch.
namespace impression_contraintes_classes {

namespace F = FicImpRessourceClasseContraintes;
namespace CM = WinCntMatiere;
using TLignes = TLignesImpression<TLigneImpCntMa>;

// A class of couples: 'o' a subject with itself, 'p' two subjects.
F::TClasseImp Classe(const std::string& couples) {
  F::TClasseImp c{"Contraintes 6A", {}};
  for (const char k : couples) c.Couples.push_back({"A", k == 'o' ? "A" : "B", k == 'o', {}, false, "-", "-"});
  return c;
}

// "T" a title ("R" with its rule, "S" a repeated one), "0" and "1" the
// headings, "o" the only line of a couple, "a" and "b" its two lines, "." a
// blank row; pages split by "|".
std::string Plan(const TLignes& l) {
  std::string p;
  for (std::uint32_t i = 1; i <= l.Nombre(); ++i) {
    const TLigneImpCntMa& r = l[i];
    if (i > 1 && l.DebutDePage(i)) p += '|';
    switch (r.Genre) {
      case 2: p += r.TraitHaut ? 'R' : r.TitreCouple.find("(suite)") != std::string::npos ? 'S' : 'T'; break;
      case 0: p += '0'; break;
      case 1: p += '1'; break;
      case 3: p += "oab"[r.LigneCouple]; break;
      default: p += '.'; break;
    }
  }
  return p;
}

TEST(ImpressionContraintesClasses, BlocksFallWhereTheyFitAndATwoLineCoupleIsNeverParted) {
  struct Cas {
    const char* nom;
    int lignesParPage;
    std::vector<std::string> classes;
    bool parPage;
    const char* plan;
  };
  const Cas cas[] = {
      {"one line for a subject with itself, two otherwise", 20, {"op"}, false, "T.01oab"},
      {"a rule between blocks of a page", 20, {"p", "o"}, false, "T.01abR.01o"},
      {"a couple on the last line goes to the next page", 7, {"oop"}, false, "T.01oo.|S.01ab"},
      {"a page ended with couples to come", 7, {"oooo"}, false, "T.01ooo|S.01o"},
      // Five lines left: the block starts there, its title and headings
      // alone at the bottom of the page.
      {"started with five lines left", 10, {"o", "p"}, false, "T.01oR.01.|S.01ab"},
      {"four lines left", 10, {"oo", "o"}, false, "T.01oo....|T.01o"},
      {"one class per page", 8, {"o", "p"}, true, "T.01o...|T.01ab.."},
      {"a class without constraint has no block", 10, {"", "o"}, false, "T.01o"},
  };
  for (const Cas& c : cas) {
    std::vector<F::TClasseImp> classes;
    for (const std::string& k : c.classes) classes.push_back(Classe(k));
    TLignes l(c.lignesParPage);
    ASSERT_TRUE(F::ConstruireLignes(l, classes, c.parPage)) << c.nom;
    EXPECT_EQ(Plan(l), c.plan) << c.nom;
  }
  TLignes petite(6);
  EXPECT_FALSE(F::ConstruireLignes(petite, {Classe("o")}, false));
  EXPECT_TRUE(petite.Vide());
}

TEST(ImpressionContraintesClasses, ACoupleOfTwoSubjectsReadsBothWaysOnItsTwoLines) {
  F::TClasseImp c{"T", {{"Français", "Maths", false, {true, false, true, true}, false, "2h00", "-"}}};
  TLignes l(20);
  ASSERT_TRUE(F::ConstruireLignes(l, {c}, false));
  const TLigneImpCntMa &a = l[5], &b = l[6];
  EXPECT_EQ(a.Classe, "Français");
  EXPECT_EQ(a.Matiere2, "Maths");
  EXPECT_EQ(b.Classe, "Maths");
  EXPECT_EQ(b.Matiere2, "Français");
  EXPECT_TRUE(a.Marques[0]);
  EXPECT_TRUE(a.Marques[3]);
  EXPECT_FALSE(b.Marques[3]);
  EXPECT_FALSE(b.Marques[0]);
  EXPECT_EQ(a.MaxDemiJour, "2h00");
  EXPECT_TRUE(b.MaxDemiJour.empty());
  EXPECT_EQ(l[3].Classe, Traduction::Traduire("FicAffContrainteClasseMatiere1"));
  EXPECT_EQ(l[3].Matiere2, Traduction::Traduire("FicAffContrainteClasseMatiere2"));
}

class ImpressionContraintesDesClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
  }
  void TearDown() override {
    WinAffichage::ViderSelectionsListes();
    if (table_) WinImpression::DetruireTableParametres();
  }
  EcoleListes ecole_;
  bool table_ = false;
};

TEST_F(ImpressionContraintesDesClasses, EachChoiceGivesItsClassesAndAPartsItemItsClassOnce) {
  std::vector<std::uint32_t> tout = F::Classes(0);
  EXPECT_EQ(tout.size(), WinClasse::NombreDeClasses());
  for (std::size_t i = 1; i < tout.size(); ++i)
    EXPECT_LE(WinClasse::NomClasse(tout[i - 1]), WinClasse::NomClasse(tout[i]));
  const std::vector<std::uint32_t> extraites = F::Classes(1);
  for (const std::uint32_t k : {ecole_.c6A, ecole_.c5B, ecole_.c4C, ecole_.c3D})
    EXPECT_NE(std::find(extraites.begin(), extraites.end(), k), extraites.end());
  WinAffichage::ViderSelectionsListes();
  TListeNumeros& selection = WinAffichage::InfosListe(3).Selection;
  Traces::AjouterEnFin(ecole_.c5B, selection);
  // A part of 6A (its class in the low 16 bits), then 6A itself.
  Traces::AjouterEnFin(ecole_.c6A | (7u << 16), selection);
  Traces::AjouterEnFin(ecole_.c6A, selection);
  EXPECT_EQ(F::Classes(2), (std::vector<std::uint32_t>{ecole_.c5B, ecole_.c6A}));
  // A part's item alone prints its class.
  WinAffichage::ViderSelectionsListes();
  Traces::AjouterEnFin(ecole_.c6A | (7u << 16), WinAffichage::InfosListe(3).Selection);
  EXPECT_EQ(F::Classes(2), (std::vector<std::uint32_t>{ecole_.c6A}));
}

TEST_F(ImpressionContraintesDesClasses, AClassCouplesComeFromItsRulesAndThePageShowsThem) {
  const std::uint32_t fr = ecole_.Francais, ma = ecole_.Maths;
  CM::AjouterMatieres(fr, {ma});
  ASSERT_TRUE(CM::Basculer(ecole_.c5B, fr, ma, CM::ColSuccession21));
  ASSERT_TRUE(CM::DefinirMaximum(ecole_.c5B, ma, ma, CM::ColMaxJournee, 4));
  const F::TClasseImp c = F::Classe(ecole_.c5B);
  EXPECT_NE(c.Titre.find(WinClasse::NomClasse(ecole_.c5B)), std::string::npos);
  ASSERT_EQ(c.Couples.size(), 2u);
  const std::string lfr = WinMatiere::Unite().Valeur(fr, &TMatiere::Libelle);
  const std::string lma = WinMatiere::Unite().Valeur(ma, &TMatiere::Libelle);
  const F::TCoupleClasse& deux = c.Couples[0].UneMatiere ? c.Couples[1] : c.Couples[0];
  const F::TCoupleClasse& une = c.Couples[0].UneMatiere ? c.Couples[0] : c.Couples[1];
  // Maths then French forbidden: the direction of the line that reads it.
  if (deux.LibelleA == lfr) {
    EXPECT_TRUE(deux.SuccessionInverse);
    EXPECT_FALSE(deux.Marques[3]);
  } else {
    EXPECT_TRUE(deux.Marques[3]);
    EXPECT_FALSE(deux.SuccessionInverse);
  }
  EXPECT_EQ(une.LibelleA, lma);
  EXPECT_NE(une.MaxJour, "-");
  EXPECT_EQ(une.MaxDemiJour, "-");
  EXPECT_EQ(F::TexteMaximum(0), "-");
  EXPECT_EQ(F::TexteMaximum(999999), "");

  for (const bool couleur : {true, false}) {
    TQRVCLReport report;
    report.Couleur = couleur;
    const int n = F::Preparer(report, {c}, false);
    ASSERT_GT(n, 0);
    ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n), true));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("classes.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    GarderPdf(pdf, std::string("contraintes-classes-") + (couleur ? "couleur" : "nb"));
    const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
    std::size_t depuis = 0;
    for (const std::string& texte : {WinClasse::NomClasse(ecole_.c5B), std::string("Succ."), std::string("Mati")}) {
      const std::size_t p = t.find(texte, depuis);
      ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
      depuis = p + 1;
    }
    const std::vector<std::string> cellules = TextesDesCellules(report, 1);
    EXPECT_EQ(std::count(cellules.begin(), cellules.end(), "X"), couleur ? 0 : 1) << couleur;
    report.LibererBandes();
  }
}

TEST_F(ImpressionContraintesDesClasses, TheClassesConstraintsDisplayOpensThisPrint) {
  WinImpression::Initialiser();
  F::Initialiser();
  const TDefFormImpression* e =
      WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("ZEM", "CLA", "CONT"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpRessourceClasseContraintes");
  WinImpression::Finaliser();
}

}  // namespace impression_contraintes_classes
}  // namespace zem::tests
