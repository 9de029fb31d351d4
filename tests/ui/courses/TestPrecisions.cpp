// What goes with a resource in a course: exclusions of groups, classes and
// parts by teacher occurrence, room inclusions, the single teacher that
// takes everything, the alternation that repeats the week kind.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "store/Xi.h"
#include "ui/courses/WinPreci.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

using V = std::vector<std::uint32_t>;

struct EcolePrecisions : EcoleGrilles {
  // The precision (the teacher's link, genre, resource) in the course.
  void Preciser(std::uint32_t cours, std::uint32_t professeur, std::uint8_t genre,
                std::uint32_t ressource) {
    ASSERT_TRUE(L::AllerALaRelation(L::Professeur, professeur, cours));
    const std::uint32_t lien = L::Unite().NumeroCourant();
    ASSERT_TRUE(WinPrecision::CreerPrecision(lien, cours, professeur, ressource, genre));
    ASSERT_TRUE(WinPrecision::ModifierNbRessourcesPrecisionCourante(1));
  }
  TListesRessources Demander(std::uint8_t info, std::uint32_t cours, std::uint8_t genre,
                             std::uint32_t ressource) {
    TListesRessources r;
    WinPreci::RessourcesAssociees(info, cours, ressource, genre, AnneeEntiere, r);
    return r;
  }
};

TEST(Precisions, ExclusionsCountOnlyWithSeveralTeachers) {
  EcolePrecisions e;
  // One teacher, two classes, an exclusion: the teacher has both.
  const std::uint32_t seul = e.Cours(e.Francais, 2, AB,
                                     {{L::Professeur, e.Dupont}, {L::Classe, e.c6A}, {L::Classe, e.c5B}});
  e.Preciser(seul, e.Dupont, L::Classe, e.c5B);
  TListesRessources r = e.Demander(tiaClasses, seul, L::Professeur, e.Dupont);
  EXPECT_EQ(r.Ressources[L::Classe], (V{e.c6A, e.c5B}));
  EXPECT_FALSE(r.Precise);
  // Two teachers, Dupont excluded from 5B: Dupont has 6A, Martin both, and
  // 5B is Martin's alone.
  const std::uint32_t deux = e.Cours(e.Maths, 2, AB,
                                     {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                      {L::Classe, e.c6A}, {L::Classe, e.c5B}});
  e.Preciser(deux, e.Dupont, L::Classe, e.c5B);
  r = e.Demander(tiaClasses, deux, L::Professeur, e.Dupont);
  EXPECT_EQ(r.Ressources[L::Classe], V{e.c6A});
  EXPECT_TRUE(r.Precise);
  EXPECT_EQ(e.Demander(tiaClasses, deux, L::Professeur, e.Martin).Ressources[L::Classe],
            (V{e.c6A, e.c5B}));
  EXPECT_EQ(e.Demander(tiaProfesseurs, deux, L::Classe, e.c5B).Ressources[L::Professeur],
            V{e.Martin});
  EXPECT_EQ(e.Demander(tiaProfesseurs, deux, L::Classe, e.c6A).Ressources[L::Professeur],
            (V{e.Dupont, e.Martin}));
  EXPECT_TRUE(WinPreci::CoursAvecPrecisions(deux));
}

TEST(Precisions, ARoomPrecisionIncludesAndLeavesTheOthersWithout) {
  EcolePrecisions e;
  const std::uint32_t c = e.Cours(e.Maths, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                   {L::Salle, e.s101}, {L::Salle, e.s102}});
  // Without a precision both teachers have both rooms.
  EXPECT_EQ(e.Demander(tiaSalles, c, L::Professeur, e.Martin).Ressources[L::Salle],
            (V{e.s101, e.s102}));
  EXPECT_FALSE(WinPreci::CoursAvecPrecisions(c));
  e.Preciser(c, e.Dupont, L::Salle, e.s101);
  TListesRessources r = e.Demander(tiaSalles, c, L::Professeur, e.Dupont);
  EXPECT_EQ(r.Ressources[L::Salle], V{e.s101});
  EXPECT_TRUE(r.Precise);
  EXPECT_TRUE(e.Demander(tiaSalles, c, L::Professeur, e.Martin).Ressources[L::Salle].empty());
  // From the room's side: S101 is Dupont's.
  EXPECT_EQ(e.Demander(tiaProfesseurs, c, L::Salle, e.s101).Ressources[L::Professeur], V{e.Dupont});
}

TEST(Precisions, WithoutPrecisionGroupsStandForTheirComponents) {
  EcolePrecisions e;
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.g1, L::PartieDeClasse));
  const std::uint32_t c = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Groupe, e.groupe},
                                   {L::PartieDeClasse, e.g1}, {L::Classe, e.c5B}});
  const TListesRessources r = e.Demander(tiaClasses, c, L::Professeur, e.Dupont);
  EXPECT_EQ(r.Ressources[L::Groupe], V{e.groupe});
  EXPECT_TRUE(r.Ressources[L::PartieDeClasse].empty());
  EXPECT_EQ(r.Ressources[L::Classe], V{e.c5B});
}

TEST(Precisions, ValuesOfTheCourseAndTheRepeatedWeekKind) {
  EcolePrecisions e;
  const std::uint32_t c = e.Cours(e.Francais, 2, SemaineA, {{L::Professeur, e.Dupont}, {L::Classe, e.c6A}});
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  ASSERT_NE(q1, 0u);
  ASSERT_TRUE(C::AllerAuCours(c));
  C::Unite().Tampon()->Alternance = q1;
  C::Unite().Tampon()->DomainePotentiel = AnneeEntiere;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  // Week A all year long: "Q1" says nothing more; in week B it does.
  EXPECT_TRUE(e.Demander(tiaAlternance, c, L::Classe, e.c6A).Alternances.empty());
  e.Periode(c, SemaineB);
  EXPECT_EQ(e.Demander(tiaAlternance, c, L::Classe, e.c6A).Alternances, V{q1});
  // A resource that is not in the course: no resource, the course's values.
  EXPECT_TRUE(e.Demander(tiaProfesseurs, c, L::Classe, e.c5B).Ressources[L::Professeur].empty());
  EXPECT_EQ(e.Demander(tiaMatiere, c, L::Classe, e.c5B).Matieres, V{e.Francais});
  EXPECT_EQ(WinPreci::MatiereAssociee(L::Professeur, c, e.Dupont, AnneeEntiere), e.Francais);
}

}  // namespace
}  // namespace zem::tests
