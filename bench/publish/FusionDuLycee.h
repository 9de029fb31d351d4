#pragma once
// The school of the merges' benchmarks: generated into the base open, each
// guardian convoked (so that the guardians' merges reach every student's),
// and the classes list, all of its classes, made the merges' source.

#include <string>

#include "tests/generateur/Generateur.h"

namespace zem::BancPublipostage {

// False, with the generator's reason, when the school was not generated.
bool PreparerEcole(const generateur::TTaille& taille, generateur::TBaseGeneree& base,
                   std::string& erreur);

}  // namespace zem::BancPublipostage
