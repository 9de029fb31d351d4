// The evaluation parameters: the evaluated weeks and their fortnight pairing
// over periods, the evaluated weeks of each calendar, the arithmetic of the
// violation measures by constraint code, the comparison of relaxation
// results and the texts of the dumps.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinParametresEvaluation.h"

namespace zem {
namespace {

using namespace tests;
namespace PE = WinParametresEvaluation;

TSemaines SemainesImpaires(TSemaines dans = Hebdo::Annee) {
  TSemaines s = 0;
  for (int w = 1; w <= 52; w += 2) s |= Hebdo::Seule(w);
  return s & dans;
}

// Weeks A and B alternating over the weeks given, the first of them an A week.
std::array<TSemaines, 3> AlternerAB(TSemaines semaines) {
  std::array<TSemaines, 3> f{semaines, 0, 0};
  bool a = true;
  Hebdo::PourChaque(semaines, [&](int w) {
    f[a ? 1 : 2] |= Hebdo::Seule(w);
    a = !a;
  });
  return f;
}

TPeriodeEvaluee PeriodeDeTest(TSemaines semaines, std::uint32_t c1 = 0, std::uint32_t c2 = 0) {
  return {semaines, {c1, c2}};
}

TEST(SemainesEvaluees, OneWeekAAndOneWeekBPerGroupOfPeriods) {
  const TPeriodeEvaluee annee = PeriodeDeTest(Hebdo::Annee, 1, 2);
  const TSemaines vacances = S({8, 9, 16, 17, 30, 31, 32, 33, 34, 35, 36, 37, 38});
  struct Cas {
    const char* nom;
    std::array<TSemaines, 3> frequences;
    std::vector<TPeriodeEvaluee> periodes;
    TSemaines evaluees;
    std::map<int, std::uint32_t> paires;  // every other week 0
  };
  const std::vector<Cas> cas = {
      {"the whole year only",
       {Hebdo::Annee, SemainesImpaires(), Hebdo::Annee & ~SemainesImpaires()},
       {annee},
       S({1, 2}),
       {{1, 2}, {2, 1}}},
      {"two semesters",
       {Hebdo::Annee, SemainesImpaires(), Hebdo::Annee & ~SemainesImpaires()},
       {annee, PeriodeDeTest(Hebdo::Intervalle(1, 19), 1),
        PeriodeDeTest(Hebdo::Intervalle(20, 52), 1)},
       S({1, 2, 20, 21}),
       {{1, 2}, {2, 1}, {20, 21}, {21, 20}}},
      {"a semester starting on a week A, periods without a calendar",
       {Hebdo::Annee, SemainesImpaires(), Hebdo::Annee & ~SemainesImpaires()},
       {annee, PeriodeDeTest(Hebdo::Intervalle(1, 18)), PeriodeDeTest(Hebdo::Intervalle(19, 52))},
       S({1, 2, 19, 20}),
       {{1, 2}, {2, 1}, {19, 20}, {20, 19}}},
      {"weeks A only: the first week of the group is its own pair",
       {Hebdo::Annee, SemainesImpaires(), 0},
       {annee},
       S({1}),
       {{1, 1}}},
      {"holidays left out of every kind, the alternation going over them",
       AlternerAB(Hebdo::Annee & ~vacances),
       {annee, PeriodeDeTest(Hebdo::Intervalle(1, 15)), PeriodeDeTest(Hebdo::Intervalle(16, 52))},
       // From 16 on, the first remaining week is 18 (A or B by the count of
       // the weeks before: 13 weeks, so 18 is a week B, 19 a week A).
       S({1, 2, 18, 19}),
       {{1, 2}, {2, 1}, {18, 19}, {19, 18}}},
      {"a first week in neither kind gets no entry when its group has a pair",
       {Hebdo::Annee, SemainesImpaires() & ~Hebdo::Seule(1), Hebdo::Annee & ~SemainesImpaires()},
       {annee},
       S({2, 3}),
       {{2, 3}, {3, 2}}},
      {"a period of two runs is one group",
       {Hebdo::Annee, SemainesImpaires(), Hebdo::Annee & ~SemainesImpaires()},
       {annee, PeriodeDeTest(Hebdo::Intervalle(1, 10) | Hebdo::Intervalle(31, 52)),
        PeriodeDeTest(Hebdo::Intervalle(11, 30))},
       S({1, 2, 11, 12}),
       {{1, 2}, {2, 1}, {11, 12}, {12, 11}}},
      {"periods of two calendars crossing: groups by the periods that hold a week",
       {Hebdo::Annee, SemainesImpaires(), Hebdo::Annee & ~SemainesImpaires()},
       {annee, PeriodeDeTest(Hebdo::Intervalle(1, 12), 1),
        PeriodeDeTest(Hebdo::Intervalle(13, 52), 1), PeriodeDeTest(Hebdo::Intervalle(1, 20), 2),
        PeriodeDeTest(Hebdo::Intervalle(21, 52), 2)},
       S({1, 2, 13, 14, 21, 22}),
       {{1, 2}, {2, 1}, {13, 14}, {14, 13}, {21, 22}, {22, 21}}},
      {"a year of 30 weeks",
       AlternerAB(Hebdo::Intervalle(1, 30)),
       {annee},
       S({1, 2}),
       {{1, 2}, {2, 1}}},
      {"no week at all", {0, 0, 0}, {annee}, 0, {}},
  };
  for (const Cas& c : cas) {
    TParametresEvaluation p;
    p.SemainesAppariees.fill(99);  // stale values are cleared
    p.CalculerSemainesEvaluees(c.frequences, c.periodes);
    EXPECT_EQ(p.SemainesEvaluees, c.evaluees) << c.nom;
    for (int w = 0; w <= 52; ++w) {
      const auto it = c.paires.find(w);
      EXPECT_EQ(p.SemainesAppariees[static_cast<std::size_t>(w)],
                it == c.paires.end() ? 0u : it->second)
          << c.nom << ", week " << w;
    }
    // The compact index of the run is that of the evaluated weeks.
    EXPECT_EQ(p.IndexSemainesEvaluees().Nombre(), Hebdo::Nombre(c.evaluees)) << c.nom;
  }
}

TEST(SemainesEvaluees, CalendarsGetTheEvaluatedWeeksOfTheirSingleKindPeriods) {
  const std::array<TSemaines, 3> f{Hebdo::Annee, SemainesImpaires(),
                                   Hebdo::Annee & ~SemainesImpaires()};
  // Calendar 3: trimesters; calendar 7: two semesters, its first one shared
  // with nothing. The full-year period holds both kinds: nothing from it.
  const std::vector<TPeriodeEvaluee> periodes = {
      PeriodeDeTest(Hebdo::Annee, 3, 7),           PeriodeDeTest(Hebdo::Intervalle(1, 12), 3),
      PeriodeDeTest(Hebdo::Intervalle(13, 24), 3), PeriodeDeTest(Hebdo::Intervalle(25, 52), 3),
      PeriodeDeTest(Hebdo::Intervalle(1, 24), 7),  PeriodeDeTest(Hebdo::Intervalle(25, 52), 7),
  };
  TParametresEvaluation p;
  p.CalculerSemainesEvaluees(f, periodes);
  ASSERT_EQ(p.SemainesEvaluees, S({1, 2, 13, 14, 25, 26}));
  // Every period holds one A and one B evaluated week: no calendar records.
  EXPECT_EQ(p.SemainesDuCalendrier(3), 0u);
  EXPECT_EQ(p.SemainesDuCalendrier(7), 0u);
  EXPECT_TRUE(p.SemainesParCalendrier().empty());

  // Rebuilt from a set of weeks A only: each period gives its weeks to each
  // of its calendars, unions over periods, a period linked twice to one
  // calendar counting once.
  p.CalculerSemainesParCalendrier(S({1, 13, 25}), f,
                                  std::vector<TPeriodeEvaluee>{
                                      PeriodeDeTest(Hebdo::Intervalle(1, 12), 3, 3),
                                      PeriodeDeTest(Hebdo::Intervalle(13, 24), 3),
                                      PeriodeDeTest(Hebdo::Intervalle(1, 24), 7),
                                      PeriodeDeTest(Hebdo::Intervalle(25, 52), 7, 3),
                                  });
  EXPECT_EQ(p.SemainesDuCalendrier(3), S({1, 13, 25}));
  EXPECT_EQ(p.SemainesDuCalendrier(7), S({1, 13, 25}));
  EXPECT_EQ(p.SemainesDuCalendrier(5), 0u);
  ASSERT_EQ(p.SemainesParCalendrier().size(), 2u);
  EXPECT_EQ(p.SemainesParCalendrier()[0].first, 3u);
  EXPECT_EQ(p.SemainesParCalendrier()[1].first, 7u);

  // A period with one A and one B week of the set gives nothing; one with a
  // week of neither kind and a week A gives both.
  p.CalculerSemainesParCalendrier(
      S({1, 2}), {Hebdo::Annee, S({1}), S({4})},
      std::vector<TPeriodeEvaluee>{PeriodeDeTest(Hebdo::Intervalle(1, 2), 4)});
  EXPECT_EQ(p.SemainesDuCalendrier(4), S({1, 2}));
  p.CalculerSemainesParCalendrier(
      S({1, 2}), {Hebdo::Annee, S({1}), S({2})},
      std::vector<TPeriodeEvaluee>{PeriodeDeTest(Hebdo::Intervalle(1, 2), 4)});
  EXPECT_EQ(p.SemainesDuCalendrier(4), 0u);
}

TEST(SemainesEvaluees, VariablesStartAndResetToTheirDefaults) {
  TParametresEvaluation p;
  const TParametresEvaluation neuf;
  p.JoursAExclure = 3;
  p.NoterCoursADeplacer = true;
  p.BornesDemiPensionJour[13] = 9;
  p.PlacesPossiblesParJour[6] = 4;
  p.MaximumParRessource = 10;
  p.MinimumParRessource = -10;
  p.PeriodesEntieres = true;
  p.DeplacerCoursFixesPlacement = p.DeplacerCoursFixesOptimisation =
      p.DeplacerCoursFixesResolution = true;
  p.SemainesEvaluees = S({1, 2});
  p.ReinitialiserVariables();
  EXPECT_EQ(p.JoursAExclure, neuf.JoursAExclure);
  EXPECT_FALSE(p.NoterCoursADeplacer);
  EXPECT_EQ(p.BornesDemiPensionJour, neuf.BornesDemiPensionJour);
  EXPECT_EQ(p.PlacesPossiblesParJour, neuf.PlacesPossiblesParJour);
  EXPECT_EQ(p.MaximumParRessource, 0);
  EXPECT_EQ(p.MinimumParRessource, 0);
  EXPECT_FALSE(p.PeriodesEntieres || p.DeplacerCoursFixesPlacement ||
               p.DeplacerCoursFixesOptimisation || p.DeplacerCoursFixesResolution);
  // The weeks are not variables: only their computation changes them.
  EXPECT_EQ(p.SemainesEvaluees, S({1, 2}));
}

TMesureViolation MesureOctets(std::initializer_list<std::uint32_t> valeurs) {
  TMesureViolation m;
  std::size_t i = 0;
  for (std::uint32_t v : valeurs) m.Octets[i++] = v;
  return m;
}

TMesureViolation MesureServices(std::initializer_list<int> services) {
  TMesureViolation m;
  for (int s : services) ++m.Services[static_cast<std::size_t>(s)];
  return m;
}

TEST(MesuresViolation, EachCodeAddsAndWithdrawsItsOwnCounters) {
  struct Cas {
    int type;
    int compteurs;  // counters the code changes: 0, 1 or 21
  };
  const std::vector<Cas> cas = {
      {0, 0},  {3, 0},  {4, 1},  {11, 1}, {12, 21}, {13, 21},     {14, 1},        {19, 1},
      {20, 0}, {21, 1}, {28, 1}, {29, 0}, {32, 0},  {33, 1},      {36, 1},        {37, 1},
      {38, 1}, {39, 0}, {41, 0}, {55, 0}, {127, 0}, {128 + 4, 1}, {128 + 12, 21}, {128 + 20, 0},
  };
  TMesureViolation source;
  for (std::size_t i = 0; i < source.Octets.size(); ++i)
    source.Octets[i] = static_cast<std::uint32_t>(i + 1);
  source.Services[0] = 1;
  for (const Cas& c : cas) {
    const auto type = static_cast<std::uint8_t>(c.type);
    TMesureViolation m = MesureOctets({100, 100, 100});
    const TMesureViolation avant = m;
    PE::AjouterMesure(type, m, source);
    for (std::size_t i = 0; i < m.Octets.size(); ++i) {
      const std::uint32_t attendu =
          avant.Octets[i] +
          (static_cast<int>(i) < c.compteurs ? static_cast<std::uint32_t>(i + 1) : 0u);
      EXPECT_EQ(m.Octets[i], attendu) << "code " << c.type << ", counter " << i;
    }
    EXPECT_EQ(m.Services, avant.Services) << "code " << c.type;
    PE::RetirerMesure(type, m, source);
    EXPECT_EQ(m, avant) << "code " << c.type;
  }
}

TEST(MesuresViolation, CountsNeitherWrapNorGoBelowZero) {
  // The stored form keeps a byte: 200 + 100 would wrap to 44 there. In memory
  // the counter holds 300, and the withdrawal gives 200 back.
  TMesureViolation m = MesureOctets({200});
  PE::AjouterMesure(4, m, MesureOctets({100}));
  EXPECT_EQ(m.Octets[0], 300u);
  EXPECT_EQ(m.EnOctets(4)[0], 255);  // cut, never wrapped, when stored
  PE::RetirerMesure(4, m, MesureOctets({100}));
  EXPECT_EQ(m.Octets[0], 200u);
  // The top saturates; a withdrawal of more than the count stops at 0.
  m = MesureOctets({4294967290u});
  PE::AjouterMesure(5, m, MesureOctets({100}));
  EXPECT_EQ(m.Octets[0], 4294967295u);
  m = MesureOctets({3});
  PE::RetirerMesure(5, m, MesureOctets({7}));
  EXPECT_EQ(m.Octets[0], 0u);
  // Many additions and as many withdrawals of one source across the byte's
  // range leave the measure as it was, on every counter of code 13.
  TMesureViolation t =
      MesureOctets({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
  const TMesureViolation avant = t;
  const TMesureViolation pas =
      MesureOctets({250, 1, 0, 255, 128, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 7});
  for (int i = 0; i < 10; ++i) PE::AjouterMesure(13, t, pas);
  for (int i = 0; i < 10; ++i) PE::RetirerMesure(13, t, pas);
  EXPECT_EQ(t, avant);
}

TEST(MesuresViolation, AWithdrawnCourseFreesOnlyTheServicesNoOtherHolds) {
  // Two courses hold service 1 (bit 0), one holds service 2 (bit 1).
  TMesureViolation m;
  PE::AjouterMesure(40, m, MesureServices({0}));
  PE::AjouterMesure(40, m, MesureServices({0, 1}));
  EXPECT_EQ(m.EnsembleServices(), 0b11u);
  // Withdrawing the second course keeps service 1, which the first still holds.
  PE::RetirerMesure(40, m, MesureServices({0, 1}));
  EXPECT_EQ(m.EnsembleServices(), 0b01u);
  PE::RetirerMesure(40, m, MesureServices({0}));
  EXPECT_EQ(m.EnsembleServices(), 0u);
  // Code 40 leaves the byte counters alone; other codes leave the services.
  m = MesureOctets({5});
  PE::AjouterMesure(40, m, MesureServices({3}));
  EXPECT_EQ(m.Octets[0], 5u);
  PE::AjouterMesure(4, m, MesureOctets({1}));
  EXPECT_EQ(m.EnsembleServices(), 0b1000u);
  EXPECT_EQ(m.Octets[0], 6u);
}

TEST(MesuresViolation, StoredFormByCode) {
  // Code 40: bytes 0 to 3 the set of services, little-endian.
  TMesureViolation m = MesureServices({0, 0, 9, 31});
  const auto o = m.EnOctets(40);
  const std::array<std::uint8_t, 21> attendu40 = {0x01, 0x02, 0x00, 0x80};
  EXPECT_EQ(o, attendu40);
  const TMesureViolation relue = TMesureViolation::DepuisOctets(40, o);
  EXPECT_EQ(relue.EnsembleServices(), m.EnsembleServices());
  EXPECT_EQ(relue.Services[0], 1u);  // a set read back holds each service once
  // Other codes: one counter a byte, cut to 255.
  std::array<std::uint8_t, 21> octets{};
  for (std::size_t i = 0; i < octets.size(); ++i)
    octets[i] = static_cast<std::uint8_t>(250 + i % 6);
  const TMesureViolation lue = TMesureViolation::DepuisOctets(12, octets);
  EXPECT_EQ(lue.EnOctets(12), octets);
  EXPECT_EQ(lue.EnsembleServices(), 0u);
  // Read a byte at a time, each byte is the stored form's, for either
  // arithmetic (counters past 255 and services past the first byte).
  TMesureViolation grande = MesureOctets({300, 255, 256, 7});
  for (const auto& [mesure, type] :
       {std::pair{m, std::uint8_t{40}}, std::pair{grande, std::uint8_t{12}},
        std::pair{grande, std::uint8_t{4}}}) {
    const auto forme = mesure.EnOctets(type);
    for (std::size_t i = 0; i < forme.size(); ++i)
      EXPECT_EQ(mesure.EnOctet(type, i), forme[i]) << int{type} << " byte " << i;
  }
}

TEST(ResultatsAssouplissement, ComparedOnTheExcessesTheCodeCounts) {
  auto R4 = [](std::int8_t a, std::int8_t b, std::int8_t c, std::int8_t d) {
    TResultatAssouplissement r;
    r.Excedents = {a, b, c, d};
    return r;
  };
  struct Cas {
    int type;
    TResultatAssouplissement nouveau, enregistre;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {4, R4(1, 9, 9, 9), R4(1, 0, 0, 0), true},
      {4, R4(2, 0, 0, 0), R4(1, 0, 0, 0), false},
      {36, R4(-1, 0, 0, 0), R4(-2, 0, 0, 0), false},  // signed
      {33, R4(-128, 0, 0, 0), R4(127, 0, 0, 0), true},
      {14, R4(100, 100, 100, 100), R4(0, 0, 0, 0), true},
      {37, R4(1, 0, 0, 0), R4(0, 0, 0, 0), true},
      {12, R4(1, 2, 0, 0), R4(1, 1, 0, 0), false},
      {12, R4(1, 1, 9, 9), R4(1, 1, 0, 0), true},
      {13, R4(0, 0, 0, 1), R4(0, 0, 0, 0), false},
      {13, R4(0, 0, 0, 0), R4(0, 0, 0, 0), true},
      {20, R4(9, 9, 9, 9), R4(0, 0, 0, 0), true},
      {40, R4(9, 9, 9, 9), R4(0, 0, 0, 0), true},
      {128 + 4, R4(9, 0, 0, 0), R4(0, 0, 0, 0), true},  // the code as given
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PE::ComparerResultats(static_cast<std::uint8_t>(c.type), c.nouveau, c.enregistre),
              c.attendu)
        << "code " << c.type;
}

TEST(ParametresEvaluation, SpansMeetAndTheKeysOfViolationsRead) {
  struct Cas {
    std::uint32_t d1, l1, d2, l2;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {10, 2, 12, 3, false},  // touching
      {10, 3, 12, 3, true},
      {12, 3, 10, 3, true},
      {10, 0, 10, 3, false},
      {10, 3, 10, 0, false},
      {0, 1, 0, 1, true},
      {4294967295u, 2, 0, 1, false},  // no wrap
      {4294967290u, 10, 4294967295u, 1, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PE::IntervallesSeRencontrent(c.d1, c.l1, c.d2, c.l2), c.attendu)
        << c.d1 << "+" << c.l1 << " / " << c.d2 << "+" << c.l2;

  const std::vector<std::pair<int, std::string>> plages = {
      {1, "matin"}, {2, "soir"}, {3, "joker"},   {4, "journée"}, {5, "semaine"},
      {0, "BUG!"},  {6, "BUG!"}, {129, "matin"}, {255, "BUG!"}};
  for (const auto& [plage, texte] : plages)
    EXPECT_EQ(PE::TextePlage(static_cast<std::uint8_t>(plage)), texte) << plage;

  TCleViolation cle{0, 7, 0, 4, 1, 25, 12};
  EXPECT_EQ(PE::TexteCleViolation(cle, "Professeur"),
            "diag 25 Professeur 7 jours 0-4 plage matin contmat 12");
  cle.TypeContrainte = 4;
  EXPECT_EQ(PE::TexteCleViolation(cle, "Professeur"), "diag 4 Professeur 7 jours 0-4 plage matin");
  cle.TypeContrainte = 20;  // between the two runs of subject rules
  EXPECT_EQ(PE::TexteCleViolation(cle, "Classe"), "diag 20 Classe 7 jours 0-4 plage matin");
}

}  // namespace
}  // namespace zem
