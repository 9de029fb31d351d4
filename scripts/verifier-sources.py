#!/usr/bin/env python3
"""Checks the rules of the sources that the compiler does not check.

    verifier-sources.py <checkout> <targets file written by CMake>

- Every source and header of the project belongs to exactly one target.
- Every #include of a project file names a file of the including target or of
  a target it declares as a dependency; a logic library never depends on a
  screens library or on Qt Widgets.
- No circle between targets, nor between units through their headers (a
  unit is a header and the source of the same name: a header that includes,
  directly or through other headers, a header that includes it back). A
  source may include the header of a unit of its own library that includes
  its own unit back: two units of one library that call each other's
  routines, as two tables do, each seeing the other's interface only.
- Qt strings are made from and turned into narrow texts only through the
  screens layer's conversion header (ui/controls/ChaineQt.h).
- Comments and build files speak of the system, not of the documents it is
  built from.
- The service hooks (the members of the `TServices...` structures that a
  unit calls and others install, framework/Crochets.h) are edges that exist
  only at run time, from the library owning the hook to the one installing
  it: every hook is declared with Crochets::Declarer by the library that owns
  it; every installation by another unit is declared there, with its module
  (or, installed after the modules' start, its unit); every installer
  declared installs; an installer's library is the owner's or one built on
  it; and a placeholder hook's unit is listed in docs/placeholders.md.

Prints each fault on a line of its own and exits 1 when there is any;
`--crochets` also prints the run-time edges between libraries.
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


def sans_commentaires(texte):
    return re.sub(r"//[^\n]*", "", texte)


STRUCTURE_SERVICES = re.compile(r"^struct (TServices\w*) \{(.*?)^\};\s*\ninline \1 (\w+);", re.M | re.S)
DECLARATION = re.compile(r'Crochets::Declarer\(\s*"(\w+)::(\w+)"\s*,\s*"(\w+)"')
ENTREE = re.compile(r'(ZEM_CROCHET(?:_TARDIF|_PROVISOIRE|_PAR_DEFAUT)?)\(\s*(\w+)\s*,\s*(\w+)\s*'
                    r'((?:,\s*"[^"]*"\s*)*)\)')
INSTALLATION = re.compile(r"(?<![\w.])(?:(\w+)::)?(\w+)\.(\w+)\s*=(?!=)\s*([^;]{0,20})")
MODULE = re.compile(r'\{"(\w+)",\s*&?(?:zem::)?(\w+)::(\w+)\s*,')


def membres(corps):
    """The names of a structure's members, in order."""
    corps = sans_commentaires(corps)
    profondeur, courant, noms = 0, "", []
    for c in corps:
        if c in "<({":
            profondeur += 1
        elif c in ">)}":
            profondeur -= 1
        if c == ";" and profondeur == 0:
            m = re.search(r"(\w+)\s*$", re.sub(r"\s*=.*$", "", courant, flags=re.S))
            if m:
                noms.append(m.group(1))
            courant = ""
        else:
            courant += c
    return noms


def portees_des_espaces(texte):
    """Each namespace but zem a text opens at the start of a line: where it
    opens and closes, and its name, outermost first."""
    # The comments blanked out, the offsets kept.
    sans = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), texte)
    portees = []
    for n in re.finditer(r"^namespace (?:zem::)?(\w+) \{", sans, re.M):
        profondeur, fin = 0, len(sans)
        for i in range(n.end() - 1, len(sans)):
            profondeur += {"{": 1, "}": -1}.get(sans[i], 0)
            if profondeur == 0:
                fin = i
                break
        if n.group(1) != "zem":
            portees.append((n.start(), fin, n.group(1)))
    return portees


def espaces_de_noms(texte):
    return set(re.findall(r"^namespace (?:zem::)?(\w+) \{", texte, re.M))


