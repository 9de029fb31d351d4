#pragma once
// What the prints' benchmarks start from: the Qt application their fonts
// need (offscreen; a widgets one when a print's window is shown, else a Gui
// one; none made when one runs), and the school generated into a new base
// over the modules they name, at the size they give (the lycée, or the
// collège in a build for the counts: bench/support/TailleBanc.h).

#include <QGuiApplication>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/Modules.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace zem::banc {

// A benchmark that shows a window gives QApplication (it includes its
// header); the others the Gui one.
template <class TApplication = QGuiApplication>
void DemarrerApplication() {
  if (QCoreApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "zem_bench";
  static char* argv[] = {nom, nullptr};
  new TApplication(argc, argv);
}

struct TEcoleGeneree {
  int Application;
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;

  TEcoleGeneree(std::vector<Modules::TModule> modules, const generateur::TTaille& taille,
                void (*demarrer)() = &DemarrerApplication<>)
      : Application((demarrer(), 0)), Programme(std::move(modules)) {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, taille, Base, &erreur))
      throw std::runtime_error("the school was not generated: " + erreur);
  }
};

}  // namespace zem::banc
