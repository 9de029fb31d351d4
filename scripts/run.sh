#!/usr/bin/env bash
# Installs what is missing, builds the program optimised and starts it,
# passing on its arguments (a base file to open, "/V"). The program runs in
# the folder the script is called from: a base named without its folder is
# looked for there, not in the repository. ZEM_JOBS=<n> sets how many
# compile jobs run at once (default: one per processor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/taches.sh"

"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEM_TESTS=OFF -DZEM_BENCH=OFF >/dev/null
cmake --build "$build" --target zem -j "$taches"
exec "$build/app/zem" "$@"
