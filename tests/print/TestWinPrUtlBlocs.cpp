// The course blocks of a day, as tables of cases: a course's part on the
// page, the groups of overlapping courses, the lanes of a group's blocks
// and their widening, and the rectangles of the blocks on the page.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlTitres.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "print/PageBlocsDeTest.h"
#include "print/TrimestresDeTest.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

using blocs::P;

using blocs::EtatPageBlocs;
using blocs::PageBlocs;

// A plain copy of a stored group, detached from the table so that later moves cannot change it.
// Equality compares the course numbers in order, so the order in which a group stores them is
// tested too.
struct Groupe {
  std::int32_t debut, longueur;
  std::vector<std::uint32_t> cours;
  bool operator==(const Groupe&) const = default;
};
// Reading the groups moves the current record of their table to the last one. A test that then
// builds the blocks of a group has to go back to that group first.
std::vector<Groupe> Groupes() {
  std::vector<Groupe> r;
  // Ranks start at 1 and the count is included, and so do the positions in the list of courses
  // below.
  for (std::uint32_t rang = 1; rang <= Xi::NombreArticles(U::TableGroupesCours); ++rang) {
    Xi::AllerAuRang(U::TableGroupesCours, 0, rang);
    const U::TGroupeCours& g = *U::TableGroupesCours;
    Groupe e{g.Debut, g.Longueur, {}};
    for (std::uint32_t i = 1; i <= g.Cours.Nombre; ++i) e.cours.push_back(g.Cours.Valeur(i));
    r.push_back(e);
  }
  return r;
}

// The function keeps the overlap of the course with the printed places of one day and stores it as
// a start and a length. Both intervals are half open, so a course that merely touches the printed
// places is refused and stores nothing.
TEST(WinPrUtlBlocs, ACoursePartIsCutToThePrintedPlacesOfItsDay) {
  PageBlocs p;
  struct Cas {
    const char* nom;
    std::int32_t place, duree, jour, premiere, fin;
    bool garde;
    std::int32_t debut, longueur;
  };
  // In the first case the course covers P + 3 up to P + 9, the page P + 4 up to P + 7. The later
  // start and the earlier end give P + 4 and a length of 3. The fourth case ends at 1 + 3 = 4,
  // where printing begins, and leaves nothing.
  const Cas cas[] = {
      {"places 3 to 9 printed 4 to 7", P + 3, 6, 1, 4, 7, true, P + 4, 3},
      {"within the printed places", 2 * P + 5, 2, 2, 0, P, true, 2 * P + 5, 2},
      {"another day", P + 3, 2, 2, 0, P, false, 0, 0},
      {"ends where the printing starts", 1, 3, 0, 4, 10, false, 0, 0},
      {"starts where the printing ends", 10, 3, 0, 4, 10, false, 0, 0},
      {"a day not printed", 6 * P + 1, 2, 6, 0, P, false, 0, 0},
  };
  // Days are numbered from 0, so with 6 as the last day the index 6 is already one past the
  // printed days, as the last case expects.
  U::DernierJour = 6;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new table for each case makes the count below 0 or 1. Without it the parts kept by earlier
    // cases would be counted again.
    U::CreerCoursDuJour();
    U::PremierePlace = c.premiere;
    U::FinPlaces = c.fin;
    EXPECT_EQ(U::AjouterPartieDuCours(7, c.place, c.duree, c.jour), c.garde);
    ASSERT_EQ(Xi::NombreArticles(U::TableCoursDuJour), c.garde ? 1u : 0u);
    // A refused course leaves no record to read, and the fields of the table's buffer would then
    // mean nothing.
    if (!c.garde) continue;
    Xi::AllerAuRang(U::TableCoursDuJour, 1, 1);
    EXPECT_EQ(U::TableCoursDuJour->Debut, c.debut);
    EXPECT_EQ(U::TableCoursDuJour->Longueur, c.longueur);
    EXPECT_EQ(U::TableCoursDuJour->Cours, 7u);
  }
}

