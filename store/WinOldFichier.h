#pragma once
// The automatic save of the main base: while it has changes not saved yet, a
// rescue copy of it is written beside it, every few minutes (the save timer
// of WinArchivageEtSauvegarde), under its name with the extension ".Tmp".
// The base file itself is never touched: the copy is an ordinary base file
// that can be opened when the program stopped without saving. A base on a
// removable medium gets its rescue copy in the program's data folder, so
// that pulling the medium out does not take the copy with the base.
//
// The same copy is written when the system asks the program to stop, before
// it ends (the changes not saved would otherwise be lost).

#include <functional>
#include <string>

namespace zem::WinOldFichier {

inline constexpr const char* ExtensionSecours = ".Tmp";

// True while the rescue copy is written (the placement engine asks no
// question meanwhile).
inline bool SauvegardeAutomatiqueEnCours = false;
// Whether a path lies on a removable medium (none: as the system says).
inline std::function<bool(const std::string& chemin)> SurSupportAmovible;

// The path of the rescue copy of the main base.
std::string CheminSecours();
// The save timer's tick: writes the rescue copy of the main base when it is
// loaded, has a name, and changed since it was last saved or copied.
void SauvegarderBase();
// Before a stop the system asked for: the rescue copy, when the base's
// automatic save is on and no operation on a base is in progress.
void SauvegarderAvantArret();

void Initialiser();
void Finaliser();

}  // namespace zem::WinOldFichier
