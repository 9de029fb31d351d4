#pragma once
// Beside the tests (a build with ZEM_TESTS), the benchmarks are built only to
// run once for their counts and errors, sanitised and unoptimised
// (scripts/test.sh): there a size that would take minutes gives way to a
// smaller one that goes through the same code, on which the fixture and the
// counts are checked. The optimised build (scripts/bench.sh) measures the
// full size.

namespace zem::Banc {

#if defined(ZEM_BANC_COMPTES)
inline constexpr bool PourLesComptes = true;
#else
inline constexpr bool PourLesComptes = false;
#endif

// The size measured, or the smaller one in a build for the counts.
template <class T>
constexpr T Taille(const T& mesuree, const T& comptee) {
  return PourLesComptes ? comptee : mesuree;
}

}  // namespace zem::Banc
