#pragma once
// The generated school the list prints' benchmarks run on (the lycée, or
// the college in a build for the counts: the benchmark gives the size, as
// bench/support/TailleBanc.h chooses it in its own build): the modules the
// benchmark names started after the tables', a Qt application for the
// fonts (a Gui one unless the benchmark made its own), the print's work
// group current and the column table made.

#include <cstdint>
#include <vector>

#include "bench/print/EcoleGeneree.h"
#include "framework/ListeModules.h"

namespace zem::banc {

struct TLyceeListes : TEcoleGeneree {
  TLyceeListes(std::vector<Modules::TModule> modules, const generateur::TTaille& taille,
               std::uint8_t groupe);
};

}  // namespace zem::banc
