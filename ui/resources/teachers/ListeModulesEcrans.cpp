#include "ui/resources/teachers/ListeModulesEcrans.h"

#include "ui/resources/teachers/FicListeProfesseur.h"

namespace zem {

std::vector<Modules::TModule> ModulesProfesseursEcrans() {
  return {
      {"FicListeProfesseur", FicListeProfesseur::Initialiser, FicListeProfesseur::Finaliser},
  };
}

}  // namespace zem
