/*
 * Builds the table of modules behind the list prints, one entry per module with its name, the
 * address of its Initialiser and either the address of its Finaliser or null. Nothing is run here:
 * the function only takes addresses and returns a new vector by value, so calling it has no effect
 * on the modules themselves. A print whose module has no entry here is not reached through this
 * table, so adding one takes both its include above and its entry below.
 */
#include "print/lists/ListeModulesImpressions.h"

#include "print/lists/FicAffEtatDebutCours.h"
#include "print/lists/FicImpEleves.h"
#include "print/lists/FicImpConseilsListeSessionEtConseil.h"
#include "print/lists/FicImpEtatDebutCours.h"
#include "print/lists/FicImpGroupeEtComposante.h"
#include "print/lists/FicImpRessourceClasseCours.h"
#include "print/lists/FicImpRessourceClasseLien.h"
#include "print/lists/FicImpRessourceClasseContraintes.h"
#include "print/lists/FicImpRessourceClasseListe.h"
#include "print/lists/FicImpRessourceCoursListe.h"
#include "print/lists/FicImpRessourceEleveListe.h"
#include "print/lists/FicImpRessourceGroupeComposante.h"
#include "print/lists/FicImpRessourceGroupeCours.h"
#include "print/lists/FicImpRessourceGroupeListe.h"
#include "print/lists/FicImpRessourceProfesseurCours.h"
#include "print/lists/FicImpRessourceMatiereContraintes.h"
#include "print/lists/FicImpRessourceMatierePoids.h"
#include "print/lists/FicImpRessourceProfesseurListe.h"
#include "print/lists/FicImpRessourceSalleListe.h"
#include "print/lists/FicImpStructureMatiereListe.h"
#include "print/lists/FicImpZEMClassesEquipePedagogique.h"
#include "print/lists/WinAffEtatDebutCours.h"
#include "print/lists/WinImpConseilsListeSessionEtConseil.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/lists/WinImpRessourceCours.h"

namespace zem {

// The list is built afresh at each call and belongs to the caller. Each name is a plain string
// that repeats the namespace beside it. The compiler checks the function addresses but not the
// strings, so a renamed namespace needs its string changed by hand.
std::vector<Modules::TModule> ModulesImpressionsListes() {
  // The third member is null for a module that gives nothing to call at the end; only
  // FicAffEtatDebutCours and WinImpConseilsListeSessionEtConseil fill it. Whoever walks the table
  // has to test it before calling. The entries keep the order written here, with
  // WinImpListeColonneImpression first and WinAffEtatDebutCours just ahead of
  // FicAffEtatDebutCours, which bears on any module that relies on an earlier one.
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
          {"WinImpRessourceCours", &WinImpRessourceCours::Initialiser, nullptr},
          {"FicImpRessourceProfesseurCours", &FicImpRessourceProfesseurCours::Initialiser, nullptr},
          {"FicImpRessourceClasseCours", &FicImpRessourceClasseCours::Initialiser, nullptr},
          {"FicImpRessourceGroupeCours", &FicImpRessourceGroupeCours::Initialiser, nullptr},
          {"FicImpEleves", &FicImpEleves::Initialiser, nullptr},
          {"FicImpZEMClassesEquipePedagogique", &FicImpZEMClassesEquipePedagogique::Initialiser, nullptr},
          {"FicImpGroupeEtComposante", &FicImpGroupeEtComposante::Initialiser, nullptr},
          {"FicImpRessourceGroupeComposante", &FicImpRessourceGroupeComposante::Initialiser, nullptr},
          {"FicImpRessourceClasseLien", &FicImpRessourceClasseLien::Initialiser, nullptr},
          {"WinImpConseilsListeSessionEtConseil", &WinImpConseilsListeSessionEtConseil::Initialiser,
           &WinImpConseilsListeSessionEtConseil::Finaliser},
          {"FicImpConseilsListeSessionEtConseil", &FicImpConseilsListeSessionEtConseil::Initialiser,
           nullptr},
          {"FicImpRessourceMatierePoids", &FicImpRessourceMatierePoids::Initialiser, nullptr},
          {"FicImpRessourceMatiereContraintes", &FicImpRessourceMatiereContraintes::Initialiser, nullptr},
          {"FicImpRessourceClasseContraintes", &FicImpRessourceClasseContraintes::Initialiser, nullptr}};
}

}  // namespace zem
