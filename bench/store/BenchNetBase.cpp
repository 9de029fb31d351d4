// The base file: saving and reading a base of one table of 50,000 records
// (64 bytes in the file), the size of a large school's biggest tables. The
// reading checks that every record came back through a few reads of the
// system.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "framework/ShortString.h"
#include "store/Comparai.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace {

using namespace zem;

// Times saving and loading a base of one table whose records pass through a pair of callbacks
// between memory and a fixed 64-byte file form. Declarer registers the table with those callbacks,
// and Base then creates it and fills it with 50,000 records before either benchmark starts. The
// record buffer and the file buffer are globals shared by the callbacks, the filling loop and the
// final count, so one Base lives at a time.
struct TArticle {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<40> Nom;
  std::uint32_t Autre;
};

constexpr std::uint32_t kTailleFichier = 64;
constexpr int kArticles = 50000;

TArticle* gHandle = nullptr;
std::uint8_t gDisque[kTailleFichier];

void Declarer(TNetBase& base) {
  TNetXi* t = base.DeclarerTable(gDisque, &gHandle, kTailleFichier, "ARTICLE");
  t->SurCreerStock = [](TNetXi&) {
    // Must come first: gHandle is null until the table is created, and the key segment below is
    // given as the address of Ident inside that buffer.
    Xi::Creer(gHandle, 0, sizeof(TArticle), 1);
    Xi::DefinirIndex(gHandle, 1, 1, true);
    Xi::DefinirSegment(gHandle, 1, 1, &gHandle->Ident, 4, Comparai::ComparaisonCardinaux);
  };
  t->SurLire = [](const void* disque, void* handle, std::int32_t position, std::int32_t) {
    const auto* d = static_cast<const std::uint8_t*>(disque);
    auto* a = static_cast<TArticle*>(handle);
    std::memset(static_cast<void*>(a), 0, sizeof *a);
    // The position is not among the stored bytes; it comes from the caller on reading and is set
    // again on writing.
    a->Position = position;
    a->Ident = OctetsFichier::Lire32(d);
    a->Nom = OctetsFichier::LireTexte<40>(d + 4);
    // Offset 45 follows from the text: it starts at 4 and takes 41 bytes, a length byte and 40
    // characters. SurEcrire must keep the same offsets.
    a->Autre = OctetsFichier::Lire32(d + 45);
    return true;
  };
  t->SurEcrire = [](void* handle, void* disque, std::int32_t position, std::int32_t) {
    auto* d = static_cast<std::uint8_t*>(disque);
    auto* a = static_cast<TArticle*>(handle);
    OctetsFichier::Ecrire32(d, a->Ident);
    OctetsFichier::EcrireTexte(d + 4, a->Nom);
    OctetsFichier::Ecrire32(d + 45, a->Autre);
    a->Position = position;
    return true;
  };
}

struct Base {
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / "zem-bench-netbase";
  TNetBase base{".ZEM"};
  Base() {
    std::filesystem::create_directories(dossier);
    Declarer(base);
    base.RecreerTables();
    for (int i = 1; i <= kArticles; ++i) {
      std::memset(static_cast<void*>(gHandle), 0, sizeof *gHandle);
      gHandle->Ident = static_cast<std::uint32_t>(i);
      gHandle->Nom = "Article numéro " + std::to_string(i);
      gHandle->Autre = static_cast<std::uint32_t>(i * 7);
      Xi::Inserer(gHandle);
    }
  }
  ~Base() {
    base.DetruireTables();
    std::filesystem::remove_all(dossier);
  }
  std::string Fichier() const { return (dossier / "Bench.ZEM").string(); }
};

void BM_Enregistrer(benchmark::State& state) {
  Base b;
  for (auto _ : state) benchmark::DoNotOptimize(b.base.Enregistrer(b.Fichier(), false));
  state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_Enregistrer)->Unit(benchmark::kMillisecond);

void BM_Charger(benchmark::State& state) {
  Base b;
  if (!b.base.Enregistrer(b.Fichier(), false)) state.SkipWithError("save failed");
  std::uint64_t lectures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Empties the table outside the timed part, so that each load starts without the records of
    // the previous one.
    b.base.RecreerTables();
    state.ResumeTiming();
    const std::uint64_t avant = FluxFichier::NombreLecturesSysteme();
    if (!b.base.Charger(b.Fichier())) state.SkipWithError("base not read");
    // Overwritten on each pass, so the counter reports the last load alone, not a sum.
    lectures = FluxFichier::NombreLecturesSysteme() - avant;
  }
  state.SetItemsProcessed(state.iterations() * kArticles);
  // Every record read, and the file read in blocks of 64 KB: its blocks,
  // and the header again after the table's records.
  if (Xi::NombreArticles(gHandle) != kArticles) state.SkipWithError("records lost");
  state.counters["lectures"] = static_cast<double>(lectures);
  // The records alone take 50,000 × 64 = 3,200,000 bytes, 48 whole blocks after the integer
  // division, so the limit is near 51 reads, where one read per record would make 50,000.
  if (lectures > std::filesystem::file_size(b.Fichier()) / 65536 + 3)
    state.SkipWithError("the base is not read in blocks");
}
BENCHMARK(BM_Charger)->Unit(benchmark::kMillisecond);

}  // namespace
