// The table frame: saving and reading a base of 50,000 records (a name, a
// few numbers, a flag, a date, a week set and a reference to a small table)
// through the frame's converters. Each benchmark reports the heap
// allocations it made per record (expected: none; the store's blocks are
// the only ones, a few for the whole table).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "bench/support/CompteAllocations.h"
#include "bench/support/TailleBanc.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"
#include "store/Comparai.h"
#include "store/NetBase.h"

namespace {

using namespace zem;

using Banc::Allocations;

constexpr int kArticles = Banc::Taille(50000, 5000);
constexpr int kCategories = 20;

// Position is given no place in the layout declared below, here as in TEleveBanc; only the fields
// named by Champ have an offset.
struct TCategorie {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<20> Libelle;
};

struct TEleveBanc {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<30> Nom;
  std::uint32_t Categorie;
  std::int32_t Duree;
  std::uint16_t Rang;
  bool Actif;
  double Date;
  std::uint8_t Semaines[7];
};

// The description is built by a lambda run once, on the first call; the table object then outlives
// every Base, whose constructor declares it again.
TTableDe<TCategorie>& Categories() {
  static TTableDe<TCategorie> unite([] {
    TDescripteur<TCategorie> t("CATEGORIEBANC", 0x60, "Catégorie", "Categorie", "la catégorie");
    t.Disposition(28).Champ(&TCategorie::Ident, 0).Champ(&TCategorie::Libelle, 4);
    t.Index(3, true).Segment(&TCategorie::Libelle, Comparai::ComparaisonString);
    t.D.SansSuppression = true;
    return std::move(t).Description();
  }());
  return unite;
}

TTableDe<TEleveBanc>& Eleves() {
  static TTableDe<TEleveBanc> unite([] {
    TDescripteur<TEleveBanc> t("ELEVEBANC", 0x61, "Elève", "Eleve", "l'élève");
    // The last string must match the name given to the categories' descriptor, since the reference
    // finds its table by that name.
    t.Reference(&TEleveBanc::Categorie, "NumeroCategorie", "CATEGORIEBANC");
    // The offsets are those of the 72-byte record, not of the C++ struct. Rang has two bytes in
    // memory but takes four here, 44 to 47, so Actif starts at 48; Date then lies at 52, which is
    // not a multiple of 8.
    t.Disposition(72)
        .Champ(&TEleveBanc::Ident, 0)
        .Champ(&TEleveBanc::Nom, 4)
        .Champ(&TEleveBanc::Categorie, 36)
        .Champ(&TEleveBanc::Duree, 40)
        .Champ(&TEleveBanc::Rang, 44, 4)
        .Champ(&TEleveBanc::Actif, 48)
        .Champ(&TEleveBanc::Date, 52)
        .Champ(&TEleveBanc::Semaines, 60);
    t.Index(3, false).Segment(&TEleveBanc::Nom, Comparai::ComparaisonString);
    return std::move(t).Description();
  }());
  return unite;
}

// Each benchmark function builds its own Base before its loop, so the filling is not timed. The
// tables are declared, then created by RecreerTables, and only then filled.
struct Base {
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / "zem-bench-unitetable";
  Base() {
    std::filesystem::create_directories(dossier);
    NetBase::BaseCourante = 0;
    NetBase::Bases[0] = std::make_unique<TNetBase>(".ZEM");
    Categories().Declarer();
    Eleves().Declarer();
    NetBase::Bases[0]->RecreerTables();
    for (int i = 1; i <= kCategories; ++i)
      Categories().Creer([&](void* a) {
        static_cast<TCategorie*>(a)->Libelle = "Catégorie " + std::to_string(i);
      });
    for (int i = 1; i <= kArticles; ++i)
      Eleves().Creer([&](void* a) {
        auto* e = static_cast<TEleveBanc*>(a);
        e->Nom = "Elève numéro " + std::to_string(i);
        // Gives 1 to 20: i = 19 refers to 20 and i = 20 to 1. This relies on the categories,
        // created first, being numbered from 1 in order.
        e->Categorie = static_cast<std::uint32_t>(1 + i % kCategories);
        e->Duree = i * 5;
        // Sixteen bits hold the 50,000 ranks; above 65,535 records they would wrap round to 0.
        e->Rang = static_cast<std::uint16_t>(i);
        e->Actif = i % 3 != 0;
        e->Date = 45000.0 + i;
        // The cast keeps the low eight bits: i = 255 and k = 3 give 258, stored as 2.
        for (int k = 0; k < 7; ++k) e->Semaines[k] = static_cast<std::uint8_t>(i + k);
      });
  }
  ~Base() {
    // The tables go while the base still exists, then the base, then the folder with the saved
    // file.
    NetBase::Bases[0]->DetruireTables();
    NetBase::Bases[0].reset();
    std::filesystem::remove_all(dossier);
  }
  std::string Fichier() const { return (dossier / "Bench.ZEM").string(); }
};

void BM_EnregistrerParLeCadre(benchmark::State& state) {
  Base b;
  long allocations = 0;
  for (auto _ : state) {
    // The count brackets the saving alone, though the path string built by Fichier() falls inside
    // it: a few allocations at most, spread over all the records.
    const long avant = Allocations();
    benchmark::DoNotOptimize(NetBase::Bases[0]->Enregistrer(b.Fichier(), false));
    allocations += Allocations() - avant;
  }
  state.SetItemsProcessed(state.iterations() * kArticles);
  state.counters["allocations/article"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * kArticles);
}
BENCHMARK(BM_EnregistrerParLeCadre)->Unit(benchmark::kMillisecond);

// Reads the same file on every pass. The final test allows one allocation per ten records, thus
// 5,000 a pass for 50,000 records, which leaves room for blocks but not for a cost per record.
void BM_ChargerParLeCadre(benchmark::State& state) {
  Base b;
  if (!NetBase::Bases[0]->Enregistrer(b.Fichier(), false)) state.SkipWithError("save failed");
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Each reading must start from empty tables. They are remade before the allocation count is
    // taken, so neither the time nor the allocations of this step are reported.
    NetBase::Bases[0]->RecreerTables();
    state.ResumeTiming();
    const long avant = Allocations();
    benchmark::DoNotOptimize(NetBase::Bases[0]->Charger(b.Fichier()));
    allocations += Allocations() - avant;
  }
  // Checks what the last pass left, as the tables are remade before each reading.
  if (Eleves().Nombre() != kArticles) state.SkipWithError("records lost");
  state.SetItemsProcessed(state.iterations() * kArticles);
  state.counters["allocations/article"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * kArticles);
  // The store's blocks and index pieces only, never an allocation per record.
  if (allocations > state.iterations() * kArticles / 10)
    state.SkipWithError("the reading allocates per record");
}
BENCHMARK(BM_ChargerParLeCadre)->Unit(benchmark::kMillisecond);

}  // namespace
