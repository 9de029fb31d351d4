// The print of the teachers list: one line per teacher in the print's sort
// order (name order without a sort column), the columns in their printed
// form (half-days "3,5", gap time " 2h30", no daily limit "*", the councils
// "3" and "( 1 )", a rate that cannot be computed "XXX", the half-day work
// mark), the overtime ceiling never placed on paper, the family header; the
// first page written to a PDF, with the period in the title when the base
// has several.

#include <gtest/gtest.h>

#include <QCheckBox>

#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinProfesseur.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpRessourceProfesseurListe.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/lists/WinImpRessourceProfesseurListe.h"
#include "support/DossierTemporaire.h"
#include "print/lists/ColonnesDeTest.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::tests {
namespace {

namespace RPL = WinImpRessourceProfesseurListe;
namespace AP = WinAffProfesseur;
namespace P = WinProfesseur;
namespace CC = WinConseilDeClasse;
namespace RCR = WinRelationCoursRessource;

// The grid school where Dupont sits in three councils, one of them marked.
struct EcoleImpression : EcoleGrilles {
  // Makes the three teachers extracted, then builds one council session with three councils, all
  // attended by Dupont and by neither of the others.
  EcoleImpression() {
    for (std::uint32_t p : {Dupont, Martin, Bernard}) AP::DefinirExtractionProfesseurDe(p, true);
    EXPECT_TRUE(WinSessionConseil::CreerSessionConseil("Conseils T1", 46000, 46004));
    const std::uint32_t s = WinSessionConseil::Unite().NumeroCourant();
    // The first council alone is marked, which gives Dupont the count "3" and the bracketed "( 1
    // )" in the print.
    for (const bool marque : {true, false, false}) {
      // The session is made current again before each council is created.
      EXPECT_TRUE(WinSessionConseil::AllerALaSessionConseil(s));
      const std::uint32_t cours = CC::CreerCoursDeConseil();
      EXPECT_TRUE(CC::CreerConseil(s, cours));
      EXPECT_TRUE(CC::ModifierEstExtraitConseilCourant(marque));
      // Dupont is tied to the council through its course, over weeks 1 to 52, and not to the
      // council directly.
      EXPECT_TRUE(RCR::CreerRelation(cours, Dupont, RCR::Professeur,
                                     TypeDomaineHebdomadaire::Intervalle(1, 52)));
    }
  }
};

// Fixture of the teachers print. The statistics normally asked of a service are replaced by
// constants, so the printed forms can be compared with exact texts.
class ImpressionProfesseurs : public ColonnesDeTest {
 protected:
  ImpressionProfesseurs() : ColonnesDeTest(RPL::GroupeDonnees) {}
  EcoleImpression ecole_;
  void SetUp() override {
    ColonnesDeTest::SetUp();
    WinTri::Etat().Reglages.Professeurs[1] = AP::ColProfNom;
    // Two places to the hour make a place worth 30 minutes; the gap time expected below depends on
    // it.
    WinPreference::InfosBaseCourante().PlacesParHeure = 2;
    // 7 half-days; gaps of 4 whole-hour places and 1 more: 150 minutes.
    AP::Services.Statistique = [](std::uint32_t, int champ) {
      // The same eight figures for each teacher, picked by field number, which must stay between 0
      // and 7 as nothing checks it. The 7 half-days print as "3,5" days, and the 4 + 1 gap places
      // as 5 times 30 minutes, " 2h30".
      const std::int32_t s[8] = {3, 1, 1, 1, 4, 1, 2, 7};
      return s[champ];
    };
  }
  void TearDown() override {
    // Removes the replacement so that the constants do not reach a later test.
    AP::Services.Statistique = nullptr;
    ColonnesDeTest::TearDown();
  }
};
// Changes Dupont's limits, builds the lines and compares his columns one by one; the other two
// teachers serve to show that the councils and the half-day mark are his alone.
TEST_F(ImpressionProfesseurs, EachColumnInItsPrintedForm) {
  ASSERT_TRUE(P::Unite().AllerA(ecole_.Dupont));
  // In the half-days column a maximum of 8 mornings prints as no limit and 3 afternoons as the
  // number, which gives "*-3".
  ASSERT_TRUE(P::ModifierMaxMatinsTravaillesProfesseurCourant(8));
  ASSERT_TRUE(P::ModifierMaxApresMidisTravaillesProfesseurCourant(3));
  ASSERT_TRUE(P::ModifierTravailEnDemiJourneeProfesseurCourant(true));
  RPL::TLignesImpProfesseur lignes;
  ASSERT_EQ(RPL::ConstruireLignes(0, lignes), 3u);
  // Name order.
  std::vector<std::string> noms;
  for (const auto& l : lignes.Lignes()) noms.push_back(l.Texte(AP::ColProfNom));
  ASSERT_EQ(noms.size(), 3u);
  EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
  // Found by record number and not by position. The pointer looks into lignes, which is not
  // rebuilt afterwards.
  const RPL::TLigneImpProfesseur* dupont = nullptr;
  for (const auto& l : lignes.Lignes())
    if (l.Professeur == ecole_.Dupont) dupont = &l;
  ASSERT_NE(dupont, nullptr);
  const struct {
    std::uint8_t Colonne;
    const char* Texte;
  } cas[] = {
      {AP::ColProfDemiJour, "3,5"},
      {AP::ColProfTrouCumul, " 2h30"},
      {AP::ColProfTrouGlobal, "3"},
      {AP::ColProfCoursIsoles, "2"},
      {AP::ColProfMh, "*-*-*"},
      {AP::ColProfDJT, "*-3"},
      {AP::ColProfTOP, "XXX"},
      {AP::ColProfCns, "3"},
  };
  for (const auto& c : cas) EXPECT_EQ(dupont->Texte(c.Colonne), c.Texte) << int(c.Colonne);
  EXPECT_EQ(dupont->Conseils, 3);
  EXPECT_EQ(dupont->ConseilsObligatoires, "( 1 )");
  EXPECT_TRUE(dupont->TravailEnDemiJournee);
  for (const auto& l : lignes.Lignes())
    if (l.Professeur != ecole_.Dupont) {
      // No council was linked to these teachers: the count is 0 for them, not a missing value.
      EXPECT_EQ(l.Conseils, 0);
      EXPECT_FALSE(l.TravailEnDemiJournee);
    }
  // No family shown: the family column's header says so.
  EXPECT_EQ(RPL::TitreFamille(), Traduction::Traduire("WinAffFamilleFamille"));
}

// Three checks: the column has no drawing index, it is offered according to a user parameter, and
// even when its record says printed it takes no width from its neighbours.
TEST_F(ImpressionProfesseurs, TheOvertimeCeilingIsNeverPlacedOnPaper) {
  EXPECT_EQ(RPL::IndiceDessine("ColProfHSMax"), 0);
  EXPECT_EQ(RPL::IndiceDessine("ColProfRempPotentiel"), 0);
  // For a drawn column the index is the column's own constant; 0 is kept for the names that are
  // not drawn.
  EXPECT_EQ(RPL::IndiceDessine("ColProfTOP"), AP::ColProfTOP);
  EXPECT_TRUE(RPL::EstObligatoire("ColProfNom"));
  EXPECT_TRUE(RPL::EstObligatoire("ColProfPrenom"));
  EXPECT_FALSE(RPL::EstObligatoire("ColProfCiv"));
  // Offered only while the services' distribution is shown.
  for (const bool repartition : {true, false}) {
    // Set before the form is created; the offered bit is looked at once the form is open.
    WinParametreUtilisateur::Parametres().AfficherRepartition = repartition;
    TFicheImpRessourceProfesseurListe f;
    EXPECT_EQ((WinColon::ChercherColonne(RPL::GroupeDonnees, RPL::GenreImpression, "ColProfHSMax")->Options &
               WinImpListeColonneImpression::BitOffert) != 0,
              repartition);
  }
  // Printed and wider than the page, it takes no room: the name after it
  // keeps its width.
  namespace LC = WinImpListeColonneImpression;
  const std::vector<std::uint32_t> v = LC::RecordsParRang(RPL::GroupeDonnees, RPL::GenreImpression);
  // Clears the options of each record of the list, so the two columns set up below are the only
  // ones offered or printed.
  for (const std::uint32_t n : v) WinColon::Table()->Article(n)->Options = 0;
  // Writes a column's record directly: offered and printed, with a rank and a width. Going round
  // the form is what lets the test print a column that the form would not offer.
  const auto mettre = [](const char* nom, std::int32_t rang, std::int32_t largeur) {
    TColonneListe* c = WinColon::ChercherColonne(RPL::GroupeDonnees, RPL::GenreImpression, nom);
    ASSERT_NE(c, nullptr) << nom;
    c->Options = LC::BitOffert | LC::BitImprime;
    c->Rang = rang;
    c->Largeurs[9] = largeur;
  };
  // Rank 1 and ten times the width of the name: if this column were laid out it would come first
  // and use up the page.
  mettre("ColProfHSMax", 1, 1000);
  mettre("ColProfNom", 2, 100);
  LC::TPage page;
  // An A4 sheet in landscape, in millimetres: 297 less two margins of 6.5 leaves 284 for the
  // columns.
  page.Largeur = 297, page.Longueur = 210, page.MargeGauche = page.MargeDroite = 6.5;
  page.MargeHaut = page.MargeBas = 6.5;
  LC::CalculerLargeursImprimables(page, false);
  // The predicate rejects the names without a drawing index, so the ceiling is absent from the
  // result and one column remains.
  const auto b = LC::ColonnesBande(RPL::GroupeDonnees, RPL::GenreImpression, page, false,
                                   [](std::string_view nom) { return RPL::IndiceDessine(nom) != 0; });
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].Nom, "ColProfNom");
  // The name keeps its 100 scaled by the paper factor alone, with no reduction to make room for
  // another column.
  EXPECT_DOUBLE_EQ(b[0].Largeur, 100 * LC::FacteurLargeurPapier(page, false));
}

