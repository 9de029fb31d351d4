// The constraints of one class: its pairs of subjects in rank order with
// both orders on one row (a succession stored B then A on the lower half, a
// subject with itself on one line), the option keeping only the subjects
// taught to the class, the sort keys (the maxima first, whatever the
// ranks), the general entry and its pre-choice; and, on the offscreen
// platform, the display beside the classes list: a click on the lower half
// of a succession cell toggles the second order, every change has the
// class's violations worked out again, a pair created and deleted, and a
// subject with its own daily maximum chosen as its own B.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/courses/FicAffContrainteClasse.h"
#include "ui/courses/FicCntMa.h"
#include "ui/courses/FicSaisieRapideContrainte.h"
#include "ui/courses/WinCntMatiere.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace RC = WinContrainteMatiereClasse;
namespace CM = WinCntMatiere;

struct ContraintesDeClasse : ::testing::Test, EcoleGrilles {
  std::vector<std::vector<std::uint32_t>> Recalculs;
  std::uint32_t Histoire = 0;
  ContraintesDeClasse() {
    CM::Services.RecalculerViolations = [this](const std::vector<std::uint32_t>& classes) {
      Recalculs.push_back(classes);
    };
    Histoire = Matiere("HIST", "Histoire");
  }
  ~ContraintesDeClasse() override {
    CM::Services.RecalculerViolations = nullptr;
    WinParametreUtilisateur::Parametres().MatieresDeLaClasseSeulement = false;
  }
  static std::uint32_t Matiere(const char* code, const char* libelle) {
    return WinMatiere::CreerMatiere(code, libelle) ? WinMatiere::Unite().NumeroCourant() : 0;
  }
  static bool Regle(std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre,
                    std::int32_t maximum = 0) {
    return RC::CreerContrainteMatiereClasse(classe, m1, m2, genre, maximum, true, false);
  }
  static bool A(std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre) {
    return RC::AllerALaContrainteMatiereClasse(classe, m1, m2, genre);
  }
  static const CM::TPaireClasse* Paire(const std::vector<CM::TPaireClasse>& paires,
                                       std::uint32_t m1, std::uint32_t m2) {
    for (const CM::TPaireClasse& p : paires)
      if (p.Matiere1 == m1 && p.Matiere2 == m2) return &p;
    return nullptr;
  }
};

// Label order: Français, Histoire, Mathématiques. A succession stored only
// as Maths then Français sits on the row (Français, Maths) in the second
// order; a subject with itself has one row; another class's rules stay out.
TEST_F(ContraintesDeClasse, PairsHoldBothOrdersInRankOrder) {
  ASSERT_TRUE(Regle(c6A, Francais, Maths, RC::MemeDemiJournee));
  ASSERT_TRUE(RC::CreerContrainteMatiereClasse(c6A, Maths, Francais, RC::SuccessionInterdite, 0,
                                               false, false));
  ASSERT_TRUE(Regle(c6A, Histoire, Histoire, RC::MaxJournee, 3));
  ASSERT_TRUE(Regle(c5B, Francais, Histoire, RC::DeuxJours));
  const std::vector<CM::TPaireClasse> paires = CM::PairesDeClasse(c6A, false);
  ASSERT_EQ(paires.size(), 2u);
  const CM::TPaireClasse& fm = paires[0];
  EXPECT_EQ(fm.Matiere1, Francais);
  EXPECT_EQ(fm.Matiere2, Maths);
  EXPECT_LT(fm.Rang1, fm.Rang2);
  EXPECT_FALSE(fm.UneMatiere());
  EXPECT_EQ(fm.Premier[RC::SuccessionInterdite], 0u);
  EXPECT_NE(fm.Second[RC::SuccessionInterdite], 0u);
  // The half-day rule and its twin, one in each order.
  EXPECT_NE(fm.Premier[RC::MemeDemiJournee], 0u);
  EXPECT_NE(fm.Second[RC::MemeDemiJournee], 0u);
  EXPECT_TRUE(paires[1].UneMatiere());
  EXPECT_EQ(paires[1].Matiere1, Histoire);
  EXPECT_NE(paires[1].Premier[RC::MaxJournee], 0u);
  EXPECT_EQ(CM::PairesDeClasse(c5B, false).size(), 1u);
}

