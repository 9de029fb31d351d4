#!/usr/bin/env python3
"""The libraries of the program by floor, drawn from the build's target list.

    etages-bibliotheques.py <checkout> <targets file written by CMake> [--ecrire | --dossiers]

A library's floor is 0 when it is built on no library of the program, else
one more than the highest floor of those it declares under DEPS; a top folder
spans the floors of the libraries whose sources it holds. The tables between
the marks of docs/build.md are this script's output:
- without an option, fails (and says how to write them) when they are not
  what the target list gives, which the test `etages_bibliotheques` runs;
- `--ecrire` writes them there;
- `--dossiers` prints the arrows between top folders drawn from the
  sources' includes (of the program, not of its tests and benchmarks), and
  those that run upward in the order of the folders that makes the fewest
  of them.
"""

import importlib.util
import os
import sys

DEBUT = "<!-- Tables written by scripts/etages-bibliotheques.py: do not edit by hand. -->"
FIN = "<!-- End of the written tables. -->"
DOCUMENT = os.path.join("docs", "build.md")


def verifier_sources():
    """The layering check's module, whose reading of the target list this
    script shares."""
    chemin = os.path.join(os.path.dirname(os.path.abspath(__file__)), "verifier-sources.py")
    spec = importlib.util.spec_from_file_location("verifier_sources", chemin)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


VERIFICATION = verifier_sources()


def bibliotheques(cibles):
    """The program's libraries: neither the tests' nor the benchmarks'."""
    return {n: c for n, c in cibles.items() if c["genre"] in ("logique", "ecrans") and c["sources"]
            and not any(s.startswith(("tests/", "bench/")) for s in c["sources"])}


def etages(libs):
    resultat = {}

    def etage(nom, chemin=()):
        if nom not in resultat:
            if nom in chemin:
                raise SystemExit("circle between libraries: " + " -> ".join(chemin + (nom,)))
            deps = [d for d in libs[nom]["deps"] if d in libs]
            resultat[nom] = 1 + max((etage(d, chemin + (nom,)) for d in deps), default=-1)
        return resultat[nom]

    for nom in libs:
        etage(nom)
    return resultat


def dossier(sources):
    """The folder of a library: the deepest folder that holds all its sources
    of the top folder holding most of them (a library may take in a few
    sources kept elsewhere, as the tables' library takes the staging tables
    of the exchanges)."""
    par_haut = {}
    for s in sources:
        par_haut.setdefault(s.split("/")[0], []).append(s)
    principales = max(par_haut.values(), key=len)
    commun = os.path.commonpath([os.path.dirname(s) or "." for s in principales])
    return commun + "/"


def tables(libs, niveaux):
    lignes = ["| Floor | Logic libraries | Screens libraries |", "|---|---|---|"]
    for n in range(max(niveaux.values()) + 1):
        cases = []
        for genre in ("logique", "ecrans"):
            noms = sorted(b for b in libs if niveaux[b] == n and libs[b]["genre"] == genre)
            cases.append(", ".join(f"`{b}` (`{dossier(libs[b]['sources'])}`)" for b in noms))
        lignes.append(f"| {n} | {cases[0]} | {cases[1]} |")
    lignes += ["", "| Top folder | Floors | Libraries |", "|---|---|---|"]
    for haut, (bas, sommet, nombre) in sorted(dossiers(libs, niveaux).items(),
                                             key=lambda e: (e[1][0], e[1][1], e[0])):
        etendue = str(bas) if bas == sommet else f"{bas} to {sommet}"
        lignes.append(f"| `{haut}/` | {etendue} | {nombre} |")
    return "\n".join(lignes) + "\n"


def dossiers(libs, niveaux):
    """Each top folder: its lowest and highest floors, and how many libraries."""
    par_dossier = {}
    for b, c in libs.items():
        for haut in {s.split("/")[0] for s in c["sources"]}:
            par_dossier.setdefault(haut, set()).add(b)
    return {h: (min(niveaux[b] for b in bs), max(niveaux[b] for b in bs), len(bs))
            for h, bs in par_dossier.items()}


def fleches(racine, libs, niveaux):
    """The arrows between top folders that the includes draw, each with how
    many files make it, and whether it runs upward."""
    bornes = dossiers(libs, niveaux)
    aretes = {}
    for c in libs.values():
        for s in c["sources"]:
            haut = s.split("/")[0]
            with open(os.path.join(racine, s), encoding="utf-8", errors="replace") as f:
                texte = f.read()
            for inclus in VERIFICATION.INCLUDE.findall(texte):
                autre = inclus.split("/")[0]
                if autre != haut and autre in bornes and os.path.isfile(os.path.join(racine, inclus)):
                    aretes.setdefault((haut, autre), set()).add(s)
    # The order of the folders, bottom first, that makes the fewest arrows
    # run upward (from a folder to one above it): the best order of each set
    # of folders at the bottom, set by set.
    noms = sorted(bornes)
    meilleur = {0: (0, [])}
    for masque in range(1 << len(noms)):
        if masque not in meilleur:
            continue
        cout, ordre = meilleur[masque]
        for i, v in enumerate(noms):
            if masque & (1 << i):
                continue
            suivant = masque | (1 << i)
            ajout = sum(1 for u in ordre if (u, v) in aretes)
            if suivant not in meilleur or cout + ajout < meilleur[suivant][0]:
                meilleur[suivant] = (cout + ajout, ordre + [v])
    montantes, ordre = meilleur[(1 << len(noms)) - 1]
    rang = {h: n for n, h in enumerate(ordre)}
    print("Top folders, bottom first: " + ", ".join(ordre))
    for (a, b), fichiers in sorted(aretes.items(), key=lambda e: (rang[e[0][0]], rang[e[0][1]])):
        print(f"{a} -> {b}: {len(fichiers)} file(s){' (upward)' if rang[b] > rang[a] else ''}")
    print(f"{montantes} upward arrow(s)")


def main():
    options = [a for a in sys.argv[1:] if a.startswith("--")]
    racine, fichier_cibles = [a for a in sys.argv[1:] if not a.startswith("--")]
    libs = bibliotheques(VERIFICATION.lire_cibles(fichier_cibles))
    niveaux = etages(libs)
    if "--dossiers" in options:
        fleches(racine, libs, niveaux)
        return 0
    chemin = os.path.join(racine, DOCUMENT)
    with open(chemin, encoding="utf-8") as f:
        texte = f.read()
    if DEBUT not in texte or FIN not in texte:
        print(f"{DOCUMENT}: the marks of the written tables are missing")
        return 1
    avant, reste = texte.split(DEBUT, 1)
    actuel, apres = reste.split(FIN, 1)
    attendu = "\n" + tables(libs, niveaux)
    if "--ecrire" in options:
        with open(chemin, "w", encoding="utf-8") as f:
            f.write(avant + DEBUT + attendu + FIN + apres)
        return 0
    if actuel != attendu:
        print(f"{DOCUMENT}: the libraries' floors are not those of the build's targets; write them "
              f"again: python3 scripts/etages-bibliotheques.py . build/test/zem-cibles.txt --ecrire")
        return 1
    print("The libraries' floors are current.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
