#pragma once
// The current base saved into a file and read back, as the program's own
// version writes it.

#include <string>

#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"

namespace zem::tests {

inline bool EnregistrerEtRelire(const std::string& fichier) {
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) {
    v = Version::Creer("ZEM", 12, 0, 9, 2);
  };
  if (!generateur::EnregistrerBase(fichier)) return false;
  generateur::LibererBase(0);
  return generateur::ChargerBase(fichier, 0);
}

}  // namespace zem::tests
