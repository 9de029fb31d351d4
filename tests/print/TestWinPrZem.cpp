// Where a timetable print puts things on its sheet, as tables of cases: the
// frames of one to six timetables a sheet and their positions, the settings
// that leave no room for a grid, the days and places a resource's grid
// keeps, the day labels, the lines of the middle of the day, the marks of
// unavailabilities and wishes and the grid's frame, read from the
// destination's record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "print/PageBlocsDeTest.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "store/NetBase.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;
namespace Z = WinPrZem;

// One primitive of the record, in device units.
struct TraceZem {
  // For a record line without quotes, such as a LineTo, both searches in De return npos and the
  // offsets wrap round, so texte ends up holding the whole line.
  std::string genre, texte;
  // As recorded, margins included. They stay 0 when a line has no coordinates in the form De scans
  // for.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The small school drawn on the test printer, the timetables' settings of
// the teachers' slot at their defaults and given back at the end.
struct PageZem : blocs::PageDessinee {
  // The base has already drawn the school when this body runs. The settings are initialised before
  // Marges writes its four values, so the margins set here are the ones the tests start from.
  PageZem() {
    Z::Initialiser();
    WinPParm::InitialiserParametresImpression(false);
    WinPParm::GenreImpressionCourant = 0;
    U::GenreImprime = U::GenreProfesseur;
    Marges(10, 10, 10, 10);
  }
  // The settings and the U and Z variables are globals shared by all the tests, so whatever a case
  // changed has to go back here. A loop that builds a PageZem per case relies on this to start
  // each case from the same state.
  ~PageZem() {
    WinPParm::InitialiserParametresImpression(true);
    WinPParm::GenreImpressionCourant = 0;
    Z::Valeurs = {};
    U::HauteurBandeau = 0;
    U::JoursImprimes = {};
    U::SansJoursNonOuvres = false;
    U::JoursMasques = 0;
    U::MargeGauche = U::MargeHaut = U::MargeDroite = U::MargeBas = 0;
    U::AvecDate = U::AvecNumeroPage = U::AvecDatesPeriode = false;
    U::ReductionParMoitie = true;
    ZemPrinter().SetOrientation(0);
  }
  // A reference to the global settings: what a test writes through it is what ChargerParametres
  // reads next. Most members are arrays indexed by the slot, 0 being the teachers'.
  static TypeParametresImpressionEmploiDuTemps& S() {
    return WinPParm::ParametresImpressionEmploiDuTemps;
  }
  // Writes the settings of slot 0 only. U::MargeGauche and the others follow at the next
  // ChargerParametres, so a call made after it would not move anything.
  static void Marges(int g, int h, int d, int b) {
    S().MargeGauche[0] = g;
    S().MargeHaut[0] = h;
    S().MargeDroite[0] = d;
    S().MargeBas[0] = b;
  }
  // Picks the record's lines of one primitive, in the order they were drawn; several tests compare
  // that order as well as the values.
  std::vector<TraceZem> De(const std::string& genre) const {
    std::vector<TraceZem> r;
    for (const std::string& l : lignes) {
      // The space after the name keeps a primitive from matching a longer one that begins with the
      // same letters.
      if (l.rfind(genre + " ", 0) != 0) continue;
      TraceZem t;
      t.genre = genre;
      std::sscanf(l.c_str() + genre.size(), " (%d,%d)-(%d,%d)", &t.x1, &t.y1, &t.x2, &t.y2);
      // The text is what stands between the first two quotes of the line.
      const std::size_t a = l.find('"'), b = l.find('"', a + 1);
      t.texte = l.substr(a + 1, b - a - 1);
      r.push_back(t);
    }
    return r;
  }
  // The segments drawn, in page coordinates: each LineTo from its MoveTo.
  std::vector<TraceZem> Segments() const {
    // Taking the margins off makes the ends directly comparable with U::XGrille, U::YBas and the
    // like, which are counted from the margins' corner.
    std::vector<TraceZem> r;
    for (const TraceZem& t : De("LineTo"))
      r.push_back({t.genre, t.texte, t.x1 - U::MargeGauche, t.y1 - U::MargeHaut,
                   t.x2 - U::MargeGauche, t.y2 - U::MargeHaut});
    return r;
  }
};

// Frames and positions of the timetables of a sheet.
TEST(WinPrZem, TheTimetablesOfASheetFillItRowByRow) {
  struct Cas {
    const char* nom;
    int x, y;
    bool portrait, placesEnTravers;
  };
  const Cas cas[] = {
      {"one a sheet, landscape, days across", 1, 1, false, false},
      {"3 x 2, landscape, days across", 3, 2, false, false},
      {"3 x 2, landscape, places across", 3, 2, false, true},
      {"2 x 3, portrait, days across", 2, 3, true, false},
      {"2 x 2, portrait, places across", 2, 2, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new page for each case: its destructor clears the previous case's layout before the next
    // settings are written.
    PageZem p;
    PageZem::S().NombreX[0] = c.x;
    PageZem::S().NombreY[0] = c.y;
    PageZem::S().Portrait[0] = c.portrait ? 1 : 0;
    PageZem::S().HeureAxeHorizontal[0] = c.placesEnTravers ? 1 : 0;
    // Everything below reads what this call computes from the settings, so a refusal has to stop
    // the test here.
    ASSERT_TRUE(Z::ChargerParametres());
    // Two for landscape plus one for places across: the landscape case with places across gives 3,
    // the portrait one 1.
    EXPECT_EQ(U::Disposition, (c.portrait ? 0 : 2) + (c.placesEnTravers ? 1 : 0));
    // Read after ChargerParametres, because the sheet's width and height depend on the orientation
    // and the U margins are those just loaded.
    const int P = ZemPrinter().GetPageWidth() - U::MargeGauche - U::MargeDroite;
    const int Q = ZemPrinter().GetPageHeight() - U::MargeHaut - U::MargeBas;
    EXPECT_EQ(c.portrait, P < Q);
    // Between c.x timetables there are c.x - 1 gaps of P / 40. Adding one gap before dividing
    // gives each timetable its own, taken off again after. With P = 4000 and three across: 4100 /
    // 3 - 100 = 1266, and 3 * 1266 + 2 * 100 = 3998 fits in 4000.
    const int W = c.x > 1 ? (P + P / 40) / c.x - P / 40 : P;
    EXPECT_EQ(U::LargeurEmploiDuTemps, W);
    EXPECT_EQ(Z::TamponEmploiDuTemps->Ecart, P / 40);
    // The foot is taken once from the sheet, before the rest is shared between the rows.
    const int H = (Q - U::HauteurPiedEmploiDuTemps) / c.y;
    EXPECT_EQ(U::HauteurEmploiDuTemps, H);
    // Multiplying by c.y again sizes the band on the whole sheet and not on one timetable, so more
    // rows do not make it thinner, rounding apart. With H = 1000 and two rows, h = 2000 / 29 = 68.
    const int h = H * c.y / 29;
    EXPECT_EQ(U::HauteurBandeau, h);
    EXPECT_EQ(U::YTitre, h);
    EXPECT_EQ(U::YLibellesColonnes, 2 * h + h / 4);
    // With the same 2000 units for two rows, the column labels stand at 2 * 68 + 17 = 153 and the
    // grid starts at 153 + 181 - 133 = 201. Each division is rounded down on its own, so the terms
    // must not be merged into one fraction.
    EXPECT_EQ(U::YGrille, U::YLibellesColonnes + H * c.y / 11 - H * c.y / 15);
    const int jours = 5, places = blocs::P;
    // The two axes swap: the days share the height when places run across, the width otherwise.
    // The cell threshold follows the days' side in both cases.
    if (c.placesEnTravers) {
      EXPECT_EQ(U::XGrille, W / 14);
      EXPECT_EQ(U::LargeurColonne, (W - W / 14) / places);
      EXPECT_EQ(U::HauteurLigne, (H - U::YGrille) / jours);
      EXPECT_EQ(U::SeuilCellule, U::HauteurLigne / PageZem::S().DiviseurCellule[0]);
    } else {
      EXPECT_EQ(U::XGrille, W / 26);
      EXPECT_EQ(U::LargeurColonne, (W - W / 26) / jours);
      EXPECT_EQ(U::HauteurLigne, (H - U::YGrille) / places);
      EXPECT_EQ(U::SeuilCellule, U::LargeurColonne / PageZem::S().DiviseurCellule[0]);
    }
    EXPECT_EQ(U::XDroiteEntete, U::XDroite - W / 5);
    // Kept before the first move, as the step from one row to the next.
    const int rangee = U::YBas;
    // Each timetable right of the previous one, P ÷ 40 from it; each row
    // one grid's height lower; the sheet ends after the last.
    for (int ligne = 0; ligne < c.y; ++ligne)
      for (int colonne = 0; colonne < c.x; ++colonne) {
        SCOPED_TRACE(testing::Message() << "row " << ligne << ", column " << colonne);
        EXPECT_EQ(U::YHaut, ligne * rangee);
        EXPECT_EQ(U::YTitre, ligne * rangee + h);
        // The other columns are checked at the end of the previous turn, from the right edge of
        // the timetable they follow.
        if (colonne == 0) {
          EXPECT_EQ(U::XLibelles, c.placesEnTravers ? W / 150 : 0);
        }
        // Must be read before the move, which replaces U::XDroite with the next timetable's.
        const int droite = U::XDroite;
        // The false says that more timetables follow, so the sheet may end only because its last
        // position has been used.
        const bool finDeFeuille = Z::DeplacerSurLaPage(false);
        EXPECT_EQ(finDeFeuille, ligne == c.y - 1 && colonne == c.x - 1);
        if (colonne + 1 < c.x) {
          EXPECT_EQ(U::XLibelles, droite + P / 40 + (c.placesEnTravers ? W / 150 : 0));
          EXPECT_EQ(U::XGrille, droite + P / 40 + (c.placesEnTravers ? W / 14 : W / 26));
        }
      }
    // Ending the sheet has also brought the positions back to the top left, ready for the first
    // timetable of the next one.
    EXPECT_EQ(U::YHaut, 0);
    EXPECT_EQ(U::XLibelles, c.placesEnTravers ? W / 150 : 0);
  }
}

TEST(WinPrZem, TheLastTimetableOfTheRunEndsItsSheetWhereverItStands) {
  PageZem p;
  PageZem::S().NombreX[0] = PageZem::S().NombreY[0] = 2;
  ASSERT_TRUE(Z::ChargerParametres());
  // Three positions of the 2 x 2 sheet are still free, yet the run's last timetable reports the
  // end of the sheet and the positions return to the top left.
  EXPECT_TRUE(Z::DeplacerSurLaPage(true));
  EXPECT_EQ(U::XLibelles, 0);
  EXPECT_EQ(U::YHaut, 0);
  // An ordinary move afterwards goes one column to the right, so the end of the run leaves nothing
  // behind that would cut the next sheet short.
  EXPECT_FALSE(Z::DeplacerSurLaPage(false));
  EXPECT_GT(U::XLibelles, 0);
}

// Settings the check lets through that leave no room: nothing is laid out,
// the user is told.
TEST(WinPrZem, SettingsLeavingNoRoomForAGridStopTheRun) {
  struct Cas {
    const char* nom;
    // The margins left, top, right and bottom, then the timetables across and down, then the
    // divisor that turns a day's size into the cell threshold.
    int g, h, d, b, x, y, diviseur;
    bool portrait, placesEnTravers;
    bool accepte;
  };
  // The first case is the control: it shows that the settings common to the others are accepted. A
  // divisor of 0 must be refused before the threshold is computed, since that is an integer
  // division by it.
  const Cas cas[] = {
      {"ordinary margins", 10, 10, 10, 10, 1, 1, 2, true, false, true},
      {"side margins wider than the sheet", 250, 10, 250, 10, 1, 1, 2, true, false, false},
      {"top and bottom margins taller than the sheet", 10, 250, 10, 250, 1, 1, 2, false, false,
       false},
      {"a sliver of width cut in three", 104, 10, 105, 10, 3, 1, 2, true, true, false},
      {"no cell divisor", 10, 10, 10, 10, 1, 1, 0, true, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    PageZem p;
    ReponsesScriptees reponses;
    // The refusal is told through a message, which would otherwise wait for an answer; mrOk is
    // given to whatever is asked.
    reponses.ReponseParDefaut(mrOk);
    PageZem::Marges(c.g, c.h, c.d, c.b);
    PageZem::S().NombreX[0] = c.x;
    PageZem::S().NombreY[0] = c.y;
    PageZem::S().DiviseurCellule[0] = c.diviseur;
    PageZem::S().Portrait[0] = c.portrait ? 1 : 0;
    PageZem::S().HeureAxeHorizontal[0] = c.placesEnTravers ? 1 : 0;
    EXPECT_EQ(Z::ChargerParametres(), c.accepte);
    if (c.accepte) {
      EXPECT_TRUE(reponses.MessagesAffiches().empty());
      // Integer division can round a column or a row down to 0, so an accepted layout has to keep
      // at least one unit of each.
      EXPECT_GT(U::LargeurColonne, 0);
      EXPECT_GT(U::HauteurLigne, 0);
      continue;
    }
    // Exactly one message, and the assertion also guards the access to element 0 below.
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    // Compared through the translation key, so rewording the message does not break the test.
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              Traduction::Traduire("WinPrZemSaisieParametresIncorrecte"));
  }
}

TEST(WinPrZem, TheSpaceUnderTheGridIsTakenFromTheTimetablesHeight) {
  PageZem p;
  ASSERT_TRUE(Z::ChargerParametres());
  // The size of the lines under the grid, rounded down: a font size of 100 gives 66, and two such
  // lines take 132.
  const int t = U::TaillePolice, reduite = t * 2 / 3;
  // A group's timetable keeps its whole height.
  U::GenreImprime = U::GenreGroupe;
  ASSERT_TRUE(Z::MettreEnPage(0, 0));
  // Measured with the group's genre, from which nothing is reserved; the cases below subtract from
  // this full height.
  const int H = U::HauteurEmploiDuTemps;
  Z::Valeurs.SansClassePedaProf = false;
  struct Attendu {
    const char* nom;
    std::uint8_t genre;
    // The heights needed by the class's team list and by the legend, written straight into
    // Z::Valeurs.
    int equipe, legende;
    bool sansTotaux;
    // What the layout is expected to take from the height. It can differ from the heights asked
    // for, since the genre decides which of them count.
    int reserve;
  };
  // With reduced lines of 66, the teacher loses 2 * 66 + 300 = 432. The team of H - 100 would
  // leave only 100 units to the timetable, so the class loses 132 instead. The group is given both
  // heights and loses neither.
  const Attendu cas[] = {
      {"a teacher: the totals line and the legend", U::GenreProfesseur, 0, 300, false,
       2 * reduite + 300},
      {"a teacher without totals", U::GenreProfesseur, 0, 300, true, 300},
      {"a class: its team's list", U::GenreClasse, 500, 0, false, 500},
      {"a class whose team would not fit: two lines for \"...\"", U::GenreClasse, H - 100, 0,
       false, 2 * reduite},
      {"a group: nothing", U::GenreGroupe, 500, 300, false, 0},
  };
  for (const Attendu& c : cas) {
    SCOPED_TRACE(c.nom);
    U::GenreImprime = c.genre;
    Z::Valeurs.HauteurEquipe = c.equipe;
    Z::Valeurs.HauteurLegende = c.legende;
    Z::Valeurs.LigneTotaux = !c.sansTotaux;
    // Each call starts again from the full height: if the reserves added up from one case to the
    // next, every case after the first would fail.
    ASSERT_TRUE(Z::MettreEnPage(0, 0));
    EXPECT_EQ(U::HauteurEmploiDuTemps, H - c.reserve);
    // The grid's bottom stays within the reduced height, so what is written under it has its room.
    EXPECT_LE(U::YBas, U::HauteurEmploiDuTemps);
  }
}

// The useful range: the days and places holding the printed teacher's
// courses.
TEST(WinPrZem, TheUsefulRangeKeepsTheDaysAndPlacesHoldingCourses) {
  struct Cours {
    // The day counts from 0 for Monday and the place from 0 within the day; the duration is a
    // number of places.
    int jour, place, duree;
  };
  struct Cas {
    const char* nom;
    std::vector<Cours> cours;
    bool surGrille;
    // The days count from 1 and the last is included; masques is how many days between them are
    // left out, not a set of bits; finPlace is the first place after the range.
    int premierJour, dernierJour, masques, premierePlace, finPlace;
    bool horairesDansBlocs, rien;
  };
  // Traced on the first case: Monday's course takes places 4 and 5, Thursday's 10 to 12, so the
  // places run from 4 to 13 excluded. The days run from 1 to 4, with Tuesday and Wednesday, which
  // hold nothing, counted in masques.
  const Cas cas[] = {
      {"Monday and Thursday only", {{0, 4, 2}, {3, 10, 3}}, false, 1, 4, 2, 4, 13, false, false},
      {"Tuesday to Wednesday, nothing between", {{1, 0, 2}, {2, 18, 2}}, false, 2, 3, 0, 0, 20,
       false, false},
      {"one place left: the times go in the blocks", {{2, 7, 1}, {4, 7, 1}}, true, 3, 5, 1, 7, 8,
       true, false},
      {"no course: nothing to print", {}, false, 1, 5, 0, 0, 20, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    PageZem p;
    PageZem::S().ZoneUtile[0] = 1;
    PageZem::S().HoraireSurGrille[0] = c.surGrille ? 1 : 0;
    // Off in all the cases, so the times can go into the blocks only because a single place is
    // left and the times on the grid were asked for.
    PageZem::S().HoraireDansCours[0] = 0;
    // A course starts at a place numbered through the week: Thursday's place 10 is 3 * blocs::P +
    // 10.
    for (const Cours& k : c.cours)
      p.Cours(p.Francais, k.duree, AB, {{U::GenreProfesseur, p.Dupont}},
              k.jour * blocs::P + k.place);
    ASSERT_TRUE(Z::ChargerParametres());
    // The range is worked out from this resource's courses, so it has to be set before
    // RestreindrePlage.
    U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
    EXPECT_EQ(Z::RestreindrePlage(), !c.rien);
    EXPECT_EQ(Z::RienAImprimer, c.rien);
    // With no course there is no range to compare, and the figures of that case are not looked at.
    if (c.rien) continue;
    EXPECT_EQ(U::PremierJour, c.premierJour);
    EXPECT_EQ(U::DernierJour, c.dernierJour);
    EXPECT_EQ(U::JoursMasques, c.masques);
    EXPECT_EQ(U::PremierePlace, c.premierePlace);
    EXPECT_EQ(U::FinPlace, c.finPlace);
    EXPECT_EQ(U::NombrePlaces, c.finPlace - c.premierePlace);
    EXPECT_EQ(Z::Valeurs.HorairesDansBlocs, c.horairesDansBlocs);
    // The restriction changes the range; the columns are sized for it by this call.
    ASSERT_TRUE(Z::MettreEnPage(0, 0));
    // For Monday and Thursday, 4 - 1 + 1 - 2 = 2 columns. The timetable's width does not shrink,
    // so the kept days share all of it.
    const int kept = c.dernierJour - c.premierJour + 1 - c.masques;
    const int W = U::LargeurEmploiDuTemps;
    EXPECT_EQ(U::LargeurColonne, (W - W / 26) / kept);
    EXPECT_EQ(U::XDroite, U::XGrille + kept * U::LargeurColonne);
  }
}

TEST(WinPrZem, TheUsefulRangeNeverWidensTheSettings) {
  PageZem p;
  PageZem::S().ZoneUtile[0] = 1;
  // Counted from 1 like U::PremierJour: 2 is Tuesday, which puts Monday's course outside the
  // settings.
  PageZem::S().JourDebut[0] = 2;
  // Counted from 0 like U::PremierePlace: the grid begins two places into courses that start at
  // place 4.
  PageZem::S().HeureDebut[0] = 6;
  p.Cours(p.Francais, 4, AB, {{U::GenreProfesseur, p.Dupont}}, 0 * blocs::P + 4);
  // Wednesday's course covers places 4 to 7. Cut at the settings' first place it leaves 6 to 8
  // excluded, and Wednesday is the one day kept.
  p.Cours(p.Francais, 4, AB, {{U::GenreProfesseur, p.Dupont}}, 2 * blocs::P + 4);
  ASSERT_TRUE(Z::ChargerParametres());
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  ASSERT_TRUE(Z::RestreindrePlage());
  EXPECT_EQ(U::PremierJour, 3);
  EXPECT_EQ(U::DernierJour, 3);
  EXPECT_EQ(U::PremierePlace, 6);
  EXPECT_EQ(U::FinPlace, 8);
  // Brings back the range of the settings and not the whole week: the first day is Tuesday again,
  // while the first place stays at 6.
  Z::RestaurerPlage();
  EXPECT_EQ(U::PremierJour, 2);
  EXPECT_EQ(U::PremierePlace, 6);
  EXPECT_EQ(U::FinPlace, blocs::P);
}

// The day labels with days across: the days left out take no column.
TEST(WinPrZem, TheDaysLeftOutTakeNoColumnAndNoLabel) {
  PageZem p;
  PageZem::S().ZoneUtile[0] = 1;
  p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}}, 0 * blocs::P + 4);
  p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}}, 3 * blocs::P + 4);
  ASSERT_TRUE(Z::ChargerParametres());
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  ASSERT_TRUE(Z::RestreindrePlage());
  ASSERT_TRUE(Z::MettreEnPage(0, 0));
  // Empties the record so that what is read below comes from the axes alone.
  p.lignes.clear();
  Z::AxesJoursHorizontaux();
  std::vector<std::string> jours;
  // The record holds the margin and U::YLibellesColonnes does not, so it is added before
  // comparing. The test on the height leaves out the texts written elsewhere, such as the times.
  for (const TraceZem& t : p.De("TextOut"))
    if (t.y1 == U::YLibellesColonnes + U::MargeHaut) jours.push_back(t.texte);
  EXPECT_EQ(jours, (std::vector<std::string>{"LUNDI", "JEUDI"}));
  // Both edges of each of the two columns, down the grid.
  std::vector<int> bords;
  // Keeps the vertical lines running the full height of the grid; shorter marks are ignored.
  for (const TraceZem& s : p.Segments())
    if (s.x1 == s.x2 && s.y1 == U::YGrille && s.y2 == U::YBas) bords.push_back(s.x1);
  const int g = U::XGrille, l = U::LargeurColonne;
  // The edge at g + l appears twice because each column draws both its sides. Columns kept for
  // Tuesday and Wednesday would add edges further right.
  EXPECT_EQ(bords, (std::vector<int>{g, g + l, g + l, g + 2 * l}));
}

