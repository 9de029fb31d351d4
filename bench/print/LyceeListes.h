#pragma once
// The generated lycée the list prints' benchmarks run on (the college in a
// build for the counts): the modules the benchmark names started after the
// tables', a Qt application for the fonts (a Gui one unless the benchmark
// made its own), the print's work group current and the column table made.

#include <QGuiApplication>

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/support/TailleBanc.h"
#include "framework/ListeModules.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/lists/WinColon.h"

namespace zem::banc {

inline void ApplicationGui() {
  if (QGuiApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "print_listes_bench";
  static char* argv[] = {nom, nullptr};
  new QGuiApplication(argc, argv);
}

struct TLyceeListes {
  int Application = (ApplicationGui(), 0);
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;

  TLyceeListes(std::vector<Modules::TModule> modules, std::uint8_t groupe) : Programme(std::move(modules)) {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    WinAffichage::GroupeDeTravailCourant = groupe;
    if (!WinColon::Table()) WinColon::CreerTableColonnes(true);
    WinImpListeColonneImpression::Initialiser();
  }
};

// The process's peak resident memory, megabytes.
inline double MemoireMaximale() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024;
}

}  // namespace zem::banc
