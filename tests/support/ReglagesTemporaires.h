#pragma once
// The program's settings in a file of a temporary folder for the time of a
// test scope, read as those of the program ZEM 12.0; at its end the settings
// are closed and the default file comes back.

#include <string>

#include "framework/Registre.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {

class ReglagesTemporaires {
 public:
  ReglagesTemporaires() {
    Registre::DefinirFichierReglages(Fichier());
    Relire();
  }
  ~ReglagesTemporaires() {
    Registre::Finaliser();
    Registre::DefinirFichierReglages("");
  }
  ReglagesTemporaires(const ReglagesTemporaires&) = delete;
  ReglagesTemporaires& operator=(const ReglagesTemporaires&) = delete;

  std::string Fichier() const { return dossier_.fichier("registre.ini"); }
  // The settings read again from the file, as at the program's next start.
  static void Relire() {
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  }

 private:
  DossierTemporaire dossier_;
};

}  // namespace zem::tests
