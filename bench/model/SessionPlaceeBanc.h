#pragma once
// The term of councils the councils planning's and list's benchmarks share,
// one per process: the large lycée of the generator (its collège in the
// build for the counts), its council session placed by the calculation,
// a placed council of the middle of the list as the current one.

#include <cstdint>
#include <vector>

#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "tests/generateur/SessionConseilsBanc.h"

namespace zem::banc {

struct SessionPlacee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  generateur::TSessionConseilsBanc Session;
  std::vector<std::uint32_t> Conseils;  // the session's councils
  std::uint32_t Conseil = 0;
  std::int32_t Jours = 0, PlacesParJour = 0;

  SessionPlacee();
};

SessionPlacee& LaSessionPlacee();

}  // namespace zem::banc
