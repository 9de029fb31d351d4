// How many courses the rules between two subjects of a class tie to a
// course: over each resource met from the course's class (the class, its
// parts, the groups holding them), the other courses whose subject a rule
// of the class pairs with the course's, a rule of two following days
// counting twice, a forbidden succession or no rule at all nothing, the
// first rule of the class met for two subjects deciding; the most over
// those resources. A course linked twice to one resource counts once; a
// class the course does not hold brings nothing.

#include <gtest/gtest.h>

#include <vector>

#include "BancRegles.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinParametresEvaluation.h"

namespace zem {
namespace {
namespace apparies {

using namespace tests;

constexpr std::uint32_t A = 1, B = 2, C = 3;
constexpr std::uint32_t Classe = 1, AutreClasse = 2, Groupe = 7;

struct TRegle {
  std::uint32_t Classe, Matiere1, Matiere2;
  std::uint8_t Genre;
};

// The course of A given to the class; of the class besides, one course of
// A and one of B; of the group holding the class and another class, two
// of A (the first linked twice to the group) and one of C; of the other
// class alone, one of A.
struct Apparies : BancRegles {
  std::uint32_t Cours = 0;
  explicit Apparies(const std::vector<TRegle>& regles) {
    m.AjouterComposanteGroupe(Groupe, GenreClasse, Classe);
    m.AjouterComposanteGroupe(Groupe, GenreClasse, AutreClasse);
    const auto cours = [&](std::uint32_t matiere, std::uint8_t genre, std::uint32_t ressource,
                           int liens = 1) {
      const std::uint32_t c = m.AjouterCours({.Duree = 1, .Matiere = matiere});
      for (int k = 0; k < liens; ++k) m.AjouterLien(c, genre, ressource, Hebdo::Annee);
      return c;
    };
    Cours = cours(A, GenreClasse, Classe);
    cours(A, GenreClasse, Classe);
    cours(B, GenreClasse, Classe);
    cours(A, GenreGroupe, Groupe, 2);
    cours(A, GenreGroupe, Groupe);
    cours(C, GenreGroupe, Groupe);
    cours(A, GenreClasse, AutreClasse);
    for (const TRegle& r : regles)
      m.AjouterContrainteMatiere(
          {.Classe = r.Classe, .Matiere1 = r.Matiere1, .Matiere2 = r.Matiere2, .Incompatibilite = r.Genre});
    Preparer();
  }
};

TEST(CoursApparies, EachResourceOfTheClassCountsTheCoursesItsRulesTie) {
  const struct {
    const char* Nom;
    std::vector<TRegle> Regles;
    std::int32_t Attendu;
  } exemples[] = {
      // The class: A twice; the group: A twice, its first course once.
      {"two following days, the first rule deciding",
       {{Classe, A, B, MatieresAucune}, {Classe, B, A, MatieresMemeJournee},
        {Classe, A, A, MatieresDeuxJours}},
       4},
      // The class: A and B once each; the group: A once each.
      {"the same day, either way round",
       {{Classe, B, A, MatieresMemeJournee}, {Classe, A, A, MatieresMemeDemiJournee}},
       2},
      // Only the group's course of C counts, twice.
      {"a forbidden succession counts nothing",
       {{Classe, C, A, MatieresDeuxJours}, {Classe, A, A, MatieresSuccessionInterdite}},
       2},
      {"no rule of the course's subject", {{Classe, B, C, MatieresDeuxJours}}, 0},
      {"a rule of another class", {{AutreClasse, A, A, MatieresDeuxJours}}, 0},
  };
  for (const auto& c : exemples) {
    Apparies a(c.Regles);
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = a.index.Semaines();
    const TEvaluation evaluation(a.m, *a.jeu, *a.valeurs, parametres);
    EXPECT_EQ(evaluation.CompterCoursApparies(a.Cours, a.index.Semaines()), c.Attendu) << c.Nom;
    // Asked again, the same count.
    EXPECT_EQ(evaluation.CompterCoursApparies(a.Cours, a.index.Semaines()), c.Attendu) << c.Nom;
  }
}

// The count is kept from one evaluation to the next: courses added to the
// class and the model indexed again, it is counted afresh.
TEST(CoursApparies, ACountKeptFollowsTheModelIndexedAgain) {
  Apparies a({{Classe, A, A, MatieresDeuxJours}});
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = a.index.Semaines();
  const TEvaluation evaluation(a.m, *a.jeu, *a.valeurs, parametres);
  EXPECT_EQ(evaluation.CompterCoursApparies(a.Cours, a.index.Semaines()), 4);
  for (int k = 0; k < 2; ++k)
    a.m.AjouterLien(a.m.AjouterCours({.Duree = 1, .Matiere = A}), GenreClasse, Classe,
                    Hebdo::Annee);
  a.m.Indexer();
  EXPECT_EQ(evaluation.CompterCoursApparies(a.Cours, a.index.Semaines()), 6);
}

}  // namespace apparies
}  // namespace
}  // namespace zem
