// The window "Précisions par professeur" on a course of two teachers: its
// rows, and the lists of a row's rooms and classes ticked and validated,
// which the course's precisions then follow.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <cstdint>
#include <string>
#include <vector>

#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinPonderation.h"
#include "ui/courses/FicPreci.h"
#include "ui/courses/WinPreci.h"
#include "ui/grids/EcoleGrilles.h"
#include "model/courses/WinCours.h"
#include "ui/lists/WinPrApp.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

// The next list of a row's resources shown gets its line ticked (or
// unticked) and is validated.
void BasculerEtValiderAuProchainChoix(int ligne) {
  QTimer::singleShot(0, [ligne] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheChoixRessourcesPrecision*>(w); f && f->isVisible()) {
        QListWidgetItem* item = f->ListeSelection->item(ligne);
        ASSERT_NE(item, nullptr);
        item->setCheckState(item->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
        f->BtnValider->click();
        return;
      }
    ADD_FAILURE() << "no list of resources shown";
  });
}

TEST(FichePrecisions, ARoomAndAClassGivenToOneTeacherOfASharedCourse) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                   {L::Classe, e.c5B}, {L::Salle, e.s101}});
  {
    TFichePrecisions fiche({c});
    ASSERT_EQ(WinPreci::LignesPrecisions().size(), 2u);
    // Dupont, then Martin; both have the class, neither a room of his own.
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 1).rfind("Dupont", 0), 0u);
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 4), "5B");
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 4), "5B");
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 6), "");
    // The room ticked for Dupont, the class unticked for Martin.
    BasculerEtValiderAuProchainChoix(0);
    fiche.ChoisirRessourcesLigne(0, L::Salle);
    BasculerEtValiderAuProchainChoix(0);
    fiche.ChoisirRessourcesLigne(1, L::Classe);
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 6), "S101");
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 6), "");
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 4), "5B");
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 4), "");
  }
  // What the course now says of each teacher.
  TListesRessources r;
  WinPreci::RessourcesAssociees(tiaSalles, c, e.Dupont, L::Professeur, AnneeEntiere, r);
  EXPECT_EQ(r.Ressources[L::Salle], std::vector<std::uint32_t>{e.s101});
  WinPreci::RessourcesAssociees(tiaClasses, c, e.Martin, L::Professeur, AnneeEntiere, r);
  EXPECT_TRUE(r.Ressources[L::Classe].empty());
  WinPreci::RessourcesAssociees(tiaProfesseurs, c, e.c5B, L::Classe, AnneeEntiere, r);
  EXPECT_EQ(r.Ressources[L::Professeur], std::vector<std::uint32_t>{e.Dupont});
  WinDomaine::PeriodeSelectionnee = 0;
}

// The reset button: shown for one course without distribution mode,
// enabled once the course has precisions, and giving the default ones back.
TEST(FichePrecisions, TheResetButtonGivesTheDefaultPrecisionsBack) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                   {L::Classe, e.c5B}, {L::Salle, e.s101}});
  const std::uint32_t d = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}});
  {
    TFichePrecisions deux({c, d});
    EXPECT_FALSE(deux.ButtonReinitialiser->isVisibleTo(&deux)) << "two courses";
  }
  TFichePrecisions fiche({c});
  EXPECT_TRUE(fiche.ButtonReinitialiser->isVisibleTo(&fiche));
  EXPECT_FALSE(fiche.ButtonReinitialiser->isEnabled()) << "nothing to reset yet";
  BasculerEtValiderAuProchainChoix(0);
  fiche.ChoisirRessourcesLigne(0, L::Salle);
  EXPECT_EQ(TFichePrecisions::TexteCellule(0, 6), "S101");
  EXPECT_TRUE(fiche.ButtonReinitialiser->isEnabled());
  fiche.ButtonReinitialiser->click();
  EXPECT_FALSE(WinPreci::CoursAvecPrecisions(c));
  // No room precision left: the column is empty, every teacher has the room.
  EXPECT_EQ(TFichePrecisions::TexteCellule(0, 6), "");
  TListesRessources r;
  WinPreci::RessourcesAssociees(tiaSalles, c, e.Martin, L::Professeur, AnneeEntiere, r);
  EXPECT_EQ(r.Ressources[L::Salle], std::vector<std::uint32_t>{e.s101});
  EXPECT_FALSE(fiche.ButtonReinitialiser->isEnabled());
  WinDomaine::PeriodeSelectionnee = 0;
}

