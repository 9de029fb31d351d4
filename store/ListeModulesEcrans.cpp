/*
 * Builds the same kind of table as the store's own, for the modules of its screens: name, start
 * routine, stop routine, in a fixed order. It is kept apart from the other list, so neither
 * function includes the entries of the other. No routine is run here.
 */
#include "store/ListeModulesEcrans.h"

#include "store/FicChoixOptionsFusion.h"
#include "store/FicConfirmationModeOuverture.h"
#include "store/FicConnexion.h"
#include "store/FicDialoguesFichier.h"
#include "store/FicModeConsult.h"
#include "store/FicMotDePasse.h"
#include "store/FicParametresGrille.h"
#include "store/FicRapportFusion.h"
#include "store/FicRech.h"
#include "store/FicSaisieEtablissement.h"

namespace zem {

std::vector<Modules::TModule> ModulesStoreEcrans() {
  // Each of these modules has a start routine, while a nullptr in third place marks one with
  // nothing to undo at the end.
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
      {"FicRapportFusion", &FicRapportFusion::Initialiser, &FicRapportFusion::Finaliser},
      {"FicChoixOptionsFusion", &FicChoixOptionsFusion::Initialiser,
       &FicChoixOptionsFusion::Finaliser},
  };
}

}  // namespace zem
