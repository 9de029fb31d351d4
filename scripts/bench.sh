#!/usr/bin/env bash
# Builds the benchmarks optimised, at their full sizes, and runs them (all,
# or those named). The build is without sanitisers, which take the
# allocations over, and with warnings as errors (the optimiser finds
# warnings of its own); the engine's witness runs must give there the
# digests the sanitised tests found. A benchmark that reports an error (its
# fixture, its counts, a witness run) fails the script once all have run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/taches.sh

scripts/install-deps.sh

# Optimised by the profile of the school bench's runs.
profil=$(scripts/profil.sh)
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEM_TESTS=OFF -DZEM_BENCH=ON \
  -DZEM_WERROR=ON -DZEM_PROFIL="$profil" >/dev/null
cmake --build "$build" -j "$taches"
echecs=0
for b in "$build"/bench/*/*_bench; do
  name=$(basename "$b")
  if [ $# -eq 0 ] || printf '%s\n' "$@" | grep -qx "$name"; then
    echo "== $name"
    "$b" | tee "$build/$name.txt" || echecs=1
    if grep -q "ERROR OCCURRED" "$build/$name.txt"; then
      echo "The benchmark $name reports an error"
      echecs=1
    fi
  fi
done
exit "$echecs"
