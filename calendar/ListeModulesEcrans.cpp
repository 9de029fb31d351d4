/*
 * Builds the table of the calendar's dialog modules, each entry a name, a start function and an
 * end function or null. The caller gets plain data: no Initialiser runs while the table is built.
 * The name repeats the namespace its functions come from, so the parts of an entry have to change
 * together.
 */
#include "calendar/ListeModulesEcrans.h"

#include "calendar/FicAnneeScolaire.h"
#include "calendar/FicChangementAnneeScolaire.h"
#include "calendar/FicChangementDate.h"
#include "calendar/FicChoixDatesAcademie.h"
#include "calendar/FicParamPrefGenerales.h"
#include "calendar/FicParametre.h"
#include "calendar/FicParametreEtablissementDemiPension.h"
#include "calendar/FicParametreEtablissementHoraires.h"
#include "calendar/FicParametreEtablissementIdentite.h"
#include "calendar/FicParametreEtablissementMiJournee.h"
#include "calendar/FicParametreEtablissementRecreations.h"
#include "calendar/FicParametreEtablissementSites.h"
#include "calendar/FicParametrePlacementRencontre.h"
#include "calendar/FicParametrePreferencesPlacement.h"
#include "calendar/FicParametrePreferencesRessources.h"
#include "calendar/FicParametreSauvegarde.h"
#include "calendar/FicPeriodes.h"
#include "calendar/FicSaisieParametresEnListe.h"
#include "calendar/FrameDemoCouleur.h"
#include "calendar/FrameParametrePreferencesCouleurs.h"
#include "calendar/FrameParametrePreferencesHTML.h"

namespace zem {

// A null third member stands for a module listed without a Finaliser, as for
// FicParametreEtablissementSites, so whoever runs the table has to test it before a call. When
// such a module gains something to release, its Finaliser has to replace the null here to be
// reached through the table. A new entry goes after those its Initialiser relies on. The last
// three entries name their functions without the ampersand, which gives the same pointer.
std::vector<Modules::TModule> ModulesCalendrierEcrans() {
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