TEST(WinPrZem, WithPlacesAcrossEachKeptDayIsARowBetweenTwoLines) {
  PageZem p;
  PageZem::S().HeureAxeHorizontal[0] = 1;
  ASSERT_TRUE(Z::ChargerParametres());
  p.lignes.clear();
  Z::AxesHeuresHorizontales();
  std::vector<int> lignes;
  // Lines that start at the labels and not at the grid: the separations of the days, which also
  // cross the label column.
  for (const TraceZem& s : p.Segments())
    if (s.y1 == s.y2 && s.x1 == U::XLibelles && s.x2 == U::XDroite) lignes.push_back(s.y1);
  // Two lines for each of the five days. The assertion comes first because the loop indexes up to
  // lignes[9].
  ASSERT_EQ(lignes.size(), 10u);
  for (std::size_t r = 0; r < 5; ++r) {
    const int rang = static_cast<int>(r);
    EXPECT_EQ(lignes[2 * r], U::YGrille + rang * U::HauteurLigne);
    EXPECT_EQ(lignes[2 * r + 1], U::YGrille + (rang + 1) * U::HauteurLigne);
  }
  // Each day's label inside the label column.
  int labels = 0;
  // The other texts, such as those of the places, are passed over.
  for (const TraceZem& t : p.De("TextOut")) {
    if (t.texte != "LUNDI" && t.texte != "MARDI" && t.texte != "MERCREDI" && t.texte != "JEUDI" &&
        t.texte != "VENDREDI")
      continue;
    ++labels;
    EXPECT_GE(t.x1 - U::MargeGauche, U::XLibelles);
    EXPECT_LE(t.x2 - U::MargeGauche, U::XGrille);
  }
  // Without this count the loop above would also pass when no label at all is written.
  EXPECT_EQ(labels, 5);
}

