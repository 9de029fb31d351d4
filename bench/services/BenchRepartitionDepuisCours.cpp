// The distribution of services taken from the courses on the generated
// lycée (its collège in the build for the counts): built from every course,
// brought in line with a base that did not change (every record of the
// distribution must come out as it was, else the run fails its counts),
// and the view by discipline refreshed with one teacher's services.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/repartition/ListeModules.h"
#include "model/repartition/WinAffRepartitionParDiscipline.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/services/WinRelationServicesRepartition.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "model/UniteTable.h"
#include "model/relations/WinServiceRepartition.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace SR = WinServiceRepartition;
namespace AD = WinAffRepartitionParDiscipline;

struct Lycee {
  generateur::TProgrammeDeBase Programme{ModulesServices()};
  generateur::TBaseGeneree Base;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    SR::MettreAJourRepartition();
    if (SR::Unite().Nombre() == 0)
      throw std::runtime_error("the lycée's courses gave no service");
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// Every record of the services and their three link tables, as bytes.
std::vector<std::vector<std::uint8_t>> Enregistrements() {
  std::vector<std::vector<std::uint8_t>> v;
  for (const char* table : {SR::NomTable, WinRelationServicesRepartition::NomTable,
                            WinRelationServiceRepartClasse::NomTable,
                            WinRelationServiceRepartCours::NomTable}) {
    TUniteTable& u = *UniteTable::Trouver(table);
    u.Parcourir(0, [&] {
      const auto* o = static_cast<const std::uint8_t*>(u.Handle());
      v.emplace_back(o, o + u.Description().TailleArticle);
      return false;
    });
  }
  return v;
}

void BM_ConstruireDepuisLesCours(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) SR::ConstruireServicesDepuisCours();
  state.counters["services"] = static_cast<double>(SR::Unite().Nombre());
  if (SR::Unite().Nombre() == 0) state.SkipWithError("no service was built");
}
BENCHMARK(BM_ConstruireDepuisLesCours)->Unit(benchmark::kMillisecond);

void BM_MiseEnLigneSansChangement(benchmark::State& state) {
  LeLycee();
  SR::MettreAJourRepartition();
  const auto avant = Enregistrements();
  for (auto _ : state) SR::MettreAJourRepartition();
  if (Enregistrements() != avant) state.SkipWithError("an unchanged base changed the distribution");
  state.counters["enregistrements"] = static_cast<double>(avant.size());
}
BENCHMARK(BM_MiseEnLigneSansChangement)->Unit(benchmark::kMillisecond);

// The display's refresh: the lines of every discipline, then the services
// of the first teacher line (the one selected on entering).
void BM_VueParDiscipline(benchmark::State& state) {
  LeLycee();
  SR::MettreAJourRepartition();
  std::size_t lignes = 0;
  for (auto _ : state) {
    const AD::TLignesDisciplines d = AD::RemplirLignesDisciplines();
    lignes = d.Lignes.size();
    for (const AD::TLigneDiscipline& l : d.Lignes)
      if (l.Professeur != 0) {
        benchmark::DoNotOptimize(AD::RemplirLignesServices(l.Professeur));
        break;
      }
  }
  state.counters["lignes"] = static_cast<double>(lignes);
  if (lignes == 0) state.SkipWithError("the view by discipline is empty");
}
BENCHMARK(BM_VueParDiscipline)->Unit(benchmark::kMillisecond);

}  // namespace
