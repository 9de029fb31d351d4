/*
 * Builds the table of the calendar's start-up modules, each a name with its Initialiser and its
 * Finaliser.
 */
#include "calendar/ListeModules.h"

#include "calendar/BarrePeriodes.h"
#include "calendar/WinAcademie.h"
#include "calendar/WinAffFrequence.h"
#include "calendar/WinDomaineCourant.h"
#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "calendar/WinParametreEtablissementPeriodes.h"

namespace zem {

// The order is part of the result: a module that needs another one at start has to come after it.
// The vector holds function pointers only, so building it runs no module.
std::vector<Modules::TModule> ModulesCalendrier() {
  return {
      {"WinAcademie", &WinAcademie::Initialiser, &WinAcademie::Finaliser},
      {"WinAffFrequence", &WinAffFrequence::Initialiser, &WinAffFrequence::Finaliser},
      {"WinDomaineCourant", &WinDomaineCourant::Initialiser, &WinDomaineCourant::Finaliser},
      {"BarrePeriodes", &BarrePeriodes::Initialiser, &BarrePeriodes::Finaliser},
      {"WinParametreEtablissementAnneeScolaire",
       &WinParametreEtablissementAnneeScolaire::Initialiser,
       &WinParametreEtablissementAnneeScolaire::Finaliser},
      {"WinParametreEtablissementPeriodes", &WinParametreEtablissementPeriodes::Initialiser,
       &WinParametreEtablissementPeriodes::Finaliser},
  };
}

}  // namespace zem
