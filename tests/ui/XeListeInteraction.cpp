// The list control under the mouse and the keyboard: selection rules,
// keys, typed search, the wheel, the drag ghost that deletes or moves rows,
// sizing and moving columns and rows, and a press while an entry is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "XeEvenements.h"
#include "XeListeOutils.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/VclFanto.h"

namespace zem {
namespace {

using namespace tests;
using ListeSouris = ListeAffichee<>;
using EtapeListe = std::function<void(ListeSouris&)>;

// Drives the list through simulated presses, moves, keys and wheel turns, then reads back its
// selection, scroll position, state and the callbacks it fired. Simple gestures are packed as
// EtapeListe steps, which capture their arguments by value because they run later, against a new
// list for each case of a table. Longer gestures are written out in order, since a drag depends on
// the press, the wait or move, and the release following each other. Row 0 is the title row, so
// the rows clicked and the rows selected bear the same numbers.
EtapeListe ClicLigne(int ligne, Qt::KeyboardModifiers t = Qt::NoModifier) {
  return [=](ListeSouris& a) { Cliquer(a.Vue(), a.Centre(1, ligne), t); };
}
EtapeListe ToucheListe(int touche, Qt::KeyboardModifiers t = Qt::NoModifier) {
  return [=](ListeSouris& a) { Taper(a.Liste, touche, t); };
}

TEST(ZemCustomListSouris, SelectionRules) {
  const auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
  struct Cas {
    const char* nom;
    TZemOptions options;
    std::vector<EtapeListe> etapes;
    // Rows in ascending order, whatever the order of the clicks: a click on 6 then Shift on 3
    // still gives 3, 4, 5, 6.
    std::vector<int> attendu;
  } cas[] = {
      {"a click selects the row alone", {AvecMultiSelec}, {ClicLigne(3), ClicLigne(5)}, {5}},
      {"Ctrl adds", {AvecMultiSelec}, {ClicLigne(3), ClicLigne(5, ctrl)}, {3, 5}},
      {"Ctrl takes away",
       {AvecMultiSelec},
       {ClicLigne(3), ClicLigne(5, ctrl), ClicLigne(3, ctrl)},
       {5}},
      {"Shift extends down", {AvecMultiSelec}, {ClicLigne(3), ClicLigne(6, shift)}, {3, 4, 5, 6}},
      {"Shift extends up", {AvecMultiSelec}, {ClicLigne(6), ClicLigne(3, shift)}, {3, 4, 5, 6}},
      {"Shift on a selected row changes nothing",
       {AvecMultiSelec},
       {ClicLigne(3), ClicLigne(6, shift), ClicLigne(4, shift)},
       {3, 4, 5, 6}},
      {"Shift inside the span: from the click to the last",
       {AvecMultiSelec},
       {ClicLigne(3), ClicLigne(8, ctrl), ClicLigne(5, shift)},
       {5, 6, 7, 8}},
      {"Shift with nothing selected", {AvecMultiSelec}, {ClicLigne(4, shift)}, {}},
      {"toggling clicks",
       {AvecMultiSelec, AvecToggle},
       {ClicLigne(3), ClicLigne(5), ClicLigne(3)},
       {5}},
      {"without multiple selection Ctrl is a click", {}, {ClicLigne(3), ClicLigne(5, ctrl)}, {5}},
      {"without selection", {SansSelection}, {ClicLigne(3)}, {}},
      {"a title row", {AvecMultiSelec}, {ClicLigne(3), ClicLigne(0)}, {3}},
  };
  for (const Cas& c : cas) {
    // A new list for each case, so no selection or option is carried over, and the options are in
    // place before the first step.
    ListeSouris a(50);
    a.Liste->SetZemOptions(c.options);
    for (const EtapeListe& e : c.etapes) e(a);
    EXPECT_EQ(a.Selection(), c.attendu) << c.nom;
  }
}

TEST(ZemCustomListSouris, TheOwnerRefusesRows) {
  ListeSouris a(50);
  a.Liste->SetZemOptions({AvecMultiSelec});
  int notifications = 0;
  a.Liste->SurSelection = [&](TZemCustomList&) { ++notifications; };
  // Only row 4 is refused. The Shift range from 3 to 6 asks for its rows one by one and goes on
  // past the refusal, which leaves 3, 5 and 6.
  a.Liste->SurRequeteSelection = [](TZemCustomList&, TListCoord c) { return c.Y != 4; };
  Cliquer(a.Vue(), a.Centre(1, 3));
  Cliquer(a.Vue(), a.Centre(1, 6), Qt::ShiftModifier);
  EXPECT_EQ(a.Selection(), (std::vector<int>{3, 5, 6}));
  Cliquer(a.Vue(), a.Centre(1, 4));  // refused: the selection stays
  EXPECT_EQ(a.Selection(), (std::vector<int>{3, 5, 6}));
  // One notification for each of the two accepted clicks, not one for each row the range added;
  // the refused click tells nothing.
  EXPECT_EQ(notifications, 2);
}

TEST(ZemCustomListClavier, KeysMoveTheSelection) {
  struct Cas {
    const char* nom;
    TZemOptions options;
    std::vector<EtapeListe> etapes;
    std::vector<int> selection;
    // It differs from the selection on purpose. A click on row 3 leaves the current row at 1, yet
    // Down then selects 4: the keys start from the selected row. In a list with AvecModification
    // the keys move the selection and leave the current cell where it was.
    int ligneCourante;  // grid row of the current cell
  } cas[] = {
      {"Down with nothing selected selects the current row",
       {},
       {ToucheListe(Qt::Key_Down)},
       {1},
       1},
      {"Down", {}, {ClicLigne(3), ToucheListe(Qt::Key_Down)}, {4}, 4},
      {"Up", {}, {ClicLigne(3), ToucheListe(Qt::Key_Up), ToucheListe(Qt::Key_Up)}, {1}, 1},
      {"Up stops at the first row", {}, {ClicLigne(1), ToucheListe(Qt::Key_Up)}, {1}, 1},
      {"Home and End", {}, {ClicLigne(3), ToucheListe(Qt::Key_End)}, {50}, 50},
      {"Home", {}, {ClicLigne(5), ToucheListe(Qt::Key_Home)}, {1}, 1},
      {"Page down stops at the last row",
       {},
       {ClicLigne(3), ToucheListe(Qt::Key_End), ToucheListe(Qt::Key_Up),
        ToucheListe(Qt::Key_PageDown)},
       {50},
       50},
      {"Page up stops at the first row", {}, {ClicLigne(3), ToucheListe(Qt::Key_PageUp)}, {1}, 1},
      {"a modifiable list keeps its current cell",
       {AvecModification},
       {ClicLigne(3), ToucheListe(Qt::Key_Down), ToucheListe(Qt::Key_Down)},
       {5},
       1},
      {"Left and Right move nothing",
       {AvecModification},
       {ClicLigne(3), ToucheListe(Qt::Key_Right), ToucheListe(Qt::Key_Left)},
       {3},
       1},
      {"Ctrl+Down scrolls without selecting",
       {},
       {ClicLigne(3), ToucheListe(Qt::Key_Down, Qt::ControlModifier)},
       {3},
       1},
  };
  for (const Cas& c : cas) {
    ListeSouris a(50);
    a.Liste->SetZemOptions(c.options);
    for (const EtapeListe& e : c.etapes) e(a);
    EXPECT_EQ(a.Selection(), c.selection) << c.nom;
    EXPECT_EQ(a.Liste->Row(), c.ligneCourante) << c.nom;
  }
}

TEST(ZemCustomListClavier, PagesScrollAndControlKeys) {
  ListeSouris a(50);
  TZemDrawList& l = *a.Liste;
  // Read before any key, while the list is still at its top. With 10 rows shown, for example, page
  // down from row 2 would lead to row 12, beyond rows 1 to 10, and so scroll.
  const int page = l.VisibleRowCount();
  Cliquer(a.Vue(), a.Centre(1, 2));
  Taper(&l, Qt::Key_PageDown);
  EXPECT_EQ(a.Selection(), (std::vector<int>{2 + page}));
  // The row left the rows shown: it became the first one shown.
  EXPECT_EQ(l.TopRow(), 2 + page);
  Taper(&l, Qt::Key_End);
  EXPECT_EQ(l.TopRow() + l.VisibleRowCount() - 1, 50);  // as far as the grid goes
  Taper(&l, Qt::Key_Home, Qt::ControlModifier);
  // Ctrl+Home moves the current cell to the first cell that is neither in a fixed column nor in
  // the title row.
  EXPECT_EQ(l.CelluleCourante(), (TListCoord{l.FixedCols(), 1}));
  // Taken after Ctrl+Home, so that the next key is measured from wherever the grid then stands.
  const int haut = l.TopRow();
  Taper(&l, Qt::Key_Down, Qt::ControlModifier);
  // Ctrl+Down scrolls by one row, but not past the furthest top row the grid allows, hence the
  // minimum.
  EXPECT_EQ(l.TopRow(), std::min(haut + 1, l.CalculerCoinMaximal({3, 50}).Y));
}

TEST(ZemCustomListClavier, DeleteAsksForTheFirstSelectedRow) {
  ListeSouris a(50);
  TZemDrawList& l = *a.Liste;
  std::vector<TListCoord> demandes;
  int suppressions = 0;
  l.SurRequeteSuppression = [&](TZemCustomList&, TListCoord c) {
    demandes.push_back(c);
    return true;
  };
  l.SurSuppression = [&](TZemCustomList&) { ++suppressions; };
  // Comes before the request counter is checked: if this key had asked anything, demandes would
  // hold more than one entry below.
  Taper(&l, Qt::Key_Delete);  // nothing selected: nothing asked
  l.SetZemOptions({AvecMultiSelec, AvecSuppression});
  Cliquer(a.Vue(), a.Centre(1, 7));
  Cliquer(a.Vue(), a.Centre(1, 9), Qt::ControlModifier);
  Taper(&l, Qt::Key_Delete);
  ASSERT_EQ(demandes.size(), 1u);
  // The request names row 7, the first of the selection, though row 9 was clicked last. The two
  // selected rows give one request and one SurSuppression.
  EXPECT_EQ(demandes[0], (TListCoord{1, 7}));
  EXPECT_EQ(suppressions, 1);
  EXPECT_EQ(a.Selection(), (std::vector<int>{7, 9}));  // the owner deletes, not the list
}

TEST(ZemCustomListClavier, TypedSearch) {
  // Time moves only when the test says so, which makes the pauses between characters exact and
  // spares real waiting.
  HorlogeManuelle horloge;
  ListeSouris a(50);
  TZemDrawList& l = *a.Liste;
  // Row n of the owner is named "a", "ab", "abc"... by a sorted table.
  const std::vector<std::string> noms = {"alpha", "bernard", "bertrand", "cecile", "denis"};
  std::vector<std::string> recherches;
  l.SurParseur = [&](TZemCustomList&, const std::string& texte) {
    recherches.push_back(texte);
    // lower_bound needs noms sorted. It gives the first name not before the text, the only place
    // where the first match can be: for "bert" it passes "bernard" and stops at "bertrand", index
    // 2, so row 3.
    const auto it = std::lower_bound(noms.begin(), noms.end(), texte);
    // The end is tested first because it cannot be dereferenced. The comparison covers only the
    // length typed, so a name that merely sorts after the text is not taken for a match; -1 tells
    // the list that nothing was found.
    if (it == noms.end() || it->compare(0, texte.size(), texte) != 0) return -1;
    return static_cast<int>(it - noms.begin()) + 1;
  };
  TaperCaractere(&l, 'b');
  // The three pauses add up to 1500, as long as the one that later restarts the text. The search
  // still grows to "bert", so the delay runs from the previous character and not from the first.
  horloge.Avancer(500);
  TaperCaractere(&l, 'e');
  horloge.Avancer(500);
  TaperCaractere(&l, 'r');
  horloge.Avancer(500);
  TaperCaractere(&l, 't');
  EXPECT_EQ(recherches, (std::vector<std::string>{"b", "be", "ber", "bert"}));
  EXPECT_EQ(a.Selection(), (std::vector<int>{3}));
  // Backspace shortens the text by one character and searches again with what is left.
  TaperCaractere(&l, '\b');
  EXPECT_EQ(recherches.back(), "ber");
  // More than a second later the text starts again.
  horloge.Avancer(1500);
  TaperCaractere(&l, 'd');
  EXPECT_EQ(recherches.back(), "d");
  EXPECT_EQ(a.Selection(), (std::vector<int>{5}));
  // Nothing found: nothing moves; other characters are not searched.
  TaperCaractere(&l, 'z');
  EXPECT_EQ(a.Selection(), (std::vector<int>{5}));
  const std::size_t n = recherches.size();
  TaperCaractere(&l, '*');
  EXPECT_EQ(recherches.size(), n);
  // A click empties the text.
  Cliquer(a.Vue(), a.Centre(1, 1));
  // The clock has not moved since the last characters, so only the click can explain a search for
  // "e" alone.
  TaperCaractere(&l, 'e');
  EXPECT_EQ(recherches.back(), "e");
}

TEST(ZemCustomListSouris, Wheel) {
  ListeSouris a(50);
  TZemDrawList& l = *a.Liste;
  // Kept to show at the end that the wheel scrolls without moving the current cell.
  const TListCoord courante = l.CelluleCourante();
  Roulette(a.Vue(), a.Centre(1, 2), 1);  // up from the first row: stays
  EXPECT_EQ(l.TopRow(), 1);
  // Each notch is one row: from 1, three notches down give 4.
  for (int i = 0; i < 3; ++i) Roulette(a.Vue(), a.Centre(1, 2), -1);
  EXPECT_EQ(l.TopRow(), 4);
  Roulette(a.Vue(), a.Centre(1, 2), 1);
  EXPECT_EQ(l.TopRow(), 3);
  // Far more notches than there are rows, to run into the lower limit: the top row stops where
  // CalculerCoinMaximal puts it.
  for (int i = 0; i < 100; ++i) Roulette(a.Vue(), a.Centre(1, 2), -1);
  EXPECT_EQ(l.TopRow(), l.CalculerCoinMaximal({3, 50}).Y);
  EXPECT_EQ(l.CelluleCourante(), courante);
}

// The drag ghost: its state after a press, a wait, moves and a release.
struct GlisserLigne {
  ListeSouris a{50};
  int suppressions = 0, deplacements = 0;
  GlisserLigne() {
    a.Liste->SetZemOptions({AvecMultiSelec, AvecSuppression, AvecDeplacement});
    // The callbacks hold this, so a GlisserLigne has to stay where it was built for as long as its
    // list can call them.
    a.Liste->SurSuppression = [this](TZemCustomList&) { ++suppressions; };
    a.Liste->SurDeplacement = [this](TZemCustomList&, Qt::MouseButton, TShiftState, int, int) {
      ++deplacements;
    };
  }
  // The ghost may not exist yet, or may exist hidden, so the pointer is tested before the
  // visibility.
  bool Fantome() const { return VclFanto::Fantome() && VclFanto::Fantome()->isVisible(); }
  // The ghost is reached through VclFanto and not owned by the list; destroying it here keeps one
  // case from finding the ghost of the one before.
  ~GlisserLigne() { VclFanto::DetruireFantome(); }
};

TEST(ZemCustomListSouris, DraggingARowOutDeletesIt) {
  // A negative x, so to the left of the list.
  const QPoint dehors(-40, 30);
  struct Cas {
    const char* nom;
    // Runs between the press and the release, with the point pressed. The ghost appears after a
    // wait or a move of 6 pixels. A move of (5, 5) is not enough although it covers about 7 pixels
    // diagonally: each axis is measured alone.
    std::function<void(GlisserLigne&, QPoint)> geste;
    bool fantome;  // shown before the release
    bool lacherDehors;
    int suppressions;
  } cas[] = {
      {"released at once", [](GlisserLigne&, QPoint) {}, false, true, 0},
      {"held, released inside", [](GlisserLigne&, QPoint) { Attendre(450); }, true, false, 0},
      {"held, released outside", [](GlisserLigne&, QPoint) { Attendre(450); }, true, true, 1},
      {"moved 6 pixels: at once",
       [](GlisserLigne& g, QPoint p) { Deplacer(g.a.Vue(), p + QPoint(6, 0)); }, true, true, 1},
      {"moved 5 pixels: not yet",
       [](GlisserLigne& g, QPoint p) { Deplacer(g.a.Vue(), p + QPoint(5, 5)); }, false, true, 0},
  };
  for (const Cas& c : cas) {
    GlisserLigne g;
    const QPoint p = g.a.Centre(1, 4);
    Presser(g.a.Vue(), p);
    c.geste(g, p);
    EXPECT_EQ(g.Fantome(), c.fantome) << c.nom;
    // Without a ghost there may be no object to read a colour from, so these checks are for the
    // cases that show one.
    if (c.fantome) {
      EXPECT_EQ(VclFanto::Fantome()->Couleur, clNavy) << c.nom;  // over the list
      // Done even for the case released inside. That drag goes out, turns red and comes back
      // without deleting: the place of the release decides, not the places crossed.
      Deplacer(g.a.Vue(), dehors);
      EXPECT_EQ(VclFanto::Fantome()->Couleur, clRed) << c.nom;  // out of it: red
    }
    Relacher(g.a.Vue(), c.lacherDehors ? dehors : p);
    EXPECT_FALSE(g.Fantome()) << c.nom;
    EXPECT_EQ(g.suppressions, c.suppressions) << c.nom;
    // A drag that showed its ghost ends in eeAucune, whether it deleted or not. When the button
    // comes up before any ghost, the state set by the press, eeSuppression, remains.
    EXPECT_EQ(g.a.Liste->EtatEdition(), c.fantome ? eeAucune : eeSuppression) << c.nom;
  }
}

TEST(ZemCustomListSouris, DraggingNeedsTheOwnersConsent) {
  GlisserLigne g;
  // The owner is asked before the ghost is shown: after a refusal even a full wait brings none,
  // and a release outside deletes nothing.
  g.a.Liste->SurRequeteSuppression = [](TZemCustomList&, TListCoord) { return false; };
  Presser(g.a.Vue(), g.a.Centre(1, 4));
  Attendre(450);
  EXPECT_FALSE(g.Fantome());
  Relacher(g.a.Vue(), QPoint(-40, 30));
  EXPECT_EQ(g.suppressions, 0);
}

TEST(ZemCustomListSouris, CtrlAltDragMovesRows) {
  GlisserLigne g;
  std::vector<std::string> textes;
  // Gives the ghost its caption and notes the cell it was asked for, as column:row.
  g.a.Liste->SurAccederInfoFantome = [&](TZemCustomList&, int col, int row) {
    textes.push_back(std::to_string(col) + ":" + std::to_string(row));
    return std::string("Ligne");
  };
  const auto touches = Qt::ControlModifier | Qt::AltModifier;
  Presser(g.a.Vue(), g.a.Centre(2, 6), touches);
  // Ctrl+Alt settles the kind of drag at the press itself, before any wait or move.
  EXPECT_EQ(g.a.Liste->EtatEdition(), eeDeplacement);
  // Much shorter than the 450 waited for a deletion: a move shows its ghost almost at once.
  Attendre(60);
  ASSERT_TRUE(g.Fantome());
  EXPECT_EQ(VclFanto::Fantome()->Caption(), "Ligne");
  // Asked once, and for the cell pressed.
  EXPECT_EQ(textes, (std::vector<std::string>{"2:6"}));
  Relacher(g.a.Vue(), g.a.Centre(2, 8), touches);  // anywhere
  EXPECT_EQ(g.deplacements, 1);
  // AvecSuppression is on as well, yet one drag has only one outcome.
  EXPECT_EQ(g.suppressions, 0);
}

TEST(ZemCustomListSouris, SizingColumns) {
  ListeSouris a(20);
  TZemDrawList& l = *a.Liste;
  l.SetOptions(l.Options() + TListOptions{goColSizing});
  int changements = 0;
  l.OnColWidthsChanged = [&](TZemCustomList&) { ++changements; };
  const QRect titre = l.CellRect(1, 0);
  // The columns are 60 wide, so this offset falls on the line that ends column 1, where a press
  // takes hold of the column's edge.
  const QPoint bord(titre.x() + 60, titre.center().y());  // the end of column 1
  Presser(a.Vue(), bord);
  EXPECT_EQ(l.EtatGrille(), TEtatGrille::gsColSizing);
  Deplacer(a.Vue(), bord + QPoint(30, 0));
  Relacher(a.Vue(), bord + QPoint(30, 0));
  EXPECT_EQ(l.EtatGrille(), TEtatGrille::gsNormal);
  // The 60 of the start plus the 30 dragged.
  EXPECT_EQ(l.GetColWidths(1), 90);
  // Told once for the whole drag.
  EXPECT_EQ(changements, 1);
  // Never below the smallest width.
  const QPoint bord2(titre.x() + 90, titre.center().y());
  // titre dates from before the widening, but its x still holds since column 1 grew to the right
  // only. Dragging back by 87 would leave 90 - 87 = 3, so the smallest width applies instead.
  Presser(a.Vue(), bord2);
  Deplacer(a.Vue(), bord2 - QPoint(87, 0));
  Relacher(a.Vue(), bord2 - QPoint(87, 0));
  EXPECT_EQ(l.GetColWidths(1), l.DefaultMinColWidth());
  // Only in the title rows: in a data row the press selects.
  const QRect donnee = l.CellRect(2, 3);
  // The same place at the end of a column, but in a data row, so that only the row makes the
  // difference.
  Presser(a.Vue(), QPoint(donnee.x() + 60, donnee.center().y()));
  EXPECT_EQ(l.EtatGrille(), TEtatGrille::gsNormal);
  Relacher(a.Vue(), QPoint(donnee.x() + 60, donnee.center().y()));
  // Without the option nothing is sized.
  l.SetOptions(l.Options() - TListOptions{goColSizing});
  // The cell is asked for again because column 2 moved left when column 1 was narrowed.
  Presser(a.Vue(), QPoint(l.CellRect(2, 0).x() + 59, titre.center().y()));
  EXPECT_EQ(l.EtatGrille(), TEtatGrille::gsNormal);
}

TEST(ZemCustomListSouris, MovingRowsAndColumns) {
  ListeSouris a(20);
  TZemDrawList& l = *a.Liste;
  l.SetOptions(l.Options() + TListOptions{goRowMoving, goColMoving});
  std::vector<std::pair<int, int>> lignes, colonnes;
  l.OnRowMoved = [&](TZemCustomList&, int de, int a2) { lignes.push_back({de, a2}); };
  l.OnColumnMoved = [&](TZemCustomList&, int de, int a2) { colonnes.push_back({de, a2}); };
  // A row dragged by its fixed cell.
  Presser(a.Vue(), a.Centre(0, 3));
  EXPECT_EQ(l.EtatGrille(), TEtatGrille::gsRowMoving);
  Deplacer(a.Vue(), a.Centre(0, 6));
  Relacher(a.Vue(), a.Centre(0, 6));
  // The pair is the row's old place, then its new one.
  EXPECT_EQ(lignes, (std::vector<std::pair<int, int>>{{3, 6}}));
  // A column dragged by its title, its width going with it.
  l.SetColWidths(1, 70);
  // The width of 70 marks the column, the others being 60, so the widths show where it went.
  Presser(a.Vue(), a.Centre(1, 0));
  EXPECT_EQ(l.EtatGrille(), TEtatGrille::gsColMoving);
  Deplacer(a.Vue(), a.Centre(3, 0));
  Relacher(a.Vue(), a.Centre(3, 0));
  EXPECT_EQ(colonnes, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(l.GetColWidths(3), 70);
  // Columns 2 and 3 each moved one place left to fill the gap, so place 1 now has a width of 60.
  EXPECT_EQ(l.GetColWidths(1), 60);
  // Dropped on its own place: no move.
  Presser(a.Vue(), a.Centre(0, 5));
  // The press starts a move as before, but with the same row at both ends OnRowMoved is not called
  // and the count stays at one.
  Relacher(a.Vue(), a.Centre(0, 5));
  EXPECT_EQ(lignes.size(), 1u);
}

TEST(ZemCustomListSouris, APressWhileAnEntryIsOpenOnlyEndsIt) {
  ListeSouris a(20);
  TZemDrawList& l = *a.Liste;
  l.SetZemOptions({AvecMultiSelec});
  Cliquer(a.Vue(), a.Centre(1, 2));
  // Prepared before the entry opens, since SaisirTexte returns only when the entry is over. The
  // second function tells when a field is open, and the click on row 5 then takes place.
  PendantSaisie([&] { Cliquer(a.Vue(), a.Centre(1, 5)); },
                [] { return Saisies::ChampSimpleOuvert() != nullptr; });
  std::string texte = "Nom";
  // Starts with another value than the one expected, so that tvAucune can only come from
  // SaisirTexte.
  TypeToucheDeValidation touche = tvRetour;
  EXPECT_TRUE(Saisies::SaisirTexte(&a.Fenetre, Saisies::stChaine, QRect(10, 10, 80, 20), 20, false,
                                   false, true, nullptr, touche, texte));
  EXPECT_EQ(touche, tvAucune);
  // Row 2 is still selected: the press closed the entry and was not also taken as a click on row
  // 5.
  EXPECT_EQ(a.Selection(), (std::vector<int>{2}));
}

}  // namespace
}  // namespace zem
