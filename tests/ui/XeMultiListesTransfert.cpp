// The lists made of skinned lists: the multi-list (stacked lists sharing
// their columns) and the transfer panel (an origin and a destination list).

#include <gtest/gtest.h>

#include <QScrollBar>

#include <string>
#include <vector>

#include "XeEvenements.h"
#include "XeSkinListeOutils.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinTransfert.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

using namespace tests;

// A multi-list of six lists with two columns, shown.
struct MultiListesAffichee {
  // One painter serves the six lists, and the list it is given tells which one is being painted.
  // The lambda holds this, so the struct must stay where it was built. M belongs to Fenetre, which
  // deletes it.
  QWidget Fenetre;
  TXeMultiListes* M;
  std::vector<std::string> Cellules;  // "list:row" of every data cell painted in column "1"

  explicit MultiListesAffichee(int hauteur = 400) {
    M = new TXeMultiListes(&Fenetre);
    M->SetNombreListes(6);
    M->AjouterColonne(
        "1", 85, nullptr, nullptr,
        [this](TZemCustomList& l, int, int r, TListZemDrawState, const QRect&) {
          // Grid rows count from 0 with the title first, so with one fixed row grid row 1 is data
          // row 1.
          Cellules.push_back(std::to_string(M->IndiceListe(&l)) + ":" +
                             std::to_string(r - l.FixedRows() + 1));
        },
        nullptr);
    M->AjouterColonne("2", 40, nullptr, nullptr, nullptr, nullptr);
    M->setGeometry(0, 0, 150, hauteur);
    Fenetre.resize(200, hauteur + 20);
    Fenetre.show();
    QApplication::processEvents();
  }
};

TEST(XeMultiListes, ListsShareTheirColumns) {
  MultiListesAffichee a;
  TXeMultiListes& m = *a.M;
  EXPECT_EQ(m.NombreListes(), 6);
  // Lists are numbered from 1, and a number outside 1 to 6 gives null here.
  EXPECT_EQ(m.Liste(0), nullptr);
  EXPECT_EQ(m.Liste(7), nullptr);
  for (int i = 1; i <= 6; ++i) {
    TXeSkinListe* l = m.Liste(i);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(m.IndiceListe(l), i);
    // Events arrive with the inner list as sender, so the index must be found from it as well as
    // from the skinned list; an unrelated widget gives 0.
    EXPECT_EQ(m.IndiceListe(l->ListeInterne()), i);
    EXPECT_EQ(l->NombreColonnes(), 2);
    EXPECT_EQ(l->NomColonneAffichee(2), "2");
  }
  EXPECT_EQ(m.IndiceListe(&a.Fenetre), 0);
  // A list made afterwards gets the columns too.
  m.SetNombreListes(7);
  EXPECT_EQ(m.Liste(7)->NombreColonnes(), 2);
  m.SetNombreListes(5);
  EXPECT_EQ(m.Liste(6), nullptr);
  // Widths: by the program in every list; by the mouse in one list, in all.
  m.SetLargeurColonne(1, 100);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(m.Liste(i)->GetLargeurColonne(1), 100) << i;
  std::vector<std::string> retailles;
  m.SurRetaillerColonne = [&](TZemCustomList& s, int numero) {
    retailles.push_back(std::to_string(m.IndiceListe(&s)) + ":" + std::to_string(numero));
  };
  // Grid columns count from 0 and the multi-list's from 1, so column 1 here is reported as 2. The
  // width 55 reaches the five lists, yet the event comes once, from list 3.
  m.Liste(3)->ListeInterne()->SetColWidths(1, 55);  // what a drag of the title's edge does
  EXPECT_EQ(retailles, (std::vector<std::string>{"3:2"}));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(m.Liste(i)->GetLargeurColonne(2), 55) << i;
  EXPECT_EQ(m.LargeurColonne(2), 55);
  m.SupprimerColonnes();
  EXPECT_EQ(m.Liste(1)->NombreColonnes(), 0);
}

