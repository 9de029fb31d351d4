// The selection pop-up's plain list as the commands and displays fill it
// (WinAffRessource::ServicesModification.Choisir): its caption, its cancel
// button's caption and its rows; with the choice between every element and
// the selected ones, the two radio buttons shown above the rows with the
// caller's captions, the selected ones pre-chosen and offered only when
// there are some, the answer written back; the next plain use shows neither
// them nor those captions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>

#include "generateur/Generateur.h"
#include "support/ApplicationEcrans.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinSelec.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

using WinAffRessource::TChoixParametre;

class ChoixParametre : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 20, true, &erreur)) << erreur;
    WinSelec::ReinitialiserReglages();
    ASSERT_TRUE(WinAffRessource::ServicesModification.Choisir);
  }
  void TearDown() override { generateur::LibererCollege(); }
  // The choice run, the action done from the pop-up's loop.
  static std::uint32_t Choisir(const TChoixParametre& choix,
                               const std::function<void(TFicheSelection&)>& action) {
    TFicheSelection& f = FicSelec::Fiche();
    // The action once the pop-up shows (the choice first lets the events
    // waiting be handled).
    QTimer attente;
    bool fait = false;
    QObject::connect(&attente, &QTimer::timeout, &f, [&f, &fait, &attente, action] {
      if (fait || !f.isVisible()) return;
      fait = true;
      attente.stop();
      action(f);
    });
    attente.start(10);
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, &f, [&f] {
      ADD_FAILURE() << "the pop-up did not end";
      f.hide();
    });
    garde.start(10000);
    return WinAffRessource::ServicesModification.Choisir(choix);
  }
  static void Valider(TFicheSelection& f, int ligne) {
    f.ListeSelection->ViderSelection();
    ASSERT_TRUE(f.ListeSelection->SelectionnerLigne(ligne));
    TZemCustomList& l = *f.ListeSelection->ListeInterne();
    l.SurSelection(l);
    f.BoutonValider->click();
  }
  static TChoixParametre Choix() {
    TChoixParametre c;
    c.Titre = "Maximum horaire : J";
    c.TexteAnnuler = "Fermer";
    c.Colonnes = {{"1", 140}};
    c.NombreLignes = 5;
    c.Texte = [](std::uint32_t ligne, std::size_t) {
      return ligne == 0 ? std::string("Aucun") : std::to_string(ligne);
    };
    return c;
  }
  generateur::TBaseGeneree base_;
};

TEST_F(ChoixParametre, TheChoiceOfAllOrTheSelectedIsShownPreChosenAndReadBack) {
  struct Cas {
    const char* nom;
    bool selectionActive;
    bool clicTout;  // the user clicks "all" before validating
    bool attendu;   // the answer: the selected ones
  };
  const Cas cas[] = {
      {"some selected, kept", true, false, true},
      {"some selected, all chosen", true, true, false},
      {"none selected: all, the other not offered", false, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TChoixParametre c = Choix();
    bool surSelection = k.selectionActive;
    c.SurSelection = &surSelection;
    c.SelectionActive = k.selectionActive;
    c.TexteTout = "Tous les couples";
    c.TexteSelection = "Les couples sélectionnés";
    bool vu = false;
    const std::uint32_t r = Choisir(c, [&](TFicheSelection& f) {
      vu = true;
      EXPECT_EQ(f.Caption(), "Maximum horaire : J");
      EXPECT_TRUE(f.PanelCheckBoxAffectation->isVisible());
      EXPECT_EQ(f.RBTout->Caption(), "Tous les couples");
      EXPECT_EQ(f.RBSelection->Caption(), "Les couples sélectionnés");
      EXPECT_EQ(f.RBSelection->isEnabled(), k.selectionActive);
      EXPECT_EQ(f.RBSelection->Checked(), k.selectionActive);
      EXPECT_EQ(f.RBTout->Checked(), !k.selectionActive);
      EXPECT_EQ(f.BoutonAnnuler->Caption(), "Fermer");
      EXPECT_EQ(f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows(), 5);
      if (k.clicTout) f.RBTout->click();
      Valider(f, 3);
    });
    EXPECT_TRUE(vu);
    EXPECT_EQ(r, 3u);
    EXPECT_EQ(surSelection, k.attendu);
  }
  // A plain use afterwards: no radio buttons, its own captions.
  TChoixParametre c = Choix();
  const std::uint32_t r = Choisir(c, [](TFicheSelection& f) {
    EXPECT_FALSE(f.PanelCheckBoxAffectation->isVisible());
    EXPECT_NE(f.RBTout->Caption(), "Tous les couples");
    f.BoutonAnnuler->click();
  });
  EXPECT_EQ(r, 0u);
}

// A short title over a narrow column: the pop-up is still wide enough for
// its two buttons, each shown whole inside it.
TEST_F(ChoixParametre, AShortTitleLeavesTheButtonsWhole) {
  TChoixParametre c = Choix();
  c.Titre = "Niveaux";
  c.TexteAnnuler = "Annuler";
  c.Colonnes = {{"1", 40}};
  bool vu = false;
  Choisir(c, [&](TFicheSelection& f) {
    vu = true;
    for (QWidget* b : {static_cast<QWidget*>(f.BoutonAnnuler), static_cast<QWidget*>(f.BoutonValider)}) {
      ASSERT_TRUE(b->isVisible());
      const QRect r(b->mapTo(&f, QPoint(0, 0)), b->size());
      EXPECT_TRUE(f.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width();
      EXPECT_GE(r.x(), 0);
    }
    f.BoutonAnnuler->click();
  });
  EXPECT_TRUE(vu);
}

}  // namespace
}  // namespace zem
