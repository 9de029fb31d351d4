// The teachers' service statements: the lines of a teacher as the options
// make them, each teacher from a new page, nothing built when a page holds
// no line; two statements drawn as two pages; the options kept in the print
// settings of their number; the statements built under the wait window.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Registre.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/Patience.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/teachers/FicImpVSProfesseurFicheIdent.h"
#include "ui/resources/teachers/WinImpVSProfesseurFicheIdent.h"

namespace zem::tests {
namespace {

namespace W = WinImpVSProfesseurFicheIdent;

// The kinds in the order of the lines, without the blank ones, so that two neighbours here may
// have blank lines between them in the statement.
std::vector<int> Genres(const std::vector<W::TLigneEtatService>& lignes) {
  std::vector<int> g;
  for (const W::TLigneEtatService& l : lignes)
    if (l.Genre != W::GenreBlanc) g.push_back(l.Genre);
  return g;
}

bool A(const std::vector<int>& g, int genre) { return std::find(g.begin(), g.end(), genre) != g.end(); }

// Goes through the byte form of the options, eleven bytes all at 1 or all at 0, so no option has
// to be named.
W::TOptions Toutes(bool oui) {
  W::TOptions o;
  std::array<std::uint8_t, 11> b{};
  b.fill(oui ? 1 : 0);
  return W::TOptions::DeOctets(b);
}

TEST(EtatService, TheOptionsChooseTheLinesAndTheFrames) {
  EcoleGrilles e;
  // The one course of the teacher, which gives the single row of kind 31 counted below.
  e.Cours(e.Francais, 2, AB, {{0, e.Dupont}, {2, e.c6A}});
  struct Cas {
    const char* nom;
    bool options;
    std::vector<int> presents, absents;
    int cadreEnseignant, cadrePoste;
  };
  // The six kinds wanted with the options on are the very ones that must vanish with them off. The
  // frames shrink along with them, from 14 and 6 lines to 10 and 4.
  const Cas cas[] = {
      {"every option on", true, {8, 23, 9, 24, 15, 30}, {}, 14, 6},
      {"every option off", false, {0, 1, 4, 19, 6, 21, 13, 28, 16, 31, 32, 17, 34, 18, 35, 3},
       {8, 23, 9, 24, 15, 30}, 10, 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    W::TContexte contexte;
    contexte.Options = Toutes(c.options);
    std::vector<W::TLigneEtatService> lignes;
    // Adds one teacher's lines without any page size, unlike ConstruireLignes, which needs one.
    W::AjouterLignesProfesseur(e.Dupont, contexte, lignes);
    const std::vector<int> g = Genres(lignes);
    for (int k : c.presents) EXPECT_TRUE(A(g, k)) << k;
    for (int k : c.absents) EXPECT_FALSE(A(g, k)) << k;
    EXPECT_EQ(W::LignesCadreEnseignant(contexte.Options), c.cadreEnseignant);
    EXPECT_EQ(W::LignesCadrePoste(contexte.Options), c.cadrePoste);
    // One teaching row; no activity, yet its header and its total.
    EXPECT_EQ(std::count(g.begin(), g.end(), 31), 1);
    // Kind 17 is the header of the activities and 34 their total: being neighbours once blanks are
    // dropped, they have no activity row between them.
    const auto acp = std::find(g.begin(), g.end(), 17);
    ASSERT_NE(acp, g.end());
    EXPECT_EQ(*(acp + 1), 34);
    EXPECT_EQ(lignes.front().Cellule(1), "ÉTAT DES SERVICES DE Léa Dupont");
  }
}

TEST(EtatService, EachTeacherStartsANewPageAndNoPageBuildsNothing) {
  EcoleGrilles e;
  W::TContexte contexte;
  contexte.Options = Toutes(true);
  std::vector<W::TLigneEtatService> lignes;
  // The context still has its initial number of lines per page, so the call fails and must leave
  // the list empty.
  EXPECT_FALSE(W::ConstruireLignes({e.Dupont, e.Martin}, contexte, lignes));
  EXPECT_TRUE(lignes.empty());
  // Each statement is filled up to whole pages: two teachers of 70 lines give 140, and the second
  // title falls at index 70.
  contexte.LignesParPage = 70;
  ASSERT_TRUE(W::ConstruireLignes({e.Dupont, e.Martin}, contexte, lignes));
  ASSERT_EQ(lignes.size(), 140u);
  EXPECT_EQ(lignes[0].Genre, 0);
  EXPECT_EQ(lignes[70].Genre, 0);
  EXPECT_EQ(lignes[70].Cellule(1), "ÉTAT DES SERVICES DE Léa Martin");
  // The numbering starts at 1 and runs on across the teachers: the line at index 70 is number 71.
  for (std::size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].Numero, i + 1);
}

TEST(EtatService, TwoStatementsDrawnOnTwoPages) {
  EcoleGrilles e;
  e.Cours(e.Francais, 2, AB, {{0, e.Dupont}, {2, e.c6A}});
  // The two calls that follow act on the current teacher, so the move to Dupont comes first.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Dupont));
  ASSERT_TRUE(WinInfosProfesseur::AccederInfosProfesseurCourant());
  ASSERT_TRUE(WinInfosProfesseur::ModifierNumeroTel2InfosProfesseurCourant("06 12 34 56 78"));
  TQRVCLReport report;
  W::TContexte contexte;
  contexte.Options = Toutes(true);
  // The page size comes from the report itself and must be known before the lines are built, since
  // it decides where the second teacher starts.
  report.CalculerLignesParPage();
  contexte.LignesParPage = report.LignesParPage;
  std::vector<W::TLigneEtatService> lignes;
  ASSERT_TRUE(W::ConstruireLignes({e.Dupont, e.Martin}, contexte, lignes));
  // The report is laid out with the same options that built the lines; the frames' heights depend
  // on them.
  FicImpVSProfesseurFicheIdent::PreparerReport(report, lignes, contexte.Options);
  ASSERT_TRUE(report.Preparer(static_cast<int>(lignes.size())));
  ASSERT_EQ(static_cast<int>(report.NombrePages), 2);
  VerifierPdfDeListe(report);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const QImage image = report.PageEnImage(page, 100);
    // The title at the top of each page; frames further down.
    int titre = 0, cadres = 0;
    // Counts the dark pixels, grey below 128, over the full width of a band near the top.
    for (int y = 40; y < 80; ++y)
      for (int x = 0; x < image.width(); ++x) titre += qGray(image.pixel(x, y)) < 128;
    // Follows a single column downwards, where horizontal strokes of the frames show as dark
    // pixels. Both thresholds are minimums, as the exact counts vary with the fonts.
    for (int y = 100; y < 600; ++y) cadres += qGray(image.pixel(100, y)) < 128;
    EXPECT_GT(titre, 100);
    EXPECT_GT(cadres, 3);
  }
}

TEST(EtatService, TheOptionsAreKeptInThePrintSettings) {
  EcoleGrilles e;
  DossierTemporaire dossier;
  // Set before Initialiser, so the settings are read and written in the temporary folder.
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Dupont));
  // Gives the teacher a diploma, whose option must then be on by default, while the first
  // telephone stays off.
  ASSERT_TRUE(WinProfesseur::ModifierDiplomeProfesseurCourant("Agrégation"));
  // None kept: the defaults taken on the teacher.
  const W::TOptions d = FicImpVSProfesseurFicheIdent::OptionsEnregistrees(e.Dupont);
  EXPECT_TRUE(d.Diplome);
  EXPECT_TRUE(d.Signature);
  EXPECT_FALSE(d.Telephone1);
  // With no teacher to look at, the options are those of a newly made TOptions.
  EXPECT_EQ(FicImpVSProfesseurFicheIdent::OptionsEnregistrees(0), W::TOptions{});
  W::TOptions o;
  o.Telephone2 = o.Complement = true;
  FicImpVSProfesseurFicheIdent::EnregistrerOptions(o);
  // Once options are kept they replace the defaults taken on the teacher, so the whole set must
  // equal the one saved.
  EXPECT_EQ(FicImpVSProfesseurFicheIdent::OptionsEnregistrees(e.Dupont), o);
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

