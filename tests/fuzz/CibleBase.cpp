// A base file opened through the program's opening path, whatever its bytes:
// it is read, or refused with the program's message, never a crash, a hang
// or a huge allocation; a base that was read, saved and read again holds the
// records it was saved with.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Environnement.h"
#include "generateur/ProgrammeDeBase.h"
#include "print/framework/ImagesBitmap.h"
#include "store/WinFichier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace zem;
  // The logo a base holds is decoded as the program decodes it.
  const fuzz::TEntree entree({{"ImagesBitmap", ImagesBitmap::Initialiser, ImagesBitmap::Finaliser}});
  const std::string fichier = fuzz::EcrireFichier("Base.ZEM", donnees, taille);
  if (!WinFichier::OuvrirBase(fichier)) {
    WinFichier::FermerLaBase();
    return 0;
  }
  const auto lue = generateur::NombresDArticles();
  const std::string relue = fuzz::Chemin("Relue.ZEM");
  std::error_code erreur;
  std::filesystem::remove(relue, erreur);
  const bool enregistree = generateur::EnregistrerBase(relue);
  WinFichier::FermerLaBase();
  if (!enregistree) fuzz::Echouer("a base that was read can be saved");
  if (!WinFichier::OuvrirBase(relue)) fuzz::Echouer("a base that was saved is read again");
  const auto ecarts = generateur::Ecarts(lue, generateur::NombresDArticles());
  WinFichier::FermerLaBase();
  if (!ecarts.empty())
    fuzz::Echouer("a base read again holds the records it was saved with", ecarts.front());
  return 0;
}
