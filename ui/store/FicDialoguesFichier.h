#pragma once
// The open and save dialogs of the program: the file dialog of the desktop
// toolkit (the program's own, the same on every desktop), behind
// WinFichier::Services.ChoisirFichier. The dialog never asks whether to
// replace a file: the program asks it itself where it must. A name chosen
// that the program's text cannot hold (a character outside Western European
// letters) is explained, and the dialog shown again.

#include <string>

#include <QStringList>

#include "store/WinFichier.h"

namespace zem::FicDialoguesFichier {

// The filters of a dialog as the toolkit writes them: "Bases (*.ZEM)|*.ZEM"
// gives "Bases (*.ZEM)"; the caption shows the patterns given after it, in
// place of its own ("Bases (*.ZEM)|*.ZEM;*.zem" gives "Bases (*.ZEM *.zem)").
QStringList Filtres(const std::string& filtre);
// Shows the dialog, starting on `nom`; true with the full path chosen in it.
bool ChoisirFichier(const WinFichier::TDialogueFichier& dialogue, std::string& nom);
// Installs ChoisirFichier behind the core's service.
void Installer();
void Initialiser();

}  // namespace zem::FicDialoguesFichier
