// The division of classes on the large lycée of the generator (90 classes,
// their partitions and parts, 2,000 students each in the first part of his
// class; its collège, which has no parts, in the build for the counts): the students of one part moved into another part of its partition
// and back, each move through the assignment's test of his parts and the
// review of the links of the part he leaves (reported per class); the links
// between the parts of every class restored; the group list with its
// components built and sorted.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/ListeGroupes.h"
#include "ui/groups/ListeModules.h"
#include "ui/groups/WinAffPartieDeClasse.h"

namespace {

using namespace zem;
namespace A = WinAffRelationRessourceEleve;
namespace R = WinRelationRessourceEleve;

struct Lycee {
  generateur::TProgrammeDeBase Programme{ModulesGroupes()};
  generateur::TBaseGeneree Base;
  // Per class: a part holding students and another of its partition.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Moities;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    for (const std::uint32_t a : Base.Parties) {
      TPartieDeClasse pa{};
      WinPartieDeClasse::Unite().CopierArticle(a, &pa);
      if (R::ElevesDeLaRessource(R::GenrePartie, a).empty()) continue;
      for (const std::uint32_t b : Base.Parties) {
        TPartieDeClasse pb{};
        WinPartieDeClasse::Unite().CopierArticle(b, &pb);
        if (b != a && pb.Partition == pa.Partition) {
          Moities.emplace_back(a, b);
          break;
        }
      }
    }
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// Every student of one part into the other, quietly (a series answered "no
// to all": a link left without student in common goes).
void Deplacer(std::uint32_t de, std::uint32_t vers) {
  A::ReponseLiens = mrNoToAll;
  for (const std::uint32_t e : R::ElevesDeLaRessource(R::GenrePartie, de)) {
    R::SupprimerRelationRessourceEleve(R::GenrePartie, de, e, false);
    A::AffecterEleveALaRessource(vers, e, R::GenrePartie, false);
  }
  A::ReponseLiens = -1;
}

void BM_DeplacerUneDemiClasse(benchmark::State& state) {
  Lycee& l = LeLycee();
  if (l.Moities.empty()) {
    // The collège of the counting build has no parts.
    for (auto _ : state) benchmark::ClobberMemory();
    return;
  }
  std::size_t k = 0, eleves = 0;
  for (const auto& [a, b] : l.Moities) eleves += R::ElevesDeLaRessource(R::GenrePartie, a).size();
  for (auto _ : state) {
    const auto [a, b] = l.Moities[k++ % l.Moities.size()];
    Deplacer(a, b);
    if (!R::ElevesDeLaRessource(R::GenrePartie, a).empty()) {
      state.SkipWithError("a student did not move");
      return;
    }
    Deplacer(b, a);
  }
  state.counters["classes"] = static_cast<double>(l.Moities.size());
  state.counters["eleves_par_classe"] =
      static_cast<double>(eleves) / static_cast<double>(l.Moities.size());
}
BENCHMARK(BM_DeplacerUneDemiClasse)->Unit(benchmark::kMillisecond);

void BM_RetablirLiensDeToutesLesClasses(benchmark::State& state) {
  Lycee& l = LeLycee();
  for (auto _ : state)
    benchmark::DoNotOptimize(WinAffPartieDeClasse::RetablirLiens(l.Base.Parties, false));
  state.counters["parties"] = static_cast<double>(l.Base.Parties.size());
}
BENCHMARK(BM_RetablirLiensDeToutesLesClasses)->Unit(benchmark::kMillisecond);

void BM_ListeDesGroupesAvecComposantes(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) {
    ListeGroupes::TListe liste;
    liste.Construire(ListeGroupes::ColonneNom, ListeGroupes::SaufDefaut | ListeGroupes::Composantes,
                     {});
    benchmark::DoNotOptimize(liste.Lignes().size());
  }
}
BENCHMARK(BM_ListeDesGroupesAvecComposantes)->Unit(benchmark::kMillisecond);

}  // namespace
