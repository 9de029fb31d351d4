#pragma once
// The generated lycée of the GEP benchmarks (a collège at the counts' size of
// the test tree) with its GEP folder written from it.

#include <string>

#include "tests/generateur/Generateur.h"

namespace zem::Banc {

// Throws when the generation or the writing fails.
void EcrireLyceeGep(const std::string& dossier, generateur::TBaseGeneree& base);

}  // namespace zem::Banc
