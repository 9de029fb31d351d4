/*
 * Gives buffered, locked access to one regular file, and builds crash-resistant file replacement
 * on top of it. One buffer serves both directions: a read first flushes pending writes, and a
 * write first drops bytes read ahead, with tamponEcriture_ telling which of the two it holds.
 * Transfers name their offset explicitly, so position_ is the only position that counts. Stream
 * writes raise an exception on failure, while the free functions return an error code; CopierSur
 * turns the one into the other. Remplacer joins link, copy and rename so that the target name
 * keeps a whole file.
 */
#include "store/FluxFichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>

#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"

namespace zem {

namespace {

// Size of the stream buffer, and also of the blocks that CopierSur moves.
constexpr std::size_t kTailleTampon = 64 * 1024;

// A local static is built at the first call, so the injector exists whatever the start order of
// the modules.
FluxFichier::TInjecteur& Injecteur() {
  static FluxFichier::TInjecteur injecteur;
  return injecteur;
}

std::atomic<std::uint64_t>& LecturesSysteme() {
  static std::atomic<std::uint64_t> lectures{0};
  return lectures;
}

// With no injector installed the answer is 0 and the operation runs.
int Injecter(FluxFichier::TOperation operation, const std::string& nom) {
  const auto& injecteur = Injecteur();
  return injecteur ? injecteur(operation, nom) : 0;
}

std::string Systeme(std::string_view nom) { return PagesDeCode::AnsiVersUtf8(nom); }

[[noreturn]] void EchecEcriture(int code) {
  throw TExceptionWriteStream(code, FluxFichier::TexteErreur(code));
}

// The work name beside a file: its name with the extension replaced by "~"
// and the extension in lower case ("Lycee.BAK" gives "Lycee.~bak").
std::string NomDeTravail(std::string_view nom) {
  const std::string extension = FIO::Extension(nom);
  const std::string_view sansExtension = nom.substr(0, nom.size() - extension.size());
  // The extension includes its dot, so a size of 1 is a lone dot; it is treated like a missing
  // extension, and "Lycee" gives "Lycee.~tmp".
  const std::string suffixe = extension.size() > 1 ? MinusculesAnsi(extension.substr(1)) : "tmp";
  return std::string(sansExtension) + ".~" + suffixe;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFluxFichier

TFluxFichier::~TFluxFichier() { Abandonner(); }

// Drops any earlier opening first, with its unwritten bytes. fd_ is set only once every check has
// passed, so a failure leaves the stream closed and each exit before that closes the local
// descriptor.
bool TFluxFichier::Ouvrir(std::string_view nom, TModeFlux mode) {
  Abandonner();
  erreur_ = 0;
  int drapeaux = O_CLOEXEC;
  switch (mode) {
    case TModeFlux::Lecture:
      drapeaux |= O_RDONLY;
      break;
    case TModeFlux::LectureEcriture:
      drapeaux |= O_RDWR;
      break;
    case TModeFlux::Creation:
      drapeaux |= O_RDWR | O_CREAT;
      break;
  }
  // No truncation at opening: a file held by another opening stays whole.
  const int fd = ::open(Systeme(nom).c_str(), drapeaux, 0600);
  if (fd < 0) {
    erreur_ = errno;
    return false;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    erreur_ = errno;
    ::close(fd);
    return false;
  }
  // Size and offsets have their usual meaning only for a regular file, so folders, pipes and
  // devices are refused.
  if (!S_ISREG(st.st_mode)) {
    erreur_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return false;
  }
  // Exclusive work: a lock of this opening that readers share and writers do
  // not. File systems without locks are used without one.
  struct flock verrou {};
  verrou.l_type = mode == TModeFlux::Lecture ? F_RDLCK : F_WRLCK;
  verrou.l_whence = SEEK_SET;
  // An open-file-description lock belongs to this opening and not to the process, so two streams
  // of the same program also exclude each other. Closing the descriptor releases it.
  if (fcntl(fd, F_OFD_SETLK, &verrou) != 0 && errno != ENOLCK && errno != EINVAL &&
      errno != EOPNOTSUPP) {
    // The system may report a held lock by either code; a single one lets TexteErreur say that the
    // file is in use rather than that access is refused.
    erreur_ = errno == EACCES ? EAGAIN : errno;
    ::close(fd);
    return false;
  }
  // Emptying waits until the write lock is held, since the previous content cannot be recovered
  // afterwards.
  if (mode == TModeFlux::Creation && st.st_size != 0) {
    if (ftruncate(fd, 0) != 0) {
      erreur_ = errno;
      ::close(fd);
      return false;
    }
    st.st_size = 0;
  }
  fd_ = fd;
  nom_ = std::string(nom);
  lectureSeule_ = mode == TModeFlux::Lecture;
  position_ = 0;
  tailleFichier_ = st.st_size;
  // The buffer has its full size from the start: its size serves as the capacity in Ecrire and as
  // the read length in LireAuPlus, while longueurTampon_ counts the useful bytes.
  tampon_.assign(kTailleTampon, 0);
  longueurTampon_ = 0;
  tamponEcriture_ = false;
  return true;
}

void TFluxFichier::Abandonner() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  longueurTampon_ = 0;
  tamponEcriture_ = false;
  tampon_.clear();
  tampon_.shrink_to_fit();
}

void TFluxFichier::Fermer() {
  if (fd_ < 0) return;
  // A failed flush must still release the descriptor and its lock before the exception goes on to
  // the caller.
  try {
    Vider();
  } catch (...) {
    Abandonner();
    throw;
  }
  Abandonner();
}

std::int64_t TFluxFichier::Taille() const {
  // Buffered bytes may overwrite the middle of the file, hence the maximum: with 100 bytes on
  // disk, 20 bytes waiting at 10 give 100, and 20 waiting at 90 give 110.
  if (tamponEcriture_)
    return std::max<std::int64_t>(tailleFichier_,
                                  debutTampon_ + static_cast<std::int64_t>(longueurTampon_));
  return tailleFichier_;
}

bool TFluxFichier::Positionner(std::int64_t position) {
  if (fd_ < 0 || position < 0 || (lectureSeule_ && position > tailleFichier_)) {
    erreur_ = EINVAL;
    return false;
  }
  // Only the number changes here. Buffered writes stay where they are until Ecrire sees that the
  // position no longer follows them, or until a read flushes them.
  position_ = position;
  return true;
}

void TFluxFichier::Vider() {
  // Bytes read ahead stay for the reads that follow: only a write drops them.
  if (!tamponEcriture_) return;
  if (longueurTampon_ == 0) {
    tamponEcriture_ = false;
    return;
  }
  // The buffer is dropped whatever happens: a failed save starts again.
  const std::size_t longueur = longueurTampon_;
  const std::int64_t debut = debutTampon_;
  longueurTampon_ = 0;
  tamponEcriture_ = false;
  std::size_t ecrits = 0;
  while (ecrits < longueur) {
    std::size_t aEcrire = longueur - ecrits;
    // Asked on each turn of the loop, so a write completed in several parts, or resumed after a
    // signal, counts as several operations for the injector.
    if (const int code = Injecter(FluxFichier::TOperation::Ecriture, nom_)) {
      // A failed write leaves part of its bytes behind, as a full disk does.
      const ssize_t n = ::pwrite(fd_, tampon_.data() + ecrits, aEcrire / 2,
                                 static_cast<off_t>(debut + static_cast<std::int64_t>(ecrits)));
      if (n > 0)
        tailleFichier_ =
            std::max<std::int64_t>(tailleFichier_, debut + static_cast<std::int64_t>(ecrits) + n);
      EchecEcriture(code);
    }
    const ssize_t n = ::pwrite(fd_, tampon_.data() + ecrits, aEcrire,
                               static_cast<off_t>(debut + static_cast<std::int64_t>(ecrits)));
    if (n < 0) {
      // A signal interrupted the call before any byte was written; the same range is tried again.
      if (errno == EINTR) continue;
      EchecEcriture(errno);
    }
    // A write that accepts nothing without an error would make this loop endless, so it is
    // reported as a full disk.
    if (n == 0) EchecEcriture(ENOSPC);
    ecrits += static_cast<std::size_t>(n);
    // Updated after each part, so the known size stays right even when a later part fails.
    tailleFichier_ =
        std::max<std::int64_t>(tailleFichier_, debut + static_cast<std::int64_t>(ecrits));
  }
}

std::size_t TFluxFichier::LireAuPlus(void* tampon, std::size_t n) {
  if (fd_ < 0) return 0;
  // Reading fills the same buffer, so pending writes must reach the file first. This is how a read
  // can raise TExceptionWriteStream.
  Vider();
  auto* sortie = static_cast<std::uint8_t*>(tampon);
  std::size_t lus = 0;
  while (lus < n) {
    // From the bytes read ahead.
    if (longueurTampon_ != 0 && position_ >= debutTampon_ &&
        position_ < debutTampon_ + static_cast<std::int64_t>(longueurTampon_)) {
      const std::size_t decalage = static_cast<std::size_t>(position_ - debutTampon_);
      const std::size_t k = std::min(n - lus, longueurTampon_ - decalage);
      std::memcpy(sortie + lus, tampon_.data() + decalage, k);
      lus += k;
      position_ += static_cast<std::int64_t>(k);
      continue;
    }
    // The known size ends the read without asking the system, and a position at or beyond the end
    // gives 0 bytes.
    if (position_ >= tailleFichier_) break;
    // Read ahead from the position.
    LecturesSysteme().fetch_add(1, std::memory_order_relaxed);
    const ssize_t r = ::pread(fd_, tampon_.data(), tampon_.size(), static_cast<off_t>(position_));
    if (r < 0) {
      if (errno == EINTR) continue;
      erreur_ = errno;
      // The failed call may have altered the buffer, so its bytes are no longer offered to later
      // reads.
      longueurTampon_ = 0;
      break;
    }
    // The file turned out shorter than its recorded size; stopping here avoids an endless loop.
    if (r == 0) break;
    debutTampon_ = position_;
    longueurTampon_ = static_cast<std::size_t>(r);
  }
  return lus;
}

bool TFluxFichier::Lire(void* tampon, std::size_t n) {
  if (LireAuPlus(tampon, n) == n) return true;
  // A read cut short by the end of the file sets no system error, so one is supplied for the
  // caller.
  if (erreur_ == 0) erreur_ = EIO;
  return false;
}

void TFluxFichier::Ecrire(const void* tampon, std::size_t n) {
  if (fd_ < 0 || lectureSeule_) EchecEcriture(EBADF);
  if (n == 0) return;
  if (!tamponEcriture_) {
    longueurTampon_ = 0;  // drop the bytes read ahead
    tamponEcriture_ = true;
    debutTampon_ = position_;
  } else if (position_ != debutTampon_ + static_cast<std::int64_t>(longueurTampon_)) {
    // The buffer describes one continuous range; a write elsewhere sends that range out and starts
    // another at the new position.
    Vider();
    tamponEcriture_ = true;
    debutTampon_ = position_;
  }
  const auto* entree = static_cast<const std::uint8_t*>(tampon);
  std::size_t faits = 0;
  while (faits < n) {
    const std::size_t k = std::min(n - faits, tampon_.size() - longueurTampon_);
    std::memcpy(tampon_.data() + longueurTampon_, entree + faits, k);
    longueurTampon_ += k;
    faits += k;
    position_ += static_cast<std::int64_t>(k);
    // Flushing as soon as the buffer is full leaves room for at least one byte on each turn.
    // Writing 100000 bytes at position 0 sends 65536 to the file and keeps 34464 waiting, with
    // debutTampon_ at 65536.
    if (longueurTampon_ == tampon_.size()) {
      Vider();
      // Vider cleared the write state, so it is set again for the bytes that may follow.
      tamponEcriture_ = true;
      debutTampon_ = position_;
    }
  }
}

void TFluxFichier::Synchroniser() {
  if (fd_ < 0) EchecEcriture(EBADF);
  // The buffer goes first: fsync only covers bytes the system has already received.
  Vider();
  if (const int code = Injecter(FluxFichier::TOperation::Synchronisation, nom_))
    EchecEcriture(code);
  if (::fsync(fd_) != 0) EchecEcriture(errno);
}

void TFluxFichier::CopierPermissions(std::string_view modele) {
  if (fd_ < 0) return;
  struct stat st;
  if (::stat(Systeme(modele).c_str(), &st) == 0) (void)fchmod(fd_, st.st_mode & 07777);
}

// ---------------------------------------------------------------------------
// File-system operations

namespace FluxFichier {

std::uint64_t NombreLecturesSysteme() {
  return LecturesSysteme().load(std::memory_order_relaxed);
}

TInjecteur DefinirInjecteur(TInjecteur injecteur) {
  TInjecteur precedent = std::move(Injecteur());
  Injecteur() = std::move(injecteur);
  return precedent;
}

int Renommer(std::string_view ancien, std::string_view nouveau) {
  // The injector sees the new name, not the old one, as it does for a link.
  if (const int code = Injecter(TOperation::Renommage, std::string(nouveau))) return code;
  // On one file system rename replaces an existing destination in a single step, which is what
  // Remplacer and CopierSur rely on.
  return ::rename(Systeme(ancien).c_str(), Systeme(nouveau).c_str()) == 0 ? 0 : errno;
}

int Lier(std::string_view existant, std::string_view nouveau) {
  if (const int code = Injecter(TOperation::Lien, std::string(nouveau))) return code;
  return ::link(Systeme(existant).c_str(), Systeme(nouveau).c_str()) == 0 ? 0 : errno;
}

int Supprimer(std::string_view nom) { return ::unlink(Systeme(nom).c_str()) == 0 ? 0 : errno; }

bool Existe(std::string_view nom) {
  struct stat st;
  // The name itself is examined without following a symbolic link, so a link whose target is gone
  // still counts as existing.
  return ::lstat(Systeme(nom).c_str(), &st) == 0;
}

int SynchroniserDossier(std::string_view nomFichier) {
  std::string dossier = FIO::Dossier(nomFichier);
  // A bare file name lives in the current folder.
  if (dossier.empty()) dossier.push_back('.');
  if (const int code = Injecter(TOperation::Synchronisation, dossier)) return code;
  const int fd = ::open(Systeme(dossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int resultat = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems cannot put a folder on disk: nothing more can be done.
  return resultat == EINVAL || resultat == EROFS ? 0 : resultat;
}

int CopierSur(std::string_view source, std::string_view destination) {
  // The work file sits beside the destination, so the final rename stays within one folder.
  const std::string travail = std::string(destination) + ".~tmp";
  TFluxFichier entree;
  if (!entree.Ouvrir(source, TModeFlux::Lecture)) return entree.Erreur();
  TFluxFichier sortie;
  // Removes what an interrupted copy may have left; a missing file is no matter.
  Supprimer(travail);
  if (!sortie.Ouvrir(travail, TModeFlux::Creation)) return sortie.Erreur();
  int code = 0;
  try {
    sortie.CopierPermissions(source);
    std::vector<std::uint8_t> bloc(kTailleTampon);
    for (;;) {
      const std::size_t n = entree.LireAuPlus(bloc.data(), bloc.size());
      if (n == 0) break;
      sortie.Ecrire(bloc.data(), n);
    }
    // LireAuPlus gives 0 at the end of the file as well as on an error. Only a position equal to
    // the size proves that the whole source was read.
    if (entree.Position() != entree.Taille()) code = entree.Erreur() ? entree.Erreur() : EIO;
    if (code == 0) {
      // The content is put on disk before the rename, so that after a power cut the destination
      // name does not point to a file still partly unwritten.
      sortie.Synchroniser();
      sortie.Fermer();
    }
  } catch (const TExceptionWriteStream& e) {
    code = e.CodeErreur();
  }
  // After a failure this drops the buffered bytes and closes the work file before it is deleted;
  // after Fermer it has nothing left to close.
  sortie.Abandonner();
  entree.Abandonner();
  if (code == 0) code = Renommer(travail, destination);
  if (code != 0) {
    Supprimer(travail);
    return code;
  }
  SynchroniserDossier(destination);
  return 0;
}

// The backup is completed before the target is touched, so a failure in that part returns with
// both the target and the work file in place.
int Remplacer(std::string_view travail, std::string_view cible, std::string_view sauvegarde) {
  if (!sauvegarde.empty() && Existe(cible)) {
    // The previous file is kept under the backup name without ever leaving
    // the target name: a second link to it, renamed over the old backup.
    const std::string lien = NomDeTravail(sauvegarde);
    Supprimer(lien);
    int code = Lier(cible, lien);
    // These codes mean that a link cannot be made here, whereas a copy still may succeed; other
    // codes end the replacement.
    if (code == EPERM || code == EXDEV || code == EOPNOTSUPP || code == EMLINK || code == ENOSYS) {
      code = CopierSur(cible, lien);  // a file system without hard links
    }
    if (code == 0) code = Renommer(lien, sauvegarde);
    // Renaming a link onto another link of the same file leaves both.
    Supprimer(lien);
    if (code != 0) return code;
  }
  if (const int code = Renommer(travail, cible)) return code;
  // The replacement is made; a folder that cannot be put on disk changes nothing to it.
  SynchroniserDossier(cible);
  return 0;
}

std::string TexteErreur(int code) {
  switch (code) {
    case ENOSPC:
      return "Il n'y a plus assez de place sur le disque.";
    case EDQUOT:
      return "Le quota d'espace disque est dépassé.";
    case EIO:
      return "Erreur d'entrée-sortie sur le support.";
    case EACCES:
    case EPERM:
      return "Accès refusé.";
    case EROFS:
      return "Le support est protégé en écriture.";
    case EFBIG:
      return "Le fichier est trop volumineux.";
    case ENOENT:
      return "Le fichier ou le dossier est introuvable.";
    case ENOTDIR:
      return "Un élément du chemin n'est pas un dossier.";
    case EISDIR:
      return "Le nom désigne un dossier.";
    case ENAMETOOLONG:
      return "Le nom du fichier est trop long.";
    case EAGAIN:
    case EBUSY:
      return "Le fichier est utilisé par un autre programme.";
    case EEXIST:
      return "Le fichier existe déjà.";
    case ESTALE:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ETIMEDOUT:
    case ECONNRESET:
      return "Le dossier réseau n'est plus accessible.";
    case EBADF:
      return "Le fichier n'est pas ouvert en écriture.";
    default:
      // The system's message is converted to the program's code page, like the other texts it is
      // shown with.
      return Format("Erreur système %d (%s).", code,
                    PagesDeCode::Utf8VersAnsi(std::strerror(code)));
  }
}

}  // namespace FluxFichier

}  // namespace zem
