#pragma once
// The program's start-up and end. Start-up: the product name, the settings,
// the message box, delayed message and wait windows pointed at the skinned
// dialogs, the toolkit's own dialogs in French, the saving and restoring of
// the current base's table positions around Noyau::TraiterMessages, then the
// checks that stop it with a message:
// the screen (at least 1024 x 720 once the display's scaling is applied), the
// command line (every word understood), a second instance. The settings that
// cannot be written are reported, and the program goes on. Then the main
// window created under a wait window showing "WinConstChargementEnCours",
// shown with its saved placement brought onto the screens, and the base the
// command line names opened once the main window stands (a name that is no
// file, a folder, or a name the program's text cannot hold is reported).
//
// A stop asked by the system (SIGINT, SIGTERM) ends the program as the close
// of its main window does, asking nothing: see DemanderArret.

#include <QRect>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

#include "framework/Modules.h"

namespace zem {

class TEcranPrincipal;

namespace Zem32 {

enum class TResultatDemarrage { Demarre, EcranTropPetit, LigneCommandeIncomprise, DejaLance };

// The main menu form, made by the main menu's module (none: the program has
// no menus): made under the wait window after the main window and the global
// data module, its idle handlers installed once the main window is shown,
// freed before the main window at the end.
struct TFicheMenusDemarrage {
  std::function<void(TEcranPrincipal& ecran)> Creer;
  std::function<void()> Installer;
};
inline TFicheMenusDemarrage FicheMenus;
// The other main forms (the course sheet), each made after the main menu
// under the same wait window by its module, owned by the main window.
inline std::vector<std::function<void(TEcranPrincipal& ecran)>> FichesPrincipales;

// The display the program starts on.
struct TEcran {
  // The primary screen's size, in the units windows are laid out in.
  QSize Taille;
  // The display's scaling: how many of the screen's own pixels one unit
  // takes (2 on a screen scaled to 200 %).
  double Echelle = 1;
  // The available areas of every screen, where the main window may stand.
  std::vector<QRect> Zones;
};

struct TOptionsDemarrage {
  // The display (default: the one the application runs on).
  std::function<TEcran()> Ecran;
  // The name of the running instance (default: Zem32::NomInstance()).
  std::string NomInstance;
};

// Starts the program (modules started, a Qt application running); on
// Demarre the main window stands and the loop may run. The arguments are
// the command line as the system gives it (UTF-8), without the program's name.
TResultatDemarrage Demarrer(const std::vector<std::string>& arguments,
                            const TOptionsDemarrage& options = {});
// Ends what Demarrer started (the main window's placement saved, freed).
void Arreter();

// The system asks the program to stop. Once no long piece of work runs under
// a wait window, the modal windows are closed as their close box would
// (their callers get 2, a cancel); then the main window is closed as its
// close does, without a question, and the event loop ends. What the base
// holds unsaved then is written into its rescue copy (WinOldFichier) when
// its automatic save is on; its lock is released when the program ends.
void DemanderArret();

// The whole program: the modules given started, application, start-up,
// event loop, end.
int ProgrammePrincipal(int argc, char** argv, const std::vector<Modules::TModule>& modules);

// The unit's texts.
void InitialiserTextes();

}  // namespace Zem32
}  // namespace zem
