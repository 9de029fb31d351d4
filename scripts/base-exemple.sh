#!/usr/bin/env bash
# Writes a sample base to open: a small collège (25 teachers, 12 classes,
# 300 students with their parents, 360 courses with their teachers, classes,
# groups and rooms, two calendars' periods, availabilities, absences)
# generated from a seed. Installs what is missing and builds the generator
# optimised, beside the program (build/release).
#   scripts/base-exemple.sh [file] [seed] [college|lycee]
# The file is College.ZEM in the folder the script is called from unless
# named; the same seed always gives the same base. ZEM_JOBS=<n> sets how
# many compile jobs run at once (default: one per processor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/taches.sh"

"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEM_TESTS=OFF -DZEM_BENCH=OFF >/dev/null
cmake --build "$build" --target zem-base-exemple -j "$taches"
exec "$build/tests/generateur/zem-base-exemple" "${1:-College.ZEM}" "${2:-1}" "${3:-college}"
