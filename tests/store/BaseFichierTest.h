#pragma once
// What the tests of opening, closing, saving and creating bases share: a
// folder of their own, the two test tables declared as the program declares
// its tables, a file dialog answered by script, the lock of "another
// workstation" taken in this process (a lock of the system is held per open
// file, so another opening in the same process is refused as another
// process would be), and the running of a piece of work in another process.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "TablesDeTest.h"
#include "framework/DateHeure.h"
#include "framework/Version.h"
#include "support/DossierTemporaire.h"
#include "support/HorlogeFixe.h"
#include "support/ReponsesScriptees.h"

namespace zem {
class TMultiFichier;
}

namespace zem::tests {

// The text of a key of the dictionary.
std::string T(const char* cle);
// The list of the open bases' files.
TMultiFichier& Liste();

class BaseFichierTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Writes a base file holding the default class and these classes, stamped
  // with that version; no base stays open.
  void EcrireBase(const std::string& nom, const std::vector<std::string>& classes,
                  const TypeVersion& version = Version::Creer("ZEM", 12, 0, 9, 2));

  // The file dialog answers with these paths in turn (a relative one is
  // taken in the test's folder), then is cancelled; every call is noted.
  void ChoisirFichiers(std::vector<std::string> reponses);
  struct DialogueFichier {
    std::string Titre, Dossier, Propose, Filtre;
    bool Ouverture = false;
  };
  std::vector<DialogueFichier> dialogues_;

  // A copy of the base (written by `ecrire` into `copie`) takes the base's
  // permissions, whatever those of the file it replaces: checked for a base
  // that only its user may read and one that its group may read too, over no
  // file and over a file of other permissions.
  void VerifierPermissionsDeLaCopie(const std::string& base, const std::string& copie,
                                    const std::function<bool()>& ecrire);

  // Whether the lock file of a base exists, and whether some opening holds it.
  bool VerrouExiste(const std::string& base) const;
  static bool VerrouTenu(const std::string& base);

  // Today at nine: a base opened by a test is then never archived by its
  // daily time (1 pm for a new base), whatever the hour the tests run at.
  HorlogeFixe horloge_{Date() + 9.0 / 24.0};
  DossierTemporaire dossier_;
  // The settings' own folder, apart from the bases'.
  DossierTemporaire reglages_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
  std::deque<std::string> choix_;
};

// The lock of a base held by "another workstation" of that name.
class VerrouEtranger {
 public:
  VerrouEtranger(const std::string& base, const std::string& poste);
  ~VerrouEtranger();
  VerrouEtranger(const VerrouEtranger&) = delete;
  VerrouEtranger& operator=(const VerrouEtranger&) = delete;

 private:
  int fd_ = -1;
};

// A piece of work run in a child process: it sends back its text, then
// waits for the word of the parent before running its end and leaving.
class ProcessusFils {
 public:
  explicit ProcessusFils(std::function<std::string()> travail, std::function<void()> fin = {});
  ~ProcessusFils();
  ProcessusFils(const ProcessusFils&) = delete;
  ProcessusFils& operator=(const ProcessusFils&) = delete;

  // The text of the child (waits for it).
  std::string Rapport();
  // Lets the child end; its exit code.
  int Terminer();
  // Kills the child as a crash would (no clean-up of any kind).
  void Tuer();

 private:
  pid_t pid_ = -1;
  int lecture_ = -1;   // child -> parent
  int ecriture_ = -1;  // parent -> child
};

// In a child process: works as another user than the superuser (who may
// write everywhere); false when that is not possible.
bool DevenirUtilisateurOrdinaire();

}  // namespace zem::tests
