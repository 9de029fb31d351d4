#include "store/ListeModulesEcrans.h"

#include "store/FicConfirmationModeOuverture.h"
#include "store/FicConnexion.h"
#include "store/FicDialoguesFichier.h"
#include "store/FicModeConsult.h"
#include "store/FicMotDePasse.h"
#include "store/FicRech.h"

namespace zem {

std::vector<Modules::TModule> ModulesStoreEcrans() {
  return {
      {"FicModeConsult", &FicModeConsult::Initialiser, nullptr},
      {"FicMotDePasse", &FicMotDePasse::Initialiser, &FicMotDePasse::Finaliser},
      {"FicConnexion", &FicConnexion::Initialiser, &FicConnexion::Finaliser},
      {"FicConfirmationModeOuverture", &FicConfirmationModeOuverture::Initialiser,
       &FicConfirmationModeOuverture::Finaliser},
      {"FicDialoguesFichier", &FicDialoguesFichier::Initialiser, nullptr},
      {"FicRech", &FicRech::Initialiser, &FicRech::Finaliser},
  };
}

}  // namespace zem
