#pragma once
// Files and folders, and the length-prefixed texts and blocks of the
// program's streams. Names are the program's Windows-1252 text; they become
// UTF-8 only when they reach the file system. Nothing here changes the
// process's current folder: every path is resolved as given.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"

namespace zem::FIO {

constexpr char Separateur = '/';

// A program name as a file-system path (UTF-8), and back.
std::filesystem::path VersChemin(std::string_view nom);
std::string DepuisChemin(const std::filesystem::path& chemin);

// The folder of a path (up to and with its last separator; empty when none),
// its last component, its extension (from the last "." of the last
// component, with the "."; empty when none).
std::string Dossier(std::string_view chemin);
std::string NomSeul(std::string_view chemin);
std::string Extension(std::string_view chemin);

// folder + "/" + name, one trailing separator of the folder dropped; an
// empty folder gives the name alone.
std::string JoindreChemin(std::string_view dossier, std::string_view nom);

// Whether the folder of the path holds an entry (file or folder) whose name
// is the path's last component, compared in upper case with trailing blanks
// removed; true for a path without a last component (the root).
bool EntreeExiste(std::string_view chemin);
// The path of that entry as it is spelt on disk (its own name taking the place
// of the last component); the path itself for the root; none when absent.
// An entry of exactly that name is preferred to one in another letter case.
std::optional<std::string> TrouverEntree(std::string_view chemin);

// Makes sure the folder path exists, creating the missing levels below the
// deepest one that exists; false when no level exists or a creation failed.
bool CreerRepertoires(std::string_view chemin);
// Deletes the files of the folder, then the folder; false at the first
// failure (a folder holding a subfolder is not emptied).
bool SupprimerRepertoire(std::string_view dossier);
// Gives the file the permissions of the model file (who may read, write and
// run it); false when either cannot be reached. A copy of a base takes the
// base's: a base that only its user may read is not copied for everyone.
bool CopierPermissions(std::string_view modele, std::string_view fichier);
// The name itself when it holds a folder part, else the name in the current folder.
std::string CheminComplet(std::string_view nomFichier);
// The file's last-write date and time (local); 0 when the file does not
// exist or cannot be opened for reading.
TDateTime DateFichier(std::string_view nomFichier);
// A time of the system (seconds and nanoseconds since 1970, UTC) as a local
// date and time; 0 when it cannot be converted.
TDateTime DateLocale(std::int64_t secondes, std::int64_t nanosecondes);

// The user's home folder: $HOME when it is an absolute path, else the home
// that the password database gives for the user running the program; empty
// when neither is known.
std::string DossierPersonnel();
// A base folder of the user's files named by the XDG variable when it holds
// an absolute path, else the home folder joined with the default below it
// (".config", ".local/share"); empty when no home folder is known.
std::string DossierXdg(const char* variable, std::string_view defautSousPersonnel);

// Where the program keeps what it would otherwise keep beside its executable
// (default folders of bases, its own data): "$XDG_DATA_HOME/corvane/", or
// "~/.local/share/corvane/"; ends with a separator. Tests may point it
// elsewhere (an empty text restores the default).
std::string DossierProgramme();
void DefinirDossierProgramme(std::string_view dossier);

// A 32-bit little-endian length, then the characters without terminator.
// Stream failures raise EWriteError.
void EcrireChaine(std::ostream& flux, std::string_view texte);
// A 32-bit length, then that many bytes kept up to the first zero byte; empty
// for a length of 0 or less. A length beyond what the stream still holds, or
// a short read, raises EReadError before anything is allocated.
std::string LireChaine(std::istream& flux);

// The size as a 32-bit length, then the bytes; true when everything was
// written. A negative size writes nothing and gives false.
bool EcrireBloc(std::ostream& flux, const void* tampon, std::int32_t taille);
// Reads a 32-bit length: when it is the expected size and the stream holds
// that many bytes, reads them into the buffer and gives true. Another length
// is skipped when the stream holds it (the stream is then after the block)
// and gives false; a negative length or one beyond the end gives false
// without moving back. Stream failures give false. The buffer is only
// written when the whole block is there.
bool LireBloc(std::istream& flux, void* tampon, std::int32_t tailleAttendue);

// The routines through which the program's parameter blocks are written and
// read: EcrireBloc and LireBloc, the hooks' defaults, which tests replace.
using TEcrireBloc = std::function<bool(std::ostream& flux, const void* tampon, std::int32_t taille)>;
using TLireBloc = std::function<bool(std::istream& flux, void* tampon, std::int32_t tailleAttendue)>;
struct TServices {
  TEcrireBloc ProcEcrireBloc = &EcrireBloc;
  TLireBloc ProcLireBloc = &LireBloc;
};
inline TServices Services;

// Declares the hooks and gives them their defaults.
void Initialiser();

// The bytes left between the read position and the end of the stream; none
// when the stream cannot tell (it is not seekable).
std::optional<std::uint64_t> OctetsRestants(std::istream& flux);

}  // namespace zem::FIO
