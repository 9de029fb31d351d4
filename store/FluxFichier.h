#pragma once
// The small file layer under the base file and its companions: a file stream
// with exact reads and writes, and the few file-system operations that a safe
// save needs (rename, hard link, delete, flush of a folder).
//
// Every write, flush to disk, rename and link goes through one replaceable
// procedure, the injector, asked before the operation: tests install one that
// fails the k-th operation of a kind, and check that a save then leaves the
// base's name holding a whole base.
//
// Names are the program's Windows-1252 text; they become UTF-8 only when they
// reach the file system. Nothing here changes the current folder.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

enum class TModeFlux {
  Lecture,          // an existing file, read only
  LectureEcriture,  // an existing file, read and written
  Creation,         // created when missing, emptied when present, read and written
};

// A file opened for exclusive work: the program's other openings of the same
// file are refused while it is open (a lock shared only between readers).
// Reads are served from a buffer read ahead in blocks of 64 KB, kept until a
// write; writes go through the same buffer: they reach the file when it is
// full, before a read or a move elsewhere, and at Synchroniser and Fermer. A
// write that the system refuses raises TExceptionWriteStream with the
// system's error code.
class TFluxFichier {
 public:
  TFluxFichier() = default;
  // Closes without reporting (what is still buffered is lost on a failure).
  ~TFluxFichier();
  TFluxFichier(const TFluxFichier&) = delete;
  TFluxFichier& operator=(const TFluxFichier&) = delete;

  // False when the file cannot be opened or another opening holds it; the
  // system's error code is then in Erreur(). A created file is readable by its
  // owner only (a base holds coded passwords).
  bool Ouvrir(std::string_view nom, TModeFlux mode);
  // Writes what is buffered and closes (TExceptionWriteStream when that write fails).
  void Fermer();
  // Closes, dropping what is still buffered.
  void Abandonner();
  bool Ouvert() const { return fd_ >= 0; }
  const std::string& Nom() const { return nom_; }
  // The system's error code of the last failed opening, positioning or read.
  int Erreur() const { return erreur_; }

  // The size of the file, buffered writes included.
  std::int64_t Taille() const;
  std::int64_t Position() const { return position_; }
  // Moves to an absolute position: in a file opened for reading, not beyond
  // its end. True when reached.
  bool Positionner(std::int64_t position);
  // Reads exactly n bytes; false on a short read (the position is then unknown).
  bool Lire(void* tampon, std::size_t n);
  // Reads at most n bytes; the number read.
  std::size_t LireAuPlus(void* tampon, std::size_t n);
  // Writes exactly n bytes, or raises TExceptionWriteStream.
  void Ecrire(const void* tampon, std::size_t n);
  // Writes what is buffered and asks the system to put the file on disk
  // (TExceptionWriteStream on failure).
  void Synchroniser();
  // Gives the file the permission bits of another one (kept when it cannot).
  void CopierPermissions(std::string_view modele);

 private:
  void Vider();  // writes the buffer

  int fd_ = -1;
  std::string nom_;
  int erreur_ = 0;
  bool lectureSeule_ = false;
  std::int64_t position_ = 0;
  std::int64_t tailleFichier_ = 0;  // the size on disk (buffered writes aside)
  // One buffer, either of bytes read ahead or of bytes waiting to be written.
  std::vector<std::uint8_t> tampon_;
  std::int64_t debutTampon_ = 0;
  std::size_t longueurTampon_ = 0;
  bool tamponEcriture_ = false;
};

namespace FluxFichier {

enum class TOperation { Ecriture, Synchronisation, Renommage, Lien };

// Asked before every write, flush to disk, rename and link with the name of
// the file concerned: 0 lets the operation run, an error code makes it fail
// with that code (a failed write has written part of its bytes).
using TInjecteur = std::function<int(TOperation operation, const std::string& nom)>;
// Installs an injector (an empty one removes it); returns the previous one.
TInjecteur DefinirInjecteur(TInjecteur injecteur);

// The reads the streams have asked of the system since the program started
// (each fills the read-ahead buffer), for the tests and benchmarks that check
// that a file is read in large blocks.
std::uint64_t NombreLecturesSysteme();

// 0 or the system's error code.
int Renommer(std::string_view ancien, std::string_view nouveau);
int Lier(std::string_view existant, std::string_view nouveau);
int Supprimer(std::string_view nom);
// Whether a file of exactly that name exists.
bool Existe(std::string_view nom);
// Puts the folder holding the file on disk (renames made durable); 0 or the
// error code.
int SynchroniserDossier(std::string_view nomFichier);
// Copies a file onto a name, through a work file put on disk and renamed, so
// that the destination is either untouched or the whole copy. 0 or the error code.
int CopierSur(std::string_view source, std::string_view destination);

// Replaces the file `cible` by the file `travail`, so that `cible` always
// holds a whole file, the previous one or the new one. When `sauvegarde` is
// not empty and `cible` exists, `sauvegarde` takes a copy of the previous
// file first (made under a work name, then renamed over it). 0 or the error
// code of the step that failed; `cible` is then unchanged.
int Remplacer(std::string_view travail, std::string_view cible, std::string_view sauvegarde);

// The system's text for an error code, in French.
std::string TexteErreur(int code);

}  // namespace FluxFichier

}  // namespace zem