TEST(XeMultiListes, StackOfListsAsHighAsTheirRows) {
  MultiListesAffichee a(150);
  TXeMultiListes& m = *a.M;
  std::vector<int> changes;
  m.SurNombreLignesChange = [&](TZemCustomList& s) { changes.push_back(m.IndiceListe(&s)); };
  const int lignes[] = {2, 10, 8, 20, 5, 2};
  for (int i = 1; i <= 6; ++i) m.SetNombreLignes(i, lignes[i - 1]);
  // Seven calls for six changes: setting the same count again raises no event.
  m.SetNombreLignes(2, 10);  // unchanged
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  int y = 0;
  for (int i = 1; i <= 6; ++i) {
    TXeSkinListe* l = m.Liste(i);
    EXPECT_EQ(m.NombreLignes(i), lignes[i - 1]);
    EXPECT_EQ(l->geometry().top(), y) << i;
    EXPECT_EQ(l->height(), l->HauteurNecessaire()) << i;
    EXPECT_EQ(l->width(), m.width()) << i;
    y += l->height();
  }
  EXPECT_EQ(m.HauteurListes(), y);
  // Higher than the control: its scroll bar moves the stack.
  QScrollBar* barre = m.Ascenseur();
  EXPECT_TRUE(barre->isVisible());
  EXPECT_EQ(barre->width(), TXeMultiListes::LargeurAscenseur());
  // The range is the part of the stack that does not fit, so its largest value brings the bottom
  // of the last list to the bottom of the control.
  EXPECT_EQ(barre->maximum(), y - m.height());
  barre->setValue(40);
  EXPECT_EQ(m.Liste(1)->mapTo(&m, QPoint(0, 0)).y(), -40);
  // Few rows: no bar.
  for (int i = 1; i <= 6; ++i) m.SetNombreLignes(i, 0);
  // The control is made exactly as high as the stack: at equality there is no bar, and the stack
  // goes back to 0 from the -40 above.
  m.resize(m.width(), m.HauteurListes());
  EXPECT_FALSE(barre->isVisible());
  EXPECT_EQ(m.Liste(1)->mapTo(&m, QPoint(0, 0)).y(), 0);
}

TEST(XeMultiListes, EventsOfEveryListReachTheMultiList) {
  MultiListesAffichee a;
  TXeMultiListes& m = *a.M;
  for (int i = 1; i <= 6; ++i) m.SetNombreLignes(i, 3);
  std::vector<int> selections, sauvegardes;
  m.SurSelection = [&](TZemCustomList& s) { selections.push_back(m.IndiceListe(&s)); };
  m.SurSauverPointeurs = [&](TZemCustomList& s) { sauvegardes.push_back(m.IndiceListe(&s)); };
  TZemStringList& quatre = *m.Liste(4)->ListeInterne();
  // Column 0, grid row 2, below the title: data row 2.
  Cliquer(quatre.viewport(), quatre.CellRect(0, 2).center());
  EXPECT_EQ(selections, (std::vector<int>{4}));
  EXPECT_EQ(m.Liste(4)->LigneSelectionnee(1), 2);
  // Drops what was painted earlier, so that "5:3" has to come from the grab.
  a.Cellules.clear();
  m.Liste(5)->grab();
  EXPECT_NE(std::find(sauvegardes.begin(), sauvegardes.end(), 5), sauvegardes.end());
  EXPECT_NE(std::find(a.Cellules.begin(), a.Cellules.end(), "5:3"), a.Cellules.end());
  m.Liste(2)->SelectionnerLigne(1);
  m.ViderSelections();
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(m.Liste(i)->NombreLignesSelectionnees(), 0) << i;
  // The hints of the cells.
  m.SurListeAccederHint = [&](TXeSkinListe& s, int colonne, int ligne) {
    return std::to_string(m.IndiceListe(&s)) + "/" + std::to_string(colonne) + "/" +
           std::to_string(ligne);
  };
  TZemStringList& un = *m.Liste(1)->ListeInterne();
  const QPoint p = un.CellRect(1, 3).center();
  // The event is built by hand, which spares the wait for Qt's hover delay. Grid cell (1, 3) of
  // list 1 becomes column 2, row 3, hence "1/2/3".
  QHelpEvent e(QEvent::ToolTip, p, un.viewport()->mapToGlobal(p));
  QApplication::sendEvent(un.viewport(), &e);
  EXPECT_EQ(m.Liste(1)->BulleAffichee(), "1/2/3");
}

