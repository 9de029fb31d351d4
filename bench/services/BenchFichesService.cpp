// The teachers' service sheets on the generator's lycée (its collège in the
// build for the counts): the list of every teacher with the sheet's
// columns filled and sorted by grade; one change given to every teacher
// selected.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "bench/support/TailleBanc.h"
#include "features/services/WinAffVSProfesseur.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/menu/ListeModules.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace {

using namespace zem;
namespace AP = WinAffProfesseur;

struct Lycee {
  generateur::TProgrammeDeBase Programme{ModulesMenu()};
  generateur::TBaseGeneree Base;
  TCompositionAffichage Composition;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    // Every teacher selected in the teachers' list, the current one.
    WinAffichage::DefinirCompositionCourante(&Composition);
    Composition.GenreListe = 2;
    WinAffichage::InfosListe(2).ElementVersRessource = [](std::uint32_t e, std::uint32_t& n,
                                                          std::uint32_t& g) {
      n = e;
      g = 0;
      return true;
    };
    TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    WinProfesseur::Unite().Parcourir(0, [&] {
      if (!WinProfesseur::EstProfesseurParDefaut())
        Traces::InsererTrie(WinProfesseur::Unite().NumeroCourant(), s);
      return false;
    });
    WinAffVSProfesseur::Services.AfficherConfirmations = [] { return false; };
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_ListeDesFichesTrieeParGrade(benchmark::State& state) {
  LeLycee();
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    AP::TSourceProfesseurs source(AP::ColProfCodeGrade, AP::OptionTous);
    source.Actualiser();
    lignes = source.Nombre();
    benchmark::DoNotOptimize(lignes);
  }
  state.counters["professeurs"] = static_cast<double>(lignes);
  if (lignes == 0) state.SkipWithError("no teacher");
}
BENCHMARK(BM_ListeDesFichesTrieeParGrade)->Unit(benchmark::kMillisecond);

void BM_FonctionDonneeATousLesProfesseurs(benchmark::State& state) {
  LeLycee();
  // The function chosen alternates, so that every run changes every teacher.
  std::uint32_t rang = 2;
  WinAffRessource::ServicesModification.Choisir = [&rang](const WinAffRessource::TChoixParametre&) {
    return rang;
  };
  for (auto _ : state) {
    rang = rang == 2 ? 3 : 2;
    if (!WinAffVSProfesseur::ModifierFonction()) state.SkipWithError("not changed");
  }
  state.counters["professeurs"] =
      static_cast<double>(WinAffichage::InfosListe(2).Selection.Nombre);
  WinAffRessource::ServicesModification = {};
}
BENCHMARK(BM_FonctionDonneeATousLesProfesseurs)->Unit(benchmark::kMillisecond);

}  // namespace
