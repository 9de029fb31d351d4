// The generated lycée's GEP folder (160 teachers, 90 divisions, the services
// of 2,500 courses) made into a new base as "Construire une base" does it,
// headless: the reading into the staging tables and their conversion, under
// 20 s; and the students' update of its 2,000 students with their guardians
// once they are in the base, under 5 s. A build that makes other counts of
// courses than the first, or an update that finds a student changed, is an
// error.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/exchange/LyceeGepBanc.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/ListeModules.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "tests/generateur/DossierGep.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace G = GEPdeDBF;

std::vector<Modules::TModule> ModulesDuBanc() {
  return Modules::Concatener({ModulesCorrespondancesGEP(), ModulesConversionGEP()});
}

std::string DernierMessage;

struct Dossier {
  generateur::TProgrammeDeBase Programme{ModulesDuBanc()};
  generateur::TBaseGeneree Base;
  std::filesystem::path Chemin =
      std::filesystem::temp_directory_path() / ("zem-bench-conversion-gep-" + std::to_string(getpid()));

  Dossier() {
    Programme.NouvelleBase(0);
    DBase::Initialiser();
    G::Initialiser();
    // No question stops a run; the last message tells the update's count.
    VclDialogue::DefinirProcAfficherMessage([](bool, const std::string& texte, const std::string&, std::uint8_t,
                                               TBoutonsMessage, QWidget*, std::int32_t, std::int32_t, std::int32_t,
                                               bool) {
      DernierMessage = texte;
      return mrNo;
    });
    Banc::EcrireLyceeGep(Chemin.string(), Base);
  }
  ~Dossier() {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }

  // A new base of an hour a place, as the import window asks its grid.
  void NouvelleBase() {
    Programme.NouvelleBase(0);
    WinPreference::InfosBaseCourante().PlacesParHeure = 1;
  }
  bool Lire(std::uint8_t operation) {
    GEPStruc::OperationGEP = operation;
    std::uint32_t etablissement = 0;
    return G::ConstruireCatalogueGEP(Chemin.string(), true) && G::EtablissementDeLImport(Chemin.string(), etablissement, 0) &&
           G::LireFichiersGEP();
  }
};

Dossier& LeDossier() {
  static Dossier d;
  return d;
}

void BM_ConstruireUneBaseDuLyceeDepuisGEP(benchmark::State& state) {
  Dossier& d = LeDossier();
  double premiers = -1, professeurs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    d.NouvelleBase();
    state.ResumeTiming();
    if (!d.Lire(GEPStruc::OperationPrevisionnel)) {
      state.SkipWithError("the reading stopped");
      break;
    }
    ZemDeGEP::ConstruireBaseDepuisGEP();
    state.PauseTiming();
    const double cours = WinCours::NombreDeCours();
    professeurs = WinProfesseur::NombreDeProfesseurs();
    if (premiers < 0) premiers = cours;
    if (cours != premiers || cours == 0) state.SkipWithError("the builds make other counts of courses");
    state.ResumeTiming();
  }
  state.counters["cours"] = premiers;
  state.counters["professeurs"] = professeurs;
  state.counters["services"] = WinServiceGEP::NombreDeServicesGEP();
}
BENCHMARK(BM_ConstruireUneBaseDuLyceeDepuisGEP)->Unit(benchmark::kMillisecond);

// The students imported once, untimed, then their update read; each pass
// updates them and must find nothing changed.
void BM_MiseAJourDesElevesDuLyceeDepuisGEP(benchmark::State& state) {
  Dossier& d = LeDossier();
  d.NouvelleBase();
  if (!d.Lire(GEPStruc::OperationPrevisionnel)) state.SkipWithError("the reading stopped");
  ZemDeGEP::ConstruireBaseDepuisGEP();
  WinPreference::InfosBaseCourante().GererEleves = 1;
  if (!d.Lire(GEPStruc::OperationNouveauxEleves)) state.SkipWithError("the students' reading stopped");
  ZemDeGEP::MettreAJourElevesDepuisGEP();
  if (!d.Lire(GEPStruc::OperationEleves)) state.SkipWithError("the students' reading stopped");
  ZemDeGEP::MettreAJourElevesDepuisGEP();
  for (auto _ : state) {
    ZemDeGEP::MettreAJourElevesDepuisGEP();
    state.PauseTiming();
    if (DernierMessage != Traduction::Traduire("ZemDeGEPAucunEleveMisAJour"))
      state.SkipWithError("an update found a student changed");
    state.ResumeTiming();
  }
  state.counters["eleves"] = WinEleve::NombreDEleves();
  state.counters["responsables"] = WinResponsable::NombreDeResponsables();
  if (WinEleve::NombreDEleves() == 0) state.SkipWithError("no student");
  GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
}
BENCHMARK(BM_MiseAJourDesElevesDuLyceeDepuisGEP)->Unit(benchmark::kMillisecond);

}  // namespace