// With the option, a pair is listed only when both its subjects are taught
// to the class (by a course of the class or of one of its parts).
TEST_F(ContraintesDeClasse, TheOptionKeepsThePairsOfTheClasssSubjects) {
  Cours(Francais, 2, AB, {{L::Classe, c6A}});
  Cours(Maths, 2, AB, {{L::PartieDeClasse, g1}});
  ASSERT_TRUE(Regle(c6A, Francais, Maths, RC::MemeJournee));
  ASSERT_TRUE(Regle(c6A, Francais, Histoire, RC::MemeJournee));
  std::vector<std::uint32_t> enseignees = CM::MatieresDeLaClasse(c6A);
  std::sort(enseignees.begin(), enseignees.end());
  EXPECT_EQ(enseignees,
            (std::vector<std::uint32_t>{std::min(Francais, Maths), std::max(Francais, Maths)}));
  EXPECT_EQ(CM::PairesDeClasse(c6A, false).size(), 2u);
  const std::vector<CM::TPaireClasse> seules = CM::PairesDeClasse(c6A, true);
  ASSERT_EQ(seules.size(), 1u);
  EXPECT_EQ(seules[0].Matiere2, Maths);
}

// Sort keys by column: the incompatibilities and the succession put the
// pairs holding them first (both orders before one), the maxima sort by
// their value before the ranks, from the tenth subject on too (the weight
// of a rank must not outweigh a maximum), the pairs without one last.
TEST_F(ContraintesDeClasse, SortKeysPutTheMaximumBeforeTheRanks) {
  std::vector<std::uint32_t> m;
  for (int i = 0; i < 12; ++i) {
    const std::string code = "M" + std::to_string(10 + i);
    m.push_back(Matiere(code.c_str(), ("Matiere " + std::to_string(10 + i)).c_str()));
  }
  ASSERT_TRUE(Regle(c6A, m[0], m[1], RC::MaxJournee, 2));    // low ranks, max 2
  ASSERT_TRUE(Regle(c6A, m[10], m[11], RC::MaxJournee, 1));  // high ranks, max 1
  ASSERT_TRUE(Regle(c6A, m[2], m[3], RC::MemeJournee));      // no maximum
  ASSERT_TRUE(Regle(c6A, m[4], m[5], RC::SuccessionInterdite));
  ASSERT_TRUE(Regle(c6A, m[5], m[4], RC::SuccessionInterdite));
  ASSERT_TRUE(Regle(c6A, m[6], m[7], RC::SuccessionInterdite));
  const std::vector<CM::TPaireClasse> paires = CM::PairesDeClasse(c6A, false);
  const auto rangee = [&](int colonne) {
    std::vector<CM::TPaireClasse> p = paires;
    std::stable_sort(p.begin(), p.end(), [&](const auto& x, const auto& y) {
      return CM::CleTriPaire(x, colonne) < CM::CleTriPaire(y, colonne);
    });
    std::vector<std::uint32_t> premiers;
    for (const auto& x : p) premiers.push_back(x.Matiere1);
    return premiers;
  };
  struct Cas {
    int colonne;
    std::vector<std::uint32_t> ordre;  // each pair by its first subject
  };
  const Cas cas[] = {
      {1, {m[0], m[2], m[4], m[6], m[10]}}, {2, {m[0], m[2], m[4], m[6], m[10]}},
      {4, {m[2], m[0], m[4], m[6], m[10]}}, {6, {m[4], m[6], m[0], m[2], m[10]}},
      {8, {m[10], m[0], m[2], m[4], m[6]}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.colonne);
    EXPECT_EQ(rangee(k.colonne), k.ordre);
  }
}

