#!/usr/bin/env bash
# Installs what is missing, builds the program optimised and starts it,
# passing on its arguments (a base file to open, "/V").
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEM_TESTS=OFF -DZEM_BENCH=OFF >/dev/null
cmake --build "$build" --target zem
exec "$build/app/zem" "$@"
