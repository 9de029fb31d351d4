#!/usr/bin/env python3
"""Checks that the logic libraries compile with clang as well as g++.

Usage: verifier-clang.py <clang build folder> <jobs>

The build folder is one configured with clang (its compile_commands.json and
the project's zem-cibles.txt): every source of a logic library is parsed and
checked by clang (-fsyntax-only: every error a compile would give, without
generating code), <jobs> at once. Prints clang's errors and exits non-zero
if any source fails."""
import json
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


def cibles_logiques(fichier):
    logiques, cible = set(), None
    for ligne in Path(fichier).read_text(encoding="utf-8").splitlines():
        mots = ligne.split()
        if len(mots) >= 2 and mots[0] == "cible":
            cible = mots[1]
        elif len(mots) >= 2 and mots[0] == "genre" and mots[1] == "logique":
            logiques.add(cible)
    return logiques


def commandes(dossier):
    logiques = cibles_logiques(dossier / "zem-cibles.txt")
    for entree in json.loads((dossier / "compile_commands.json").read_text(encoding="utf-8")):
        args = shlex.split(entree["command"])
        if "-o" not in args:
            continue
        i = args.index("-o")
        sortie = args[i + 1]
        if "CMakeFiles/" not in sortie:
            continue
        cible = sortie.split("CMakeFiles/", 1)[1].split(".dir/", 1)[0]
        if cible not in logiques:
            continue
        del args[i:i + 2]
        yield entree["directory"], args + ["-fsyntax-only"], entree["file"]


def verifier(travail):
    dossier, args, source = travail
    r = subprocess.run(args, cwd=dossier, capture_output=True, text=True)
    return r.returncode, source, r.stdout + r.stderr


def main():
    dossier, taches = Path(sys.argv[1]), int(sys.argv[2])
    travaux = list(commandes(dossier))
    if not travaux:
        print(f"No source of a logic library in {dossier}/compile_commands.json")
        return 1
    echecs = 0
    with ThreadPoolExecutor(max_workers=taches) as executeur:
        for code, source, sortie in executeur.map(verifier, travaux):
            if code != 0:
                echecs += 1
                print(sortie, end="")
                print(f"clang fails on {source}")
    print(f"clang: {len(travaux) - echecs} of {len(travaux)} sources of the logic libraries compile")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
