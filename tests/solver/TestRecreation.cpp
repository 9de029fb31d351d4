// Breaks, the grouping of the courses of the parts of a class and the
// weekly balance of a class: small schools → the value and reasons at each
// place and week.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BancRegles.h"

namespace zem {
namespace {

using namespace tests;

struct CasRecreation {
  std::string nom;
  int position;  // of the morning break; 0: none
  std::int32_t duree;
  bool avecInterClasse;
  std::uint8_t genre;
  std::vector<Attendu> attendus;
};

TEST(TContrainteRecreation, ACourseNeverRunsAcrossABreak) {
  const TRaisons r20 = R({20});
  const std::vector<CasRecreation> cas = {
      {"a course of 2 places of a class, break before place 3",
       3,
       2,
       true,
       GenreClasse,
       {{1, 1, 0}, {1, 2, Imp, r20}, {1, 3, 0}, {2, 12, Imp, r20}, {1, 42, Imp, r20}}},
      {"a course of 3 places: two starts hold both sides",
       3,
       3,
       true,
       GenrePartieDeClasse,
       {{1, 0, 0}, {1, 1, Imp, r20}, {1, 2, Imp, r20}, {1, 3, 0}}},
      {"a course of 1 place is never forbidden", 3, 1, true, GenreClasse, {{1, 2, 0}, {1, 3, 0}}},
      {"a course that need not respect the breaks", 3, 2, false, GenreClasse, {{1, 2, 0}}},
      {"a teacher's course: breaks are the classes'", 3, 2, true, GenreProfesseur, {{1, 2, 0}}},
      {"a break at position 0 has no effect", 0, 2, true, GenreClasse, {{1, 0, 0}, {1, 1, 0}}},
  };
  for (const CasRecreation& c : cas) {
    BancRegles b;
    b.m.Parametres.RecreationActive = {true, false};
    b.m.Parametres.PositionRecreation = {c.position, 7};
    const std::uint32_t cours =
        b.m.AjouterCours({.Duree = c.duree, .AvecInterClasse = c.avecInterClasse});
    b.m.AjouterLien(cours, c.genre, 1, Hebdo::Annee);
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier(c.attendus, c.nom);
  }
}

TEST(TContrainteRecreation, AParentIsForbiddenWhereOneOfItsChildrenWouldCrossTheBreak) {
  // A parent of 3 places whose child of 2 places sits at offset 1, and a
  // child of 1 place at offset 0; breaks before places 3 and 7.
  BancRegles b;
  b.m.Parametres.RecreationActive = {true, true};
  b.m.Parametres.PositionRecreation = {3, 7};
  const std::uint32_t p =
      b.m.AjouterCours({.Duree = 3, .Parente = CoursParent, .AvecInterClasse = true});
  const std::uint32_t f1 =
      b.m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = p, .Place = 1});
  const std::uint32_t f2 =
      b.m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = p, .Place = 0});
  b.m.AjouterLien(p, GenreClasse, 1, Hebdo::Annee);
  b.m.AjouterLien(f1, GenreClasse, 1, Hebdo::Annee);
  b.m.AjouterLien(f2, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  b.Evaluer(p);
  // The child covers the parent's start + 1 and + 2: across the break
  // before 3 from start 1, across the one before 7 from start 5.
  b.Verifier({{1, 0, 0}, {1, 1, Imp, R({20})}, {1, 2, 0}, {1, 5, Imp, R({20})}, {2, 4, 0}},
             "parent");
  // Relaxed, the rule does not run.
  b.Evaluer(p, ModeNormal, R({20}));
  b.Verifier({{1, 1, 0}}, "relaxed");
}