// The lines of the middle of the day, with days across (rows of places).
TEST(WinPrZem, TheMiddleOfTheDayIsMarkedWhereTheRangeHoldsIt) {
  struct Cas {
    const char* nom;
    // The first two are places of the day; the third is where the printed range begins, and the
    // expected lines are counted from it.
    int finMatin, debutApresMidi, premierePlace;
    std::vector<int> lignes;  // in places from the first printed, ×20 (+1 for the morning's)
  };
  // 8 * 20 + 1 means eight rows down and one unit lower; 9 * 20 - 1 = 179 means eight rows and a
  // remainder of 19, just above the ninth boundary. In the third case the morning's end falls on
  // the top of the grid and gets no line, and the afternoon's start is 10 - 8 = 2 rows down.
  const Cas cas[] = {
      {"a lunch break", 8, 10, 0, {8 * 20 + 1, 10 * 20}},
      {"no lunch break: a double line", 9, 9, 0, {9 * 20, 9 * 20 - 1}},
      {"the range starts at the morning's end", 8, 10, 8, {2 * 20}},
      {"the range starts after the break", 8, 10, 12, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    PageZem p;
    // A reference into the shared school data, which PageZem's destructor does not restore; hence
    // the copy kept in avant.
    TParametresDemiPension& d = WinPreference::InfosBaseCourante().DemiPension;
    const TParametresDemiPension avant = d;
    d.DebutDemiPension = c.finMatin;
    d.FinDemiPension = c.debutApresMidi;
    PageZem::S().FinMatin[0] = 1;
    PageZem::S().HeureDebut[0] = c.premierePlace;
    ASSERT_TRUE(Z::ChargerParametres());
    p.lignes.clear();
    Z::TracerFinsDeMatinee();
    // Given back as soon as the lines are drawn; nothing after this reads the half-board bounds.
    d = avant;
    std::vector<int> attendues;
    for (int l : c.lignes) {
      const int places = l / 20, reste = l % 20;
      // +1: one unit under the morning's boundary; 19: a twentieth of a
      // row above the boundary.
      attendues.push_back(U::YGrille + places * U::HauteurLigne +
                          (reste == 1 ? 1 : reste == 19 ? U::HauteurLigne - U::HauteurLigne / 20 : 0));
    }
    std::vector<int> tracees;
    for (const TraceZem& s : p.Segments()) {
      EXPECT_EQ(s.x1, U::XGrille);
      EXPECT_EQ(s.x2, U::XDroite);
      tracees.push_back(s.y1);
    }
    // The order drawn counts too: the morning's line comes before the afternoon's, and for a
    // double line the boundary comes before the line above it.
    EXPECT_EQ(tracees, attendues);
  }
}

TEST(WinPrZem, TheGridsFrameClosesTheLabelColumnWithPlacesAcross) {
  for (const bool placesEnTravers : {false, true}) {
    SCOPED_TRACE(placesEnTravers ? "places across" : "days across");
    PageZem p;
    PageZem::S().HeureAxeHorizontal[0] = placesEnTravers ? 1 : 0;
    ASSERT_TRUE(Z::ChargerParametres());
    p.lignes.clear();
    Z::TracerCadreGrille();
    std::vector<int> xs, ys;
    // The ends of the segments are enough here: their smallest and largest coordinates give the
    // box that the frame encloses.
    for (const TraceZem& s : p.Segments()) {
      xs.push_back(s.x2);
      ys.push_back(s.y2);
    }
    // On an empty list min_element returns the end, which must not be dereferenced.
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), placesEnTravers ? U::XLibelles : U::XGrille);
    // With places across the frame reaches one unit beyond the grid's right edge.
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), U::XDroite + (placesEnTravers ? 1 : 0));
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), U::YGrille);
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), U::YBas);
  }
}