// The mode boxes clicked as a user does: a box gives its mode to both
// courses, clicked again takes it; a grayed box takes its mode only from the
// course that showed it.
TEST(FichePrecisions, TheModeBoxesGiveAndTakeTheCoursesMode) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  const std::uint32_t d = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  const auto mode = [](std::uint32_t k) { return WinCours::Unite().Valeur(k, &TCours::ModeRepartition); };
  {
    TFichePrecisions fiche({c, d});
    for (const std::size_t m : {5u, 6u, 7u}) EXPECT_FALSE(fiche.CasesModes[m]->isVisibleTo(&fiche)) << m;
    EXPECT_TRUE(fiche.CasesModes[4]->isVisibleTo(&fiche));
    EXPECT_EQ(fiche.CasesModes[0]->State(), TCheckBoxState::cbChecked);
    fiche.CasesModes[2]->click();
    EXPECT_EQ(mode(c), 2);
    EXPECT_EQ(mode(d), 2);
    EXPECT_EQ(fiche.CasesModes[2]->State(), TCheckBoxState::cbChecked);
    EXPECT_EQ(fiche.CasesModes[0]->State(), TCheckBoxState::cbUnchecked);
    fiche.CasesModes[2]->click();
    EXPECT_EQ(mode(c), 0);
    EXPECT_EQ(mode(d), 0);
    EXPECT_EQ(fiche.CasesModes[0]->State(), TCheckBoxState::cbChecked);
  }
  ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(c, 1));
  ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(d, 2));
  {
    TFichePrecisions fiche({c, d});
    EXPECT_EQ(fiche.CasesModes[1]->State(), TCheckBoxState::cbGrayed);
    EXPECT_EQ(fiche.CasesModes[2]->State(), TCheckBoxState::cbGrayed);
    fiche.CasesModes[2]->click();
    EXPECT_EQ(mode(c), 1);
    EXPECT_EQ(mode(d), 0);
    EXPECT_EQ(fiche.CasesModes[1]->State(), TCheckBoxState::cbGrayed);
    EXPECT_EQ(fiche.CasesModes[2]->State(), TCheckBoxState::cbUnchecked);
  }
  // One course: the reset button only while it has no mode.
  TFichePrecisions un({c});
  EXPECT_FALSE(un.ButtonReinitialiser->isVisibleTo(&un));
  EXPECT_TRUE(un.CasesModes[5]->isVisibleTo(&un));
  EXPECT_FALSE(un.CasesModes[5]->isEnabled()) << "Personnalisé only tells";
  // "Aucun" clicked: the course's box is unchecked with its mode.
  un.CasesModes[0]->click();
  EXPECT_EQ(mode(c), 0);
  EXPECT_EQ(un.CasesModes[0]->State(), TCheckBoxState::cbChecked);
  EXPECT_EQ(un.CasesModes[1]->State(), TCheckBoxState::cbUnchecked);
  EXPECT_TRUE(un.ButtonReinitialiser->isVisibleTo(&un));
  WinDomaine::PeriodeSelectionnee = 0;
}

// The weighting cell: the weighting chosen in the weighting chooser goes to
// the row's teacher in the course, the other teacher keeps none.
TEST(FichePrecisions, AWeightingChosenForOneRow) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  auto& choisir = WinPrApp::Services.ChoisirPonderation;
  const auto avant = choisir;
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1500));
  const std::uint32_t p15 = WinPonderation::Unite().NumeroCourant();
  choisir = [p15](std::uint32_t& ponderation, bool) {
    ponderation = p15;
    return true;
  };
  {
    TFichePrecisions fiche({c});
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 8), "");
    fiche.ChoisirValeurLigne(0, 8);
    EXPECT_NE(TFichePrecisions::TexteCellule(0, 8), "");
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 8), "");
  }
  choisir = avant;
  EXPECT_TRUE(WinPreci::CoursAvecPrecisions(c));
  WinDomaine::PeriodeSelectionnee = 0;
}

}  // namespace
}  // namespace zem::tests
