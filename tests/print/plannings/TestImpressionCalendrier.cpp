// The school-year calendar's print on a base whose year runs from Monday 2
// September 2024, Monday to Friday worked, odd weeks A and even weeks B:
// its settings as bytes, its month lists, the holiday weeks by weekday, the
// cells of a month table and of the column layout, the copies on a page,
// a page too short refused, the form and the school-year page's button,
// and a page read back from a PDF.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/noyau/WinArborescence.h"
#include "calendar/ecrans/FicAnneeScolaire.h"
#include "framework/Calendrier.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/BaseDeTest.h"
#include "generateur/Generateur.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinAbsence.h"
#include "model/relations/WinPreference.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/FicImpCalendrier.h"
#include "print/plannings/WinImpression.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinComboBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zem::tests {
namespace {

namespace F = FicImpCalendrier;
using F::TCellule;
using F::TGenreSemaine;

// The grey expected behind days that are not worked, public holidays and the month names of the
// column layout.
const QColor Argent(0xC0, 0xC0, 0xC0);
// These mirror the two CouleursSemaines values set in SetUp, which hold red in the low byte:
// 0x0000FF there is red here, 0xFF0000 is blue.
const QColor CouleurA(0xFF, 0, 0), CouleurB(0, 0, 0xFF);

class ImpressionCalendrier : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    bases_.Nouvelle(0);
    // A reference to the current base's own settings, not a copy: what is written here is what the
    // calendar builder reads, and a test may change it again before building.
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.DateDebutAnnee = EncodeDate(2024, 9, 2);
    infos.DateFinAnnee = EncodeDate(2025, 7, 4);
    // Weekdays are numbered from Sunday 1 here, so 2 is Monday. JoursOuvres on the next line
    // counts from 0 for Monday, so the two numberings must not be mixed.
    infos.PremierJourDeLaSemaine = 2;
    for (int j = 0; j < 7; ++j) infos.JoursOuvres[j] = j < 5 ? 1 : 0;
    infos.SemainesQ1 = infos.SemainesQ2 = {};
    // Week 1 is that of 2 September, so week 44 starts 43 * 7 = 301 days later, on 30 June 2025,
    // and holds the year's last day, 4 July. Later weeks stay in neither set.
    for (int s = 1; s <= 44; ++s) (s % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(s);
    infos.NomSemaineA = "A";
    infos.NomSemaineB = "B";
    infos.CouleursSemaines[0] = 0x0000FF;
    infos.CouleursSemaines[1] = 0xFF0000;
    // The settings table is created only when there is none yet, and table_ records that, so that
    // TearDown destroys only a table this fixture made.
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
  }
  void TearDown() override {
    if (table_) WinImpression::DetruireTableParametres();
  }
  ReponsesScriptees reponses_;
  BasesDeTest bases_;
  bool table_ = false;
};

// An item chosen as the user chooses it.
void Choisir(TXebsSkinComboBox& liste, int index) {
  liste.SetItemIndex(index);
  // In Qt, activated stands for a user's choice and not for an index set by program, so the signal
  // is sent by hand for the form's handlers to run.
  Q_EMIT liste.activated(index);
}

// The cell of a list whose rectangle holds that point.
const TCellule* CelluleEn(const std::vector<TCellule>& v, double x, double y) {
  // QRectF::contains accepts the edges too, so a point on a shared border gives whichever cell
  // comes first; callers pass cell centres. The pointer leads into the vector and is valid only as
  // long as it is.
  for (const TCellule& c : v)
    if (c.Rect.contains(QPointF(x, y))) return &c;
  return nullptr;
}

TEST_F(ImpressionCalendrier, TheSettingsKeepTheirOffsetsAndADamagedRecordTakesTheDefaults) {
  F::TParametres p;
  p.NumeroSemaine = true;
  p.MoisDebut = 2;
  p.MoisFin = 7;
  p.ColonneParMois = false;
  p.CalendriersParPage = 3;
  const std::vector<std::uint8_t> o = F::OctetsParametres(p);
  // Sixteen bytes: the week-number flag at 0, the first month at 2, the last month at 6 and the
  // copies at 12, these three as four-byte integers with the low byte first. Moving a field would
  // misread settings already saved.
  EXPECT_EQ(o, (std::vector<std::uint8_t>{1, 0, 2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 3, 0, 0, 0}));
  EXPECT_EQ(F::OctetsParametres(F::ParametresDOctets(o)), o);
  // An empty record gives the defaults: twelve months, since the last month 11 is counted from the
  // first, one column for each.
  const F::TParametres d = F::ParametresDOctets({});
  EXPECT_EQ(d.MoisFin, 11);
  EXPECT_TRUE(d.ColonneParMois);

  struct Cas {
    // The last month is an offset from the first, so the two together may not pass 11. The stored
    // copies value is the number of copies less one, from 0 to 3.
    std::int32_t debut, fin, copies;
    std::int32_t debutLu, finLu, copiesLu;
  };
  // The first month is corrected first, then the last against it: 12 becomes 0 and the 4 beside it
  // stands, while 40 after a first month of 2 becomes 11 - 2 = 9. 3 and 8 add up to exactly 11 and
  // are kept. Copies out of range, 4 or -1, fall back to 0.
  for (const Cas& c : {Cas{0, 11, 0, 0, 11, 0}, Cas{3, 8, 3, 3, 8, 3}, Cas{12, 4, 1, 0, 4, 1},
                       Cas{-1, 4, 1, 0, 4, 1}, Cas{2, 40, 4, 2, 9, 0}, Cas{5, -3, -1, 5, 6, 0},
                       Cas{9, 11, 2, 9, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.debut) + " " + std::to_string(c.fin) + " " +
                 std::to_string(c.copies));
    F::TParametres a;
    a.MoisDebut = c.debut;
    a.MoisFin = c.fin;
    a.CalendriersParPage = c.copies;
    const F::TParametres l = F::ParametresDOctets(F::OctetsParametres(a));
    EXPECT_EQ(l.MoisDebut, c.debutLu);
    EXPECT_EQ(l.MoisFin, c.finLu);
    EXPECT_EQ(l.CalendriersParPage, c.copiesLu);
  }
}