// The marks of the teacher's availability in the cells of a day, days
// across: the first half of a cell for week A, the second for week B.
TEST(WinPrZem, UnavailabilitiesSoftOnesAndWishesMarkTheirHalfCells) {
  PageZem p;
  PageZem::S().Indispo[0] = PageZem::S().IndispoSouples[0] = PageZem::S().Voeux[0] = 1;
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  // The first place of each day in the week's numbering; the marks below are placed relative to
  // it.
  const int lundi = 0 * blocs::P, mardi = 1 * blocs::P;
  // One place, its first and last being the same, for the weeks of SemainesQ1: the mark is
  // expected in the first half of the cell only.
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, p.Dupont,
                                                   WinDisponibilite::GD_IndisponibiliteDure,
                                                   lundi + 2, lundi + 2, base.SemainesQ1));
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, p.Dupont,
                                                   WinDisponibilite::GD_IndisponibiliteSouple,
                                                   lundi + 5, lundi + 5, base.SemainesQ2));
  // For the whole year, so the wish belongs to both kinds of weeks and has to be marked in both
  // halves.
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, p.Dupont,
                                                   WinDisponibilite::GD_Voeu, mardi + 3, mardi + 3,
                                                   AnneeEntiere));
  ASSERT_TRUE(Z::ChargerParametres());
  ASSERT_TRUE(Z::Valeurs.Indispo);
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  p.lignes.clear();
  // Monday in the first column, then Tuesday in the second; the texts are compared below in this
  // order.
  Z::MarquerDisponibilitesRessource(0, 0);
  Z::MarquerDisponibilitesRessource(1, 1);
  const int L = U::LargeurColonne, H = U::HauteurLigne;
  // The unavailability: a line a sixth of the cell long from a sixth in.
  const std::vector<TraceZem> segments = p.Segments();
  // One segment for three availabilities: the soft one and the wish are written as text.
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].x1, U::XGrille + L / 6);
  EXPECT_EQ(segments[0].x2, U::XGrille + L / 6 + L / 6);
  // Half a row below the top of place 2, so the line runs through the middle of its row.
  EXPECT_EQ(segments[0].y1, U::YGrille + 2 * H + H / 2);
  // Top left corners of the marks. The second half starts at 3/6 of the cell and its mark one
  // sixth further, at 4/6: in a column of 600 units, the marks start at 100 and 400.
  std::vector<std::pair<int, int>> textes;
  for (const TraceZem& t : p.De("TextOut")) {
    // Each mark is made of dots alone or of plus signs alone, with spaces between them at most.
    EXPECT_TRUE(t.texte.find_first_not_of(". ") == std::string::npos ||
                t.texte.find_first_not_of("+ ") == std::string::npos)
        << t.texte;
    // A text keeps to the length given to the unavailability's line, so it stays within its half
    // of the cell.
    EXPECT_LE(t.x2 - t.x1, L / 6);
    textes.push_back({t.x1 - U::MargeGauche, t.y1 - U::MargeHaut});
  }
  // The soft one in week B's half of Monday, the wish in both halves of
  // Tuesday.
  EXPECT_EQ(textes, (std::vector<std::pair<int, int>>{
                        {U::XGrille + L * 4 / 6, U::YGrille + 5 * H + H / 2},
                        {U::XGrille + L + L / 6, U::YGrille + 3 * H + H / 2},
                        {U::XGrille + L + L * 4 / 6, U::YGrille + 3 * H + H / 2}}));
}


