/*
 * Builds the table of start and stop routines for the logic behind the lists, one named entry per
 * module, for the framework to run.
 */
#include "ui/lists/ListeModules.h"

#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinPrApp.h"
#include "ui/lists/WinResso.h"
#include "ui/lists/WinTri.h"

namespace zem {

std::vector<Modules::TModule> ModulesListes() {
  // Position in this table is the start order, so an entry can't be moved freely. A null last
  // field means nothing to undo at the end.
  return {
      {"WinAffRessource", WinAffRessource::Initialiser, WinAffRessource::Finaliser},
      {"WinAffRessourceModification", WinAffRessource::InitialiserModification, nullptr},
      {"WinAffFamille", WinAffFamille::Initialiser, WinAffFamille::Finaliser},
      {"WinAffMatiere", WinAffMatiere::Initialiser, WinAffMatiere::Finaliser},
      {"WinColon", WinColon::Initialiser, WinColon::Finaliser},
      {"WinTri", WinTri::Initialiser, WinTri::Finaliser},
      {"WinPrApp", WinPrApp::Initialiser, nullptr},
      {"WinRessoTransformation", WinResso::InitialiserTransformations, nullptr},
  };
}

}  // namespace zem
