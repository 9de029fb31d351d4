// Cost of the letters' spell underline: the misspelt words of a full page
// (50 paragraphs of a council convocation, a few words misspelt and merge
// fields' tags in each), paragraph by paragraph as the editor underlines
// them, on the system's French dictionary.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "publish/letters/CorrecteurOrthographe.h"
#include "publish/letters/WinCourrierRubriques.h"

namespace {

void BM_SoulignerPage(benchmark::State& state) {
  zem::TBaliseIgnore regle;
  regle.Ajouter("«NomEleve»");
  regle.Ajouter("«DateConseil»");
  const std::string d = zem::CorrecteurOrthographe::DossierDictionnaires();
  zem::TCorrecteurOrthographe correcteur(d + "fr_FR.aff", d + "fr_FR.dic", &regle);
  if (!correcteur.DictionnaireCharge()) {
    state.SkipWithError("pas de dictionnaire français");
    return;
  }
  std::vector<std::string> page(50, "Madame, Monsieur, le conseil de classe du 3e trimestre se "
                                    "réunira le «DateConseil» à 17 h 30 en salle 104 ; «NomEleve» "
                                    "est prié d'y asister avec son carnett de correspondance.");
  std::size_t fautes = 0;
  for (auto _ : state) {
    fautes = 0;
    for (const std::string& paragraphe : page) fautes += correcteur.Fautes(paragraphe).size();
    benchmark::DoNotOptimize(fautes);
  }
  state.counters["fautes"] = static_cast<double>(fautes);
}
BENCHMARK(BM_SoulignerPage)->Unit(benchmark::kMillisecond);

}  // namespace
