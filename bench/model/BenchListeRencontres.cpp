// The meetings list of a whole session on the large lycée of the generator
// (its collège in the test build): filled and sorted, sorted again on
// another column, every row selected.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/support/TailleBanc.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinCalculRencontres.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "features/meetings/WinRelationClasseSessionRencontre.h"
#include "features/meetings/WinRencontre.h"
#include "features/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinClasse.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace ARe = WinAffRencontre;

// The lycée with one session of every class, all its meetings to be held
// and extracted, shown in the meetings list.
struct SessionDuLycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  TCompositionAffichage Composition;

  SessionDuLycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!WinSessionRencontre::CreerSessionRencontre("Liste", 17 * 60, 180,
                                                    EncodeDate(2025, 11, 20), 5,
                                                    WinPeriode::NumeroPeriodeAnneeComplete()))
      throw std::runtime_error("no session");
    const std::uint32_t session = WinSessionRencontre::Unite().NumeroCourant();
    std::vector<std::uint32_t> classes;
    WinClasse::Unite().Parcourir(0, [&] {
      if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : classes) {
      WinRelationClasseSessionRencontre::CreerRelationClasseSessionRencontre(c, session);
      WinGenerationRencontre::GenererRencontresDeLaClasse(c, session);
    }
    WinRencontre::ExtraireRencontres();
    WinSessionRencontre::SessionRencontreCourante() = session;
    Composition.GenreListe = ARe::GenreRencontres;
    WinAffichage::DefinirCompositionCourante(&Composition);
  }
};

SessionDuLycee& LaSession() {
  static SessionDuLycee s;
  return s;
}

void BM_RemplirEtTrierLaListe(benchmark::State& state) {
  LaSession();
  for (auto _ : state) {
    ARe::RemplirListeRencontres();
    ARe::TrierListeRencontres("ColNomProfesseur");
    benchmark::DoNotOptimize(ARe::LigneRencontre(0));
  }
  state.counters["rencontres"] = static_cast<double>(ARe::NombreLignesRencontres());
  if (ARe::NombreLignesRencontres() == 0) state.SkipWithError("no row");
}
BENCHMARK(BM_RemplirEtTrierLaListe)->Unit(benchmark::kMillisecond);

void BM_TrierLaListeAutrement(benchmark::State& state) {
  LaSession();
  ARe::RemplirListeRencontres();
  bool debut = false;
  for (auto _ : state) {
    debut = !debut;
    ARe::TrierListeRencontres(debut ? "ColDebutRencontre" : "ColNomEleve");
    benchmark::DoNotOptimize(ARe::LigneRencontre(0));
  }
  state.counters["rencontres"] = static_cast<double>(ARe::NombreLignesRencontres());
}
BENCHMARK(BM_TrierLaListeAutrement)->Unit(benchmark::kMillisecond);

void BM_ToutSelectionner(benchmark::State& state) {
  LaSession();
  ARe::RemplirListeRencontres();
  for (auto _ : state) {
    ARe::SelectionnerToutesLesRencontres();
    benchmark::DoNotOptimize(WinRbRct::ResumeSelectionRencontres().Rencontres.size());
  }
  state.counters["selectionnees"] =
      static_cast<double>(WinRbRct::ResumeSelectionRencontres().Rencontres.size());
}
BENCHMARK(BM_ToutSelectionner)->Unit(benchmark::kMillisecond);

}  // namespace
