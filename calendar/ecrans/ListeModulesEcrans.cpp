/*
 * Gathers the start and end functions of the settings screens and related dialogs into one table,
 * so that the program can start and close them without knowing each of them. A screen left out of
 * the table does not get its texts, hooks or settings page registered through it.
 */
#include "calendar/ecrans/ListeModulesEcrans.h"

#include "calendar/ecrans/FicAnneeScolaire.h"
#include "calendar/ecrans/FicChangementAnneeScolaire.h"
#include "calendar/ecrans/FicChangementDate.h"
#include "calendar/ecrans/FicChoixDatesAcademie.h"
#include "calendar/ecrans/FicParamPrefGenerales.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametreEtablissementDemiPension.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "calendar/ecrans/FicParametreEtablissementIdentite.h"
#include "calendar/ecrans/FicParametreEtablissementMiJournee.h"
#include "calendar/ecrans/FicParametreEtablissementRecreations.h"
#include "calendar/ecrans/FicParametreEtablissementSites.h"
#include "calendar/ecrans/FicParametrePlacementRencontre.h"
#include "calendar/ecrans/FicParametrePreferencesPlacement.h"
#include "calendar/ecrans/FicParametrePreferencesRessources.h"
#include "calendar/ecrans/FicParametreSauvegarde.h"
#include "calendar/ecrans/FicPeriodes.h"
#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "calendar/ecrans/FrameDemoCouleur.h"
#include "calendar/ecrans/FrameParametrePreferencesCouleurs.h"
#include "calendar/ecrans/FrameParametrePreferencesHTML.h"

namespace zem {

// Returns a new vector at each call; nothing is run here, the functions are just named. An entry
// holds the module's name, its start function and its end function, the last being null when the
// module has nothing to undo. The colours page has one because it must let go of the functions
// installed in its Services, while the web publication page installs none.
std::vector<Modules::TModule> ModulesCalendrierEcrans() {
  // FicParametre stands first because pages such as the colours and web publication ones register
  // their tabs with it from their own start functions; a new page belongs below it. The names
  // written with and without "&" give the same function pointers.
  return {
      {"FicParametre", &FicParametre::Initialiser, &FicParametre::Finaliser},
      {"FicParametreEtablissementIdentite", &FicParametreEtablissementIdentite::Initialiser,
       nullptr},
      {"FicAnneeScolaire", &FicAnneeScolaire::Initialiser, &FicAnneeScolaire::Finaliser},
      {"FicParametreEtablissementHoraires", &FicParametreEtablissementHoraires::Initialiser,
       nullptr},
      {"FicParametreEtablissementMiJournee", &FicParametreEtablissementMiJournee::Initialiser,
       nullptr},
      {"FicParametreEtablissementDemiPension", &FicParametreEtablissementDemiPension::Initialiser,
       nullptr},
      {"FicParametreEtablissementRecreations", &FicParametreEtablissementRecreations::Initialiser,
       nullptr},
      {"FicParametreEtablissementSites", &FicParametreEtablissementSites::Initialiser, nullptr},
      {"FicPeriodes", &FicPeriodes::Initialiser, &FicPeriodes::Finaliser},
      {"FicParamPrefGenerales", &FicParamPrefGenerales::Initialiser,
       &FicParamPrefGenerales::Finaliser},
      {"FicParametrePreferencesPlacement", &FicParametrePreferencesPlacement::Initialiser,
       &FicParametrePreferencesPlacement::Finaliser},
      {"FicParametrePlacementRencontre", &FicParametrePlacementRencontre::Initialiser, nullptr},
      {"FicParametrePreferencesRessources", &FicParametrePreferencesRessources::Initialiser,
       nullptr},
      {"FicParametreSauvegarde", &FicParametreSauvegarde::Initialiser, nullptr},
      {"FrameParametrePreferencesHTML", &FrameParametrePreferencesHTML::Initialiser, nullptr},
      {"FrameDemoCouleur", &FrameDemoCouleur::Initialiser, nullptr},
      {"FrameParametrePreferencesCouleurs", &FrameParametrePreferencesCouleurs::Initialiser,
       &FrameParametrePreferencesCouleurs::Finaliser},
      {"FicSaisieParametresEnListe", &FicSaisieParametresEnListe::Initialiser, nullptr},
      {"FicChangementDate", FicChangementDate::Initialiser, nullptr},
      {"FicChangementAnneeScolaire", FicChangementAnneeScolaire::Initialiser, nullptr},
      {"FicChoixDatesAcademie", FicChoixDatesAcademie::Initialiser, nullptr},
  };
}

}  // namespace zem
