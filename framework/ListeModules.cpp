#include "framework/ListeModules.h"

#include "framework/ChaineUnicode.h"
#include "framework/Erreur.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Ressources.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/Version.h"

namespace zem {

namespace {

void InitialiserFIO() {
  FIO::ProcEcrireBloc = &FIO::EcrireBloc;
  FIO::ProcLireBloc = &FIO::LireBloc;
}

}  // namespace

std::vector<Modules::TModule> ModulesFramework() {
  return {
      {"Erreur", nullptr, &Erreur::Finaliser},
      {"ChaineUnicode", &ChaineUnicode::Initialiser, &ChaineUnicode::Finaliser},
      {"Version", &Version::Initialiser, nullptr},
      {"FIO", &InitialiserFIO, nullptr},
      {"Times", &Times::Initialiser, nullptr},
      {"Ressources", &Ressources::Initialiser, nullptr},
      {"DisqueVolumeInformations", nullptr, nullptr},
      {"Registre", nullptr, &Registre::Finaliser},
      {"Traduction", nullptr, &Traduction::Finaliser},
  };
}

}  // namespace zem