// Prints the same form in black and white, then in colour, and counts two things in the page's
// record: texts that are a lone X, and images.
TEST_F(ImpressionProfesseurs, HalfDayWorkIsAnXInBlackAndWhiteAndATickInColour) {
  ASSERT_TRUE(P::Unite().AllerA(ecole_.Dupont));
  ASSERT_TRUE(P::ModifierTravailEnDemiJourneeProfesseurCourant(true));
  namespace LC = WinImpListeColonneImpression;
  // Name, first name and the half-day work column printed.
  LC::TContenuTransfert t;
  for (const char* nom : {"ColProfNom", "ColProfPrenom", "ColProfTravDemi"}) {
    TColonneListe* c = WinColon::ChercherColonne(RPL::GroupeDonnees, RPL::GenreImpression, nom);
    ASSERT_NE(c, nullptr) << nom;
    // A column has to be offered before it can be printed, so the bit is added without touching
    // the others.
    c->Options |= LC::BitOffert;
    t.Imprimees.push_back(WinColon::Table()->Chercher(RPL::GroupeDonnees, RPL::GenreImpression, nom));
  }
  // The three records, in the order they were added, become the printed columns; few columns keep
  // other texts and images out of the counts.
  LC::RenumeroterApresTransfert(RPL::GroupeDonnees, RPL::GenreImpression, t);
  TFicheImpRessourceProfesseurListe f;
  f.Imprimante->CocherTout(true);
  // Counts occurrences by searching again one character after each hit, and gives 0 when there is
  // none. The line end in " X\n" limits the match to a text that finishes on X.
  const auto compter = [](const std::string& page, const std::string& quoi) {
    std::size_t n = 0;
    for (std::size_t p = page.find(quoi); p != std::string::npos; p = page.find(quoi, p + 1)) ++n;
    return n;
  };
  for (const bool noirEtBlanc : {true, false}) {
    SCOPED_TRACE(noirEtBlanc);
    f.Imprimante->SetImprimerNoirEtBlanc(noirEtBlanc);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    const std::string page = report.EnregistrementPage(1);
    // One mark: Dupont's.
    EXPECT_EQ(compter(page, " X\n"), noirEtBlanc ? 1u : 0u) << page;
    // In colour the mark is an image and the X is gone; in black and white the page must hold no
    // image at all.
    EXPECT_EQ(compter(page, "image "), noirEtBlanc ? 0u : 1u) << page;
  }
}

