// The print of the pedagogical weights: where each class's block falls on
// its pages (after the previous class's blank row, on the next page when it
// does not fit, split with its header repeated when longer than a page, one
// class per page), where the legend of the limits lands, a page too short
// refused, the texts of a subject's row, the widths of the columns, and a
// first page read back from a PDF, from the weights display of a generated
// collège through its print command.

#include <gtest/gtest.h>

#include <QCheckBox>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "generateur/Generateur.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "model/relations/WinInfoPoids.h"
#include "print/PdfDeListe.h"
#include "print/lists/GarderPdf.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpRessourceMatierePoids.h"
#include "app/noyau/WinArborescence.h"
#include "print/plannings/WinImpression.h"
#include "solver/placement/poids/FicPoidsMa.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
// Named, not anonymous: the tests are compiled with their neighbours in one batch.
namespace impression_poids {

namespace F = FicImpRessourceMatierePoids;
using TLignes = TLignesImpression<TLigneImpPoids>;

// A class of n subjects S1, S2... of 60 minutes at weight 1.
F::TClasseImp Classe(const std::string& nom, int n) {
  F::TClasseImp c{nom, "12", false, {}};
  for (int i = 1; i <= n; ++i)
    c.Matieres.push_back({.Matiere = static_cast<std::uint32_t>(i), .Duree = 60, .PoidsTotal = 60,
                          .Poids = 2, .Code = "S" + std::to_string(i), .Libelle = "Sujet"});
  return c;
}

// The rows as letters, one per row: "0" a blank first header row, "N" the
// class's name, "M" its maximum, "T" the titles, "s" a subject, "." a
// trailer row, "1"/"2" the legend's two rows; pages split by "|".
std::string Plan(const TLignes& l) {
  std::string p;
  for (std::uint32_t i = 1; i <= l.Nombre(); ++i) {
    const TLigneImpPoids& r = l[i];
    if (i > 1 && l.DebutDePage(i)) p += '|';
    if (r.Legende == "Legende1") p += '1';
    else if (r.Legende == "Legende2") p += '2';
    else if (r.Genre >= 5) p += 's';
    else if (r.Genre >= 1) p += "0NMT"[r.Genre - 1];
    else p += '.';
  }
  return p;
}

// What every print keeps to: whole pages, no subject on a page's last two
// lines, the trailer kinds -1 and -2 on those lines and only there.
void VerifierPages(const TLignes& l) {
  const auto P = static_cast<std::uint32_t>(l.LignesParPage());
  ASSERT_EQ(l.Nombre() % P, 0u);
  for (std::uint32_t i = 1; i <= l.Nombre(); ++i) {
    const std::uint32_t ligne = (i - 1) % P + 1;
    const TLigneImpPoids& r = l[i];
    const auto L = static_cast<std::int32_t>(ligne), p = static_cast<std::int32_t>(P);
    if (r.Genre >= 5) {
      EXPECT_LE(L, p - 2) << i;
    } else if (r.Genre == -1 || r.Genre == -2) {
      EXPECT_EQ(L, p - 2 - r.Genre) << i;
    } else if (r.Genre < 1 && L > p - 2) {
      EXPECT_EQ(r.Genre, p - 2 - L) << i;
    }
  }
}

struct CasPlan {
  const char* nom;
  int lignesParPage;
  std::vector<int> matieres;  // the classes' numbers of subjects
  bool parPage;
  const char* plan;
};

TEST(ImpressionPoidsMatieres, EachClassBlockFallsWhereItFitsAndTheLegendFollows) {
  const CasPlan cas[] = {
      // The second block starts right after the first's blank row; the
      // legend two rows after the last subject, the page filled.
      {"fits after the blank row", 20, {3, 3}, false, "0NMTsss.0NMTsss..12."},
      // The second block does not fit in the 7 lines left: blank rows to
      // the page's end, the legend on the third and fourth after the first
      // class's last subject; the block on the next page.
      {"moves to the next page", 20, {8, 10}, false,
       "0NMTssssssss..12....|0NMTssssssssss..12.."},
      // Longer than a page: the last two lines blank, the four header rows
      // repeated at the top of the next page.
      {"split over two pages", 12, {10}, false, "0NMTssssss..|0NMTssss..12"},
      {"split at nine lines", 9, {7}, false, "0NMTsss..|0NMTsss..|0NMTs..12"},
      // One class per page, the legend as far as the lines allow: the last
      // subject on the fourth line from the bottom leaves the title only,
      // on the third neither.
      {"one per page, both legend rows", 10, {2}, true, "0NMTss..12"},
      {"one per page, title only", 10, {3}, true, "0NMTsss..1"},
      {"one per page, no legend", 10, {4}, true, "0NMTssss.."},
      {"one per page, each class its page", 10, {2, 4}, true, "0NMTss..12|0NMTssss.."},
      // A class without subject: nothing with one class per page; else its
      // header when it fits and blank rows to the page's end when last.
      {"no subject, one per page", 10, {0}, true, ""},
      // With no subject row yet the legend has no row to follow: none.
      {"no subject, last class", 10, {0}, false, "0NMT......"},
      // The last class's legend finds no line left on its page: none.
      {"no subject between classes", 20, {2, 0, 2}, false, "0NMTss.0NMT.0NMTss.."},
  };
  for (const CasPlan& c : cas) {
    std::vector<F::TClasseImp> classes;
    for (std::size_t i = 0; i < c.matieres.size(); ++i)
      classes.push_back(Classe("C" + std::to_string(i), c.matieres[i]));
    TLignes l(c.lignesParPage);
    ASSERT_TRUE(F::ConstruireLignes(l, classes, c.parPage)) << c.nom;
    EXPECT_EQ(Plan(l), c.plan) << c.nom;
    VerifierPages(l);
  }
}

TEST(ImpressionPoidsMatieres, AHeaderRowCarriesItsClassAndASubjectRowItsTexts) {
  F::TClasseImp c = Classe("6A", 2);
  c.HorsLimite = true;
  c.Matieres[0].Couleur = 0x00FF00;
  TLignes l(20);
  ASSERT_TRUE(F::ConstruireLignes(l, {c}, false));
  for (std::uint32_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(l[i].NomClasse, "6A") << i;
    EXPECT_EQ(l[i].MaximumClasse, "12") << i;
    EXPECT_TRUE(l[i].HorsLimite) << i;
  }
  EXPECT_EQ(l[5].Genre, 5);
  EXPECT_EQ(l[5].Code, "S1");
  EXPECT_EQ(l[5].Couleur, 0x00FF00);
  EXPECT_EQ(l[5].Niveau, "1");
  EXPECT_EQ(l[5].Total, "1");
  EXPECT_EQ(l[1].Couleur, 0xFFFFFF);
  EXPECT_TRUE(l[7].NomClasse.empty());
  EXPECT_EQ(l[7].Genre, F::GenreAutre);
}

// The fault mended: with fewer than nine lines a class longer than a page
// never got its header on the next page and its rows never ended.
TEST(ImpressionPoidsMatieres, APageOfFewerThanNineLinesIsRefusedBeforeAnyRow) {
  for (const int p : {0, 1, 8}) {
    TLignes l(p);
    EXPECT_FALSE(F::ConstruireLignes(l, {Classe("6A", 20)}, false)) << p;
    EXPECT_TRUE(l.Vide()) << p;
  }
  TLignes l(9);
  ASSERT_TRUE(F::ConstruireLignes(l, {Classe("6A", 20)}, false));
  VerifierPages(l);
}

// The fault mended: the legend's place was carried from one print to the
// next, so a second print whose first class has no subject put it wrong.
TEST(ImpressionPoidsMatieres, ASecondPrintPutsTheLegendWhereTheFirstDid) {
  // The first print's last subject row is its fifth: carried over, it would
  // put the second print's legend on its eighth and ninth rows.
  TLignes premiere(10), seconde(10);
  ASSERT_TRUE(F::ConstruireLignes(premiere, {Classe("6A", 1)}, false));
  ASSERT_EQ(Plan(premiere), "0NMTs..12.");
  ASSERT_TRUE(F::ConstruireLignes(seconde, {Classe("4C", 0)}, false));
  EXPECT_EQ(Plan(seconde), "0NMT......");
}

TEST(ImpressionPoidsMatieres, WeightAndTotalTexts) {
  struct Cas {
    TEnsemblePoids poids;
    std::int32_t duree;
    const char* niveau;
    const char* total;
  };
  for (const Cas& c : {Cas{1u << 3, 50, "3", "3"}, Cas{1u << 3, 60, "3", "3"}, Cas{1u << 1, 61, "1", "2"},
                       Cas{(1u << 1) | (1u << 4), 30, "XXX", "2"}, Cas{1u << 0, 90, "0", "0"},
                       Cas{1u << 10, 1, "10", "1"}}) {
    TPoidsMatiere m{.Duree = c.duree, .Poids = c.poids};
    EXPECT_EQ(F::TexteNiveau(c.poids), c.niveau) << c.duree;
    EXPECT_EQ(F::TexteTotal(m), c.total) << c.niveau << " " << c.duree;
  }
}

TEST(ImpressionPoidsMatieres, TheColumnsTakeTheFontsWidthsOrSharesOfANarrowPage) {
  struct Cas {
    double largeur, police;
    bool couleur;
    std::vector<double> attendu;
  };
  for (const Cas& c : {
           Cas{1980, 10, true, {80, 200, 750, 200, 200, 200, 350}},
           Cas{1980, 10, false, {0, 200, 750, 200, 200, 200, 430}},
           Cas{1000, 10, true, {80, 0.13 * 920, 0.48 * 920, 0.13 * 920, 0.13 * 920, 0.13 * 920, 0}},
           Cas{1000, 10, false, {0, 130, 480, 130, 130, 130, 0}},
       }) {
    const std::vector<double> v = F::Colonnes(c.largeur, c.police, c.couleur);
    ASSERT_EQ(v.size(), c.attendu.size());
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], c.attendu[i], 1e-6) << c.largeur << " " << i;
  }
}

