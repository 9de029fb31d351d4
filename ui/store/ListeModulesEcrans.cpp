/*
 * Builds the table through which the store's dialogs are started and stopped, pairing each
 * module's name with its start and end functions. The dialogs' own code is reached only through
 * these pointers.
 */
#include "ui/store/ListeModulesEcrans.h"

#include "ui/store/FicChoixOptionsFusion.h"
#include "ui/store/FicConfirmationModeOuverture.h"
#include "ui/store/FicConnexion.h"
#include "ui/store/FicDialoguesFichier.h"
#include "ui/store/FicModeConsult.h"
#include "ui/store/FicMotDePasse.h"
#include "ui/store/FicParametresGrille.h"
#include "ui/store/FicRapportFusion.h"
#include "ui/store/FicRech.h"
#include "ui/store/FicSaisieEtablissement.h"
#include "ui/store/FicTransfertEtablissement.h"

namespace zem {

// A null third entry means the module has nothing to undo. FicTransfertEtablissement needs an end
// function because it leaves a pointer in another module's services, whereas
// FicSaisieEtablissement clears its own services when it starts. A new dialog module has to be
// added here for its texts and hooks to be installed.
std::vector<Modules::TModule> ModulesStoreEcrans() {
  return {
      {"FicModeConsult", &FicModeConsult::Initialiser, nullptr},
      {"FicMotDePasse", &FicMotDePasse::Initialiser, &FicMotDePasse::Finaliser},
      {"FicConnexion", &FicConnexion::Initialiser, &FicConnexion::Finaliser},
      {"FicConfirmationModeOuverture", &FicConfirmationModeOuverture::Initialiser,
       &FicConfirmationModeOuverture::Finaliser},
      {"FicDialoguesFichier", &FicDialoguesFichier::Initialiser, nullptr},
      {"FicRech", &FicRech::Initialiser, &FicRech::Finaliser},
      {"FicParametresGrille", &FicParametresGrille::Initialiser, nullptr},
      {"FicSaisieEtablissement", &FicSaisieEtablissement::Initialiser, nullptr},
      {"FicTransfertEtablissement", &FicTransfertEtablissement::Initialiser,
       &FicTransfertEtablissement::Finaliser},
      {"FicRapportFusion", &FicRapportFusion::Initialiser, &FicRapportFusion::Finaliser},
      {"FicChoixOptionsFusion", &FicChoixOptionsFusion::Initialiser,
       &FicChoixOptionsFusion::Finaliser},
  };
}

}  // namespace zem
