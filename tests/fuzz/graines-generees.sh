#!/usr/bin/env bash
# Writes the seeds made from the generated schools into a folder: the sample
# collège and lycée bases (base/) and the import folders of the placeable
# collège and lycée (import/).
#   graines-generees.sh <zem-base-exemple> <zem-graines-generees> <folder>
# The record store's invariants, checked at every change in a sanitised
# build, would make the lycée take minutes: the tests check them.
set -euo pipefail
base_exemple=$1 graines_import=$2 dossier=$3
rm -rf "$dossier"
mkdir -p "$dossier/base" "$dossier/import"
export ZEM_SANS_INVARIANTS=1
"$base_exemple" "$dossier/base/College.ZEM" 1 college >/dev/null
"$base_exemple" "$dossier/base/Lycee.ZEM" 1 lycee >/dev/null
"$graines_import" "$dossier/import"