def verifier_crochets(racine, textes, proprietaire, cibles, fautes, afficher):
    """The hooks' declarations against the structures and their installations."""
    # The structures: "Espace::Variable" -> header, type, members.
    structures = {}
    for f, texte in textes.items():
        if not f.endswith(".h") or f.startswith(("tests/", "bench/")):
            continue
        portees = portees_des_espaces(texte)
        for m in STRUCTURE_SERVICES.finditer(texte):
            # The innermost namespace around the structure (a header may
            # hold other namespaces beside it, as a header's constants do).
            autour = [e for debut, fin, e in portees if debut < m.start() < fin]
            espace = autour[-1] if autour else os.path.splitext(os.path.basename(f))[0]
            structures[f"{espace}::{m.group(3)}"] = {
                "fichier": f, "type": m.group(1), "membres": membres(m.group(2)),
                "espace": espace, "variable": m.group(3), "crochets": None}
    # The modules: name -> (namespace, routine).
    modules = {}
    for f, texte in textes.items():
        if os.path.basename(f).startswith("ListeModules") and f.endswith(".cpp"):
            for nom, espace, routine in MODULE.findall(texte):
                modules[nom] = (espace, routine)

    def est_module(f, nom):
        if nom not in modules:
            return False
        espace, routine = modules[nom]
        texte = textes[f]
        return espace in espaces_de_noms(texte) and re.search(
            r"^void " + routine + r"\(\)", texte, re.M) is not None

    # The declarations.
    for f, texte in textes.items():
        if f.startswith(("tests/", "bench/")):
            continue
        for m in DECLARATION.finditer(texte):
            cle, bibliotheque = f"{m.group(1)}::{m.group(2)}", m.group(3)
            if cle not in structures:
                fautes.append(f"{f}: declares the hooks of {cle}, which is no TServices structure")
                continue
            st = structures[cle]
            if st["crochets"] is not None:
                fautes.append(f"{f}: declares the hooks of {cle} a second time")
                continue
            if proprietaire.get(st["fichier"]) != bibliotheque:
                fautes.append(f"{f}: declares {cle} as owned by {bibliotheque}, "
                              f"not {proprietaire.get(st['fichier'])}")
            st["declaration"] = f
            # The entries, up to the end of the call.
            profondeur, fin = 0, m.start()
            for i in range(texte.index("(", m.start()), len(texte)):
                profondeur += {"(": 1, ")": -1}.get(texte[i], 0)
                if profondeur == 0:
                    fin = i
                    break
            st["crochets"] = {}
            for genre, type_, membre, installateurs in ENTREE.findall(texte[m.start():fin]):
                if type_ != st["type"] or membre not in st["membres"]:
                    fautes.append(f"{f}: declares {cle}.{membre}, which {st['type']} does not hold")
                elif membre in st["crochets"]:
                    fautes.append(f"{f}: declares {cle}.{membre} twice")
                else:
                    st["crochets"][membre] = (genre, re.findall(r'"([^"]*)"', installateurs))
    placeholders = ""
    chemin_placeholders = os.path.join(racine, "docs", "placeholders.md")
    if os.path.isfile(chemin_placeholders):
        with open(chemin_placeholders, encoding="utf-8") as flux:
            placeholders = flux.read()
    for cle, st in sorted(structures.items()):
        if st["crochets"] is None:
            fautes.append(f"{st['fichier']}: the hooks of {cle} are not declared (Crochets::Declarer)")
            continue
        for membre in st["membres"]:
            if membre not in st["crochets"]:
                fautes.append(f"{st['declaration']}: {cle}.{membre} is not declared")
            elif st["crochets"][membre][0] == "ZEM_CROCHET_PROVISOIRE" and not re.search(
                    r"\b" + os.path.splitext(os.path.basename(st["fichier"]))[0] + r"\.(h|cpp)\b",
                    placeholders):
                fautes.append(f"{st['declaration']}: {cle}.{membre} is a placeholder, and its unit "
                              f"is not in docs/placeholders.md")

    # The installations.
    par_variable = {}
    for cle, st in structures.items():
        par_variable.setdefault(st["variable"], []).append(st)
    installe = {}  # (structure, member) -> files
    for f, texte in textes.items():
        if not f.endswith(".cpp") or f.startswith(("tests/", "bench/")):
            continue
        texte = sans_commentaires(texte)
        alias = dict(re.findall(r"namespace (\w+) = (?:zem::)?(\w+);", texte))
        espaces = espaces_de_noms(texte)
        references = {}
        for m in re.finditer(r"(\w+)\s*&\s*(\w+)\s*=\s*(?:(\w+)::)?(Services\w*)\s*;", texte):
            references[m.group(2)] = (alias.get(m.group(3), m.group(3)), m.group(4))
        for m in INSTALLATION.finditer(texte):
            espace, variable, membre, valeur = m.groups()
            if espace is None and variable in references:
                espace, variable = references[variable]
            if variable not in par_variable:
                continue
            espace = alias.get(espace, espace)
            candidates = [st for st in par_variable[variable]
                          if (st["espace"] == espace if espace else st["espace"] in espaces)]
            if len(candidates) != 1 or membre not in candidates[0]["membres"]:
                continue
            if valeur.startswith(("nullptr", "{}", "std::exchange")):
                continue  # given its default back
            installe.setdefault((candidates[0]["espace"] + "::" + variable, membre), set()).add(f)

    aretes = set()
    for cle, st in sorted(structures.items()):
        if not st["crochets"]:
            continue
        proprio = proprietaire.get(st["fichier"])
        source_proprio = os.path.splitext(st["fichier"])[0] + ".cpp"
        for membre, (genre, noms) in sorted(st["crochets"].items()):
            fichiers = installe.get((cle, membre), set())
            for nom in noms:
                if genre == "ZEM_CROCHET_TARDIF":
                    trouve = any(os.path.splitext(os.path.basename(f))[0] == nom for f in fichiers)
                else:
                    # A module of the owner's own unit may install through its defaults.
                    trouve = any(est_module(f, nom) for f in fichiers | {source_proprio}
                                 if f in textes)
                if not trouve:
                    fautes.append(f"{st['declaration']}: {cle}.{membre} is declared installed by "
                                  f"{nom}, which does not install it")
            for f in sorted(fichiers):
                if f == source_proprio:
                    continue
                unite = os.path.splitext(os.path.basename(f))[0]
                declare = any(unite == nom if genre == "ZEM_CROCHET_TARDIF" else est_module(f, nom)
                              for nom in noms)
                if not declare:
                    fautes.append(f"{f}: installs {cle}.{membre}, whose declaration does not name "
                                  f"it as an installer")
                installateur = proprietaire.get(f)
                if installateur and proprio and installateur != proprio:
                    if proprio not in fermeture(cibles, installateur):
                        fautes.append(f"{f}: installs {cle}.{membre} of {proprio}, on which "
                                      f"{installateur} is not built")
                    aretes.add((proprio, installateur, f"{cle}.{membre}", unite))
    if afficher:
        for proprio, installateur, crochet, unite in sorted(aretes):
            print(f"{proprio} -> {installateur} at run time: {crochet} ({unite})")


