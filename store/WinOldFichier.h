#pragma once
// The automatic save of the main base: while it has changes not saved yet, a
// rescue copy of it is written beside it, every few minutes (the save timer
// of WinArchivageEtSauvegarde), under its name with the extension ".Tmp".
// The base file itself is never touched: the copy is an ordinary base file
// that can be opened when the program stopped without saving. A base on a
// removable medium gets its rescue copy in the program's data folder, so
// that pulling the medium out does not take the copy with the base.
//
// The same copy is written when the system asks the program to stop, before
// it ends (the changes not saved would otherwise be lost).
//
// The unit also reads the bases of the former file format (first word
// 0xFFFF, written by versions 6.1 to 12.0.9): a fixed header, a parameter
// block whose pieces depend on the version, a block of record counts, then
// the tables one after the other in a fixed order, each read by its own
// table unit. The program never writes that format: once read, the base is
// saved in the current format under a name of its own, and the old file is
// left as it was. The reader knows the file and its header; everything
// after the header is a sequence of steps registered by the parts of the
// program that own the data, each at its rank in its phase (a step of a part
// not built yet is registered without a reader: a section of it that holds
// records then fails the read, naming it). Whatever goes wrong while an old
// file is read ends in the reading failure message, the base closed.

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "store/WinOldVe.h"

namespace zem {
class TFluxFichier;
}

namespace zem::WinOldFichier {

inline constexpr const char* ExtensionSecours = ".Tmp";

// True while the rescue copy is written (the placement engine asks no
// question meanwhile).
inline bool SauvegardeAutomatiqueEnCours = false;
// The print settings file of an old base (".Imp", marker 0xFFFD): its
// version and the two values of its 64-byte header that its readers take.
inline constexpr std::uint16_t MarqueImpression = 0xFFFD;
inline constexpr const char* ExtensionImpression = ".Imp";
struct TEnteteImpression {
  TypeVersion Version{};                    // the file's own four numbers
  std::uint16_t ValeurColonnes = 0;         // header offset 8: the print columns' value
  std::uint16_t NombreModesImprimante = 0;  // header offset 10: the printer's device modes
};

struct TServices {
  // Whether a path lies on a removable medium (none: as the system says).
  std::function<bool(const std::string& chemin)> SurSupportAmovible;
  // What an old print settings file holds after its header, read by the
  // print layer into its settings; false when the file is bad.
  std::function<bool(std::istream& flux, const TEnteteImpression& entete)>
      LireParametresImpressionAnciens;
  // The defaults of the print settings that such a file gives.
  std::function<void()> InitialiserImpression;
};
inline TServices Services;

// The path of the rescue copy of the main base.
std::string CheminSecours();
// The save timer's tick: writes the rescue copy of the main base when it is
// loaded, has a name, and changed since it was last saved or copied.
void SauvegarderBase();
// Before a stop the system asked for: the rescue copy, when the base's
// automatic save is on and no operation on a base is in progress.
void SauvegarderAvantArret();

// ---- Old-format files -----------------------------------------------------------

inline constexpr std::uint16_t MarqueAncienFormat = 0xFFFF;
// The grid an old header may give: at most 7 days and 144 places a day.
inline constexpr std::int32_t JoursMaximum = 7;
inline constexpr std::int32_t PlacesParJourMaximum = 144;

// The header of an old file, checked.
struct TEnteteAncienFormat {
  TypeVersion Version{};  // the file's four numbers
  WinOldVe::TEnteteAncien Octets{};
  std::int32_t PlacesParJour = 0, JoursParSemaine = 0, HeuresParJour = 0;
  std::uint32_t Valeur18 = 0;
  bool Drapeau20 = true;                   // from 9.0.0.4 on, header offset 20 holds 1; before, set
  std::int32_t PremierJour = 2;            // day of the week (1 Sunday) from 8.0.0 on; before, 2
  std::array<std::uint32_t, 5> Options{};  // the placement option words A to E
  bool ConsultationAutorisee = true;
};
// Reads the marker, the version word and the 64-byte header; raises the
// read error with the user's message when the file is not an old base this
// program reads (marker, version above 12, before 6.1, after 12.0.9) or
// its grid is out of bounds (days 1 to 7, places a day 1 to 144, hours a
// day 1 to the places a day).
TEnteteAncienFormat LireEnteteFichier(TFluxFichier& flux);

// The read in progress, handed to every step.
struct TLectureAncienne {
  TFluxFichier* Flux = nullptr;
  TEnteteAncienFormat Entete;
  WinOldVe::TComptes Comptes{};
  // The base read is the main one or a merge is in progress.
  bool BasePrincipale = true;
};

// The phases of the read: the parameter block (before the count block,
// which the reader reads itself), the sections in their order, the steps
// once every section is read (only when none failed).
enum class TPhase : std::uint8_t { Parametres, Sections, ApresLecture };

struct TEtapeLecture {
  std::int32_t Rang = 0;
  std::string Nom;  // the section in the failure message of a placeholder
  // The slot of the count block that gives the section's number of
  // records; -1 for a block without count.
  std::int32_t Emplacement = -1;
  // None: the part that reads the section is not built yet; a counted
  // section that holds records then fails the read.
  std::function<void(TLectureAncienne& lecture, std::uint32_t nombre)> Lire;
};
// Registers a step at its rank in its phase (a step of the same rank is
// replaced).
void DefinirEtape(TPhase phase, TEtapeLecture etape);
const std::vector<TEtapeLecture>& Etapes(TPhase phase);

// State of the read.
// The failure flag of the last read.
inline bool EchecLecture = false;
// True while the sections of an old file are read: a table may then refer to
// records of a table the file holds further on.
inline bool SectionsEnCours = false;
// Held Shift when the read began: store failures are passed over.
inline bool LectureTolerante = false;
// The old file was read-only: the save command asks for a new name.
inline bool EnregistrerSousNouveauNom = false;
// The companion files of the former version may be read (main base or a
// merge, file of 6.1.0 or later).
inline bool FichiersCompagnonsAutorises = false;

// After each record an old-format table reader stored: when the read is not
// tolerant and the failure flag is set or the store refused the record,
// sets the flag and raises the read error.
void VerifierLecture();

// Reads an old-format base into the current slot; false when it failed (the
// user was told once). Once read, the base is checked as an opened base is
// (WinOuverture::ControlerBase) and the user told what the conversion could
// not keep or deleted.
bool LireBaseAncienFormat(const std::string& fichier);
// Reads the marker, the header and the parameter block of an old file into
// the current slot (steps of the parameter phase); false when it failed.
bool LireEnteteAncienFormat(const std::string& fichier);

// ---- The print settings file of an old base

// Reads the ".Imp" file `fichier` (empty: the one of the current slot's base,
// looked for in the program's folder, then beside the base, whatever the
// case of its extension). A missing file, or one of another marker, gives the
// print defaults. A file that cannot be read whole is told when `signaler`,
// and is deleted, the defaults set, when `supprimer` (never the base itself);
// otherwise the current slot's own file is read instead, a bad one deleted.
// A given file that does not exist is told.
void LireImpression(const std::string& fichier, bool supprimer, bool signaler);
// The print defaults.
void InitialiserImpression();
// What the open print settings file holds after its header; false when it
// is bad.
bool LireParametresImpressionAnciens(std::istream& flux, const TEnteteImpression& entete);

void Initialiser();
void Finaliser();

}  // namespace zem::WinOldFichier