TEST(ImpressionPoidsMatieres, OptionsAreTwoBytesAndAMissingRecordTakesTheDefaults) {
  EXPECT_EQ(F::OctetsOptions({true, false}), (std::vector<std::uint8_t>{1, 0}));
  const F::TOptions o = F::OptionsDOctets({});
  EXPECT_FALSE(o.ClasseParPage);
  EXPECT_TRUE(o.PeriodeDansLeTitre);
  const F::TOptions r = F::OptionsDOctets({1, 0});
  EXPECT_TRUE(r.ClasseParPage);
  EXPECT_FALSE(r.PeriodeDansLeTitre);
}

// The weights display over a generated collège, a print from it.
class ImpressionPoidsDuCollege : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 200, false, &erreur)) << erreur;
    WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
    fiche_ = std::make_unique<TFichePoidsMatieres>();
    fiche_->resize(900, 560);
    fiche_->Entrer();
    FicPoidsMa::FichePoidsMatieres = fiche_.get();
  }
  void TearDown() override {
    FicPoidsMa::FichePoidsMatieres = nullptr;
    fiche_.reset();
    if (table_) WinImpression::DetruireTableParametres();
    WinDomaine::PeriodeSelectionnee = 0;
    generateur::LibererCollege();
  }
  void Selectionner(const std::vector<int>& lignes) {
    fiche_->ListePoMaClasses->ViderSelection();
    for (const int l : lignes) fiche_->ListePoMaClasses->SelectionnerLigne(l);
    fiche_->ListePoMaClassesSurSelection();
  }
  generateur::TBaseGeneree base_;
  std::unique_ptr<TFichePoidsMatieres> fiche_;
  bool table_ = false;
};

