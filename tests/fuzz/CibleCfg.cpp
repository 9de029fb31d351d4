// A base's ".CFG" settings file read by the routine the opening of a base
// calls, whatever its bytes, with a new base open and the print units that
// own sections of it started (the print and publication settings, the
// council sessions' print columns): never a crash or a hang;
// what it gave is written, and that file is read whole and gives the same
// file again (a value the reader kept is one its writer writes and its
// reader takes back).

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Environnement.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/lists/WinImpConseilsListeSessionEtConseil.h"
#include "print/plannings/ListeModulesPlannings.h"
#include "store/FluxFichier.h"
#include "store/NetXi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace zem;
  const fuzz::TEntree entree(Modules::Concatener(
      {ModulesPlannings(),
       {{"WinImpConseilsListeSessionEtConseil", &WinImpConseilsListeSessionEtConseil::Initialiser,
         &WinImpConseilsListeSessionEtConseil::Finaliser}}}));
  fuzz::NouvelleBase();
  const std::string fichier = fuzz::EcrireFichier("Base.CFG", donnees, taille);
  {
    TFluxFichier flux;
    if (!flux.Ouvrir(fichier, TModeFlux::Lecture)) fuzz::Echouer("the settings file is opened");
    if (NetXi::Services.SurLectureConfiguration) NetXi::Services.SurLectureConfiguration(&flux);
  }
  std::ostringstream premier;
  if (!WinParametreUtilisateur::EcrireParametresUtilisateur(premier))
    fuzz::Echouer("the settings read are written");
  std::istringstream relu(premier.str());
  if (!WinParametreUtilisateur::LireParametresUtilisateur(&relu))
    fuzz::Echouer("the settings written are read whole");
  std::ostringstream second;
  WinParametreUtilisateur::EcrireParametresUtilisateur(second);
  if (second.str() != premier.str())
    fuzz::Echouer("the settings read back are written as they were");
  return 0;
}
