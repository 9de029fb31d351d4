#!/usr/bin/env bash
# Installs what is missing, builds every library, test and benchmark with
# AddressSanitizer and UndefinedBehaviorSanitizer, the program's assertions,
# the record store's invariants checked after each change and warnings as
# errors, and runs every test, each test program in an order shuffled by a
# seed that is printed (GTEST_RANDOM_SEED=<seed> scripts/test.sh repeats it).
# Each benchmark is then run once for a moment, in that same build, at the
# sizes it takes there (bench/support/TailleBanc.h): one whose fixture no
# longer stands, or whose deterministic counts (records read, reads of the
# system, allocations of calls that must allocate nothing, which
# AddressSanitizer's hook counts) are not what they must be, reports an
# error, which fails here. No time is checked: scripts/bench.sh builds every
# benchmark optimised, at its full size, and measures them.
# ZEM_JOBS=<n> sets how many compile jobs and tests run at once (default:
# one per processor). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/taches.sh

scripts/install-deps.sh

# The libraries are compiled at -Og: with the sanitizers, -O1 costs twice
# its time; line tables (-g1) are what the sanitizers' reports need. They are
# shared libraries here: each of the two hundred test and benchmark programs
# linked statically carried some 400 MB of the instrumented program, 35 GB in
# all, more than the disks the build runs on hold; shared, the tree is about
# 2 GB and each program links in a moment.
build=build/test
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
  -DZEM_SANITIZE=ON -DZEM_ASSERTIONS=ON -DZEM_INVARIANTS=ON -DZEM_WERROR=ON \
  -DZEM_TESTS=ON -DZEM_BENCH=ON -DZEM_SHARED_LIBS=ON
cmake --build "$build" -j "$taches"

# LeakSanitizer's tracer can crash at a program's exit on a stale record of
# the dynamic thread-local storage of a library loaded on the way (seen with
# one order of the menus' screens tests: "Tracer caught signal 11" after
# every test passed): those blocks are left untracked.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
export GTEST_SHUFFLE=1
export GTEST_RANDOM_SEED="${GTEST_RANDOM_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}"
echo "Tests shuffled with seed $GTEST_RANDOM_SEED (GTEST_RANDOM_SEED=$GTEST_RANDOM_SEED scripts/test.sh repeats the order)"
ctest --test-dir "$build" --output-on-failure -j "$taches"

# Each benchmark once, as many at once as there are jobs.
lancer_bench() {
  local sortie
  sortie=$("$1" --benchmark_min_time=0.0001 2>&1) || { echo "$sortie"; echo "The benchmark $1 fails"; return 1; }
  if grep -q "ERROR OCCURRED" <<<"$sortie"; then
    grep "ERROR OCCURRED" <<<"$sortie"
    echo "The benchmark $1 fails its counts"
    return 1
  fi
}
export -f lancer_bench
# The record store's invariants, checked at every change in the sanitised
# build, are the tests' business: without this, building a school in a
# benchmark's fixture takes minutes.
export ZEM_SANS_INVARIANTS=1
cat "$build/zem-benchs-logique.txt" "$build/zem-benchs-ecrans.txt" |
  xargs -r -d '\n' -P "$taches" -I{} bash -c 'lancer_bench "$1"' _ {}

# The code builds with clang as well as g++ (clang makes the fuzzers,
# docs/build.md): every source of the logic libraries checked by clang's
# compiler without generating code (-fsyntax-only gives every error a compile
# gives, in two thirds of its time); a compile error fails here.
cmake -S . -B build/clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DZEM_TESTS=OFF -DZEM_BENCH=OFF >/dev/null
python3 scripts/verifier-clang.py build/clang "$taches"