// The general entry over pairs: a succession between two subjects goes in
// both orders, a subject with itself in one; the pre-choice removes once
// every pair holds the kind; the maxima are set, changed and removed; each
// entry has the class's violations worked out again, once.
TEST_F(ContraintesDeClasse, TheGeneralEntrySetsEveryOrderAndThePreChoiceFollows) {
  ASSERT_TRUE(Regle(c6A, Francais, Maths, RC::MemeJournee));
  ASSERT_TRUE(Regle(c6A, Histoire, Histoire, RC::MemeJournee));
  std::vector<CM::TPaireClasse> paires = CM::PairesDeClasse(c6A, false);
  EXPECT_FALSE(CM::PairesOntLeGenre(paires, RC::SuccessionInterdite));
  EXPECT_TRUE(CM::PairesOntLeGenre(paires, RC::MemeJournee));
  Recalculs.clear();
  CM::SaisirPaires(c6A, paires, RC::SuccessionInterdite, 1);
  EXPECT_EQ(Recalculs, std::vector<std::vector<std::uint32_t>>{{c6A}});
  EXPECT_TRUE(A(c6A, Francais, Maths, RC::SuccessionInterdite));
  EXPECT_TRUE(A(c6A, Maths, Francais, RC::SuccessionInterdite));
  EXPECT_TRUE(A(c6A, Histoire, Histoire, RC::SuccessionInterdite));
  paires = CM::PairesDeClasse(c6A, false);
  EXPECT_TRUE(CM::PairesOntLeGenre(paires, RC::SuccessionInterdite));
  EXPECT_EQ(FicSaisieRapideContrainte::PreChoix(true, false), 2);
  EXPECT_EQ(FicSaisieRapideContrainte::PreChoix(false, true), 1);
  CM::SaisirPaires(c6A, {paires[0]}, RC::MaxDemiJournee, 2);
  CM::SaisirPaires(c6A, CM::PairesDeClasse(c6A, false), RC::MaxDemiJournee, 3);
  paires = CM::PairesDeClasse(c6A, false);
  for (const CM::TPaireClasse& p : paires)
    EXPECT_EQ(
        RC::Unite().Valeur(p.Premier[RC::MaxDemiJournee], &TContrainteMatiereClasse::MaxHeures), 3);
  CM::SaisirPaires(c6A, paires, RC::SuccessionInterdite, 0);
  CM::SaisirPaires(c6A, paires, RC::MaxDemiJournee, 0);
  paires = CM::PairesDeClasse(c6A, false);
  for (const CM::TPaireClasse& p : paires)
    for (std::uint8_t g : {RC::SuccessionInterdite, RC::MaxDemiJournee}) {
      EXPECT_EQ(p.Premier[g], 0u);
      EXPECT_EQ(p.Second[g], 0u);
    }
  EXPECT_EQ(Recalculs.size(), 5u);
}

