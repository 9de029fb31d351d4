// The class correspondence window driven headless on the small school: its
// captions and headings, what its cells show, the name switched by a click,
// both buttons (and the close box) giving the rows to the classes, and the
// selection moving to the next row without correspondence once a class is
// chosen in the selection pop-up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/import/ecrans/FicCorrespondanceClasse.h"
#include "support/ApplicationEcrans.h"
#include "tests/exchange/gep/screens/CorrespondancesGEP.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinSelec.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests::wingep {
namespace {

namespace CC = WinCorrespondanceClasse;

const std::vector<std::string> NomsColonnes{"ColNomGEP", "ColEffectifGEP", "ColNiveauGEP", "ColNomZem",
                                            "ColEffectifZem", "ColNiveauZem", "ColNomChoisi"};

// The cells of a list row (from 0: the two headings, then the rows), joined by "|".
std::string Ligne(const TFicheCorrespondanceClasse& f, int ligne) {
  std::string t;
  for (std::size_t c = 0; c < NomsColonnes.size(); ++c)
    t += (c ? "|" : "") + f.TexteCellule(NomsColonnes[c], ligne);
  return t;
}

// A press and a release of the left button on a cell of a list.
void CliquerCellule(TXeSkinListe& liste, int colonne, int ligne) {
  TZemCustomList& l = *liste.ListeInterne();
  const QPoint p = l.RectangleCellule(colonne, ligne).center();
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(l.viewport()->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l.viewport(), &e);
  }
}

class FenetreCorrespondanceClasse : public CorrespondancesGEP {
 protected:
  void SetUp() override {
    ApplicationEcrans();
    CorrespondancesGEP::SetUp();
    WinSelec::ReinitialiserReglages();
    FicSelec::PlacerPresDuRect = true;
    FicSelec::GarderOuvert = false;
  }
  std::uint32_t DivisionDe(const char* nom) { return Division(nom, false); }
  // What the pop-up does once up (the action then validates or cancels it),
  // run on each of its showings during `ouvrir`.
  static void DansLaSelection(const std::function<void(TFicheSelection&)>& action,
                              const std::function<void()>& ouvrir) {
    TFicheSelection& f = FicSelec::Fiche();
    QTimer attente;
    bool vu = false;
    QObject::connect(&attente, &QTimer::timeout, &f, [&] {
      if (!f.isVisible() || vu) return;
      vu = true;
      action(f);
    });
    attente.start(10);
    ouvrir();
    EXPECT_TRUE(vu) << "the pop-up was not shown";
  }
  // The pop-up's row of a class clicked (none for 0), then a choice and Valider.
  static void Choisir(TFicheSelection& f, std::uint32_t classe, TXeSkinRadioButton* choix) {
    if (classe != 0) {
      int rang = 0;
      const std::uint32_t n = f.Selection().NombreLignesListe();
      for (std::uint32_t ligne = 1; ligne <= n && rang == 0; ++ligne)
        if (const auto li = f.Selection().LigneDe(ligne); li && li->Numero == classe)
          rang = static_cast<int>(ligne);
      ASSERT_NE(rang, 0) << "class " << classe << " not offered";
      CliquerCellule(*f.ListeSelection, 0, rang + f.ListeSelection->GetFixedRows() - 1);
    }
    choix->SetChecked(true);
    EXPECT_TRUE(f.BoutonValider->isEnabled());
    f.BoutonValider->click();
  }
};

