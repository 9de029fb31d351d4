#pragma once
// What the program offers of its main menu's command handlers until the main
// menu is built: the commands of a base's file that the main window's menu
// bars do not run by themselves (open, new base, search for a base, compact,
// restore), and the deferred menu command, which the welcome screen's buttons
// fill and the idle turn of the event loop runs once no modal window and no
// in-place entry is open. A command runs once: it is taken out before it
// runs, and a later one replaces an earlier one that has not run yet.

#include <functional>

namespace zem::MenuProvisoire {

using TCommande = std::function<void()>;

// The deferred command (none when empty).
TCommande& CommandeDifferee();
void Differer(TCommande commande);
// The idle event: runs the deferred command when it may.
void SurInactivite(bool& termine);

// The commands.
void CmdChargerBaseClick();
void CmdNouvelleBaseClick();
void RechercherunebaseClick();
void CmdCompacterClick();
void CmdRestaurerClick();
// The commands of subsystems not built yet (building a base from GEP or from
// STS-Web): none, so their buttons are not offered.
inline TCommande CmdConstruirePrevisionnelClick;
inline TCommande STSWEBConstruireClick;

void Initialiser();
void Finaliser();

}  // namespace zem::MenuProvisoire