// The print form builds the statements of the teachers chosen under the
// wait window, one page each; a wait window that runs nothing leaves nothing
// to print.
TEST(EtatService, TheStatementsAreBuiltUnderTheWaitWindow) {
  EcoleGrilles e;
  DossierTemporaire dossier;
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  std::vector<std::string> messages;
  // Read by the wait procedure at each call, so the test can switch the work off between two
  // preparations.
  bool travailler = true;
  // The scripted procedure records the message whether or not it runs the work. The previous one
  // is returned here and put back at the end, since the new one refers to locals of this test.
  const Patience::TProcPatience avant = Patience::DefinirProcPatience(
      [&](const std::string& message, const Patience::TProcedure& travail) {
        messages.push_back(message);
        if (travailler) travail();
      });
  {
    // The inner block destroys the form and its reports before the wait procedure and the settings
    // are taken down.
    TFicheimpVSProfesseurFicheIdent f;
    // Counted from the form itself, so the expected number of pages follows the teachers of the
    // school.
    const std::size_t professeurs = f.ProfesseursAImprimer().size();
    ASSERT_GE(professeurs, 2u);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerImpression(report));
    EXPECT_EQ(messages, std::vector<std::string>{"Traitement en cours..."});
    EXPECT_EQ(static_cast<int>(report.NombrePages), static_cast<int>(professeurs));
    report.LibererBandes();
    // The window is still asked for, hence a second message in the list, but no statement is
    // built: the preparation must fail and tell the user once.
    travailler = false;
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(1);
    TQRVCLReport rien;
    EXPECT_FALSE(f.PreparerImpression(rien));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
    rien.LibererBandes();
  }
  Patience::DefinirProcPatience(avant);
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

}  // namespace
}  // namespace zem::tests
