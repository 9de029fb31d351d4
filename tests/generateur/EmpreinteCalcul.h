#pragma once
// The digest of a run: every course's place, week kind, weeks and state,
// and the timetables' statistics. The same school must give the same digest
// in every build and on every machine: the sanitised tests and the
// optimised benchmarks both run the witness runs below and check their
// digests against the values kept here. A change of the engine that moves
// a digest changes the timetables it makes; the values are updated only
// when that is meant.

#include <cstdint>
#include <string>
#include <vector>

#include "solver/modele/ModelePlacement.h"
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

// The school of the witness run, run whole with the null host; the digest
// of the timetable it ends with.
std::string EmpreinteDuCalcul(const TCalculTemoin& temoin);

}  // namespace zem::generateur
