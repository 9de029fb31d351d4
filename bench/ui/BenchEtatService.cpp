// The teachers' sheets and service statements on the large lycée of the
// generator: one teacher's teaching computed; every teacher's statement
// built; those statements laid out to a PDF file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "print/framework/VclQrReport.h"
#include "ui/resources/teachers/FicImpVSProfesseurFicheIdent.h"
#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/resources/teachers/WinImpVSProfesseurFicheIdent.h"

namespace {

using namespace zem;
namespace AP = WinAffProfesseur;
namespace W = WinImpVSProfesseurFicheIdent;

// Times three stages of the same work: one teacher's computation, the building of statement lines
// for all the teachers listed, and the layout and writing of those lines as a PDF. Each benchmark
// asks for the lycée first, since the teachers are then read through the list source, refreshed
// before its rows 1 to Nombre() are walked. The two statement benchmarks also need a report, from
// which the number of lines per page is taken.
std::vector<std::uint32_t> Professeurs() {
  AP::TSourceProfesseurs source(AP::ColProfNom, AP::OptionTous);
  source.Actualiser();
  std::vector<std::uint32_t> v;
  for (std::uint32_t r = 1; r <= source.Nombre(); ++r) v.push_back(source.Ligne(r)->Professeur);
  return v;
}

void BM_FicheEnseignementDUnProfesseur(benchmark::State& state) {
  bancs::LyceeDesListes();
  const std::vector<std::uint32_t> profs = Professeurs();
  std::size_t i = 0, lignes = 0;
  for (auto _ : state) {
    // Teachers are taken in turn: with 3 of them, rounds use indexes 0, 1, 2, 0. The counter
    // therefore holds the row count of the last teacher computed, not a total.
    lignes = WinAffInfosProfesseurEnseignement::CalculerEnseignement(profs[i++ % profs.size()])
                 .Lignes.size();
  }
  state.counters["lignes"] = static_cast<double>(lignes);
}
BENCHMARK(BM_FicheEnseignementDUnProfesseur)->Unit(benchmark::kMillisecond);

W::TContexte Contexte(TQRVCLReport& report) {
  W::TContexte c;
  c.Options = W::TOptions::DeOctets({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  // Must come before LignesParPage is read, as the context copies that value.
  report.CalculerLignesParPage();
  c.LignesParPage = report.LignesParPage;
  return c;
}

void BM_EtatsDeServiceDeTousLesProfesseurs(benchmark::State& state) {
  bancs::LyceeDesListes();
  const std::vector<std::uint32_t> profs = Professeurs();
  TQRVCLReport report;
  std::vector<W::TLigneEtatService> lignes;
  for (auto _ : state) {
    lignes.clear();
    // The context is rebuilt each round, so measuring the page is timed too.
    W::ConstruireLignes(profs, Contexte(report), lignes);
  }
  state.counters["professeurs"] = static_cast<double>(profs.size());
  state.counters["lignes"] = static_cast<double>(lignes.size());
}
BENCHMARK(BM_EtatsDeServiceDeTousLesProfesseurs)->Unit(benchmark::kMillisecond);

void BM_EtatsDeServiceEnPdf(benchmark::State& state) {
  bancs::LyceeDesListes();
  TQRVCLReport report;
  std::vector<W::TLigneEtatService> lignes;
  // Built before the loop, so that only layout and writing are timed.
  W::ConstruireLignes(Professeurs(), Contexte(report), lignes);
  const std::string pdf =
      (std::filesystem::temp_directory_path() / "zem-banc-etats-service.pdf").string();
  int pages = 0;
  for (auto _ : state) {
    FicImpVSProfesseurFicheIdent::PreparerReport(report, lignes, Contexte(report).Options);
    report.Preparer(static_cast<int>(lignes.size()));
    pages = static_cast<int>(report.NombrePages);
    // A failed write marks the run as an error.
    if (!report.EcrirePdf(pdf)) state.SkipWithError("PDF");
  }
  std::remove(pdf.c_str());
  state.counters["pages"] = pages;
}
// One round per run, so the time reported is that of a single export.
BENCHMARK(BM_EtatsDeServiceEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
