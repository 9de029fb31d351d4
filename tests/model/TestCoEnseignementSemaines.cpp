// A co-taught course whose weeks grow: its two teachers must follow it over
// every week it gains, or the course no longer meets the co-teaching rules
// (a teacher link over part of its weeks). The edit of a course's weeks
// carries the weeks gained and lost onto its links; the course's setter
// alone leaves the links where they were, which is what the course check
// then reports.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "CalendrierDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"

namespace zem::tests::coenseignement {
namespace {

namespace C = WinCours;
namespace L = WinRelationCoursRessource;
using D = TypeDomaineHebdomadaire;

class CoEnseignementSemaines : public SurEcoleDeTest {
 protected:
  // A course of two new teachers on weeks 1 to 20, both linked over them,
  // made co-taught; its number.
  std::uint32_t CoursCoEnseigne() {
    ++rang_;
    EXPECT_TRUE(C::CreerCours(C::Enseignement, WinMatiere::NumeroMatiereParDefaut(),
                                 WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t n = C::Unite().NumeroCourant();
    EXPECT_TRUE(C::ModifierDomainePotentielCoursCourant(Semaines(1, 20)));
    for (const char* nom : {"Martin", "Durand"}) {
      EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom + std::to_string(rang_), "A"));
      EXPECT_TRUE(L::CreerRelation(n, WinProfesseur::Unite().NumeroCourant(), L::Professeur,
                                   Semaines(1, 20)));
    }
    EXPECT_TRUE(C::AllerAuCours(n));
    EXPECT_TRUE(C::ModifierCoEnseignementCoursCourant(true));
    EXPECT_TRUE(C::EstCompatibleCoEnseignementCoursCourant(WinDomaine::AnneeComplete));
    return n;
  }
  int rang_ = 0;
};

TEST_F(CoEnseignementSemaines, ACourseGivenTheWholeYearKeepsItsCoTeachingOnlyWhenItsLinksFollow) {
  struct TCas {
    const char* Nom;
    std::function<void()> Changer;
    bool Compatible;
    D SemainesDesLiens;
  };
  const TCas cas[] = {
      {"the edit of its weeks: both teachers gain the weeks",
       [] { C::ChangerDomainePotentielCoursCourant(WinDomaine::AnneeComplete,
                                                   WinDomaine::AnneeComplete); },
       true, WinDomaine::AnneeComplete},
      {"its setter alone: both teachers left on weeks 1 to 20",
       [] { C::ModifierDomainePotentielCoursCourant(WinDomaine::AnneeComplete); }, false,
       Semaines(1, 20)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::uint32_t n = CoursCoEnseigne();
    ASSERT_TRUE(C::AllerAuCours(n));
    c.Changer();
    ASSERT_TRUE(C::AllerAuCours(n));
    EXPECT_EQ(C::Unite().Tampon()->DomainePotentiel, WinDomaine::AnneeComplete);
    EXPECT_EQ(C::EstCompatibleCoEnseignementCoursCourant(WinDomaine::AnneeComplete), c.Compatible);
    for (const std::uint32_t l : L::RelationsDuCours(n, L::Professeur))
      EXPECT_EQ(Article(L::Unite(), l).DomaineRelation, c.SemainesDesLiens) << l;
  }
}

}  // namespace
}  // namespace zem::tests::coenseignement
