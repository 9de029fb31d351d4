#pragma once
// What the settings pages show and change of the parts of the program above
// them, installed when the program's screens start: the panel of the
// automatic placement's preferences on the course placement page; the main
// window's work groups, their colours and the grey mode on the colours
// page, and the windows' colour set given to the program's windows when the
// settings window closes.

#include <functional>

namespace zem {

class TGroupesDeTravailZEM;

namespace PagesParametresZEM {

// The colours page's services over the work groups given (null: none yet).
void InstallerCouleurs(std::function<TGroupesDeTravailZEM*()> groupes);
// What the settings window refreshes once closed with its changes kept: the
// period bar filled again and the current display of the work groups given
// left and entered again, so that its grids and lists are built from the
// days, hours, year and periods kept.
void InstallerActualisation(std::function<TGroupesDeTravailZEM*()> groupes);

// Installs them over the application's work groups.
void Initialiser();
void Finaliser();

}  // namespace PagesParametresZEM
}  // namespace zem
