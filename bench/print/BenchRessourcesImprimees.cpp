// What a print dialog works out on the generated lycée before it prints:
// the counts of the three choices on each resource list display and the
// students tab (under 5 ms), and the period store with the page list of the classes, one page
// a period of their calendars (under 20 ms).

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/support/TailleBanc.h"
#include "model/relations/WinDomaine.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/WinPrUtl.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/lists/ListeModules.h"
#include "ui/resources/classes/ListeModules.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;

struct Lycee {
  generateur::TProgrammeDeBase Programme{
      Modules::Concatener({ModulesDessin(), ModulesPages(), ModulesListes(), ModulesClasses()})};
  generateur::TBaseGeneree Base;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!U::Services.InitialiserListeClasses)
      throw std::runtime_error("the classes list gives a print no rows");
    // The classes lists show their parts.
    U::Services.ComposantesAffichees = [](std::uint8_t) { return true; };
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The three choices counted on the teachers, classes, groups and rooms
// lists, and on the students tab.
void BM_NombresDesChoix(benchmark::State& state) {
  Lycee& l = LeLycee();
  TCompositionAffichage composition;
  TCompositionAffichage* ancienne = WinAffichage::CompositionCourante();
  WinAffichage::DefinirCompositionCourante(&composition);
  struct Affichage {
    std::uint8_t groupe, onglet, liste, genre;
  };
  const Affichage affichages[] = {{3, 1, 2, U::GenreProfesseur},
                                  {3, 2, 3, U::GenreClasse},
                                  {3, 4, 5, U::GenreGroupe},
                                  {3, 5, 6, U::GenreSalle},
                                  {3, 3, 4, 255}};
  std::int64_t total = 0;
  for (auto _ : state)
    for (const Affichage& a : affichages) {
      WinAffichage::GroupeDeTravailCourant = a.groupe;
      WinAffichage::OngletCourant = a.onglet;
      composition.GenreListe = a.liste;
      WinAffichage::GenreRessourceAffichee = a.genre;
      for (std::uint8_t choix = 0; choix < 3; ++choix) total += U::NombreRessourcesAImprimer(choix);
    }
  benchmark::DoNotOptimize(total);
  state.counters["eleves"] = static_cast<double>(l.Base.Eleves.size());
  WinAffichage::GroupeDeTravailCourant = 0;
  WinAffichage::OngletCourant = 255;
  WinAffichage::DefinirCompositionCourante(ancienne);
}
BENCHMARK(BM_NombresDesChoix)->Unit(benchmark::kMillisecond);

// The whole year shown, printed period by period: the store of every
// period and every class once a period of its calendar.
void BM_PeriodesEtPagesDesClasses(benchmark::State& state) {
  Lycee& l = LeLycee();
  // Printed from the classes' tab of the data.
  WinAffichage::GroupeDeTravailCourant = 3;
  WinAffichage::OngletCourant = 2;
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  U::ChoixRessourcesImprimees = U::ChoixTout;
  U::ParPeriode = true;
  U::AnneeEntiere = false;
  std::size_t pages = 0;
  for (auto _ : state) {
    U::CreerPeriodesImprimees();
    U::RemplirPeriodesImprimees(U::GenreClasse, 0);
    std::vector<std::uint32_t> ressources, valeurs;
    U::ListeRessourcesAImprimer(ressources, valeurs, U::GenreClasse, U::FiltreAucun);
    pages = ressources.size();
  }
  U::LibererPeriodesImprimees();
  WinAffichage::GroupeDeTravailCourant = 0;
  WinAffichage::OngletCourant = 255;
  state.counters["classes"] = static_cast<double>(l.Base.Classes.size());
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PeriodesEtPagesDesClasses)->Unit(benchmark::kMillisecond);

}  // namespace