TEST_F(FenetreCorrespondanceClasse, ItsCaptionsHeadingsAndCellsAreTheSystemsTexts) {
  ASSERT_NE(DivisionDe("4C"), 0u);
  ASSERT_NE(DivisionDe("5B"), 0u);
  TFicheCorrespondanceClasse f;
  EXPECT_EQ(f.Caption(), "Correspondance des classes");
  EXPECT_EQ(f.LabelEntete->GetCaption(), "Classes GEP sans correspondance dans la base");
  EXPECT_EQ(f.BoutonValider->Caption(), "Valider");
  EXPECT_EQ(f.Annuler->Caption(), "Annuler");
  EXPECT_EQ(f.Client()->size(), QSize(662, 453));
  // Three lines, the source named in each.
  const std::string memo = f.MemoInstructions->Text();
  EXPECT_EQ(f.MemoInstructions->NombreLignes(), 3);
  EXPECT_NE(memo.find("classes GEP ci-dessous"), std::string::npos) << memo;
  EXPECT_NE(memo.find("à partir de GEP"), std::string::npos) << memo;
  EXPECT_TRUE(f.MemoInstructions->isReadOnly());
  EXPECT_TRUE(f.SeulementClassesSansCorrespondance);
  // The seven columns in order, with their widths.
  TXeSkinListe& l = *f.ListeClasses;
  ASSERT_EQ(l.NombreColonnes(), 7);
  const std::vector<int> largeurs{130, 30, 80, 170, 30, 80, 100};
  for (int c = 1; c <= 7; ++c) {
    EXPECT_EQ(l.NomColonneAffichee(c), NomsColonnes[static_cast<std::size_t>(c - 1)]);
    EXPECT_EQ(l.GetLargeurColonne(c), largeurs[static_cast<std::size_t>(c - 1)]);
  }
  EXPECT_EQ(l.GetFixedRows(), 2);
  EXPECT_EQ(l.GetRowCount(), 2 + 3);
  EXPECT_EQ(l.GetDefaultRowHeight(), 19);
  // The headings, then the rows 4C (none), 5B and 6A (their classes); 4C
  // then set to be created.
  struct Cas {
    int ligne;
    const char* texte;
  };
  const Cas cas[] = {
      {0, "Classes GEP|Classes GEP|Classes GEP|Classes ZEM|Classes ZEM|Classes ZEM|"},
      {1, "Nom|Eff.|Niveau|Nom|Eff.|Niveau|Nom utilisé"},
      {2, "4C|0|4ème||||"},
      {3, "5B|0|5ème|5B|0|5ème|5B"},
      {4, "6A|0|6ème|6A|0|6ème|6A"},
      {5, "||||||"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Ligne(f, c.ligne), c.texte) << c.ligne;
  ASSERT_TRUE(CC::DefinirAction(f.Lignes(), 1, CC::Creer));
  EXPECT_EQ(Ligne(f, 2), "4C|0|4ème|4C ( issue de GEP )|||4C");
}

// A click in the name used switches the name a row's class will bear; on a
// row without class it does nothing.
TEST_F(FenetreCorrespondanceClasse, AClickInTheNameUsedSwitchesIt) {
  ASSERT_NE(DivisionDe("4C"), 0u);
  ASSERT_NE(DivisionDe("5B "), 0u);  // class 5B proposed, its name without the blank
  TFicheCorrespondanceClasse f;
  f.show();
  QApplication::processEvents();
  const int choisi = f.ListeClasses->PositionDansOrdreParNom("ColNomChoisi") - 1;
  ASSERT_EQ(choisi, 6);
  // Rows: 4C (none), "5B " (class 5B), 6A (class 6A); list lines from 2.
  struct Cas {
    int clic;  // the list line clicked
    std::vector<std::string> apres;
  };
  const Cas cas[] = {
      {3, {"", "5B ", "6A"}},
      {4, {"", "5B ", "6A"}},
      {3, {"", "5B", "6A"}},
      {2, {"", "5B", "6A"}},  // no class: nothing to switch
  };
  ASSERT_EQ(f.TexteCellule("ColNomChoisi", 3), "5B");
  bool garde6A = true;
  for (const Cas& c : cas) {
    CliquerCellule(*f.ListeClasses, choisi, c.clic);
    if (c.clic == 4) garde6A = !garde6A;
    std::vector<std::string> v;
    for (int ligne = 2; ligne <= 4; ++ligne) v.push_back(f.TexteCellule("ColNomChoisi", ligne));
    EXPECT_EQ(v, c.apres) << c.clic;
    EXPECT_EQ(f.Lignes().Ligne(3)->GarderNomZem, garde6A) << c.clic;
  }
  EXPECT_EQ(f.Lignes().Ligne(1)->Action, CC::Ignorer);
  f.hide();
}

// "Valider", "Annuler" and the close box all give the rows to the classes;
// the window's result tells which closed it.
TEST_F(FenetreCorrespondanceClasse, AnnulerAppliesTheRowsAsValiderDoes) {
  const std::uint32_t d5B = DivisionDe("5B ");
  using TOuvrir = int (*)();
  const TOuvrir* installe = ZemDeGEP::Services.OuvrirCorrespondanceClasse.target<TOuvrir>();
  ASSERT_NE(installe, nullptr) << "the students' import opens this window";
  EXPECT_EQ(*installe, &FicCorrespondanceClasse::OuvrirCorrespondanceClasse);
  struct Cas {
    const char* quoi;
    std::function<void(TFicheCorrespondanceClasse&)> fermer;
    int resultat;
  };
  const Cas cas[] = {
      {"Valider", [](TFicheCorrespondanceClasse& f) { f.BoutonValider->click(); }, 1},
      {"Annuler", [](TFicheCorrespondanceClasse& f) { f.Annuler->click(); }, 2},
      {"the close box", [](TFicheCorrespondanceClasse& f) { f.close(); }, 2},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c5B));
    ASSERT_TRUE(WinClasse::ModifierNomClasseCourante("5B"));
    ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(0));
    bool vu = false;
    SurFenetreModale([&](QWidget* w) {
      auto* f = qobject_cast<TFicheCorrespondanceClasse*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(FicCorrespondanceClasse::Instance(), f);
      // Row "5B ": the class takes the division's name.
      ASSERT_EQ(f->Lignes().Ligne(1)->NomGEP.str(), "5B ");
      f->ClicCellule("ColNomChoisi", 1);
      vu = true;
      c.fermer(*f);
    });
    EXPECT_EQ(ZemDeGEP::Services.OuvrirCorrespondanceClasse(), c.resultat) << c.quoi;
    EXPECT_TRUE(vu) << c.quoi;
    EXPECT_EQ(FicCorrespondanceClasse::Instance(), nullptr) << c.quoi << ": the window freed";
    const TClasse& k = WinClasse::Unite().Vue()[e_.c5B];
    EXPECT_EQ(k.Nom.str(), "5B ") << c.quoi;
    EXPECT_EQ(k.DivisionGEP, d5B) << c.quoi;
  }
}

