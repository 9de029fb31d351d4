/*
 * Builds the table of start and stop routines for the windows, panels and drawings of the lists.
 * It is kept apart from the logic modules' table and returned by value, so each call gives the
 * caller its own vector.
 */
#include "ui/lists/ListeModulesEcrans.h"

#include "ui/lists/DessinsGEPClasses.h"
#include "ui/lists/DessinsListes.h"
#include "ui/lists/FicAffChangementClasse.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/lists/FicChoixFamille.h"
#include "ui/lists/FicCnfrm.h"
#include "ui/lists/FicElevesParStructure.h"
#include "ui/lists/FicListeMatiere.h"
#include "ui/lists/FicLstSelectionEleves.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "ui/lists/FicSsGrp.h"
#include "ui/lists/FicTaill.h"
#include "ui/lists/PanneauCoursNonPlaces.h"
#include "ui/lists/Ficcolon.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

std::vector<Modules::TModule> ModulesListesEcrans() {
  // The order of the entries is the order of start, so a new module goes after those its start
  // routine relies on. A module that leaves something to release gives its Finaliser as the third
  // field, as Ficcolon does to delete its window; the others give null.
  return {
      {"FicTaill", FicTaill::Initialiser, FicTaill::Finaliser},
      {"WinCustomFicheListe", WinCustomFicheListe::Initialiser, WinCustomFicheListe::Finaliser},
      {"Ficcolon", Ficcolon::Initialiser, Ficcolon::Finaliser},
      {"DessinsListes", DessinsListes::Initialiser, nullptr},
      {"DessinsGEPClasses", DessinsGEPClasses::Initialiser, nullptr},
      {"FicLstEdition", FicLstEdition::Initialiser, nullptr},
      {"FicChoixFamille", FicChoixFamille::Initialiser, nullptr},
      {"FicSaisieNumerique", FicSaisieNumerique::Initialiser, nullptr},
      {"FicSsGrp", FicSsGrp::Initialiser, nullptr},
      {"FicCnfrm", FicCnfrm::Initialiser, nullptr},
      {"FicListeMatiere", FicListeMatiere::Initialiser, FicListeMatiere::Finaliser},
      {"FicElevesParStructure", FicElevesParStructure::Initialiser, nullptr},
      {"PanneauCoursNonPlaces", PanneauCoursNonPlaces::Initialiser, nullptr},
      {"FicAffChangementClasse", FicAffChangementClasse::Initialiser, FicAffChangementClasse::Finaliser},
      {"FicLstSelectionEleves", FicLstSelectionEleves::Initialiser, FicLstSelectionEleves::Finaliser},
  };
}

}  // namespace zem
