/*
 * Keeps the message hooks, the exception procedures and the held instance locks in one state built
 * on first use. TraiterMessages runs the hooks around the processing, and GererException picks
 * between two procedures. InstanceDejaLancee turns a name into a lock file path, tries to lock it
 * and keeps the descriptor open, because the lock lasts only as long as the descriptor does.
 */
#include "framework/noyau/Noyau.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "framework/PagesDeCode.h"

namespace zem::Noyau {

namespace {

struct TEtat {
  TProcedure avant, apres, traitement;
  TProcException gestionException, affichageException;
  std::string dossierVerrous;
  // An entry is added only once the lock is obtained, so each descriptor here stands for a held
  // lock.
  std::map<std::string, int> verrous;  // lock file path -> descriptor held
};

TEtat& Etat() {
  static TEtat etat;
  return etat;
}

TProcedure Remplacer(TProcedure& variable, TProcedure nouvelle) {
  TProcedure precedente = std::move(variable);
  variable = std::move(nouvelle);
  return precedente;
}

// The folder that was set comes first, then XDG_RUNTIME_DIR unless unset or empty, then the
// temporary folder, with /tmp when that lookup fails.
std::filesystem::path DossierVerrous() {
  const TEtat& e = Etat();
  if (!e.dossierVerrous.empty()) return e.dossierVerrous;
  if (const char* d = std::getenv("XDG_RUNTIME_DIR"); d && *d) return d;
  std::error_code ec;
  auto tmp = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : tmp;
}

// The name can only name a file of the lock folder: every character outside
// letters, digits, '.', '-' and '_' becomes '_'.
std::string NomFichierVerrou(const std::string& nom) {
  // For user id 1000, "Mon App/2" gives zem-instance-Mon_App_2-1000.lock. The user id keeps users
  // who share a temporary folder on separate files.
  std::string r = "zem-instance-";
  for (unsigned char c : nom) {
    const bool sur = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == '-' || c == '_';
    r += sur ? static_cast<char>(c) : '_';
  }
  r += '-';
  r += std::to_string(getuid());
  r += ".lock";
  return r;
}

std::string NomProgramme() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("zem") : PagesDeCode::Utf8VersAnsi(exe.filename().string());
}

}  // namespace

void TraiterMessages() {
  TEtat& e = Etat();
  // Copied before anything runs, so a hook or a message that installs other procedures affects the
  // next call, and the after hook matches the before hook of this turn.
  const TProcedure avant = e.avant;
  const TProcedure traitement = e.traitement;
  const TProcedure apres = e.apres;
  if (avant) avant();
  try {
    if (traitement) traitement();
  } catch (...) {
    if (apres) apres();
    throw;
  }
  if (apres) apres();
}

TProcedure DefinirAvantTraiterMessages(TProcedure proc) {
  return Remplacer(Etat().avant, std::move(proc));
}

TProcedure DefinirApresTraiterMessages(TProcedure proc) {
  return Remplacer(Etat().apres, std::move(proc));
}

TProcException DefinirGestionException(TProcException proc) {
  TProcException precedente = std::move(Etat().gestionException);
  Etat().gestionException = std::move(proc);
  return precedente;
}

TProcException DefinirAffichageException(TProcException proc) {
  TProcException precedente = std::move(Etat().affichageException);
  Etat().affichageException = std::move(proc);
  return precedente;
}

void GererException(std::exception_ptr e) {
  // A copy: the procedure may install another one while it runs.
  const TProcException proc =
      Etat().gestionException ? Etat().gestionException : Etat().affichageException;
  if (proc) proc(e);
}

// Only the exception procedures are cleared; the message hooks and the locks are kept.
void Initialiser() {
  Etat().gestionException = nullptr;
  Etat().affichageException = nullptr;
}

void Finaliser() { Initialiser(); }

TProcedure DefinirTraitementMessages(TProcedure proc) {
  return Remplacer(Etat().traitement, std::move(proc));
}

bool InstanceDejaLancee(const std::string& NomInstance, const std::string& /*ClasseFenetre*/) {
  const std::string nom = NomInstance.empty() ? NomProgramme() : NomInstance;
  const std::filesystem::path chemin = DossierVerrous() / NomFichierVerrou(nom);
  TEtat& e = Etat();
  if (e.verrous.count(chemin.string())) return true;  // this process runs it already
  // O_CLOEXEC keeps a program started from this one from inheriting the descriptor and holding the
  // lock on. O_NOFOLLOW makes the open fail when the file is a symbolic link.
  const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;  // no lock can be taken: let the program run
  // LOCK_NB fails at once instead of waiting for the other instance to end.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Read before close, which may change errno. Only EWOULDBLOCK means that another holder
    // exists; other failures let the program run, without a lock.
    const bool occupe = errno == EWOULDBLOCK;
    ::close(fd);
    return occupe;
  }
  e.verrous[chemin.string()] = fd;
  return false;
}

void DefinirDossierVerrous(const std::string& dossier) { Etat().dossierVerrous = dossier; }

// Closing the descriptors gives the locks up; the files stay on disk, and a later
// InstanceDejaLancee can lock them again.
void LibererInstances() {
  for (auto& [chemin, fd] : Etat().verrous) ::close(fd);
  Etat().verrous.clear();
}

}  // namespace zem::Noyau