TEST_F(ImpressionPoidsDuCollege, WithoutAClassSelectedTheFormGivesItsMessage) {
  TFicheImpRessourceMatierePoids f;
  EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("WinImpressionPourImprimerPoidsPedagogiques"));
}

TEST_F(ImpressionPoidsDuCollege, TheClassesAreTakenInTheirSelectionsOrderWithTheDisplaysSubjects) {
  Selectionner({3, 1});
  const std::vector<F::TClasseImp> classes = F::ClassesDuPoids(*fiche_);
  ASSERT_EQ(classes.size(), 2u);
  const auto& d = *fiche_->Donnees();
  for (std::size_t i = 0; i < 2; ++i) {
    const int rang = fiche_->ListePoMaClasses->LigneSelectionnee(static_cast<int>(i) + 1);
    EXPECT_EQ(classes[i].Nom, d.Classes()[static_cast<std::size_t>(rang - 1)].Nom);
    EXPECT_EQ(classes[i].Maximum, fiche_->TextePoidsClasse(rang));
    const auto attendues = d.MatieresDesClasses({d.Classes()[static_cast<std::size_t>(rang - 1)].Classe},
                                                d.ModeTri());
    ASSERT_EQ(classes[i].Matieres.size(), attendues.size());
    EXPECT_FALSE(attendues.empty());
    for (const TPoidsMatiere& m : classes[i].Matieres) EXPECT_GT(m.Duree, 0);
  }
}

