/*
 * Lists the modules of the service and distribution prints, each with its name and the function
 * that initialises it.
 */
#include "features/services/impressions/ListeModulesImpressions.h"

#include "features/services/impressions/FicImpRepartitionConsommationDiscipline.h"
#include "features/services/impressions/FicImpRepartitionParProfesseur.h"
#include "features/services/impressions/FicImpServiceClasse.h"
#include "features/services/impressions/FicImpServiceProfesseur.h"
#include "features/services/impressions/FicImpVSProfesseurListe.h"
#include "features/services/impressions/WinImpRepartition.h"
#include "features/services/impressions/WinImpService.h"
#include "features/services/impressions/WinImpVSProfesseurListe.h"

namespace zem {

// Building the list initialises nothing, as it holds addresses of functions that the caller may
// run later. WinImpService and WinImpVSProfesseurListe, whose lines the teachers' forms print,
// stand before those forms. A new print needs its entry here, or its texts and form are not
// registered through this list.
std::vector<Modules::TModule> ModulesServicesImpressions() {
  return {{"WinImpService", &WinImpService::Initialiser, nullptr},
          {"FicImpServiceClasse", &FicImpServiceClasse::Initialiser, nullptr},
          {"FicImpServiceProfesseur", &FicImpServiceProfesseur::Initialiser, nullptr},
          {"WinImpRepartition", &WinImpRepartition::Initialiser, nullptr},
          {"FicImpRepartitionConsommationDiscipline",
           &FicImpRepartitionConsommationDiscipline::Initialiser, nullptr},
          {"FicImpRepartitionParProfesseur", &FicImpRepartitionParProfesseur::Initialiser, nullptr},
          {"WinImpVSProfesseurListe", &WinImpVSProfesseurListe::Initialiser, nullptr},
          {"FicImpVSProfesseurListe", &FicImpVSProfesseurListe::Initialiser, nullptr}};
}

}  // namespace zem
