#pragma once
// The letters' prints in the tests: the program's printer set to the PDF
// entry, each job written as a file of a folder of the test, and the texts
// of those files read back in the order they were written.

#include <algorithm>
#include <cstdio>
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
      std::string texte;
      if (FILE* p = popen(("pdftotext -q '" + f.string() + "' -").c_str(), "r")) {
        char tampon[512];
        for (std::size_t n; (n = fread(tampon, 1, sizeof tampon, p)) > 0;) texte.append(tampon, n);
        pclose(p);
      }
      textes.push_back(texte);
    }
    return textes;
  }

 private:
  DossierTemporaire dossier_;
};

}  // namespace zem::tests
