#include "features/meetings/ListeModulesEcrans.h"

#include "features/meetings/FicAffGrilleIndisponibiliteRencontre.h"
#include "features/meetings/FicAffListeClasseSessionRencontre.h"
#include "features/meetings/FicCalculRencontres.h"
#include "features/meetings/FicCreationSessionRencontre.h"
#include "features/meetings/FicListeSessionRencontre.h"
#include "features/meetings/FicResoluteurRencontres.h"
#include "features/meetings/ListeModules.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem {

namespace {

void InstallerCommandes() {
  WinCommandesMenus::DefinirOperation("FicCalculRencontres.AfficherCalcul",
                                      [](std::int32_t) { FicCalculRencontres::AfficherCalcul(); });
  WinCommandesMenus::DefinirOperation(
      "FicResoluteurRencontres.AfficherResoluteur",
      [](std::int32_t) { FicResoluteurRencontres::AfficherResoluteur(); });
}

}  // namespace

std::vector<Modules::TModule> ModulesRencontresEcrans() {
  return Modules::Concatener(
      {ModulesRencontres(),
       {
           {"FicCalculRencontres", FicCalculRencontres::Initialiser, FicCalculRencontres::Finaliser},
           {"FicResoluteurRencontres", FicResoluteurRencontres::Initialiser, nullptr},
           {"FicCreationSessionRencontre", FicCreationSessionRencontre::Initialiser, nullptr},
           {"FicAffListeClasseSessionRencontre", FicAffListeClasseSessionRencontre::Initialiser,
            nullptr},
           {"FicListeSessionRencontre", FicListeSessionRencontre::Initialiser,
            FicListeSessionRencontre::Finaliser},
           {"FicAffGrilleIndisponibiliteRencontre", FicAffGrilleIndisponibiliteRencontre::Initialiser,
            FicAffGrilleIndisponibiliteRencontre::Finaliser},
           {"CommandesRencontres", InstallerCommandes, nullptr},
       }});
}

}  // namespace zem