// A transfer panel whose cells write their element.
struct TransfertAffiche {
  QWidget Fenetre;
  TXeSkinTransfert* T;
  std::vector<std::string> Journal;

  TransfertAffiche() {
    T = new TXeSkinTransfert(&Fenetre);
    for (bool destination : {false, true}) {
      TXeSkinListe* l = destination ? T->ListeDestination() : T->ListeOrigine();
      l->AjouterColonne(
          "E", 80, nullptr, nullptr,
          [this, destination](TZemCustomList& liste, int, int r, TListZemDrawState,
                              const QRect& rect) {
            const int ligne = r - liste.FixedRows() + 1;
            const std::uint32_t e =
                destination ? T->ElementDestination(ligne) : T->ElementOrigine(ligne);
            liste.Canvas().EcrireTexte(rect, std::to_string(e), DT_VCENTER);
          },
          nullptr, "");
    }
    T->setGeometry(0, 0, 400, 220);
    Fenetre.resize(420, 240);
    Fenetre.show();
    QApplication::processEvents();
  }
  std::vector<std::uint32_t> Origine() const { return Elements(T->ElementsOrigine()); }
  std::vector<std::uint32_t> Destination() const { return Elements(T->ElementsDestination()); }
  // TListeNumeros counts from 1; an empty one leaves the loop at once and gives an empty vector.
  static std::vector<std::uint32_t> Elements(const TListeNumeros& l) {
    std::vector<std::uint32_t> r;
    for (std::uint32_t i = 1; i <= l.Nombre; ++i) r.push_back(l.Valeur(i));
    return r;
  }
  // The rows replace the former selection, and an empty list of rows just clears it. The buttons
  // are refreshed by hand after this selection made by the program.
  void Selectionner(TXeSkinListe* l, std::initializer_list<int> lignes) {
    l->ViderSelection();
    for (int ligne : lignes) l->SelectionnerLigne(ligne);
    T->ActualiserBoutons();
  }
};

TEST(XeSkinTransfert, ElementsAddedByTheWindow) {
  TransfertAffiche a;
  int changements = 0;
  a.T->OnListeChange = [&](TXeSkinTransfert&) { ++changements; };
  // Given out of order, these are sorted by the origin to 10, 20, 30, while the destination keeps
  // 7 before 5 as they came.
  for (std::uint32_t e : {30u, 10u, 20u}) a.T->AjouterElement(e, false);
  for (std::uint32_t e : {7u, 5u}) a.T->AjouterElement(e, true);
  EXPECT_EQ(a.Origine(), (std::vector<std::uint32_t>{10, 20, 30}));
  EXPECT_EQ(a.Destination(), (std::vector<std::uint32_t>{7, 5}));
  EXPECT_EQ(a.T->ListeOrigine()->GetRowCount(), 4);
  EXPECT_EQ(a.T->ElementOrigine(2), 20u);
  // 0 stands for no element: row 4 is past the three of the origin, and row 0 below is before the
  // first.
  EXPECT_EQ(a.T->ElementOrigine(4), 0u);
  EXPECT_EQ(a.T->ElementDestination(0), 0u);
  // The five additions by the program raise no event, unlike the user's moves in the next test.
  EXPECT_EQ(changements, 0);
  // Painting each list saves and restores the window's position.
  std::vector<std::string> appels;
  a.T->SurSauverOrigine = [&](TXeSkinTransfert&) { appels.push_back("so"); };
  a.T->SurRestaurerOrigine = [&](TXeSkinTransfert&) { appels.push_back("ro"); };
  a.T->SurSauverDestination = [&](TXeSkinTransfert&) { appels.push_back("sd"); };
  a.T->SurRestaurerDestination = [&](TXeSkinTransfert&) { appels.push_back("rd"); };
  a.T->ListeOrigine()->grab();
  a.T->ListeDestination()->grab();
  // Each save is closed by its restore before the next begins, so the pairs do not nest; one grab
  // goes through two such pairs.
  EXPECT_EQ(appels, (std::vector<std::string>{"so", "ro", "so", "ro", "sd", "rd", "sd", "rd"}));
  a.T->Vider();
  EXPECT_TRUE(a.Origine().empty());
  EXPECT_TRUE(a.Destination().empty());
  EXPECT_FALSE(a.T->BoutonTous->isEnabled());
}