TEST_F(ImpressionCalendrier, TheMonthListsFollowTheFirstMonthAndTheLastMonthStaysWhereItWas) {
  const std::vector<std::string> septembre = F::ListeMois(EncodeDate(2024, 9, 2));
  ASSERT_EQ(septembre.size(), 12u);
  EXPECT_EQ(septembre.front(), "Septembre 2024");
  EXPECT_EQ(septembre[3], "Décembre 2024");
  EXPECT_EQ(septembre[4], "Janvier 2025");
  EXPECT_EQ(septembre.back(), "Août 2025");
  // The second argument drops the leading months, leaving 12 - 2 = 10. This is the list for the
  // last month, whose index is therefore already an offset from the first month.
  const std::vector<std::string> novembre = F::ListeMois(EncodeDate(2024, 9, 2), 2);
  ASSERT_EQ(novembre.size(), 10u);
  EXPECT_EQ(novembre.front(), "Novembre 2024");
  EXPECT_EQ(F::ListeMois(EncodeDate(2025, 1, 6)).back(), "Décembre 2025");

  struct Cas {
    // fin is the last month's offset from the first; k0 and k are the old and new first months.
    // The result is k0 + fin - k, never below 0: 0 + 9 - 2 = 7, and 0 + 3 - 5 gives 0.
    std::int32_t fin, k0, k, attendu;
  };
  // September to June, then November: still June. Moving past the last
  // month leaves one month; moving back keeps the last month.
  for (const Cas& c : {Cas{9, 0, 2, 7}, Cas{3, 0, 5, 0}, Cas{3, 0, 3, 0}, Cas{7, 2, 0, 9},
                       Cas{0, 11, 0, 11}, Cas{4, 3, 3, 4}}) {
    SCOPED_TRACE(std::to_string(c.fin) + " " + std::to_string(c.k0) + " " + std::to_string(c.k));
    EXPECT_EQ(F::MoisFinApresChangement(c.fin, c.k0, c.k), c.attendu);
  }
}

TEST_F(ImpressionCalendrier, PublicHolidaysMarkTheirWeekOnTheirWeekdayAndDaysBeforeTheYearNone) {
  // Friday 1 November (week 9), Monday 11 November (week 11), a range over
  // the year's start (Friday 30 August to Tuesday 3 September).
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(EncodeDate(2024, 11, 1), EncodeDate(2024, 11, 1)));
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(EncodeDate(2024, 11, 11), EncodeDate(2024, 11, 11)));
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(EncodeDate(2024, 8, 30), EncodeDate(2024, 9, 3)));
  const F::TCalendrier c = F::ConstruireCalendrier(F::TParametres{});
  EXPECT_EQ(c.Cle, 1u);
  // Feries has one set of weeks for each weekday, and its index 0 is Sunday, hence the - 1 on a
  // day numbered from 1.
  const auto feries = [&](int jour) { return c.Feries[static_cast<std::size_t>(jour - 1)].EnChaine(); };
  EXPECT_EQ(feries(6), "[9]");     // Friday
  EXPECT_EQ(feries(2), "[1,11]");  // Monday
  EXPECT_EQ(feries(3), "[1]");     // Tuesday
  // Of the range's five days only Monday 2 and Tuesday 3 September count, both in week 1. Its
  // Friday, Saturday and Sunday come before the year and must not be put in week 1.
  EXPECT_EQ(feries(7), "[]");      // Saturday 31 August: before the year
  EXPECT_EQ(feries(1), "[]");
  // The weeks in neither fortnight set: SetUp filled 1 to 44, which leaves 45 to 52.
  EXPECT_EQ(c.AutresSemaines, TypeDomaineHebdomadaire::Intervalle(45, 52));
  // The week is whole sevens of days since the start, plus one: 8 September is 6 days on, still
  // week 1, and 9 September is 7 days on, week 2. A date before the start gives 0 and not week 1.
  EXPECT_EQ(F::SemaineDeLaDate(EncodeDate(2024, 9, 1), EncodeDate(2024, 9, 2)), 0);
  EXPECT_EQ(F::SemaineDeLaDate(EncodeDate(2024, 9, 8), EncodeDate(2024, 9, 2)), 1);
  EXPECT_EQ(F::SemaineDeLaDate(EncodeDate(2024, 9, 9), EncodeDate(2024, 9, 2)), 2);
}

