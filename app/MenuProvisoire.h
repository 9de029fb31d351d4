#pragma once
// What the program offers of its main menu until the main menu is built: the
// commands of a base's file (open, new, save, save as, close, search for a
// base, compact, restore) in a "Fichier" menu of the main window, and the
// deferred menu command, which the welcome screen's buttons fill and the
// idle turn of the event loop runs once no modal window and no in-place entry
// is open. A command runs once: it is taken out before it runs, and a later
// one replaces an earlier one that has not run yet.

#include <functional>

class QMainWindow;
class QMenu;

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
void CmdEnregistrerClick();
void CmdEnregistrerSousClick();
void CmdFermerBaseClick();
void RechercherunebaseClick();
void CmdCompacterClick();
void CmdRestaurerClick();
// The commands of subsystems not built yet (building a base from GEP or from
// STS-Web): none, so their buttons are not offered.
inline TCommande CmdConstruirePrevisionnelClick;
inline TCommande STSWEBConstruireClick;

// The "Fichier" menu on the main window; its commands enabled by the state of
// the main base each time it opens.
QMenu* InstallerMenu(QMainWindow& fenetre);

void Initialiser();
void Finaliser();

}  // namespace zem::MenuProvisoire
