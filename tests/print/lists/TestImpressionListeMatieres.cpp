// The print of the subjects list, in the data and the forecast work groups:
// one line per subject in the print's sort order, the default subject never
// printed, the discipline cut to 8 characters, "-" for no pupils per group;
// each work group keeping its own columns; the colour column left out in
// black and white; the first page from a PDF. And the forecast's teachers
// list: its eleven columns, placed only in the forecast work group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpRessourceProfesseurListe.h"
#include "print/lists/FicImpStructureMatiereListe.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/lists/WinImpRessourceProfesseurListe.h"
#include "print/lists/WinImpStructureMatiereListe.h"
#include "support/DossierTemporaire.h"
#include "print/lists/ColonnesDeTest.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::tests {
namespace {

namespace SML = WinImpStructureMatiereListe;
namespace RPL = WinImpRessourceProfesseurListe;
namespace LC = WinImpListeColonneImpression;
namespace AP = WinAffProfesseur;

// Fixture of the subjects print, opened on the data work group. The tests that need the forecast
// switch the current work group themselves before they create a form.
class ImpressionMatieres : public ColonnesDeTest {
 protected:
  ImpressionMatieres() : ColonnesDeTest(SML::GroupeDonnees) {}
  EcoleGrilles ecole_;
  void SetUp() override {
    ColonnesDeTest::SetUp();
    // The print's lines are sorted by label, which the first test checks on the built lines.
    WinTri::Etat().Reglages.Matieres[1] = SML::ColLibelle;
  }
};

// Gives one subject a discipline and 24 pupils per group and the other 0 pupils, then reads both
// from the built lines.
TEST_F(ImpressionMatieres, OneLinePerSubjectInItsPrintedForm) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("LETTRES"));
  const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
  // The Modifier functions act on the current subject, so each series of changes starts by moving
  // to the right one.
  ASSERT_TRUE(WinMatiere::Unite().AllerA(ecole_.Francais));
  ASSERT_TRUE(WinMatiere::ModifierDisciplineMatiereCourante(lettres));
  ASSERT_TRUE(WinMatiere::ModifierEffectifParGroupeMatiereCourante(24));
  ASSERT_TRUE(WinMatiere::Unite().AllerA(ecole_.Maths));
  ASSERT_TRUE(WinMatiere::ModifierEffectifParGroupeMatiereCourante(0));
  SML::TLignesImpMatiere lignes;
  // Two lines, French and maths: the default subject is in the base but does not count.
  ASSERT_EQ(SML::ConstruireLignes(0, SML::GroupeDonnees, lignes), 2u);
  std::vector<std::string> libelles;
  for (const auto& l : lignes.Lignes()) libelles.push_back(l.Libelle);
  // Compares plain strings, so the order is by byte values and equal neighbours are accepted.
  EXPECT_TRUE(std::is_sorted(libelles.begin(), libelles.end()));
  for (const auto& l : lignes.Lignes()) {
    SCOPED_TRACE(l.Libelle);
    // The subject is recognised by its code, so the loop does not depend on which line it landed
    // on.
    const bool francais = l.Code == WinMatiere::Unite().Vue()[ecole_.Francais].Code.str();
    EXPECT_LE(l.Discipline.size(), 8u);
    if (francais) {
      // "LETTRES " and the start of its label: eight characters.
      EXPECT_EQ(l.Discipline.substr(0, 7), "LETTRES");
      EXPECT_EQ(l.EffectifParGroupe, "24");
    } else {
      EXPECT_EQ(l.EffectifParGroupe, "-");
    }
  }
  EXPECT_EQ(SML::NombreMatieres(1), 0u);
  // Choice 2 counts the numbers returned by the callable, here maths alone.
  EXPECT_EQ(SML::NombreMatieres(2, [this] { return std::vector<std::uint32_t>{ecole_.Maths}; }), 1u);
}

