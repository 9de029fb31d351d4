/*
 * Builds the table through which the modules of the services displays are started and stopped: a
 * name, an initialiser and a finaliser for each. Only function addresses are stored, so nothing is
 * initialised here, and each call returns a new vector.
 */
#include "features/services/affichages/ListeModulesAffichages.h"

#include "features/services/WinAffService.h"
#include "features/services/WinAffVSProfesseur.h"
#include "features/services/WinServi.h"
#include "features/services/affichages/FicAffCoursServiceRepart.h"
#include "features/services/affichages/FicListeVSProfesseur.h"
#include "features/services/affichages/FicAffRepartitionParDiscipline.h"
#include "features/services/affichages/FicAffRepartitionParProfesseur.h"
#include "features/services/affichages/FicAffServiceClasse.h"
#include "features/services/affichages/FicAffServiceProfesseur.h"
#include "features/services/affichages/FicCalRepartition.h"
#include "features/services/affichages/FicRepa2.h"
#include "features/services/affichages/ChoixProfesseurServices.h"

namespace zem {

std::vector<Modules::TModule> ModulesServicesAffichages() {
  // A null finaliser marks a module that has no closing step to run. FicRepa2 needs both: one sets
  // the progress hook in WinRepar, the other clears it. The name is usually that of the namespace,
  // but ChoixProfesseurServices has its initialiser in FicLstSelection. A new module needs its
  // include above and its entry here.
  return {{"FicAffRepartitionParDiscipline", &FicAffRepartitionParDiscipline::Initialiser, nullptr},
          {"FicAffRepartitionParProfesseur", &FicAffRepartitionParProfesseur::Initialiser, nullptr},
          {"FicAffCoursServiceRepart", &FicAffCoursServiceRepart::Initialiser, nullptr},
          {"FicCalRepartition", &FicCalRepartition::Initialiser, &FicCalRepartition::Finaliser},
          {"FicRepa2", &FicRepa2::Initialiser, &FicRepa2::Finaliser},
          {"ChoixProfesseurServices", &FicLstSelection::InitialiserChoixProfesseur, nullptr},
          {"WinServi", &WinServi::Initialiser, &WinServi::Finaliser},
          {"WinAffService", &WinAffService::Initialiser, &WinAffService::Finaliser},
          {"FicAffServiceClasse", &FicAffServiceClasse::Initialiser, nullptr},
          {"FicAffServiceProfesseur", &FicAffServiceProfesseur::Initialiser, nullptr},
          {"WinAffVSProfesseur", &WinAffVSProfesseur::Initialiser, &WinAffVSProfesseur::Finaliser},
          {"FicListeVSProfesseur", &FicListeVSProfesseur::Initialiser,
           &FicListeVSProfesseur::Finaliser}};
}

}  // namespace zem
