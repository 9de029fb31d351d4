// The teachers' absences print through its form: its first page read back
// from a PDF, its options kept in the print's settings from one form to the
// next, a page too small refused before any row is built, a base with no
// teacher of its own refused at opening.

#include "features/absences/AbsencesDeTest.h"

#include <QCheckBox>

#include "features/absences/WinListeAbsences.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpAbsencesProfesseursListe.h"
#include "print/meetings-absences/WinImpAbsencesProfesseursListe.h"
#include "print/plannings/WinImpression.h"
#include "app/noyau/WinArborescence.h"

#include <sstream>
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace L = WinListeAbsences;
namespace I = WinImpAbsencesProfesseursListe;

// The fixture every test but the last runs on: two teachers, Dupont and Martin, with the same
// courses on two days, and the absence period stretched over the whole year.
class FicheImpAbsencesProfesseurs : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    L::Initialiser();
    I::Initialiser();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // These two bounds are shared state that the absences' code and the expected title both read,
    // so they are set before a test creates or computes anything.
    WA::DateDebutAbsences = infos.DateDebutAnnee;
    WA::DateFinAbsences = infos.DateFinAnnee;
    // Each teacher teaches at place 1 and at place Jeudi, two places long both times. An absence
    // from C(0, w) to C(9, w) therefore covers the first course, and one from C(Jeudi, w) to
    // C(Jeudi + 9, w) the second.
    for (auto [place, duree] : {std::pair{1, 2}, std::pair{Jeudi, 2}}) {
      Cours({dupont_}, place, duree);
      Cours({martin_}, place, duree);
    }
  }
  void TearDown() override {
    // The list is emptied while the base is still there, before the parent's TearDown, so no
    // computed row passes to the next test.
    L::Vider();
    Absen::TearDown();
  }
  static std::int32_t C(std::int32_t g, int semaine) { return WA::PlaceAbsenceDePlaceGrille(g, semaine); }
};

