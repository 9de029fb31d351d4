// The free days and half-days guaranteed to a teacher and the half-days a
// teacher works: small schools → the value and reasons at each place and
// week. The grid's mornings are places 0 to 3 of a day, the lunch range 4
// and 5, the afternoons 6 to 9.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BancRegles.h"

namespace zem {
namespace {

using namespace tests;

struct CasDemiJournees {
  std::string nom;
  TLimitesProfesseur limites;
  // The teacher's placed courses of one place.
  std::vector<std::int32_t> places;
  std::vector<Attendu> attendus;
  std::array<bool, 7> ignorees{};
  std::array<bool, 7> matinsFermes{};
  std::array<bool, 7> apresMidisFermes{};
};

void EvaluerDemiJournees(const CasDemiJournees& c) {
  BancRegles b;
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.Parametres.JourneesAIgnorer = c.ignorees;
  b.m.Parametres.MatinsNonTravailles = c.matinsFermes;
  b.m.Parametres.ApresMidisNonTravailles = c.apresMidisFermes;
  b.m.DefinirLimitesProfesseur(1, c.limites);
  const std::uint32_t cours = b.m.AjouterCours({.Duree = 1});
  b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
  for (std::int32_t place : c.places) {
    const std::uint32_t autre = b.m.AjouterCours(
        {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
  }
  b.Preparer();
  b.Evaluer(cours);
  b.Verifier(c.attendus, c.nom);
}

TEST(TContraintePlagesHorairesGaranties, ATeacherKeepsItsGuaranteedFreeTime) {
  const TRaisons r12 = R({12});
  const std::vector<CasDemiJournees> cas{
      {"a free day guaranteed, one day left free: that day stays free",
       {.JoursLibresGarantis = 1},
       {0, 10, 20, 30},
       {{1, 45, Imp, r12}, {2, 41, Imp, r12}, {1, 5, 0}, {2, 38, 0}}},
      {"a day the establishment does not work is taken first as the free day",
       {.JoursLibresGarantis = 1},
       {0, 10},
       {{1, 35, 0}, {1, 45, 0}, {2, 31, 0}},
       {},
       {false, false, true},
       {false, false, true}},
      {"a day to ignore never counts as a free day",
       {.JoursLibresGarantis = 1},
       {0, 10, 20, 30},
       {{1, 45, 0}, {2, 41, 0}},
       {false, false, false, false, true}},
      // Days 0 to 3 are worked morning and afternoon: the two free halves
      // left are those of day 4, which is ignored as a free day only.
      {"two free half-days kept on an ignored day",
       {.DemiJoursLibresGarantis = 2},
       {0, 8, 10, 18, 20, 28, 30, 38},
       {{1, 41, Imp, r12}, {1, 44, 0}, {2, 48, Imp, r12}, {1, 5, 0}},
       {false, false, false, false, true}},
      // Days 0, 1 and 3 are worked morning and afternoon, day 2 is worked in
      // the morning only and taken first as the free day. The course on day
      // 2 leaves day 4 as the free day, and no half-day; on day 4, day 2
      // stays the free day and the course leaves its afternoon free.
      {"the course on the day taken first as the free day: the next one is taken",
       {.JoursLibresGarantis = 1, .DemiJoursLibresGarantis = 1},
       {0, 6, 10, 16, 30, 36},
       {{1, 20, Imp, r12}, {1, 23, Imp, r12}, {1, 40, 0}, {1, 43, 0}, {1, 46, 0}},
       {},
       {},
       {false, false, true}},
      {"no guarantee: the rule does not run", {}, {0, 10, 20, 30}, {{1, 45, 0}, {2, 41, 0}}},
  };
  for (const CasDemiJournees& c : cas) EvaluerDemiJournees(c);
}

TEST(TContrainteMaxDemiJourneesTravaillees, ATeacherWorksNoMoreHalfDaysThanItsLimits) {
  const TRaisons r13 = R({13});
  const std::vector<CasDemiJournees> cas{
      {"working by halves: no afternoon after a morning worked",
       {.TravailEnDemiJournee = true},
       {1},
       {{1, 7, Imp, r13}, {2, 9, Imp, r13}, {1, 2, 0}, {1, 4, 0}, {1, 17, 0}}},
      {"without the halves nor limits the rule does not run", {}, {1}, {{1, 7, 0}, {2, 9, 0}}},
      {"two mornings at most, two worked",
       {.MaxMatinsTravailles = 2},
       {1, 11},
       {{1, 21, Imp, r13}, {2, 33, Imp, r13}, {1, 27, 0}, {1, 2, 0}}},
      // One morning and one afternoon at most, both worked: a lunch-only
      // half-day counts against the sum.
      {"a course in the lunch range alone counts as a half-day",
       {.MaxMatinsTravailles = 1, .MaxApresMidisTravailles = 1},
       {1, 17},
       {{1, 24, Imp, r13}, {1, 21, Imp, r13}, {1, 7, Imp, r13}, {2, 12, Imp, r13}, {1, 4, 0}, {2, 2, 0}, {1, 18, 0}}},
  };
  for (const CasDemiJournees& c : cas) EvaluerDemiJournees(c);
}

}  // namespace
}  // namespace zem