// AjouterAuGroupe puts a course into the group it overlaps and stretches the group to cover it,
// backwards as well as forwards. Overlap passes from one course to the next, so two courses that
// do not overlap can share a group through a third.
TEST(WinPrUtlBlocs, OverlappingCoursesFormAGroupThatWidensToHoldThem) {
  PageBlocs p;
  struct Cours {
    std::int32_t debut, longueur;
    std::uint32_t numero;
  };
  struct Cas {
    const char* nom;
    std::vector<Cours> cours;  // in the order they join
    std::vector<Groupe> groupes;
  };
  // 8h-10h and 10h-12h only touch, but 9h-11h joins them into one group of 4 places from 8. In the
  // second case the group starts as 10 to 12, then moves its start back to 8 and keeps its end,
  // and the courses come out by number, not by arrival. The same course added twice is held once.
  // The last course ends at 7 * P + 1, beyond the week, and forms no group.
  const Cas cas[] = {
      {"8h-10h, 9h-11h and 10h-12h", {{8, 2, 1}, {9, 2, 2}, {10, 2, 3}}, {{8, 4, {1, 2, 3}}}},
      {"10h-12h joined first, 8h-11h later", {{10, 2, 5}, {8, 3, 4}}, {{8, 4, {4, 5}}}},
      {"courses that only touch", {{8, 2, 1}, {10, 2, 2}}, {{8, 2, {1}}, {10, 2, {2}}}},
      {"a course already in the group", {{8, 2, 1}, {8, 2, 1}}, {{8, 2, {1}}}},
      {"a course past the week's places", {{7 * P - 1, 2, 1}}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::CreerGroupesCours();
    for (const Cours& k : c.cours) U::AjouterAuGroupe(k.debut, k.longueur, k.numero);
    EXPECT_EQ(Groupes(), c.groupes);
  }
}

// A block of the current group, as the lanes and the rectangles read it.
struct Bloc {
  std::int32_t debut, longueur;
  // 0 is week A, 1 week B and 2 every week. The order of the blocks does not follow these values:
  // at equal start and length week A comes first, then every week, then week B.
  std::uint8_t alternance;
};
// The blocks are stored in the order of the case and their record numbers returned in that order.
// The results can then be compared block by block, although the lanes are given out in the order
// of the table's index.
std::vector<std::uint32_t> InsererBlocs(const std::vector<Bloc>& blocs) {
  U::CreerBlocsJour();
  std::vector<std::uint32_t> numeros;
  std::uint32_t i = 0;
  for (const Bloc& b : blocs) {
    U::TBlocJour r{};
    r.Cours = ++i;
    r.Debut = b.debut;
    r.Longueur = b.longueur;
    r.Alternance = b.alternance;
    // These are starting values that AttribuerColonnes has to replace: three blocks begin with
    // lanes 0, 1 and 2 of 3, and the first case below must end with lanes 1, 2 and 1 of 2. A step
    // that forgot a block would leave it with a visibly wrong lane.
    r.Colonnes = static_cast<std::uint32_t>(blocs.size());
    r.Colonne = i - 1;
    r.Largeur = 1;
    *U::TableBlocsJour = r;
    Xi::Inserer(U::TableBlocsJour);
    // The number is read straight after the insertion, while the new record is still the current
    // one.
    numeros.push_back(Xi::NumeroCourant(U::TableBlocsJour));
  }
  return numeros;
}
// Lanes are numbered from 1, and 0 means that the block received none. The span counts lanes from
// the block's own to the right.
struct Voie {
  std::uint32_t colonne, colonnes, largeur;
  bool operator==(const Voie&) const = default;
};
std::vector<Voie> Voies(const std::vector<std::uint32_t>& numeros) {
  std::vector<Voie> r;
  for (std::uint32_t n : numeros) {
    // Records are reached by number and not by rank, since the rank of a block depends on its
    // start, length and week and not on its place in the case.
    const auto* b = static_cast<const U::TBlocJour*>(Xi::Article(U::TableBlocsJour, n));
    r.push_back({b->Colonne, b->Colonnes, b->Largeur});
  }
  return r;
}

// Blocks are taken by start, then the shorter first, then by week. Each gets the lowest lane free
// at its start, and the number of lanes is the most the group needs at once. A block is then
// widened over the following lanes as long as they are free for its whole length.
TEST(WinPrUtlBlocs, TheBlocksOfAGroupTakeTheFirstFreeLaneAndWidenOverFreeOnes) {
  PageBlocs p;
  struct Cas {
    const char* nom;
    std::vector<Bloc> blocs;
    std::vector<Voie> voies;  // lane, lanes, span of each block
  };
  // In the first case lane 1 is free again at 10h, so the third block takes it, but lane 2 is busy
  // until 11h and the span stays 1. In the third case the last block also returns to lane 1. It
  // spreads over lane 2, freed at place 2, and stops before lane 3, which is held until place 4.
  // The block of no length occupies nothing and shares lane 1.
  const Cas cas[] = {
      {"8h-10h, 9h-11h, 10h-12h", {{8, 2, 2}, {9, 2, 2}, {10, 2, 2}},
       {{1, 2, 1}, {2, 2, 1}, {1, 2, 1}}},
      {"a later block widens over the lanes free after it",
       {{0, 2, 2}, {0, 2, 2}, {0, 2, 2}, {2, 2, 2}},
       {{1, 3, 1}, {2, 3, 1}, {3, 3, 1}, {1, 3, 3}}},
      {"a block widens up to the first lane taken",
       {{0, 2, 2}, {0, 2, 2}, {0, 4, 2}, {2, 2, 2}},
       {{1, 3, 1}, {2, 3, 1}, {3, 3, 1}, {1, 3, 2}}},
      {"the shorter block first at one start", {{0, 4, 2}, {0, 2, 2}, {2, 2, 2}},
       {{2, 2, 1}, {1, 2, 1}, {1, 2, 1}}},
      {"week B after every week", {{0, 2, 1}, {0, 2, 2}}, {{2, 2, 1}, {1, 2, 1}}},
      {"a block of no length", {{4, 2, 2}, {4, 0, 2}}, {{1, 1, 1}, {1, 1, 1}}},
      {"a lone block", {{4, 2, 0}}, {{1, 1, 1}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::vector<std::uint32_t> numeros = InsererBlocs(c.blocs);
    // The lanes are written back into the stored blocks, so the results are read from the table
    // and not from a return value.
    U::AttribuerColonnes();
    EXPECT_EQ(Voies(numeros), c.voies);
  }
}

TEST(WinPrUtlBlocs, TheBlocksAreOrderedByTheirWeekWhateverTheirMarkText) {
  PageBlocs p;
  const std::vector<std::uint32_t> numeros = InsererBlocs({{0, 2, 2}, {0, 2, 0}});
  // A week-A block whose mark is written still comes before the every-week one.
  Xi::AllerA(U::TableBlocsJour, numeros[1]);
  U::TableBlocsJour->TexteMarque = "Remplacé";
  ASSERT_TRUE(Xi::Modifier(U::TableBlocsJour));
  U::AttribuerColonnes();
  // The every-week block was inserted first but takes lane 2. The mark written on the week-A block
  // must not move it behind, which would happen if the text took part in the ordering.
  EXPECT_EQ(Voies(numeros), (std::vector<Voie>{{2, 2, 1}, {1, 2, 1}}));
}

// The number of lanes is limited to ColonnesMax. Identical blocks, one more than that limit, fill
// every lane and leave one over, which keeps lane 0 and must give no rectangle.
TEST(WinPrUtlBlocs, ABlockBeyondTheLanesOfTheGridHasNoLaneNorRectangle) {
  PageBlocs p;
  const std::vector<std::uint32_t> numeros =
      InsererBlocs(std::vector<Bloc>(U::ColonnesMax + 1, Bloc{0, 2, 2}));
  U::AttribuerColonnes();
  const std::vector<Voie> voies = Voies(numeros);
  for (std::size_t i = 0; i < voies.size(); ++i) {
    SCOPED_TRACE(i);
    // The index counts from 0 and lanes from 1, so block i gets lane i + 1 until the limit. The
    // block left over still carries the full number of lanes and a span of 1.
    const std::uint32_t attendue = i < U::ColonnesMax ? static_cast<std::uint32_t>(i + 1) : 0;
    EXPECT_EQ(voies[i], (Voie{attendue, U::ColonnesMax, 1}));
  }
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // CoordonneesBloc works on the current block, so each call is preceded by a move. The first
  // block, which has a lane, shows that the refusal comes from the missing lane and not from the
  // page.
  Xi::AllerA(U::TableBlocsJour, numeros.back());
  EXPECT_FALSE(U::CoordonneesBloc(x1, x2, y1, y2));
  Xi::AllerA(U::TableBlocsJour, numeros.front());
  EXPECT_TRUE(U::CoordonneesBloc(x1, x2, y1, y2));
}

// The function turns the current block's day, places and lanes into pixels. A block that shares
// its row gets a share of its thickness, and a block alone in its row but present one week in two
// gets half of it.
TEST(WinPrUtlBlocs, ABlockRectangleTakesItsLanesAndHalfItsRowForOneWeek) {
  PageBlocs p;
  U::GaucheGrille = 100;
  U::HautGrille = 50;
  U::LargeurCase = 10;
  U::HauteurCase = 40;
  struct Cas {
    const char* nom;
    std::uint8_t disposition;
    std::int32_t debut, longueur;
    std::uint8_t alternance;
    std::uint32_t colonnes, colonne, largeur;
    std::int32_t x1, x2, y1, y2;
  };
  // With days down the page, day 1 starts at 50 + 40 = 90 and places 2 to 5 run from 120 to 150.
  // The second of two lanes is then 110 to 130. A third of 40 is rounded up to 14, so three lanes
  // reach 90 + 42 = 132, slightly past the row. With days across, the day is 110 to 120 wide and
  // the places run from 50 + 2 × 40 = 130 to 250. In the last case the length of 30 is cut to 20,
  // (320 - 120) ÷ 10.
  const Cas cas[] = {
      {"second of two lanes", 1, P + 2, 3, 2, 2, 2, 1, 120, 150, 110, 130},
      {"first of three lanes over all three", 1, P + 2, 3, 2, 3, 1, 3, 120, 150, 90, 132},
      {"every week alone", 1, P + 2, 3, 2, 1, 1, 1, 120, 150, 90, 130},
      {"week A alone: the upper half", 1, P + 2, 3, 0, 1, 1, 1, 120, 150, 90, 110},
      {"week B alone: the lower half", 1, P + 2, 3, 1, 1, 1, 1, 120, 150, 110, 130},
      {"days across, week A alone: the left half", 0, P + 2, 3, 0, 1, 1, 1, 110, 115, 130, 250},
      {"days across, week B alone: the right half", 0, P + 2, 3, 1, 1, 1, 1, 115, 120, 130, 250},
      {"cut to the places printed", 3, P + 2, 30, 2, 1, 1, 1, 120, 320, 90, 130},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::Disposition = c.disposition;
    // Each case works on a table holding its one block, which is the current record after the
    // insertion and so the one CoordonneesBloc reads.
    U::CreerBlocsJour();
    U::TBlocJour b{};
    b.Debut = c.debut;
    b.Longueur = c.longueur;
    b.Alternance = c.alternance;
    b.Colonnes = c.colonnes;
    b.Colonne = c.colonne;
    b.Largeur = c.largeur;
    *U::TableBlocsJour = b;
    Xi::Inserer(U::TableBlocsJour);
    std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    ASSERT_TRUE(U::CoordonneesBloc(x1, x2, y1, y2));
    // The four values are compared together, so a failure prints the whole rectangle and not just
    // the first side that is wrong.
    EXPECT_EQ((std::vector<std::int32_t>{x1, x2, y1, y2}),
              (std::vector<std::int32_t>{c.x1, c.x2, c.y1, c.y2}));
  }
}

// The steps of a printed day are run by hand in their required order: the parts of the courses,
// their grouping, then the blocks of the current group. The later steps read what the earlier ones
// stored.
TEST(WinPrUtlBlocs, TheBlocksOfADayGroupGetTheirLanesRestsAndTimeMarks) {
  PageBlocs p;
  // The day's places follow each other: a mark where blocks meet is dropped.
  ASSERT_FALSE(U::JourneeAvecCoupure());
  // Courses not in the base: every week, no subject.
  const std::int32_t d = 2 * P;
  ASSERT_TRUE(U::AjouterPartieDuCours(1, d + 8, 2, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(2, d + 9, 2, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(3, d + 10, 2, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(4, d + 14, 1, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(5, d + 15, 5, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(6, d + 8, 1, 2));
  // Course 6 was added last but overlaps 8h-10h, so it belongs to the first group, which covers d
  // + 8 up to d + 12. Courses 4 and 5 meet at d + 15 without overlapping and stay apart.
  U::RegrouperCoursDuJour();
  ASSERT_EQ(Groupes(), (std::vector<Groupe>{
                           {d + 8, 4, {1, 2, 3, 6}}, {d + 14, 1, {4}}, {d + 15, 5, {5}}}));
  // The end of a group is marked unless another group or the day's end
  // follows it.
  std::vector<bool> finsGroupes;
  // The first group ends at d + 12 and nothing starts before d + 14, so its end is marked. The
  // second ends where the third begins, and the third ends with the day.
  for (std::uint32_t rang = 1; rang <= 3; ++rang) {
    Xi::AllerAuRang(U::TableGroupesCours, 0, rang);
    finsGroupes.push_back(U::TableGroupesCours->FinMarquee);
  }
  EXPECT_EQ(finsGroupes, (std::vector<bool>{true, false, false}));
  // The loop above left the third group current. ConstruireBlocsDuGroupe reads the current group,
  // so the first one must be selected again.
  Xi::AllerAuRang(U::TableGroupesCours, 0, 1);
  U::CreerBlocsJour();
  U::ConstruireBlocsDuGroupe();
  struct Attendu {
    // resteLongueur is the length of the group less that of the block, resteFin the places from
    // the end of the block to the end of the group. For course 6, one place long in a group of
    // four, they are 4 - 1 = 3 and 12 - 9 = 3. For course 2, two places long and ending at 11,
    // they are 2 and 1.
    std::uint32_t cours, colonne, colonnes, largeur, resteLongueur, resteFin;
    std::int32_t debut, longueur;
    bool debutMarque, finMarquee;
    bool operator==(const Attendu&) const = default;
  };
  std::vector<Attendu> blocs;
  for (std::uint32_t rang = 1; rang <= Xi::NombreArticles(U::TableBlocsJour); ++rang) {
    Xi::AllerAuRang(U::TableBlocsJour, 1, rang);
    const U::TBlocJour& b = *U::TableBlocsJour;
    EXPECT_EQ(b.Genre, 1);
    // A course without a subject has no colour to take, and its block is expected white.
    EXPECT_EQ(b.Couleur, 0xFFFFFFu);
    blocs.push_back({b.Cours, b.Colonne, b.Colonnes, b.Largeur, b.ResteLongueur, b.ResteFin,
                     b.Debut, b.Longueur, b.DebutMarque, b.FinMarquee});
  }
  // 8h-9h and 8h-10h start together: the second start is not marked; 8h-10h
  // ends where 10h-12h starts, 8h-9h where 9h-11h does: neither end is
  // marked; 10h-12h ends with its group, whose end is marked.
  EXPECT_EQ(blocs, (std::vector<Attendu>{{6, 1, 2, 1, 3, 3, d + 8, 1, true, false},
                                          {1, 2, 2, 1, 2, 2, d + 8, 2, false, false},
                                          {2, 1, 2, 1, 2, 1, d + 9, 2, true, true},
                                          {3, 2, 2, 1, 2, 0, d + 10, 2, true, true}}));
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// CollecterCoursDuJour does in one call what the previous test did step by step, starting from the
// courses stored for the printed resource. The courses of another day, of another teacher or
// without a place are there to be left out.
TEST(WinPrUtlBlocs, TheDayOfATeacherGathersItsPlacedCoursesIntoGroups) {
  PageBlocs p;
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> dupont{{U::GenreProfesseur, p.Dupont}};
  const std::uint32_t a = p.Cours(p.Francais, 2, AB, dupont, P + 8);
  const std::uint32_t b = p.Cours(p.Maths, 2, AB, dupont, P + 9);
  p.Cours(p.Maths, 2, AB, dupont, 2 * P + 3);                // another day
  p.Cours(p.Maths, 2, AB, dupont);                           // not placed
  p.Cours(p.Maths, 2, AB, {{U::GenreProfesseur, p.Martin}}, P + 8);  // another teacher
  const std::uint32_t pere = p.Cours(p.Maths, 4, AB, dupont, P + 14);
  // The place of a child course is counted from the start of its parent, so 2 here means P + 14 +
  // 2 = P + 16 on the week.
  const std::uint32_t fils = p.Cours(p.Maths, 1, AB, dupont, 2);
  // Once the parent has a child, the child is printed and the parent is not. The second group
  // therefore holds one place, not the parent's four.
  EcoleGrilles::Filiation(pere, {{fils, 2}});
  U::GenreImprime = U::GenreProfesseur;
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  ASSERT_TRUE(U::CollecterCoursDuJour(1));
  EXPECT_EQ(Groupes(), (std::vector<Groupe>{{P + 8, 3, {a, b}}, {P + 16, 1, {fils}}}));
  EXPECT_FALSE(U::CollecterCoursDuJour(4));
  // The table of the day's courses serves the grouping and is released before the function
  // returns, also on a day without courses. Code that needs the courses afterwards has to read
  // them from the groups.
  EXPECT_EQ(U::TableCoursDuJour, nullptr);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The quarterly school, 6A printed: a course of Dupont and 6A on day 1,
// whose weeks, potential weeks, week kind, calendar and link weeks each
// case changes.
struct PagePeriodes : periodes::Trimestres {
  // The base class fills the school first, this member then sets the state of the page, and the
  // body of the constructor runs last. The resource chosen there is thus not overwritten by the
  // general set-up.
  EtatPageBlocs etat;
  std::uint32_t cours = 0;
  PagePeriodes() {
    cours = Cours(Francais, 2, AB, {{U::GenreProfesseur, Dupont}, {U::GenreClasse, c6A}}, P + 8);
    U::GenreImprime = U::GenreClasse;
    U::RessourceImprimee = static_cast<std::int32_t>(c6A);
  }
  struct Semaines {
    // The defaults are the whole year, so a case names just the fields it restricts. Designated
    // initialisers must follow the order of declaration, and moving a field here would stop the
    // table of cases from compiling.
    TypeDomaineHebdomadaire cours = AnneeEntiere, lien = AnneeEntiere, potentiel = AnneeEntiere;
    std::uint8_t semaine = AB;
    std::uint32_t calendrier = 0;
  };
  // All the fields are written for each case, including those left at their default, so nothing
  // remains from the case before. The course and its link are separate records, each to be
  // reached, changed and stored.
  void Donner(const Semaines& s) const {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    TCours& c = *WinCours::Unite().Tampon();
    c.DomaineCours = s.cours;
    c.DomainePotentiel = s.potentiel;
    c.Periode = s.semaine;
    c.Calendrier = s.calendrier;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    namespace R = WinRelationCoursRessource;
    // The link changed is that of the class, because 6A is the printed resource. The weeks of the
    // teacher's link stay as they were created.
    ASSERT_TRUE(R::AllerALaRelationDuCours(cours, U::GenreClasse, c6A));
    R::Unite().Tampon()->DomaineRelation = s.lien;
    ASSERT_TRUE(Xi::Modifier(R::Unite().Handle()));
  }
  // The store of 6A's periods, its period of rank 1 current.
  void PeriodesDe6A() const {
    // The store of periods is created anew and then filled for 6A. At least two periods are
    // required, since with a single one the choice between the whole year and one period would
    // test nothing.
    ASSERT_TRUE(WinClasse::AllerALaClasse(c6A));
    U::CreerPeriodesImprimees();
    U::RemplirPeriodesImprimees(U::GenreClasse, c6A);
    ASSERT_GE(U::NombrePeriodesImprimees(), 2u);
    ASSERT_TRUE(U::AllerALaPeriodeImprimee(1));
  }
  // The ranks are tried from 1 until one does not exist, and 0 means that the period is not
  // stored. The search moves the current period, so a caller that needs a particular one has to
  // select it again afterwards.
  static std::int32_t RangDe(std::uint32_t periode) {
    for (std::int32_t rang = 1; U::AllerALaPeriodeImprimee(rang); ++rang)
      if (U::TablePeriodesImprimees->Periode == periode) return rang;
    return 0;
  }
};

// At this level Semaines is this function, which builds a set from week numbers. Inside
// PagePeriodes the same name is the structure of a case.
TypeDomaineHebdomadaire Semaines(std::initializer_list<int> l) {
  TypeDomaineHebdomadaire d{};
  for (int s : l) d.Inclure(s);
  return d;
}

// One course is rewritten for each case and offered to AjouterCoursDuJour under a given state of
// the page. The course never moves, so it is its weeks, its calendar and the state that decide.
TEST(WinPrUtlBlocs, TheWeeksOfACourseDecideWhetherItIsOnThePage) {
  PagePeriodes p;
  ASSERT_EQ(p.trimestres.size(), 3u);
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire t1 = WinPeriode::DomaineDeLaPeriode(p.trimestres[0]);
  const TypeDomaineHebdomadaire t3 = WinPeriode::DomaineDeLaPeriode(p.trimestres[2]);
  const TypeDomaineHebdomadaire debut = TypeDomaineHebdomadaire::Intervalle(1, 10);
  // The whole year less the first term: a set that covers the other periods and misses the one
  // printed by the cases that use it.
  TypeDomaineHebdomadaire sansT1 = AnneeEntiere;
  for (int s = 1; s <= 52; ++s)
    if (t1.Contient(s)) sansT1.Exclure(s);
  TypeDomaineHebdomadaire sansUneSemaineDeT3 = AnneeEntiere;
  // The weeks are walked from the last one back, and the loop stops after one removal. A single
  // missing week is the smallest gap that must make a course fail the test on the whole year.
  for (int s = 52; s >= 1; --s)
    if (t3.Contient(s)) {
      sansUneSemaineDeT3.Exclure(s);
      break;
    }
  using S = PagePeriodes::Semaines;
  // The helpers return functions that set the state later, in the loop, after the page has been
  // cleared of the previous case. The week is captured by value because the parameter no longer
  // exists when the function runs.
  const auto actualisee = [](int semaine) {
    return [semaine] {
      U::SemaineActualisee = true;
      periodes::Trimestres::Montrer(Semaines({semaine}), 0);
    };
  };
  const auto absences = [](bool option, bool dansPlanning, int semaine) {
    return [=] {
      U::Services.GroupeTravailAbsences = [] { return true; };
      // The option exists through the presence of this service. When it is not set, the course is
      // kept whatever its weeks.
      if (option) U::Services.CoursDuPlanningAbsences = [=](std::uint32_t) { return dansPlanning; };
      U::Services.SemainesPlanningAbsences = [=](TypeDomaineHebdomadaire& s) {
        s = Semaines({semaine});
        return true;
      };
      // The weeks shown are chosen outside weeks 1 to 10 of the course. The course kept in week 5
      // therefore proves that the weeks of the planning are compared, and not those shown.
      periodes::Trimestres::Montrer(TypeDomaineHebdomadaire::Intervalle(30, 40), 0);
    };
  };
  // This stored period asks for inclusion: weeks 1 to 20 lie within a whole year of potential
  // weeks, but not within weeks 1 to 10, although the two overlap.
  const auto unePeriode = [] { periodes::PeriodeDe(TypeDomaineHebdomadaire::Intervalle(1, 20)); };
  // Here the period is the one shown, and two conditions hold together: the course's calendar must
  // contain it, and the course's potential weeks must meet it.
  const auto premierTrimestre = [&] {
    U::TypeImpression = 3;
    periodes::Trimestres::Montrer(t1, p.trimestres[0]);
    ASSERT_TRUE(WinClasse::AllerALaClasse(p.c6A));
    U::CreerPeriodesImprimees();
    U::RemplirPeriodesImprimees(U::GenreClasse, p.c6A);
  };
  const auto annee = [&](std::uint8_t impression, bool entiere, bool parPeriode) {
    // The three choices are captured by value because they are parameters of the outer function,
    // gone when this one runs. The page is captured by reference and lives until the end of the
    // test.
    return [&, impression, entiere, parPeriode] {
      U::TypeImpression = impression;
      U::AnneeEntiere = entiere;
      U::ParPeriode = parPeriode;
      p.PeriodesDe6A();
      U::PeriodeImprimee = PagePeriodes::RangDe(p.trimestres[0]);
      // RangDe has just left the first term current. Going back to rank 1 separates the current
      // period from the page's own, which is given by PeriodeImprimee.
      ASSERT_TRUE(U::AllerALaPeriodeImprimee(1));
    };
  };
  struct Cas {
    const char* nom;
    std::function<void()> etat;
    S semaines;
    bool garde;
  };
  // The cases go in pairs that change one thing, so a failure points to one condition. For a whole
  // year, a course of weeks 1 to 10 is refused and one over the base's year kept. For week A, the
  // course, its potential weeks and the class's link must each cover the week-A weeks of every
  // period, and one case breaks the potential weeks, another the link. With neither the whole year
  // nor a period asked for, nothing is filtered.
  const Cas cas[] = {
      {"actualised week among the course's weeks", actualisee(3), {.cours = debut}, true},
      {"actualised week outside them", actualisee(20), {.cours = debut}, false},
      {"absences group, planning courses only, the planning's weeks meet the course's",
       absences(true, true, 5), {.cours = debut}, true},
      {"absences group, planning courses only, the planning's weeks outside",
       absences(true, true, 30), {.cours = debut}, false},
      {"absences group, planning courses only, a course outside the planning",
       absences(true, false, 5), {.cours = debut}, false},
      {"absences group without its option keeps every course", absences(false, false, 30),
       {.cours = debut}, true},
      {"one stored period within the potential weeks", unePeriode, {}, true},
      {"one stored period beyond the potential weeks", unePeriode, {.potentiel = debut}, false},
      {"one period shown, in the course's calendar, meeting its potential weeks",
       premierTrimestre, {.calendrier = p.calendrier}, true},
      {"one period shown, the potential weeks outside it", premierTrimestre,
       {.potentiel = t3, .calendrier = p.calendrier}, false},
      {"one period shown, not in the course's calendar", premierTrimestre,
       {.calendrier = p.semestriel}, false},
      {"planning of the year, whole year only, a link over the year", annee(3, true, false),
       {.calendrier = p.calendrier}, true},
      {"planning of the year, whole year only, a link over some weeks", annee(3, true, false),
       {.lien = debut, .calendrier = p.calendrier}, false},
      {"planning by period, the page's period in the course's calendar and weeks",
       annee(3, false, true), {.calendrier = p.calendrier}, true},
      {"planning by period, the page's period beyond the potential weeks",
       annee(3, false, true), {.potentiel = sansT1, .calendrier = p.calendrier}, false},
      {"planning by period, the page's period not in the course's calendar",
       annee(3, false, true), {.calendrier = p.semestriel}, false},
      {"planning of the year otherwise keeps the course", annee(3, false, false),
       {.lien = debut, .potentiel = sansT1}, true},
      {"timetable of the year, every week over the base's year", annee(0, true, false),
       {.cours = base.SemainesAnnee}, true},
      {"timetable of the year, every week over fewer weeks", annee(0, true, false),
       {.cours = debut}, false},
      {"timetable of the year, week A over every period",
       annee(0, true, false), {.cours = base.SemainesQ1, .lien = base.SemainesQ1, .semaine = A},
       true},
      {"timetable of the year, week A missing a week of a period", annee(0, true, false),
       {.cours = base.SemainesQ1, .potentiel = sansUneSemaineDeT3, .semaine = A}, false},
      {"timetable of the year, the class in part of the week-A weeks", annee(0, true, false),
       {.cours = base.SemainesQ1, .lien = debut, .semaine = A}, false},
      {"timetable by period, the page's period within the potential weeks",
       annee(0, false, true), {.calendrier = p.calendrier}, true},
      {"timetable by period, the page's period beyond them", annee(0, false, true),
       {.potentiel = sansT1, .calendrier = p.calendrier}, false},
      {"timetable of the year otherwise keeps the course", annee(0, false, false),
       {.cours = debut, .lien = debut, .potentiel = sansT1}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The course is written before the state is set, so the state's functions find the weeks of
    // the case already stored.
    p.Donner(c.semaines);
    c.etat();
    // Setting the state may have moved the current class, and the printed one is selected again
    // before the course is judged.
    ASSERT_TRUE(WinClasse::AllerALaClasse(p.c6A));
    U::CreerCoursDuJour();
    EXPECT_EQ(U::AjouterCoursDuJour(p.cours, 1), c.garde);
    // The next case starts from the whole year shown, nothing else chosen.
    EtatPageBlocs::RemettreChoix();
    periodes::Trimestres::Montrer(AnneeEntiere, p.annee);
  }
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The courses of each group of the current day, in the groups' order.
std::vector<std::vector<std::uint32_t>> CoursDesGroupes() {
  std::vector<std::vector<std::uint32_t>> r;
  // Starts and lengths are dropped, as the tests that use this list check which courses are shown
  // and not where.
  for (const Groupe& g : Groupes()) r.push_back(g.cours);
  return r;
}

// The four courses lie apart on the day, two places long at 2, 6, 10 and 14, so each one kept
// forms its own group and the list of groups reads as the list of courses shown.
TEST(WinPrUtlBlocs, APageShowsTheCoursesOfTheResourcesItsGridShows) {
  PageBlocs p;
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Curie";
  e.Prenom = "Eve";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t eve = WinEleve::Unite().NumeroCourant();
  // The student is linked to the class and to one of its two halves. The course of the other half
  // must then be missing from his page.
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(p.c6A, eve, U::GenreClasse));
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(p.g1, eve, U::GenrePartie));
  // One course each for 6A, its halves G1 and G2, and 5B, apart on day 1.
  const std::uint32_t classe = p.Cours(p.Francais, 2, AB, {{U::GenreClasse, p.c6A}}, P + 2);
  const std::uint32_t demi1 = p.Cours(p.Maths, 2, AB, {{U::GenrePartie, p.g1}}, P + 6);
  const std::uint32_t demi2 = p.Cours(p.Maths, 2, AB, {{U::GenrePartie, p.g2}}, P + 10);
  // This course belongs to another class and appears in no expected list, so it reveals a page
  // that takes in too much.
  p.Cours(p.Maths, 2, AB, {{U::GenreClasse, p.c5B}}, P + 14);
  using V = std::vector<std::vector<std::uint32_t>>;
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    std::uint32_t ressource, eleve;
    bool montres;  // the grids show a class's parts, a part's class
    V groupes;
  };
  // The student's page shows his half although the grids are set to hide the parts of a class: his
  // own links decide, not the display setting. For a class or a part, the same setting adds or
  // removes the related courses.
  const Cas cas[] = {
      {"a student: his class and his half", U::GenreClasse, p.c6A, eve, false,
       {{classe}, {demi1}}},
      {"a class with its parts", U::GenreClasse, p.c6A, 0, true, {{classe}, {demi1}, {demi2}}},
      {"a class alone", U::GenreClasse, p.c6A, 0, false, {{classe}}},
      {"a part with its class", U::GenrePartie, p.g1, 0, true, {{classe}, {demi1}}},
      {"a part alone", U::GenrePartie, p.g1, 0, false, {{demi1}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::GenreImprime = c.genre;
    U::RessourceImprimee = static_cast<std::int32_t>(c.ressource);
    // Zero means that no student is printed, and the page is then that of the resource alone.
    U::EleveImprime = static_cast<std::int32_t>(c.eleve);
    WinGrill::AfficherPartiesDansClasses = WinGrill::AfficherClassesDansParties = c.montres;
    ASSERT_TRUE(U::CollecterCoursDuJour(1));
    EXPECT_EQ(CoursDesGroupes(), c.groupes);
  }
}

// The same day is collected under changing conditions: without the actualised week, with it, with
// a holiday in it, and with the holiday in another week. The courses stored for Dupont do not
// change, so each difference comes from the condition just altered.
TEST(WinPrUtlBlocs, TheActualisedWeekAddsTheCoursesTakenOverAndLeavesHolidaysOut) {
  PageBlocs p;
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> dupont{{U::GenreProfesseur, p.Dupont}};
  const std::uint32_t lundi = p.Cours(p.Francais, 2, AB, dupont, P + 2);
  const std::uint32_t mardi = p.Cours(p.Francais, 2, AB, dupont, 2 * P + 2);
  // Martin's course that Dupont takes over on day 1 of the chosen week.
  const std::uint32_t remplace =
      p.Cours(p.Maths, 2, AB, {{U::GenreProfesseur, p.Martin}}, P + 8);
  U::GenreImprime = U::GenreProfesseur;
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  // The service answers for one teacher and one day, and gives an empty list otherwise. Adding its
  // courses to any other day would go unnoticed if it answered without looking at its arguments.
  U::Services.CoursActualisesDuJour = [&](std::uint8_t genre, std::uint32_t ressource,
                                          std::int32_t jour) {
    return genre == U::GenreProfesseur && ressource == p.Dupont && jour == 1
               ? std::vector<std::uint32_t>{remplace}
               : std::vector<std::uint32_t>{};
  };
  // The selected weeks are shared with the rest of the program, so they are kept here and put back
  // at the end of the test.
  const TypeDomaineHebdomadaire affichees = WinDomaine::SemainesSelectionnees;
  WinDomaine::SemainesSelectionnees = Semaines({3});
  ASSERT_TRUE(U::CollecterCoursDuJour(1));
  EXPECT_EQ(CoursDesGroupes(), (std::vector<std::vector<std::uint32_t>>{{lundi}}))
      << "outside the actualised week, only his own";
  U::SemaineActualisee = true;
  ASSERT_TRUE(U::CollecterCoursDuJour(1));
  EXPECT_EQ(CoursDesGroupes(), (std::vector<std::vector<std::uint32_t>>{{lundi}, {remplace}}));
  // Day 1 of week 3 a public holiday: nothing that day, the next day kept.
  const TDateTime jour1 =
      std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) + 2 * 7 + 1;
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(jour1, jour1));
  // The holiday removes the course taken over as well as his own, and a day left empty returns
  // false.
  EXPECT_FALSE(U::CollecterCoursDuJour(1));
  ASSERT_TRUE(U::CollecterCoursDuJour(2));
  EXPECT_EQ(CoursDesGroupes(), (std::vector<std::vector<std::uint32_t>>{{mardi}}));
  // The holiday of another week leaves the day alone.
  WinDomaine::SemainesSelectionnees = Semaines({4});
  // Week 4 is now selected, and the holiday stored for week 3 must no longer count.
  EXPECT_TRUE(U::CollecterCoursDuJour(1));
  WinDomaine::SemainesSelectionnees = affichees;
}

// Both functions widen the range passed to them by reference, day after day. They must be called
// with the same variables, starting from 0, to obtain the range of the whole week.
TEST(WinPrUtlBlocs, TheDaysAndPlacesWithCourses) {
  PageBlocs p;
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> dupont{{U::GenreProfesseur, p.Dupont}};
  p.Cours(p.Francais, 2, AB, dupont, P + 6);
  p.Cours(p.Francais, 3, AB, dupont, P + 12);
  p.Cours(p.Francais, 2, AB, dupont, 3 * P + 4);
  U::GenreImprime = U::GenreProfesseur;
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  std::int32_t premier = 0, dernier = 0;
  std::vector<bool> jours;
  for (std::int32_t jour = 0; jour < 5; ++jour)
    jours.push_back(U::JoursAvecCours(premier, dernier, jour));
  EXPECT_EQ(jours, (std::vector<bool>{false, true, false, true, false}));
  // The days are asked for from 0 but returned from 1: the courses on days 1 and 3 give a range of
  // 2 to 4. The 0 given at the start can thus mean that no day has been found.
  EXPECT_EQ(premier, 2);
  EXPECT_EQ(dernier, 4);
  std::int32_t premiere = 0, fin = 0;
  EXPECT_FALSE(U::PlacesAvecCours(premiere, fin, 0));
  EXPECT_EQ(fin, 0);
  ASSERT_TRUE(U::PlacesAvecCours(premiere, fin, 1));
  EXPECT_EQ(premiere, 6);
  // The end is one past the last place: the second course starts at 12 and takes 3 places, so 15.
  EXPECT_EQ(fin, 15);
  ASSERT_TRUE(U::PlacesAvecCours(premiere, fin, 3));
  // Day 3 has a course from 4 to 6. The start moves back from 6 to 4, and the end keeps the 15 of
  // day 1.
  EXPECT_EQ(premiere, 4);
  EXPECT_EQ(fin, 15);
}

// Unlike the blocks of a timetable, those of a planning are not set side by side in lanes.
// Overlapping courses each receive the rectangle of the whole group.
TEST(WinPrUtlBlocs, APlanningBlockKeepsItsGroupAndTakesTheWholeRow) {
  PageBlocs p;
  U::GaucheGrille = 100;
  U::HautGrille = 50;
  U::LargeurCase = 10;
  U::HauteurCase = 40;
  U::Disposition = 1;
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> dupont{{U::GenreProfesseur, p.Dupont}};
  const std::uint32_t a = p.Cours(p.Francais, 2, A, dupont, P + 8);
  const std::uint32_t b = p.Cours(p.Maths, 2, AB, dupont, P + 9);
  const std::uint32_t seul = p.Cours(p.Maths, 2, B, dupont, P + 14);
  // Dupont's link teaches French in the maths course: the planning writes it.
  namespace R = WinRelationCoursRessource;
  ASSERT_TRUE(R::AllerALaRelationDuCours(b, U::GenreProfesseur, p.Dupont));
  // The subject is changed on the teacher's link and not on the course, so the expected block of a
  // maths course carries French.
  R::Unite().Tampon()->Matiere = p.Francais;
  ASSERT_TRUE(Xi::Modifier(R::Unite().Handle()));
  U::GenreImprime = U::GenreProfesseur;
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  ASSERT_TRUE(U::CollecterCoursDuJour(1));
  struct Attendu {
    // In a planning block these two fields hold the length and the start of the group, not the
    // remainders kept for the blocks of a day. For the first group they are 3 and P + 8 in both
    // blocks.
    std::uint32_t cours, matiere, resteLongueur, resteFin;
    std::int32_t debut, longueur;
    bool debutMarque, finMarquee;
    std::int32_t x1, x2, y1, y2;
    bool operator==(const Attendu&) const = default;
  };
  std::vector<Attendu> blocs;
  for (std::uint32_t rang = 1; rang <= 2; ++rang) {
    ASSERT_TRUE(Xi::AllerAuRang(U::TableGroupesCours, 0, rang));
    // The table of blocks is created again for each group, after that group has been made current,
    // so it holds the blocks of one group at a time.
    U::CreerBlocsPlanning();
    U::ConstruireBlocsPlanning();
    for (std::uint32_t i = 1; i <= Xi::NombreArticles(U::TableBlocsPlanning); ++i) {
      ASSERT_TRUE(Xi::AllerAuRang(U::TableBlocsPlanning, 1, i));
      const U::TBlocJour& k = *U::TableBlocsPlanning;
      Attendu e{k.Cours, k.Matiere, k.ResteLongueur, k.ResteFin, k.Debut, k.Longueur,
                k.DebutMarque, k.FinMarquee, 0, 0, 0, 0};
      // The rectangle is computed from the current block, before the loop moves on. For the first
      // group it runs from 100 + 8 × 10 = 180 to 100 + 11 × 10 = 210, the extent of both courses
      // together.
      ASSERT_TRUE(U::CoordonneesBlocPlanning(e.x1, e.x2, e.y1, e.y2));
      blocs.push_back(e);
    }
  }
  // Index 1 puts week A before every week; both blocks of the group of
  // 8h-11h cover it and the whole row; the week-B course alone the lower half.
  EXPECT_EQ(blocs, (std::vector<Attendu>{
                       {a, p.Francais, 3, P + 8, P + 8, 2, false, true, 180, 210, 90, 130},
                       {b, p.Francais, 3, P + 8, P + 9, 2, false, true, 180, 210, 90, 130},
                       {seul, p.Maths, 2, P + 14, P + 14, 2, false, true, 240, 260, 110, 130}}));
}

// The day is collected once, before a period is chosen. The groups therefore keep both courses,
// and the choice by period is made each time the blocks are built.
TEST(WinPrUtlBlocs, APrintPeriodByPeriodLeavesOutTheBlocksOfOtherWeeks) {
  PageBlocs p;
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> dupont{{U::GenreProfesseur, p.Dupont}};
  const std::uint32_t a = p.Cours(p.Francais, 2, AB, dupont, P + 8);
  const std::uint32_t b = p.Cours(p.Maths, 2, AB, dupont, P + 9);
  ASSERT_TRUE(WinCours::AllerAuCours(b));
  // Weeks 30 to 40 are stored before the collection and miss the first period below while meeting
  // the second.
  WinCours::Unite().Tampon()->DomaineCours = TypeDomaineHebdomadaire::Intervalle(30, 40);
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  U::GenreImprime = U::GenreProfesseur;
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  ASSERT_TRUE(U::CollecterCoursDuJour(1));
  const auto blocs = [] {
    // The blocks are rebuilt from the first group at each call, in a new table, so the three
    // results do not depend on each other.
    Xi::AllerAuRang(U::TableGroupesCours, 0, 1);
    U::CreerBlocsJour();
    U::ConstruireBlocsDuGroupe();
    std::vector<std::uint32_t> r;
    for (std::uint32_t i = 1; i <= Xi::NombreArticles(U::TableBlocsJour); ++i) {
      Xi::AllerAuRang(U::TableBlocsJour, 1, i);
      r.push_back(U::TableBlocsJour->Cours);
    }
    return r;
  };
  EXPECT_EQ(blocs(), (std::vector<std::uint32_t>{a, b})) << "no period: every block";
  periodes::PeriodeDe(TypeDomaineHebdomadaire::Intervalle(1, 20));
  EXPECT_EQ(blocs(), (std::vector<std::uint32_t>{a}));
  periodes::PeriodeDe(TypeDomaineHebdomadaire::Intervalle(35, 52));
  // Weeks 35 to 52 and the course's 30 to 40 share 35 to 40. A partial overlap is enough to keep
  // the block, whereas the period 1 to 20 shares no week with it.
  EXPECT_EQ(blocs(), (std::vector<std::uint32_t>{a, b}));
}

}  // namespace
}  // namespace zem::tests
