#pragma once
// The life of a base file: which kind of file a path holds; opening it (the
// lock that tells other workstations the base is in use, the consultation
// mode offered when it is locked or read-only, the consultation password);
// closing it with the offer to save the changes; saving it in place, under
// another name or as a copy; creating a new base.
//
// Every operation works on the current base (NetBase::BaseCourante); base 0
// is the main base, base 1 the base a merge opens beside it. A caller opens
// through OuvrirBase, saves through EnregistrerBase or EnregistrerSous and
// closes through FermerBaseCourante.
//
// The lock. Beside a base lies its lock file: the base's path with the
// extension ".sem" (any spelling of it found on disk). The workstation that
// holds the base keeps that file open with a lock of the system on it
// (fcntl, on the open file) for as long as the base is open, and writes its
// name into it: a length byte (0 to 15), then the name in 15 bytes. Another
// process, on this computer or another one sharing the folder, cannot take
// that lock: the base is in use, and the user may open it in consultation.
// A holder that stops without closing loses its lock with its process, and
// the lock file it leaves behind blocks nobody who may replace it: a lock
// file of another user that this one may not write is replaced only once it
// is proved abandoned; one it may not even read still counts as in use, and
// one it may not delete as a folder it cannot write. The base's own lock is
// kept when it is saved over itself under another extension (the lock file
// is the same); saving under another name takes the new name's lock first
// and releases the old one only once the base is written there.
//
// The access mode. The program works in modification (1, at start) or in
// consultation (2): in consultation no change marks the base modified,
// closing offers no save, no lock is taken, and no save of any kind writes a
// base. Opening the main base while it is locked or read-only can switch to
// consultation; closing it then puts back the mode the program came from.
//
// The questions go through the message box (VclDialogue); the dialogs that
// come with the screens (file names, the confirmation of a base in use, the
// consultation password, the About box) are replaceable procedures of
// Services, answered by script in tests.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/Version.h"

