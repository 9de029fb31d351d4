#include "ui/resources/replacements/ListeModulesEcrans.h"

#include "ui/resources/replacements/FicAffRecapitulatifRemplacement.h"
#include "ui/resources/replacements/FicAffRemplacement.h"
#include "ui/resources/replacements/FicListeAbsenceProfesseur.h"
#include "ui/resources/replacements/WinAffPoleDisciplinaire.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"

namespace zem {

std::vector<Modules::TModule> ModulesRemplacementsEcrans() {
  return {
      // The logic of the summary and of the poles: the menus' logic cannot
      // list it (it reads the absences, which link the menus' logic).
      {"WinAffRecapitulatifRemplacement", WinAffRecapitulatifRemplacement::Initialiser,
       WinAffRecapitulatifRemplacement::Finaliser},
      {"WinAffPoleDisciplinaire", WinAffPoleDisciplinaire::Initialiser,
       WinAffPoleDisciplinaire::Finaliser},
      {"FicListeAbsenceProfesseur", FicListeAbsenceProfesseur::Initialiser,
       FicListeAbsenceProfesseur::Finaliser},
      {"FicAffRecapitulatifRemplacement", FicAffRecapitulatifRemplacement::Initialiser,
       FicAffRecapitulatifRemplacement::Finaliser},
      {"FicAffRemplacement", FicAffRemplacement::Initialiser, FicAffRemplacement::Finaliser},
  };
}

}  // namespace zem
