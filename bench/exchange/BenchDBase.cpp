// dBase files of 100,000 records of 40 fields (about 20 MB): written through
// the record callback (every field by its typed write), and read through
// LireDBase with ten typed reads per record. A reading holds one record,
// never the file: it allocates nothing per record, reads the file in large
// blocks, and the process grows by less than 1 MB.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/support/CompteAllocations.h"
#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/DateHeure.h"
#include "store/FluxFichier.h"

namespace {

using namespace zem;

constexpr int kEnregistrements = Banc::Taille(100000, 10000);
constexpr int kChamps = 40;

// Ten groups of four fields: a name, an amount, a date, a flag letter (20
// bytes a group, 201 a record).
std::string NomChamp(int i) { return "CHAMP" + std::to_string(i); }

std::filesystem::path Dossier() {
  return std::filesystem::temp_directory_path() / ("zem-bench-dbase-" + std::to_string(getpid()));
}

void Ecrire(const std::string& chemin) {
  static const std::string noms[] = {"DUPONT", "MARTIN", "\xC9LODIE", "B\xC9RAUD"};
  TFichierDBase f;
  DBase::InitialiserDBase(chemin, f);
  for (int i = 0; i < kChamps; ++i) {
    switch (i % 4) {
      case 0: DBase::AjouterChampDBase(NomChamp(i), gcdCaractere, 6, 0, f); break;
      case 1: DBase::AjouterChampDBase(NomChamp(i), gcdNumerique, 5, 1, f); break;
      case 2: DBase::AjouterChampDBase(NomChamp(i), gcdDate, 8, 0, f); break;
      default: DBase::AjouterChampDBase(NomChamp(i), gcdCaractere, 1, 0, f); break;
    }
  }
  // The fields' names made once: the callback's own work is the codec's.
  std::string champs[kChamps];
  for (int i = 0; i < kChamps; ++i) champs[i] = NomChamp(i);
  const TDateTime jour = EncodeDate(2024, 9, 2);
  DBase::EcrireDBase(f, nullptr, [&](TFichierDBase& x) {
    const int n = x.NumeroEnregistrement;
    if (n > kEnregistrements) return true;
    for (int i = 0; i < kChamps; i += 4) {
      DBase::EcrireChaineDBase(x, champs[i], noms[(n + i) % 4]);
      DBase::EcrireNombreDBase(x, champs[i + 1], (n % 1000) / 10.0);
      DBase::EcrireDateDBase(x, champs[i + 2], jour + n % 365);
      DBase::EcrireChaineDBase(x, champs[i + 3], n % 2 ? "O" : "N");
    }
    return false;
  }, nullptr);
  DBase::FermerDBase(f);
}

void BM_EcrireDBase(benchmark::State& state) {
  DBase::Initialiser();
  std::filesystem::create_directories(Dossier());
  const std::string chemin = (Dossier() / "ECRIT.DBF").string();
  for (auto _ : state) Ecrire(chemin);
  const auto taille = std::filesystem::file_size(chemin);
  if (taille != 32u + 32u * kChamps + 2u + 201u * kEnregistrements + 1u) state.SkipWithError("wrong size");
  state.SetItemsProcessed(state.iterations() * kEnregistrements);
  state.counters["Mo"] = static_cast<double>(taille) / 1e6;
  std::filesystem::remove_all(Dossier());
  DBase::Finaliser();
}
BENCHMARK(BM_EcrireDBase)->Unit(benchmark::kMillisecond);

void BM_LireDBase(benchmark::State& state) {
  DBase::Initialiser();
  std::filesystem::create_directories(Dossier());
  const std::string chemin = (Dossier() / "LU.DBF").string();
  Ecrire(chemin);
  const auto taille = std::filesystem::file_size(chemin);
  const std::string champs[] = {NomChamp(0), NomChamp(4), NomChamp(8), NomChamp(12),
                                NomChamp(1), NomChamp(5), NomChamp(9),
                                NomChamp(2), NomChamp(6), NomChamp(10)};
  long allocations = 0, croissance = 0;
  std::uint64_t lectures = 0;
  int lus = 0;
  double somme = 0;
  for (auto _ : state) {
    const long memoire = Banc::MemoireMaximaleKo();
    const long avant = Banc::Allocations();
    const std::uint64_t lecturesAvant = FluxFichier::NombreLecturesSysteme();
    std::string texte;
    texte.reserve(16);
    lus = 0;
    DBase::LireDBase(chemin, [&](TFichierDBase& f) {
      ++lus;
      double n = 0;
      TDateTime d = 0;
      for (int i = 0; i < 4; ++i) {
        DBase::LireChaineDBase(f, champs[i], texte);
        somme += static_cast<double>(texte.size());
      }
      for (int i = 4; i < 7; ++i) {
        DBase::LireNombreDBase(f, champs[i], n);
        somme += n;
      }
      for (int i = 7; i < 10; ++i) {
        DBase::LireDateDBase(f, champs[i], d);
        somme += d;
      }
      return false;
    });
    allocations += Banc::Allocations() - avant;
    lectures += FluxFichier::NombreLecturesSysteme() - lecturesAvant;
    croissance = std::max(croissance, Banc::MemoireMaximaleKo() - memoire);
  }
  benchmark::DoNotOptimize(somme);
  if (lus != kEnregistrements) state.SkipWithError("records lost");
  // The description, the read-ahead block and one record: a few allocations
  // whatever the file's size.
  if (allocations > state.iterations() * 200) state.SkipWithError("the reading allocates per record");
  if (lectures > state.iterations() * (taille / 65536 + 4)) state.SkipWithError("the file is read in small pieces");
  if (!Banc::PourLesComptes && croissance >= 1024) state.SkipWithError("the process grew by 1 MB or more");
  state.SetItemsProcessed(state.iterations() * kEnregistrements);
  state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["croissance_Ko"] = static_cast<double>(croissance);
  state.counters["Mo"] = static_cast<double>(taille) / 1e6;
  std::filesystem::remove_all(Dossier());
  DBase::Finaliser();
}
BENCHMARK(BM_LireDBase)->Unit(benchmark::kMillisecond);

}  // namespace
