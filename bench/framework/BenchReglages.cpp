// Cost of reading one value of a settings file of many values: the file
// unchanged since the last read (read again, not analysed again), and the
// file changed at each read (analysed again, in one pass over its lines).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/Registre.h"

namespace {

constexpr int NombreValeurs = 2000;

// A settings file of NombreValeurs values in one section, in a folder of
// its own, removed at the end.
class TFichierReglages {
 public:
  TFichierReglages() {
    std::string modele =
        (std::filesystem::temp_directory_path() / "zem-bench-reglages-XXXXXX").string();
    if (mkdtemp(modele.data())) dossier_ = modele;
    fichier_ = dossier_ + "/registre.ini";
    Ecrire('a');
    zem::Registre::DefinirFichierReglages(fichier_);
  }
  ~TFichierReglages() {
    zem::Registre::DefinirFichierReglages("");
    std::error_code erreur;
    std::filesystem::remove_all(dossier_, erreur);
  }
  TFichierReglages(const TFichierReglages&) = delete;
  TFichierReglages& operator=(const TFichierReglages&) = delete;

  // The file written again, its first value ending with `marque`.
  void Ecrire(char marque) const {
    std::ofstream f(fichier_, std::ios::binary | std::ios::trunc);
    f << "[Session]\n";
    for (int i = 1; i <= NombreValeurs; ++i)
      f << "Base " << i << "=/home/prof/Bases/Base " << i << (i == 1 ? marque : '.') << "ZEM\n";
  }
  bool Pret() const { return !dossier_.empty(); }

 private:
  std::string dossier_;
  std::string fichier_;
};

void LireValeur(benchmark::State& state, bool changer) {
  const TFichierReglages fichier;
  if (!fichier.Pret()) {
    state.SkipWithError("no folder for the settings file");
    return;
  }
  zem::TRegistre r;
  std::string valeur;
  char marque = 'a';
  for (auto _ : state) {
    if (changer) {
      state.PauseTiming();
      marque = marque == 'a' ? 'b' : 'a';
      fichier.Ecrire(marque);
      state.ResumeTiming();
    }
    r.LireValeur("Session", "Base 2000", valeur);
    benchmark::DoNotOptimize(valeur);
  }
  if (r.Erreur || valeur != "/home/prof/Bases/Base 2000.ZEM") state.SkipWithError("value not read");
}

void LireValeurFichierInchange(benchmark::State& state) { LireValeur(state, false); }
void LireValeurFichierChange(benchmark::State& state) { LireValeur(state, true); }

}  // namespace

BENCHMARK(LireValeurFichierInchange);
BENCHMARK(LireValeurFichierChange);
