#pragma once
// The program's own mouse cursors, numbered 1 to 24. The screens layer loads
// their pictures into the cursor table of the screen through the loader it
// installs; the core counts who uses them. They are loaded on the first call
// only and stay loaded until the program ends.

#include <span>

namespace zem::Ressources {

struct TCurseur {
  int Numero;
  const char* Ressource;  // the name of the cursor's picture
};

// The 24 cursors, by number.
std::span<const TCurseur> Curseurs();

using TChargeurCurseurs = void (*)(std::span<const TCurseur> curseurs);
// Installs the loader of the screens layer; returns the previous one.
TChargeurCurseurs DefinirChargeurCurseurs(TChargeurCurseurs chargeur);

// One user more; the first call of the run loads the cursors.
void ChargerCurseurs();
// One user less (the cursors stay loaded).
void LibererCurseurs();
int NombreUtilisateurs();

// Start of the unit: no user.
void Initialiser();

}  // namespace zem::Ressources
