#pragma once
// The program's start-up and end. Start-up: the product name, the settings,
// the message box, delayed message and wait windows pointed at the skinned
// dialogs, the saving and restoring of the current base's table positions
// around Noyau::TraiterMessages, the checks of the screen (at least 1024 x 720) and of a second
// instance (both stop with a message), then the main window created under a
// wait window showing "WinConstChargementEnCours", shown with its saved
// placement; the command line read ("/V"), and the base it names opened once
// the main window stands.

#include <QSize>

#include <functional>
#include <string>
#include <vector>

#include "framework/Modules.h"

namespace zem {

class TEcranPrincipal;

namespace Zem32 {

enum class TResultatDemarrage { Demarre, EcranTropPetit, DejaLance };

struct TOptionsDemarrage {
  // The size of the screen (default: the primary screen's).
  std::function<QSize()> TailleEcran;
  // The name of the running instance (default: Zem32::NomInstance()).
  std::string NomInstance;
};

// Starts the program (modules started, a Qt application running); on
// Demarre the main window stands and the loop may run.
TResultatDemarrage Demarrer(const std::vector<std::string>& arguments,
                            const TOptionsDemarrage& options = {});
// Ends what Demarrer started (the main window's placement saved, freed).
void Arreter();

// The whole program: the modules given started, application, start-up,
// event loop, end.
int ProgrammePrincipal(int argc, char** argv, const std::vector<Modules::TModule>& modules);

// The unit's texts.
void InitialiserTextes();

}  // namespace Zem32
}  // namespace zem
