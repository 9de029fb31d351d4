/*
 * Support for tests that work on base files: a fixture that resets the global base, file and
 * settings state around each test, and helpers that act as other users of the same base. File
 * dialogs are answered from a queue filled by the test. Locks can be held through a separate open
 * file, or by a forked child that reports through one pipe and waits on another for leave to end.
 */
#include "BaseFichierTest.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <exception>

#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetXi.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"

namespace zem::tests {

std::string T(const char* cle) { return Traduction::Traduire(cle); }

TMultiFichier& Liste() { return MultiFichier::FichiersZEM(); }

void BaseFichierTest::SetUp() {
  LibererBasesTest();
  NetBases::Initialiser();
  NetBase::SansConfiguration = false;
  NetBase::EchecLecture = false;
  WinFichier::Finaliser();
  WinFichier::Initialiser();
  MultiFichier::FichiersZEM().Vider();
  Registre::DefinirFichierReglages(reglages_.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  Version::Services.FournisseurVersion = nullptr;
  Version::VersionProgramme = Version::Creer("ZEM", 12, 0, 9, 2);
  WinBase::Services.DeclarerTables = [] {
    WinBase::CreerNetBase();
    DeclarerTablesTest(*NetBase::Courante());
  };
  WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier& d,
                                               std::string& nom) {
    // The request is recorded before the queue is looked at, so a dialog that gets no answer is
    // recorded too, with the name it was first offered. An empty queue returns false and leaves
    // the name unchanged.
    dialogues_.push_back({d.Titre, d.Dossier, nom, d.Filtre, d.Ouverture});
    if (choix_.empty()) return false;
    nom = choix_.front();
    choix_.pop_front();
    if (nom.find('/') == std::string::npos) nom = Fichier(nom);
    return true;
  };
}

void BaseFichierTest::TearDown() {
  FluxFichier::DefinirInjecteur(nullptr);
  // Base 1 is cleared before base 0, so the loop ends with base 0 as the current one.
  for (std::int32_t b : {1, 0}) {
    NetBase::BaseCourante = b;
    WinBase::DetruireTablesBase();
  }
  WinFichier::Finaliser();
  WinFichier::Initialiser();
  WinBase::Services.DeclarerTables = nullptr;
  WinBase::Services.LireInfosBase = nullptr;
  NetXi::Services.SurLectureConfiguration = NetXi::Services.SurAbsenceConfiguration =
      NetXi::Services.SurEcritureConfiguration = nullptr;
  NetXi::Initialiser();
  MultiFichier::FichiersZEM().Vider();
  LibererBasesTest();
  NetBases::Initialiser();
  NetBase::EchecLecture = false;
  Registre::DefinirFichierReglages("");
  Version::VersionProgramme = TypeVersion{};
  Version::VersionBase = TypeVersion{};
}

// Checks that a written copy takes the permissions of the base, whether or not it replaces a file
// with other ones. In the case 0600 and 0644, the copy exists as 0644 before the write and must be
// 0600 after it. The trace prints the modes in decimal, here "384 420".
void BaseFichierTest::VerifierPermissionsDeLaCopie(const std::string& base,
                                                   const std::string& copie,
                                                   const std::function<bool()>& ecrire) {
  const struct {
    mode_t base;
    int copie;  // the mode of the file replaced; -1: none
  } cas[] = {{0600, -1}, {0600, 0644}, {0640, -1}, {0640, 0600}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.copie));
    ::chmod(base.c_str(), c.base);
    FluxFichier::Supprimer(copie);
    if (c.copie >= 0) {
      EcrireOctets(copie, {1});
      ::chmod(copie.c_str(), static_cast<mode_t>(c.copie));
    }
    ASSERT_TRUE(ecrire());
    struct stat st;
    ASSERT_EQ(::stat(copie.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.base);
  }
  ::chmod(base.c_str(), 0600);
}

// The program version is swapped while the base is built and saved, then put back. The save is
// checked with EXPECT, which does not leave the function, so a failed save still reaches the
// restore and the clean-up.
void BaseFichierTest::EcrireBase(const std::string& nom, const std::vector<std::string>& classes,
                                 const TypeVersion& version) {
  LibererBasesTest();
  const TypeVersion programme = Version::VersionProgramme;
  Version::VersionProgramme = version;
  WinBase::PreparerTables();
  WinBase::TablesParDefaut();
  for (const std::string& c : classes) AjouterClasse(c);
  // As a copy: the file keeps the extension it is given.
  EXPECT_TRUE(NetBase::Courante()->Enregistrer(nom, true)) << nom;
  Version::VersionProgramme = programme;
  WinBase::DetruireTablesBase();
  LibererBasesTest();
}

void BaseFichierTest::ChoisirFichiers(std::vector<std::string> reponses) {
  choix_.assign(reponses.begin(), reponses.end());
}

bool BaseFichierTest::VerrouExiste(const std::string& base) const {
  return FluxFichier::Existe(WinFichier::NomVerrou(base));
}