// February 2025 (offset 5): it starts on a Saturday, the table's first week
// being that of Monday 27 January; cells 100 wide and 50 high.
class TableauFevrier : public ImpressionCalendrier {
 protected:
  std::vector<TCellule> Cellules(bool numeros, bool quinzaine, bool couleur) {
    F::TParametres p;
    p.ColonneParMois = false;
    p.NumeroSemaine = numeros;
    p.Quinzaine = quinzaine;
    // Rows of the table: the month's name, the week numbers if asked for, the fortnight row and
    // seven days. The area is 50 high for each, so that a cell's place can be worked out by hand.
    const int L = numeros ? 10 : 9;
    return F::CellulesTableau(F::ConstruireCalendrier(p), p, 5, QRectF(0, 0, 700, 50.0 * L), couleur);
  }
  // The cell of day row i (1 Monday) and column j (2 the first week).
  static const TCellule& Jour(const std::vector<TCellule>& v, int i, int j, bool numeros = false) {
    // The header rows above Monday: two, or three with week numbers. Day row 1, column 2 without
    // numbers is looked for at x = 150, y = 125, the centre of its cell. The flag must match the
    // one given to Cellules, or the lookup lands a row off.
    const int rangs = numeros ? 3 : 2;
    const TCellule* c = CelluleEn(v, (j - 1) * 100 + 50, (rangs + i - 1) * 50 + 25);
    EXPECT_NE(c, nullptr);
    // Static, so that the reference returned after a failed lookup stays valid: EXPECT_NE records
    // the failure without leaving the function. Otherwise the reference leads into v.
    static const TCellule vide;
    return c ? *c : vide;
  }
};

TEST_F(TableauFevrier, TheDaysOutsideTheMonthAreEmptyAndOutlinedWhereTheyTouchIt) {
  const std::vector<TCellule> v = Cellules(false, false, true);
  struct Cas {
    int i, j;
    const char* texte;
    int cotes;
  };
  using namespace Cotes;
  // An empty cell has a line where it meets a day of the month or the table's frame, and none
  // towards another empty cell. Saturday 1 March has its top, under Friday 28, and its left,
  // beside Saturday 22, but nothing towards Sunday 2 or Saturday 8. Friday 31 January has no
  // bottom line of its own: Saturday 1, below it, is outlined on all sides.
  for (const Cas& c : {
           Cas{1, 2, "", Haut | Droite | Gauche},  // Monday 27 January
           Cas{5, 2, "", Droite | Gauche},         // Friday 31 January
           Cas{6, 2, "1", Tous},                   // Saturday 1 February
           Cas{5, 6, "28", Tous},                  // Friday 28 February
           Cas{6, 6, "", Haut | Gauche},           // Saturday 1 March
           Cas{7, 6, "", Bas | Gauche},            // Sunday 2 March
           Cas{1, 7, "", Haut | Droite | Gauche},  // Monday 3 March
           Cas{7, 7, "", Bas | Droite},            // Sunday 9 March
       }) {
    SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j));
    const TCellule& k = Jour(v, c.i, c.j);
    EXPECT_EQ(k.Texte, c.texte);
    EXPECT_EQ(k.Cotes, c.cotes);
    // A cell without text stays white even on a weekday that is not worked, such as Saturday 1
    // March.
    if (k.Texte.empty()) {
      EXPECT_EQ(k.Fond, QColor(Qt::white));
    }
  }
  // The month's name over the seven columns, then the fortnight row.
  ASSERT_GE(v.size(), 8u);
  EXPECT_EQ(v[0].Texte, "Février");
  EXPECT_EQ(v[0].Rect, QRectF(0, 0, 700, 50));
  EXPECT_EQ(v[0].Cotes, Cotes::Haut | Cotes::Droite | Cotes::Gauche);
  EXPECT_EQ(v[1].Texte, "Qz.");
  // Weeks 22 to 27 from Monday 27 January: B, A, B, A, B, A.
  std::string quinzaine;
  // The cells come row by row: index 0 is the month's name and 1 the fortnight label, so here the
  // index equals the column number, 2 to 7. Monday 27 January is 147 days after the start: 147 / 7
  // + 1 = week 22, even, hence B first.
  for (int j = 2; j <= 7; ++j) quinzaine += v[static_cast<std::size_t>(j)].Texte;
  EXPECT_EQ(quinzaine, "BABABA");
  EXPECT_EQ(Jour(v, 1, 1).Texte, "Lun");
  // The weekday names follow the worked days: Saturday's is grey and Friday's is white.
  EXPECT_EQ(Jour(v, 6, 1).Fond, Argent);
  EXPECT_EQ(Jour(v, 5, 1).Fond, QColor(Qt::white));
}

