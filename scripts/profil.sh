#!/usr/bin/env bash
# Makes the profile of runs that the optimised benchmarks follow (ZEM_PROFIL):
# the school bench built to write it (build/profil, ZEM_PROFIL_GENERER), then
# run on the generated schools, the collège also on a grid of four days of
# six places, where it fails courses and resolves them, and the lycée on
# four days. The profile is made again only when that bench was built anew.
# The runs evaluate their re-sorts alone (--evaluateurs 1): the profile's
# counters are written without locks, which the evaluators' threads would
# leave inconsistent, and the evaluators run the same routines as the run.
# Prints the profile's folder.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/taches.sh

build=build/profil
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEM_TESTS=OFF -DZEM_BENCH=ON \
  -DZEM_WERROR=ON -DZEM_PROFIL_GENERER=ON >/dev/null
cmake --build "$build" --target zem-banc-ecole -j "$taches" >&2
banc="$build/bench/solver/zem-banc-ecole"
profil="$PWD/$build/profil"
fait="$build/profil.fait"
if [ ! -f "$fait" ] || [ "$banc" -nt "$fait" ]; then
  rm -rf "$profil" "$build/ecoles"
  mkdir -p "$build/ecoles"
  for ecole in college lycee petite; do
    "$banc" --generer "$ecole" "$build/ecoles/$ecole" >/dev/null
  done
  for ecole in college lycee petite; do
    "$banc" "$build/ecoles/$ecole" --evaluateurs 1 >/dev/null 2>&1
  done
  "$banc" "$build/ecoles/college" --jours 4 --places-par-jour 6 --evaluateurs 1 >/dev/null 2>&1
  "$banc" "$build/ecoles/lycee" --jours 4 --evaluateurs 1 >/dev/null 2>&1
  touch "$fait"
fi
echo "$profil"
