#!/usr/bin/env bash
# Writes a sample base to open: a small collège (25 teachers, 12 classes,
# 300 students with their parents, 360 courses with their teachers, classes,
# groups and rooms, two calendars' periods, availabilities, absences)
# generated from a seed. Installs what is missing and builds the generator
# optimised, beside the program (build/release).
#   scripts/base-exemple.sh [file] [seed] [college|lycee] [--gep <folder>] [--import <folder>]
#                           [--sts <file>] [--sconet <folder>] [--anomalies-sts] [--export-vs589]
# The file is College.ZEM in the folder the script is called from unless
# named; the same seed always gives the same base. Beside it, the school's
# STS-Web file (College-STS.xml or Lycee-STS.xml, ISO-8859-15), unless
# --sts names another, with a second establishment's file and the
# teachers' update file beside it (College-STS-2.xml, College-STS-MAJ.xml:
# "-2" and "-MAJ" added to the name). With --gep, the GEP
# folder of the same school (its dBase files) is written into <folder>; with
# --import, the text files of the list import (EXP_MAT.TXT ... EXP_MEF.TXT),
# made from the base, each read by the import's default columns; with
# --sconet, the students database's exports of the same school (the seven
# BEE files and the students file as a zip), the export a month later in
# <folder>/MiseAJour. With --anomalies-sts, the base also holds what the
# export back to STS-Web refuses or reports (added once the national files
# are written). With --export-vs589, its courses are made such as the
# export to VS 5.8.9 takes (a second teacher or room taken off, a course
# still refused deleted). ZEM_JOBS=<n> sets how
# many compile jobs run at once (default: one per processor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/taches.sh"

"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEM_TESTS=OFF -DZEM_BENCH=OFF >/dev/null
cmake --build "$build" --target zem-base-exemple -j "$taches"
positions=()
options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --gep|--import|--sconet) options+=("$1" "${2:?$1 needs a folder}"); shift 2 ;;
    --sts) sts="${2:?$1 needs a file}"; shift 2 ;;
    --anomalies-sts|--export-vs589) options+=("$1"); shift ;;
    *) positions+=("$1"); shift ;;
  esac
done
fichier="${positions[0]:-College.ZEM}"
taille="${positions[2]:-college}"
if [ -z "${sts:-}" ]; then
  [ "$taille" = lycee ] && sts="$(dirname "$fichier")/Lycee-STS.xml" || sts="$(dirname "$fichier")/College-STS.xml"
fi
exec "$build/tests/generateur/zem-base-exemple" "$fichier" "${positions[1]:-1}" \
  "$taille" "${options[@]}" --sts "$sts"