// The teacher's replacement slots fill their half cells before anything
// else is written there, each priority in its colour, when it is taken.
TEST(WinPrZem, ReplacementSlotsFillTheirHalfCellsInTheirPrioritysColour) {
  struct Cas {
    const char* nom;
    bool priorite1, priorite2;
    // "place week colour", the colour as the record writes it, red first:
    // red 252, green 137, blue 243 for the first; 142, 28, 189 the second.
    std::vector<std::string> remplissages;
  };
  // The first priority is set for one kind of week and fills one half of place 2; the second is
  // set for the whole year and fills both halves of place 4. Leaving out one priority does not
  // affect the other's fills.
  const Cas cas[] = {
      {"both priorities", true, true, {"2 A FC89F3", "4 A 8E1CBD", "4 B 8E1CBD"}},
      {"the second priority only", false, true, {"4 A 8E1CBD", "4 B 8E1CBD"}},
      {"neither", false, false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    PageZem p;
    const TypeInfosBase& base = WinPreference::InfosBaseCourante();
    ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
        WinDisponibilite::GA_Professeur, p.Dupont, WinDisponibilite::GD_PlageRemplacementPriorite1,
        2, 2, base.SemainesQ1));
    ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
        WinDisponibilite::GA_Professeur, p.Dupont, WinDisponibilite::GD_PlageRemplacementPriorite2,
        4, 4, AnneeEntiere));
    // One value for all the genres, unlike most of the settings, which have one per slot.
    PageZem::S().Priorite1 = c.priorite1 ? 1 : 0;
    PageZem::S().Priorite2 = c.priorite2 ? 1 : 0;
    ASSERT_TRUE(Z::ChargerParametres());
    U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
    p.lignes.clear();
    Z::MarquerDisponibilitesRessource(0, 0);
    const int L = U::LargeurColonne, H = U::HauteurLigne;
    std::vector<std::string> vus;
    // Read here and not through De, because the brush colour has to be taken from the line as
    // well.
    for (const std::string& l : p.lignes) {
      if (l.rfind("FillRect ", 0) != 0) continue;
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      std::sscanf(l.c_str(), "FillRect (%d,%d)-(%d,%d)", &x1, &y1, &x2, &y2);
      x1 -= U::MargeGauche;
      x2 -= U::MargeGauche;
      y1 -= U::MargeHaut;
      // Back from the height to the place: a fill starting 2 * H under the top of the grid gives
      // 2.
      const int place = (y1 - U::YGrille) / H;
      EXPECT_EQ(y2 - U::MargeHaut - y1, H);
      // A fill starting at the cell's left edge must end at its middle; one starting anywhere else
      // counts as week B and must end at the cell's right edge.
      const bool semaineA = x1 == U::XGrille;
      EXPECT_EQ(x2, semaineA ? U::XGrille + L / 2 : U::XGrille + L);
      // The colour is the six characters that follow "pinceau=", itself eight characters long.
      vus.push_back(std::to_string(place) + (semaineA ? " A " : " B ") +
                    l.substr(l.find("pinceau=") + 8, 6));
    }
    EXPECT_EQ(vus, c.remplissages);
  }
}


