#include "model/resources/ListeModules.h"

#include "model/resources/WinCalendrier.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"

namespace zem {

std::vector<Modules::TModule> ModulesRessources() {
  return {
      {"WinDuree", &WinDuree::Initialiser, nullptr},
      {"WinCivilite", &WinCivilite::Initialiser, &WinCivilite::Finaliser},
      {"WinMatiere", &WinMatiere::Initialiser, &WinMatiere::Finaliser},
      {"WinProfesseur", &WinProfesseur::Initialiser, &WinProfesseur::Finaliser},
      {"WinInfosProfesseur", &WinInfosProfesseur::Initialiser, &WinInfosProfesseur::Finaliser},
      {"WinCalendrier", &WinCalendrier::Initialiser, &WinCalendrier::Finaliser},
  };
}

}  // namespace zem
