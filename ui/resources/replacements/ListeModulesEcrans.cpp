#include "ui/resources/replacements/ListeModulesEcrans.h"

#include "ui/resources/replacements/FicListeAbsenceProfesseur.h"

namespace zem {

std::vector<Modules::TModule> ModulesRemplacementsEcrans() {
  return {
      {"FicListeAbsenceProfesseur", FicListeAbsenceProfesseur::Initialiser,
       FicListeAbsenceProfesseur::Finaliser},
  };
}

}  // namespace zem
