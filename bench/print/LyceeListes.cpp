#include "bench/print/LyceeListes.h"

#include <QGuiApplication>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "ui/lists/WinColon.h"

namespace zem::banc {

void ApplicationGui() {
  if (QGuiApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "print_listes_bench";
  static char* argv[] = {nom, nullptr};
  new QGuiApplication(argc, argv);
}

TLyceeListes::TLyceeListes(std::vector<Modules::TModule> modules, const generateur::TTaille& taille,
                           std::uint8_t groupe)
    : Programme(std::move(modules)) {
  Programme.NouvelleBase(0);
  std::string erreur;
  if (!generateur::Generer(2026, taille, Base, &erreur))
    throw std::runtime_error("the school was not generated: " + erreur);
  WinAffichage::GroupeDeTravailCourant = groupe;
  if (!WinColon::Table()) WinColon::CreerTableColonnes(true);
  WinImpListeColonneImpression::Initialiser();
}

}  // namespace zem::banc
