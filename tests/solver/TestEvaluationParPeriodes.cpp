// The weeks that stand for the others when a course is evaluated at one
// place, or tested for a resource at its place: the evaluated weeks of the
// periods of its calendar that its weeks meet (its open weeks for the test
// of a resource), not only the evaluated weeks among those given. A course
// of weeks A is judged at its place in the weeks A and B that stand for its
// terms; a resource is tested for it in the term on display.

#include <gtest/gtest.h>

#include "BancRegles.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinParametresEvaluation.h"

namespace zem {
namespace {

using namespace tests;

constexpr std::uint32_t Calendrier = 4;

// Two terms, weeks 1 to 19 and 20 to 52, each standing for itself by its
// first week A and its first week B. The course, of weeks A all year, is
// placed at 5 with teacher 1, who may not teach at 5 in the weeks B of the
// first term. Teacher 2 is taken at 5 in the second term, teacher 3 in the
// first, by placed courses.
struct TrimestresEvalues : BancRegles {
  TSemaines Premier = 0;
  std::uint32_t Cours = 0;
  explicit TrimestresEvalues(TSemaines affichees = 0) {
    for (int w = 1; w <= 19; ++w) Premier |= Hebdo::Seule(w);
    const TSemaines second = Hebdo::Annee & ~Premier;
    index = TIndexSemaines(S({1, 2, 20, 21}));
    m.Periodes = {{Hebdo::Annee, {Calendrier, 0}, true},
                  {Premier, {Calendrier, 0}},
                  {second, {Calendrier, 0}}};
    Cours = m.AjouterCours({.Duree = 1,
                            .Periode = SemaineA,
                            .Place = 5,
                            .Etat = Pose,
                            .DomaineCours = m.SemainesFrequences[1],
                            .Calendrier = Calendrier,
                            .SemainesCourantes = affichees});
    m.AjouterLien(Cours, GenreProfesseur, 1, Hebdo::Annee);
    for (const auto& [professeur, semaines] : {std::pair{2u, second}, std::pair{3u, Premier}}) {
      const std::uint32_t autre = m.AjouterCours({.Duree = 1,
                                                  .Place = 5,
                                                  .Etat = Pose,
                                                  .DomaineCours = semaines,
                                                  .Calendrier = Calendrier});
      m.AjouterLien(autre, GenreProfesseur, professeur, Hebdo::Annee);
    }
    m.AjouterDisponibilite(
        {ArticleProfesseur, 1, IndisponibiliteDure, 5, 5, Premier & m.SemainesFrequences[2]});
    Preparer();
  }
};

TEST(EvaluationParPeriodes, OnePlaceIsJudgedInTheWeeksThatStandForTheCoursePeriods) {
  TrimestresEvalues t;
  const TSemaines siennes = t.m.DomaineCours[t.Cours];
  const auto verifier = [&](const char* nom) {
    // Week 2 stands for the weeks B of the first term: the teacher's
    // unavailability holds there; the other weeks are free.
    EXPECT_FALSE(t.valeurs->EstSemainePossible(2, 5)) << nom;
    EXPECT_NE(t.valeurs->Raisons(5, Hebdo::Seule(2)) & RaisonSeule(44), 0u) << nom;
    for (const int w : {1, 20, 21}) EXPECT_TRUE(t.valeurs->EstSemainePossible(w, 5)) << nom << w;
  };
  t.jeu->EvaluerCoursAPlace(t.Cours, siennes, 5, nullptr, 0, *t.valeurs);
  verifier("at a place");
  // The course held at its own place, as the violations are followed.
  t.jeu->EvaluerCoursCourantAPlace(t.Cours, Hebdo::Annee, *t.valeurs, 0);
  verifier("at its place");
  // Through the evaluation of the course at a place.
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = t.index.Semaines();
  TEvaluation evaluation(t.m, *t.jeu, *t.valeurs, parametres);
  evaluation.EvaluerPlace(t.Cours, 5, siennes);
  verifier("evaluation at a place");
}

TEST(EvaluationParPeriodes, AResourceIsTestedInTheWeeksThatStandForTheTermOnDisplay) {
  struct Cas {
    TSemaines affichees;
    std::uint32_t professeur;
    bool possible;
    TSemaines bloquees;
  };
  const TSemaines premier = TrimestresEvalues().Premier;
  for (const Cas& c : std::vector<Cas>{// The first term on display: teacher 2, taken
                                       // in the second, may take the course.
                                       {premier, 2, true, 0},
                                       {premier, 3, false, S({1})},
                                       // No term on display: the whole year.
                                       {0, 2, false, S({21})},
                                       {0, 3, false, S({1})},
                                       {0, 4, true, 0}}) {
    TrimestresEvalues t(c.affichees);
    TSemaines bloquees = 0;
    EXPECT_EQ(t.jeu->RessourcePossible(t.Cours, GenreProfesseur, c.professeur, bloquees,
                                       t.m.DomaineCours[t.Cours], 1, GenreProfesseur),
              c.possible)
        << c.affichees << " " << c.professeur;
    EXPECT_EQ(bloquees, c.bloquees) << c.affichees << " " << c.professeur;
  }
}

}  // namespace
}  // namespace zem
