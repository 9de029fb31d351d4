// The prints of the services of the classes and of the teachers: the rules
// of the page breaks, the lines copied from the display's visible rows (kinds,
// cells, page breaks, the totals line), the refusal when a page holds no
// line, the columns chosen by the options, the options kept in the print's
// settings across a restart, and a page drawn on the report's recording
// canvas against its golden record.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QImage>

#include "features/services/WinAffService.h"
#include "features/services/WinServi.h"
#include "features/services/impressions/FicImpServiceClasse.h"
#include "features/services/impressions/FicImpServiceProfesseur.h"
#include "features/services/impressions/WinImpService.h"
#include "framework/Registre.h"
#include "print/plannings/WinImpression.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "print/PdfDeListe.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace S = WinServi;
namespace I = WinImpService;

// The grids' school with four extracted courses in the period.
struct EcoleImpressions : EcoleGrilles {
  EcoleImpressions() {
    for (const std::uint32_t c :
         {Cours(Maths, 2, AB, {{0, Dupont}, {2, c6A}}), Cours(Francais, 2, AB, {{0, Martin}, {2, c6A}}),
          Cours(Francais, 2, AB, {{0, Bernard}, {2, c5B}}), Cours(Maths, 1, AB, {{0, Dupont}, {3, g1}})}) {
      EXPECT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
  }
};

class ImpressionsServices : public ::testing::Test {
 protected:
  void SetUp() override { reponses_.ReponseParDefaut(mrOk); }
  void TearDown() override {
    S::LibererLignesServices();
    S::ModeClasses = false;
    S::NiveauxDeploiement = {1, 1};
  }
  static void Calculer(bool classes, int niveau) {
    S::ModeClasses = classes;
    S::CreerLignesServices();
    S::CalculerServices();
    S::DeployerAuNiveau(niveau);
  }
  // The lines as "kind:cell1/cell2/cell3" ("-" a blank line), with "^" for
  // the top-of-page mark and "$" for the end of a block.
  static std::vector<std::string> Decrire(const I::TLignesService& lignes) {
    std::vector<std::string> v;
    for (std::uint32_t n = 1; n <= lignes.Nombre(); ++n) {
      const I::TLigneService& l = lignes[n];
      if (l.Blanc) {
        v.push_back("-");
        continue;
      }
      std::string t = std::to_string(l.Genre) + ":" + l.Texte(1) + "/" + l.Texte(2) + "/" + l.Texte(3);
      if (l.HautDePage) t += "^";
      if (l.FinDeBloc) t += "$";
      v.push_back(t);
    }
    return v;
  }
  ReponsesScriptees reponses_;
  EcoleImpressions ecole_;
};

TEST(LignesImpression, PageBreaksFollowTheLinesLeftOnThePage) {
  struct Cas {
    std::uint32_t derniere;
    int parPage, n;
    bool saut;
    std::uint32_t completer;
  };
  for (const Cas c : {Cas{0, 10, 0, false, 0},   // an empty store never breaks
                      Cas{10, 10, 0, true, 0},   // a full page
                      Cas{20, 10, 5, true, 0},
                      Cas{3, 10, 6, false, 7},   // 7 lines left for 6
                      Cas{3, 10, 7, true, 7},    // at most 7 left: break
                      Cas{9, 10, 0, false, 1},
                      Cas{9, 10, 1, true, 1},
                      Cas{5, 1, 0, true, 0},     // a page of one line
                      Cas{5, 0, 3, false, 0}}) {  // no line a page: nothing to do
    SCOPED_TRACE(std::to_string(c.derniere) + " " + std::to_string(c.parPage) + " " +
                 std::to_string(c.n));
    EXPECT_EQ(LignesImpression::SautNecessaire(c.derniere, c.parPage, c.n), c.saut);
    EXPECT_EQ(LignesImpression::LignesACompleter(c.derniere, c.parPage), c.completer);
  }
  EXPECT_TRUE(LignesImpression::DebutDePage(1, 4));
  EXPECT_TRUE(LignesImpression::DebutDePage(5, 4));
  EXPECT_FALSE(LignesImpression::DebutDePage(4, 4));
  EXPECT_TRUE(LignesImpression::FinDePage(8, 4));
  EXPECT_TRUE(LignesImpression::DebutDePage(3, 1));
  EXPECT_FALSE(LignesImpression::DebutDePage(3, 0));
}

TEST_F(ImpressionsServices, TheClassesLinesFollowTheVisibleRowsWithTheirPageBreaks) {
  Calculer(true, 3);
  I::TOptionsClasses parClasse;
  parClasse.UnePageParClasse = true;
  struct Cas {
    int parPage;
    bool unePageParClasse;
    std::vector<std::string> lignes;
  };
  const std::string f = "Français", m = "Mathématiques";
  const auto avec = [](std::vector<std::string> v, const std::vector<std::string>& suite) {
    v.insert(v.end(), suite.begin(), suite.end());
    return v;
  };
  const std::vector<Cas> cas = {
      // Every row in the display's order, the last closing the block.
      {100, false, avec({"1:5B//^", "3:5B//" + f, "4:5B//" + f},
                        {"1:6A//", "3:6A//" + f, "4:6A//" + f, "3:6A//" + m, "4:6A//" + m,
                         "2:6A/G1/", "3:6A/G1/" + m, "4:6A/G1/" + m + "$"})},
      // A class per page: 5B closed and its page filled; 6A runs over a
      // page, its course row at the top of the second page marked.
      {4, true, avec({"1:5B//^", "3:5B//" + f, "4:5B//" + f + "$", "-"},
                     {"1:6A//^", "3:6A//" + f, "4:6A//" + f, "3:6A//" + m, "4:6A//" + m + "^",
                      "2:6A/G1/", "3:6A/G1/" + m, "4:6A/G1/" + m + "$"})},
      // 5B ends exactly at the bottom of its page: no blank page after it.
      {3, true, avec({"1:5B//^", "3:5B//" + f, "4:5B//" + f + "$"},
                     {"1:6A//^", "3:6A//" + f, "4:6A//" + f, "3:6A//" + m + "^", "4:6A//" + m,
                      "2:6A/G1/", "3:6A/G1/" + m + "^", "4:6A/G1/" + m + "$"})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.parPage);
    I::TLignesService lignes(c.parPage);
    ASSERT_TRUE(I::ConstruireLignesClasses(c.unePageParClasse ? parClasse : I::TOptionsClasses{},
                                           XeConstantes::JeuCouleurs(0), lignes));
    EXPECT_EQ(Decrire(lignes), c.lignes);
  }
  // The colours and fonts of the kinds: a class row in colour 4 and bold, a
  // subject row white then colour 2, a course row white and plain.
  I::TLignesService lignes(100);
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  ASSERT_TRUE(I::ConstruireLignesClasses({}, jeu, lignes));
  EXPECT_EQ(lignes[1].Fond(9), jeu.Couleurs[4]);
  EXPECT_TRUE(lignes[1].EstGras(1));
  EXPECT_EQ(lignes[2].Fond(2), I::Blanc);
  EXPECT_EQ(lignes[2].Fond(3), jeu.Couleurs[2]);
  EXPECT_TRUE(lignes[2].EstGras(3));
  EXPECT_EQ(lignes[3].Fond(3), I::Blanc);
  EXPECT_FALSE(lignes[3].EstGras(3));
  EXPECT_FALSE(lignes[3].EstItalique(3));
  EXPECT_EQ(lignes[3].Texte(4), "Bernard Léa");
}

TEST_F(ImpressionsServices, TheTeachersLinesBreakByDisciplineOrTeacherOrEndWithTheTotals) {
  Calculer(false, 4);
  I::TOptionsProfesseurs parProfesseur, parDiscipline;
  parProfesseur.UnePageParProfesseur = true;
  parDiscipline.UnePageParDiscipline = true;
  const std::string d = "Sans discipline", f = "/Français", m = "/Mathématiques";
  const std::string b = d + "/Bernard Léa", du = d + "/Dupont Léa", ma = d + "/Martin Léa";
  struct Cas {
    I::TOptionsProfesseurs options;
    bool noirEtBlanc;
    std::vector<std::string> lignes;
  };
  const std::vector<std::string> rangees = {
      "1:" + d + "//^", "2:" + b + "/", "3:" + b + f, "4:" + b + f, "2:" + du + "/", "3:" + du + m,
      "4:" + du + m + "^", "3:" + du + m, "4:" + du + m, "2:" + ma + "/", "3:" + ma + f,
      "4:" + ma + f};
  const auto avec = [](std::vector<std::string> v, const std::vector<std::string>& suite) {
    v.insert(v.end(), suite.begin(), suite.end());
    return v;
  };
  std::vector<std::string> parDisc = rangees;
  parDisc.back() += "$";
  const std::vector<Cas> cas = {
      // No per-page option: the rows, then the totals, labelled in black
      // and white only.
      {{}, false, avec(rangees, {"1://^"})},
      {{}, true, avec(rangees, {"1:Total//^"})},
      // A teacher per page, each page beginning with his discipline's line;
      // Dupont fills his page exactly: Martin follows on the next one.
      {parProfesseur, false,
       {"1:" + d + "//", "2:" + b + "/", "3:" + b + f, "4:" + b + f + "$", "-", "-",
        "1:" + d + "//", "2:" + du + "/", "3:" + du + m, "4:" + du + m, "3:" + du + m,
        "4:" + du + m + "$", "1:" + d + "//", "2:" + ma + "/", "3:" + ma + f, "4:" + ma + f + "$"}},
      // One discipline: no break, no totals.
      {parDiscipline, false, parDisc},
  };
  for (const Cas& c : cas) {
    I::TLignesService lignes(6);
    ASSERT_TRUE(I::ConstruireLignesProfesseurs(c.options, c.noirEtBlanc,
                                               XeConstantes::JeuCouleurs(0), lignes));
    EXPECT_EQ(Decrire(lignes), c.lignes);
  }
  // The totals line: silver up to the alternation, colour 5 with a white
  // bold font after.
  I::TLignesService lignes(60);
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  ASSERT_TRUE(I::ConstruireLignesProfesseurs({}, true, jeu, lignes));
  const I::TLigneService& t = lignes.Derniere();
  EXPECT_EQ(t.Fond(6), I::Argent);
  EXPECT_EQ(t.Fond(7), jeu.Couleurs[5]);
  EXPECT_EQ(t.Police(8), I::Blanc);
  EXPECT_TRUE(t.EstGras(8));
  EXPECT_EQ(t.Texte(8), WinAffService::TexteTotalDureesEnseignees());
}

// Without the guard, a page holding no line made the build divide by zero.
TEST_F(ImpressionsServices, APageOfNoLineBuildsNothingAndSaysWhy) {
  Calculer(true, 3);
  I::TLignesService lignes(0);
  EXPECT_FALSE(I::ConstruireLignesClasses({}, XeConstantes::JeuCouleurs(0), lignes));
  EXPECT_FALSE(I::ConstruireLignesProfesseurs({}, false, XeConstantes::JeuCouleurs(0), lignes));
  EXPECT_EQ(lignes.Nombre(), 0u);
  for (const bool classes : {true, false}) {
    SCOPED_TRACE(classes);
    Calculer(classes, 3);
    TQRVCLReport report;
    report.TaillePolice = 400;
    const std::size_t avant = reponses_.MessagesAffiches().size();
    const int n = classes ? FicImpServiceClasse::PreparerLignes(report, {})
                          : FicImpServiceProfesseur::PreparerLignes(report, {});
    EXPECT_EQ(n, -1);
    ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              Traduction::Traduire("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
  }
}

TEST_F(ImpressionsServices, TheColumnsAreThoseTheOptionsChooseAndShareTheWidth) {
  I::TOptionsClasses aucune;
  aucune.Modalite = aucune.CoursAvec = aucune.Alternance = aucune.DureeEnseignee =
      aucune.DureePonderee = false;
  struct Cas {
    std::vector<I::TColonne> colonnes;
    std::vector<int> cellules;
    int total;
  };
  const auto cellules = [](const std::vector<I::TColonne>& v) {
    std::vector<int> c;
    for (const I::TColonne& x : v) c.push_back(x.Cellule);
    return c;
  };
  const auto total = [](const std::vector<I::TColonne>& v) {
    int t = 0;
    for (const I::TColonne& x : v) t += x.Largeur;
    return t;
  };
  I::TOptionsProfesseurs sansBesoins;
  sansBesoins.Besoins = sansBesoins.Modalite = false;
  for (const Cas& c : {Cas{I::ColonnesClasses({}), {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1550},
                       Cas{I::ColonnesClasses(aucune), {1, 2, 3, 4}, 800},
                       Cas{I::ColonnesProfesseurs({}, false), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 1950},
                       Cas{I::ColonnesProfesseurs({}, true), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 2100},
                       Cas{I::ColonnesProfesseurs(sansBesoins, true), {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}, 1700}}) {
    EXPECT_EQ(cellules(c.colonnes), c.cellules);
    EXPECT_EQ(total(c.colonnes), c.total);
  }
  // With every option off, four columns share the whole width.
  Calculer(true, 3);
  TQRVCLReport report;
  ASSERT_GT(FicImpServiceClasse::PreparerLignes(report, aucune), 0);
  ASSERT_TRUE(report.Preparer(4));
  report.Enregistreur = [](const std::string&) {};
  const QImage page = report.PageEnImage(1, 50);
  EXPECT_FALSE(page.isNull());
}

TEST_F(ImpressionsServices, TheOptionsAreKeptInTheirBytesAcrossARestart) {
  DossierTemporaire dossier;
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  WinImpression::CreerTableParametres();  // no print saved yet, as in a new base
  Calculer(true, 3);
  {
    TFicheImpServiceClasse f;
    EXPECT_FALSE(f.UnePageParClasse->isChecked());
    EXPECT_TRUE(f.colHEff->isChecked());
    f.UnePageParClasse->setChecked(true);
    f.colCoursAvec->setChecked(false);
  }
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(4030100);
  ASSERT_TRUE(p.has_value());
  const std::vector<std::uint8_t> octets(p->Octets.begin() + 1004, p->Octets.begin() + 1010);
  EXPECT_EQ(octets, (std::vector<std::uint8_t>{1, 1, 1, 0, 1, 1}));
  // The program started again: the settings file read anew.
  Registre::Finaliser();
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  {
    TFicheImpServiceClasse f;
    EXPECT_TRUE(f.UnePageParClasse->isChecked());
    EXPECT_FALSE(f.colCoursAvec->isChecked());
    EXPECT_TRUE(f.colModalite->isChecked());
  }
  Calculer(false, 4);
  {
    TFicheImpServiceProfesseur f;
    f.UnePageParDiscipline->setChecked(true);
    f.UnePageParProfesseur->setChecked(true);
    EXPECT_FALSE(f.UnePageParDiscipline->isChecked());
    f.colAHE->setChecked(false);
  }
  {
    TFicheImpServiceProfesseur f;
    EXPECT_TRUE(f.UnePageParProfesseur->isChecked());
    EXPECT_FALSE(f.UnePageParDiscipline->isChecked());
    EXPECT_FALSE(f.colAHE->isChecked());
  }
  // At level 1 (discipline rows only) a teacher's page is impossible.
  S::DeployerAuNiveau(1);
  {
    TFicheImpServiceProfesseur f;
    EXPECT_FALSE(f.UnePageParProfesseur->isChecked());
    EXPECT_FALSE(f.UnePageParProfesseur->isEnabled());
  }
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

// Nothing to print: the form does not open and says why; something: its
// report goes to a PDF file, one class a page when asked.
TEST_F(ImpressionsServices, WithNoRowTheFormSaysWhyElseItsPagesGoToAPdfFile) {
  S::CreerLignesServices();
  ASSERT_EQ(S::NombreLignesVisibles(), 0u);
  {
    TFicheImpServiceClasse f;
    EXPECT_FALSE(f.ExecuterEtLancer());
    ASSERT_FALSE(reponses_.MessagesAffiches().empty());
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              Traduction::Traduire("WinImpressionAucuneDonneeAImprimer"));
    EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "Impression impossible");
  }
  Calculer(true, 3);
  DossierTemporaire dossier;
  I::TOptionsClasses parClasse;
  parClasse.UnePageParClasse = true;
  TQRVCLReport report;
  ASSERT_TRUE(report.Preparer(FicImpServiceClasse::PreparerLignes(report, parClasse)));
  EXPECT_EQ(static_cast<int>(report.NombrePages), 2);
  const std::string pdf = dossier.fichier("services.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  std::ifstream lu(pdf, std::ios::binary);
  const std::string contenu((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  EXPECT_EQ(contenu.substr(0, 5), "%PDF-");
}

// The first page of each print drawn on the recording canvas, against its
// golden record (ZEM_REGENERER=1 writes the records anew).
TEST_F(ImpressionsServices, TheFirstPageMatchesItsGoldenRecord) {
  for (const bool classes : {true, false}) {
    SCOPED_TRACE(classes);
    Calculer(classes, classes ? 3 : 4);
    TQRVCLReport report;
    const int n = classes ? FicImpServiceClasse::PreparerLignes(report, {})
                          : FicImpServiceProfesseur::PreparerLignes(report, {});
    ASSERT_TRUE(report.Preparer(n));
    ComparerAuTexteDore(report.EnregistrementPage(1), classes ? "services-classes.txt" : "services-professeurs.txt");
    VerifierPdfDeListe(report);
  }
}

}  // namespace
}  // namespace zem::tests