// A choice in the pop-up: the row takes it, and the list's selection moves
// to the next row without correspondence; the pop-up's filter is kept.
TEST_F(FenetreCorrespondanceClasse, AChoiceMovesTheSelectionToTheNextRowWithoutCorrespondence) {
  // Rows in order: 1A (none), 5B, 6A (their classes), 9Z (none).
  ASSERT_NE(DivisionDe("1A"), 0u);
  ASSERT_NE(DivisionDe("5B"), 0u);
  ASSERT_NE(DivisionDe("9Z"), 0u);
  TFicheCorrespondanceClasse f;
  f.show();
  QApplication::processEvents();
  struct Cas {
    const char* quoi;
    std::uint32_t rang;
    std::uint32_t classe;
    TXeSkinRadioButton* TFicheSelection::*choix;
    bool filtre;  // the pop-up's box left checked
    std::vector<std::string> lignes;
    std::uint32_t selection;
  };
  const Cas cas[] = {
      {"1A created: on to 9Z", 1, 0, &TFicheSelection::RadioButtonCreer, true,
       {"1A|0|1ère|1A ( issue de GEP )|||1A", "5B|0|5ème|5B|0|5ème|5B", "6A|0|6ème|6A|0|6ème|6A",
        "9Z|0|Terminale||||"},
       4},
      {"9Z given class 6A, taking the division's name: 6A loses it, on to 6A", 4, 0, nullptr, false,
       {"1A|0|1ère|1A ( issue de GEP )|||1A", "5B|0|5ème|5B|0|5ème|5B", "6A|0|6ème||||",
        "9Z|0|Terminale|6A|0|6ème|9Z"},
       3},
      {"6A ignored: none left, the selection stays", 3, 0, &TFicheSelection::RadioButtonIgnorer, false,
       {"1A|0|1ère|1A ( issue de GEP )|||1A", "5B|0|5ème|5B|0|5ème|5B", "6A|0|6ème||||",
        "9Z|0|Terminale|6A|0|6ème|9Z"},
       3},
  };
  for (const Cas& c : cas) {
    const bool filtreAvant = f.SeulementClassesSansCorrespondance;
    DansLaSelection(
        [&](TFicheSelection& s) {
          EXPECT_EQ(s.Caption(), "Classes ZEM") << c.quoi;
          EXPECT_EQ(s.CBClassesZEMSansCorrespondance->Checked(), filtreAvant) << c.quoi;
          EXPECT_TRUE(s.RadioButtonCorrespondance->Checked()) << c.quoi;
          EXPECT_TRUE(s.RadioButtonNomZEM->Checked()) << c.quoi;
          EXPECT_EQ(s.ListeSelection->NombreColonnes(), 3) << c.quoi;
          EXPECT_FALSE(f.ListeClasses->isEnabled()) << c.quoi << ": the rows wait for the pop-up";
          s.CBClassesZEMSansCorrespondance->SetChecked(c.filtre);
          if (c.choix) {
            Choisir(s, 0, s.*c.choix);
          } else {
            s.RadioButtonNomGEP->SetChecked(true);
            Choisir(s, e_.c6A, s.RadioButtonCorrespondance);
          }
        },
        [&] { f.ClicCellule("ColNomZem", c.rang); });
    std::vector<std::string> lignes;
    for (int ligne = 2; ligne < 2 + static_cast<int>(f.Lignes().Nombre()); ++ligne)
      lignes.push_back(Ligne(f, ligne));
    EXPECT_EQ(lignes, c.lignes) << c.quoi;
    EXPECT_EQ(f.RangSelectionne(), c.selection) << c.quoi;
    EXPECT_TRUE(f.ListeClasses->isEnabled()) << c.quoi;
    EXPECT_EQ(f.SeulementClassesSansCorrespondance, c.filtre) << c.quoi;
  }
  // Cancelled: the row unchanged, the selection where it was.
  DansLaSelection([](TFicheSelection& s) { s.BoutonAnnuler->click(); },
                  [&] { f.ClicCellule("ColNomZem", 1); });
  EXPECT_EQ(Ligne(f, 2), "1A|0|1ère|1A ( issue de GEP )|||1A");
  EXPECT_EQ(f.RangSelectionne(), 3u);
  f.hide();
}

}  // namespace
}  // namespace zem::tests::wingep
