// The main routine of every test program: start the modules the program
// names, run the tests, end the modules.
//
// Each test starts from the state the modules have when they start: after
// every test, the modules are ended and started again, so that no test
// depends on what another left behind, whatever their order (CI runs them
// shuffled). A test restores nothing by hand.
//
// Before the first test, every service hook that a started module installs
// must hold more than its default (framework/Crochets.h): one left at it, an
// installation forgotten or lost, fails the program. ZEM_CROCHET_DESINSTALLE
// names a hook given its default back first, so that a test sees the report.
//
// The user's folders are the test program's own: before anything starts, the
// home folder and the folders of settings, data, caches and state point into
// a fresh folder, removed at the end. Nothing a test writes there (the
// program's settings, the toolkit's history of its file dialogs) reaches the
// folders of the user who runs the tests, whatever the test.

#include "support/Principal.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "framework/Crochets.h"

#ifdef ZEM_FUITES_SYSTEME
// The leaks of the system's libraries are left out of the leak report however
// the test program is run (see app/main.cpp).
extern "C" const char* __lsan_default_suppressions() { return ZEM_FUITES_SYSTEME; }
#endif

namespace {

class TRedemarrageModules : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    zem::Modules::Finaliser();
    zem::Modules::Initialiser(zem::tests::ModulesDuTest());
  }
};

class TCrochetsInstalles : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const char* nom = std::getenv("ZEM_CROCHET_DESINSTALLE"))
      zem::Crochets::RemettreAuDefaut(nom);
    for (const std::string& crochet : zem::Crochets::NonInstalles())
      ADD_FAILURE() << "A hook is left at its default once the modules have started: " << crochet;
  }
};

class TDossiersUtilisateur {
 public:
  TDossiersUtilisateur() {
    std::error_code ec;
    std::string modele =
        (std::filesystem::temp_directory_path(ec) / "zem-utilisateur-XXXXXX").string();
    if (ec || !mkdtemp(modele.data())) {
      std::perror("The test program's own user folders cannot be made");
      std::exit(2);
    }
    racine_ = modele;
    const std::pair<const char*, const char*> dossiers[] = {{"HOME", "home"},
                                                            {"XDG_CONFIG_HOME", "config"},
                                                            {"XDG_DATA_HOME", "data"},
                                                            {"XDG_CACHE_HOME", "cache"},
                                                            {"XDG_STATE_HOME", "state"}};
    for (const auto& [variable, nom] : dossiers) {
      const std::filesystem::path dossier = racine_ / nom;
      std::filesystem::create_directory(dossier, ec);
      setenv(variable, dossier.c_str(), 1);
    }
  }
  ~TDossiersUtilisateur() {
    std::error_code ec;
    std::filesystem::remove_all(racine_, ec);
  }
  TDossiersUtilisateur(const TDossiersUtilisateur&) = delete;
  TDossiersUtilisateur& operator=(const TDossiersUtilisateur&) = delete;

 private:
  std::filesystem::path racine_;
};

}  // namespace

int main(int argc, char** argv) {
  const TDossiersUtilisateur dossiers;
  ::testing::InitGoogleTest(&argc, argv);
  zem::Modules::Initialiser(zem::tests::ModulesDuTest());
  ::testing::UnitTest::GetInstance()->listeners().Append(new TRedemarrageModules);
  ::testing::AddGlobalTestEnvironment(new TCrochetsInstalles);
  const int resultat = RUN_ALL_TESTS();
  zem::Modules::Finaliser();
  return resultat;
}
