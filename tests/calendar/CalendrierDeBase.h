#pragma once
// The tests of the calendar on a new base (a school year of 44 weeks from
// Monday 1 September 2025): calendars and periods made shortly, week sets
// written as runs, messages answered by script.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "framework/Ensemble.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

// The weeks of runs a to b.
TypeDomaineHebdomadaire Suites(std::initializer_list<std::pair<int, int>> suites);
// The weeks a to b of one kind: every other week from a, less some.
TypeDomaineHebdomadaire UneSurDeux(int a, int b, std::initializer_list<int> sauf = {});

class SurBaseCalendrier : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A calendar of a Rang with the full-year period and the default links;
  // its record number.
  std::uint32_t Calendrier(std::uint32_t rang, const std::string& nom);
  // A period of a calendar (its record number), closed when asked.
  std::uint32_t Periode(std::uint32_t calendrier, const std::string& nom,
                        const TypeDomaineHebdomadaire& semaines, bool cloturee = false);
  // A class of a calendar (0: none); its record number.
  std::uint32_t Classe(const std::string& nom, std::uint32_t calendrier);
  // A teaching course of a calendar (0: none) over the weeks given, not
  // placed, of a class over the same weeks when one is given.
  std::uint32_t Cours(std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                      std::uint32_t classe = 0);
  static TypeDomaineHebdomadaire SemainesDuCours(std::uint32_t cours);
  // A teacher unavailable at the first places of the week during the weeks;
  // the base's weeks A and B are the default ones (every other week).
  std::uint32_t Indisponible(const std::string& nom, const TypeDomaineHebdomadaire& semaines);
  // The weeks of a teacher's unavailabilities (empty: none left).
  static TypeDomaineHebdomadaire SemainesIndisponibles(std::uint32_t professeur);

  ReponsesScriptees reponses_;
  std::uint32_t matiere_ = 0;
};

}  // namespace zem::tests
