#pragma once
// A base packed into a ZIP archive that the user chooses, with its two
// companions of the program's data folder (its ".cfg" and ".imp" files of the
// same name), and such an archive unpacked back into a base.
//
// Restoring trusts nothing of the archive: only its members of the three
// known kinds (by the extension of their name: ".ZEM", ".CFG", ".IMP") are
// extracted, each under the name the program chooses for it (the target base
// the user named, its companions in the program's data folder); no member
// name is ever used as a path, and an archive that holds a member whose name
// leads elsewhere (an absolute path, a ".." step), a member larger than the
// size allowed, two members of one kind, or no base at all is refused as a
// whole. Every member is first written to a work file beside its target,
// which takes the target's name only once all of them were read whole:
// a failed restore leaves the files there as they were.

#include <cstdint>
#include <functional>
#include <string>

namespace zem::WinCompactage {

// The largest member a restore extracts (tests lower it).
inline constexpr std::uint64_t TailleMaximaleParDefaut = std::uint64_t{1} << 30;
inline std::uint64_t TailleMaximale = TailleMaximaleParDefaut;

// The path of the base restored by the last restore (empty when none).
inline std::string CheminResultat;

// A base and its two companions, full paths.
struct TFichiersBase {
  std::string Base;
  std::string Configuration;  // ".cfg"
  std::string Impression;     // ".imp"
};
// The base and its companions of the program's data folder named like it
// (an existing spelling of their extension kept).
TFichiersBase FichiersDeLaBase(const std::string& base);

// The progress of a compaction or restore, in percent.
using TProgression = std::function<void(int pourcent)>;

// Writes the archive holding the base and each companion that exists, under
// their file names; replaces an existing archive only once the new one is
// whole. False, after telling the user why, when it could not be written.
bool Compacter(const std::string& archive, const TFichiersBase& fichiers,
               const TProgression& progression = {});

// Why a restore failed.
enum class TRefus {
  Aucun,
  ArchiveIllisible,  // not a ZIP archive, damaged, or a member cannot be read
  NomDangereux,      // a member's name leads outside the folder
  TropGrand,         // a member larger than TailleMaximale
  EnDouble,          // two members of one kind
  SansBase,          // no ".ZEM" member
  Ecriture,          // a target cannot be written
};
// Unpacks the archive into the targets; what was refused (the user was told).
TRefus Restaurer(const std::string& archive, const TFichiersBase& cibles,
                 const TProgression& progression = {});

// The window shown while an archive is written or read.
class IFenetreCompactage {
 public:
  virtual ~IFenetreCompactage() = default;
  virtual void Afficher(const std::string& texte) = 0;
  virtual void Progression(int pourcent) = 0;
  virtual void Masquer() = 0;
};

inline constexpr std::uint8_t ModeRestauration = 0;
inline constexpr std::uint8_t ModeCompactage = 1;
// The compaction commands, with their file dialogs and questions, the timers
// suspended meanwhile. Compacting: the base (the current one, or one chosen)
// into an archive chosen; restoring: an archive chosen into a base named,
// whose path is then in CheminResultat. False when nothing was done.
bool CompacterOuRestaurer(std::uint8_t mode, bool baseCourante,
                          IFenetreCompactage* fenetre = nullptr);

void Initialiser();
void Finaliser();

}  // namespace zem::WinCompactage
