#pragma once
// The large lycée of the generator (2,500 courses, 160 teachers, 100 rooms,
// 2,000 students) that the lists' benchmarks share: made once per program,
// over the modules of the lists' screens and of the rooms and classes
// lists, with the application that those screens want started first.

#include <stdexcept>
#include <string>

#include "app/noyau/ListeModulesApp.h"
#include "app/noyau/WinAffichage.h"
#include "bench/ui/BancListes.h"
#include "framework/Modules.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "ui/grids/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/resources/classes/ListeModules.h"
#include "ui/resources/rooms/ListeModules.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem::bancs {

struct TLyceeDesListes {
  int Application = (bancs::Application(), 0);
  generateur::TProgrammeDeBase Programme{Modules::Concatener(
      {ModulesGrilles(), ModulesControles(), ModulesApp(), ModulesListes(),
       ModulesControlesEcrans(), ModulesHabillageEcrans(), ModulesListesEcrans(),
       ModulesSalles(), ModulesClasses()})};
  generateur::TBaseGeneree Base;

  TLyceeDesListes() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, generateur::Lycee(), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    WinAffichage::GroupeDeTravailCourant = 3;
  }
};

inline TLyceeDesListes& LyceeDesListes() {
  static TLyceeDesListes lycee;
  return lycee;
}

}  // namespace zem::bancs