TEST_F(TableauFevrier, DaysOffHolidaysAndTheWeeksColoursOrTrianglesOnTheDays) {
  // Monday 10 February, a worked day of week 24 (B), a public holiday.
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(EncodeDate(2025, 2, 10), EncodeDate(2025, 2, 10)));
  {
    const std::vector<TCellule> v = Cellules(false, true, true);
    struct Cas {
      int i, j;
      QColor fond;
    };
    // Column 4 is the month's third week, 10 to 16 February. Its Monday shows that a holiday's
    // grey wins over the week's colour, while the Tuesday beneath it keeps the blue of B.
    for (const Cas& c : {Cas{1, 4, Argent},     // the holiday
                         Cas{2, 4, CouleurB},   // Tuesday 11, week B
                         Cas{1, 3, CouleurA},   // Monday 3, week A
                         Cas{6, 3, Argent},     // Saturday 8, not worked
                         Cas{6, 2, Argent}}) {  // Saturday 1
      SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j));
      EXPECT_EQ(Jour(v, c.i, c.j).Fond, c.fond);
      // In colour the background tells the fortnight, so no cell has a triangle as well.
      EXPECT_EQ(Jour(v, c.i, c.j).Triangle, 0);
    }
  }
  // Without the fortnight colours, white; in black and white, triangles.
  EXPECT_EQ(Jour(Cellules(false, false, true), 1, 3).Fond, QColor(Qt::white));
  // The last argument is the colour flag: with fortnights asked for but no colour, the letter must
  // be told by shape.
  const std::vector<TCellule> nb = Cellules(false, true, false);
  const TCellule& a = Jour(nb, 1, 3);
  EXPECT_EQ(a.Fond, QColor(Qt::white));
  EXPECT_EQ(a.Triangle, 1);
  // s = 50: a square of 50 - 4 * 10, 8 from the bottom-left corner.
  EXPECT_EQ(a.RectTriangle, QRectF(a.Rect.left() + 8, a.Rect.bottom() - 18, 10, 10));
  // Week B's triangle is number 2 and stands in the opposite corner: its left is 18 from the right
  // edge, the square of 10 plus the margin of 8.
  const TCellule& b = Jour(nb, 2, 4);
  EXPECT_EQ(b.Triangle, 2);
  EXPECT_EQ(b.RectTriangle, QRectF(b.Rect.right() - 18, b.Rect.bottom() - 18, 10, 10));
  EXPECT_EQ(Jour(nb, 1, 2).Triangle, 0);  // no text: no triangle
}

TEST_F(TableauFevrier, TheWeekNumbersRowOnlyWithinTheYear) {
  const std::vector<TCellule> v = Cellules(true, false, true);
  // Three header rows come before the days: the name, seven cells of week numbers, seven of
  // fortnights, or 1 + 7 + 7 = 15 cells. The fortnight letters thus start at index 9, after their
  // label at 8.
  ASSERT_GE(v.size(), 15u);
  EXPECT_EQ(v[1].Texte, "N° sem.");
  std::vector<std::string> numeros;
  for (int j = 2; j <= 7; ++j) numeros.push_back(v[static_cast<std::size_t>(j)].Texte);
  EXPECT_EQ(numeros, (std::vector<std::string>{"22", "23", "24", "25", "26", "27"}));
  EXPECT_EQ(Jour(v, 6, 2, true).Texte, "1");
  // September 2024: its first week, that of Monday 26 August, is before the
  // year: no number, and a holiday week in the fortnight row.
  F::TParametres p;
  p.ColonneParMois = false;
  p.NumeroSemaine = true;
  const std::vector<TCellule> s =
      F::CellulesTableau(F::ConstruireCalendrier(p), p, 0, QRectF(0, 0, 700, 500), true);
  EXPECT_EQ(s[2].Texte, "");
  EXPECT_EQ(s[3].Texte, "1");
  // The week of 26 August is in neither fortnight, yet it has a column because Sunday 1 September
  // falls in it. The next column is week 1, an A.
  EXPECT_EQ(s[9].Texte, "Vac.");
  EXPECT_EQ(s[10].Texte, "A");
}

TEST_F(ImpressionCalendrier, AMonthStartingOnTheFirstDayOfTheWeekHasNoEmptyLeadingCell) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.DateDebutAnnee = EncodeDate(2025, 9, 1);
  infos.DateFinAnnee = EncodeDate(2026, 7, 3);
  F::TParametres p;
  p.ColonneParMois = false;
  const std::vector<TCellule> v =
      F::CellulesTableau(F::ConstruireCalendrier(p), p, 0, QRectF(0, 0, 700, 450), true);
  // The centre of Monday in the first week's column. Were a whole empty week put before a month
  // that starts on a Monday, the 1 would be one column further right.
  const TCellule* lundi = CelluleEn(v, 150, 125);
  ASSERT_NE(lundi, nullptr);
  EXPECT_EQ(lundi->Texte, "1");
}

TEST_F(ImpressionCalendrier, TheTablesOfThePrintedMonthsStandThreeOrFourARow) {
  F::TParametres p;
  p.ColonneParMois = false;
  p.MoisDebut = 2;
  // An offset from the first month: 2 + 4 is March, so five tables are printed.
  p.MoisFin = 4;
  const F::TCalendrier c = F::ConstruireCalendrier(p);
  struct Cas {
    bool portrait;
    double largeur, hauteur;  // W and h
  };
  // The tables keep the size that twelve would need: three a row make four rows, 3000 / 3 = 1000
  // wide and 1200 / (4 * 10) = 30 a row; four a row make three rows, 750 wide and 1200 / (3 * 10)
  // = 40. Fewer months do not enlarge them.
  for (const Cas& k : {Cas{true, 1000, 30}, Cas{false, 750, 40}}) {
    SCOPED_TRACE(k.portrait);
    const std::vector<TCellule> v = F::CellulesTableaux(c, p, QRectF(0, 0, 3000, 1200), k.portrait, true);
    std::vector<TCellule> mois;
    // Only a month's name spans seven columns, so the width picks it out: in portrait a column is
    // floor((1000 - 30) / 7) = 138, and the name is 966 wide. The - 1 absorbs rounding.
    for (const TCellule& x : v)
      if (x.Rect.width() > 7 * std::floor((k.largeur - k.hauteur) / 7) - 1) mois.push_back(x);
    ASSERT_EQ(mois.size(), 5u);
    EXPECT_EQ(mois[0].Texte, "Novembre");
    EXPECT_EQ(mois[4].Texte, "Mars");
    const int parLigne = k.portrait ? 3 : 4;
    // Tables fill a row before the next, ten row heights apart. The fifth, a = 4, stands at (1000,
    // 300) in portrait but at (0, 400) in landscape, where it is first in its row.
    for (int a = 0; a < 5; ++a) {
      SCOPED_TRACE(a);
      EXPECT_EQ(mois[static_cast<std::size_t>(a)].Rect.left(), (a % parLigne) * k.largeur);
      EXPECT_EQ(mois[static_cast<std::size_t>(a)].Rect.top(), (a / parLigne) * 10 * k.hauteur);
    }
  }
}