// The same column name has one record in each work group. The test changes the forecast's record
// and expects the data's to stay as it was.
TEST_F(ImpressionMatieres, EachWorkGroupKeepsItsOwnColumns) {
  TColonneListe* donnees = WinColon::ChercherColonne(SML::GroupeDonnees, SML::GenreImpression, "ColMatiereCouleur");
  TColonneListe* prevision = WinColon::ChercherColonne(SML::GroupePrevision, SML::GenreImpression, "ColMatiereCouleur");
  ASSERT_TRUE(donnees && prevision);
  // A copy of the value: donnees points into the table and would show any change made since.
  const std::uint8_t avant = donnees->Options;
  // Set before the form is created, because the form takes its work group from it, as
  // Membre().Groupe shows.
  WinAffichage::GroupeDeTravailCourant = SML::GroupePrevision;
  {
    TFicheImpStructureMatiereListe f;
    EXPECT_EQ(f.Membre().Groupe, SML::GroupePrevision);
    // The first list holds the columns left out, the colour, and the second the printed ones, the
    // code. The colour's forecast record must therefore lose its printed bit.
    LC::RenumeroterApresTransfert(SML::GroupePrevision, SML::GenreImpression,
                                  {{WinColon::Table()->Chercher(SML::GroupePrevision, SML::GenreImpression, "ColMatiereCouleur")},
                                   {WinColon::Table()->Chercher(SML::GroupePrevision, SML::GenreImpression, "ColMatiereCode")}});
  }
  EXPECT_FALSE(prevision->Options & LC::BitImprime);
  EXPECT_EQ(donnees->Options, avant);
  WinAffichage::GroupeDeTravailCourant = SML::GroupeDonnees;
  TFicheImpStructureMatiereListe g;
  EXPECT_EQ(g.Membre().Groupe, SML::GroupeDonnees);
}

// Prints twice from the same form, changing nothing but the black and white setting, and compares
// the number of columns placed.
TEST_F(ImpressionMatieres, TheColourColumnIsLeftOutInBlackAndWhite) {
  TColonneListe* couleur = WinColon::ChercherColonne(SML::GroupeDonnees, SML::GenreImpression, "ColMatiereCouleur");
  ASSERT_NE(couleur, nullptr);
  // Both bits are needed for the column to be printed at all; without them the two counts would be
  // equal and the comparison below would fail.
  couleur->Options |= LC::BitOffert | LC::BitImprime;
  TFicheImpStructureMatiereListe f;
  f.Imprimante->CocherTout(true);
  int colonnes[2] = {0, 0};
  for (const bool noirEtBlanc : {false, true}) {
    SCOPED_TRACE(noirEtBlanc);
    f.Imprimante->SetImprimerNoirEtBlanc(noirEtBlanc);
    // A new report for each pass, so columns placed by the first are not counted in the second.
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    EXPECT_EQ(report.Couleur, !noirEtBlanc);
    colonnes[noirEtBlanc ? 1 : 0] = report.Pages[0]->RecupereNombreColonnes();
    if (!noirEtBlanc) VerifierPdfDeListe(report);
  }
  // One column fewer and no more: the others must stay in place when the colour goes.
  EXPECT_EQ(colonnes[1], colonnes[0] - 1);
}

// Checks which columns are drawn, prints the form in the forecast group, then changes the work
// group under the same open form.
TEST_F(ImpressionMatieres, TheForecastTeachersListPlacesItsElevenColumnsInItsWorkGroupOnly) {
  EXPECT_TRUE(RPL::EstDessineePrevision(AP::ColProfNom));
  EXPECT_TRUE(RPL::EstDessineePrevision(AP::ColProfMatierePref));
  EXPECT_FALSE(RPL::EstDessineePrevision(AP::ColProfOcc));
  EXPECT_FALSE(RPL::EstDessineePrevision(AP::ColProfCns));
  // The three teachers are marked as extracted so that they are available to the print.
  for (const std::uint32_t p : {ecole_.Dupont, ecole_.Martin, ecole_.Bernard})
    AP::DefinirExtractionProfesseurDe(p, true);
  // The forecast group has to be current when the form opens and still current when the report is
  // prepared.
  WinAffichage::GroupeDeTravailCourant = RPL::GroupePrevision;
  TFicheImpStructureProfesseurListe f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  const std::string page = report.EnregistrementPage(1);
  EXPECT_NE(page.find(WinProfesseur::Unite().Vue()[ecole_.Dupont].Nom.str()), std::string::npos) << page;
  VerifierPdfDeListe(report);
  // Opened in another work group, no column is placed.
  WinAffichage::GroupeDeTravailCourant = RPL::GroupeDonnees;
  TQRVCLReport autre;
  // The form itself has not changed, only the current work group: with no column to place,
  // preparation reports failure instead of giving an empty page.
  EXPECT_FALSE(f.PreparerReport(autre));
}

}  // namespace
}  // namespace zem::tests
