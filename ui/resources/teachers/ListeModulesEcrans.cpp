#include "ui/resources/teachers/ListeModulesEcrans.h"

#include "ui/resources/teachers/FicListeProfesseur.h"
#include "ui/resources/teachers/FicRemplacementSupprime.h"

namespace zem {

std::vector<Modules::TModule> ModulesProfesseursEcrans() {
  return {
      {"FicListeProfesseur", FicListeProfesseur::Initialiser, FicListeProfesseur::Finaliser},
      {"FicRemplacementSupprime", FicRemplacementSupprime::Initialiser, nullptr},
  };
}

}  // namespace zem