// Moves by the user, each element asked first; element 2 may never move.
TEST(XeSkinTransfert, MovesAskedElementByElement) {
  // Each case starts with 1 to 5 in the origin and 9 in the destination, and gives the two lists
  // and the number of change events expected after the action.
  struct Cas {
    const char* nom;
    std::function<void(TransfertAffiche&)> action;
    std::vector<std::uint32_t> origine, destination;
    int changements;
  } cas[] = {
      {"selection to the destination",
       [](TransfertAffiche& a) {
         // Rows 1, 2 and 4 hold elements 1, 2 and 4; 2 is refused without stopping the others, and
         // 1 and 4 are added after 9.
         a.Selectionner(a.T->ListeOrigine(), {1, 2, 4});
         a.T->BoutonAjouter->click();
       },
       {2, 3, 5},
       {9, 1, 4},
       1},
      {"refused element only",
       [](TransfertAffiche& a) {
         a.Selectionner(a.T->ListeOrigine(), {2});
         a.T->BoutonAjouter->click();
       },
       {1, 2, 3, 4, 5},
       {9},
       0},
      {"back to the sorted origin",
       [](TransfertAffiche& a) {
         a.Selectionner(a.T->ListeDestination(), {1});
         a.T->BoutonRetirer->click();
       },
       {1, 2, 3, 4, 5, 9},
       {},
       1},
      {"all", [](TransfertAffiche& a) { a.T->BoutonTous->click(); }, {2}, {9, 1, 3, 4, 5}, 1},
      {"none", [](TransfertAffiche& a) { a.T->BoutonAucun->click(); }, {1, 2, 3, 4, 5, 9}, {}, 1},
      {"double click on a row",
       [](TransfertAffiche& a) {
         // Grid row 3 is data row 3, element 3, which moves alone with no button.
         TZemStringList& l = *a.T->ListeOrigine()->ListeInterne();
         DoubleCliquer(l.viewport(), l.CellRect(0, 3).center());
       },
       {1, 2, 4, 5},
       {9, 3},
       1},
  };
  for (const Cas& c : cas) {
    TransfertAffiche a;
    for (std::uint32_t e : {1u, 2u, 3u, 4u, 5u}) a.T->AjouterElement(e, false);
    a.T->AjouterElement(9, true);
    std::vector<std::uint32_t> demandes;
    a.T->SurRequetePassage = [&](TXeSkinTransfert&, std::uint32_t e) {
      demandes.push_back(e);
      return e != 2;
    };
    int changements = 0;
    a.T->OnListeChange = [&](TXeSkinTransfert& s) {
      EXPECT_EQ(&s, a.T);
      ++changements;
    };
    c.action(a);
    EXPECT_EQ(a.Origine(), c.origine) << c.nom;
    EXPECT_EQ(a.Destination(), c.destination) << c.nom;
    // One event for the whole action, however many elements move: "all" moves four and counts 1,
    // while a refusal alone counts 0.
    EXPECT_EQ(changements, c.changements) << c.nom;
    EXPECT_FALSE(demandes.empty()) << c.nom;
    // One more row than elements, for the title.
    EXPECT_EQ(a.T->ListeOrigine()->GetRowCount(), static_cast<int>(c.origine.size()) + 1) << c.nom;
    EXPECT_EQ(a.T->ListeDestination()->GetRowCount(), static_cast<int>(c.destination.size()) + 1)
        << c.nom;
  }
}

