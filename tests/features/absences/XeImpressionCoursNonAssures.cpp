// The print of the courses not ensured laid out into a PDF: the period and
// the column titles at the top of every page, the columns in the user's
// order, and the refusal of a print with nothing to print.

#include <gtest/gtest.h>

#include <string>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinImpAbsencesCoursNonAssures.h"
#include "features/absences/WinResumeAbsence.h"
#include "features/absences/ecrans/FicImpAbsencesCoursNonAssures.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace R = WinResumeAbsence;
namespace I = WinImpAbsencesCoursNonAssures;

struct ResumeDeTest {
  ResumeDeTest() {
    R::Initialiser();
    I::Initialiser();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    WinAbsen::DateDebutAbsences = infos.DateDebutAnnee;
    WinAbsen::DateFinAbsences = infos.DateFinAnnee;
  }
  ~ResumeDeTest() {
    R::Vider();
    I::Finaliser();
  }
};

TEST(ImpressionCoursNonAssures, EveryPageOfThePdfBeginsWithThePeriodAndTheColumnTitles) {
  EcoleGrilles e;
  // Dupont's maths twice a week, absent the whole year: more rows than a page holds.
  e.Cours(e.Maths, 1, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 2);
  e.Cours(e.Maths, 1, AB, {{0, e.Dupont}, {2, e.c6A}}, 40 + 3);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
  ResumeDeTest resume;
  ASSERT_TRUE(WinAbsence::CreerAbsence(WinAbsen::PlaceAbsenceDePlaceGrille(0, 1),
                                       WinAbsen::PlaceAbsenceDePlaceGrille(99, 40), motif, e.Dupont, 0,
                                       e.Maths));
  R::ColonneTri1() = "ColNomProf";
  R::ColonneTri2() = "ColMois";
  R::CalculerResume();
  ASSERT_GT(R::Ordre().size(), 60u);
  // The reason first, the month not printed.
  std::vector<std::string> imprimees;
  for (const TColonneImpressionAbsence* c : I::ParRang(true))
    if (c->Nom != "ColAbsMotif" && c->Nom != "ColAbsMois") imprimees.push_back(c->Nom);
  imprimees.insert(imprimees.begin(), "ColAbsMotif");
  I::AppliquerChoix(imprimees, {"ColAbsMois"});

  // Through the form, as its "Aperçu" and "Imprimer" buttons do.
  TFicheImpAbsencesCoursNonAssures f;
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  ASSERT_GE(static_cast<int>(report.NombrePages), 2);
  EXPECT_FALSE(report.Portrait);
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("cours.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string du = Traduction::Traduire("FicRsAbsLabelDu") + " ";
  for (int page = 1; page <= static_cast<int>(report.NombrePages); ++page) {
    SCOPED_TRACE(page);
    const std::string t = TexteDePagePdf(pdf, page);
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t.find("Cours non assur"), std::string::npos);
    EXPECT_NE(t.find(du), std::string::npos);
    // The titles line: the reason before the date, no month.
    const std::size_t motifT = t.find("Motif"), date = t.find("Date");
    ASSERT_NE(motifT, std::string::npos);
    ASSERT_NE(date, std::string::npos);
    EXPECT_LT(motifT, date);
    EXPECT_EQ(t.find("Mois"), std::string::npos);
  }
  EXPECT_NE(TexteDePagePdf(pdf, 1).find("Maladie"), std::string::npos);
  VerifierPdfDeListe(report);
  report.LibererBandes();
}

TEST(ImpressionCoursNonAssures, AnEmptySummaryIsNotPrinted) {
  EcoleGrilles e;
  ResumeDeTest resume;
  R::CalculerResume();
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(1);
  TFicheImpAbsencesCoursNonAssures f;
  EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("WinImpressionAucuneDonneeAImprimer"));
  EXPECT_EQ(f.Executer(), 0);
  EXPECT_EQ(reponses.Messages().size(), 1u);
}

}  // namespace
}  // namespace zem::tests
