/*
 * Builds the framework's module list, in which an entry holds a name, a start function and a
 * finishing function. Nothing is started here: the function only returns a fresh vector of
 * function addresses.
 */
#include "framework/ListeModules.h"

#include "framework/ChaineUnicode.h"
#include "framework/DisqueVolumeInformations.h"
#include "framework/Domaine.h"
#include "framework/EntiteHtml.h"
#include "framework/Erreur.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Ressources.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "framework/XeConstantes.h"

namespace zem {

// The position of an entry is its start order, so moving one changes when it starts. nullptr marks
// a step the module does not have: Erreur has only a finishing function, Version only a start
// function.
std::vector<Modules::TModule> ModulesFramework() {
  return {
      {"Traduction", nullptr, &Traduction::Finaliser},
      {"Erreur", nullptr, &Erreur::Finaliser},
      {"ChaineUnicode", &ChaineUnicode::Initialiser, &ChaineUnicode::Finaliser},
      {"EntiteHtml", &EntiteHtml::Initialiser, nullptr},
      {"Version", &Version::Initialiser, nullptr},
      {"FIO", &FIO::Initialiser, nullptr},
      {"Times", &Times::Initialiser, nullptr},
      {"Ressources", &Ressources::Initialiser, nullptr},
      {"DisqueVolumeInformations", &DisqueVolumeInformations::Initialiser, nullptr},
      {"Domaine", &Domaine::Initialiser, nullptr},
      {"XeConstantes", &XeConstantes::Initialiser, nullptr},
      {"Registre", nullptr, &Registre::Finaliser},
  };
}

}  // namespace zem
