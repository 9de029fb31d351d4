// Next year's alignments on the generator's lycée: the grid of every level
// rebuilt; the teacher chooser's figures (every teacher's occupation and
// quota); teachers given to 30 services and taken back; every level's
// courses made from the forecast (a run replacing the previous one).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "forecast/ui/WinAffPreparationAlignement.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace PA = WinAffPreparationAlignement;

// The program is declared before the generated base, so it is built first and destroyed last; its
// empty base must be opened before the generation fills it.
struct LyceeAlignements {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  LyceeAlignements() {
    Programme.NouvelleBase(0);
    std::string erreur;
    generateur::TTaille college = generateur::College();
    // The smaller school is given its own forecast services and alignments, since the benchmarks
    // below work on these and two of them report an error when nothing comes out.
    college.ServicesPrevisionnels = 120;
    college.AlignementsPrevisionnels = 8;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), college), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
  }
};

// Built at the first call and shared by every benchmark here: what one of them changes in the
// base, the next one finds.
LyceeAlignements& LeLycee() {
  static LyceeAlignements lycee;
  return lycee;
}

void BM_GrilleDeTousLesNiveaux(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  const std::vector<std::uint32_t> classes = PA::ClassesDuNiveau(0);
  std::size_t services = 0;
  for (auto _ : state) {
    const PA::TGrilleAlignement g = PA::ConstruireGrilleAlignement(classes);
    // Overwritten at each pass, so the counter gives the services of one grid and not their sum.
    services = g.TousLesServices().size();
  }
  state.counters["classes"] = static_cast<double>(classes.size());
  state.counters["services"] = static_cast<double>(services);
  if (services == 0) state.SkipWithError("no service in the grid");
}
BENCHMARK(BM_GrilleDeTousLesNiveaux)->Unit(benchmark::kMillisecond);

void BM_OccupationEtQuotiteDesProfesseurs(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  std::size_t n = 0;
  for (auto _ : state) {
    // The occupations are worked out once for each pass, then looked up teacher by teacher, as a
    // chooser filling its rows would need them.
    const auto occupations = PA::OccupationsPrevisionnelles();
    n = 0;
    WinProfesseur::Unite().Parcourir(WinProfesseur::IndexNoms, [&] {
      benchmark::DoNotOptimize(WinProfesseur::Unite().Tampon()->QuotiteService);
      benchmark::DoNotOptimize(occupations.find(WinProfesseur::Unite().NumeroCourant()));
      ++n;
      // False carries the walk on to the next teacher; true would stop it, as the choice of two
      // teachers below does.
      return false;
    });
  }
  state.counters["professeurs"] = static_cast<double>(n);
}
BENCHMARK(BM_OccupationEtQuotiteDesProfesseurs)->Unit(benchmark::kMillisecond);

void BM_ProfesseursDonnesATrenteServices(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  std::vector<std::uint32_t> services = PA::ConstruireGrilleAlignement(PA::ClassesDuNiveau(0)).TousLesServices();
  // A grid of fewer than 30 services is used whole, and the counter at the end gives the number
  // really taken.
  if (services.size() > 30) services.resize(30);
  std::vector<std::uint32_t> profs;
  WinProfesseur::Unite().Parcourir(WinProfesseur::IndexNoms, [&] {
    // The default record is passed over, and the walk stops once two teachers are held.
    if (!WinProfesseur::Unite().EstParDefaut()) profs.push_back(WinProfesseur::Unite().NumeroCourant());
    return profs.size() >= 2;
  });
  for (auto _ : state) {
    // A new assignment for each pass: it is loaded with the services, receives the same teachers
    // on the subject of each of its rows, and is then validated.
    PA::TAffectationProfesseurs t;
    t.Charger(services);
    for (const PA::TLigneAlignement& l : t.Lignes()) t.ChangerProfesseurs(l.Matiere, profs);
    t.Valider();
    state.PauseTiming();
    // Untimed, so that the next pass gives teachers to services that have none. The grid is built
    // again and all its services are emptied, not just the 30 chosen, so no service of the grid
    // keeps a teacher for the benchmarks that follow.
    PA::EnleverProfesseursDesServices(PA::ConstruireGrilleAlignement(PA::ClassesDuNiveau(0)).TousLesServices());
    state.ResumeTiming();
  }
  state.counters["services"] = static_cast<double>(services.size());
}
BENCHMARK(BM_ProfesseursDonnesATrenteServices)->Unit(benchmark::kMillisecond);

void BM_CoursDeTousLesNiveaux(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  PA::TBilanCreation b;
  for (auto _ : state) b = PA::CreerCours({}, 0, 0);
  state.counters["cours"] = static_cast<double>(b.CoursCrees);
  // The result tested is that of the last pass, which had to make its courses again over those of
  // the pass before.
  if (b.CoursCrees == 0) state.SkipWithError("no course made");
}
// The number of passes is fixed at two instead of being sought by the library, so the time shown
// is the mean of a first making and of one that replaces it.
BENCHMARK(BM_CoursDeTousLesNiveaux)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