# A type a callback variable may have: a std::function, a pointer to a
# function, or a name given to one of them (`using TRappel = ...`).
FONCTION_STD = r"std::function<(?:[^<>]|<(?:[^<>]|<[^<>]*>)*>)*>"
ALIAS_RAPPEL = re.compile(r"\busing (\w+)\s*=\s*(?:" + FONCTION_STD + r"|[\w:<>&* ]+\(\s*\*\s*\)\s*\()"
                          r"|\btypedef [^;(]*\(\s*\*\s*(\w+)\s*\)\s*\(")


def verifier_variables_libres(textes, proprietaire, fautes, afficher):
    """Callbacks held in global or static variables that another library
    assigns: run-time edges that no hook declaration shows. Such a callback
    belongs in a Services structure, declared with its installers."""
    alias = set()
    for f, texte in textes.items():
        if not f.startswith(("tests/", "bench/")):
            for m in ALIAS_RAPPEL.finditer(sans_commentaires(texte)):
                alias.add(m.group(1) or m.group(2))
    noms_types = "|".join(sorted(alias)) or "(?!)"
    type_ = (r"(?:" + FONCTION_STD + r"|std::array<\s*(?:" + FONCTION_STD + r"|" + noms_types +
             r")\s*,[^;>]*>|(?:\w+::)*(?:" + noms_types + r"))")
    declaration = re.compile(r"^[ \t]*(?:(?:static|inline|extern|constinit)\s+)+" + type_ +
                             r"\s*(\w+)\s*(?:;|=[^=]|\{)", re.M)
    pointeur = re.compile(r"^[ \t]*(?:(?:static|inline|extern|constinit)\s+)+(?!const)[\w:<>&* ]+"
                          r"\(\s*\*\s*(\w+)\s*\)\s*\([^;{]*\)\s*(?:;|=[^=]|\{)", re.M)
    # The variables: name -> [(header, library, the scopes that may qualify it)].
    variables = {}
    for f, texte in textes.items():
        if not f.endswith(".h") or f.startswith(("tests/", "bench/")):
            continue
        texte = sans_commentaires(texte)
        portees = set(re.findall(r"^\s*namespace (?:zem::)?(\w+) \{", texte, re.M)) | set(
            re.findall(r"\b(?:class|struct) (\w+)\b[^;]*?\{", texte))
        for m in list(declaration.finditer(texte)) + list(pointeur.finditer(texte)):
            variables.setdefault(m.group(1), []).append((f, proprietaire.get(f), portees))
    if not variables:
        return
    affectation = re.compile(r"(?<![\w.>])(\w+)::(" + "|".join(sorted(variables)) +
                             r")\b(?:\s*\[[^\]]*\])?\s*=(?!=)"
                             r"|std::exchange\(\s*(?:\w+::)*?(\w+)::(" + "|".join(sorted(variables)) +
                             r")\b")
    libres, signales = set(), set()
    for f, texte in sorted(textes.items()):
        cible = proprietaire.get(f)
        for m in affectation.finditer(sans_commentaires(texte)):
            portee, nom = (m.group(1), m.group(2)) if m.group(2) else (m.group(3), m.group(4))
            for entete, proprio, portees in variables[nom]:
                if portee not in portees or proprio is None or cible is None:
                    continue
                if os.path.splitext(f)[0] != os.path.splitext(entete)[0]:
                    libres.add((entete, f"{portee}::{nom}"))
                # A test program or a benchmark is a target of its own: a
                # callback it replaces is a hook with its default.
                if cible != proprio and (f, nom) not in signales:
                    signales.add((f, nom))
                    fautes.append(f"{f}: assigns {portee}::{nom}, a callback of {proprio} held in a "
                                  f"variable of {entete}: make it a hook of a Services structure")
    if afficher:
        for entete, nom in sorted(libres):
            print(f"callback variable assigned by another unit of its library: {nom} ({entete})")


def fermeture(cibles, cible):
    """The targets a target is built on, itself included."""
    vus, pile = set(), [cible]
    while pile:
        c = pile.pop()
        if c in vus:
            continue
        vus.add(c)
        pile.extend(d for d in cibles.get(c, {}).get("deps", []) if d in cibles)
    return vus


def main():
    arguments = [a for a in sys.argv[1:] if a != "--crochets"]
    racine, fichier_cibles = arguments[0], arguments[1]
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
    textes = {}
    for f in fichiers:
        with open(os.path.join(racine, f), encoding="utf-8", errors="replace") as flux:
            texte = flux.read()
        textes[f] = texte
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
            if autre_unite != unite and not f.startswith(("tests/", "bench/")) and (
                    f.endswith(".h") or autre != cible):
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
    verifier_crochets(racine, textes, proprietaire, cibles, fautes, "--crochets" in sys.argv[1:])
    verifier_variables_libres(textes, proprietaire, fautes, "--crochets" in sys.argv[1:])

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
