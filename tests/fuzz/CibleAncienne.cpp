// An old-format base file (its first word 0xFFFF) opened through the
// program's opening path, whatever the bytes after that word: it is read,
// converted and saved under a new name, or refused with the program's
// message, never a crash, a hang or a huge allocation; the converted base
// read again holds the records it was saved with.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Environnement.h"
#include "generateur/ProgrammeDeBase.h"
#include "store/MultiFichier.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace zem;
  if (taille < 2) return 0;
  const fuzz::TEntree entree;
  std::vector<std::uint8_t> octets(donnees, donnees + taille);
  octets[0] = octets[1] = 0xFF;
  const std::string fichier = fuzz::EcrireFichier("Ancienne.ZEM", octets.data(), octets.size());
  const std::string convertie = fuzz::Chemin("Convertie.ZEM");
  std::error_code erreur;
  std::filesystem::remove(convertie, erreur);
  fuzz::NommerProchainEnregistrement("Convertie.ZEM");
  WinFichier::OuvrirBase(fichier);
  fuzz::NommerProchainEnregistrement("");
  const bool lue = !WinOldFichier::EchecLecture && MultiFichier::FichiersZEM().NombreFichiers() > 0;
  const auto comptes = generateur::NombresDArticles();
  WinFichier::FermerLaBase();
  if (!lue) return 0;
  if (!WinFichier::OuvrirBase(convertie)) fuzz::Echouer("a converted base is read again");
  const auto ecarts = generateur::Ecarts(comptes, generateur::NombresDArticles());
  WinFichier::FermerLaBase();
  if (!ecarts.empty())
    fuzz::Echouer("a converted base read again holds the records it was saved with",
                  ecarts.front());
  return 0;
}
