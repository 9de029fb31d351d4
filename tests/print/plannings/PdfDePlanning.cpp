/*
 * Runs a planning print with the canvas sent to the printer, finds the PDF it leaves in a
 * temporary folder, and reads it with pdfinfo, pdftotext and pdftoppm. PdfDuRun does the printing
 * for both public functions, which keep the folder alive until their reading is done.
 */
#include "print/plannings/PdfDePlanning.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "print/PdfDeListe.h"
#include "print/framework/VclCanva.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

// The run on the printer, which writes its PDF into the folder; the file's
// path, empty when nothing was printed.
std::string PdfDuRun(const DossierTemporaire& d, const std::function<void()>& run) {
  // The variable and the printer switch hold for the whole process, so both are set before the run
  // and put back after it.
  setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
  ZemCanvasDestination().SetSurImprimante(true);
  run();
  ZemCanvasDestination().SetSurImprimante(false);
  unsetenv("ZEM_DOSSIER_PDF");
  std::string pdf;
  for (const auto& f : std::filesystem::directory_iterator(d.chemin()))
    if (f.path().extension() == ".pdf") pdf = f.path().string();
  EXPECT_FALSE(pdf.empty());
  return pdf;
}

}  // namespace

std::string PlanningEnPdf(int& pages, const std::function<void()>& run,
                                 const char* variableCopie) {
  DossierTemporaire d;
  const std::string pdf = PdfDuRun(d, run);
  pages = 0;
  if (pdf.empty()) return {};
  // When the variable is unset, getenv gives null and nothing is copied.
  if (const char* copie = std::getenv(variableCopie))
    std::filesystem::copy_file(pdf, copie, std::filesystem::copy_options::overwrite_existing);
  const std::string infos = SortieDeCommande("pdfinfo '" + pdf + "'");
  const std::size_t p = infos.find("Pages:");
  // The 6 skips "Pages:" and atoi passes over the blanks: "Pages:   3" gives 3.
  pages = p == std::string::npos ? 0 : std::atoi(infos.c_str() + p + 6);
  return SansBlancsRepetes(SortieDeCommande("pdftotext '" + pdf + "' -"));
}

QImage PremierePageEnImage(const std::function<void()>& run, int resolution, bool couleur) {
  DossierTemporaire d;
  const std::string pdf = PdfDuRun(d, run);
  if (pdf.empty()) return {};
  const std::string image = (d.chemin() / "page").string();
  SortieDeCommande(std::string("pdftoppm ") + (couleur ? "" : "-gray ") + "-r " +
                   std::to_string(resolution) + " -f 1 -l 1 -singlefile '" + pdf + "' '" + image +
                   "'");
  // pdftoppm adds the extension itself, .pgm with -gray and .ppm without.
  const std::string fichier = image + (couleur ? ".ppm" : ".pgm");
  return QImage(QString::fromStdU16String(std::filesystem::path(fichier).u16string()));
}

}  // namespace zem::tests
