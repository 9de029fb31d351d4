// The lists of the general parameters and the AHE window on the large lycée
// of the generator: the alternations list filled again as a repaint asks it
// (each row's tests walk the courses), the tests a deletion makes before it
// asks (walks of every course and link), and the AHE window opened for the
// 160 teachers selected. Targets: a repaint within a 60 Hz frame (16.7 ms),
// a deletion's tests under 10 ms, the AHE window under 50 ms.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>
#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "model/courses/WinAlternance.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/lists/WinLstEdition.h"
#include "ui/lists/WinPrApp.h"

namespace {

using namespace zem;
namespace P = WinPrApp;

// List kinds of the settings page.
constexpr std::int32_t Alternances = 0, Ponderations = 1, Disciplines = 2;

// Everything a row of a list asks when the list is drawn: each cell's text,
// whether it may be entered, its colours and weight.
std::size_t RemplirListe(const P::TGenreListe& g) {
  std::size_t caracteres = 0;
  for (const std::uint32_t n : g.Lignes()) {
    for (const P::TColonneListe& c : g.Colonnes) {
      if (c.Lire) caracteres += c.Lire(n).size();
      if (c.Protection) caracteres += c.Protection(n) != nullptr;
    }
    if (g.Secondaire) caracteres += g.Secondaire(n);
    if (g.EnRouge) caracteres += g.EnRouge(n);
    if (g.Gras) caracteres += g.Gras(n);
  }
  return caracteres;
}

void BM_ListeAlternancesRedessinee(benchmark::State& state) {
  bancs::LyceeDesListes();
  const P::TGenreListe* g = P::GenreDeListe(Alternances);
  if (!g) {
    state.SkipWithError("no alternations list");
    return;
  }
  std::size_t caracteres = 0;
  for (auto _ : state) caracteres = RemplirListe(*g);
  state.counters["lignes"] = static_cast<double>(g->Lignes().size());
  benchmark::DoNotOptimize(caracteres);
}
BENCHMARK(BM_ListeAlternancesRedessinee)->Unit(benchmark::kMillisecond);

// A record that nothing uses, made once: its deletion's tests walk
// everything before they find no reason.
std::uint32_t Inutilise(TUniteTable& u, bool (*creer)()) {
  static std::vector<std::pair<const TUniteTable*, std::uint32_t>> faits;
  for (const auto& [unite, numero] : faits)
    if (unite == &u) return numero;
  if (!creer()) return 0;
  faits.emplace_back(&u, u.NumeroCourant());
  return u.NumeroCourant();
}

void BM_TestsDeSuppression(benchmark::State& state) {
  bancs::LyceeDesListes();
  const std::int32_t genre = static_cast<std::int32_t>(state.range(0));
  const P::TGenreListe* g = P::GenreDeListe(genre);
  std::uint32_t numero = 0;
  switch (genre) {
    case Alternances:
      numero = Inutilise(WinAlternance::Unite(), [] {
        return WinAlternance::CreerAlternance("BANC", 4, WinAlternance::ToutesLesSemaines,
                                              TypeDomaineHebdomadaire{});
      });
      break;
    case Ponderations:
      numero = Inutilise(WinPonderation::Unite(),
                         [] { return WinPonderation::CreerPonderation(1789, false); });
      break;
    default:
      numero = Inutilise(WinDiscipline::Unite(), [] { return WinDiscipline::CreerDiscipline("BANC"); });
      break;
  }
  if (!g || !g->Obstacle || numero == 0) {
    state.SkipWithError("no record to test");
    return;
  }
  TUniteTable& u = g->Unite();
  const char* raison = "";
  for (auto _ : state) {
    u.AppliquerA(numero, [&] {
      raison = g->Obstacle();
      return true;
    });
  }
  if (raison) state.SkipWithError("the record meant to be unused is used");
}
BENCHMARK(BM_TestsDeSuppression)
    ->Arg(Alternances)
    ->Arg(Ponderations)
    ->Arg(Disciplines)
    ->Unit(benchmark::kMillisecond);

// Twelve establishment AHE, each given to every teacher of the lycée with
// hours that differ from one teacher to the next, so that every row shows
// "xx,xx" and its teachers' links are all read.
std::vector<std::uint32_t> ProfesseursAvecAHE() {
  static std::vector<std::uint32_t> professeurs;
  if (!professeurs.empty()) return professeurs;
  WinProfesseur::Unite().Parcourir(0, [&] {
    if (!WinProfesseur::Unite().EstParDefaut())
      professeurs.push_back(WinProfesseur::Unite().NumeroCourant());
    return false;
  });
  for (int k = 0; k < 12; ++k) {
    const std::string libelle = "BANC" + std::to_string(k);
    if (!WinAHE::Unite().Creer([&](void* a) { static_cast<TAHE*>(a)->Libelle = libelle; })) continue;
    const std::uint32_t ahe = WinAHE::Unite().NumeroCourant();
    std::int32_t minutes = 30;
    for (const std::uint32_t p : professeurs) {
      WinLstEdition::AffecterHeuresAHE(p, ahe, minutes);
      minutes = minutes % 180 + 30;
    }
  }
  return professeurs;
}

void BM_FenetreAHEDesProfesseurs(benchmark::State& state) {
  bancs::LyceeDesListes();
  WinLstEdition::ProfesseursAHE = ProfesseursAvecAHE();
  WinLstEdition::FiltreAHESCONET = false;
  for (auto _ : state) {
    TFicheListeEdition fiche(nullptr, WinLstEdition::gleAHEEtablissement);
    benchmark::DoNotOptimize(&fiche);
  }
  state.counters["professeurs"] = static_cast<double>(WinLstEdition::ProfesseursAHE.size());
  WinLstEdition::ProfesseursAHE.clear();
}
BENCHMARK(BM_FenetreAHEDesProfesseurs)->Unit(benchmark::kMillisecond);

}  // namespace
