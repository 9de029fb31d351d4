#pragma once
// The generated school the list prints' benchmarks run on (the lycée, or
// the college in a build for the counts: the benchmark gives the size, as
// bench/support/TailleBanc.h chooses it in its own build): the modules the
// benchmark names started after the tables', a Qt application for the
// fonts (a Gui one unless the benchmark made its own), the print's work
// group current and the column table made.

#include <cstdint>
#include <vector>

#include "framework/ListeModules.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace zem::banc {

void ApplicationGui();

struct TLyceeListes {
  int Application = (ApplicationGui(), 0);
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;

  TLyceeListes(std::vector<Modules::TModule> modules, const generateur::TTaille& taille, std::uint8_t groupe);
};

}  // namespace zem::banc
