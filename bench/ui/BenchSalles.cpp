// The rooms list and the stale computed values on the large lycée of the
// generator (160 teachers, 100 rooms): 10,000 marks placed, the computed
// values of every teacher brought up to date after all were marked, the
// rows of the rooms list built with every resource stale, the list window's
// first paint with every resource stale, and a search of the rooms free for
// one hour over the year, alone (its answer checked against a count made
// from the rooms' courses and unavailabilities) and for one course.

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <array>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/noyau/ListeModulesApp.h"
#include "app/noyau/WinAffichage.h"
#include "bench/ui/BancListes.h"
#include "bench/ui/LyceeDesListes.h"
#include "framework/Modules.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "tests/generateur/SallesOccupees.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "ui/grids/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/resources/rooms/FicListeSalle.h"
#include "ui/resources/rooms/ListeModules.h"
#include "ui/resources/rooms/WinAffSalle.h"
#include "ui/resources/rooms/WinLibre.h"
#include "ui/skin/ListeModulesEcrans.h"
#include "ui/skin/XeSkinListe.h"

namespace {

using namespace zem;

bancs::TLyceeDesListes& LeLycee() { return bancs::LyceeDesListes(); }

void BM_DixMilleMarques(benchmark::State& state) {
  LeLycee();
  for (auto _ : state) {
    state.PauseTiming();
    WinMAJRessource::InitialiserMarques();
    state.ResumeTiming();
    for (std::uint32_t i = 0; i < 10000; ++i)
      WinMAJRessource::MarquerRessource(static_cast<std::uint8_t>(i % 5), 1 + (i * 7919u) % 2000);
  }
}
BENCHMARK(BM_DixMilleMarques)->Unit(benchmark::kMillisecond);

void BM_ValeursDeTousLesProfesseurs(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  for (auto _ : state) {
    state.PauseTiming();
    WinMAJRessource::MarquerRessourcesDuGenre(TGenreRessource::Professeur);
    state.ResumeTiming();
    for (std::uint32_t p : l.Base.Professeurs) {
      WinProfesseur::AllerAuProfesseur(p);
      benchmark::DoNotOptimize(WinProfesseur::OccupationPondereeProfesseurCourant());
    }
  }
  state.counters["professeurs"] = static_cast<double>(l.Base.Professeurs.size());
}
BENCHMARK(BM_ValeursDeTousLesProfesseurs)->Unit(benchmark::kMillisecond);

void BM_ListeSallesToutesMarquees(benchmark::State& state) {
  LeLycee();
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WinMAJRessource::MarquerToutesRessources();
    WinAffSalle::TSourceSalles source(WinAffSalle::ColonneNom, WinAffSalle::OptionSansDefaut);
    state.ResumeTiming();
    source.Actualiser();
    lignes = source.Nombre();
  }
  state.counters["salles"] = lignes;
}
BENCHMARK(BM_ListeSallesToutesMarquees)->Unit(benchmark::kMillisecond);

// The rooms list window shown for the first time after every resource was
// marked stale: its columns and rows made (each room's occupancy computed
// again) and its first page drawn. Target: under 100 ms.
void BM_PremierePeintureListeSalles(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  // The list shows the extracted rooms, as every room is once a base is
  // opened.
  for (std::uint32_t salle : l.Base.Salles) WinAffSalle::ExtraireSalle(salle, true);
  QImage image(800, 900, QImage::Format_RGB32);
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WinMAJRessource::MarquerToutesRessources();
    auto fiche = std::make_unique<TFicheListeSalles>();
    fiche->ListeSalles->setGeometry(0, 0, 800, 900);
    state.ResumeTiming();
    fiche->Actualiser(0);
    fiche->ListeSalles->render(&image);
    benchmark::DoNotOptimize(image.bits());
    state.PauseTiming();
    lignes = fiche->Lignes()->Nombre();
    fiche.reset();
    state.ResumeTiming();
  }
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_PremierePeintureListeSalles)->Unit(benchmark::kMillisecond);

void BM_SallesLibresUneHeure(benchmark::State& state) {
  LeLycee();
  WinLibre::TRechercheSalles r;
  r.Duree = 2;
  r.Hebdomadaire = state.range(0) != 0;
  r.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (auto _ : state) benchmark::DoNotOptimize(WinLibre::RechercherSallesLibres(r).A.data());
  // The answer against an independent count, for every room of one room
  // outside the room groups and every start of an hour.
  const WinLibre::TResultatsSalles res = WinLibre::RechercherSallesLibres(r);
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  std::size_t ecarts = 0, libres = 0;
  for (const std::uint32_t salle : LeLycee().Base.Salles) {
    if (WinSalle::NombreDOccurencesSalle(salle) > 1 ||
        WinRelationSalles::GroupeDeSallesDeLaSalle(salle) != 0)
      continue;
    const generateur::TOccupationSalle occ =
        generateur::OccupationDeLaSalle(salle, g.PlacesParSemaine);
    for (std::int32_t i = 0; i < g.PlacesParSemaine; ++i) {
      if (i % g.PlacesParJour > g.PlacesParJour - r.Duree) continue;
      const std::array<bool, 2> libre = generateur::LibreParMoitie(occ, i, r.Duree);
      const auto offerte = [&](std::uint8_t moitie) {
        const auto& v = res.Salles(i, moitie);
        return std::find(v.begin(), v.end(), salle) != v.end();
      };
      if (r.Hebdomadaire)
        ecarts += offerte(1) != (libre[0] && libre[1]) ? 1 : 0;
      else
        ecarts += (offerte(1) != libre[0] ? 1 : 0) + (offerte(2) != libre[1] ? 1 : 0);
      libres += libre[0] ? 1 : 0;
    }
  }
  if (ecarts != 0 || libres == 0)
    state.SkipWithError("the free rooms differ from the count made from the rooms' courses");
  state.counters["libres"] = static_cast<double>(libres);
}
BENCHMARK(BM_SallesLibresUneHeure)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same search made for one course of the base (its duration, week kind
// and weeks; only where the placement engine lets it go), as from the courses
// tab.
void BM_SallesLibresPourUnCours(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  std::uint32_t cours = 0;
  for (std::uint32_t c : l.Base.Cours)
    if (WinLibre::RefusDuCours({c}, TypeDomaineHebdomadaire::Intervalle(1, 52)) ==
        WinLibre::TRefusCours::Aucun) {
      cours = c;
      break;
    }
  if (cours == 0) throw std::runtime_error("no course to search for");
  const WinLibre::TRechercheSalles r =
      WinLibre::RechercheDuCours(cours, TypeDomaineHebdomadaire::Intervalle(1, 52));
  for (auto _ : state) benchmark::DoNotOptimize(WinLibre::RechercherSallesLibres(r).A.data());
  state.counters["salles"] = static_cast<double>(l.Base.Salles.size());
}
BENCHMARK(BM_SallesLibresPourUnCours)->Unit(benchmark::kMillisecond);

}  // namespace
