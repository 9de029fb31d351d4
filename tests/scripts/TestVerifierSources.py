#!/usr/bin/env python3
"""The layering check (scripts/verifier-sources.py) on small checkouts made
for each case: a callback held in a global or static variable may be assigned
by the units of its own library only; another library, a test program or a
benchmark that gives it a routine goes through a hook of a Services structure."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "verifier-sources.py")

# Two libraries and a test program: zem_a (framework/), zem_b (store/) built
# on it, a_tests (tests/) on zem_a.
CIBLES = """cible zem_a
genre logique
sources framework/A.cpp framework/A.h framework/A2.cpp
deps
cible zem_b
genre logique
sources store/B.cpp
deps zem_a
cible a_tests
genre test
sources tests/T.cpp
deps zem_a
"""

ENTETE = """#pragma once
#include <array>
#include <functional>
%s
namespace zem::A {
%s
void Initialiser();
}  // namespace zem::A
"""
SOURCE_A = """#include "framework/A.h"
namespace zem::A {
void Initialiser() {}
}  // namespace zem::A
"""


def verifier(declaration, b="", a2="", t="", source_a=SOURCE_A, avant=""):
    """The check's exit code and output on a checkout where framework/A.h
    declares `declaration` (after `avant`), and store/B.cpp, framework/A2.cpp (of A's own
    library) and tests/T.cpp hold the given statements in a routine."""
    with tempfile.TemporaryDirectory() as racine:
        fichiers = {
            "framework/A.h": ENTETE % (avant, declaration),
            "framework/A.cpp": source_a,
            "framework/A2.cpp": '#include "framework/A.h"\nnamespace zem {\nvoid A2() {\n%s\n}\n}\n' % a2,
            "store/B.cpp": '#include "framework/A.h"\nnamespace zem {\nvoid B() {\n%s\n}\n}\n' % b,
            "tests/T.cpp": '#include "framework/A.h"\nnamespace zem {\nvoid T() {\n%s\n}\n}\n' % t,
            "cibles.txt": CIBLES,
        }
        for chemin, texte in fichiers.items():
            os.makedirs(os.path.dirname(os.path.join(racine, chemin)) or racine, exist_ok=True)
            with open(os.path.join(racine, chemin), "w", encoding="utf-8") as flux:
                flux.write(texte)
        r = subprocess.run([sys.executable, SCRIPT, racine, os.path.join(racine, "cibles.txt")],
                           capture_output=True, text=True, check=False)
        return r.returncode, r.stdout


class VariablesDeRappel(unittest.TestCase):
    def test_a_loose_callback_assigned_from_outside_its_library_is_refused(self):
        cas = [
            ("std::function, another library",
             "inline std::function<void()> Rappel;", {"b": "A::Rappel = [] {};"},
             "store/B.cpp: assigns A::Rappel"),
            ("pointer to a function through a name",
             "using TRappel = void (*)(int n);\ninline TRappel Rappel = nullptr;",
             {"b": "A::Rappel = [](int) {};"}, "store/B.cpp: assigns A::Rappel"),
            ("pointer to a function written out",
             "inline bool (*Rappel)(int n) = nullptr;", {"b": "A::Rappel = [](int) { return true; };"},
             "store/B.cpp: assigns A::Rappel"),
            ("static member of a class",
             "class TA {\n public:\n  static inline std::function<bool()> Possible;\n};",
             {"b": "A::TA::Possible = [] { return true; };"}, "store/B.cpp: assigns TA::Possible"),
            ("element of an array of callbacks",
             "inline std::array<std::function<int()>, 4> Createurs;",
             {"b": "A::Createurs[1] = [] { return 1; };"}, "store/B.cpp: assigns A::Createurs"),
            ("taken over by std::exchange",
             "inline std::function<void()> Rappel;",
             {"b": "auto ancien = std::exchange(A::Rappel, nullptr);"},
             "store/B.cpp: assigns A::Rappel"),
            ("replaced by a test program",
             "inline std::function<void()> Rappel;", {"t": "A::Rappel = [] {};"},
             "tests/T.cpp: assigns A::Rappel"),
        ]
        for nom, declaration, affectations, faute in cas:
            with self.subTest(nom):
                code, sortie = verifier(declaration, **affectations)
                self.assertEqual(code, 1, sortie)
                self.assertIn(faute, sortie)
                self.assertIn("make it a hook of a Services structure", sortie)

    def test_what_stays_allowed(self):
        cas = [
            ("assigned by another unit of its own library",
             "inline std::function<void()> Rappel;", {"a2": "A::Rappel = [] {};"}),
            ("called only, from anywhere",
             "inline std::function<void()> Rappel;", {"b": "if (A::Rappel) A::Rappel();",
                                                     "t": "const bool b = A::Rappel == nullptr;"}),
            ("a constant routine",
             "inline const std::function<void()> Rappel = [] {};", {"b": "auto r = A::Rappel;"}),
        ]
        for nom, declaration, affectations in cas:
            with self.subTest(nom):
                code, sortie = verifier(declaration, **affectations)
                self.assertEqual(code, 0, sortie)

    def test_a_declared_hook_is_not_a_loose_callback(self):
        declaration = ("struct TServices {\n  std::function<void()> Rappel;\n};\n"
                       "inline TServices Services;")
        source_a = ('#include "framework/A.h"\nnamespace zem::A {\nvoid Initialiser() {\n'
                    '  Crochets::Declarer("A::Services", "zem_a", Services,\n'
                    '                     {ZEM_CROCHET_TARDIF(TServices, Rappel, "B")});\n}\n'
                    '}  // namespace zem::A\n')
        # The structure's namespace is the one around it, whatever the
        # header opens above it.
        for avant in ("", "namespace zem::Constantes {\ninline constexpr int X = 0;\n}\n"):
            with self.subTest(avant=avant):
                code, sortie = verifier(declaration, b="A::Services.Rappel = [] {};",
                                        t="A::Services.Rappel = [] {};", source_a=source_a,
                                        avant=avant)
                self.assertEqual(code, 0, sortie)
                self.assertNotIn("Rappel", sortie)


if __name__ == "__main__":
    unittest.main()
