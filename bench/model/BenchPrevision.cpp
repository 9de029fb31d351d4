// Next year's forecast tables of the generator's large lycée (1,400
// services of its classes with their sons and courses, 40 alignments with
// their subjects and teachers; 12 formations of 15 subjects, 180 relations,
// followed by its classes): the check of the forecast tables, the base read,
// written and checked, and the whole
// lycée merged into a copy of itself, which finds every forecast record
// there and adds none; then every service made again from the relations,
// a class linked to a formation with its services, and every structure
// made again from the relations.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "model/forecast/WinAffMEF.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "model/UniteTable.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

const char* const TablesPrevisionnelles[] = {
    "ALIGNEMENTPREVISIONNEL",        "ALIGNEMENTMATIEREPREVISIONNEL",
    "RELATIONALIGNEMENTMATIERE",     "SERVICEPREVISIONNEL",
    "RELATIONSERVICESPREVISIONNELS", "RELATIONCOURSSERVICEPREVISIONNEL",
    "COURSPREVISIONNEL",             "RELATIONSERVICEMATIEREMEF",
    "STRUCTUREPRV",                  "RELATIONSTRUCTUREMATIEREMEF",
    "RELATIONDISCIPLINESTRUCTUREPRV"};

struct Lycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::string Fichier =
      (std::filesystem::temp_directory_path() / "zem-bench-prevision.ZEM").string();
  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    // Sanitised and unoptimised, the whole lycée's merge takes minutes: the
    // collège with forecast services of its own goes through the same code.
    generateur::TTaille college = generateur::College();
    college.ServicesPrevisionnels = 150;
    college.AlignementsPrevisionnels = 6;
    college.Formations = 4;
    college.RelationsParFormation = 10;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), college), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!Programme.Enregistrer(Fichier)) throw std::runtime_error("the lycée was not written");
  }
  ~Lycee() {
    std::error_code erreur;
    std::filesystem::remove(Fichier, erreur);
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The forecast tables checked, without correcting nor telling.
void BM_VerifierLesTablesPrevisionnelles(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  bool correctes = true;
  for (auto _ : state)
    for (const char* nom : TablesPrevisionnelles)
      correctes = UniteTable::Trouver(nom)->VerifierTable(false, false) && correctes;
  if (!correctes) state.SkipWithError("a forecast table of the lycée fails its check");
  state.counters["services"] = WinServicePrevisionnel::NombreDeServicesPrevisionnels();
}
BENCHMARK(BM_VerifierLesTablesPrevisionnelles)->Unit(benchmark::kMillisecond);

// The whole lycée read from its file into another slot, written again and
// its forecast tables checked: what opening, saving and checking a base
// holding next year's services costs.
void BM_LireEnregistrerEtVerifier(benchmark::State& state) {
  Lycee& l = LeLycee();
  const std::string copie =
      (std::filesystem::temp_directory_path() / "zem-bench-prevision-copie.ZEM").string();
  bool correctes = true;
  for (auto _ : state) {
    l.Programme.Liberer(2);
    if (!l.Programme.Charger(l.Fichier, 2)) state.SkipWithError("copy not read");
    NetBase::BaseCourante = 2;
    if (!l.Programme.Enregistrer(copie)) state.SkipWithError("copy not written");
    for (const char* nom : TablesPrevisionnelles)
      correctes = UniteTable::Trouver(nom)->VerifierTable(false, false) && correctes;
  }
  state.counters["services"] = WinServicePrevisionnel::NombreDeServicesPrevisionnels();
  NetBase::BaseCourante = 0;
  std::error_code erreur;
  std::filesystem::remove(copie, erreur);
  if (!correctes) state.SkipWithError("a forecast table of the copy fails its check");
}
BENCHMARK(BM_LireEnregistrerEtVerifier)->Unit(benchmark::kMillisecond);

// The lycée merged into a copy of itself read from its file (the reading
// not counted): the forecast records all find themselves.
void BM_FusionnerDansSaCopie(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::uint32_t services = 0, alignements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    l.Programme.Liberer(2);
    if (!l.Programme.Charger(l.Fichier, 2)) state.SkipWithError("copy not read");
    state.ResumeTiming();
    TDonneesFusion donnees;
    if (!NetBase::Base(2)->Fusionner(NetBase::Base(0), 1, &donnees))
      state.SkipWithError("base not merged");
    NetBase::BaseCourante = 2;
    services = WinServicePrevisionnel::NombreDeServicesPrevisionnels();
    alignements = WinAlignementPrevisionnel::NombreDAlignementsPrevisionnels();
  }
  NetBase::BaseCourante = 0;
  if (services != WinServicePrevisionnel::NombreDeServicesPrevisionnels() ||
      alignements != WinAlignementPrevisionnel::NombreDAlignementsPrevisionnels())
    state.SkipWithError("the merge added forecast records");
  state.counters["services"] = services;
}
BENCHMARK(BM_FusionnerDansSaCopie)->Unit(benchmark::kMillisecond);

