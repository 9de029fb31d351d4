// A ZIP archive restored into a base through the program's restore,
// whatever its bytes: never a crash, a hang or a huge allocation; an
// archive refused leaves the base and its companions there as they were,
// and whatever the archive holds, the restore writes nothing but the base
// and its two companions the program named (no member name ever becomes a
// path).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "Environnement.h"
#include "store/WinCompactage.h"

namespace {

namespace fs = std::filesystem;

std::string Contenu(const std::string& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every file under the folder.
std::set<std::string> Fichiers(const std::string& dossier) {
  std::set<std::string> r;
  std::error_code erreur;
  for (auto it = fs::recursive_directory_iterator(dossier, erreur);
       !erreur && it != fs::recursive_directory_iterator(); it.increment(erreur))
    if (it->is_regular_file()) r.insert(it->path().string());
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace zem;
  const fuzz::TEntree entree;
  const std::string dossier = fuzz::Chemin("restauration");
  std::error_code erreur;
  fs::remove_all(dossier, erreur);
  fs::create_directories(dossier, erreur);
  const std::string archive = fuzz::EcrireFichier("restauration/Archive.zip", donnees, taille);
  // The targets, there before with contents of their own.
  WinCompactage::TFichiersBase cibles{dossier + "/Restauree.ZEM", dossier + "/Restauree.cfg",
                                      dossier + "/Restauree.imp"};
  for (const std::string* f : {&cibles.Base, &cibles.Configuration, &cibles.Impression})
    std::ofstream(*f, std::ios::binary) << "avant " << *f;
  const std::set<std::string> avant = Fichiers(fuzz::Chemin(""));
  // Members are small here: a larger one is refused the same way.
  WinCompactage::TailleMaximale = 1 << 20;
  const WinCompactage::TRefus refus = WinCompactage::Restaurer(archive, cibles);
  WinCompactage::TailleMaximale = WinCompactage::TailleMaximaleParDefaut;
  for (const std::string& f : Fichiers(fuzz::Chemin("")))
    if (!avant.count(f) && f.rfind(fuzz::Chemin("registre.ini"), 0) != 0)
      fuzz::Echouer("a restore writes only the base and its companions", f);
  if (refus != WinCompactage::TRefus::Aucun) {
    for (const std::string* f : {&cibles.Base, &cibles.Configuration, &cibles.Impression})
      if (Contenu(*f) != "avant " + *f)
        fuzz::Echouer("an archive refused leaves the base and its companions as they were", *f);
  } else if (Contenu(cibles.Base) == "avant " + cibles.Base) {
    fuzz::Echouer("an archive restored gives its base");
  }
  return 0;
}
