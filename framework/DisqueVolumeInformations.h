#pragma once
// The state of the volume that holds a path, asked before a file is written
// there (a base saved to a removable or network folder).

#include <optional>
#include <string>
#include <string_view>

namespace zem {

struct TDisqueInfos {
  TDisqueInfos() = delete;

  enum : int {
    EtatInconnu = 0,
    EtatAucunFichier = 2,  // the volume is readable
    EtatCheminIntrouvable = 3,
    EtatAccessible = 5,
    EtatPlusDeFichier = 6,  // the volume is readable
    EtatNonPret = 7,
    EtatFormatInconnu = 8,
    EtatDisquePlein = 9,
    EtatDisqueCorrompu = 10,
    EtatSupportInconnu = 11,
    EtatProtegeEnEcriture = 12,
    EtatReseauInaccessible = 13,
  };

  // The mount point of the volume that holds the path (of its deepest
  // existing folder when the path does not exist yet), with a final
  // separator; empty for an empty path.
  static std::string Lecteur(std::string_view chemin);
  // The state of the volume (the path reduced to its volume without the
  // folder flag). When a message is asked for and the volume is not
  // accessible, it receives the state's text, or the system's message,
  // followed by " (path/)".
  static int EtatVolume(std::string_view chemin, std::string* message, bool dossier);
  // True for the states 2, 5, 6 and 9.
  static bool VolumeUtilisable(std::string_view chemin, std::string* message, bool dossier);

  // Whether the volume that holds the path is a removable medium (a USB key,
  // a memory card), as the system tells of its block device; false when it
  // does not say.
  static bool Amovible(std::string_view chemin);

  // The state that a system error number gives (0 for success gives 5).
  static int EtatDepuisErreur(int erreur);
};

namespace DisqueVolumeInformations {

// Module start: the French texts of the unit.
void Initialiser();

}  // namespace DisqueVolumeInformations

}  // namespace zem
