// A teacher of several occurrences (several people under one name) is
// occupied by the most courses it holds at one place of the week, counted
// over the weeks shown; a teacher of one occurrence keeps the hours of its
// courses.

#include <gtest/gtest.h>

#include "CoursDeLEcoleDeTest.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace Occ = WinTauxOccupation;
using GR = TGenreRessource;

class CoursSimultanes : public CoursDeLEcoleDeTest {
 protected:
  // A course of Dupont placed at a place of the weeks.
  std::uint32_t CoursPlace(std::int32_t place, const TypeDomaineHebdomadaire& semaines) {
    const std::uint32_t cours = NouveauCours();
    Lier(cours, dupont_, OctetDe(GR::Professeur));
    EXPECT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::PlacerCoursCourant(WinCours::Pose, false, semaines, WinFrequence::SemaineAB, place);
    // The school has no calendar: the weeks the course stands on given as such.
    Fixer(cours, &TCours::DomaineCours, semaines);
    return cours;
  }
};

TEST_F(CoursSimultanes, ATeacherOfSeveralOccurrencesIsOccupiedByItsMostCoursesAtOnePlace) {
  WinDomaine::SemainesSelectionnees = Semaines(1, 52);
  CoursPlace(4, Semaines(1, 52));
  CoursPlace(4, Semaines(1, 52));
  CoursPlace(5, Semaines(1, 52));  // overlaps the two at place 5 (two places long)
  CoursPlace(30, Semaines(1, 10));
  CoursPlace(30, Semaines(11, 20));
  // One occurrence: the hours of its courses.
  const std::int32_t heures = Occ::OccupationRessource(GR::Professeur, dupont_);
  EXPECT_GT(heures, 3);
  struct Cas {
    TypeDomaineHebdomadaire semaines;
    std::uint32_t maximum;
  };
  for (const Cas& c : {Cas{Semaines(1, 52), 3u}, Cas{Semaines(15, 15), 3u},
                       Cas{Semaines(30, 40), 3u}, Cas{TypeDomaineHebdomadaire{}, 0u}})
    EXPECT_EQ(Occ::MaxCoursSimultanes(GR::Professeur, dupont_, c.semaines), c.maximum);
  // Three people under the name: the count, once the teacher is marked.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  WinProfesseur::Unite().Tampon()->NombreDOccurences = 3;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  WinMAJRessource::MarquerRessource(OctetDe(GR::Professeur), dupont_);
  EXPECT_EQ(Occ::OccupationRessource(GR::Professeur, dupont_), 3);
  EXPECT_EQ(Occ::MaxCoursSimultanes(GR::Professeur, 0, Semaines(1, 52)), 0u);
}

}  // namespace
}  // namespace zem::tests
