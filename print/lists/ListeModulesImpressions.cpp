#include "print/lists/ListeModulesImpressions.h"

#include "print/lists/FicAffEtatDebutCours.h"
#include "print/lists/FicImpEtatDebutCours.h"
#include "print/lists/FicImpRessourceClasseContraintes.h"
#include "print/lists/FicImpRessourceClasseListe.h"
#include "print/lists/FicImpRessourceCoursListe.h"
#include "print/lists/FicImpRessourceEleveListe.h"
#include "print/lists/FicImpRessourceGroupeListe.h"
#include "print/lists/FicImpRessourceMatiereContraintes.h"
#include "print/lists/FicImpRessourceMatierePoids.h"
#include "print/lists/FicImpRessourceProfesseurListe.h"
#include "print/lists/FicImpRessourceSalleListe.h"
#include "print/lists/FicImpStructureMatiereListe.h"
#include "print/lists/WinAffEtatDebutCours.h"
#include "print/lists/WinImpListeColonneImpression.h"

namespace zem {

std::vector<Modules::TModule> ModulesImpressionsListes() {
  return {{"WinImpListeColonneImpression", &WinImpListeColonneImpression::Initialiser, nullptr},
          {"FicImpRessourceSalleListe", &FicImpRessourceSalleListe::Initialiser, nullptr},
          {"FicImpRessourceProfesseurListe", &FicImpRessourceProfesseurListe::Initialiser, nullptr},
          {"FicImpStructureProfesseurListe", &FicImpStructureProfesseurListe::Initialiser, nullptr},
          {"FicImpStructureMatiereListe", &FicImpStructureMatiereListe::Initialiser, nullptr},
          {"FicImpRessourceClasseListe", &FicImpRessourceClasseListe::Initialiser, nullptr},
          {"FicImpRessourceGroupeListe", &FicImpRessourceGroupeListe::Initialiser, nullptr},
          {"FicImpRessourceEleveListe", &FicImpRessourceEleveListe::Initialiser, nullptr},
          {"FicImpRessourceCoursListe", &FicImpRessourceCoursListe::Initialiser, nullptr},
          {"WinAffEtatDebutCours", &WinAffEtatDebutCours::Initialiser, nullptr},
          {"FicAffEtatDebutCours", &FicAffEtatDebutCours::Initialiser,
           &FicAffEtatDebutCours::Finaliser},
          {"FicImpEtatDebutCours", &FicImpEtatDebutCours::Initialiser, nullptr},
          {"FicImpRessourceMatierePoids", &FicImpRessourceMatierePoids::Initialiser, nullptr},
          {"FicImpRessourceMatiereContraintes", &FicImpRessourceMatiereContraintes::Initialiser, nullptr},
          {"FicImpRessourceClasseContraintes", &FicImpRessourceClasseContraintes::Initialiser, nullptr}};
}

}  // namespace zem