// Every service made again from the subject-formation relations (the
// services the generator drew without a formation go at the first turn).
// After the others: the lycée keeps only the services of its formations.
void BM_ReconstruireLesServices(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  bool fait = true;
  for (auto _ : state) fait = WinServicePrev::ReconstruireServicesPrevisionnels() && fait;
  if (!fait) state.SkipWithError("services not rebuilt");
  if (!UniteTable::Trouver("SERVICEPREVISIONNEL")->VerifierTable(false, false) ||
      !UniteTable::Trouver("RELATIONSERVICEMATIEREMEF")->VerifierTable(false, false))
    state.SkipWithError("the rebuilt services fail their check");
  state.counters["relations"] = WinRelationMatiereMEF::NombreDeRelationsMatiereMEF();
  state.counters["services"] = WinServicePrevisionnel::NombreDeServicesPrevisionnels();
}
BENCHMARK(BM_ReconstruireLesServices)->Unit(benchmark::kMillisecond);

// A class without a formation linked to one, as "Affecter un MEF" does it,
// getting its services (its unlinking, which takes them away, not counted).
void BM_LierUneClasseAUnMEF(benchmark::State& state) {
  Lycee& l = LeLycee();
  NetBase::BaseCourante = 0;
  std::uint32_t classe = 0;
  for (const std::uint32_t c : l.Base.Classes)
    if (!WinRelationClasseMEF::ParcourirMEFDeLaClasse(c, [] { return true; })) classe = c;
  if (classe == 0) {
    state.SkipWithError("no class without a formation");
    return;
  }
  const std::uint32_t avant = WinServicePrevisionnel::NombreDeServicesPrevisionnels();
  std::uint32_t services = 0;
  for (auto _ : state) {
    TListeSelectionMef choix({classe});
    choix.Selection(0).Etat = MefLieATout;
    if (!choix.Appliquer()) state.SkipWithError("class not linked");
    state.PauseTiming();
    services = WinServicePrevisionnel::NombreDeServicesPrevisionnels() - avant;
    choix.Selection(0).Etat = MefLieAAucun;
    choix.Appliquer();
    state.ResumeTiming();
  }
  if (services == 0) state.SkipWithError("the class got no service");
  state.counters["services"] = services;
}
BENCHMARK(BM_LierUneClasseAUnMEF)->Unit(benchmark::kMillisecond);

// Every structure of next year made from the formations' relations (the
// structures deleted before each turn, not counted).
void BM_CreerLesStructures(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  for (auto _ : state) {
    state.PauseTiming();
    while (WinStructurePRV::NombreDeStructuresPRV() != 0) {
      std::uint32_t premiere = 0;
      WinStructurePRV::ParcourirStructuresPRV(0, [&] {
        premiere = WinStructurePRV::Unite().NumeroCourant();
        return true;
      });
      if (premiere == 0 || !WinStructurePRV::SupprimerStructurePRV(premiere, false)) break;
    }
    state.ResumeTiming();
    WinStructurePRV::CreerStructuresPRV();
  }
  if (!UniteTable::Trouver("STRUCTUREPRV")->VerifierTable(false, false) ||
      !UniteTable::Trouver("RELATIONSTRUCTUREMATIEREMEF")->VerifierTable(false, false))
    state.SkipWithError("the structures made fail their check");
  state.counters["structures"] = WinStructurePRV::NombreDeStructuresPRV();
  state.counters["liens"] =
      WinRelationStructureMatiereMEF::NombreDeRelationsStructureMatiereMEF();
}
BENCHMARK(BM_CreerLesStructures)->Unit(benchmark::kMillisecond);

}  // namespace
