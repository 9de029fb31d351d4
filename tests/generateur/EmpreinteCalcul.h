#pragma once
// The digest of a run: every course's place, week kind, weeks and state,
// and the timetables' statistics. The same school must give the same digest
// in every build and on every machine: the sanitised tests and the
// optimised benchmarks both run the witness runs below and check their
// digests against the values kept here. A change of the engine that moves
// a digest changes the timetables it makes; the values are updated only
// when that is meant.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/placement/WinCalcu.h"
#include "tests/generateur/EcolesPlacables.h"

namespace zem::generateur {

// The digest as text (for a readable difference) and condensed.
std::string Empreinte(const TModelePlacement& modele);
std::uint64_t Condense(const std::string& texte);

struct TCalculTemoin {
  const char* Nom = "";
  TTailleEcolePlacable Taille{};
  std::uint64_t Graine = 0;
  // The condensed digest of the school's run, as kept.
  std::uint64_t Attendu = 0;
};

// The witness runs: small schools, a collège, and a crowded school where
// courses go in failure and move one another off their places.
const std::vector<TCalculTemoin>& CalculsTemoins();

// The work a run did, to set two runs of one school side by side.
struct TTravailDuCalcul {
  std::uint64_t Evaluations = 0;
  // Those that gave back a result found before (by the run or ahead of its
  // re-sorts).
  std::uint64_t EvaluationsGardees = 0;
  TBilanBudget Bilan;
};

// The school of the witness run, run whole with the null host and the
// evaluators of its re-sorts given (0: the calculation's own count); the
// digest of the timetable it ends with, and its work when asked.
std::string EmpreinteDuCalcul(const TCalculTemoin& temoin, std::size_t evaluateurs = 0,
                              TTravailDuCalcul* travail = nullptr);

}  // namespace zem::generateur