TEST(XeSkinTransfert, UpAndDownInTheDestination) {
  TransfertAffiche a;
  for (std::uint32_t e : {11u, 12u, 13u}) a.T->AjouterElement(e, true);
  std::vector<std::string> clics;
  // inf and sup are the two exchanged elements as they stand after the move, the upper row first:
  // 11 going below 12 gives 12 then 11, and going back above 13 gives 11 then 13.
  a.T->ClicUp = [&](TXeSkinTransfert&, std::uint32_t inf, std::uint32_t sup) {
    clics.push_back("haut " + std::to_string(inf) + " " + std::to_string(sup));
  };
  a.T->ClicDown = [&](TXeSkinTransfert&, std::uint32_t inf, std::uint32_t sup) {
    clics.push_back("bas " + std::to_string(inf) + " " + std::to_string(sup));
  };
  // Nothing selected: neither button.
  EXPECT_FALSE(a.T->BoutonMonter->isEnabled());
  EXPECT_FALSE(a.T->BoutonDescendre->isEnabled());
  a.Selectionner(a.T->ListeDestination(), {1});
  EXPECT_FALSE(a.T->BoutonMonter->isEnabled());  // already first
  EXPECT_TRUE(a.T->BoutonDescendre->isEnabled());
  a.T->BoutonDescendre->click();  // 11 goes below 12
  EXPECT_EQ(a.Destination(), (std::vector<std::uint32_t>{12, 11, 13}));
  EXPECT_EQ(a.T->ListeDestination()->LigneSelectionnee(1), 2);  // the selection follows
  // Works without selecting again because the selection went with 11 to row 2; the list becomes
  // 12, 13, 11.
  a.T->BoutonDescendre->click();
  EXPECT_FALSE(a.T->BoutonDescendre->isEnabled());  // now last
  a.T->BoutonMonter->click();                       // 11 goes above 13
  EXPECT_EQ(a.Destination(), (std::vector<std::uint32_t>{12, 11, 13}));
  EXPECT_EQ(clics, (std::vector<std::string>{"bas 12 11", "bas 13 11", "haut 11 13"}));
  // Two rows selected: no move.
  a.Selectionner(a.T->ListeDestination(), {1, 2});
  EXPECT_FALSE(a.T->BoutonMonter->isEnabled());
  // The window may decide.
  a.T->SurAutoriserBoutonHaut = [](TXeSkinTransfert&) { return false; };
  a.T->SurAutoriserBoutonBas = [](TXeSkinTransfert&) { return true; };
  // Row 2 of three could go both ways, so the refusal to go up comes from the handler.
  a.Selectionner(a.T->ListeDestination(), {2});
  EXPECT_FALSE(a.T->BoutonMonter->isEnabled());
  EXPECT_TRUE(a.T->BoutonDescendre->isEnabled());
  // Called directly, past the disabled button: the move itself respects the handler's refusal.
  a.T->Monter();  // refused: nothing moves
  EXPECT_EQ(a.Destination(), (std::vector<std::uint32_t>{12, 11, 13}));
  // Buttons of the selection follow the lists' selections.
  a.Selectionner(a.T->ListeOrigine(), {});
  EXPECT_FALSE(a.T->BoutonAjouter->isEnabled());
  EXPECT_TRUE(a.T->BoutonRetirer->isEnabled());
  a.T->SetCaptionBoutonTous("Toutes");
  EXPECT_EQ(a.T->BoutonTous->Caption(), "Toutes");
}

}  // namespace
}  // namespace zem
