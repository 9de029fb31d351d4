// Writes the seeds of the text-import target that come from the generated
// schools: the import folder of the placeable collège and of the placeable
// lycée, each file headed by the four bytes that tell the target which kind
// of data it is and that its fields are separated by tabs. A reader of a
// real school's files must take whole folders of that size, not only the
// small hand-made seeds.
//   zem-graines-generees <folder>    writes <folder>/<school>-<file>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/generateur/DossierEcole.h"
#include "tests/generateur/EcolesPlacables.h"

namespace {

// The files of a school's folder and the position of their kind of data in
// the import wizard's list (the groups' file is empty: a course names its
// groups).
const std::pair<const char*, std::uint8_t> Fichiers[] = {
    {"EXP_MAT.txt", 0}, {"EXP_PROF.txt", 1}, {"EXP_DIP.txt", 3},
    {"EXP_SAL.txt", 4}, {"EXP_CRS.txt", 5},
};

bool EcrireGraines(const zem::generateur::TTailleEcolePlacable& taille, const char* nom,
                   const std::filesystem::path& sortie) {
  namespace fs = std::filesystem;
  const fs::path dossier = sortie / (std::string(nom) + "-dossier");
  if (!zem::generateur::EcrireDossierEcole(zem::generateur::EcolePlacable(taille, 1),
                                           dossier.string()))
    return false;
  for (const auto& [fichier, genre] : Fichiers) {
    std::ifstream entree(dossier / fichier, std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(entree), {}};
    std::ofstream graine(sortie / (std::string(nom) + "-" + fichier),
                         std::ios::binary | std::ios::trunc);
    // Kind, tab as the separator (0), no separator byte, never given up.
    graine << static_cast<char>(genre) << '\0' << '\0' << '\0' << texte;
    if (!entree || !graine.flush()) return false;
  }
  std::error_code erreur;
  fs::remove_all(dossier, erreur);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path sortie(argv[1]);
  std::error_code erreur;
  std::filesystem::create_directories(sortie, erreur);
  if (!EcrireGraines(zem::generateur::CollegePlacable(), "college", sortie) ||
      !EcrireGraines(zem::generateur::LyceePlacable(), "lycee", sortie)) {
    std::fprintf(stderr, "%s: the seeds could not be written\n", argv[1]);
    return 1;
  }
  return 0;
}
