#!/usr/bin/env python3
"""Checks the rules of the sources that the compiler does not check.

    verifier-sources.py <checkout> <targets file written by CMake>

- Every source and header of the project belongs to exactly one target.
- Every #include of a project file names a file of the including target or of
  a target it declares as a dependency; a logic library never depends on a
  screens library or on Qt Widgets.
- No circle between targets, nor between units (a unit is a header and the
  source of the same name: a circle through their #includes).
- Qt strings are made from and turned into narrow texts only through the
  screens layer's conversion header (ui/controls/ChaineQt.h).
- Comments and build files speak of the system, not of the documents it is
  built from.

Prints each fault on a line of its own and exits 1 when there is any.
"""

import os
import re
import sys

DOSSIERS = ("framework", "store", "model", "ui", "app", "tests", "bench", "calendar", "solver",
            "features", "forecast", "print", "publish", "exchange")
EXTENSIONS = (".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CONVERSION = "ui/controls/ChaineQt"
# Qt's own conversions read or write a std::string as UTF-8 or Latin-1,
# which garbles the program's Windows-1252 texts.
CONVERSIONS_INTERDITES = re.compile(
    r"\b(fromStdString|toStdString|fromUtf8|fromLatin1|fromLocal8Bit|toLocal8Bit|toLatin1)\s*\(")
# Words that name the documents the system is built from.
REFERENCES_DOCUMENTS = re.compile(
    r"\b(Part|Parts)\s+\d+\.\d+|\bpiece-\d+|\bsubsystems?\s+\d+|\bsous-systèmes?\s+\d+"
    r"|\bspecification\b|\bspécification\b", re.I)


def lire_cibles(fichier):
    cibles = {}
    courante = None
    with open(fichier, encoding="utf-8") as f:
        for ligne in f:
            cle, _, valeur = ligne.rstrip("\n").partition(" ")
            if cle == "cible":
                courante = {"nom": valeur, "genre": "", "sources": [], "deps": []}
                cibles[valeur] = courante
            elif cle == "genre":
                courante["genre"] = valeur
            elif cle in ("sources", "deps"):
                courante[cle] = valeur.split()
    return cibles


def fichiers_du_projet(racine):
    resultat = []
    for dossier in DOSSIERS:
        base = os.path.join(racine, dossier)
        for chemin, sous, noms in os.walk(base):
            sous[:] = [s for s in sous if s != "data"]
            for nom in noms:
                if nom.endswith(EXTENSIONS):
                    resultat.append(os.path.relpath(os.path.join(chemin, nom), racine))
    return sorted(resultat)


def resoudre(racine, fichier, inclus):
    """The project file an #include names, or None (a system or Qt header)."""
    candidats = [inclus, os.path.normpath(os.path.join(os.path.dirname(fichier), inclus))]
    if fichier.startswith("tests/"):
        candidats.append(os.path.join("tests", inclus))
    for c in candidats:
        if os.path.isfile(os.path.join(racine, c)):
            return c
    return None


def circuits(graphe):
    """The strongly connected components of more than one node (Tarjan)."""
    indice, bas, pile, sur_pile, resultat = {}, {}, [], set(), []
    compteur = [0]

    def visiter(v):
        travail = [(v, iter(sorted(graphe.get(v, ()))))]
        indice[v] = bas[v] = compteur[0]
        compteur[0] += 1
        pile.append(v)
        sur_pile.add(v)
        while travail:
            noeud, suivants = travail[-1]
            avance = False
            for w in suivants:
                if w not in indice:
                    indice[w] = bas[w] = compteur[0]
                    compteur[0] += 1
                    pile.append(w)
                    sur_pile.add(w)
                    travail.append((w, iter(sorted(graphe.get(w, ())))))
                    avance = True
                    break
                if w in sur_pile:
                    bas[noeud] = min(bas[noeud], indice[w])
            if avance:
                continue
            travail.pop()
            if travail:
                parent = travail[-1][0]
                bas[parent] = min(bas[parent], bas[noeud])
            if bas[noeud] == indice[noeud]:
                composante = []
                while True:
                    w = pile.pop()
                    sur_pile.discard(w)
                    composante.append(w)
                    if w == noeud:
                        break
                if len(composante) > 1:
                    resultat.append(sorted(composante))

    for v in sorted(graphe):
        if v not in indice:
            visiter(v)
    return resultat


def main():
    racine, fichier_cibles = sys.argv[1], sys.argv[2]
    cibles = lire_cibles(fichier_cibles)
    fautes = []

    proprietaire = {}
    for c in cibles.values():
        for s in c["sources"]:
            if s in proprietaire and proprietaire[s] != c["nom"]:
                fautes.append(f"{s}: in two targets, {proprietaire[s]} and {c['nom']}")
            proprietaire[s] = c["nom"]

    fichiers = fichiers_du_projet(racine)
    # A build without benchmarks declares none of their sources.
    if not any(c["genre"] == "bench" for c in cibles.values()):
        fichiers = [f for f in fichiers if not f.startswith("bench/")]
    for f in fichiers:
        if f not in proprietaire:
            fautes.append(f"{f}: in no target's sources")

    # Targets: a logic library depends on no screens library nor on Qt Widgets.
    for c in cibles.values():
        if c["genre"] != "logique":
            continue
        for d in c["deps"]:
            if d == "Qt6::Widgets" or cibles.get(d, {}).get("genre") == "ecrans":
                fautes.append(f"{c['nom']}: a logic library depends on {d}")
    graphe_cibles = {c["nom"]: {d for d in c["deps"] if d in cibles} for c in cibles.values()}
    for composante in circuits(graphe_cibles):
        fautes.append("circle between targets: " + " -> ".join(composante))

    graphe_unites = {}
    for f in fichiers:
        with open(os.path.join(racine, f), encoding="utf-8", errors="replace") as flux:
            texte = flux.read()
        cible = proprietaire.get(f)
        unite = os.path.splitext(f)[0]
        for inclus in INCLUDE.findall(texte):
            chemin = resoudre(racine, f, inclus)
            if chemin is None:
                continue
            autre = proprietaire.get(chemin)
            if cible and autre and autre != cible and autre not in cibles[cible]["deps"]:
                fautes.append(f"{f}: includes {inclus} of {autre}, which {cible} does not declare")
            autre_unite = os.path.splitext(chemin)[0]
            if autre_unite != unite and not f.startswith(("tests/", "bench/")):
                graphe_unites.setdefault(unite, set()).add(autre_unite)
        if not f.startswith(CONVERSION):
            for n, ligne in enumerate(texte.split("\n"), 1):
                if CONVERSIONS_INTERDITES.search(ligne.split("//")[0]):
                    fautes.append(f"{f}:{n}: Qt string converted directly; use {CONVERSION}.h")
        for n, ligne in enumerate(texte.split("\n"), 1):
            if REFERENCES_DOCUMENTS.search(ligne):
                fautes.append(f"{f}:{n}: names the documents the system is built from")
    for composante in circuits(graphe_unites):
        fautes.append("circle between units: " + " -> ".join(composante))

    # Build files and scripts speak of the system too.
    for chemin, sous, noms in os.walk(racine):
        sous[:] = [s for s in sous if not s.startswith((".git", "build")) and s != "data"]
        for nom in noms:
            if nom == "CMakeLists.txt" or nom.endswith((".cmake", ".sh", ".md")) or (
                    os.path.basename(chemin) in ("scripts", ".ci") and nom != os.path.basename(__file__)):
                f = os.path.relpath(os.path.join(chemin, nom), racine)
                with open(os.path.join(racine, f), encoding="utf-8", errors="replace") as flux:
                    for n, ligne in enumerate(flux, 1):
                        if REFERENCES_DOCUMENTS.search(ligne):
                            fautes.append(f"{f}:{n}: names the documents the system is built from")

    for faute in fautes:
        print(faute)
    if fautes:
        print(f"{len(fautes)} fault(s) in the sources' rules")
        return 1
    print("The sources keep their rules.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