namespace zem::WinFichier {

// Kinds of file (TypeFichierBase).
inline constexpr int FichierInaccessible = 0;  // exists, cannot be opened (the user was told)
inline constexpr int FichierAncienFormat = 1;  // first word 0xFFFF
inline constexpr int FichierBase = 2;          // first word 0xBDED
inline constexpr int FichierInvalide = 3;      // anything else, or shorter than two bytes
inline constexpr int FichierAbsent = 4;

inline constexpr std::uint16_t MarqueAncienFormat = 0xFFFF;

// Access modes.
inline constexpr std::uint8_t ModeModification = 1;
inline constexpr std::uint8_t ModeConsultation = 2;

// Failure codes of a read: left by the reader of the base's parameters in
// NetBase::CodeEchecDonnees (a later version), or found by the opening (a
// base that forbids consultation, opened in consultation because it is in
// use or read-only).
inline constexpr std::int32_t EchecVersionUlterieure = 3;  // written by a later version
inline constexpr std::int32_t EchecConsultationInterdite = 5;

inline constexpr const char* ExtensionBase = ".ZEM";
inline constexpr const char* ExtensionVerrou = ".sem";
inline constexpr const char* ExtensionArchive = ".arch";
// The name of a base that was never given one.
inline constexpr const char* NomSansNom = "Sans_Nom";
// The longest workstation name a lock file holds.
inline constexpr std::size_t LongueurNomPoste = 15;

// Process-wide state.
//
// The access mode of the program (ModeAccesBase), whether the mode became
// consultation when a base was opened, and the mode it came from.
inline std::uint8_t ModeAccesBase = ModeModification;
inline bool ConsultationALOuverture = false;
inline std::uint8_t ModePrecedent = ModeModification;
// Whether the Shift key was down when the read of the last base began.
inline bool ShiftALOuverture = false;
// One shot: ChoisirNomEnregistrement takes the name it is given without
// showing its dialog on its first pass.
inline bool UtiliserNomDonne = false;
// The teacher connected in teacher mode (0 when none): nothing is saved
// while one is; and whether the program was entered in teacher mode, set by
// each validation of the connection dialog, cleared before every read and
// when a consultation password is accepted.
inline std::int32_t EnseignantConnecte = 0;
inline bool ModeEnseignant = false;
// The old-format file being opened (its full path; empty otherwise): the
// base read from it is saved under another name, never over it.
inline std::string FichierAncienFormatOuvert;
// The About box is shown by EnregistrerSous (a user setting).
inline bool AProposSurEnregistrerSous = false;

bool EnConsultation();

// The running program's version, as its provider gives it; a version's first
// numbers joined with ".".
TypeVersion VersionDuProgramme();
std::string TexteVersion(const TypeVersion& v, int composantes);

// The ranks of the new-base steps (WinBase::TMomentBase::NouvelleBase), in
// the order in which a new base takes its settings. A subsystem registers
// its reset at its rank (a rank + 1 to run right after one of these).
enum TRangNouvelleBase : std::int32_t {
  RangLibellesPlaces = 100,       // the time labels of the places, from "08" and the hour's letter
  RangDemiPension = 200,          // the lunch parameters
  RangLibellesPlacesApres = 300,  // the time labels again
  RangJoursDemiPension = 400,     // the half-board day flags
  RangCommentaire = 500,          // the base's comment, the alternation denominator 36
  RangFrequenceSemaines = 600,    // the week-frequency display
  RangCalendrier = 700,           // the school-year calendar
  RangEvaluation = 800,           // the evaluation parameters
  RangEtatCours = 900,            // the course-state frame
  RangAnneeScolaire = 1000,       // the school-year settings
  RangAbsences = 1100,
  RangModeGEP = 1200,       // the GEP option off
  RangAffichages = 1300,    // the two display resets (not during a merge)
  RangColonnes = 1400,      // the column definitions
  RangApresLecture = 1500,  // the steps after reading a base
  RangFrequenceSemainesDefaut = 1600,
  RangCoutsPrevision = 1700,  // the forecast cost table
  RangDemiJournees = 1800,    // the display block of the half-days
  RangPlanning = 1900,        // the planning view, when shown
  RangQuinzaines = 2000,      // the fortnight week names "Q1" and "Q2"
  RangPreferencesPlacement = 2100,
  RangValeursDemiPension = 2200,  // the half-board values of the places
  RangNomenclature = 2300,        // the nomenclature labels
  RangListeClassesPrevision = 2400,
  RangGenresPlanning = 2500,
  RangLibellesPlanning = 2600,
  RangModesConsultation = 2700,
  RangPonderations = 2800,        // two settings to 0, the class-subject weighting block
  RangTitresColonnes = 2900,      // the column titles and settings
  RangImpressionConseils = 3000,  // the council-list print settings
};

using TProcedure = std::function<void()>;

// A file dialog: its title, the folder it starts in, its filter (captions
// and their patterns, all separated by "|": "Bases (*.ZEM)|*.ZEM"; several
// patterns of one caption separated by ";"), and whether it opens an
// existing file (else it names a file to write).
struct TDialogueFichier {
  std::string Titre;
  std::string Dossier;
  std::string Filtre;
  bool Ouverture = false;
};

// What the other subsystems give to the life of a base; each is installed
// by the subsystem that gives it, and stands in as said until then.
struct TServicesFichier {
  // The file dialogs: shows the dialog, starting on the file name `nom`;
  // true with the full path chosen in `nom`, false when cancelled. None:
  // cancelled.
  std::function<bool(const TDialogueFichier& dialogue, std::string& nom)> ChoisirFichier;
  // The confirmation box of a base in use: its title, its message lines and
  // its question; answers 6 (open in consultation) or 7. None: the message
  // box asks the same.
  std::function<std::int32_t(const std::string& titre, const std::string& message,
                             const std::string& question)>
      ConfirmerModeOuverture;
  // The path of that box's first line as the box can show it, that line
  // being its pattern (the French text, "%s" for the path) preceded by three
  // blanks. None: the whole path.
  std::function<std::string(const std::string& chemin, const std::string& motif)>
      CheminConfirmationModeOuverture;
  // The base-password dialog in a mode (5: the consultation password); true
  // when it closed with OK (installed by the dialog's screen). None: refused.
  std::function<bool(std::int32_t mode)> DemanderMotDePasse;
  // The About box in its save-as variant. None: nothing shown.
  TProcedure AfficherAPropos;
  // The welcome screen's logo panel made visible again. None: nothing.
  TProcedure AfficherLogoAccueil;
  // The reopen menus refilled from the recent bases. None: nothing.
  TProcedure ActualiserMenusReouverture;
  // The automatic export to the marks product after a save and at closing.
  TProcedure ExporterSurEnregistrement;
  TProcedure ExporterSurFermeture;
  // The establishment's letter-header frame reloads its settings.
  TProcedure RechargerEnteteCourrier;
  // The routine of the main menu's save command. None: EnregistrerBase.
  std::function<bool()> CommandeEnregistrer;
  // The menu path of the command that downloads an update, when the main
  // menu shows it (empty otherwise: the later-version message names the
  // maker's site).
  std::function<std::string()> CheminMenuMiseAJour;
  // Automatic save and archives: their settings reset for the current base;
  // their timers suspended and restored (nested); whether the user confirms
  // saving an archive into that file. None: nothing, nothing, accepted.
  TProcedure ReinitialiserArchivage;
  TProcedure SuspendreMinuteries;
  TProcedure RetablirMinuteries;
  std::function<bool(const std::string& cible)> ConfirmerEnregistrementDansArchives;
  // The reader of the old format: reads the file into the current base;
  // false when it failed (it told the user). None: the user is told that
  // such a base cannot be read, false.
  std::function<bool(const std::string& fichier)> LireBaseAncienFormat;
  // Reads the header of an old-format file. None: true, nothing read.
  std::function<bool(const std::string& fichier)> LireEnteteAncienFormat;
  // The steps after a base was read (display preferences and print
  // settings). None: nothing.
  TProcedure ApresLectureBase;
  // Whether a merge of bases is in progress. None: no.
  std::function<bool()> FusionEnCours;
  // Whether the base allows consultation. None: allowed.
  std::function<bool()> ConsultationAutorisee;
  // The program's version stamped into the header is copied into the
  // current base's parameters. None: nothing.
  TProcedure CopierEnteteDansParametres;
  // The save of the current base into its file under a wait window, then of
  // the user's settings; true when the base was written. None: the base is
  // written by its registry (TNetBase::Enregistrer) and its ".CFG" file after.
  std::function<bool()> EnregistrerAvecPatience;
  // The current base written into the current file name as a copy, without
  // wait window; true when written. None: by its registry.
  std::function<bool()> EcrireBase;
  // Whether the Shift key is down. None: it is not.
  std::function<bool()> ShiftEnfonce;
  // Every print and publication window's settings back to their defaults
  // and the print forms' saved parameters emptied, when the main base is
  // closed or a new base is started. None: nothing.
  TProcedure ReinitialiserImpressions;
};
inline TServicesFichier Services;

// --- Kinds of file, lock --------------------------------------------------

// The kind of a file (see the constants). For a current-format file and a
// version record given, the file's version record is read into it (zeroed
// when the header cannot be read).
int TypeFichierBase(const std::string& fichier, TypeVersion* version = nullptr);
// The path of the lock file of a base (an existing file of any spelling).
std::string NomVerrou(const std::string& fichier);
// Takes the lock of the file for the current base: true when taken. In
// test-only mode nothing is kept (and no lock file is left behind when
// there was none). A lock held by this program for the same file counts as
// taken by another workstation.
bool PrendreVerrou(const std::string& fichier, bool testSeulement);
// Why the last PrendreVerrou failed: the system's error code (EAGAIN: the
// lock is held, or its file is another user's and not proved abandoned;
// EACCES, EPERM, EROFS: the folder cannot be written, or does not let this
// user replace another user's lock file).
int ErreurVerrou();
// The workstation named in the file's lock file; empty when none.
std::string LirePosteVerrou(const std::string& fichier);
// Releases the lock the current base holds (its lock file is deleted while
// still locked): true when deleted; false when it holds none (a base opened
// in consultation holds none).
bool LibererVerrou(const std::string& fichier);
// Whether the current base holds a lock, and the path of its lock file.
bool VerrouDetenu();
std::string FichierVerrouDetenu();
// The computer's name, cut to 15 characters; empty when it cannot be read.
std::string NomDuPoste();
// Whether the file is read-only: no write permission is set on it, or this
// user may not write it.
bool EstEnLectureSeule(const std::string& fichier);

// --- Opening and closing ---------------------------------------------------

// Opens the file as the current base by its kind; true only when a
// current-format base was read. The option is not read.
bool OuvrirBase(const std::string& fichier, std::uint8_t option = 0);
// Reads a current-format base into the current slot (after closing the one
// that was open, with the offer to save); true when loaded.
bool LireLaBase(const std::string& fichier, const TypeVersion* version = nullptr);
// Closes the current base, reads an old-format file, then asks to save it
// under a new name; always false.
bool OuvrirBaseAncienFormat(const std::string& fichier);
// Offers to save the changes, then closes the current base; false when the
// user cancelled.
bool FermerBaseCourante();
// Closes the current base once its save was offered (the automatic export
// on closing, the letter header reloaded, FermerLaBase).
void FermerApresProposition();
// The question whether to save the changes, and the save; false when the
// user cancelled or the save failed.
bool ProposerEnregistrement();
// Closes the current base without asking. Once the main base is closed, the
// features of the consultation mode it was opened in are no longer in force.
void FermerLaBase();
// The lock released, the base's ".CFG" file written (modification mode),
// its tables destroyed.
void DeconnecterBase();
// Marks the slot unmodified and unloaded, destroys the tables, removes the
// slot from the list of files.
void FermerBase();
// Reads only the header of a base file into the current base.
bool LireEnteteBase(const std::string& fichier);
// The consultation password dialog (mode 5).
bool DemanderMotDePasse(std::int32_t mode);
bool DemanderMotDePasseConsultation();
// The message for a failed read, by its failure code.
void SignalerEchecLecture(std::int32_t code);
bool EstBaseAnnexe();

// --- Saving and creating ----------------------------------------------------

// Saves the current base; true when written. A base whose file does not have
// the extension ".ZEM" is moved to that name first.
bool EnregistrerBase();
// Asks a new name and saves the current base under it; true when written.
bool EnregistrerSous();
// Writes the current base into another file (archives, rescue copies)
// without changing the current file name; the target holds its previous
// content or the whole copy, never a part. True when written.
bool EcrireCopieBase(const std::string& cible, bool demanderAvantRemplacement);
// Asks a name and creates a new base there; true when created and saved.
// The base open in the slot stays open until the name is accepted (its save
// is offered by the caller, before): it is then closed without a question,
// `parametrage` gives the slot the new base's parameters, and the base is
// made. A name cancelled or refused leaves the open base as it was.
bool NouvelleBase(const TProcedure& preparation, const TProcedure& parametrage = {});
// Creates the new base under the name and saves it; true when saved.
bool CreerNouvelleBase(const std::string& fichier, const TProcedure& preparation);
// The save dialog loop: true when a usable name was chosen (in `nom`). The
// lock of the previous name is kept: whoever saves under the new name moves it.
bool ChoisirNomEnregistrement(std::string& nom);
// Copies the base file, then its ".CFG" file (always replacing); true when
// the base file was copied.
bool CopierBaseEtConfiguration(const std::string& source, const std::string& cible, bool remplacer);

// --- The current slot ---------------------------------------------------------

// The current base was changed: its slot is marked modified (nothing in
// consultation mode or while a base is being read), and, for the main base,
// the base component too.
void SignalerBaseModifiee();
// The current base was saved: its slot and the base component are marked
// unmodified.
void MarquerBaseEnregistree();
// The base component's modified state: the main base changed since it was
// last saved or copied as a rescue copy (which clears it, the slot staying
// modified so that closing still offers to save).
inline bool ComposantBaseModifie = false;
void Initialiser();
void Finaliser();

}  // namespace zem::WinFichier