// Asks whether a write lock could be taken, so a read lock counts as held too. The file is opened
// anew because locks of this kind belong to the open file, which makes one held elsewhere in this
// same process visible. A lock file that cannot be opened counts as not held.
bool BaseFichierTest::VerrouTenu(const std::string& base) {
  const int fd = ::open(FIO::VersChemin(WinFichier::NomVerrou(base)).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock verrou {};
  verrou.l_type = F_WRLCK;
  verrou.l_whence = SEEK_SET;
  const bool tenu = ::fcntl(fd, F_OFD_GETLK, &verrou) == 0 && verrou.l_type != F_UNLCK;
  ::close(fd);
  return tenu;
}

VerrouEtranger::VerrouEtranger(const std::string& base, const std::string& poste) {
  fd_ = ::open(FIO::VersChemin(WinFichier::NomVerrou(base)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC,
               0644);
  EXPECT_GE(fd_, 0);
  struct flock verrou {};
  verrou.l_type = F_WRLCK;
  verrou.l_whence = SEEK_SET;
  EXPECT_EQ(::fcntl(fd_, F_OFD_SETLK, &verrou), 0);
  // The record is a length byte, the name, then zeros up to 16 bytes: "PC1" gives 3, P, C, 1 and
  // twelve zeros. The name must therefore be at most 15 bytes long.
  std::uint8_t octets[16] = {};
  octets[0] = static_cast<std::uint8_t>(poste.size());
  std::memcpy(octets + 1, poste.data(), poste.size());
  EXPECT_EQ(::pwrite(fd_, octets, sizeof octets, 0), 16);
}

// Closing the last descriptor of the open file drops the lock, while the file itself stays. A
// child forked in the meantime holds a copy of the descriptor, and the lock with it, until it
// ends.
VerrouEtranger::~VerrouEtranger() {
  if (fd_ >= 0) ::close(fd_);
}

ProcessusFils::ProcessusFils(std::function<std::string()> travail, std::function<void()> fin) {
  int versParent[2], versFils[2];
  if (::pipe2(versParent, O_CLOEXEC) != 0 || ::pipe2(versFils, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe";
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(versParent[0]);
    ::close(versFils[1]);
    std::string texte;
    try {
      texte = travail();
    } catch (const std::exception& e) {
      texte = std::string("exception: ") + e.what();
    } catch (...) {
      texte = "exception";
    }
    // The zero byte marks the end of the report, since the pipe stays open while the child waits.
    // A zero inside the text would cut the report there.
    texte.push_back('\0');
    for (std::size_t fait = 0; fait < texte.size();) {
      const ssize_t n = ::write(versParent[1], texte.data() + fait, texte.size() - fait);
      if (n <= 0) break;
      fait += static_cast<std::size_t>(n);
    }
    char mot;
    // The read blocks until the parent writes a byte or closes its end. In the second case it
    // returns 0 and fin is not run.
    if (::read(versFils[0], &mot, 1) == 1 && fin) {
      try {
        fin();
      } catch (...) {
        ::_exit(2);
      }
    }
    // No clean-up of the parent's test state: the child leaves at once.
    ::_exit(0);
  }
  ::close(versParent[1]);
  ::close(versFils[0]);
  lecture_ = versParent[0];
  ecriture_ = versFils[1];
  if (pid_ < 0) ADD_FAILURE() << "fork";
}

ProcessusFils::~ProcessusFils() {
  if (pid_ > 0) Tuer();
  if (lecture_ >= 0) ::close(lecture_);
  if (ecriture_ >= 0) ::close(ecriture_);
}

// Blocks until the zero byte or the end of the pipe, so a child that dies early yields whatever it
// had written.
std::string ProcessusFils::Rapport() {
  std::string texte;
  char c;
  while (::read(lecture_, &c, 1) == 1 && c != '\0') texte.push_back(c);
  return texte;
}

// Gives 0 after a normal end, 2 if fin threw, and -1 if a signal ended the child or none is left
// to wait for. A report larger than the pipe can hold must be read first, or the child stays
// blocked writing it.
int ProcessusFils::Terminer() {
  if (pid_ <= 0) return -1;
  const char mot = 'x';
  [[maybe_unused]] const ssize_t n = ::write(ecriture_, &mot, 1);
  int statut = 0;
  ::waitpid(pid_, &statut, 0);
  pid_ = -1;
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// The child gets no chance to run fin. Waiting for it reaps the process, and resetting the number
// keeps a later call from signalling an unrelated process.
void ProcessusFils::Tuer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int statut = 0;
  ::waitpid(pid_, &statut, 0);
  pid_ = -1;
}

bool DevenirUtilisateurOrdinaire() {
  if (::geteuid() != 0) return true;
  const gid_t personne = 65534;
  // Groups go first and the user last, because once the user is no longer root the other two calls
  // would be refused. The change cannot be undone within the process.
  return ::setgroups(0, nullptr) == 0 && ::setgid(personne) == 0 && ::setuid(personne) == 0;
}

}  // namespace zem::tests
