// Next year's teachers and classes chosen in the program's selection pop-up,
// on a generated collège: the teachers given are ticked when it shows, a
// click flips a teacher's tick, the first row (the undesignated teacher)
// unticks everyone, and the ticked teachers come back in name order; the
// classes picked (Ctrl adding rows) come back, and none when the pop-up is
// closed; the alignment's subject is one subject of the subject chooser.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forecast/ui/FicAffectationProfesseur.h"
#include "generateur/Generateur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "support/ApplicationEcrans.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinSelec.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

// Drives the real selection pop-up from inside the calls that open it. Each test arms a 10 ms
// timer and then calls a choosing function, which returns only once the pop-up is closed;
// meanwhile the timer waits for the window to be visible, reads and clicks rows with synthetic
// mouse events, and presses Valider or Annuler. What the callback recorded is then compared with
// what the call handed back. Teachers, classes and subjects all go through the one window given by
// FicSelec::Fiche(), over a base generated anew for each test.
class ChoixPrevision : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 20, true, &erreur)) << erreur;
    WinSelec::ReinitialiserReglages();
    // Comes after the reset, which could otherwise overwrite these two values.
    for (const std::uint8_t g : {WinSelec::Professeurs, WinSelec::Classes})
      WinSelec::ReglagesSelection()[g][WinSelec::OptionExtraits] = 0;
    // Both settings are shared by the whole process, so each test sets them again rather than
    // inherit what an earlier one left.
    FicSelec::PlacerPresDuRect = true;
    FicSelec::GarderOuvert = false;
  }
  void TearDown() override { generateur::LibererCollege(); }
  // The first teachers in name order.
  static std::vector<std::uint32_t> Professeurs(std::size_t n) {
    std::vector<std::uint32_t> v;
    // Returning true ends the walk, here once n teachers are held. The default teacher is skipped,
    // and the walk may run out first, so the result can be shorter than n and callers needing an
    // exact count check it.
    WinProfesseur::Unite().Parcourir(WinProfesseur::IndexNoms, [&] {
      if (!WinProfesseur::Unite().EstParDefaut()) v.push_back(WinProfesseur::Unite().NumeroCourant());
      return v.size() >= n;
    });
    return v;
  }
  generateur::TBaseGeneree base_;
};