TEST_F(ImpressionCalendrier, TheColumnLayoutsTextsCarryTheLabelsOfTheWorkedSchoolDays) {
  // Monday 11 November, a holiday of a worked day in week 11 (A).
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(EncodeDate(2024, 11, 11), EncodeDate(2024, 11, 11)));
  F::TParametres p;
  p.MoisDebut = 1;
  p.MoisFin = 1;  // October and November
  const F::TCalendrier c = F::ConstruireCalendrier(p);
  // Row 0 holds the month names and rows 1 to 31 the days, one text for each month in every row. A
  // short month keeps an empty text at its end, so the index day * months + month stays true.
  ASSERT_EQ(c.Textes.size(), 2u * 32);
  const auto texte = [&](int jour, int mois) {
    return c.Textes[static_cast<std::size_t>(jour * 2 + mois)].Texte;
  };
  EXPECT_EQ(texte(0, 0), "Octobre");
  EXPECT_EQ(texte(0, 1), "Novembre");
  // "$#$" parts the day from its week label. CellulesColonnes splits it into Texte and Etiquette,
  // checked below; days off, holidays and month names have no such part.
  EXPECT_EQ(texte(1, 0), "mar. 01$#$A");  // week 5
  EXPECT_EQ(texte(7, 0), "lun. 07$#$B");
  EXPECT_EQ(texte(5, 0), "sam. 05");
  EXPECT_EQ(texte(11, 1), "lun. 11");  // the holiday
  EXPECT_EQ(texte(12, 1), "mar. 12$#$A");
  EXPECT_EQ(texte(31, 0), "jeu. 31$#$A");  // week 9
  EXPECT_EQ(texte(31, 1), "");  // November has 30 days
  EXPECT_EQ(c.Textes[static_cast<std::size_t>(7 * 2)].Genre, TGenreSemaine::B);

  // Set after the calendar was built, on purpose or not it changes only the cells: greying is read
  // from the parameters given to CellulesColonnes, and the holiday's missing label does not depend
  // on it.
  p.JoursFeriesGrises = true;
  const std::vector<TCellule> v = F::CellulesColonnes(c, p, QRectF(0, 0, 1000, 640), true);
  // One copy: 2 months of 500, 32 rows of 20.
  ASSERT_EQ(v.size(), 64u);
  struct Cas {
    int jour, mois;
    const char* texte;
    const char* etiquette;
    QColor fond;
    int cotes;
  };
  for (const Cas& k : {Cas{0, 1, "Novembre", "", Argent, Cotes::Tous},
                       Cas{1, 0, "mar. 01", "A", CouleurA, Cotes::Tous},
                       Cas{7, 0, "lun. 07", "B", CouleurB, Cotes::Tous},
                       Cas{11, 1, "lun. 11", "", Argent, Cotes::Tous},
                       Cas{31, 1, "", "", QColor(Qt::white), 0}}) {
    SCOPED_TRACE(k.texte);
    const TCellule& x = v[static_cast<std::size_t>(k.jour * 2 + k.mois)];
    EXPECT_EQ(x.Rect, QRectF(k.mois * 500, k.jour * 20, 500, 20));
    EXPECT_EQ(x.Texte, k.texte);
    EXPECT_EQ(x.Etiquette, k.etiquette);
    EXPECT_EQ(x.Fond, k.fond);
    // Unlike the month tables, the column layout leaves a day that does not exist without any
    // outline.
    EXPECT_EQ(x.Cotes, k.cotes);
  }
}

TEST_F(ImpressionCalendrier, WithEqualWeekLabelsAWeekBDayKeepsTheColourOfWeekB) {
  WinPreference::InfosBaseCourante().NomSemaineB = "A";
  F::TParametres p;
  // October alone: with a single month the index in the list is the day itself, so v[7] is Monday
  // 7 October, in week 6, a B week.
  p.MoisDebut = 1;
  p.MoisFin = 0;
  const F::TCalendrier c = F::ConstruireCalendrier(p);
  const std::vector<TCellule> v = F::CellulesColonnes(c, p, QRectF(0, 0, 500, 640), true);
  ASSERT_GT(v.size(), 8u);
  EXPECT_EQ(v[7].Texte, "lun. 07");
  EXPECT_EQ(v[7].Etiquette, "A");
  // The colour comes from the kind of week kept with each text, not from comparing labels, which
  // could not tell A from B here.
  EXPECT_EQ(v[7].Fond, CouleurB);
  EXPECT_EQ(v[1].Fond, CouleurA);
}

