/*
 * Gives the three student print modules, each with its name and the Initialiser that registers its
 * texts and, for the two Fic modules, its print form.
 */
#include "ui/groups/impressions/ListeModulesImpressions.h"

#include "ui/groups/impressions/FicImpInfosEleveIdent.h"
#include "ui/groups/impressions/FicImpPermanenceEleve.h"
#include "ui/groups/impressions/WinImpInfosEleveIdent.h"

namespace zem {

std::vector<Modules::TModule> ModulesGroupesImpressions() {
  return {{"FicImpPermanenceEleve", &FicImpPermanenceEleve::Initialiser, nullptr},
          {"WinImpInfosEleveIdent", &WinImpInfosEleveIdent::Initialiser, nullptr},
          {"FicImpInfosEleveIdent", &FicImpInfosEleveIdent::Initialiser, nullptr}};
}

}  // namespace zem
