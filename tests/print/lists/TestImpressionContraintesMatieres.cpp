// The print of the constraints between subjects: the couples each choice
// prints, a couple's classes and cells as the base holds them, where each
// block falls on its pages (never in the last four lines, a rule between
// blocks of a page, one couple per page, its headings repeated with
// "(suite)"), a page too short refused, the widths of the columns, and a
// first page read back from a PDF.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "print/lists/EcoleListes.h"
#include "print/PdfDeListe.h"
#include "print/lists/GarderPdf.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpRessourceMatiereContraintes.h"
#include "app/noyau/WinArborescence.h"
#include "print/plannings/WinImpression.h"
#include "store/Traces.h"
#include "support/DossierTemporaire.h"
#include "ui/courses/FicCntMa.h"
#include "app/noyau/WinAffichage.h"
#include "ui/courses/WinCntMatiere.h"

namespace zem::tests {
// Named, not anonymous: the tests are compiled with their neighbours in one batch.
namespace impression_contraintes_matieres {

namespace F = FicImpRessourceMatiereContraintes;
namespace CM = WinCntMatiere;
using TLignes = TLignesImpression<TLigneImpCntMa>;

F::TCoupleImp Couple(const std::string& titre, int classes) {
  F::TCoupleImp c{titre, {}};
  for (int i = 1; i <= classes; ++i) c.Classes.push_back({"C" + std::to_string(i), {}, 0, 0});
  return c;
}

// The rows as letters: "T" a couple's title ("R" with its top rule, "S" a
// repeated title), "0" the class heading, "1" the column titles, "c" a
// class, "." a blank row; pages split by "|".
std::string Plan(const TLignes& l) {
  std::string p;
  for (std::uint32_t i = 1; i <= l.Nombre(); ++i) {
    const TLigneImpCntMa& r = l[i];
    if (i > 1 && l.DebutDePage(i)) p += '|';
    switch (r.Genre) {
      case 2: p += r.TraitHaut ? 'R' : r.TitreCouple.find("(suite)") != std::string::npos ? 'S' : 'T'; break;
      case 0: p += '0'; break;
      case 1: p += '1'; break;
      case 3: p += 'c'; break;
      default: p += '.'; break;
    }
  }
  return p;
}

TEST(ImpressionContraintesMatieres, EachBlockStartsWhereFiveLinesAreLeftAndGoesOnUnderItsHeadings) {
  struct Cas {
    const char* nom;
    int lignesParPage;
    std::vector<int> classes;
    bool parPage;
    const char* plan;
  };
  const Cas cas[] = {
      {"two blocks on one page, a rule between", 20, {3, 2}, false, "T.01cccR.01cc"},
      // Four lines left: the next block starts the next page, no rule.
      {"four lines left", 10, {2, 1}, false, "T.01cc....|T.01c"},
      // Five lines left: the block starts there with its rule.
      {"five lines left", 10, {1, 1}, false, "T.01cR.01c"},
      {"a block going on", 8, {6}, false, "T.01cccc|S.01cc"},
      {"a block filling its page exactly", 8, {4, 1}, false, "T.01cccc|T.01c"},
      {"one couple per page", 10, {2, 1}, true, "T.01cc....|T.01c....."},
      {"no class", 10, {0}, false, "T.01"},
  };
  for (const Cas& c : cas) {
    std::vector<F::TCoupleImp> couples;
    for (const int n : c.classes) couples.push_back(Couple("Contraintes A / B", n));
    TLignes l(c.lignesParPage);
    ASSERT_TRUE(F::ConstruireLignes(l, couples, c.parPage)) << c.nom;
    EXPECT_EQ(Plan(l), c.plan) << c.nom;
  }
}

TEST(ImpressionContraintesMatieres, ARepeatedTitleSaysItGoesOnAndAPageOfFourLinesIsRefused) {
  TLignes l(6);
  ASSERT_TRUE(F::ConstruireLignes(l, {Couple(" Contraintes A ", 3)}, false));
  EXPECT_EQ(l[7].TitreCouple, "Contraintes A (suite)");
  EXPECT_EQ(l[1].TitreCouple, " Contraintes A ");
  EXPECT_TRUE(l[1].Gras);
  EXPECT_TRUE(l[3].Argent);
  EXPECT_FALSE(l[5].Argent);
  TLignes petite(4);
  EXPECT_FALSE(F::ConstruireLignes(petite, {Couple("A", 3)}, false));
  EXPECT_TRUE(petite.Vide());
}

TEST(ImpressionContraintesMatieres, TheClassColumnTakesTheLongestNameButNeverTheWholeNarrowPage) {
  struct Cas {
    double largeur, d, w;
    std::size_t nom;
    double classe, contrainte;
  };
  for (const Cas& c : {Cas{1980, 20, 40, 7, 162, 120}, Cas{1980, 20, 40, 20, 463, 120},
                       Cas{1980, 0.5, 0.2, 7, 4, 6}, Cas{800, 20, 40, 20, 100, 100},
                       Cas{900, 20, 40, 20, 116, 112}}) {
    const std::vector<double> v = F::Colonnes(c.largeur, c.d, c.w, c.nom);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_DOUBLE_EQ(v[0], c.classe) << c.largeur << " " << c.nom;
    for (std::size_t i = 1; i < 8; ++i) EXPECT_DOUBLE_EQ(v[i], c.contrainte) << c.largeur;
  }
}

TEST(ImpressionContraintesMatieres, TitlesAndMaxima) {
  EXPECT_EQ(F::TitreCouple("Maths", "Maths", true), "Contraintes Maths");
  EXPECT_EQ(F::TitreCouple("Maths", "Français", false), "Contraintes Maths / Français");
  EXPECT_EQ(F::TexteMaximum(0), "-");
  EXPECT_EQ(F::TexteMaximum(-1), "-");
  EXPECT_NE(F::TexteMaximum(2), "-");
}

class ImpressionContraintesDeLEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
  }
  void TearDown() override {
    if (table_) WinImpression::DetruireTableParametres();
  }
  EcoleListes ecole_;
  bool table_ = false;
};