// The pop-up opened by `ouvrir`: the teachers ticked when it shows, then the
// rows of the teachers clicked (0: the first row), then Valider.
std::vector<std::uint32_t> Cliquer(const std::vector<std::uint32_t>& clics, const std::function<void()>& ouvrir) {
  TFicheSelection& f = FicSelec::Fiche();
  std::vector<std::uint32_t> coches;
  QTimer attente;
  QObject::connect(&attente, &QTimer::timeout, &f, [&] {
    // The timer repeats, so a tick that comes before the window is shown does nothing and the next
    // one tries again.
    if (!f.isVisible()) return;
    // Stopped before any click, so that a later tick cannot replay the clicks and flip the ticks
    // back.
    attente.stop();
    TSelection& sel = f.Selection();
    TZemCustomList& l = *f.ListeSelection->ListeInterne();
    const std::uint32_t n = sel.NombreLignesListe();
    // List rows count from 1. The ticks are read before the first click, so they reflect only the
    // list given by the caller.
    for (std::uint32_t ligne = 1; ligne <= n; ++ligne)
      if (const auto li = sel.LigneDe(ligne); li && FicSelec::RessourceChoisie(*li)) coches.push_back(li->Numero);
    for (const std::uint32_t professeur : clics) {
      // 0 means not found yet, which is possible because real rows start at 1.
      std::uint32_t rang = 0;
      for (std::uint32_t ligne = 1; ligne <= n && rang == 0; ++ligne)
        if (const auto li = sel.LigneDe(ligne); li && (professeur == 0 ? ligne == 1 : li->Numero == professeur))
          rang = ligne;
      ASSERT_NE(rang, 0u) << professeur;
      // The grid counts from 0 and includes its fixed rows: with one fixed row, list row 1 is grid
      // row 1 + 1 - 1 = 1.
      const QPoint p = l.RectangleCellule(0, static_cast<int>(rang) + l.FixedRows() - 1).center();
      for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt reports the buttons still held after the event, hence the left button on the press
        // and none on the release.
        QMouseEvent e(t, QPointF(p), QPointF(l.viewport()->mapToGlobal(p)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so each click has taken effect before the next one is made.
        QApplication::sendEvent(l.viewport(), &e);
      }
    }
    f.BoutonValider->click();
  });
  // Armed before the call below, since nothing after that call runs until the pop-up has been
  // closed.
  attente.start(10);
  ouvrir();
  // Ticks were gathered in row order; sorting by number lets the caller compare them with its own
  // sorted list.
  std::sort(coches.begin(), coches.end());
  return coches;
}

TEST_F(ChoixPrevision, TeachersTickedAndUntickedComeBackInNameOrder) {
  const std::vector<std::uint32_t> p = Professeurs(3);
  ASSERT_EQ(p.size(), 3u);
  using V = std::vector<std::uint32_t>;
  struct Cas {
    const char* quoi;
    V donnes, clics, attendus;
  };
  // Clicks name teachers; 0 is the first row, the undesignated teacher.
  const Cas cas[] = {
      {"one more ticked", {p[2]}, {p[0]}, {p[0], p[2]}},
      {"one unticked", {p[0], p[1]}, {p[0]}, {p[1]}},
      {"the first row unticks everyone", {p[1], p[2]}, {0}, {}},
      {"everyone unticked then one ticked", {p[1]}, {0, p[2]}, {p[2]}},
      {"ticked twice: as it was", {}, {p[1], p[1]}, {}},
  };
  for (const Cas& k : cas) {
    // The list is both input and output, so a copy is passed and the case keeps what was given.
    V equipe = k.donnes;
    bool valide = false;
    const V coches = Cliquer(k.clics, [&] { valide = FicAffectationProfesseur::ChoisirProfesseurs(equipe); });
    V donnes = k.donnes;
    std::sort(donnes.begin(), donnes.end());
    EXPECT_EQ(coches, donnes) << k.quoi;
    // True even when nobody is left ticked, as in the first-row case: the result tells validated
    // from cancelled, not empty from filled.
    EXPECT_TRUE(valide) << k.quoi;
    // Compared unsorted because the order is being tested: p[2] given and p[0] clicked must yield
    // p[0], p[2], not the order of ticking.
    EXPECT_EQ(equipe, k.attendus) << k.quoi;
  }
}

TEST_F(ChoixPrevision, TheTeacherPopUpShowsTheUndesignatedTeacherFirstAndThreeColumns) {
  TFicheSelection& f = FicSelec::Fiche();
  std::string premiere;
  int colonnes = 0;
  QTimer attente;
  QObject::connect(&attente, &QTimer::timeout, &f, [&] {
    if (!f.isVisible()) return;
    attente.stop();
    colonnes = f.ListeSelection->ListeInterne()->ColCount();
    // If there were no first row, the string would stay empty and the final comparison would fail.
    if (const auto li = f.Selection().LigneDe(1))
      premiere = li->Numero == WinProfesseur::NumeroProfesseurParDefaut() ? "non désigné" : "autre";
    f.BoutonAnnuler->click();
  });
  attente.start(10);
  // Starts with one teacher, so that a list emptied by cancelling would be noticed.
  std::vector<std::uint32_t> equipe = Professeurs(1);
  const std::vector<std::uint32_t> avant = equipe;
  EXPECT_FALSE(FicAffectationProfesseur::ChoisirProfesseurs(equipe));
  EXPECT_EQ(equipe, avant);  // cancelled: the list as it was
  EXPECT_EQ(colonnes, 3);
  EXPECT_EQ(premiere, "non désigné");
}

TEST_F(ChoixPrevision, ClassesPickedSeveralAtOnceAndNoneWhenClosed) {
  struct Cas {
    const char* quoi;
    std::vector<int> lignes;  // the rows clicked, Ctrl held from the second on
    bool valider;
    std::size_t attendues;
  };
  for (const Cas& k : {Cas{"two rows", {1, 3}, true, 2}, Cas{"one row", {2}, true, 1},
                       Cas{"closed", {1, 2}, false, 0}}) {
    TFicheSelection& f = FicSelec::Fiche();
    std::vector<std::uint32_t> cliquees;
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, &f, [&] {
      if (!f.isVisible()) return;
      attente.stop();
      TZemCustomList& l = *f.ListeSelection->ListeInterne();
      // The first click is plain and starts a new selection; the following ones hold Ctrl and add
      // to it.
      bool ctrl = false;
      for (const int ligne : k.lignes) {
        if (const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne))) cliquees.push_back(li->Numero);
        const QPoint p = l.RectangleCellule(0, ligne + l.FixedRows() - 1).center();
        const Qt::KeyboardModifiers m = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
          QMouseEvent e(t, QPointF(p), QPointF(l.viewport()->mapToGlobal(p)), Qt::LeftButton,
                        t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, m);
          QApplication::sendEvent(l.viewport(), &e);
        }
        ctrl = true;
      }
      (k.valider ? f.BoutonValider : f.BoutonAnnuler)->click();
    });
    attente.start(10);
    // 7 is a marker. Validating must replace it, so two rows give two classes and not three;
    // cancelling must leave it alone even though rows 1 and 2 were clicked.
    std::vector<std::uint32_t> classes{7};
    const bool choisi = FicAffectationProfesseur::ChoisirClasses(classes);
    EXPECT_EQ(choisi, k.attendues != 0) << k.quoi;
    if (k.attendues == 0) {
      EXPECT_EQ(classes, std::vector<std::uint32_t>{7}) << k.quoi;  // unchanged
      continue;
    }
    // Both sides are sorted because only the set of classes is checked here, not its order.
    std::sort(classes.begin(), classes.end());
    std::sort(cliquees.begin(), cliquees.end());
    EXPECT_EQ(classes.size(), k.attendues) << k.quoi;
    EXPECT_EQ(classes, cliquees) << k.quoi;
  }
}

