// The week-set editor: its cells, the selection of weeks with the mouse in
// each mode, its dates, the texts of its cells, the periods and their
// markers, the label and the value edited in place, the week bubble, and its
// painting.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "XeEvenements.h"
#include "framework/Domaine.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/VclFanto.h"
#include "ui/controls/vcleddom.h"

namespace zem {
namespace {

using namespace tests;
using Semaines = TypeDomaineHebdomadaire;

// An editor whose strip is 521 pixels wide: cells of 10 for 52 weeks.
struct EditeurSemaines {
  // Declared first and created with no parent, it becomes the Qt parent of D and deletes it, so no
  // destructor is needed here.
  QWidget Fenetre;
  TCustomDomaine* D;
  // The handlers that raise these counters capture `this`, so an editor must stay where it was
  // built: a copy would leave D counting into the old object.
  int Clics = 0, Avant = 0, Apres = 0;
  explicit EditeurSemaines(TypeModeEditionCustomDomaine mode = meDomaine, int hauteur = 40) {
    D = new TCustomDomaine(&Fenetre);
    D->SetModeEdition(mode);
    D->setGeometry(0, 0, 523, hauteur);
    // The handlers are attached after the mode and the geometry are set, so those two calls cannot
    // add to the counts.
    D->OnClick = [this](TCustomDomaine&) { ++Clics; };
    D->SurPreModificationDomaine = [this](TCustomDomaine&) { ++Avant; };
    D->SurPostModificationDomaine = [this](TCustomDomaine&) { ++Apres; };
    Fenetre.resize(523, hauteur);
    Fenetre.show();
    // Lets Qt deliver the pending show, resize and layout events, so that the panels have their
    // final geometry before a test reads or clicks them.
    QApplication::processEvents();
  }
  QWidget* Bande() const { return D->PanneauCellules; }
  // The middle of a week's cell, in the strip.
  QPoint Semaine(int s) const { return D->PanneauCellules->RectangleSemaine(s).center(); }
};

// The outer width of 523 leaves 521 for the strip: 52 cells of 10 take 520 pixels and one is left
// over. A click past either end goes to the nearest week, so x = 2000 selects week 52 and x = -30
// gives week 1.
TEST(Domaine, CellsOfTheStrip) {
  EditeurSemaines e;
  EXPECT_EQ(e.D->PanneauCellules->width(), 521);
  EXPECT_EQ(e.D->PanneauCellules->LargeurCellule, 10);
  EXPECT_EQ(e.D->NombreSemaines(), 52);
  Cliquer(e.Bande(), QPoint(0, 5));
  EXPECT_EQ(e.D->Domaine(), (Semaines{1}));
  Cliquer(e.Bande(), QPoint(2000, 5));
  EXPECT_EQ(e.D->Domaine(), (Semaines{1, 52}));
  EXPECT_EQ(e.D->PanneauCellules->SemaineEnX(-30), 1);
}

// A selection with the mouse on the strip: press on one week, move, release
// on another, with keys.
struct Geste {
  // Weeks counted from 1; equal values make a plain click, and `a` may be less than `de` for a
  // drag to the left.
  int de, a;
  Qt::KeyboardModifiers touches = Qt::NoModifier;
};

// Moves the mouse over each week in turn, as a real drag would: {4, 7} sends moves on 4, 5 and 6
// in the loop, then on 7. When both weeks are equal the loop is empty, yet one move is still sent
// before the release.
void Faire(EditeurSemaines& e, const Geste& g) {
  Presser(e.Bande(), e.Semaine(g.de), g.touches);
  for (int s = g.de; s != g.a; s += g.a > g.de ? 1 : -1)
    Deplacer(e.Bande(), e.Semaine(s), Qt::LeftButton, g.touches);
  Deplacer(e.Bande(), e.Semaine(g.a), Qt::LeftButton, g.touches);
  Relacher(e.Bande(), e.Semaine(g.a), g.touches);
}

// In meDomaine the state of the pressed week decides the whole drag. With 3 to 10 selected,
// pressing 4 clears 4 to 7 and leaves 3, 8, 9 and 10; with only 2 selected, pressing 4 fills 4 to
// 6. As a list, Shift extends from the last plain click: after 5, Shift on 9 gives 5 to 9, then
// Shift on 7 shrinks it to 5 to 7.
TEST(Domaine, SelectingWeeks) {
  const auto shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
  struct Cas {
    const char* nom;
    TypeModeEditionCustomDomaine mode;
    // Inert weeks are those the mouse may not change. With 5 and 6 inert and 6 already selected, a
    // drag from 3 to 8 leaves 5 off and 6 on.
    Semaines initial, inertes;
    std::vector<Geste> gestes;
    Semaines attendu;
    // Kept last with a default, so that a row only gives it to turn dragging off.
    bool avecDrag = true;
  } cas[] = {
      {"a press on an unselected week selects it", meDomaine, {}, {}, {{5, 5}}, {5}},
      {"a drag from a selected week clears the range",
       meDomaine,
       Semaines::Intervalle(3, 10),
       {},
       {{4, 7}},
       {3, 8, 9, 10}},
      {"a drag from an unselected week fills it", meDomaine, {2}, {}, {{4, 6}}, {2, 4, 5, 6}},
      {"inert weeks keep their state", meDomaine, {6}, {5, 6}, {{3, 8}}, {3, 4, 6, 7, 8}},
      {"as a list: a click, then Shift",
       meDomaineCommeListe,
       {},
       {},
       {{5, 5}, {9, 9, shift}},
       Semaines::Intervalle(5, 9)},
      {"as a list: Shift again from the same anchor",
       meDomaineCommeListe,
       {},
       {},
       {{5, 5}, {9, 9, shift}, {7, 7, shift}},
       Semaines::Intervalle(5, 7)},
      {"as a list: Ctrl takes one week away",
       meDomaineCommeListe,
       {},
       {},
       {{5, 5}, {9, 9, shift}, {7, 7, shift}, {6, 6, ctrl}},
       {5, 7}},
      {"as a list: a plain click starts again",
       meDomaineCommeListe,
       Semaines::Intervalle(1, 9),
       {},
       {{12, 14}},
       Semaines::Intervalle(12, 14)},
      {"one week", meUneSeuleSemaine, {3}, {}, {{7, 7}}, {7}},
      {"one week, dragged", meUneSeuleSemaine, {}, {}, {{3, 9}}, {9}},
      {"without drag the press's week only", meDomaine, {}, {}, {{3, 9}}, {3}, false},
      {"a press on an inert week does nothing", meDomaine, {1}, {4}, {{4, 6}}, {1}},
  };
  for (const Cas& c : cas) {
    // A new editor for each row keeps the selection, the anchor used by Shift and the counters
    // from leaking into the next one.
    EditeurSemaines e(c.mode);
    e.D->WithDrag = c.avecDrag;
    e.D->SetDomaine(c.initial);
    e.D->SetDomaineActif(Semaines::Plein() - c.inertes);
    for (const Geste& g : c.gestes) Faire(e, g);
    EXPECT_EQ(e.D->Domaine(), c.attendu) << c.nom << " " << e.D->Domaine().EnChaine();
    // Only the week of the first press matters here: a drag that starts on an active week and
    // crosses inert ones still counts as a change, while one that starts on an inert week must
    // fire none of the three handlers.
    if (c.inertes.Contient(c.gestes[0].de)) {
      EXPECT_EQ(e.Clics + e.Avant + e.Apres, 0) << c.nom;
    } else {
      // One click and one before/after pair per gesture, however many cells it crosses: the drag
      // from 4 to 7 counts 1, the row of four gestures counts 4.
      EXPECT_EQ(e.Clics, static_cast<int>(c.gestes.size())) << c.nom;
      EXPECT_EQ(e.Avant, e.Clics) << c.nom;
      EXPECT_EQ(e.Apres, e.Clics) << c.nom;
    }
  }
}

TEST(Domaine, SetsAndDates) {
  EditeurSemaines e;
  e.D->SetDomaine(Semaines::Intervalle(1, 10));
  e.D->SetDomaineActif(Semaines::Intervalle(5, 20));
  e.D->AffecterDomaineDansActif({});
  EXPECT_EQ(e.D->Domaine(), Semaines::Intervalle(1, 4));  // only the active weeks cleared
  // The assigned set is cut to the active weeks 5 to 20, so 18 to 30 brings in only 18 to 20, and
  // the inactive weeks 1 to 4 stay selected.
  e.D->AffecterDomaineDansActif(Semaines::Intervalle(18, 30));
  EXPECT_EQ(e.D->Domaine(), Semaines::Intervalle(1, 4) + Semaines::Intervalle(18, 20));
  EXPECT_EQ(e.D->DomaineDansActif(), Semaines::Intervalle(18, 20));
  // Dates: a last day in the middle of a week goes to its end and counts it.
  e.D->SetPremierJour("01/09/2025");  // a Monday
  // 52 weeks are 364 days, and the last day is included, so the end falls 363 days after the first
  // Monday, on a Sunday.
  EXPECT_EQ(e.D->DernierJour(), "30/08/2026");
  // The third week runs from 15 to 21 September, so the 17th is moved on to Sunday the 21st and
  // the number of weeks becomes 3.
  e.D->SetDernierJour("17/09/2025");  // the Wednesday of the third week
  EXPECT_EQ(e.D->DernierJour(), "21/09/2025");
  EXPECT_EQ(e.D->NombreSemaines(), 3);
  e.D->SetNombreSemaines(0);  // ignored
  EXPECT_EQ(e.D->NombreSemaines(), 3);
  // The first day stays fixed and the last one follows: 40 weeks are 280 days, which end 279 days
  // after 1 September.
  e.D->SetNombreSemaines(40);
  EXPECT_EQ(e.D->DernierJour(), "07/06/2026");
  // A text that cannot be read as a date leaves the previous first day in place.
  e.D->SetPremierJour("pas une date");
  EXPECT_EQ(e.D->PremierJour(), "01/09/2025");
}

TEST(Domaine, TextsOfTheCells) {
  EditeurSemaines e;
  e.D->SetPremierJour("01/09/2025");
  e.D->SetOptions({Ocd_Nombres});
  EXPECT_EQ(e.D->TexteCellule(12), "2");  // does not fit in 10 pixels: its last character
  e.D->setGeometry(0, 0, 1563, 40);       // cells of 30
  EXPECT_EQ(e.D->TexteCellule(12), "12");
  // The cell is now wide enough for "12", so it is this option, not the lack of room, that keeps
  // the last digit alone.
  e.D->SetSur1Chiffre(true);
  EXPECT_EQ(e.D->TexteCellule(12), "2");
  e.D->SetSur1Chiffre(false);
  e.D->SetSemainesCalendaires(true);
  EXPECT_EQ(e.D->TexteCellule(1), "36");  // ISO week of 1 September 2025
  // The holiday mark takes the place of the number, which would be 43 here, seven weeks after 36.
  e.D->SetDomaineFeries({8});
  EXPECT_EQ(e.D->TexteCellule(8), "F");
  e.D->SurAccederValeurCellule = [](TCustomDomaine&, int s) { return "v" + std::to_string(s); };
  EXPECT_EQ(e.D->TexteCellule(3), "v3");
  // The texts option reads one character per week from the text: week 2 gives "B", and week 4,
  // past the end of "ABC", gives nothing. The handler set above is still attached but no longer
  // decides the text.
  e.D->SetOptions({Ocd_Textes});
  e.D->SetTexteDomaine("ABC");
  EXPECT_EQ(e.D->TexteCellule(2), "B");
  EXPECT_EQ(e.D->TexteCellule(4), "");
}

TEST(Domaine, PeriodColours) {
  EditeurSemaines e(mePeriode);
  // Week 1 starts a period without being listed, so two starts make three periods: 1 to 9, 10 to
  // 19 and 20 to the end, each with its own colour.
  e.D->SetDebutsPeriodes({10, 20});
  EXPECT_EQ(e.D->CouleurPeriode(1), clPurple);
  EXPECT_EQ(e.D->CouleurPeriode(10), clOlive);
  EXPECT_EQ(e.D->CouleurPeriode(35), clTeal);
  e.D->SetModeEdition(meFrequence);
  e.D->SetDomaineFeries({12});
  EXPECT_EQ(e.D->CouleurPeriode(12), clRed);
  EXPECT_EQ(e.D->CouleurPeriode(13), clGreen);
}

// The markers of the periods: weeks 1, 14 and 27 start them.
struct PeriodesEditeur : EditeurSemaines {
  // One line per handler call, in call order, so that a test checks both what was reported and in
  // which sequence.
  std::vector<std::string> Evenements;
  PeriodesEditeur() : EditeurSemaines(mePeriode, 50) {
    // Set before the handlers below are attached, so this first setting leaves no trace in the
    // list.
    D->SetDebutsPeriodes({14, 27});
    D->SurSuppressionPeriode = [this](TCustomDomaine&, int s, bool agrandir) {
      // The sign records the flag: in the drags below, a marker dropped on an earlier one gives
      // "-", and one dropped on a later one or past the end gives "+".
      Evenements.push_back("suppression " + std::to_string(s) + (agrandir ? " +" : " -"));
    };
    D->SurModificationPeriode = [this](TCustomDomaine&, int avant, int apres) {
      Evenements.push_back("modification " + std::to_string(avant) + ">" + std::to_string(apres));
    };
    D->SurCreationPeriode = [this](TCustomDomaine&, int s) {
      Evenements.push_back("création " + std::to_string(s));
    };
    D->SurSelectionPeriode = [this](TCustomDomaine&, int s) {
      Evenements.push_back("sélection " + std::to_string(s));
    };
  }
  QWidget* BandePeriodes() const { return D->PanneauPeriodes; }
  // Drags the marker of week `de` so that the mouse ends at x.
  void Glisser(int de, int x) {
    const int y = D->PanneauPeriodes->height() / 2;
    // The marker of a week stands on the left edge of its cell: week 14 gives x = 130. The events
    // go straight to the band, even where a marker widget lies over that point, so the band itself
    // has to find the marker.
    const QPoint p((de - 1) * 10, y);
    Presser(BandePeriodes(), p);
    Deplacer(BandePeriodes(), QPoint(x, y));
    Relacher(BandePeriodes(), QPoint(x, y));
  }
};

TEST(DomainePeriodes, Markers) {
  PeriodesEditeur p;
  // Asserted rather than expected because the next lines index the list. The third marker is that
  // of week 1, which exists but stays hidden.
  ASSERT_EQ(p.D->MarqueursPeriodes.size(), 3u);
  const TPeriodeDomaine* m = p.D->MarqueursPeriodes[1];
  EXPECT_EQ(m->LargeurMarqueur, 8);
  EXPECT_EQ(m->x(), 13 * 10 - 4);  // its point on the boundary before week 14
  EXPECT_FALSE(p.D->MarqueursPeriodes[0]->isVisible());
  EXPECT_EQ(p.D->LibellesPeriodes.size(), 3u);
  // A period's label begins exactly where its marker ends.
  EXPECT_EQ(p.D->LibellesPeriodes[1]->x(), m->x() + m->width());
}

// The drop goes to the nearest cell boundary: x = 190 is boundary 19, so week 20; x = 197 is
// nearer to 200, so week 21; x = 131 falls back to 130, where week 14 already starts, and counts
// as a selection. Reaching another period's start, such as x = 260 for week 27, removes the
// dragged period instead of moving it.
TEST(DomainePeriodes, DraggingMarkers) {
  struct Cas {
    const char* nom;
    int de, x;
    bool refuser;
    std::vector<std::string> evenements;
    Semaines debuts;
  } cas[] = {
      {"onto the first marker", 14, -100, false, {"suppression 14 -"}, {27}},
      {"past the end", 27, 900, false, {"suppression 27 +"}, {14}},
      {"onto the next marker", 14, 260, false, {"suppression 14 +"}, {27}},
      {"to another boundary", 14, 190, false, {"modification 14>20"}, {20, 27}},
      {"past the middle of a week: its end", 14, 197, false, {"modification 14>21"}, {21, 27}},
      {"refused: back to its place", 14, 190, true, {}, {14, 27}},
      {"dropped where it was", 14, 131, false, {"sélection 14"}, {14, 27}},
  };
  for (const Cas& c : cas) {
    PeriodesEditeur p;
    // The request handler is attached only for the refused row; the others show that changes go
    // through without one.
    if (c.refuser) p.D->SurRequeteModificationPeriode = [](TCustomDomaine&, int) { return false; };
    p.Glisser(c.de, c.x);
    EXPECT_EQ(p.Evenements, c.evenements) << c.nom;
    EXPECT_EQ(p.D->DebutsPeriodes(), c.debuts) << c.nom;
    // The after-change handler runs once per drag, even when the move was refused or the marker
    // did not leave its place.
    EXPECT_EQ(p.Apres, 1) << c.nom;
  }
}

TEST(DomainePeriodes, DoubleClicksAndClicks) {
  PeriodesEditeur p;
  // The helper sends press, release, double click, release, hence "sélection 30", "création 30",
  // "sélection 30" in the list checked below.
  DoubleCliquer(p.Bande(), p.Semaine(30));  // a new period
  DoubleCliquer(p.Bande(), p.Semaine(27));  // a start: kept without the option
  DoubleCliquer(p.Bande(), p.Semaine(1));   // week 1 never
  EXPECT_EQ(p.D->DebutsPeriodes(), (Semaines{14, 27, 30}));
  // With this option a double click on a start removes that period; week 1 has no such start to
  // remove.
  p.D->AvecSuppressionPeriodeSurDblClick = true;
  DoubleCliquer(p.Bande(), p.Semaine(27));
  EXPECT_EQ(p.D->DebutsPeriodes(), (Semaines{14, 30}));
  // On the period band: the nearest boundary.
  const int y = p.D->PanneauPeriodes->height() / 2;
  // x = 408 lies in week 41 but nearest to the boundary at 410, so the period starts at 42. Only
  // the double-click event is sent, without presses or releases, which is why no selection
  // surrounds this creation in the list.
  Souris(p.BandePeriodes(), QEvent::MouseButtonDblClick, QPoint(10 * 40 + 8, y));
  EXPECT_EQ(p.D->DebutsPeriodes(), (Semaines{14, 30, 42}));
  // The handler receives the week clicked, 33, and not the start of its period, 30.
  Cliquer(p.Bande(), p.Semaine(33));
  // Each click of a double click selects the period on its release.
  EXPECT_EQ(p.Evenements, (std::vector<std::string>{
                              "sélection 30", "création 30", "sélection 30", "sélection 27",
                              "sélection 27", "sélection 1", "sélection 1", "sélection 27",
                              "suppression 27 +", "sélection 27", "création 42", "sélection 33"}));
}

TEST(Domaine, LabelEditedInPlace) {
  EditeurSemaines e(meDomaine, 40);
  e.D->SetLibelle("Semaines");
  e.D->SetLibelleEditable(true);
  int modifications = 0;
  e.D->SurModificationLibelle = [&](TCustomDomaine&) { ++modifications; };
  // The keystrokes must be queued before the press that opens the entry: they run from the event
  // loop while it is open, and the results are read as soon as the press returns.
  PendantSaisie(
      [] {
        TChampsSaisieSimple* c = Saisies::ChampSimpleOuvert();
        EXPECT_EQ(c->text(), "Semaines");
        EXPECT_EQ(c->maxLength(), 15);
        // Selecting everything makes the typed text replace "Semaines" instead of being added to
        // it.
        c->selectAll();
        // The field stops at 15 characters, so just "Fortnight weeks" is kept.
        TaperTexte(c, "Fortnight weeks of the year");
        Taper(c, Qt::Key_Return, Qt::NoModifier, "\r");
      },
      [] { return Saisies::ChampSimpleOuvert() != nullptr; });
  const int h = e.D->PanneauLibelle->height();
  // The square at the left of the label is as wide as the panel is high; starting 10 pixels past
  // it lands on the text, which opens the entry.
  Presser(e.D->PanneauLibelle, QPoint(h + 10, h / 2));
  EXPECT_EQ(e.D->Libelle(), "Fortnight weeks");
  EXPECT_EQ(modifications, 1);
  EXPECT_EQ(e.Clics, 1);
  // Over the square: the click alone.
  Presser(e.D->PanneauLibelle, QPoint(5, h / 2));
  EXPECT_EQ(e.Clics, 2);
  EXPECT_EQ(modifications, 1);
}

TEST(Domaine, ValueEditedInPlace) {
  EditeurSemaines e(meDomaine, 40);
  e.D->SetEditionValeur(true);
  e.D->SetValeur(5);
  int horsIntervalle = 0;
  e.D->SurSaisieValeurHorsInterval = [&](TCustomDomaine&) { ++horsIntervalle; };
  // Queues the typing first, then clicks the box to open the entry. The text is captured by value
  // because the action runs later, from the event loop.
  auto saisir = [&](const char* frappe) {
    PendantSaisie(
        [frappe] {
          TChampsSaisieNumerique* c = Saisies::ChampNumeriqueOuvert();
          TaperTexte(c, frappe);
          Taper(c, Qt::Key_Return, Qt::NoModifier, "\r");
        },
        [] { return Saisies::ChampNumeriqueOuvert() != nullptr; });
    Cliquer(e.D->PanneauValeur, QPoint(10, 10));
  };
  // An entry outside the bounds calls the handler and leaves the old value, 5, untouched.
  saisir("60");
  EXPECT_EQ(horsIntervalle, 1);
  EXPECT_EQ(e.D->Valeur(), 5);
  saisir("12");
  EXPECT_EQ(e.D->Valeur(), 12);
  EXPECT_EQ(e.Avant, 2);
  EXPECT_EQ(e.Apres, 2);
  // A negative value is kept by "999".
  e.D->SetValeurMinimale(-1);
  e.D->SetValeur(-1);
  saisir("");
  EXPECT_EQ(e.D->Valeur(), -1);
  // Bounds: a value outside is brought in; equal bounds disable the box.
  e.D->SetValeurMinimale(1);
  // The value is set to 30 before the maximum drops to 20, so it is the change of bound that has
  // to bring it in.
  e.D->SetValeur(30);
  e.D->SetValeurMaximale(20);
  EXPECT_EQ(e.D->Valeur(), 20);
  e.D->SetValeurMinimale(20);
  EXPECT_FALSE(e.D->PanneauValeur->isEnabled());
}

TEST(Domaine, WeekBubble) {
  EditeurSemaines e;
  e.Fenetre.activateWindow();
  QApplication::processEvents();
  // Without an active application the delayed bubble cannot be checked, so the test is skipped
  // rather than failed.
  if (QGuiApplication::applicationState() != Qt::ApplicationActive)
    GTEST_SKIP() << "the offscreen application is not active";
  e.D->CellHint = true;
  e.D->SurAccederInfoFantome = [](TCustomDomaine&, int s) {
    return "Semaine " + std::to_string(s);
  };
  std::vector<int> survols;
  e.D->SurCelluleMouseMove = [&](TCustomDomaine&, int s) { survols.push_back(s); };
  Deplacer(e.Bande(), e.Semaine(10), Qt::NoButton);
  ASSERT_NE(VclFanto::Fantome(), nullptr);
  EXPECT_FALSE(VclFanto::Fantome()->isVisible());  // after a while only
  // The wait runs the event loop, without which the timer that shows the bubble would not fire.
  Attendre(450);
  ASSERT_TRUE(VclFanto::Fantome()->isVisible());
  EXPECT_EQ(VclFanto::Fantome()->Caption(), "Semaine 10");
  // The strip is 521 wide, so 530 is off the cells. Unlike a click, a plain move is not brought
  // back to the last week: it reports -1 and removes the bubble.
  Deplacer(e.Bande(), QPoint(530, 5), Qt::NoButton);  // off the cells
  EXPECT_EQ(VclFanto::Fantome(), nullptr);
  EXPECT_EQ(survols, (std::vector<int>{10, -1}));
}

TEST(Domaine, PaintingOfCells) {
  EditeurSemaines e;
  e.D->SetCouleurSelection(0x00C000);
  e.D->SetCouleurNonSelection(clWhite);
  e.D->SetDomaine({3, 5});
  // Week 5 is both selected and inert, so the test can tell the darkened selection colour from the
  // plain one of week 3.
  e.D->SetDomaineActif(Semaines::Plein() - Semaines{5});
  const QImage i = e.D->PanneauCellules->grab().toImage();
  // Reads the middle of the cell from a picture already taken, which later changes do not touch;
  // the disabled state therefore needs a second grab.
  auto couleur = [&](int s) { return DepuisQColor(i.pixelColor(e.Semaine(s))); };
  EXPECT_EQ(couleur(3), 0x00C000u);                                   // selected
  EXPECT_EQ(couleur(4), 0xFFFFFFu);                                   // not selected
  EXPECT_EQ(couleur(5), graphpan::AssombrirCouleur(true, 0x00C000));  // selected, inert
  e.D->setEnabled(false);
  const QImage j = e.D->PanneauCellules->grab().toImage();
  EXPECT_EQ(DepuisQColor(j.pixelColor(e.Semaine(3))), CouleurVersRGB(clBtnFace));
}

TEST(Domaine, Layout) {
  EditeurSemaines e(meFrequence, 80);
  e.D->SetLibelle("Semaines");
  e.D->SetEditionValeur(true);
  e.D->SetInfosMois(true);
  const int W = 523, H = 80;
  // Measured from the editor's own font, so the expected height does not depend on the fonts of
  // the machine.
  const int mois = QFontMetrics(e.D->FontInfosMois).height();
  EXPECT_EQ(e.D->PanneauMois->geometry(), QRect(1, H - mois - 5, W - 2, mois + 2));
  // An eighth of the width, but at least 32: 523 / 8 gives 65. The label then takes 33 pixels, the
  // value box starts at 34 and the strip at 65, leaving it 458.
  const int L = std::max(W / 8, 32);
  EXPECT_EQ(e.D->PanneauValeur->x(), L - 31);
  EXPECT_EQ(e.D->PanneauCellules->x(), L);
  EXPECT_EQ(e.D->PanneauCellules->width(), W - L);
  EXPECT_EQ(e.D->PanneauLibelle->width(), L - 32);
  EXPECT_TRUE(e.D->PanneauSemaines->isVisible());
  EXPECT_TRUE(e.D->PanneauPeriodes->isVisible());
  EXPECT_EQ(e.D->PanneauSemaines->y(), e.D->PanneauPeriodes->height() + 1);
}

}  // namespace
}  // namespace zem