TEST_F(ImpressionContraintesDeLEcole, ACoupleHasEveryClassInRecordOrderWithItsCells) {
  const std::uint32_t fr = ecole_.Francais, ma = ecole_.Maths;
  CM::AjouterMatieres(fr, {ma});
  ASSERT_TRUE(CM::Basculer(ecole_.c5B, fr, ma, CM::ColSuccession21));
  ASSERT_TRUE(CM::DefinirMaximum(ecole_.c3D, fr, ma, CM::ColMaxJournee, 4));
  const F::TCoupleImp c = F::Couple(fr, ma);
  EXPECT_EQ(c.Titre, "Contraintes " + std::string(WinMatiere::Unite().Valeur(fr, &TMatiere::Libelle)) + " / " +
                         std::string(WinMatiere::Unite().Valeur(ma, &TMatiere::Libelle)));
  std::vector<std::string> attendus;
  for (const std::uint32_t k : {ecole_.c6A, ecole_.c5B, ecole_.c4C, ecole_.c3D}) attendus.push_back(WinClasse::NomClasse(k));
  std::vector<std::string> noms;
  for (const auto& k : c.Classes) noms.push_back(k.Nom);
  EXPECT_EQ(noms, attendus);
  const auto de = [&](const char* nom) {
    return *std::find_if(c.Classes.begin(), c.Classes.end(), [&](const F::TClasseCouple& k) { return k.Nom == nom; });
  };
  // The same-day rule where no other rule replaced it; B then A only in
  // 5B, in the fifth mark.
  EXPECT_TRUE(de("6A").Marques[1]);
  EXPECT_TRUE(de("4C").Marques[1]);
  EXPECT_TRUE(de("5B").Marques[4]);
  EXPECT_FALSE(de("5B").Marques[3]);
  EXPECT_FALSE(de("6A").Marques[4]);
  EXPECT_EQ(de("3D").MaxJour, 4);
  EXPECT_EQ(de("6A").MaxJour, 0);
  // The couple of a subject with itself: one label.
  EXPECT_EQ(F::Couple(ma, ma).Titre, "Contraintes " + std::string(WinMatiere::Unite().Valeur(ma, &TMatiere::Libelle)));
}

