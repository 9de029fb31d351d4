#include "print/plannings/PdfDePlanning.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "print/PdfDeListe.h"
#include "print/framework/VclCanva.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {

std::string PlanningEnPdf(int& pages, const std::function<void()>& run,
                                 const char* variableCopie) {
  DossierTemporaire d;
  setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
  ZemCanvasDestination().SetSurImprimante(true);
  run();
  ZemCanvasDestination().SetSurImprimante(false);
  unsetenv("ZEM_DOSSIER_PDF");
  std::string pdf;
  for (const auto& f : std::filesystem::directory_iterator(d.chemin()))
    if (f.path().extension() == ".pdf") pdf = f.path().string();
  pages = 0;
  EXPECT_FALSE(pdf.empty());
  if (pdf.empty()) return {};
  if (const char* copie = std::getenv(variableCopie))
    std::filesystem::copy_file(pdf, copie, std::filesystem::copy_options::overwrite_existing);
  const std::string infos = SortieDeCommande("pdfinfo '" + pdf + "'");
  const std::size_t p = infos.find("Pages:");
  pages = p == std::string::npos ? 0 : std::atoi(infos.c_str() + p + 6);
  return SansBlancsRepetes(SortieDeCommande("pdftotext '" + pdf + "' -"));
}

}  // namespace zem::tests