TEST_F(ChoixPrevision, TheAlignmentsSubjectIsOneSubjectOfTheSubjectChooser) {
  struct Cas {
    const char* quoi;
    std::vector<int> lignes;  // the rows clicked, Ctrl held from the second on
    bool valider;
    bool choisi;
  };
  // The Ctrl case clicks row 1, then row 3 with Ctrl: the result must be row 3's subject alone.
  for (const Cas& k : {Cas{"one row", {2}, true, true}, Cas{"Ctrl adds no second subject", {1, 3}, true, true},
                       Cas{"closed", {2}, false, false}}) {
    SCOPED_TRACE(k.quoi);
    TFicheSelection& f = FicSelec::Fiche();
    std::vector<std::uint32_t> cliquees;
    int colonnes = 0;
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, &f, [&] {
      if (!f.isVisible()) return;
      attente.stop();
      TZemCustomList& l = *f.ListeSelection->ListeInterne();
      // Read while the pop-up is showing; the starting 0 would fail the check if the callback
      // never got this far.
      colonnes = l.ColCount();
      bool ctrl = false;
      for (const int ligne : k.lignes) {
        if (const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne))) cliquees.push_back(li->Numero);
        const QPoint p = l.RectangleCellule(0, ligne + l.FixedRows() - 1).center();
        const Qt::KeyboardModifiers m = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
          QMouseEvent e(t, QPointF(p), QPointF(l.viewport()->mapToGlobal(p)), Qt::LeftButton,
                        t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, m);
          QApplication::sendEvent(l.viewport(), &e);
        }
        ctrl = true;
      }
      (k.valider ? f.BoutonValider : f.BoutonAnnuler)->click();
    });
    attente.start(10);
    std::uint32_t matiere = 7;
    const bool choisi = FicAffectationProfesseur::ChoisirMatiere(matiere, QRect(100, 100, 200, 24));
    EXPECT_EQ(choisi, k.choisi);
    // Code and label, no column of the formations.
    EXPECT_EQ(colonnes, 2);
    // Guards the call to back() below, which is undefined on an empty vector.
    ASSERT_FALSE(cliquees.empty());
    if (!k.choisi) {
      EXPECT_EQ(matiere, 7u);  // unchanged
      continue;
    }
    // The row clicked last is the one chosen: one subject, never the default one.
    EXPECT_EQ(matiere, cliquees.back());
    EXPECT_NE(matiere, WinMatiere::NumeroMatiereParDefaut());
  }
}

}  // namespace
}  // namespace zem
