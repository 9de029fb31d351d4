// The blocks of the timetable pages of the generated lycée's classes: for
// each class and each day, its courses gathered and grouped, the lanes of
// each group's blocks given and the contents of each block built (under
// 400 ms for the 90 classes); a group of 20 overlapping courses laid out
// (under 1 ms).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;

struct Lycee {
  generateur::TProgrammeDeBase Programme{Modules::Concatener({ModulesDessin(), ModulesPages()})};
  generateur::TBaseGeneree Base;
  std::int32_t Places = 0;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    Places = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour;
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// Every day of every class: courses, groups, lanes and contents.
void BM_BlocsDesClasses(benchmark::State& state) {
  Lycee& l = LeLycee();
  U::GenreImprime = U::GenreClasse;
  U::PremierJour = 1;
  U::DernierJour = 7;
  U::PremierePlace = 0;
  U::FinPlaces = U::NombrePlaces = l.Places;
  std::int64_t contenus = 0;
  for (auto _ : state) {
    contenus = 0;
    for (std::uint32_t classe : l.Base.Classes) {
      U::RessourceImprimee = static_cast<std::int32_t>(classe);
      for (std::int32_t jour = 0; jour < 7; ++jour) {
        if (!U::CollecterCoursDuJour(jour)) continue;
        for (std::uint32_t g = 1; g <= Xi::NombreArticles(U::TableGroupesCours); ++g) {
          Xi::AllerAuRang(U::TableGroupesCours, 0, g);
          U::CreerBlocsJour();
          U::ConstruireBlocsDuGroupe();
          U::CreerContenusBlocs();
          for (std::uint32_t b = 1; b <= Xi::NombreArticles(U::TableBlocsJour); ++b) {
            Xi::AllerAuRang(U::TableBlocsJour, 1, b);
            U::ConstruireContenuBloc(U::TableBlocsJour->Cours);
          }
          contenus += Xi::NombreArticles(U::TableContenusBlocs);
        }
      }
    }
  }
  if (contenus == 0) state.SkipWithError("no block was built");
  state.counters["classes"] = static_cast<double>(l.Base.Classes.size());
  state.counters["contenus"] = static_cast<double>(contenus);
  U::LibererContenusBlocs();
  U::LibererBlocsJour();
  U::LibererGroupesCours();
  U::LibererCoursDuJour();
  U::RessourceImprimee = 0;
}
BENCHMARK(BM_BlocsDesClasses)->Unit(benchmark::kMillisecond);

// Twenty courses from the day's first place, two to four places long:
// their lanes, widening and time marks.
void BM_GroupeDeVingtCours(benchmark::State& state) {
  Lycee& l = LeLycee();
  U::PremierJour = 1;
  U::DernierJour = 7;
  U::PremierePlace = 0;
  U::FinPlaces = U::NombrePlaces = l.Places;
  std::uint32_t colonnes = 0;
  for (auto _ : state) {
    U::CreerBlocsJour();
    for (std::uint32_t i = 0; i < 20; ++i) {
      U::TBlocJour b{};
      b.Cours = i + 1;
      b.Debut = 0;
      b.Longueur = static_cast<std::int32_t>(2 + i % 3);
      b.Alternance = static_cast<std::uint8_t>(i % 3);
      b.Colonnes = 20;
      b.Colonne = i;
      b.Largeur = 1;
      *U::TableBlocsJour = b;
      Xi::Inserer(U::TableBlocsJour);
    }
    U::AttribuerColonnes();
    U::MarquerHoraires();
    Xi::AllerAuRang(U::TableBlocsJour, 1, 1);
    colonnes = U::TableBlocsJour->Colonnes;
  }
  if (colonnes != 20) state.SkipWithError("the twenty courses do not take twenty lanes");
  U::LibererBlocsJour();
}
BENCHMARK(BM_GroupeDeVingtCours)->Unit(benchmark::kMicrosecond);

}  // namespace
