/*
 * Builds a fresh list that pairs the name of a logic module with its start and stop routines.
 * Nothing is started here: the caller receives plain function pointers and decides when to run
 * them.
 */
#include "ui/groups/ListeModules.h"

#include "ui/groups/WinAffEleve.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/groups/WinAffGroupeEtComposante.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/groups/WinAffPartition.h"
#include "ui/groups/WinInfosEleve.h"
#include "ui/groups/WinSaisieResponsable.h"

namespace zem {

// The position in the list carries meaning, since the header promises the start order, so a new
// module goes after those it relies on. Both pointers are filled for each entry.
std::vector<Modules::TModule> ModulesGroupes() {
  return {
      {"WinAffPartieDeClasse", WinAffPartieDeClasse::Initialiser,
       WinAffPartieDeClasse::Finaliser},
      {"WinAffGroupe", WinAffGroupe::Initialiser, WinAffGroupe::Finaliser},
      {"WinAffGroupeEtComposante", WinAffGroupeEtComposante::Initialiser,
       WinAffGroupeEtComposante::Finaliser},
      {"WinAffEleve", WinAffEleve::Initialiser, WinAffEleve::Finaliser},
      {"WinAffPartition", WinAffPartition::Initialiser, WinAffPartition::Finaliser},
      {"WinSaisieResponsable", WinSaisieResponsable::Initialiser, WinSaisieResponsable::Finaliser},
      {"WinInfosEleve", WinInfosEleve::Initialiser, WinInfosEleve::Finaliser},
  };
}

}  // namespace zem
