// The report of a merge and of a conversion on screen: the rows and columns
// each shows, the changed values in red, the conversion's panel, the notes
// below the list; rendered for a look when ZEM_CAPTURES names a folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EcransDeTest.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "ui/store/FicRapportFusion.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace F = WinFusion;

// A merge in which the rows go from 10, with 3 to add, to 13. The teachers alone end at 10, so
// this one report holds both a changed row and an unchanged one. The tests alter single fields of
// their own copy.
TRapportFusion Fusion() {
  TRapportFusion r;
  r.NomSource = "Annexe.zem";
  r.NomCible = "Lycee.zem";
  for (std::size_t l = 0; l < F::NombreLignesRapport; ++l) {
    r.Avant[l] = 10;
    r.Source[l] = 3;
    r.Apres[l] = 13;
  }
  r.Apres[F::LigneProfesseurs] = 10;  // every teacher of the other base already there
  return r;
}

// A conversion that changes nothing: both grids are equal, and so are Source and Apres on each
// line, so whatever a test then sees as changed comes from the fields it set itself.
TRapportFusion Conversion() {
  TRapportFusion r;
  r.Conversion = true;
  r.NomSource = "Ancienne.zem";
  // The last list holds one flag for each day, counted from the first day of the week and not from
  // a fixed day: six days worked, then one off.
  r.GrilleAvant = {2, 10, 2, EncodeDate(2025, 9, 3), EncodeDate(2026, 7, 4), {1, 1, 1, 1, 1, 1, 0}};
  r.GrilleApres = r.GrilleAvant;
  for (std::size_t l = 0; l < F::NombreLignesRapport; ++l) r.Source[l] = r.Apres[l] = 4;
  return r;
}

TEST(FicheRapportFusion, AMergeShowsEveryRowAndReddensWhatChanged) {
  TRapportFusion r = Fusion();
  TFicheRapportFusion f(r);
  f.show();
  EXPECT_EQ(f.Caption(), Traduction::Traduire("FicRapportFusionTitreFusion"));
  // Seventeen rows when students are counted; the next test gets sixteen without them.
  ASSERT_EQ(f.Lignes().size(), 17u);
  EXPECT_EQ(f.ListeDonnees->NombreColonnes(), 4);
  EXPECT_EQ(f.TexteCellule(0, 0), Traduction::Traduire("FicRapportFusionNombreDonnees"));
  EXPECT_EQ(f.TexteCellule(1, 0), Traduction::Traduire("FicRapportFusionInitiales"));
  EXPECT_EQ(f.TexteCellule(2, 0), Traduction::Traduire("FicRapportFusionAFusionner"));
  EXPECT_EQ(f.TexteCellule(3, 0), Traduction::Traduire("FicRapportFusionApresFusion"));
  // Row 0 of the list holds the column titles, so line n of the report is drawn at row n + 1. This
  // direct sum holds only while no line is left out.
  const int profs = 1 + F::LigneProfesseurs, classes = 1 + F::LigneClasses;
  EXPECT_EQ(f.TexteCellule(0, profs), Traduction::Traduire("FicRapportFusionProfesseurs"));
  // The indent is part of the cell's text, so the five spaces have to match too.
  EXPECT_EQ(f.TexteCellule(0, 1 + F::LigneCoursEnEchec),
            "     " + Traduction::Traduire("FicRapportFusionDontEnEchec"));
  EXPECT_EQ(f.TexteCellule(1, classes), "10");
  EXPECT_EQ(f.TexteCellule(2, classes), "3");
  EXPECT_EQ(f.TexteCellule(3, classes), "13");
  // Red follows from comparing the count after the merge with the one before: 13 against 10 for
  // the classes, 10 against 10 for the teachers.
  EXPECT_TRUE(f.EnRouge(3, classes));
  EXPECT_FALSE(f.EnRouge(3, profs));    // as many teachers as before
  EXPECT_FALSE(f.EnRouge(2, classes));  // only the "after" column
  EXPECT_EQ(DepuisQString(f.LabelNomBase1->text()), "Annexe.zem");
  EXPECT_EQ(DepuisQString(f.LabelNomBase2->text()), "Lycee.zem");
  // Neither panel has anything to say here: this is no conversion, and no course or room relation
  // was dropped.
  EXPECT_FALSE(f.PanelModifSurConversion->isVisible());
  EXPECT_FALSE(f.PanelAutre->isVisible());
  EXPECT_TRUE(Capturer(f, "rapport-fusion"));
}

TEST(FicheRapportFusion, TheStudentsRowIsLeftOutWhenTheBaseDoesNotCountThem) {
  TRapportFusion r = Fusion();
  r.AvecEleves = false;
  r.PeriodeImport = "Trimestre 2";
  TFicheRapportFusion f(r);
  // The rows are read without showing the window: they are ready once it is constructed.
  ASSERT_EQ(f.Lignes().size(), 16u);
  // Lignes() gives the report line behind each row. With the students gone the following lines
  // move up by one, so the place of LigneEleves now holds LigneSalles, and a row number can no
  // longer be taken for a line number.
  EXPECT_EQ(f.Lignes()[F::LigneEleves], F::LigneSalles);
  EXPECT_EQ(DepuisQString(f.LabelInfo2->text()),
            Traduction::TraduireFormat("FicRapportFusionImporteesDansPeriode", "Trimestre 2"));
}