// What the blocks write, by the genre printed, from the slot's choices.
TEST(WinPrZem, TheBlocksContentsFollowTheGenresColumnsOfTheSettings) {
  using TC = Z::TContenusBlocs;
  using TS = TypeParametresImpressionEmploiDuTemps;
  struct Cas {
    const char* nom;
    // The slot is the index read in the settings' arrays and the genre is what DefinirContenus
    // receives. They are separate because a part of a class is printed with slot 2 and a group
    // with slot 1.
    std::uint8_t slot, genre;
    std::function<void(TS&)> choix;
    // A case names the flags it expects to be set; those it does not name are compared at their
    // default.
    TC attendu;
  };
  const auto tous = [](std::initializer_list<TOctetsGenres TS::*> champs, std::size_t slot) {
    return [champs, slot](TS& s) {
      for (TOctetsGenres TS::*c : champs) (s.*c)[slot] = 1;
    };
  };
  const Cas cas[] = {
      {"a room with every content left out: an empty block", 3, U::GenreSalle,
       tous({&TS::SansSalleProf, &TS::SansSalleClasse, &TS::SansSalleMatiere, &TS::SansSallePond,
             &TS::SansSalleAlt, &TS::SansSalleSite, &TS::SansSalleLibelleCours},
            3),
       TC{.SansProfesseurs = true, .SansClasses = true, .SansGroupes = true,
          .SansMatieres = true, .SansPonderations = true, .SansAlternances = true,
          .SansSites = true, .SansLibellesCours = true, .BlocsVides = true,
          .NomsCompletsParties = true}},
      {"a room with only its subject", 3, U::GenreSalle,
       tous({&TS::SansSalleProf, &TS::SansSalleClasse, &TS::SansSallePond, &TS::SansSalleAlt,
             &TS::SansSalleSite, &TS::SansSalleLibelleCours},
            3),
       TC{.SansProfesseurs = true, .SansClasses = true, .SansGroupes = true,
          .SansPonderations = true, .SansAlternances = true, .SansSites = true,
          .SansLibellesCours = true, .MatiereSeule = true, .NomsCompletsParties = true}},
      {"a teacher: groups follow the classes' choice", 0, U::GenreProfesseur,
       [](TS& s) {
         // Leaving out the classes is expected to leave out the groups too, though no setting here
         // speaks of groups.
         s.SansProfClasse[0] = 1;
         // Set to show that it changes nothing for a teacher: GroupesPrecises is not among the
         // flags expected.
         s.GroupePrecise[0] = 1;
       },
       TC{.SansClasses = true, .SansGroupes = true, .NomsCompletsParties = true}},
      {"a part of a class: never its class, always its groups", 2, U::GenrePartie,
       [](TS& s) {
         // Every content is left out, groups included, yet SansGroupes is not expected: a part's
         // block keeps its groups, and so BlocsVides is not expected either. SansClasses is
         // expected without any setting asking for it.
         for (TOctetsGenres TS::*c :
              {&TS::SansClasseProf, &TS::SansClasseGroupeOuPartie, &TS::SansClasseSalle,
               &TS::SansClasseMatiere, &TS::SansClassePond, &TS::SansClasseAlt,
               &TS::SansClasseSite, &TS::SansClasseLibelleCours, &TS::UniquementParties})
           (s.*c)[2] = 1;
       },
       TC{.SansProfesseurs = true, .SansClasses = true, .SansSalles = true, .SansMatieres = true,
          .SansPonderations = true, .SansAlternances = true, .SansSites = true,
          .SansLibellesCours = true, .NomsCompletsParties = true, .PartiesSeules = true}},
      {"a group names its parts as the classes' slot says", 1, U::GenreGroupe,
       [](TS& s) {
         // Slots 1 and 2 are given opposite values, so the result tells which one was read: full
         // names are not expected, which is slot 2's choice.
         s.SansNomCompletParties[1] = 0;
         s.SansNomCompletParties[2] = 1;
         s.GroupePrecise[2] = 1;
         // Asked for in the group's own slot, and still PartiesSeules is not expected for a group.
         s.UniquementParties[1] = 1;
         // The contents themselves come from the group's slot 1, unlike the way its parts are
         // named.
         s.SansClasseSalle[1] = 1;
       },
       TC{.SansSalles = true, .GroupesPrecises = true}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    PageZem p;
    TS& s = PageZem::S();
    // Clears these choices in all the slots and not just the one printed, since the group's case
    // also reads slot 2. What the case sets afterwards is then the only choice in force.
    for (TOctetsGenres* champ :
         {&s.SansProfClasse, &s.SansProfSalle, &s.SansProfMatiere, &s.SansProfPond,
          &s.SansProfAlt, &s.SansProfSite, &s.SansProfLibelleCours, &s.SansClasseProf,
          &s.SansClasseGroupeOuPartie, &s.SansClasseSalle, &s.SansClasseMatiere,
          &s.SansClassePond, &s.SansClasseAlt, &s.SansClasseSite, &s.SansClasseLibelleCours,
          &s.SansSalleProf, &s.SansSalleClasse, &s.SansSalleMatiere, &s.SansSallePond,
          &s.SansSalleAlt, &s.SansSalleSite, &s.SansSalleLibelleCours, &s.SansNomCompletParties,
          &s.GroupePrecise, &s.UniquementParties})
      champ->fill(0);
    c.choix(s);
    WinPParm::GenreImpressionCourant = c.slot;
    Z::DefinirContenus(c.genre);
    // A reference to the shared result, which DefinirContenus has just filled for this genre.
    const TC& r = Z::Contenus;
    EXPECT_EQ(r.SansProfesseurs, c.attendu.SansProfesseurs);
    EXPECT_EQ(r.SansClasses, c.attendu.SansClasses);
    EXPECT_EQ(r.SansGroupes, c.attendu.SansGroupes);
    EXPECT_EQ(r.SansSalles, c.attendu.SansSalles);
    EXPECT_EQ(r.SansMatieres, c.attendu.SansMatieres);
    EXPECT_EQ(r.SansPonderations, c.attendu.SansPonderations);
    EXPECT_EQ(r.SansAlternances, c.attendu.SansAlternances);
    EXPECT_EQ(r.SansSites, c.attendu.SansSites);
    EXPECT_EQ(r.SansLibellesCours, c.attendu.SansLibellesCours);
    EXPECT_EQ(r.BlocsVides, c.attendu.BlocsVides);
    EXPECT_EQ(r.MatiereSeule, c.attendu.MatiereSeule);
    EXPECT_EQ(r.NomsCompletsParties, c.attendu.NomsCompletsParties);
    EXPECT_EQ(r.GroupesPrecises, c.attendu.GroupesPrecises);
    EXPECT_EQ(r.PartiesSeules, c.attendu.PartiesSeules);
    // The block writer reads them.
    EXPECT_EQ(U::MasquerSalles, c.attendu.SansSalles);
    EXPECT_EQ(U::MasquerMatiere, c.attendu.SansMatieres);
    // PageZem's destructor does not touch these, so a mask left on would hide contents from the
    // blocks drawn in later tests.
    U::MasquerProfesseurs = U::MasquerClasses = U::MasquerGroupes = U::MasquerSalles = false;
    U::MasquerMatiere = U::MasquerPonderation = U::MasquerAlternance = U::MasquerSite = false;
    U::MasquerLibelle = U::PartieAvecClasse = U::AvecNomsDeGroupe = U::GroupesParParties = false;
  }
}


// The colours of a block by the colour choice.
TEST(WinPrZem, TheBlocksColoursFollowTheColourChoice) {
  struct Cas {
    const char* nom;
    int choix;  // 0 monochrome, 1 coloured background, 2 no colour, 3 coloured text
    bool vide;
    // The course's colour, then the expected background and text.
    std::uint32_t cours, fond, texte;
  };
  // The lowest byte is red, then green, then blue: 0x800000 is half of blue alone, and 0x00FFFF is
  // red and green together.
  const std::uint32_t bleuFonce = 0x800000, jaune = 0x00FFFF;
  const Cas cas[] = {
      {"a dark blue background: white text", 1, false, bleuFonce, bleuFonce, Z::Blanc},
      {"a yellow background: black text", 1, false, jaune, jaune, Z::Noir},
      {"an empty block coloured: still its colour", 1, true, jaune, jaune, Z::Noir},
      {"coloured text on white", 3, false, bleuFonce, Z::Blanc, bleuFonce},
      {"monochrome", 0, false, bleuFonce, Z::FondMonochrome, Z::Noir},
      {"monochrome, every content left out", 0, true, bleuFonce, Z::FondBlocVide, Z::Noir},
      {"no colour", 2, false, bleuFonce, Z::Blanc, Z::Noir},
      {"no colour, every content left out", 2, true, bleuFonce, Z::FondBlocVide, Z::Noir},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    PageZem p;
    auto& s = PageZem::S();
    // One of the four is set for each case, and the other three are written to 0 so that a default
    // does not compete with it.
    s.FondGris[0] = c.choix == 0;
    s.FondCouleur[0] = c.choix == 1;
    s.SansCouleur[0] = c.choix == 2;
    s.TexteCouleur[0] = c.choix == 3;
    ASSERT_TRUE(Z::ChargerParametres());
    // Written after the settings are loaded, so that CouleursBloc sees this value whatever the
    // slot's choices are.
    Z::Contenus.BlocsVides = c.vide;
    const Z::TCouleursBloc r = Z::CouleursBloc(c.cours);
    EXPECT_EQ(r.Fond, c.fond);
    EXPECT_EQ(r.Texte, c.texte);
    // Z::Contenus is not part of what PageZem's destructor gives back.
    Z::Contenus = {};
  }
}

TEST(WinPrZem, ANarrowBlockHasNoInnerMargin) {
  PageZem p;
  // The margin is a five-hundredth of the sheet's width: 9 units on a sheet of 4960.
  const int m = ZemPrinter().GetPageWidth() / 500;
  ASSERT_GT(m, 0);
  // Ten margins is the smallest size that still gets one. With m = 9, a block of 90 by 90 has a
  // margin of 9, and one unit less on either side brings it to 0.
  EXPECT_EQ(Z::MargeInterieure(10 * m, 10 * m), m);
  EXPECT_EQ(Z::MargeInterieure(10 * m - 1, 400), 0);
  EXPECT_EQ(Z::MargeInterieure(400, 10 * m - 1), 0);
}

TEST(WinPrZem, TheBlocksTextsShrinkFastOnlyWithSpeed) {
  for (const bool vite : {false, true}) {
    PageZem p;
    PageZem::S().Vitesse[0] = vite ? 1 : 0;
    ASSERT_TRUE(Z::ChargerParametres());
    // Follows the speed setting both ways; the destructor puts it back to true.
    EXPECT_EQ(U::ReductionParMoitie, vite);
  }
}


// In the actualised week a day is named short, with its date in the week
// printed.
TEST(WinPrZem, TheActualisedWeekLabelsItsDaysWithTheirDates) {
  PageZem p;
  TypeInfosBase& base = WinPreference::InfosBaseCourante();
  // The first day of the year and the selected weeks belong to the shared data, so both are kept
  // here and restored at the end.
  const TDateTime debut = base.DateDebutAnnee;
  const TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  // A Monday. The date is written straight into the school's data, from which the labels are then
  // worked out.
  ASSERT_TRUE(TryEncodeDate(2026, 8, 31, base.DateDebutAnnee));
  // The third week, counted from 1: it starts 14 days after 31 August, on Monday 14 September,
  // which puts Tuesday on the 15th and Friday on the 18th.
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(3, 3);
  U::SemaineActualisee = true;
  // The separator comes from the regional settings, so the expected label does not depend on the
  // machine's format.
  const std::string sep(1, Regional().SeparateurDate);
  std::string mardi, vendredi;
  // Days count from 0, so 1 is Tuesday. The name is asked for in the same form as the label, which
  // leaves the date as the thing being checked.
  WinJoursOuvres::NomDuJour(1, false, mardi);
  WinJoursOuvres::NomDuJour(4, false, vendredi);
  EXPECT_EQ(Z::TexteJour(1), mardi + " 15" + sep + "09");
  EXPECT_EQ(Z::TexteJour(4), vendredi + " 18" + sep + "09");
  U::SemaineActualisee = false;
  // Outside the actualised week the label is the full name in capitals, with no date.
  EXPECT_EQ(Z::TexteJour(1), "MARDI");
  base.DateDebutAnnee = debut;
  WinDomaine::SemainesSelectionnees = semaines;
}


// Under ZoneUtile a run whose later resources hold no course ends its sheet
// after the last that holds one, alone at the top left.
TEST(WinPrZem, ASheetEndsAfterTheLastResourceHoldingCourses) {
  PageZem p;
  PageZem::S().ZoneUtile[0] = 1;
  PageZem::S().NombreX[0] = PageZem::S().NombreY[0] = 2;
  p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}}, 1 * blocs::P + 4);
  const std::vector<std::uint32_t> profs = {p.Dupont, p.Martin, p.Bernard};
  ASSERT_TRUE(Z::ChargerParametres());
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  p.lignes.clear();
  // Restricts the range, lays out the timetable and draws its axes in one call, for the resource
  // set just above.
  ASSERT_TRUE(Z::DebuterEmploiDuTemps(0, 0));
  EXPECT_EQ(U::XLibelles, 0);
  EXPECT_EQ(U::YHaut, 0);
  // Its one day and its two places.
  EXPECT_EQ(U::PremierJour, 2);
  EXPECT_EQ(U::DernierJour, 2);
  EXPECT_EQ(U::NombrePlaces, 2);
  std::vector<std::string> jours;
  // Looks for Tuesday's two neighbours as well, so a range left too wide would show.
  for (const TraceZem& t : p.De("TextOut"))
    if (t.texte == "MARDI" || t.texte == "LUNDI" || t.texte == "MERCREDI") jours.push_back(t.texte);
  EXPECT_EQ(jours, std::vector<std::string>{"MARDI"});
  // Looks at the resources after index 0, the one being printed: neither of the two others holds a
  // course yet.
  EXPECT_TRUE(Z::SuivantesVides(profs, 0));
  // The check left the teacher's range as it was.
  EXPECT_EQ(U::PremierJour, 2);
  EXPECT_EQ(U::NombrePlaces, 2);
  // The answer is passed on as the end of the run, so the sheet ends with three of its four
  // positions unused.
  EXPECT_TRUE(Z::DeplacerSurLaPage(Z::SuivantesVides(profs, 0)));
  EXPECT_EQ(U::XLibelles, 0);
  // The next ones have nothing to draw.
  U::RessourceImprimee = static_cast<std::int32_t>(p.Martin);
  p.lignes.clear();
  // The refusal comes before anything is drawn, as the empty record below confirms, so no empty
  // frame is left on a sheet.
  EXPECT_FALSE(Z::DebuterEmploiDuTemps(0, 0));
  EXPECT_TRUE(Z::RienAImprimer);
  EXPECT_TRUE(p.lignes.empty());
  // With a later resource holding courses, the sheet goes on.
  p.Cours(p.Maths, 2, AB, {{U::GenreProfesseur, p.Bernard}}, 0 * blocs::P + 4);
  // The next teacher is still without courses, but the one after is not: a single later resource
  // with a course is enough to keep the sheet open.
  EXPECT_FALSE(Z::SuivantesVides(profs, 0));
  // Nothing follows the last index, which counts as having nothing left to print.
  EXPECT_TRUE(Z::SuivantesVides(profs, 2));
}

}  // namespace
}  // namespace zem::tests
