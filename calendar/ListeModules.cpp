#include "calendar/ListeModules.h"

#include "calendar/BarrePeriodes.h"
#include "calendar/WinDemiP.h"
#include "calendar/WinDomaineCourant.h"
#include "calendar/WinParametreEtablissementPeriodes.h"

namespace zem {

std::vector<Modules::TModule> ModulesCalendrier() {
  return {
      {"WinDemiP", &WinDemiP::Initialiser, &WinDemiP::Finaliser},
      {"WinDomaineCourant", &WinDomaineCourant::Initialiser, &WinDomaineCourant::Finaliser},
      {"BarrePeriodes", &BarrePeriodes::Initialiser, &BarrePeriodes::Finaliser},
      {"WinParametreEtablissementPeriodes", &WinParametreEtablissementPeriodes::Initialiser,
       &WinParametreEtablissementPeriodes::Finaliser},
  };
}

}  // namespace zem
