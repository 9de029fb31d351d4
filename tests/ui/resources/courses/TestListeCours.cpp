// The course list's rules: the explanation of a failed course, the export
// status's hint and detail, when a hint shows, which edits and deletions
// are allowed, where an edit goes next, the sort columns and the counters.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "ui/resources/courses/WinListeCours.h"

namespace zem::tests {
namespace {

namespace LC = WinListeCours;
using Traduction::Traduire;

TEST(ListeCours, AFailedCourseExplainsItselfByItsReason) {
  struct Cas {
    std::uint8_t Raison;
    const char* Cle;  // null: no explanation
  };
  const Cas cas[] = {{0, nullptr},
                     {1, "FicListeCoursDomaineCloture"},
                     {4, "FicListeCoursTropCoursMemeMatiere"},
                     {8, "FicListeCoursPlageAvecDP"},
                     {10, nullptr}};
  for (const Cas& c : cas)
    EXPECT_EQ(LC::TexteRaisonEchec(c.Raison), c.Cle ? Traduire(c.Cle) : std::string()) << int(c.Raison);
  // Reason 9 begins with a blank.
  EXPECT_EQ(LC::TexteRaisonEchec(9), " " + Traduire("FicListeCoursCeCoursNePeutEtrePlace"));
  EXPECT_FALSE(Traduire("FicListeCoursCeCoursNePeutEtrePlace").empty());
  // Only a course in failure with a reason explains itself.
  EXPECT_TRUE(LC::AvecExplicationEchec(0, 3));
  EXPECT_FALSE(LC::AvecExplicationEchec(0, 0));
  EXPECT_FALSE(LC::AvecExplicationEchec(4, 3));
}

TEST(ListeCours, TheExportStatusHintAndDetailFollowTheAnomalies) {
  // Status 2 is never exported, whatever the anomalies; 0 and 1 say nothing
  // when a blocking anomaly keeps the course out.
  EXPECT_EQ(LC::TexteHintStatutExport(2, 0x20), Traduire("FicListeCoursHintStatusPasExportTamrel"));
  EXPECT_EQ(LC::TexteHintStatutExport(1, 0), Traduire("FicListeCoursHintStatusExportTamrelZEM"));
  EXPECT_EQ(LC::TexteHintStatutExport(0, 0x10), Traduire("FicListeCoursHintStatusExportTamrelNotation"));
  EXPECT_EQ(LC::TexteHintStatutExport(0, 0x100), "");

  struct Cas {
    std::uint16_t Anomalies;
    LC::TDetailExport Genre;
    std::vector<const char*> Lignes;
  };
  const Cas cas[] = {
      {0, LC::TDetailExport::Aucun, {}},
      {0x2, LC::TDetailExport::Aucun, {}},
      // The blocking lines in their reading order, whatever the bits' order.
      {0x8 | 0x1 | 0x20 | 0x100,
       LC::TDetailExport::Anomalies,
       {"FicListeCoursCoursNonPlacePasZEM", "FicListeCoursIlNeContientAucunProfesseur",
        "FicListeCoursPluiseursProfEtPasDeModeRepartition", "FicListeCoursRessourcesNonPrecisees"}},
      {0x40 | 0x10, LC::TDetailExport::Anomalies, {"FicListeCoursIlNeContientAucunEleve"}},
      {0x10, LC::TDetailExport::SeulementService, {"FicListeCoursCoursNonPlacePasZEM"}},
      {0x10 | 0x400, LC::TDetailExport::Detail, {}},
      {0x2000, LC::TDetailExport::Detail, {}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(LC::GenreDetailExport(c.Anomalies), c.Genre) << c.Anomalies;
    std::vector<std::string> attendues;
    for (const char* k : c.Lignes) attendues.push_back(Traduire(k));
    EXPECT_EQ(LC::LignesDetailExport(c.Genre, c.Anomalies), attendues) << c.Anomalies;
  }
  EXPECT_EQ(LC::TitreDetailExport(LC::TDetailExport::Anomalies), Traduire("FicListeCoursCoursNonExporteTAMREL"));
  EXPECT_EQ(LC::TitreDetailExport(LC::TDetailExport::SeulementService),
            Traduire("FicListeCoursCoursSeulementService"));
  EXPECT_EQ(LC::TitreDetailExport(LC::TDetailExport::Aucun), "");
}

TEST(ListeCours, AHintShowsOnlyWhenTheTextDoesNotFit) {
  struct Cas {
    const char* Colonne;
    bool Fils;
    int Largeur, Texte;
    bool Visible;
  };
  const Cas cas[] = {
      {"ColCoursProf", false, 92, 88, false},   // 88 fits in 92 - 4
      {"ColCoursProf", false, 92, 89, true},
      {"ColCoursProf", true, 92, 79, true},     // a child is indented by 10
      {"ColCoursProf", true, 92, 78, false},
      {"ColCoursSalle", true, 92, 80, true},
      {"ColCoursSite", true, 92, 80, false},    // no indent outside the name columns
      {"ColCoursMatiere", false, 92, 0, false}, // no text, no hint
  };
  for (const Cas& c : cas)
    EXPECT_EQ(LC::HintVisible(c.Colonne, c.Fils, c.Largeur, c.Texte), c.Visible)
        << c.Colonne << " " << c.Fils << " " << c.Texte;
}

TEST(ListeCours, EditsAndDeletionsFollowTheModeAndThePopUp) {
  struct Cas {
    const char* Colonne;
    bool Consultation, Popup, Permise;
  };
  const Cas cas[] = {
      {"ColCoursSalle", false, false, true},
      {"ColCoursSalle", true, false, false},
      {"ColCoursRepartition", true, false, true},  // the one cell of consultation
      {"ColCoursRepartition", true, true, false},
      {"ColCoursDuree", false, true, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(LC::EditionPermise(c.Colonne, c.Consultation, c.Popup), c.Permise) << c.Colonne;
  EXPECT_TRUE(LC::SuppressionPermise(false, false, true));
  EXPECT_FALSE(LC::SuppressionPermise(false, false, false));  // no open week
  EXPECT_FALSE(LC::SuppressionPermise(false, true, true));
  EXPECT_FALSE(LC::SuppressionPermise(true, false, true));
}

TEST(ListeCours, AValidatedEditMovesDownToTheNextCourseLackingTheSameValue) {
  // Rows 1..6; rows 2 and 4 lack the value and are not frozen.
  const std::vector<bool> manque = {false, false, true, false, true, false, false};
  const auto aCompleter = [&](int r) { return manque[static_cast<std::size_t>(r)]; };
  struct Cas {
    const char* Colonne;
    int Ligne, Suivante;
  };
  const Cas cas[] = {
      {"ColCoursSite", 1, 2},
      {"ColCoursSite", 2, 4},
      {"ColCoursDiscipline", 4, 7},  // none below: past the last row, editing stops
      {"ColLibelleCours", 3, 4},
      {"ColCoursSalle", 1, 7},  // no next cell in another column
  };
  for (const Cas& c : cas)
    EXPECT_EQ(LC::LigneSuivante(c.Colonne, c.Ligne, 6, aCompleter), c.Suivante)
        << c.Colonne << " " << c.Ligne;
}

TEST(ListeCours, TheSortColumnsFallBackOnTheTeachersAndTheClasses) {
  struct Cas {
    std::uint8_t Premier, Second;
    std::vector<std::uint8_t> Affichees;
    std::uint8_t Tri1, Tri2;
  };
  const Cas cas[] = {
      {12, 16, {12, 16}, 12, 16},
      {11, 20, {11}, 11, 13},   // the second not shown: the classes after the teachers
      {12, 20, {12}, 12, 11},   // ... else the teachers
      {12, 12, {12}, 12, 11},   // the same twice
      {20, 12, {12}, 11, 12},   // the first not shown: the teachers
      {0, 0, {}, 11, 13},
  };
  for (const Cas& c : cas) {
    std::uint8_t t1 = 0, t2 = 0;
    LC::ColonnesDeTri(c.Premier, c.Second,
                     [&](std::uint8_t i) {
                       return std::find(c.Affichees.begin(), c.Affichees.end(), i) != c.Affichees.end();
                     },
                     t1, t2);
    EXPECT_EQ(std::make_pair(t1, t2), std::make_pair(c.Tri1, c.Tri2)) << int(c.Premier) << " " << int(c.Second);
  }
}

TEST(ListeCours, TheCountersGiveTheDurationsInTheDetailedForm) {
  struct Cas {
    std::uint32_t Periodes, Affichee;
    bool ZoomMultiple;
    int Taille;
    bool Detaillee;
  };
  const Cas cas[] = {
      {1, 0, false, 3, true},  {4, 1, false, 3, false}, {4, 2, false, 3, true},
      {1, 0, true, 6, false},  {1, 0, true, 7, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(LC::EnteteDetaillee(c.Periodes, c.Affichee, c.ZoomMultiple, c.Taille), c.Detaillee);
  LC::TCompteurs c;
  c.Selectionnes = 2;
  c.Extraits = 30;
  c.Total = 360;
  c.DureeSelection = 3;
  c.DureeExtraite = 40;
  c.DureeTotale = 500;
  EXPECT_EQ(LC::EnteteListeCours(c, false).Selection, "2");
  EXPECT_EQ(LC::EnteteListeCours(c, false).Extraction, "30 / 360");
  const LC::TEntete d = LC::EnteteListeCours(c, true);
  EXPECT_EQ(d.Selection, "2 / " + LC::TexteDuree(3));
  EXPECT_EQ(d.Extraction, "30 / 360  (" + LC::TexteDuree(40) + " / " + LC::TexteDuree(500) + ")");
  // 51 rows go under a wait window, 50 do not.
  EXPECT_FALSE(LC::SelectionSousPatience(50));
  EXPECT_TRUE(LC::SelectionSousPatience(51));
}

}  // namespace
}  // namespace zem::tests