TEST_F(ImpressionContraintesDeLEcole, EachChoiceGivesItsCouples) {
  const std::uint32_t fr = ecole_.Francais, ma = ecole_.Maths;
  CM::AjouterMatieres(fr, {ma, fr});
  using TC = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(F::Couples(2, fr, ma), (TC{{fr, ma}}));
  // Without a second subject the couple is not counted.
  EXPECT_TRUE(F::Couples(2, fr, 0).empty());
  const TC extraction = F::Couples(1, fr, ma);
  EXPECT_EQ(extraction.size(), 2u);
  for (const auto& [a, b] : extraction) EXPECT_EQ(a, fr);
  EXPECT_EQ(F::NombreCouples(1, 0, 0), 0u);
}

TEST_F(ImpressionContraintesDeLEcole, TheFirstPageShowsTheCoupleItsClassesCrossesAndMaxima) {
  const std::uint32_t fr = ecole_.Francais, ma = ecole_.Maths;
  CM::AjouterMatieres(fr, {ma});
  ASSERT_TRUE(CM::DefinirMaximum(ecole_.c3D, fr, ma, CM::ColMaxJournee, 4));
  for (const bool couleur : {true, false}) {
    TQRVCLReport report;
    report.Couleur = couleur;
    const int n = F::Preparer(report, {F::Couple(fr, ma)}, false);
    ASSERT_GT(n, 0);
    ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n), true));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("contraintes.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    GarderPdf(pdf, std::string("contraintes-matieres-") + (couleur ? "couleur" : "nb"));
    const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
    std::size_t depuis = 0;
    for (const std::string& texte : {std::string("Contraintes"), std::string(" / "), std::string("Incompatibilit"),
                                    std::string("Max. horaire"), std::string("Classe"),
                                    WinClasse::NomClasse(ecole_.c6A), WinClasse::NomClasse(ecole_.c3D)}) {
      const std::size_t p = t.find(texte, depuis);
      ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
      depuis = p + 1;
    }
    // The marks: crosses in colour, "X" in black and white (the same day
    // in every class but 3D, whose daily maximum replaced it).
    const std::vector<std::string> cellules = TextesDesCellules(report, 1);
    EXPECT_EQ(std::count(cellules.begin(), cellules.end(), "X"), couleur ? 0 : 3) << couleur;
    EXPECT_NE(std::find(cellules.begin(), cellules.end(), "-"), cellules.end());
    report.LibererBandes();
  }
}

TEST_F(ImpressionContraintesDeLEcole, FromTheDisplayEachChoicePrintsItsCouples) {
  const std::uint32_t fr = ecole_.Francais, ma = ecole_.Maths;
  CM::AjouterMatieres(fr, {ma, fr});
  WinAffichage::ViderSelectionsListes();
  Traces::AjouterEnFin(fr, WinAffichage::InfosListe(1).Selection);
  TFicheContraintesMatiere affichage;
  affichage.Entrer();
  ASSERT_EQ(affichage.MatiereA(), fr);
  FicCntMa::MatiereB = ma;
  struct Cas {
    void (TXeSkinImprimante::*cocher)(bool);
    std::size_t blocs;
  };
  for (const Cas& c : {Cas{&TXeSkinImprimante::CocherSelection, 1}, Cas{&TXeSkinImprimante::CocherExtraction, 2}}) {
    TFicheImpRessourceMatiereContraintes f;
    ASSERT_TRUE(f.MessageImpossible.empty());
    (f.Imprimante->*c.cocher)(true);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("choix.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    const std::string t = TexteDePagePdf(pdf, 1);
    std::size_t blocs = 0;
    for (std::size_t p = t.find("Contraintes "); p != std::string::npos; p = t.find("Contraintes ", p + 1)) ++blocs;
    EXPECT_EQ(blocs, c.blocs) << t;
    report.LibererBandes();
  }
  affichage.Sortir();
  WinAffichage::ViderSelectionsListes();
}

TEST_F(ImpressionContraintesDeLEcole, WithoutASubjectChosenTheFormGivesItsMessageAndTheDisplayOpensIt) {
  TFicheImpRessourceMatiereContraintes f;
  EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("WinImpressionPourImprimerContraintesMatieres"));
  WinImpression::Initialiser();
  F::Initialiser();
  const TDefFormImpression* e =
      WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("ZEM", "MAT", "CONT"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpRessourceMatiereContraintes");
  WinImpression::Finaliser();
}

}  // namespace impression_contraintes_matieres
}  // namespace zem::tests
