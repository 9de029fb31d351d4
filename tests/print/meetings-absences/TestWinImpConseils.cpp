// The prints of the class councils: the participants list's rows with its
// own texts, cut to their fields; the session summary's rows, the class
// rows told from the courses and the parts of classes, the session named
// above the headings only when it alone is chosen; through their forms,
// nothing to print said at opening, and their first page read back from a
// PDF.

#include "model/councils/SessionDeDeuxJours.h"

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescence.h"
#include "features/councils/ecrans/FicAffBilanSession.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/councils/WinAffBilanSession.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/resources/WinCivilite.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpConseilAutreParticipant.h"
#include "print/meetings-absences/FicImpConseilCoursNonAssures.h"
#include "print/meetings-absences/WinImpConseilAutreParticipant.h"
#include "print/meetings-absences/WinImpConseilCoursNonAssures.h"
#include "print/plannings/WinImpression.h"
#include "store/Traces.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace APImp = WinAffParticipantConseil;
namespace KPart = WinImpConseilAutreParticipant;
namespace KCna = WinImpConseilCoursNonAssures;
namespace BSImp = WinAffBilanSession;

// The selection of list 10, the current session and the convened resources are reached through
// namespaces, not held by the fixture, so they outlive a test. Choisir writes the first two, the
// tests build the third, and TearDown clears all three before the base class undoes its own setup.
class ConseilsImprimes : public SessionDeDeuxJoursDeTest {
 protected:
  void SetUp() override {
    SessionDeDeuxJoursDeTest::SetUp();
    reponses_.ReponseParDefaut(mrOk);
    KPart::Initialiser();
    KCna::Initialiser();
  }
  // Without this clearing, a test that expects nothing to print would depend on which test ran
  // before it: the first form of the participants print must open on an empty list, and the first
  // form of the courses print with no session current.
  void TearDown() override {
    APImp::ViderRessourcesConvoquees();
    Traces::ViderListe(WinAffichage::InfosListe(10).Selection);
    WinAffSessionConseil::ChoisirSession(0);
    SessionDeDeuxJoursDeTest::TearDown();
  }
  // The sessions chosen in the councils list.
  static void Choisir(const std::vector<std::uint32_t>& sessions) {
    // A reference, so the emptying and the additions act on the display's own selection and not on
    // a copy.
    TListeNumeros& s = WinAffichage::InfosListe(10).Selection;
    Traces::ViderListe(s);
    for (std::uint32_t n : sessions) Traces::AjouterEnFin(n, s);
    // The first session given becomes the current one even when several are selected; an empty
    // choice sets 0, the same value TearDown puts back.
    WinAffSessionConseil::ChoisirSession(sessions.empty() ? 0 : sessions[0]);
  }
  // The check inside is an EXPECT because a function that returns a value cannot use ASSERT. The
  // file name is fixed, so two reports printed into the same folder would share one file.
  static std::string Pdf(TQRVCLReport& report, DossierTemporaire& dossier) {
    const std::string pdf = dossier.fichier("conseils.pdf");
    EXPECT_TRUE(report.EcrirePdf(pdf));
    // The PDF's text in the program's code page, as the expectations are.
    return PagesDeCode::Utf8VersAnsi(SansBlancsRepetes(TexteDePagePdf(pdf, 1)));
  }
};

