// The constraints between subjects on the large lycée of the generator (its
// 90 classes): a pair's table over every class (the classes, their sort
// keys by a column and the records of the seven cells each row paints), and
// a class holding 40 pairs (its rows built from the class's rules and
// sorted by a column, what its display does on each refresh).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "ui/courses/WinCntMatiere.h"

namespace {

using namespace zem;
namespace CM = WinCntMatiere;
namespace RC = WinContrainteMatiereClasse;

// The subjects in label order, the default one left out.
std::vector<std::uint32_t> Matieres() {
  std::vector<std::uint32_t> m;
  WinMatiere::ParcourirMatieres(WinMatiere::IndexLibelleCode, [&] {
    if (WinMatiere::Unite().NumeroCourant() != 1) m.push_back(WinMatiere::Unite().NumeroCourant());
    return false;
  });
  return m;
}

// The lycée with a pair of subjects ruled in every class (same day, a
// succession, a daily maximum) and a first class holding 40 pairs.
struct TContraintes {
  std::uint32_t A = 0, B = 0, Classe = 0;
  TContraintes() {
    bancs::LyceeDesListes();
    const std::vector<std::uint32_t> m = Matieres();
    if (m.size() < 12) throw std::runtime_error("too few subjects");
    A = m[0];
    B = m[1];
    RC::CreerContrainteMatieresToutesClasses(A, B, RC::MemeJournee);
    Classe = CM::ClassesDuTableau().front();
    for (const std::uint32_t c : CM::ClassesDuTableau()) {
      RC::CreerContrainteMatiereClasse(c, B, A, RC::SuccessionInterdite, 0, true, false);
      RC::CreerContrainteMatiereClasse(c, A, B, RC::MaxJournee, 3, true, false);
    }
    int paires = static_cast<int>(CM::PairesDeClasse(Classe, false).size());
    for (std::size_t i = 0; i < m.size() && paires < 40; ++i)
      for (std::size_t j = i; j < m.size() && paires < 40; ++j)
        if (RC::CreerContrainteMatiereClasse(Classe, m[i], m[j],
                                             static_cast<std::uint8_t>((i + j) % 6),
                                             (i + j) % 6 >= 4 ? 2 : 0, true, false))
          paires = static_cast<int>(CM::PairesDeClasse(Classe, false).size());
  }
};

TContraintes& LesContraintes() {
  static TContraintes c;
  return c;
}

// A pair's table: every class, sorted by a column (0 the class, 1 to 7 the
// cells), and the records of the seven cells of each row.
void BM_TableauDUnePaire(benchmark::State& state) {
  TContraintes& k = LesContraintes();
  const int colonne = static_cast<int>(state.range(0)) - 1;
  std::size_t classes = 0;
  for (auto _ : state) {
    const std::vector<std::uint32_t> c = CM::ClassesDuTableau();
    std::vector<std::pair<std::int64_t, std::uint32_t>> cles;
    cles.reserve(c.size());
    for (std::size_t i = 0; i < c.size(); ++i)
      cles.emplace_back(CM::CleTri(c[i], static_cast<std::int32_t>(i), k.A, k.B, colonne), c[i]);
    std::stable_sort(cles.begin(), cles.end());
    std::uint32_t somme = 0;
    for (const auto& [cle, classe] : cles)
      for (std::uint8_t col = 0; col < CM::NombreColonnes; ++col)
        somme += CM::Contrainte(classe, k.A, k.B, col);
    benchmark::DoNotOptimize(somme);
    classes = c.size();
  }
  state.counters["classes"] = static_cast<double>(classes);
}
BENCHMARK(BM_TableauDUnePaire)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// A class's pairs built from its rules and sorted by a column (1 to 8).
void BM_PairesDUneClasse(benchmark::State& state) {
  TContraintes& k = LesContraintes();
  const int colonne = static_cast<int>(state.range(0));
  std::size_t n = 0;
  for (auto _ : state) {
    std::vector<CM::TPaireClasse> p = CM::PairesDeClasse(k.Classe, false);
    std::stable_sort(p.begin(), p.end(), [&](const auto& x, const auto& y) {
      return CM::CleTriPaire(x, colonne) < CM::CleTriPaire(y, colonne);
    });
    benchmark::DoNotOptimize(p.data());
    n = p.size();
  }
  state.counters["paires"] = static_cast<double>(n);
}
BENCHMARK(BM_PairesDUneClasse)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

}  // namespace
