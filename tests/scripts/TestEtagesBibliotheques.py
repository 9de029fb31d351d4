#!/usr/bin/env python3
"""The tables of the libraries by floor (scripts/etages-bibliotheques.py) on
small checkouts: a library's floor is one more than the highest of those it
is built on, the tests' and benchmarks' targets are left out, the check fails
on tables that are no longer those of the targets and passes once they are
written again, and the arrows between top folders are counted in the order
that makes the fewest run upward."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "etages-bibliotheques.py")

# zem_a (framework/) at the bottom; zem_b (store/) on it; zem_c (model/) on
# both, so on the floor over zem_b's and not over zem_a's; zem_d (ui/), a
# screens library on zem_a alone; a test program and a generated base of the
# tests, which are no floor of the program.
CIBLES = """cible zem_a
genre logique
sources framework/A.cpp framework/A.h
deps ICU::uc
cible zem_b
genre logique
sources store/B.cpp
deps zem_a
cible zem_c
genre logique
sources model/C.cpp model/sous/C2.cpp
deps zem_a zem_b Qt6::Gui
cible zem_d
genre ecrans
sources ui/D.cpp
deps zem_a
cible zem_gen
genre logique
sources tests/generateur/G.cpp
deps zem_c
cible c_tests
genre test
sources tests/T.cpp
deps zem_c zem_d
"""

DOCUMENT = """# Build

<!-- Tables written by scripts/etages-bibliotheques.py: do not edit by hand. -->
%s<!-- End of the written tables. -->

The rest stays.
"""

SOURCES = {
    "framework/A.h": "#pragma once\n",
    "framework/A.cpp": '#include "framework/A.h"\n',
    "store/B.cpp": '#include "framework/A.h"\n',
    # An include of a higher folder's header: the arrow model -> ui.
    "model/C.cpp": '#include "store/B.h"\n#include "ui/D.h"\n',
    "model/sous/C2.cpp": '#include "framework/A.h"\n',
    "ui/D.h": "#pragma once\n",
    "ui/D.cpp": '#include "model/C.h"\n',
    "store/B.h": "#pragma once\n",
    "model/C.h": "#pragma once\n",
}


def lancer(racine, *options):
    r = subprocess.run([sys.executable, SCRIPT, racine, os.path.join(racine, "cibles.txt"), *options],
                       capture_output=True, text=True, check=False)
    return r.returncode, r.stdout


def checkout(racine, tables=""):
    for chemin, texte in dict(SOURCES, **{"cibles.txt": CIBLES,
                                          "docs/build.md": DOCUMENT % tables}).items():
        os.makedirs(os.path.dirname(os.path.join(racine, chemin)), exist_ok=True)
        with open(os.path.join(racine, chemin), "w", encoding="utf-8") as flux:
            flux.write(texte)


class Etages(unittest.TestCase):
    def test_written_tables_give_each_library_its_floor_and_each_folder_its_span(self):
        with tempfile.TemporaryDirectory() as racine:
            checkout(racine)
            self.assertEqual(lancer(racine)[0], 1)
            self.assertEqual(lancer(racine, "--ecrire")[0], 0)
            code, sortie = lancer(racine)
            self.assertEqual(code, 0, sortie)
            with open(os.path.join(racine, "docs/build.md"), encoding="utf-8") as flux:
                texte = flux.read()
            self.assertTrue(texte.endswith("<!-- End of the written tables. -->\n\nThe rest stays.\n"))
            cas = [
                "| 0 | `zem_a` (`framework/`) |  |",
                "| 1 | `zem_b` (`store/`) | `zem_d` (`ui/`) |",
                "| 2 | `zem_c` (`model/`) |  |",
                "| `framework/` | 0 | 1 |",
                "| `model/` | 2 | 1 |",
            ]
            for ligne in cas:
                self.assertIn(ligne, texte)
            self.assertNotIn("zem_gen", texte)
            self.assertNotIn("c_tests", texte)

    def test_tables_left_behind_by_a_change_of_the_targets_fail_the_check(self):
        with tempfile.TemporaryDirectory() as racine:
            checkout(racine)
            lancer(racine, "--ecrire")
            with open(os.path.join(racine, "cibles.txt"), "a", encoding="utf-8") as flux:
                flux.write("cible zem_e\ngenre logique\nsources model/E.cpp\ndeps zem_c\n")
            with open(os.path.join(racine, "model/E.cpp"), "w", encoding="utf-8") as flux:
                flux.write("\n")
            code, sortie = lancer(racine)
            self.assertEqual(code, 1)
            self.assertIn("--ecrire", sortie)

    def test_missing_marks_fail_the_check(self):
        with tempfile.TemporaryDirectory() as racine:
            checkout(racine)
            with open(os.path.join(racine, "docs/build.md"), "w", encoding="utf-8") as flux:
                flux.write("# Build\n")
            for options in ((), ("--ecrire",)):
                self.assertEqual(lancer(racine, *options)[0], 1)

    def test_an_arrow_between_folders_that_include_each_other_runs_upward(self):
        with tempfile.TemporaryDirectory() as racine:
            checkout(racine)
            code, sortie = lancer(racine, "--dossiers")
            self.assertEqual(code, 0, sortie)
            # model and ui include each other: one of the two arrows runs
            # upward whatever the order; every other one runs down.
            self.assertIn("1 upward arrow(s)", sortie)
            self.assertIn("store -> framework: 1 file(s)\n", sortie)


if __name__ == "__main__":
    unittest.main()
