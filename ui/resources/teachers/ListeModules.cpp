/*
 * Gives the start list of the teachers' logic modules, pairing each name with its Initialiser and
 * a null in the last slot, where the screens' list puts a Finaliser. The order of the entries is
 * the start order.
 */
#include "ui/resources/teachers/ListeModules.h"

#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"
#include "ui/resources/teachers/WinAffInfosProfesseurIdent.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/resources/teachers/WinImpVSProfesseurFicheIdent.h"

namespace zem {

std::vector<Modules::TModule> ModulesProfesseurs() {
  return {
      {"WinAffProfesseur", WinAffProfesseur::Initialiser, nullptr},
      {"WinAffInfosProfesseurEnseignement", WinAffInfosProfesseurEnseignement::Initialiser,
       nullptr},
      {"WinAffInfosProfesseurIdent", WinAffInfosProfesseurIdent::Initialiser, nullptr},
      {"WinImpVSProfesseurFicheIdent", WinImpVSProfesseurFicheIdent::Initialiser, nullptr},
  };
}

}  // namespace zem
