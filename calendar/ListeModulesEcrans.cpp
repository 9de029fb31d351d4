#include "calendar/ListeModulesEcrans.h"

#include "calendar/FicAnneeScolaire.h"
#include "calendar/FicParametre.h"

namespace zem {

std::vector<Modules::TModule> ModulesCalendrierEcrans() {
  return {
      {"FicParametre", &FicParametre::Initialiser, &FicParametre::Finaliser},
      {"FicAnneeScolaire", &FicAnneeScolaire::Initialiser, &FicAnneeScolaire::Finaliser},
  };
}

}  // namespace zem
