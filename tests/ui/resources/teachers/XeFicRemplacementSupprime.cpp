// The window of the absences whose replacement was removed: its lines sorted
// by teacher (extracted first, then by name) and start, sized for 5 to 20
// lines and wide enough for its longest dates, a selected line sent to the
// grid, and the grid told once when the window closes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/resources/WinProfesseur.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/teachers/FicRemplacementSupprime.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

struct Grille : IProprietaireRemplacementsSupprimes {
  std::vector<std::pair<std::uint32_t, std::int32_t>> Absences;
  int Fermetures = 0;
  void AllerAAbsence(std::uint32_t professeur, std::int32_t semaine) override {
    Absences.emplace_back(professeur, semaine);
  }
  void FenetreRemplacementsSupprimesFermee() override { ++Fermetures; }
};

TEST(FicheRemplacementSupprime, SortsByTeacherThenStartAndTellsTheGrid) {
  EcoleGrilles e;
  ASSERT_TRUE(WinAffProfesseur::DefinirExtractionProfesseurDe(e.Martin, true));
  auto grille = std::make_shared<Grille>();
  QPointer<TFicheRemplacementSupprime> f = new TFicheRemplacementSupprime();
  f->SetProprietaire(grille);
  f->SetListeAbsences({{"Dupont", "du 12/01", e.Dupont, 20, 46034},
                       {"Dupont", "du 05/01", e.Dupont, 19, 46027},
                       {"Martin", "du 20/01", e.Martin, 21, 46042}});
  // Martin, extracted, first; Dupont's absences by their start.
  ASSERT_NE(f->ElementDeLaLigne(2), nullptr);
  EXPECT_EQ(f->ElementDeLaLigne(0)->Professeur, e.Martin);
  EXPECT_EQ(f->ElementDeLaLigne(1)->TexteDates, "du 05/01");
  EXPECT_EQ(f->ElementDeLaLigne(2)->TexteDates, "du 12/01");
  EXPECT_EQ(f->ElementDeLaLigne(3), nullptr);
  EXPECT_EQ(f->ElementDeLaLigne(-1), nullptr);
  EXPECT_EQ(f->LignesAffichees(), 5);
  // With ZEM_CAPTURES naming a folder, a picture of the window is written there.
  if (const char* dossier = std::getenv("ZEM_CAPTURES"); dossier && *dossier) {
    f->show();
    QApplication::processEvents();
    f->grab().save(VersQString(std::string(dossier) + "/remplacements-supprimes.png"));
  }
  f->ListeAbsence->SelectionnerLigne(2);
  f->ListeAbsenceSurSelection();
  EXPECT_EQ(grille->Absences, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{e.Dupont, 19}}));
  // The longest dates read whole: the window widens for them.
  const int etroite = f->width();
  const std::string longues = "du lundi 13/10/2025 de 15h00 au vendredi 17/10/2025 à 16h30";
  f->SetListeAbsences({{"Dupont", longues, e.Dupont, 7, 45943}});
  EXPECT_GT(f->width(), etroite);
  EXPECT_GE(f->ListeAbsence->LargeurColonneParNom("Date"),
            QFontMetrics(f->ListeAbsence->font()).horizontalAdvance(VersQString(longues)));
  // Thirty absences: sized for twenty lines.
  std::vector<TLigneRemplacementSupprime> trente(30, {"Bernard", "", e.Bernard, 3, 46000});
  const int avant = f->height();
  f->SetListeAbsences(std::move(trente));
  EXPECT_EQ(f->LignesAffichees(), 20);
  EXPECT_GT(f->height(), avant);
  // Closed with its button: the grid told once.
  f->BtnFermerClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f.isNull());
  EXPECT_EQ(grille->Fermetures, 1);
}

}  // namespace
}  // namespace zem::tests
