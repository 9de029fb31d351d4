// The subject chooser over a generated collège: without a table nothing is
// shown; the rows ticked are added to the table of chosen subjects in their
// order, each subject once; a cancelled chooser leaves the table as it was;
// over the course precisions the first row is the choice of no subject.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "generateur/Generateur.h"
#include "model/resources/WinMatiere.h"
#include "support/ApplicationEcrans.h"
#include "ui/groups/FicAffInfosEleveIdent.h"
#include "ui/menu/FicMatie.h"
#include "ui/menu/FicSelec.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

using FicMatie::TMatiereChoisie;

class ChoixMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 20, true, &erreur)) << erreur;
    WinSelec::ReinitialiserReglages();
    FicSelec::PlacerPresDuRect = true;
    FicSelec::GarderOuvert = false;
  }
  void TearDown() override {
    FicMatie::PrecisionsAffichees = false;
    generateur::LibererCollege();
  }
  // The chooser run, the action done from its loop.
  static int Choisir(bool multiple, std::vector<TMatiereChoisie>* table,
                     const std::function<void(TFicheSelection&)>& action) {
    TFicheSelection& f = FicSelec::Fiche();
    QTimer::singleShot(0, &f, [&f, action] { action(f); });
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, &f, [&f] {
      ADD_FAILURE() << "the chooser did not end";
      f.hide();
    });
    garde.start(10000);
    return FicMatie::ChoisirMatieres(multiple, 0, QRect(100, 100, 40, 20), table);
  }
  // The rows chosen as clicks choose them, then Valider.
  static void Valider(TFicheSelection& f, const std::vector<int>& lignes) {
    TZemCustomList& l = *f.ListeSelection->ListeInterne();
    f.ListeSelection->ViderSelection();
    for (int ligne : lignes) ASSERT_TRUE(f.ListeSelection->SelectionnerLigne(ligne));
    l.SurSelection(l);
    f.BoutonValider->click();
  }
  // The subject of a row of the chooser.
  static std::uint32_t MatiereDeLigne(int ligne) {
    const auto l = FicSelec::Fiche().Selection().LigneDe(static_cast<std::uint32_t>(ligne));
    return l ? l->Numero : 0;
  }
  generateur::TBaseGeneree base_;
};

TEST_F(ChoixMatieres, WithoutATableNothingIsShown) {
  bool montre = false;
  QTimer::singleShot(0, [&] { montre = FicSelec::Fiche().isVisible(); });
  EXPECT_EQ(FicMatie::ChoisirMatieres(true, 0, QRect(), nullptr), 2);
  QApplication::processEvents();
  EXPECT_FALSE(montre);
}

// Three rows ticked: three subjects in the order of their rows, with their
// modality; a subject already in the table is not added again; a cancelled
// chooser adds nothing.
TEST_F(ChoixMatieres, TheRowsTickedAreAddedOnceEach) {
  std::vector<TMatiereChoisie> table;
  std::vector<std::uint32_t> attendues;
  ASSERT_EQ(Choisir(true, &table,
                    [&](TFicheSelection& f) {
                      // Titled in its caption, as the pop-up shows it.
                      EXPECT_EQ(f.Caption(), "Matières");
                      for (int ligne : {1, 3, 4}) attendues.push_back(MatiereDeLigne(ligne));
                      Valider(f, {1, 3, 4});
                    }),
            1);
  ASSERT_EQ(table.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(table[i].Matiere, attendues[i]);
    EXPECT_NE(table[i].Matiere, 0u);
  }
  ASSERT_EQ(Choisir(true, &table, [](TFicheSelection& f) { Valider(f, {3, 5}); }), 1);
  EXPECT_EQ(table.size(), 4u);
  const std::vector<TMatiereChoisie> avant = table;
  EXPECT_EQ(Choisir(true, &table,
                    [](TFicheSelection& f) {
                      ASSERT_TRUE(f.ListeSelection->SelectionnerLigne(2));
                      f.BoutonAnnulerClick();
                    }),
            2);
  EXPECT_EQ(table, avant);
}

// Over the course precisions the first row is no subject: chosen, it gives
// subject 0; the subjects' rows follow it.
TEST_F(ChoixMatieres, OverThePrecisionsTheFirstRowIsNoSubject) {
  FicMatie::PrecisionsAffichees = true;
  std::vector<TMatiereChoisie> table;
  std::uint32_t deuxieme = 0;
  ASSERT_EQ(Choisir(false, &table,
                    [&](TFicheSelection& f) {
                      EXPECT_EQ(MatiereDeLigne(1), WinMatiere::Unite().NumeroParDefaut());
                      deuxieme = MatiereDeLigne(2);
                      Valider(f, {1});
                    }),
            1);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].Matiere, 0u);
  EXPECT_NE(deuxieme, WinMatiere::Unite().NumeroParDefaut());
}

// The chooser of a student's option, as the main menu installs it: its
// first row is no subject, which gives subject 0, and only while it is
// shown; another row gives its subject; closed, it gives nothing.
TEST_F(ChoixMatieres, AStudentsOptionIsChosenWithTheRowOfNoSubject) {
  ASSERT_TRUE(FicAffInfosEleveIdent::Services.ChoisirMatiere);
  struct Cas {
    const char* nom;
    int ligne;  // 0: closed without a choice
    bool valide;
  };
  for (const Cas& c : {Cas{"no subject", 1, true}, Cas{"a subject", 2, true},
                       Cas{"closed", 0, false}}) {
    SCOPED_TRACE(c.nom);
    std::uint32_t premiere = 0, attendue = 0, matiere = 12345;
    TFicheSelection& f = FicSelec::Fiche();
    QTimer::singleShot(0, &f, [&] {
      premiere = MatiereDeLigne(1);
      if (c.ligne == 0) {
        f.BoutonAnnulerClick();
        return;
      }
      attendue = c.ligne == 1 ? 0 : MatiereDeLigne(c.ligne);
      Valider(f, {c.ligne});
    });
    EXPECT_EQ(FicAffInfosEleveIdent::Services.ChoisirMatiere(QRect(100, 100, 110, 300), matiere),
              c.valide);
    EXPECT_EQ(premiere, WinMatiere::Unite().NumeroParDefaut());
    if (c.valide) {
      EXPECT_EQ(matiere, attendue);
    }
    if (c.valide && c.ligne != 1) {
      EXPECT_NE(matiere, 0u);
    }
    EXPECT_FALSE(FicMatie::FicheEleveAffichee);
  }
}

TEST(ModaliteMatiere, EachValueHasItsText) {
  const std::pair<std::uint32_t, const char*> cas[] = {
      {0, ""}, {1, "(S)"}, {2, "(O)"}, {3, "(F)"}, {4, "(N)"}, {5, "(X)"}, {6, ""}};
  for (const auto& [valeur, texte] : cas) EXPECT_EQ(FicMatie::TexteModalite(valeur), texte);
}

}  // namespace
}  // namespace zem