TEST_F(ImpressionCalendrier, OneToFourCopiesInPortraitAndLandscape) {
  struct Cas {
    int copies;
    bool portrait;
    bool colonnes, lignes;
    double largeur, hauteur;
    std::vector<QPointF> places;
  };
  // An area of 2020 x 1020; 31 days.
  const QRectF zone(0, 0, 2020, 1020);
  // Copies are 20 apart: (2020 - 20) / 2 = 1000 wide, (1020 - 20) / 2 = 500 high, the second
  // starting at 1020 or 520. Two are stacked in portrait and side by side in landscape; three or
  // four fill a grid of two by two, row by row.
  for (const Cas& k : {
           Cas{1, true, false, false, 2020, 1020, {{0, 0}}},
           Cas{1, false, false, false, 2020, 1020, {{0, 0}}},
           Cas{2, true, false, true, 2020, 500, {{0, 0}, {0, 520}}},
           Cas{2, false, true, false, 1000, 1020, {{0, 0}, {1020, 0}}},
           Cas{3, true, true, true, 1000, 500, {{0, 0}, {1020, 0}, {0, 520}}},
           Cas{4, false, true, true, 1000, 500, {{0, 0}, {1020, 0}, {0, 520}, {1020, 520}}},
       }) {
    SCOPED_TRACE(std::to_string(k.copies) + (k.portrait ? " portrait" : " paysage"));
    F::TParametres p;
    p.CalendriersParPage = k.copies - 1;
    const F::TMesuresColonnes m = F::MesuresColonnes(p, 31, zone, k.portrait);
    EXPECT_EQ(m.EnColonnes, k.colonnes);
    EXPECT_EQ(m.EnLignes, k.lignes);
    EXPECT_EQ(m.LargeurCopie, k.largeur);
    EXPECT_EQ(m.HauteurCopie, k.hauteur);
    // The width is always shared by twelve months here, since the defaults print the whole year:
    // 2020 gives 168 each and 1000 gives 83.
    EXPECT_EQ(m.LargeurMois, std::floor(k.largeur / 12));
    // Thirty-one days and the month names make 32 rows; several copies add a title row to each. A
    // height of 500 gives floor(500 / 33) = 15.
    EXPECT_EQ(m.HauteurRang, std::floor(k.hauteur / (k.copies > 1 ? 33 : 32)));
    const std::vector<TCellule> v = F::CellulesColonnes(F::ConstruireCalendrier(p), p, zone, k.portrait);
    // Each copy: its title when there are several, then the month names.
    std::vector<QPointF> places;
    // With several copies only the titles are collected, since they hold each copy's top-left
    // corner and the names come a row lower. A single copy is located by its first month name
    // instead.
    for (const TCellule& c : v)
      if (c.Texte == "Septembre" || (k.copies > 1 && c.Texte.rfind("Calendrier", 0) == 0))
        if (c.Texte != "Septembre" || k.copies == 1) places.push_back(c.Rect.topLeft());
    EXPECT_EQ(places, k.places);
  }
}

TEST_F(ImpressionCalendrier, TheFontIsLoweredUntilTheRowsAndColumnsHoldTheirTexts) {
  // Sizes and text measures are supplied by hand, so the result does not depend on the fonts
  // installed. The first call stops at 8 because of the height: at 9 the width, 189, fits but the
  // height, 42, does not; at 8 they are 168 and 38.
  F::TMesuresColonnes m;
  m.HauteurRang = 40;
  m.LargeurMois = 200;
  F::TMesureTexte mesure;
  // Each point is 4 units of height and, a character, 3 of width.
  mesure.Hauteur = [](const std::string&, double t) { return 4 * t; };
  mesure.Largeur = [](const std::string& s, double t) { return 3 * t * static_cast<double>(s.size()); };
  // "SAM.00" and "W": 21 x size <= 200, and 4 x size + 6 <= 40.
  EXPECT_EQ(F::TailleAjustee(12, m, mesure), 8);
  // No size fits in a width of 10, as even 4 points need 84. Lowering stops at 4, and a size
  // already below that, 3, is returned as it is and not raised.
  m.LargeurMois = 10;
  EXPECT_EQ(F::TailleAjustee(12, m, mesure), 4);
  EXPECT_EQ(F::TailleAjustee(3, m, mesure), 3);
}