TEST_F(ImpressionPoidsDuCollege, TheFirstPageShowsTheClassItsSubjectsAndTheLimits) {
  Selectionner({1});
  TFicheImpRessourceMatierePoids f;
  ASSERT_TRUE(f.MessageImpossible.empty());
  const F::TClasseImp classe = F::ClassesDuPoids(*fiche_).front();
  TQRVCLReport report;
  std::vector<std::string> enregistrement;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("poids.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  GarderPdf(pdf, "poids");
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  std::size_t depuis = 0;
  for (const std::string& texte :
       {std::string("des mati"), classe.Nom, std::string("maximum pour un"), classe.Maximum,
        std::string("Code"), std::string("Poids"), std::string("Total"), classe.Matieres.front().Code,
        std::string("Limites du poids"), std::string("Limite d'une matin")}) {
    const std::size_t p = t.find(texte, depuis);
    ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
    depuis = p + 1;
  }
  report.LibererBandes();
}

TEST_F(ImpressionPoidsDuCollege, TheClassMaximumIsRedWhereTheDisplayShowsItRedAndColoursGoInBlackAndWhite) {
  Selectionner({1});
  for (const bool couleur : {true, false}) {
    std::vector<F::TClasseImp> classes = F::ClassesDuPoids(*fiche_);
    classes.front().HorsLimite = true;
    classes.front().Matieres.front().Couleur = 0x0000FF;
    TQRVCLReport report;
    report.Couleur = couleur;
    const int n = F::Preparer(report, classes, F::LimitesDeLaBase(0), {});
    ASSERT_GT(n, 0);
    ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n), true));
    const std::string e = report.EnregistrementPage(1);
    const std::string maximum = Traduction::Traduire("FicImpRessourceMatierePoidsPedagogiqueMaximumPourUnEleve");
    bool maximumVu = false, fondRouge = false;
    std::size_t debut = 0;
    while (debut < e.size()) {
      std::size_t fin = e.find('\n', debut);
      if (fin == std::string::npos) fin = e.size();
      const std::string ligne = e.substr(debut, fin - debut);
      debut = fin + 1;
      if (ligne.find(maximum) != std::string::npos) {
        maximumVu = true;
        // Red on paper in colour, black in black and white.
        EXPECT_NE(ligne.find(couleur ? "#ff0000" : "#000000"), std::string::npos) << ligne;
      }
      if (ligne.rfind("fond", 0) == 0 && ligne.find("#ff0000") != std::string::npos) fondRouge = true;
    }
    EXPECT_TRUE(maximumVu) << e;
    // The subject's colour is painted only in colour.
    EXPECT_EQ(fondRouge, couleur) << e;
    report.LibererBandes();
  }
}

TEST_F(ImpressionPoidsDuCollege, SeveralPeriodsPutThePeriodAfterTheTitleOncePerPrint) {
  ASSERT_TRUE(WinPeriode::CreerPeriode("Stage", TypeDomaineHebdomadaire::Intervalle(20, 22),
                                       WinCalendrier::Unite().NumeroParDefaut()));
  ASSERT_GT(WinPeriode::NombreDePeriodes(), 1u);
  WinDomaine::PeriodeSelectionnee = 0;
  Selectionner({1});
  TFicheImpRessourceMatierePoids f;
  ASSERT_TRUE(f.CheckBoxPeriodeDansLeTitre->isChecked());
  const std::string attendu = Traduction::Traduire("FicImpRessourceMatierePoidsTitre") + " (" +
                              Traduction::Traduire("WinPeriodeAnneeComplete") + ")";
  // A second print takes the title as it was, not the first one's.
  for (int fois = 0; fois < 2; ++fois) {
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    EXPECT_EQ(report.TitrePage, attendu) << fois;
    report.LibererBandes();
  }
  f.CheckBoxPeriodeDansLeTitre->setChecked(false);
  f.CheckBoxPeriodeDansLeTitreClick();
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  EXPECT_EQ(report.TitrePage, Traduction::Traduire("FicImpRessourceMatierePoidsTitre"));
  report.LibererBandes();
}

TEST_F(ImpressionPoidsDuCollege, ThePrintCommandOfTheWeightsDisplayOpensThisPrint) {
  WinImpression::Initialiser();
  F::Initialiser();
  const TDefFormImpression* e =
      WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("ZEM", "MAT", "POIDS"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpRessourceMatierePoids");
  WinImpression::Finaliser();
}

}  // namespace impression_poids
}  // namespace zem::tests