// The display beside the classes list, following the class selected there.
struct AffichageClasse : ContraintesDeClasse {
  TFicheAffContrainteClasse* Fiche = new TFicheAffContrainteClasse;
  AffichageClasse() {
    WinAffichage::ViderSelectionsListes();
    Fiche->resize(700, 400);
    Fiche->show();
  }
  ~AffichageClasse() override {
    Fiche->Sortir();
    delete Fiche;
    WinAffichage::ViderSelectionsListes();
    FicCntMa::Services.SaisirRapidement = nullptr;
    WinAffRessource::ServicesModification.Choisir = nullptr;
  }
  void Choisir(std::uint32_t classe) {
    WinAffichage::ViderSelectionsListes();
    Traces::InsererTrie(classe, WinAffichage::InfosListe(3).Selection);
    Fiche->Actualiser(0);
    QApplication::processEvents();
  }
  int Fixes() const { return Fiche->ListeContraintesClasse->GetFixedRows(); }
  // A left click at a height of a cell (from its top), in the list's
  // coordinates.
  void Cliquer(int colonne, int ligne, int dy = -1) {
    TXeSkinListe& l = *Fiche->ListeContraintesClasse;
    QWidget* w = l.ListeInterne()->viewport();
    const QRect r = l.ListeInterne()->CellRect(colonne, ligne);
    const QPointF p(r.center().x(), dy < 0 ? r.center().y() : r.top() + dy);
    QMouseEvent e(QEvent::MouseButtonPress, p, QPointF(w->mapToGlobal(p.toPoint())), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    QMouseEvent u(QEvent::MouseButtonRelease, p, QPointF(w->mapToGlobal(p.toPoint())),
                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &u);
  }
};

TEST_F(AffichageClasse, WithoutAClassTheMessageShows) {
  Fiche->Entrer();
  EXPECT_TRUE(Fiche->PanelMessageContraintes->isVisible());
  EXPECT_FALSE(Fiche->PanelFenetreContraintesClasse->isVisible());
  // A part of class is no class.
  WinAffichage::InfosListe(3).ElementVersRessource = [this](std::uint32_t, std::uint32_t& n,
                                                            std::uint32_t& g) {
    n = g1;
    g = 3;
    return true;
  };
  Choisir(g1);
  EXPECT_TRUE(Fiche->PanelMessageContraintes->isVisible());
  WinAffichage::InfosListe(3).ElementVersRessource = nullptr;
  Choisir(c6A);
  EXPECT_FALSE(Fiche->PanelMessageContraintes->isVisible());
  EXPECT_TRUE(Fiche->PanelFenetreContraintesClasse->isVisible());
}

// The succession cell of two subjects: its lower half is the second order.
// The mouse and the cell in the list's own coordinates: a click just below
// the middle (within 20 pixels of it) is the lower half.
TEST_F(AffichageClasse, AClickBelowTheMiddleOfTheSuccessionCellTogglesTheSecondOrder) {
  ASSERT_TRUE(Regle(c6A, Francais, Maths, RC::MemeJournee));
  Fiche->Entrer();
  Choisir(c6A);
  ASSERT_EQ(Fiche->Paires().size(), 1u);
  const int ligne = Fixes();
  const int h = Fiche->ListeContraintesClasse->ListeInterne()->CellRect(5, ligne).height();
  ASSERT_GE(h, 20);
  struct Cas {
    const char* nom;
    int dy;       // from the cell's top
    bool ab, ba;  // after the click
  };
  const Cas cas[] = {
      {"upper half: A then B", 4, true, false},
      {"just below the middle: B then A", h / 2 + 3, true, true},
      {"again: B then A removed", h / 2 + 3, true, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Recalculs.clear();
    Cliquer(5, ligne, k.dy);
    EXPECT_EQ(A(c6A, Francais, Maths, RC::SuccessionInterdite), k.ab);
    EXPECT_EQ(A(c6A, Maths, Francais, RC::SuccessionInterdite), k.ba);
    EXPECT_EQ(Recalculs, std::vector<std::vector<std::uint32_t>>{{c6A}});
  }
  EXPECT_EQ(Fiche->TexteCellule(1, 6), "X/");
  Cliquer(5, ligne, h / 2 + 3);
  EXPECT_EQ(Fiche->TexteCellule(1, 6), "X/X");
}

// Every change of the display has the class's violations worked out again:
// a toggle, a maximum, the general entry, a pair created and deleted.
TEST_F(AffichageClasse, EveryChangeUpdatesTheClasssViolations) {
  ASSERT_TRUE(Regle(c6A, Francais, Maths, RC::MemeJournee));
  Fiche->Entrer();
  Choisir(c6A);
  const int ligne = Fixes();
  EXPECT_EQ(Fiche->TexteCellule(1, 4), "X");
  EXPECT_EQ(Fiche->TexteCellule(1, 1), "Français / Mathématiques");
  EXPECT_EQ(Fiche->TexteCellule(1, 2), "Mathématiques / Français");
  Recalculs.clear();
  Cliquer(2, ligne);  // the half-day: the same day, ruled out, goes
  EXPECT_TRUE(A(c6A, Francais, Maths, RC::MemeDemiJournee));
  EXPECT_FALSE(A(c6A, Francais, Maths, RC::MemeJournee));
  EXPECT_EQ(Fiche->TexteCellule(1, 3), "X");
  EXPECT_EQ(Fiche->TexteCellule(1, 4), "");
  // The maximum per day: the pop-up's row 4 is three places.
  WinAffRessource::ServicesModification.Choisir = [](const WinAffRessource::TChoixParametre& c) {
    EXPECT_EQ(c.Titre, "Maximum horaire : J");
    EXPECT_EQ(c.Texte(0, 0), "Aucun");
    EXPECT_EQ(c.Texte(3, 0), "1h30");
    EXPECT_EQ(c.SurSelection, nullptr);
    return 4u;
  };
  Cliquer(7, ligne);
  EXPECT_EQ(Fiche->TexteCellule(1, 8), "1h30");
  std::vector<int> preChoix;
  FicCntMa::Services.SaisirRapidement = [&](std::uint8_t, int pre, bool) {
    preChoix.push_back(pre);
    return pre;
  };
  Cliquer(4, 2);  // general entry of the two days: assign
  EXPECT_TRUE(A(c6A, Francais, Maths, RC::DeuxJours));
  Cliquer(4, 2);  // every pair has it: remove
  EXPECT_FALSE(A(c6A, Francais, Maths, RC::DeuxJours));
  // The two days had ruled out the pair's other rules: its row is gone.
  EXPECT_TRUE(Fiche->Paires().empty());
  // The clicks selected the pair's row: the entry is on the selection.
  EXPECT_EQ(preChoix, (std::vector<int>{1, 3}));
  EXPECT_EQ(Recalculs.size(), 4u);
  Fiche->CreerPaire(Histoire, Francais);
  ASSERT_EQ(Fiche->Paires().size(), 1u);
  EXPECT_TRUE(A(c6A, Histoire, Francais, RC::MemeJournee));
  // The new pair selected.
  ASSERT_EQ(Fiche->PairesSelectionnees().size(), 1u);
  EXPECT_EQ(Fiche->PairesSelectionnees()[0].Matiere2, Histoire);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo).Repondre(mrYes);
    Fiche->SupprimerPaireCourante();
    EXPECT_EQ(Fiche->Paires().size(), 1u);
    Fiche->SupprimerPaireCourante();
  }
  EXPECT_TRUE(Fiche->Paires().empty());
  EXPECT_FALSE(A(c6A, Francais, Histoire, RC::MemeJournee));
  EXPECT_EQ(Recalculs, (std::vector<std::vector<std::uint32_t>>(6, {c6A})));
  // Nothing of the other class moved.
  EXPECT_TRUE(CM::PairesDeClasse(c5B, false).empty());
}