TEST_F(FicheImpAbsencesProfesseurs, TheFirstPageShowsThePeriodTheTeachersTheirAbsencesAndTheTotals) {
  for (int semaine : {3, 5}) Absence(dupont_, C(0, semaine), C(9, semaine));
  // The last argument is the replacement: Durand has no absence here, yet his label is expected on
  // the page.
  Absence(martin_, C(Jeudi, 3), C(Jeudi + 9, 3), static_cast<std::int32_t>(durand_));
  // The list is computed before the form opens. The expected dates and total below are read from
  // the same rows, so without this call Ordre()[0] would have nothing to point to.
  L::CalculerAbsencesProfesseurs({dupont_, martin_});
  TFicheImpAbsencesProfesseursListe f;
  EXPECT_TRUE(f.MessageImpossible.empty());
  f.Imprimante->CocherSelection(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("absences.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = TexteDePagePdf(pdf, 1);
  for (const std::string& attendu :
       {Traduction::Traduire("FicImpAbsencesProfesseursListeAbsences"),
        Traduction::Traduire("WinPrLspDu") + FormatDateTime("dd/mm/yyyy", WA::DateDebutAbsences),
        WinProfesseur::LibelleProfesseur(dupont_, 3), WinProfesseur::LibelleProfesseur(martin_, 3),
        WinProfesseur::LibelleProfesseur(durand_, 3), std::string("Maladie"),
        // The period, shortened to its column (its first day and month).
        L::TexteDates(L::Lignes()[L::Ordre()[0]]).substr(0, 5),
        Traduction::Traduire("FicLsAbsTotauxPartiels"),
        L::TexteTotal(L::TotalMotifAdministratif())}) {
    SCOPED_TRACE(attendu);
    EXPECT_NE(t.find(attendu), std::string::npos) << t;
  }
  VerifierPdfDeListe(report);
  // The bands are released while form and report both still exist; the report, declared later, is
  // destroyed before the form.
  report.LibererBandes();
}

// The form's argument false asks for the grid's layout. No list is computed beforehand here: the
// print of all teachers does without it.
TEST_F(FicheImpAbsencesProfesseurs, TheGridLayoutOfEveryTeacherShowsTheSubjectsAndThePlusSigns) {
  // Dupont's Monday courses replaced by Martin in maths, then by Durand.
  Cours({dupont_}, 3, 1);
  // Dupont's Monday is cut in two absences. The course on places 1 and 2 falls in the first (0 to
  // 2), the one on place 3 in the second (3 to 9), so a single day carries two replacements and
  // two subjects.
  ASSERT_TRUE(A::CreerAbsence(C(0, 3), C(2, 3), motif_, dupont_, static_cast<std::int32_t>(martin_), maths_));
  ASSERT_TRUE(A::CreerAbsence(C(3, 3), C(9, 3), motif_, dupont_, static_cast<std::int32_t>(durand_), matiere_));
  Absence(martin_, C(Jeudi, 5), C(Jeudi + 9, 5));
  TFicheImpAbsencesProfesseursListe f(false);
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("grille.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = TexteDePagePdf(pdf, 1);
  // Four letters of the subject heading are enough, so a heading shortened by its column still
  // matches.
  for (const std::string& attendu :
       {Traduction::Traduire("FicGrAbsAbsenStrMatiere").substr(0, 4), Traduction::Traduire("FicGrAbsAbsenStrHeure"),
        WinProfesseur::LibelleProfesseur(dupont_, 3), WinProfesseur::LibelleProfesseur(martin_, 3),
        std::string("+++"), std::string("Maladie")}) {
    SCOPED_TRACE(attendu);
    EXPECT_NE(t.find(attendu), std::string::npos) << t;
  }
  // No period title and no totals in the grid's layout.
  EXPECT_EQ(t.find(Traduction::Traduire("FicLsAbsTotauxPartiels")), std::string::npos);
  VerifierPdfDeListe(report);
  report.LibererBandes();
}

// The lines of a page's text that hold the reason, with a status letter or not.
std::vector<bool> LettresStatut(const std::string& texte) {
  // One entry for each line holding the reason: "Dupont P Maladie" gives true, "Dupont Maladie"
  // gives false. The blanks around the letter keep a P or an A inside a name from counting. A text
  // without the reason gives an empty vector.
  std::vector<bool> v;
  std::istringstream flux(texte);
  for (std::string ligne; std::getline(flux, ligne);)
    if (ligne.find("Maladie") != std::string::npos)
      v.push_back(ligne.find(" P ") != std::string::npos || ligne.find(" A ") != std::string::npos);
  return v;
}

// Two absences make two lines, so the expected vector is {false, false} in colour and {true, true}
// in black and white; its size also checks that both absences were printed.
TEST_F(FicheImpAbsencesProfesseurs, InBlackAndWhiteTheStatusIsItsLetter) {
  for (int semaine : {3, 5}) Absence(dupont_, C(0, semaine), C(9, semaine));
  L::CalculerAbsencesProfesseurs({dupont_});
  for (const bool noirEtBlanc : {false, true}) {
    SCOPED_TRACE(noirEtBlanc);
    TFicheImpAbsencesProfesseursListe f;
    // The choice is made before PreparerReport, since report.Couleur is checked right after that
    // call.
    f.Imprimante->SetImprimerNoirEtBlanc(noirEtBlanc);
    f.Imprimante->CocherTout(true);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    EXPECT_EQ(!report.Couleur, noirEtBlanc);
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("nb.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    // In colour the status is a picture, with no text.
    EXPECT_EQ(LettresStatut(TexteDePagePdf(pdf, 1)), std::vector<bool>(2, noirEtBlanc));
    report.LibererBandes();
  }
}

TEST_F(FicheImpAbsencesProfesseurs, BothDisplaysOfTheTeachersAbsencesOpenThePrint) {
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  for (const char* affichage : {"LISTE", "GRILLE"}) {
    SCOPED_TRACE(affichage);
    EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("ABS", "PROF", affichage)), nullptr);
  }
}

TEST_F(FicheImpAbsencesProfesseurs, TheOptionsAreKeptInThePrintsSettingsAndStayExclusive) {
  {
    // The block ends the first form's life before the settings are read, so what the second form
    // shows can only come from what was kept.
    TFicheImpAbsencesProfesseursListe f;
    EXPECT_FALSE(f.AvecDetailDates());
    EXPECT_TRUE(f.IdentiqueAffichage());
    f.CheckBoxAvecDetailDates->click();
    EXPECT_TRUE(f.AvecDetailDates());
    EXPECT_FALSE(f.IdentiqueAffichage());
    EXPECT_FALSE(f.CheckBoxIdentiqueAffichage->isChecked());
  }
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(I::NumeroImpression);
  ASSERT_TRUE(p);
  // The first option byte is the detail of the dates, the next one the likeness to the screen:
  // after the click they read 1 and 0.
  EXPECT_EQ(p->Octets[TParametresImpression::DebutOptions], 1);
  EXPECT_EQ(p->Octets[TParametresImpression::DebutOptions + 1], 0);
  TFicheImpAbsencesProfesseursListe g;
  EXPECT_TRUE(g.AvecDetailDates());
  EXPECT_TRUE(g.CheckBoxAvecDetailDates->isChecked());
  // Back to what the screen shows: the detail goes.
  g.CheckBoxIdentiqueAffichage->setChecked(true);
  // In Qt, setChecked does not emit clicked, so the handler is called by hand; the click() used on
  // the first form needs no such call.
  g.CheckBoxIdentiqueAffichageClick();
  EXPECT_TRUE(g.IdentiqueAffichage());
  EXPECT_FALSE(g.AvecDetailDates());
  // Another choice than the list's selection: the screen's unfolding means
  // nothing, the option goes and its box is disabled.
  g.Imprimante->OnChkToutClick();
  EXPECT_FALSE(g.IdentiqueAffichage());
  EXPECT_FALSE(g.CheckBoxIdentiqueAffichage->isEnabled());
  // The form is still open here: the dropped option is already written in the settings, without
  // waiting for it to close.
  EXPECT_EQ(ParametresImpression::Lire(I::NumeroImpression)->Octets[TParametresImpression::DebutOptions + 1], 0);
  // Back to the selection: the box comes back.
  g.Imprimante->OnChkSelectionClick();
  EXPECT_TRUE(g.CheckBoxIdentiqueAffichage->isEnabled());
}

TEST_F(FicheImpAbsencesProfesseurs, APageOfFewerThanFiveLinesIsRefusedBeforeAnyRow) {
  Absence(dupont_, C(0, 3), C(9, 3));
  L::CalculerAbsencesProfesseurs({dupont_});
  TFicheImpAbsencesProfesseursListe f;
  struct Cas {
    int taille;
    bool refuse;
  };
  // The margins are the same in both cases, so the font size alone decides: at 10 the page holds
  // enough lines, at 72 it does not.
  for (const Cas& c : {Cas{10, false}, Cas{72, true}}) {
    SCOPED_TRACE(c.taille);
    reponses_.ReponseParDefaut(1);
    // The scripted answers keep their messages from one pass to the next, so each pass counts from
    // where the previous one stopped.
    const std::size_t avant = reponses_.Messages().size();
    TQRVCLReport report;
    report.TaillePolice = c.taille;
    report.MargeHaut = report.MargeBas = 110;
    const int lignes = f.PreparerLignes(report);
    if (c.refuse) {
      // A refusal is -1 together with exactly one message; an accepted page gives its count and
      // stays silent.
      EXPECT_EQ(lignes, -1);
      ASSERT_EQ(reponses_.Messages().size(), avant + 1);
    } else {
      EXPECT_EQ(lignes, 3);
      EXPECT_EQ(reponses_.Messages().size(), avant);
    }
  }
}

// A plain TEST without the fixture, whose teachers would give the print something to show; it
// therefore sets up its own base, answers and module.
TEST(FicheImpAbsencesProfesseursVide, ABaseWithOnlyItsDefaultTeachersIsNotPrinted) {
  BasesDeTest bases(false);
  bases.Nouvelle(0);
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(1);
  WinImpAbsencesProfesseursListe::Initialiser();
  TFicheImpAbsencesProfesseursListe f;
  EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("WinImpressionAucuneDonneeAImprimer"));
  // Executer returns 0 instead of printing, and one message in all has been shown by then.
  EXPECT_EQ(f.Executer(), 0);
  EXPECT_EQ(reponses.Messages().size(), 1u);
  // The current base is global, so it goes back to 0 for the tests that follow.
  NetBase::BaseCourante = 0;
}

}  // namespace
}  // namespace zem::tests
