// The bookkeeping of violations on the engine's model: contributions come
// and go, the measures, counts and violated weeks follow, what each course
// leaves violated without it, the questions of the relaxed evaluation, and
// a random run of moves whose incremental upkeep equals a full rebuild.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "solver/modele/Semaines.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/violations/WinGestionViolation.h"

namespace zem::tests {
namespace {

using Hebdo::Intervalle;

TCleViolation Cle(std::uint32_t professeur, std::uint8_t type, std::uint32_t jour = 1) {
  TCleViolation c;
  c.GenreRessource = 0;
  c.Ressource = professeur;
  c.PremierJour = jour;
  c.DernierJour = jour;
  c.Plage = 1;
  c.TypeContrainte = type;
  return c;
}

TContributionViolation Contribution(TSemaines semaines, std::uint32_t mesure,
                                    std::uint32_t esclave = 0) {
  TContributionViolation x;
  x.Semaines = semaines;
  x.Mesure.Octets[0] = mesure;
  x.NumeroCompliceEsclave = esclave;
  x.NumeroPereCompliceEsclave = esclave;
  return x;
}

TEST(GestionViolations, TwoCoursesPassingAMorningLimitAndOneWithdrawnFromHalfItsWeeks) {
  TGestionViolations g;
  const TCleViolation cle = Cle(7, 9);
  const std::uint32_t v =
      g.EnregistrerContribution(cle, -1, 0, 1, 1, Contribution(Intervalle(1, 10), 2));
  // One course alone passes nothing yet.
  ASSERT_NE(v, 0u);
  EXPECT_EQ(g.Violation(v)->DomaineViole, 0u);
  EXPECT_TRUE(g.Violees().empty());
  EXPECT_EQ(g.CompterViolationsRessource(cle, Hebdo::Annee, 0), 0u);
  // Two courses: one violation, counted 2 in weeks 1 to 10, two relations.
  const std::uint32_t w =
      g.EnregistrerContribution(cle, -1, 0, 2, 2, Contribution(Intervalle(1, 10), 3));
  ASSERT_EQ(w, v);
  EXPECT_EQ(g.Violees(), std::vector<std::uint32_t>{w});
  const TViolationModele& violation = *g.Violation(w);
  EXPECT_EQ(violation.DomaineViole, Intervalle(1, 10));
  EXPECT_EQ(violation.NombresDeCours[1], 2);
  EXPECT_EQ(violation.Mesures[1].Octets[0], 5u);
  EXPECT_EQ(violation.NombresDeCours[11], 0);
  ASSERT_EQ(violation.Relations.size(), 2u);
  // Without either course the violation would not stand.
  for (std::uint32_t r : violation.Relations) EXPECT_EQ(g.Relation(r)->DomaineSiAbsent, 0u);

  // Withdrawn from weeks 1 to 5: violated in weeks 6 to 10 only, and both
  // contributions cut to them (the first course alone no longer counts in
  // weeks 1 to 5).
  g.RetirerCours(2, Intervalle(1, 5));
  ASSERT_NE(g.Violation(w), nullptr);
  EXPECT_EQ(g.Violation(w)->DomaineViole, Intervalle(6, 10));
  EXPECT_EQ(g.Violation(w)->NombresDeCours[3], 0);
  EXPECT_EQ(g.Violation(w)->Mesures[3].Octets[0], 0u);
  EXPECT_EQ(g.Violation(w)->NombresDeCours[7], 2);
  ASSERT_EQ(g.Violation(w)->Relations.size(), 2u);
  for (std::uint32_t r : g.Violation(w)->Relations)
    EXPECT_EQ(g.Relation(r)->DomaineContribution, Intervalle(6, 10)) << g.Relation(r)->Cours;
  // Left with one course in every week, it stands passed in none and goes
  // with its contributions.
  g.RetirerCours(1);
  EXPECT_EQ(g.Violation(w), nullptr);
  EXPECT_TRUE(g.Violees().empty());
  EXPECT_TRUE(g.Relations().empty());
  g.RetirerCours(2);
  EXPECT_TRUE(g.Violations().empty());
}

TEST(GestionViolations, AMasterSlavePairCountsTwiceAndAParentStandsForItsChildren) {
  TGestionViolations g;
  const TCleViolation cle = Cle(3, 12);
  // Course 5 (child of 4) with its slave 6: the pair alone passes the threshold.
  const std::uint32_t v =
      g.EnregistrerContribution(cle, -1, 0, 5, 4, Contribution(Intervalle(2, 3), 1, 6));
  ASSERT_NE(v, 0u);
  EXPECT_EQ(g.Violation(v)->NombresDeCours[2], 2);
  g.EnregistrerContribution(cle, -1, 0, 8, 8, Contribution(Intervalle(3, 4), 1));
  EXPECT_EQ(g.Violation(v)->DomaineViole, Intervalle(2, 3));
  // Week 3 stays violated without course 8, not without the pair; the
  // parent 4 stands for its child.
  EXPECT_EQ(g.SemainesPersistantesSansCours(v, 8), Intervalle(2, 3));
  EXPECT_EQ(g.SemainesPersistantesSansCours(v, 6), 0u);
  EXPECT_EQ(g.SemainesPersistantesSansCours(v, 4), 0u);
  // Without the pair, course 8 alone passes nothing: the violation goes.
  g.RetirerCours(4);
  EXPECT_TRUE(g.Violees().empty());
  EXPECT_TRUE(g.Violations().empty());
  EXPECT_TRUE(g.Relations().empty());
}

TEST(GestionViolations, TheQuestionsOfTheRelaxedEvaluation) {
  TGestionViolations g;
  for (std::uint32_t c : {1u, 2u}) {
    g.EnregistrerContribution(Cle(9, 9, 1), -1, 0, c, c, Contribution(Intervalle(1, 4), 1));
    g.EnregistrerContribution(Cle(9, 9, 3), -1, 0, c + 10, c + 10,
                              Contribution(Intervalle(3, 8), 1));
    g.EnregistrerContribution(Cle(9, 17, 2), -1, 0, c, c, Contribution(Intervalle(5, 6), 1));
    g.EnregistrerContribution(Cle(4, 9, 1), -1, 0, c, c, Contribution(Intervalle(1, 52), 1));
  }
  struct Cas {
    const char* nom;
    TCleViolation cle;
    TSemaines semaines;
    std::uint32_t exclu;
    std::uint32_t violations;
    bool existe;
    std::uint32_t types;
  };
  const Cas cas[] = {
      {"every week", Cle(9, 9, 1), Hebdo::Annee, 0, 2, true, 2},
      {"weeks 1 to 2", Cle(9, 9, 1), Intervalle(1, 2), 0, 1, true, 1},
      {"day 3 only over weeks 1 to 2", Cle(9, 9, 3), Intervalle(1, 2), 0, 1, false, 1},
      {"without course 1", Cle(9, 9, 1), Hebdo::Annee, 1, 1, false, 1},
      {"weeks 5 to 6", Cle(9, 17, 1), Intervalle(5, 6), 0, 1, false, 2},
      {"another teacher", Cle(5, 9, 1), Hebdo::Annee, 0, 0, false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(g.CompterViolationsRessource(c.cle, c.semaines, c.exclu), c.violations);
    EXPECT_EQ(g.ExisteViolationRessource(c.cle, c.semaines, c.exclu), c.existe);
    EXPECT_EQ(
        g.CompterTypesViolesRessource(c.cle.GenreRessource, c.cle.Ressource, c.exclu, c.semaines),
        c.types);
  }
}

// Two managers hold the same violations, measures, counts and weeks.
void ComparerEtats(const TGestionViolations& a, const TGestionViolations& b) {
  ASSERT_EQ(a.Violations(), b.Violations());
  ASSERT_EQ(a.Relations(), b.Relations());
  for (std::uint32_t n : a.Violations()) {
    const TViolationModele& x = *a.Violation(n);
    const TViolationModele& y = *b.Violation(n);
    EXPECT_EQ(x.DomaineViole, y.DomaineViole) << n;
    EXPECT_EQ(x.NombresDeCours, y.NombresDeCours) << n;
    EXPECT_EQ(x.Mesures, y.Mesures) << n;
    EXPECT_EQ(x.Relations, y.Relations) << n;
    // The count of each week is the weight of the contributions in it.
    for (int w = 1; w <= 52; ++w) {
      std::int32_t poids = 0;
      for (std::uint32_t r : x.Relations)
        if (Hebdo::Contient(a.Relation(r)->DomaineContribution, w)) poids += a.Relation(r)->Poids();
      EXPECT_EQ(x.NombresDeCours[static_cast<std::size_t>(w)], poids) << n << " semaine " << w;
    }
  }
  for (std::uint32_t r : a.Relations()) {
    EXPECT_EQ(a.Relation(r)->DomaineSiAbsent, b.Relation(r)->DomaineSiAbsent) << r;
    EXPECT_EQ(a.Relation(r)->DomaineContribution, b.Relation(r)->DomaineContribution) << r;
  }
}

TEST(GestionViolations, AfterAnySequenceOfMovesTheCountsEqualAFullRebuild) {
  // Codes of every kind of measure: a byte counter (9), the 21 counters
  // (12) and the lunch services (40); the threshold of a code 9 is a sum.
  const TGestionViolations::TTestViolation seuil =
      [](const TCleViolation& cle, const TMesureViolation& m, std::int32_t nombre) {
        if (cle.TypeContrainte == 9) return m.Octets[0] > 4;
        return nombre >= 2;
      };
  for (std::uint32_t graine : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    TGestionViolations g(seuil);
    const std::uint8_t types[] = {9, 12, 40};
    for (int pas = 0; pas < 400; ++pas) {
      const std::uint32_t cours = std::uniform_int_distribution<std::uint32_t>(1, 12)(alea);
      if (alea() % 3 == 0) {
        const int a = std::uniform_int_distribution<int>(1, 52)(alea);
        g.RetirerCours(cours, alea() % 2 ? Hebdo::Annee : Intervalle(a, a + 6));
      } else {
        const TCleViolation cle =
            Cle(std::uniform_int_distribution<std::uint32_t>(1, 3)(alea), types[alea() % 3],
                std::uniform_int_distribution<std::uint32_t>(0, 1)(alea));
        const int a = std::uniform_int_distribution<int>(1, 52)(alea);
        TContributionViolation x =
            Contribution(Intervalle(a, a + std::uniform_int_distribution<int>(0, 10)(alea)),
                         std::uniform_int_distribution<std::uint32_t>(1, 3)(alea),
                         alea() % 5 == 0 ? cours + 20 : 0);
        x.Mesure.Octets[20] = 1;
        x.Mesure.Services[alea() % 4] = 1;
        // A course's parent: courses 1 to 4 are children of 30.
        g.EnregistrerContribution(cle, -1, 0, cours, cours <= 4 ? 30 : cours, x);
      }
      TGestionViolations refait = g;
      refait.Reconstruire();
      ComparerEtats(g, refait);
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_FALSE(g.Violees().empty());
  }
}

TEST(GestionViolations, AManagerEmptiedHoldsWhatANewOneWould) {
  TGestionViolations g;
  g.EnregistrerContribution(Cle(1, 9), -1, 0, 1, 1, Contribution(Intervalle(1, 10), 1));
  g.EnregistrerContribution(Cle(1, 9), -1, 0, 2, 2, Contribution(Intervalle(5, 12), 1));
  g.EnregistrerContribution(Cle(2, 9), -1, 0, 3, 3, Contribution(Intervalle(1, 3), 1));
  // Emptied once, then twice in a row, then filled again.
  for (int fois = 1; fois <= 2; ++fois) {
    SCOPED_TRACE(fois);
    for (int i = 0; i < fois; ++i) g.Vider();
    EXPECT_TRUE(g.Violations().empty());
    EXPECT_TRUE(g.Relations().empty());
    EXPECT_EQ(g.Chercher(Cle(1, 9)), 0u);
    TGestionViolations neuf;
    for (TGestionViolations* x : {&g, &neuf}) {
      x->EnregistrerContribution(Cle(2, 9), -1, 0, 4, 4, Contribution(Intervalle(2, 8), 1));
      x->EnregistrerContribution(Cle(2, 9), -1, 0, 5, 5, Contribution(Intervalle(6, 9), 1));
    }
    ComparerEtats(g, neuf);
    EXPECT_EQ(g.Violations(), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(g.Relations(), (std::vector<std::uint32_t>{1, 2}));
  }
}

// Contributions to one key recorded together, what the violation derives
// from them worked out once after the last.
class TGestionParLots : public TGestionViolations {
 public:
  using TGestionViolations::TGestionViolations;
  void EnregistrerEnsemble(
      const TCleViolation& cle,
      const std::vector<std::pair<std::uint32_t, TContributionViolation>>& contributions) {
    TSemaines aRecalculer = 0;
    std::uint32_t v = 0;
    for (const auto& [cours, x] : contributions)
      v = AjouterContribution(cle, -1, 0, cours, cours, x, aRecalculer);
    if (aRecalculer != 0) Recalculer(v, aRecalculer);
  }
};

TEST(GestionViolations, ContributionsWorkedOutTogetherEqualThemRecordedOneByOne) {
  // The threshold of a code 9 is a sum, so that what each contribution is
  // needed in depends on the others; a code 12 counts courses.
  const TGestionViolations::TTestViolation seuil =
      [](const TCleViolation& cle, const TMesureViolation& m, std::int32_t nombre) {
        if (cle.TypeContrainte == 9) return m.Octets[0] > 4;
        return nombre >= 2;
      };
  for (std::uint32_t graine : {1u, 2u, 3u}) {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    TGestionParLots lots(seuil);
    TGestionViolations unParUn(seuil);
    for (int pas = 0; pas < 200; ++pas) {
      if (alea() % 4 == 0) {
        const std::uint32_t cours = std::uniform_int_distribution<std::uint32_t>(1, 8)(alea);
        const int a = std::uniform_int_distribution<int>(1, 52)(alea);
        lots.RetirerCours(cours, Intervalle(a, a + 6));
        unParUn.RetirerCours(cours, Intervalle(a, a + 6));
      } else {
        // Several courses, one of them perhaps twice, over weeks apart or
        // overlapping.
        const TCleViolation cle = Cle(std::uniform_int_distribution<std::uint32_t>(1, 2)(alea),
                                      alea() % 2 ? 9 : 12);
        std::vector<std::pair<std::uint32_t, TContributionViolation>> contributions;
        const int n = std::uniform_int_distribution<int>(1, 5)(alea);
        for (int i = 0; i < n; ++i) {
          const int a = std::uniform_int_distribution<int>(1, 52)(alea);
          contributions.emplace_back(
              std::uniform_int_distribution<std::uint32_t>(1, 8)(alea),
              Contribution(Intervalle(a, a + std::uniform_int_distribution<int>(0, 12)(alea)),
                           std::uniform_int_distribution<std::uint32_t>(1, 3)(alea)));
        }
        lots.EnregistrerEnsemble(cle, contributions);
        for (const auto& [cours, x] : contributions)
          unParUn.EnregistrerContribution(cle, -1, 0, cours, cours, x);
      }
      ComparerEtats(lots, unParUn);
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_FALSE(lots.Violees().empty());
  }
}

}  // namespace
}  // namespace zem::tests