// Writes the report to a PDF and reads its first page back, checking the title, the absence of a
// period and the order of the teachers.
TEST_F(ImpressionProfesseurs, TheFirstPageShowsTheTitleAndTheTeachersInPrintOrder) {
  TFicheImpRessourceProfesseurListe f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  EXPECT_FALSE(report.Portrait);
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("professeurs.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  EXPECT_NE(t.find("Liste des professeurs"), std::string::npos) << t;
  // One period: no period in the title.
  EXPECT_EQ(t.find(PagesDeCode::AnsiVersUtf8("(Année complète)")), std::string::npos);
  RPL::TLignesImpProfesseur lignes;
  // The expected order comes from the builder itself and not from fixed names, so this compares
  // the paper with the lines; the sort is checked in the test of the columns.
  RPL::ConstruireLignes(0, lignes);
  std::size_t depuis = 0;
  for (const auto& l : lignes.Lignes()) {
    const std::size_t p = t.find(l.Texte(AP::ColProfNom), depuis);
    // A missing name stops the loop, since continuing from npos + 1 would search from the start
    // again.
    ASSERT_NE(p, std::string::npos) << l.Texte(AP::ColProfNom) << "\n" << t;
    depuis = p + 1;
  }
  VerifierPdfDeListe(report);
}

TEST_F(ImpressionProfesseurs, SeveralPeriodsPutTheYearAfterTheTitle) {
  // A second period, over weeks 20 to 22, is what makes the title mention a period: with a single
  // one it stays bare.
  ASSERT_TRUE(WinPeriode::CreerPeriode("Stage", TypeDomaineHebdomadaire::Intervalle(20, 22),
                                       WinCalendrier::Unite().NumeroParDefaut()));
  ASSERT_GT(WinPeriode::NombreDePeriodes(), 1u);
  // Period 0 stands for the whole year, hence "(Année complète)" and not "Stage" in the title.
  WinDomaine::PeriodeSelectionnee = 0;
  TFicheImpRessourceProfesseurListe f;
  // The box is ticked when the form opens, without the test touching it; the title below depends
  // on it.
  ASSERT_TRUE(f.CheckBoxPeriodeDansLeTitre->isChecked());
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  EXPECT_EQ(report.TitrePage, "Liste des professeurs (Année complète)");
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("periode.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  // The text read from the PDF is UTF-8 while the program's strings are ANSI, so the expected
  // words are converted before the search. The title held by the report is compared above without
  // conversion.
  EXPECT_NE(SansBlancsRepetes(TexteDePagePdf(pdf, 1)).find(PagesDeCode::AnsiVersUtf8("(Année complète)")),
            std::string::npos);
}

}  // namespace
}  // namespace zem::tests