TEST(FicheRapportFusion, AConversionShowsTheCoursesAndWhatTheGridChanged) {
  // One change made to an unchanged conversion, and the exact set of panels it must bring up.
  struct Cas {
    const char* nom;
    std::function<void(TRapportFusion&)> changer;
    std::vector<std::string> panneaux;  // the lines shown
  };
  const Cas cas[] = {
      {"nothing changed", [](TRapportFusion&) {}, {"PanelAucuneModification"}},
      {"time step",
       [](TRapportFusion& r) { r.GrilleApres.PlacesParHeure = 4; },
       {"PanelPasHoraire"}},
      {"a shifted start",
       [](TRapportFusion& r) {
         // The day goes from 10 hours to 11 with a start shifted by 1: the hours and the shift are
         // told together in a single panel.
         r.GrilleApres.HeuresParJour = 11;
         r.DecalageDebut = 1;
       },
       {"PanelNbSequences"}},
      {"first day and worked days",
       [](TRapportFusion& r) {
         // Moving the first day also brings up the worked days, though their flags are the same:
         // the flags count from the first day, so they now stand for other days.
         r.GrilleApres.PremierJour = 1;
         r.GrilleApres.DateDebut -= 1;
       },
       {"PanelDateDebut", "PanelPremierJour", "PanelJoursOuvres"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A fresh report for each case, so that no change carries over into the next.
    TRapportFusion r = Conversion();
    c.changer(r);
    TFicheRapportFusion f(r);
    f.show();
    EXPECT_EQ(f.Caption(), Traduction::Traduire("FicRapportFusionTitreConversion"));
    EXPECT_EQ(f.Lignes().size(), 7u);
    EXPECT_EQ(f.ListeDonnees->NombreColonnes(), 3);
    EXPECT_EQ(f.TexteCellule(1, 0), Traduction::Traduire("FicRapportFusionAvantConversion"));
    // Source and Apres are both 4 on this row, so the last column stays black.
    EXPECT_FALSE(f.EnRouge(2, 1));
    EXPECT_TRUE(f.PanelModifSurConversion->isVisible());
    EXPECT_FALSE(f.LabelInfo2->isVisible());
    std::vector<std::string> montres;
    // The panels are looked up by object name, and the visible ones are gathered in this order;
    // the expected lists above have to follow the same order, as the vectors are compared element
    // by element.
    for (const char* nom : {"PanelPasHoraire", "PanelNbSequences", "PanelDateDebut", "PanelDateFin",
                            "PanelPremierJour", "PanelJoursOuvres", "PanelAucuneModification"})
      if (f.findChild<QWidget*>(QLatin1String(nom))->isVisible()) montres.push_back(nom);
    EXPECT_EQ(montres, c.panneaux);
  }
  // Both ends of the day shifted at once, to read the texts of the panels and not only which are
  // shown.
  TRapportFusion r = Conversion();
  r.GrilleApres.HeuresParJour = 12;
  r.DecalageDebut = 1;
  r.DecalageFin = -1;
  r.GrilleApres.PremierJour = 1;
  TFicheRapportFusion f(r);
  f.show();
  // The shifts 1 and -1 are written with their sign and a space, "+ 1" and "- 1".
  EXPECT_EQ(DepuisQString(f.PanelNbSequences.Valeur->text()),
            Format(Traduction::Traduire("FicRapportFusionNbreSequences"), 12, "+ 1", "- 1"));
  // Six flags set, counted from first day 1, which is Sunday, give Sunday to Friday; the seventh,
  // Saturday, is off.
  EXPECT_EQ(DepuisQString(f.PanelJoursOuvres.Valeur->text()),
            "dimanche, lundi, mardi, mercredi, jeudi, vendredi");
  EXPECT_TRUE(Capturer(f, "rapport-conversion"));
}

TEST(FicheRapportFusion, TheDroppedCoursesAndRoomRelationsAreToldBelowTheList) {
  TRapportFusion r = Fusion();
  r.CoursNonImportes = 4;
  r.RelationsSallesNonImportees = 1;
  TFicheRapportFusion f(r);
  f.show();
  EXPECT_TRUE(f.PanelAutre->isVisible());
  EXPECT_EQ(DepuisQString(f.LabelCoursNonImportes->text()),
            Format(Traduction::Traduire("FicRapportFusionCoursNonImportes"), 4));
  EXPECT_TRUE(f.LabelRelationSallesNonImportees->isVisible());
  // The merge shows it through the dialogs' hook; Fermer closes it.
  SurFenetreModale([](QWidget* w) { static_cast<TFicheRapportFusion*>(w)->BtnFermer->click(); });
  // Checked before the call, so that a hook nobody installed ends the test here with a plain
  // failure.
  ASSERT_TRUE(WinFusion::Dialogues.AfficherRapport);
  // The click on the button was arranged beforehand, because this call returns only once the
  // window is closed.
  WinFusion::Dialogues.AfficherRapport(r);
}

}  // namespace
}  // namespace zem::tests