TEST_F(ConseilsImprimes, TheParticipantsRowsAreTheListsTextsCutToTheirFields) {
  TRessourceConvoquee r;
  r.GenreConvoque = APImp::GenreAutre;
  r.Nom = "Petit";
  r.Fonction = "Infirmière";
  const std::vector<std::uint32_t> civilites = APImp::CivilitesParLibelle();
  ASSERT_FALSE(civilites.empty());
  // The longest civility, to be cut to five characters.
  std::uint32_t longue = civilites[0];
  // The comparison is strict, so among civilities of equal length the first one is kept.
  for (std::uint32_t c : civilites)
    if (WinCivilite::LibelleCivilite(c).size() > WinCivilite::LibelleCivilite(longue).size()) longue = c;
  r.Civilite = longue;
  ASSERT_NE(APImp::CreerParticipant(r), 0u);
  // Built after Petit is created, so that he has a row among those compared below.
  APImp::ConstruireRessourcesConvoquees(false);
  TLignesImpConseilAutreParticipant lignes;
  KPart::Remplir(lignes);
  ASSERT_EQ(lignes.Nombre(), APImp::Lignes().size());
  ASSERT_GE(lignes.Nombre(), 3u);
  // The print's rows count from 1 and the display's from 0: row i is compared with element i - 1,
  // and both follow the same order.
  for (std::uint32_t i = 1; i <= lignes.Nombre(); ++i) {
    const TRessourceConvoquee& l = APImp::Lignes()[i - 1];
    SCOPED_TRACE(l.Nom);
    EXPECT_EQ(lignes[i].Textes[1], l.Nom);
    EXPECT_EQ(lignes[i].Textes[2], APImp::LibelleGenre(l.GenreConvoque));
    EXPECT_EQ(lignes[i].Genre, l.GenreConvoque);
    // No one here has a class.
    EXPECT_TRUE(lignes[i].Textes[4].empty());
    // substr from position 0 accepts a shorter or empty text and returns it whole, so this also
    // holds for persons without a civility.
    EXPECT_EQ(lignes[i].Textes[0], APImp::TexteCellule(l, APImp::ColonneCivilite).substr(0, 5));
    EXPECT_LE(lignes[i].Textes[0].size(), 5u);
    // Petit alone was given a function and the longest civility here, so his row is where the
    // short field is known to be filled.
    if (l.Nom == "Petit") {
      EXPECT_EQ(lignes[i].Textes[3], "Infirmière");
      EXPECT_FALSE(lignes[i].Textes[0].empty());
    }
  }
}

// The message is read straight after construction, so a second form is opened once the list is
// built instead of reusing the first, whose block has already closed it.
TEST_F(ConseilsImprimes, TheParticipantsPrintOpensOnlyOnAListAndPrintsItsPersons) {
  {
    TFicheImpConseilAutreParticipant f;
    EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("WinImpressionAucuneDonneeAImprimer"));
  }
  APImp::ConstruireRessourcesConvoquees(false);
  TFicheImpConseilAutreParticipant f;
  EXPECT_TRUE(f.MessageImpossible.empty());
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string t = Pdf(report, dossier);
  for (const std::string& attendu :
       {Traduction::Traduire("FicImpConseilAutreParticipantListe"), std::string("Martin"), std::string("Durand"),
        APImp::LibelleGenre(APImp::GenrePresident), Traduction::Traduire("FicPrAppRessConvoquee")}) {
    SCOPED_TRACE(attendu);
    EXPECT_NE(t.find(attendu), std::string::npos) << t;
  }
  VerifierPdfDeListe(report);
  report.LibererBandes();
}

// The rows are made by hand, so no council has to be placed. Course 0 marks a class row; with a
// course, a resource equal to the class is the whole class, and a different one, 99 here, is a
// part of it.
TEST_F(ConseilsImprimes, TheSummaryRowsKeepTheDisplaysOrderAndTellClassesFromCourses) {
  std::vector<BSImp::TLigneBilanSession> bilan(3);
  bilan[0].Cours = 0;
  bilan[0].Classe = bilan[0].Ressource = classes_[2];
  bilan[1].Cours = 7;
  bilan[1].Classe = bilan[1].Ressource = classes_[2];
  bilan[2].Cours = 8;
  bilan[2].Classe = classes_[2];
  bilan[2].Ressource = 99;  // a part of the class
  bilan[2].Matiere = matiere_;
  TLignesImpConseilCoursNonAssures lignes;
  std::vector<int> colonnes;
  // Each text is 40 times one letter chosen by the course, then the column: course 0 gives 'a',
  // course 7 gives 'h'. As 40 exceeds both cuts, the column digit never survives, so the columns
  // asked for are recorded apart, six for each of the three rows.
  KCna::Remplir(lignes, bilan, [&](int colonne, const BSImp::TLigneBilanSession& l) {
    colonnes.push_back(colonne);
    return std::string(40, static_cast<char>('a' + l.Cours)) + std::to_string(colonne);
  });
  // The priority column has no column in the print.
  EXPECT_EQ(colonnes, (std::vector<int>{1, 2, 3, 4, 6, 7, 1, 2, 3, 4, 6, 7, 1, 2, 3, 4, 6, 7}));
  ASSERT_EQ(lignes.Nombre(), 3u);
  EXPECT_TRUE(lignes[1].EstClasse());
  EXPECT_FALSE(lignes[2].EstClasse() || lignes[2].EstPartie());
  EXPECT_TRUE(lignes[3].EstPartie());
  EXPECT_EQ(lignes[3].Matiere, matiere_);
  // The class's name cut to 16 characters, the other texts to 30.
  EXPECT_EQ(lignes[1].Textes[0], std::string(16, 'a'));
  EXPECT_EQ(lignes[2].Textes[5], std::string(30, 'h'));
}