// Parts 1, 2 and 3 of class 1; a placed course of part 2 at place 25 (2
// places, weeks 1 and 2) and of part 3 at place 41.
struct EcoleParties {
  BancRegles b;
  std::uint32_t cours = 0;
  explicit EcoleParties(bool relationAvecLaPartie, bool relationInverse) {
    for (std::uint32_t p : {1u, 2u, 3u}) b.m.DefinirPartie(p, 1);
    if (relationAvecLaPartie) b.m.AjouterRelationParties(2, 1);
    if (relationInverse) b.m.AjouterRelationParties(1, 2);
    cours = b.m.AjouterCours({});
    b.m.AjouterLien(cours, GenrePartieDeClasse, 1, Hebdo::Annee);
    const std::uint32_t autre =
        b.m.AjouterCours({.Duree = 2, .Place = 25, .Etat = Pose, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(autre, GenrePartieDeClasse, 2, Hebdo::Annee);
    const std::uint32_t troisieme =
        b.m.AjouterCours({.Place = 41, .Etat = Impose, .DomaineCours = S({1})});
    b.m.AjouterLien(troisieme, GenrePartieDeClasse, 3, Hebdo::Annee);
    // Not placed: draws nothing.
    const std::uint32_t nonPlace = b.m.AjouterCours({.Place = 7, .Etat = NonPlace});
    b.m.AjouterLien(nonPlace, GenrePartieDeClasse, 2, Hebdo::Annee);
    b.Preparer();
  }
};

TEST(TContrainteRegroupementCoursDePartie, APartIsDrawnToThePlacesOfTheOtherParts) {
  {
    EcoleParties e(false, false);
    e.b.Evaluer(e.cours);
    // Half weight 1 at each place of the other parts' courses, no covering.
    e.b.Verifier(
        {{1, 24, 0}, {1, 25, 15}, {2, 26, 15}, {1, 27, 0}, {1, 41, 15}, {2, 41, 0}, {1, 7, 0}},
        "free parts");
    // Not in an evaluation only, nor at a single place.
    e.b.Evaluer(e.cours, ModeEvaluationSeule);
    e.b.Verifier({{1, 25, 0}}, "evaluation only");
  }
  {
    // A part in relation with this one (other part first) shares students.
    EcoleParties e(true, false);
    e.b.Evaluer(e.cours);
    e.b.Verifier({{1, 41, 15}}, "related part");
    EXPECT_TRUE(e.b.valeurs->EstSemainePossible(1, 27));
    // Its courses block the part instead.
    EXPECT_FALSE(e.b.valeurs->EstSemainePossible(1, 25));
  }
  {
    // A relation written the other way round does not stop the bonus.
    EcoleParties e(false, true);
    e.b.Evaluer(e.cours);
    EXPECT_FALSE(e.b.valeurs->EstSemainePossible(1, 25));
    EXPECT_EQ(e.b.valeurs->Valeur(1, 41), 15);
  }
}

TEST(TContrainteRepartitionSemaine, TheLessBusyWeeksGetABonus) {
  struct Cas {
    std::string nom;
    std::int32_t placesSemaine1;  // held by the class's placed courses in week 1
    TSemaines evaluees;
    std::int32_t bonusSemaine2;
  };
  for (const Cas& c : std::vector<Cas>{
           {"3 places more in week 1: week 2 gets 2 x 3 div 1", 3, S({1, 2}), 6},
           {"the bonus is capped at the places of a day", 12, S({1, 2}), 20},
           {"with one week evaluated, no bonus", 3, S({2}), 0},
       }) {
    BancRegles b;
    b.index = TIndexSemaines(c.evaluees);
    b.m.DefinirPartie(1, 1);
    const std::uint32_t cours = b.m.AjouterCours({});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    // The class's own course, placed in both weeks: the same in both.
    const std::uint32_t partout =
        b.m.AjouterCours({.Duree = 2, .Place = 0, .Etat = Pose, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(partout, GenreClasse, 1, Hebdo::Annee);
    for (std::int32_t reste = c.placesSemaine1, place = 10; reste > 0; place += 10) {
      const std::int32_t d = reste < 5 ? reste : 5;
      const std::uint32_t x =
          b.m.AjouterCours({.Duree = d, .Place = place, .Etat = Impose, .DomaineCours = S({1})});
      b.m.AjouterLien(x, GenreClasse, 1, Hebdo::Annee);
      reste -= d;
    }
    b.Preparer();
    b.Evaluer(cours);
    EXPECT_EQ(b.valeurs->Valeur(2, 49), c.bonusSemaine2) << c.nom;
    EXPECT_EQ(b.valeurs->Valeur(2, 5), c.bonusSemaine2) << c.nom;
    if (Hebdo::Contient(c.evaluees, 1)) {
      EXPECT_EQ(b.valeurs->Valeur(1, 49), 0) << c.nom;
    }
  }
}

TEST(TContrainteRepartitionSemaine, EachResourceAddsTheBonusOfTheWeeksAsTheyStandNow) {
  // A course of a class and a teacher: each of its resources adds the
  // bonus. A course of the class placed in week 2 between two evaluations
  // evens the weeks out, and the bonus goes.
  BancRegles b;
  b.index = TIndexSemaines(S({1, 2}));
  const std::uint32_t cours = b.m.AjouterCours({});
  b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
  const std::uint32_t semaine1 =
      b.m.AjouterCours({.Duree = 3, .Place = 10, .Etat = Impose, .DomaineCours = S({1})});
  b.m.AjouterLien(semaine1, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t semaine2 =
      b.m.AjouterCours({.Duree = 3, .Place = 20, .Etat = NonPlace, .DomaineCours = S({2})});
  b.m.AjouterLien(semaine2, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  b.Evaluer(cours);
  EXPECT_EQ(b.valeurs->Valeur(2, 49), 2 * 6);
  EXPECT_EQ(b.valeurs->Valeur(1, 49), 0);
  b.m.DefinirPlacementCours(semaine2, Impose, 20, SemaineAB, S({2}));
  b.Evaluer(cours);
  EXPECT_EQ(b.valeurs->Valeur(2, 49), 0);
  EXPECT_EQ(b.valeurs->Valeur(1, 49), 0);
  // Evaluated for week 1 alone in between, then for both again.
  b.m.DefinirPlacementCours(semaine2, NonPlace, 20, SemaineAB, S({2}));
  b.jeu->EvaluerCours(cours, S({1}), ModeNormal, *b.valeurs, 0, nullptr);
  b.Evaluer(cours);
  EXPECT_EQ(b.valeurs->Valeur(2, 49), 2 * 6);
}

TEST(TContrainteRepartitionSemaine, ThePlacedCourseItselfIsNotCounted) {
  // The evaluated course sits in week 1: without it both weeks weigh the same.
  BancRegles b;
  const std::uint32_t cours =
      b.m.AjouterCours({.Duree = 4, .Place = 30, .Etat = Pose, .DomaineCours = S({1})});
  b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  b.Evaluer(cours);
  EXPECT_EQ(b.valeurs->Valeur(1, 0), 0);
  EXPECT_EQ(b.valeurs->Valeur(2, 0), 0);
}

}  // namespace
}  // namespace zem
