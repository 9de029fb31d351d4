// Next year's planned classes of the generator's lycée (90 planned classes
// linked to its 12 formations of 15 subjects, one in three to two): a
// planned class linked to a formation and unlinked again, with its
// services and structures; an establishment duration of a relation changed
// and carried into the forecast services of its classes, the services of
// the planned classes and their structures, then given back. The planned
// classes' screens: their rows refilled and sorted by formations, the
// distribution table built, a class's services listed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "forecast/ui/WinAffClassePrev.h"
#include "forecast/ui/WinAffServiceClassePrev.h"
#include "forecast/ui/WinMefsClassesPrev.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace CM = WinRelationClassePrevMef;
namespace RM = WinRelationMatiereMEF;

struct Lycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::vector<std::uint32_t> Formations;
  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    generateur::TTaille college = generateur::College();
    college.Formations = 4;
    college.RelationsParFormation = 10;
    college.ClassesPrev = 12;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), college), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    WinMEF::Unite().Parcourir(WinMEF::IndexCodes, [this] {
      Formations.push_back(WinMEF::Unite().NumeroCourant());
      return false;
    });
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// A new planned class linked to a formation (its services and structures
// made), then unlinked (taken away again).
void BM_ClassePrevLieeAUneFormation(benchmark::State& state) {
  Lycee& l = LeLycee();
  NetBase::BaseCourante = 0;
  if (!WinClassePrev::CreerClassePrev("Banc")) {
    state.SkipWithError("the planned class was not made");
    return;
  }
  const std::uint32_t classe = WinClassePrev::Unite().NumeroCourant();
  const std::uint32_t mef = l.Formations.front();
  std::uint32_t services = 0;
  for (auto _ : state) {
    if (!CM::CreerRelationClassePrevMef(classe, mef, 24)) state.SkipWithError("not linked");
    services = 0;
    WinServiceClassePrev::ParcourirServicesClassePrevDeLaClassePrev(
        classe, [&services] { return ++services, false; }, false);
    if (CM::AllerALaRelationClassePrevMef(classe, mef)) CM::SupprimerRelationClassePrevMefCourante(false);
  }
  state.counters["services"] = static_cast<double>(services);
  state.counters["classesPrev"] = static_cast<double>(WinClassePrev::NombreDeClassesPrev());
  if (services == 0) state.SkipWithError("the linked class got no service");
  WinClassePrev::SupprimerClassePrev(classe);
}
BENCHMARK(BM_ClassePrevLieeAUneFormation)->Unit(benchmark::kMillisecond);

// The class duration of the relation with the most planned-class services,
// 1 h more and back, each change carried over.
void BM_DureeDUneRelationReportee(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  std::uint32_t relation = 0, mieux = 0;
  RM::ParcourirRelationsMatiereMEF(0, [&] {
    const TRelationMatiereMEF& r = *RM::Unite().Tampon();
    std::uint32_t n = 0;
    CM::ParcourirClassesPrevDuMEF(r.MEF, [&n] { return ++n, false; });
    if (!r.Desactivee && r.DureeClasseEtablissement != 0 && n > mieux) {
      mieux = n;
      relation = RM::Unite().NumeroCourant();
    }
    return false;
  });
  if (relation == 0) {
    state.SkipWithError("no relation of a planned class");
    return;
  }
  const std::uint32_t duree = RM::DureeClasseEtablissementRelationMatiereMEF(relation);
  bool plus = true;
  for (auto _ : state) {
    RM::ModifierDureeClasseEtablissementRelationMatiereMEF(relation, plus ? duree + 60 : duree);
    plus = !plus;
  }
  RM::ModifierDureeClasseEtablissementRelationMatiereMEF(relation, duree);
  state.counters["classesPrev"] = static_cast<double>(mieux);
  state.counters["servicesClassePrev"] =
      static_cast<double>(WinServiceClassePrev::NombreDeServicesClassePrev());
}
BENCHMARK(BM_DureeDUneRelationReportee)->Unit(benchmark::kMillisecond);

// The planned classes' list refilled and sorted by their formations.
void BM_ListeDesClassesPrevParFormations(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  TInfosAffichageClassePrev infos;
  infos.ModeTri = TInfosAffichageClassePrev::TriMef;
  for (auto _ : state) {
    infos.Remplir(0);
    benchmark::DoNotOptimize(infos.ClasseAuRang(1));
  }
  state.counters["lignes"] = static_cast<double>(infos.NombreLignes());
}
BENCHMARK(BM_ListeDesClassesPrevParFormations)->Unit(benchmark::kMillisecond);

// The distribution table: every formation, the head count of every planned
// class in it, the totals.
void BM_TableauDeRepartition(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  std::size_t classes = 0;
  for (auto _ : state) {
    TMefsClassesPrev t({}, 0);
    std::int32_t total = 0;
    for (const TLigneMefClassePrev& l : t.Lignes) total += t.EffectifTotalMEF(l);
    benchmark::DoNotOptimize(total);
    classes = t.ClassesConcernees().size();
  }
  state.counters["classesPrev"] = static_cast<double>(classes);
}
BENCHMARK(BM_TableauDeRepartition)->Unit(benchmark::kMillisecond);

// The services of the planned class that has the most, listed and keyed.
void BM_ServicesDUneClassePrev(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  std::uint32_t classe = 0, mieux = 0;
  WinClassePrev::Unite().Parcourir(0, [&] {
    const std::uint32_t c = WinClassePrev::Unite().NumeroCourant();
    std::uint32_t n = 0;
    WinServiceClassePrev::ParcourirServicesClassePrevDeLaClassePrev(c, [&n] { return ++n, false; }, true);
    if (n > mieux) {
      mieux = n;
      classe = c;
    }
    return false;
  });
  TInfosAffichageServiceClassePrev infos;
  infos.TypeTri = TInfosAffichageServiceClassePrev::TriEffectif;
  for (auto _ : state) {
    infos.ChargerClasse(classe);
    benchmark::DoNotOptimize(infos.Ligne(1));
  }
  state.counters["lignes"] = static_cast<double>(infos.NombreLignes());
}
BENCHMARK(BM_ServicesDUneClassePrev)->Unit(benchmark::kMillisecond);

}  // namespace
