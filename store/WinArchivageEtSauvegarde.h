#pragma once
// The archives of the main base and the two timers of its safety nets.
//
// An archive is a dated copy of the base, written into the base's archive
// folder under the base's name followed by the date and time of the copy and
// the extension ".arch" ("Cours_05032007_09h07.arch"): at the base's opening,
// once a day at a set time, or at the first opening of a day, as the base's
// settings ask. Only the most recent archives of a base are kept; older ones
// are deleted after each new one. An archive is an ordinary base file that
// can be opened; saving it makes it a ".ZEM" base again.
//
// The save timer drives the automatic rescue copy (WinOldFichier), the archive
// timer the daily archive. Every long operation on a base suspends both
// (nested) and restores them afterwards; and a tick that comes while a base is
// being read, created, saved or closed, while a long piece of work runs under
// a wait window, or while a dialog holds a snapshot of a base (whose Cancel
// must find the base as the snapshot left it) does nothing: the archive tick
// comes back a minute later, the save tick at its next interval.
//
// The settings belong to the base: fields of its parameters, which install
// ChampsBaseCourante; until they do, one record of this unit stands in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

class TZemTimer;

// One archive found in the archive folder: its file name and the date and
// time of its stamp.
struct TFichierEtDate {
  std::string NomFichier;
  TDateTime Date = 0;
};

namespace WinArchivageEtSauvegarde {

inline constexpr const char* ExtensionArchive = ".arch";
// The archive moments (bits of ModesArchivage).
inline constexpr std::uint8_t ArchivageAChaqueOuverture = 1;
inline constexpr std::uint8_t ArchivageQuotidien = 2;
inline constexpr std::uint8_t ArchivagePremiereOuvertureDuJour = 4;
// The defaults of a base's settings.
inline constexpr std::uint16_t DelaiSauvegardeParDefaut = 2;
inline constexpr std::uint8_t ModesArchivageParDefaut = ArchivageQuotidien;
inline constexpr std::int32_t HeureArchivageParDefaut = 780;  // 13:00
inline constexpr std::int32_t NombreArchivesParDefaut = 15;
// The archive folder that bases of the former version name, replaced by the
// current default when their parameters are read.
inline constexpr const char* AncienDossierArchives = "C:\\ZEM 2005\\ARCHIVES";
// How long an archive tick that could not run waits before trying again.
inline constexpr std::uint32_t DelaiNouvelEssai = 60000;

// The settings fields of a base's parameters.
struct TChampsArchivage {
  std::uint8_t* SauvegardeAutomatique;
  std::uint16_t* DelaiSauvegarde;  // the code of the save interval
  std::uint8_t* ArchivageAutomatique;
  std::uint8_t* ModesArchivage;
  std::int32_t* HeureArchivage;  // minutes after midnight
  ShortString<255>* DossierArchives;
  std::int32_t* NombreArchives;  // archives kept
};
struct TServices {
  // Those of the current base: installed by the base's parameters.
  std::function<TChampsArchivage()> ChampsBaseCourante;
  // What a tick of the save timer runs (the rescue copy, installed by
  // WinOldFichier); a tick runs it only when no operation is in progress.
  std::function<void()> SurTopSauvegarde;
};
inline TServices Services;
TChampsArchivage Champs();

// Process-wide state: the full path of the archive being written (empty when
// none is).
inline std::string ArchiveEnCours;

// The settings of the current base back to their defaults.
void ReinitialiserParametres();
// The default archive folder: "ARCHIVES" in the program's data folder (the
// user's, on the machine the program runs on).
std::string DossierArchivesParDefaut();
// The folder the archives of the current base go to, from its setting: none
// (what a new base holds) is the default folder of the user who opens the
// base; a path relative to the base's folder follows the base wherever it
// is moved; an absolute path of this system is that folder; a path of
// another system (a drive and backslashes) is the default folder.
std::string DossierArchives();
// What the setting holds for a folder chosen: nothing for the default
// folder, the path from the base's folder for a folder within it, else the
// absolute path.
std::string DossierArchivesAStocker(const std::string& dossier);

// The save interval of an interval code, in milliseconds: 0 five minutes, 1
// ten minutes, 3 an hour, any other thirty minutes.
std::uint32_t IntervalleSauvegarde(std::uint16_t code);
// The archive timer's interval from a time of day (milliseconds since
// midnight) to the archive time (minutes after midnight): to that time today
// when it is still ahead, else tomorrow.
std::uint32_t IntervalleArchivage(std::int64_t maintenantMs, std::int32_t heureArchivage);

// The archive name of a base file ("Cours.ZEM" archived on 5 March 2007 at
// 09:07: "Cours_05032007_09h07.arch"), from the date given; false for a file
// whose extension is not ".ZEM" (case ignored).
bool NomArchive(const std::string& fichier, std::string& archive, TDateTime date);
// The same at the present time.
bool NomArchive(const std::string& fichier, std::string& archive);
// Whether the file's name is an archive name with a valid stamp; its base part
// (the name before the stamp), its stamp ("_05032007_09h07") and the date and
// time the stamp gives.
bool DecomposerNomArchive(const std::string& fichier, std::string& partieBase, std::string& tampon,
                          TDateTime& date);
// Whether the file has the extension ".arch" (case ignored).
bool EstArchive(const std::string& fichier);

// Writes an archive of the main base now: nothing for another base, in
// consultation, for a base that is not a ".ZEM" file or when none is loaded.
void Archiver();
// At the opening of the main base: writes an archive when the base's archive
// moments ask for one now.
void ControlerArchivage();
// The archives of the same base as the archive named (case kept), the
// newest first, beyond the number the base keeps, deleted.
void PurgerArchives(const std::string& nomArchive);
// Programs the archive timer, the save timer, from the current base's settings.
void ProgrammerArchivage();
void ProgrammerSauvegarde();
// After a change of the archive settings: the timer programmed again and the
// base marked modified.
void ModifierArchivage();
// Whether saving the current base into the target may go on: a base opened
// from an archive saved into its archive folder asks first.
bool ConfirmerEnregistrementDansArchives(const std::string& cible);

// Nested suspension of both timers: the outermost suspension records whether
// each was enabled and disables it; the matching restore puts that back. A
// restore without a suspension does nothing. A timer programmed while they
// are suspended takes its new state at the restore.
void SuspendreMinuteries();
void RetablirMinuteries();
// Both timers suspended for a scope, given back when it ends, whether the
// work done meanwhile succeeded or failed.
class TSuspensionMinuteries {
 public:
  TSuspensionMinuteries() { SuspendreMinuteries(); }
  ~TSuspensionMinuteries() { RetablirMinuteries(); }
  TSuspensionMinuteries(const TSuspensionMinuteries&) = delete;
  TSuspensionMinuteries& operator=(const TSuspensionMinuteries&) = delete;
};
// The depth of the suspension.
std::int32_t NiveauSuspension();

// Whether a timer tick must wait: a base being read, created, saved or
// closed, a piece of work under a wait window, a snapshot held on a base, or
// the timers suspended.
bool OperationEnCours();

// The two timers (created at their first programming, from the timer factory
// in force then).
TZemTimer& MinuterieSauvegarde();
TZemTimer& MinuterieArchivage();
// The ticks of the timers, as the timers run them.
void TopSauvegarde();
void TopArchivage();

void Initialiser();
void Finaliser();

}  // namespace WinArchivageEtSauvegarde

}  // namespace zem