TEST_F(ImpressionCalendrier, APageOfFewerThanElevenLinesIsRefused) {
  TQRVCLReport report;
  report.TaillePolice = 72;
  report.ImprimeEnteteDePage = false;
  F::TParametres p;
  EXPECT_EQ(F::Preparer(report, p), -1);
  // The message list must hold something before back() may be called on it. The default answer
  // given in SetUp closes the message box without a user.
  ASSERT_FALSE(reponses_.Messages().empty());
  EXPECT_EQ(reponses_.Messages().back().Texte,
            Traduction::Traduire("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
  // The same report is used again: after a refusal, a smaller font is enough for the preparation
  // to succeed.
  report.TaillePolice = 10;
  EXPECT_EQ(F::Preparer(report, p), 1);
  EXPECT_EQ(report.LignesFixes, 2u);
}

TEST_F(ImpressionCalendrier, TheFormSavesItsChoicesAndKeepsTheLastMonth) {
  {
    TFicheImpCalendrier f;
    EXPECT_TRUE(f.RadioButton1ColParMois->isChecked());
    EXPECT_EQ(f.ComboBoxMoisDebut->count(), 12);
    EXPECT_EQ(f.ComboBoxMoisFin->count(), 12);
    // Week numbers belong to the month tables and copies to the column layout, so each control is
    // enabled only with its own layout.
    EXPECT_FALSE(f.CheckBoxNumeroSemaine->isEnabled());
    EXPECT_TRUE(f.ComboBoxCalendriersParPage->isEnabled());
    Choisir(*f.ComboBoxMoisFin, 9);  // June
    EXPECT_EQ(f.Parametres().MoisFin, 9);
    Choisir(*f.ComboBoxMoisDebut, 2);  // November
    EXPECT_EQ(f.Parametres().MoisDebut, 2);
    // The list now starts at November and has lost two months. June, at index 9 before, is at 9 -
    // 2 = 7, and the form has to select it again there.
    EXPECT_EQ(f.ComboBoxMoisFin->count(), 10);
    EXPECT_EQ(f.ComboBoxMoisFin->Element(f.ComboBoxMoisFin->ItemIndex()), "Juin 2025");
    f.RadioButton1TabParMois->click();
    EXPECT_FALSE(f.Parametres().ColonneParMois);
    EXPECT_TRUE(f.CheckBoxNumeroSemaine->isEnabled());
    EXPECT_FALSE(f.ComboBoxCalendriersParPage->isEnabled());
    f.CheckBoxNumeroSemaine->click();
  }
  // The first form was destroyed at the end of its block, so this one can know the choices only
  // from what was saved.
  TFicheImpCalendrier g;
  EXPECT_EQ(g.Parametres().MoisDebut, 2);
  EXPECT_EQ(g.Parametres().MoisFin, 7);
  EXPECT_FALSE(g.Parametres().ColonneParMois);
  EXPECT_TRUE(g.Parametres().NumeroSemaine);
  EXPECT_TRUE(g.RadioButton1TabParMois->isChecked());
  EXPECT_EQ(g.ComboBoxMoisDebut->ItemIndex(), 2);
  EXPECT_EQ(g.ComboBoxMoisFin->ItemIndex(), 7);
  // Black and white: the triangle shown and the caption that tells it.
  EXPECT_TRUE(g.PanelTriangle->isHidden());
  g.Imprimante->CheckNoirEtBlanc->click();
  // isHidden tells the panel's own state; isVisible would be false in any case, as the form is not
  // shown.
  EXPECT_FALSE(g.PanelTriangle->isHidden());
  EXPECT_EQ(DepuisQString(g.CheckBoxQuinzaine->text()),
            Traduction::Traduire("FicImpCalendrierImprimerTriangle"));
}

TEST_F(ImpressionCalendrier, TheSchoolYearPageOpensThisPrintThroughTheDispatcher) {
  const TDefFormImpression* e = WinImpression::Definition()->Entree(
      TGroupesDeTravail::CheminAffichage("IMPSP", "MENU", "CALENDRIER"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpCalendrier");
  EXPECT_TRUE(FicAnneeScolaire::Services.ImpressionPossible());
  TFicheAnneeScolaire page;
  EXPECT_TRUE(page.BtnImprimerCalendrier->isEnabled());
  EXPECT_EQ(DepuisQString(page.BtnImprimerCalendrier->text()), "Imprimer");
  // The click opens the print window; "Fermer" closes it, nothing printed.
  std::string ouverte;
  // The handler must be in place before the click, which does not return until the modal window
  // closes. Any other window is closed too, so that a wrong one fails the test and does not block
  // it.
  SurFenetreModale([&](QWidget* w) {
    if (auto* f = dynamic_cast<TFicheImpCalendrier*>(w)) {
      ouverte = DepuisQString(f->objectName());
      f->Imprimante->OnClickButton(3);
    } else {
      w->close();
    }
  });
  page.BtnImprimerCalendrier->click();
  EXPECT_EQ(ouverte, "FicheImpCalendrier");
  // A base opened for consultation without the print right: greyed.
  int ouvertures = 0;
  // Services is shared by the whole program. This copy is put back at the end, and the checks in
  // between are EXPECT, not ASSERT, so that a failed one does not skip the restoring.
  const auto avant = FicAnneeScolaire::Services;
  FicAnneeScolaire::Services.Imprimer = [&] { return ++ouvertures > 0; };
  page.BtnImprimerClick();
  EXPECT_EQ(ouvertures, 1);
  FicAnneeScolaire::Services.ImpressionPossible = [] { return false; };
  // The handler asks for the right itself: the button has not been refreshed yet, but the count
  // stays at 1. Actualiser then greys it.
  page.BtnImprimerClick();
  EXPECT_EQ(ouvertures, 1);
  page.Actualiser();
  EXPECT_FALSE(page.BtnImprimerCalendrier->isEnabled());
  FicAnneeScolaire::Services = avant;
}

TEST_F(ImpressionCalendrier, APageReadBackFromAPdfShowsTheTitleAndTheMonthTables) {
  TFicheImpCalendrier f;
  f.RadioButton1TabParMois->click();
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("calendrier.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  std::size_t depuis = 0;
  // pdftotext writes UTF-8: the accented words are looked for by their ends.
  for (const char* texte : {"Calendrier scolaire (Ann", "e 2024 - 2025)", "Septembre", "Octobre",
                            "Novembre", "Qz.", "Vac.", "A", "B", "Lun", "30"}) {
    // Each search starts after the previous find, so the order of the words on the page is checked
    // as well as their presence.
    const std::size_t p = t.find(texte, depuis);
    ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
    depuis = p + 1;
  }
  EXPECT_NE(t.find("Juin"), std::string::npos) << t;
  EXPECT_NE(t.find("Ao"), std::string::npos) << t;
  report.LibererBandes();

  // One column per month, two copies: each its title, on one page.
  f.RadioButton1ColParMois->click();
  // Index 1 is two copies, the index being the number of copies less one.
  Choisir(*f.ComboBoxCalendriersParPage, 1);
  TQRVCLReport colonnes;
  ASSERT_TRUE(f.PreparerReport(colonnes));
  ASSERT_TRUE(colonnes.EcrirePdf(pdf));
  EXPECT_EQ(colonnes.NombrePages, 1u);
  const std::string c = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  const std::size_t premier = c.find("e 2024 - 2025)");
  ASSERT_NE(premier, std::string::npos) << c;
  // Searching from one past the first match makes sure this is a second title and not the same one
  // again.
  EXPECT_NE(c.find("e 2024 - 2025)", premier + 1), std::string::npos) << c;
  for (const char* texte : {"Septembre", "lun. 02", "mar. 03", "dim. 01"})
    EXPECT_NE(c.find(texte), std::string::npos) << texte << "\n" << c;
  colonnes.LibererBandes();
}

// The generator's public holiday and replacements, which the course-start
// report shows: each replacement an absent teacher's first course of a day,
// its substitute free then and teaching later that day.
class GenerateurEtatDebutCours : public ::testing::Test {
 protected:
  BasesDeTest bases_{false};
};

TEST_F(GenerateurEtatDebutCours, AHolidayAndReplacementsEarlierThanTheSubstitutesOwnCourses) {
  bases_.Nouvelle();
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(1, generateur::College(), base, &erreur)) << erreur;
  std::vector<TAbsence> avant;
  WinAbsence::Unite().Parcourir(0, [&] {
    // Tampon gives the current record of the walk, so it is copied to be kept. Returning false
    // lets the walk go on to the end.
    avant.push_back(*WinAbsence::Unite().Tampon());
    return false;
  });
  ASSERT_TRUE(generateur::RemplacementsEtJourFerie(base, 12));
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // 11 November 2025, a Tuesday.
  EXPECT_TRUE(WinJourFerie::EstJourFerie(EncodeDate(2025, 11, 11)));
  std::vector<TAbsence> nouvelles;
  std::size_t anciennes = 0;
  WinAbsence::Unite().Parcourir(0, [&] {
    const TAbsence& a = *WinAbsence::Unite().Tampon();
    // New absences are told from old ones by Ident. The old ones are counted too, to show that
    // none was lost while replacements were added.
    const bool deja = std::any_of(avant.begin(), avant.end(), [&](const TAbsence& b) {
      return b.Ident == a.Ident;
    });
    deja ? ++anciennes : (nouvelles.push_back(a), 0u);
    return false;
  });
  EXPECT_EQ(anciennes, avant.size());
  ASSERT_EQ(nouvelles.size(), 12u);
  const std::int32_t ppj = infos.PlacesParJour;
  for (const TAbsence& a : nouvelles) {
    SCOPED_TRACE(a.PlaceDebut);
    ASSERT_GT(static_cast<std::int32_t>(a.Remplacant), 0);
    EXPECT_NE(a.Remplacant, a.Professeur);
    // Places run on from day to day, so dividing by the places in a day gives the day: start and
    // end must fall on the same one.
    EXPECT_EQ(a.PlaceDebut / ppj, a.PlaceFin / ppj);
    // The substitute's courses of that day, all after the replacement.
    const std::int32_t jour = a.PlaceDebut / ppj;
    const int semaine = jour / 7 + 1;
    // Days count from 0, seven to a week: day 9 is in week 2, weekday 2. Course places count
    // worked days only, so the weekday is turned into its rank among them before the comparison.
    const int rang = WinJoursOuvres::RangDuJourOuvre(0, jour % 7);
    int cours = 0;
    TypeDomaineHebdomadaire w{};
    w.Inclure(semaine);
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        0, a.Remplacant, 0,
        [&](void*) {
          const TCours& c = *WinCours::Unite().Tampon();
          // Courses without a place, or not held in that week, cannot clash with the replacement
          // and are skipped.
          if (!WinCours::EstPlace(c.Etat) || !c.DomaineCours.Contient(semaine)) return false;
          const std::int32_t p = WinCours::PlaceCoursCourant();
          if (p / ppj != rang) return false;
          ++cours;
          // Both sides are places within the day: the substitute's course must start after the
          // replacement's last place.
          EXPECT_GT(p % ppj, a.PlaceFin % ppj);
          return false;
        },
        nullptr, false, false, false, w);
    // Without this, a substitute with no course at all that day would pass, since the check above
    // would never run.
    EXPECT_GT(cours, 0);
  }
}

}  // namespace
}  // namespace zem::tests
