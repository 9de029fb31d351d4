#pragma once
// The prints' benchmarks writing a print to a PDF: a file of the run's own in
// the temporary folder, the print made and written there at each iteration,
// the pages of the last one counted, the file removed at the end.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "print/framework/VclQrReport.h"

namespace zem::banc {

inline std::string FichierPdf(const std::string& nom) {
  return (std::filesystem::temp_directory_path() / (nom + "-" + std::to_string(getpid()) + ".pdf"))
      .string();
}

// A report whose pages are prepared written to the PDF and its bands freed:
// its pages, 0 when it could not be written.
inline std::uint32_t Ecrire(TQRVCLReport& report, const std::string& pdf) {
  const std::uint32_t pages = report.EcrirePdf(pdf) ? report.NombrePages : 0;
  report.LibererBandes();
  return pages;
}

// The rows a report set up by `lignes` holds (their number; 0 or less when
// refused), prepared and written to the PDF: its pages, 0 when refused.
template <class F>
std::uint32_t EcrireLignes(TQRVCLReport& report, const std::string& pdf, F lignes) {
  const int n = lignes(report);
  return n > 0 && report.Preparer(static_cast<std::uint32_t>(n)) ? Ecrire(report, pdf) : 0;
}

// Each iteration runs `imprimer` with the PDF's path; it gives the pages it
// wrote, 0 when the print was refused or not written, which stops the
// benchmark with `erreur`.
template <class F>
void PagesEnPdf(benchmark::State& state, const std::string& nom, F imprimer,
                const char* erreur = "the print was not written") {
  const std::string pdf = FichierPdf(nom);
  std::uint32_t pages = 0;
  for (auto _ : state) {
    pages = imprimer(pdf);
    if (pages == 0) {
      state.SkipWithError(erreur);
      break;
    }
  }
  std::error_code e;
  std::filesystem::remove(pdf, e);
  state.counters["pages"] = pages;
}

}  // namespace zem::banc
