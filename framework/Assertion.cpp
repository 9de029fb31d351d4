/*
 * Reports a failed assertion on standard error, then ends the process.
 */
#include "framework/Assertion.h"

#include <cstdio>
#include <cstdlib>

namespace zem::Assertion {

void Echec(const char* condition, const char* message, const char* fichier, int ligne) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s%s%s\n", fichier, ligne, condition,
               *message ? ": " : "", message);
  // Flushed explicitly because abort need not flush open streams.
  std::fflush(stderr);
  std::abort();
}

}  // namespace zem::Assertion
