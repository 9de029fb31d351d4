// The overlap analyser and the displayed weeks of a calendar: a course
// counted on a room of several occurrences that lies in the displayed weeks
// of its calendar is one the callers asking for it never move, so that a
// room it fills stays over-booked.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/WinAnalyseSuperposition.h"

namespace zem {
namespace {

using namespace tests;

// Room 9 of three occurrences holds three courses at place 10, two locked
// and one placed (which may be split in some cases), each of its own
// teacher; course 1 wants the room there too, locked courses staying.
TEST(AnalyseurSuperposition, ACourseInTheDisplayedWeeksOfItsCalendarStaysInTheRoom) {
  const std::uint8_t masque =
      SuperpositionSemaineCourante | SuperpositionSurcharge | SuperpositionImpose;
  const std::uint8_t surcharge = SuperpositionImpose | SuperpositionSemaineCourante |
                                 SuperpositionSurcharge | SuperpositionGenant;
  const TSemaines semaines = S({1, 2});
  struct Cas {
    const char* nom;
    TSemaines affichees;  // the displayed weeks of the courses' calendar
    bool fractionnable;   // the placed course
    std::uint8_t genres;
    std::size_t genants;
  };
  for (const Cas& c : std::vector<Cas>{
           {"nothing displayed: the placed course is in the way", 0, false, SuperpositionGenant, 1},
           {"displayed in the weeks counted: it stays", S({2}), false, surcharge, 0},
           {"displayed in another of its weeks: it stays all the same", S({30}), false, surcharge,
            0},
           {"one that may be split is displayed only in the weeks counted", S({30}), true,
            SuperpositionGenant, 1}}) {
    TModelePlacement m = ModeleDeTest();
    m.DefinirOccurrences(GenreSalle, 9, 3);
    for (std::uint32_t i = 0; i < 3; ++i) {
      const std::uint32_t x = m.AjouterCours(
          {.Place = 10,
           .Etat = i < 2 ? std::uint8_t{Impose} : std::uint8_t{Pose},
           .DomaineCours = semaines | S({30}),
           .Fractionnable = c.fractionnable && i == 2,
           .SemainesCourantes = c.affichees});
      m.AjouterLien(x, GenreProfesseur, 10 + i, Hebdo::Annee);
      m.AjouterLien(x, GenreSalle, 9, semaines);
    }
    const std::uint32_t cours = m.AjouterCours({});
    m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterLien(cours, GenreSalle, 9, Hebdo::Annee);
    m.Indexer();
    TAnalyseurSuperposition a(m);
    EXPECT_EQ(a.Analyser(cours, {10, 1, SemaineAB, semaines}, masque), c.genres) << c.nom;
    EXPECT_EQ(a.CoursGenants().size(), c.genants) << c.nom;
  }
}

}  // namespace
}  // namespace zem