// The period is set to 0, which leaves the parentheses at the end of the expected text empty. Two
// sessions, or none, give an empty text.
TEST_F(ConseilsImprimes, TheSessionIsNamedOnlyWhenItAloneIsChosen) {
  Session([](TSessionConseil& s) { s.PeriodeSessionConseil = 0; });
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("T2", DateCn(2025, 11, 24), DateCn(2025, 11, 25)));
  const std::uint32_t autre = WinSessionConseil::Unite().NumeroCourant();
  EXPECT_EQ(KCna::TexteSession({session_}),
            Traduction::Traduire("FicImpConseilCoursNonAssuressession") + "  T1  " +
                Traduction::Traduire("FicImpConseilCoursNonAssuresdu") + "  17/11/25  " +
                Traduction::Traduire("FicImpConseilCoursNonAssuresau") + "  18/11/25 ()");
  EXPECT_TRUE(KCna::TexteSession({session_, autre}).empty());
  EXPECT_TRUE(KCna::TexteSession({}).empty());
}

TEST_F(ConseilsImprimes, TheCoursesNotHeldPrintShowsTheSummaryUnderTheSessionsName) {
  {
    // No session current: the print says how to choose one.
    TFicheImpConseilCoursNonAssures f;
    EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("FicAffBilanSessionMessage"));
  }
  // P0 sits in C0's council; his C2 lesson over it is lost.
  Placer(Conseil(0, {{0, true}}, 2), 3);
  Enseignement(0, 0, 2, 4, false, 2);
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("T2", DateCn(2025, 11, 24), DateCn(2025, 11, 25)));
  const std::uint32_t autre = WinSessionConseil::Unite().NumeroCourant();
  TFicheAffichageBilanSession affichage;
  // Both passes must give the same two rows, since the second session has no council; only the
  // heading differs. The display is shared by the passes, so it has to be refreshed after each
  // choice.
  for (const bool seule : {true, false}) {
    SCOPED_TRACE(seule);
    // session_ comes first in both choices, so it is the current session in both passes.
    Choisir(seule ? std::vector<std::uint32_t>{session_} : std::vector<std::uint32_t>{session_, autre});
    affichage.Actualiser(0);
    ASSERT_EQ(affichage.Lignes().size(), 2u);
    TFicheImpConseilCoursNonAssures f;
    EXPECT_TRUE(f.MessageImpossible.empty());
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    // Three in both passes: leaving out the session's name does not change the number of fixed
    // lines.
    EXPECT_EQ(report.LignesFixes, 3u);
    DossierTemporaire dossier;
    const std::string t = Pdf(report, dossier);
    for (const std::string& attendu : {std::string("C2"), std::string("P0"), std::string("Physique"),
                                       affichage.TexteCellule(4, affichage.Lignes()[0]),
                                       Traduction::Traduire("FicAffBilanSessionClasse")}) {
      SCOPED_TRACE(attendu);
      EXPECT_NE(t.find(attendu), std::string::npos) << t;
    }
    // One blank here where TexteSession puts two, because Pdf reduces repeated blanks. The date
    // followed by this word belongs to the session's heading, so it must be found exactly when
    // that session alone is chosen.
    EXPECT_EQ(t.find("17/11/25 " + Traduction::Traduire("FicImpConseilCoursNonAssuresau")) != std::string::npos,
              seule)
        << t;
    VerifierPdfDeListe(report);
    report.LibererBandes();
  }
}

// The entries are looked up by the path of each display, after SetUp has run the Initialiser of
// both prints. The definition is asserted first because it is dereferenced next.
TEST_F(ConseilsImprimes, BothCouncilDisplaysOpenTheirPrint) {
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("CONS", "PART", "LISTE")), nullptr);
  EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("CONS", "CONS", "CNASS")), nullptr);
}

}  // namespace
}  // namespace zem::tests
