#pragma once
// The letters' prints in the tests: the program's printer set to the PDF
// entry, each job written as a file of a folder of the test, and the texts
// of those files read back in the order they were written.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "print/framework/vclprint.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {

class ImpressionsDeTest {
 public:
  ImpressionsDeTest() {
    setenv("ZEM_DOSSIER_PDF", dossier_.chemin().string().c_str(), 1);
    const auto& noms = ZemPrinter().GetPrinters();
    for (std::size_t i = 0; i < noms.size(); ++i)
      if (noms[i] == vclprint::NomImprimantePdf) ZemPrinter().SetPrinterIndex(static_cast<int>(i));
  }
  ~ImpressionsDeTest() { unsetenv("ZEM_DOSSIER_PDF"); }
  ImpressionsDeTest(const ImpressionsDeTest&) = delete;
  ImpressionsDeTest& operator=(const ImpressionsDeTest&) = delete;

  std::vector<std::string> Textes() const {
    std::vector<std::filesystem::path> fichiers;
    for (const auto& e : std::filesystem::directory_iterator(dossier_.chemin()))
      fichiers.push_back(e.path());
    std::sort(fichiers.begin(), fichiers.end());
    std::vector<std::string> textes;
    for (const auto& f : fichiers) {
      textes.push_back(TexteDuPdf(f));
    }
    return textes;
  }

 private:
  // The text pdftotext reads in a file, run without a shell: a print's
  // title, which names its file, may hold any character (an apostrophe
  // ended the quoted name of a command line).
  static std::string TexteDuPdf(const std::filesystem::path& f) {
    int tube[2];
    if (pipe(tube) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addclose(&actions, tube[1]);
    std::string programme = "pdftotext", option = "-q", chemin = f.string(), sortie = "-";
    char* arguments[] = {programme.data(), option.data(), chemin.data(), sortie.data(), nullptr};
    pid_t pid = 0;
    const int lance = posix_spawnp(&pid, "pdftotext", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    std::string texte;
    if (lance == 0) {
      char tampon[512];
      for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;)
        texte.append(tampon, static_cast<std::size_t>(n));
      int etat = 0;
      waitpid(pid, &etat, 0);
    }
    close(tube[0]);
    return texte;
  }

  DossierTemporaire dossier_;
};

}  // namespace zem::tests