// Deleting a pair takes its rules of every kind and both successions.
TEST_F(AffichageClasse, DeletingAPairTakesEveryRuleAndBothSuccessions) {
  ASSERT_TRUE(Regle(c6A, Francais, Maths, RC::MemeJournee));
  ASSERT_TRUE(Regle(c6A, Maths, Francais, RC::SuccessionInterdite));
  ASSERT_TRUE(Regle(c6A, Francais, Maths, RC::SuccessionInterdite));
  ASSERT_TRUE(Regle(c6A, Francais, Maths, RC::MaxJournee, 2));
  Fiche->Entrer();
  Choisir(c6A);
  Fiche->ListeContraintesClasse->SelectionnerLigne(1);
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  Fiche->SupprimerPaireCourante();
  EXPECT_TRUE(Fiche->Paires().empty());
  EXPECT_TRUE(CM::PairesDeClasse(c6A, false).empty());
}

// A subject with a daily maximum chosen as its own subject B in the
// subjects tab: its daily maximum (kind 5) for the school and every class,
// on a single line in the class's display.
TEST_F(AffichageClasse, ASubjectAsItsOwnBTakesItsDailyMaximum) {
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(Histoire));
  WinMatiere::Unite().Tampon()->MaxHeures = 4;
  ASSERT_TRUE(Xi::Modifier(WinMatiere::Unite().Handle()));
  CM::AjouterMatieres(Histoire, {Histoire});
  for (std::uint32_t c : {0u, c6A, c5B}) {
    SCOPED_TRACE(c);
    ASSERT_TRUE(A(c, Histoire, Histoire, RC::MaxJournee));
    EXPECT_EQ(RC::MaxHeuresContrainteMatiereClasseCourante(), 4);
  }
  EXPECT_EQ(CM::Maximum(c6A, Histoire, Histoire, CM::ColMaxJournee), 4);
  Fiche->Entrer();
  Choisir(c6A);
  ASSERT_EQ(Fiche->Paires().size(), 1u);
  EXPECT_TRUE(Fiche->Paires()[0].UneMatiere());
  EXPECT_EQ(Fiche->TexteCellule(1, 1), "Histoire");
  EXPECT_EQ(Fiche->TexteCellule(1, 8), "2h00");
  EXPECT_EQ(Fiche->TexteCellule(1, 7), "-");
  const int ligne = Fixes();
  EXPECT_EQ(Fiche->ListeContraintesClasse->GetRowHeights(ligne),
            Fiche->ListeContraintesClasse->GetDefaultRowHeight());
}

}  // namespace
}  // namespace zem::tests
