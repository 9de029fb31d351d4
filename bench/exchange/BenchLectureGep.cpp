// The GEP folder of the generated lycée (160 teachers, 90 divisions, the
// services of 2,500 courses) read for a new base, its staging tables emptied
// first as every reading does: under 3 s; its students read again for an
// update of the students (every student recognised, through the indexes of
// the staged students): under 2 s; and the catalogue of its files built for
// each operation: under 20 ms. A reading that stages nothing, or a second
// one that stages other counts, is an error. Once the folder and its
// students are staged, the rows of the class correspondence filled from its
// divisions, as the window does when it opens: under 50 ms; rows that are
// not one per division, or whose head counts do not add up to the staged
// students of a division, are an error.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/exchange/LyceeGepBanc.h"
#include "exchange/gep/import/conversion/WinCorrespondanceClasse.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/Xi.h"
#include "tests/generateur/DossierGep.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace G = GEPdeDBF;

std::vector<TUniteTable*> TablesGEP() {
  return {&WinMatiereGEP::Unite(),      &WinProfesseurGEP::Unite(),         &WinGroupeGEP::Unite(),
          &WinDivisionGEP::Unite(),     &WinSalleGEP::Unite(),              &WinServiceGEP::Unite(),
          &WinRelationGroupeDivisionGEP::Unite(), &WinMEFGEP::Unite(),      &WinRelationDivisionMEFGEP::Unite(),
          &WinRelationMatiereMEFGEP::Unite()};
}

std::vector<std::uint32_t> Comptes() {
  std::vector<std::uint32_t> n;
  for (TUniteTable* u : TablesGEP()) n.push_back(u->Nombre());
  return n;
}

struct Dossier {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::filesystem::path Chemin =
      std::filesystem::temp_directory_path() / ("zem-bench-lecture-gep-" + std::to_string(getpid()));

  Dossier() {
    Programme.NouvelleBase(0);
    DBase::Initialiser();
    G::Initialiser();
    // The formations are those of a collège: at the counts' size only.
    Banc::EcrireLyceeGep(Chemin.string(), Base);
    GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
  }
  ~Dossier() {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
};

Dossier& LeDossier() {
  static Dossier d;
  return d;
}

void BM_LectureGepDuLyceePourUneNouvelleBase(benchmark::State& state) {
  Dossier& d = LeDossier();
  GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
  std::vector<std::uint32_t> premiers;
  for (auto _ : state) {
    if (!G::ConstruireCatalogueGEP(d.Chemin.string(), true) || !G::LireFichiersGEP()) {
      state.SkipWithError("the reading stopped");
      break;
    }
    state.PauseTiming();
    const auto comptes = Comptes();
    if (premiers.empty()) premiers = comptes;
    if (comptes != premiers || comptes.front() == 0) state.SkipWithError("the readings stage other counts");
    state.ResumeTiming();
  }
  if (!premiers.empty()) {
    state.counters["matieres"] = premiers[0];
    state.counters["professeurs"] = premiers[1];
    state.counters["divisions"] = premiers[3];
    state.counters["services"] = premiers[5];
  }
  state.counters["eleves"] = static_cast<double>(d.Base.Eleves.size());
}
BENCHMARK(BM_LectureGepDuLyceePourUneNouvelleBase)->Unit(benchmark::kMillisecond);

// The students' update read once, untimed, to stage them; then each pass
// reads them again and must recognise every one of them.
void BM_LectureGepDesElevesDuLycee(benchmark::State& state) {
  Dossier& d = LeDossier();
  GEPStruc::OperationGEP = GEPStruc::OperationEleves;
  const auto lire = [&] { return G::ConstruireCatalogueGEP(d.Chemin.string(), true) && G::LireFichiersGEP(); };
  const auto comptes = [] {
    return std::vector<std::uint32_t>{WinEleveGEP::Unite().Nombre(), WinRelationMatiereEleveGEP::Unite().Nombre(),
                                      WinRelationGroupeEleveGEP::Unite().Nombre()};
  };
  if (!lire()) state.SkipWithError("the first reading stopped");
  const std::vector<std::uint32_t> premiers = comptes();
  if (premiers.front() == 0) state.SkipWithError("no student was staged");
  for (auto _ : state) {
    if (!lire()) {
      state.SkipWithError("the reading stopped");
      break;
    }
    state.PauseTiming();
    if (comptes() != premiers) state.SkipWithError("a student read again was not recognised");
    state.ResumeTiming();
  }
  state.counters["eleves_gep"] = premiers[0];
  state.counters["options"] = premiers[1];
  state.counters["groupes"] = premiers[2];
  GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
}
BENCHMARK(BM_LectureGepDesElevesDuLycee)->Unit(benchmark::kMillisecond);

void BM_CatalogueGepDuLycee(benchmark::State& state) {
  Dossier& d = LeDossier();
  const std::uint8_t operations[] = {1, 2, 4, 8, 16, 32, 64};
  for (auto _ : state)
    for (const std::uint8_t o : operations) {
      GEPStruc::OperationGEP = o;
      if (!G::ConstruireCatalogueGEP(d.Chemin.string(), true)) state.SkipWithError("no catalogue");
    }
  GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
  G::ConstruireCatalogueGEP(d.Chemin.string(), true);
  state.counters["fichiers"] = G::NombreFichiersTrouves();
  if (G::NombreFichiersTrouves() == 0) state.SkipWithError("no file found");
}
BENCHMARK(BM_CatalogueGepDuLycee)->Unit(benchmark::kMillisecond);

void BM_LignesCorrespondanceClasseDuLycee(benchmark::State& state) {
  Dossier& d = LeDossier();
  for (const std::uint8_t o : {GEPStruc::OperationPrevisionnel, GEPStruc::OperationEleves}) {
    GEPStruc::OperationGEP = o;
    if (!G::ConstruireCatalogueGEP(d.Chemin.string(), true) || !G::LireFichiersGEP()) {
      state.SkipWithError("the reading stopped");
      GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
      return;
    }
  }
  GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
  std::uint32_t divisions = 0;
  std::int32_t eleves = 0;
  for (Xi::TCurseurXi c(WinDivisionGEP::Unite().Handle(), 0); c.Suivant();)
    if (const auto* v = static_cast<const TDivisionGEP*>(c.Article()); !v->Partie && !v->Traite) ++divisions;
  for (Xi::TCurseurXi c(WinEleveGEP::Unite().Handle(), 0); c.Suivant();)
    if (const std::uint32_t dv = static_cast<const TEleveGEP*>(c.Article())->DivisionGEP;
        dv != 0 && !WinDivisionGEP::PartieDivisionGEP(dv))
      ++eleves;
  std::uint32_t lignes = 0, proposees = 0;
  std::int32_t effectif = 0;
  for (auto _ : state) {
    WinCorrespondanceClasse::TLignesCorrespondanceClasse l;
    WinCorrespondanceClasse::RemplirLignes(l);
    state.PauseTiming();
    lignes = l.Nombre();
    proposees = 0;
    effectif = 0;
    for (const TLigneCorrespondanceClasse& r : l.Lignes()) {
      if (r.Action == WinCorrespondanceClasse::Associer) ++proposees;
      effectif += r.EffectifGEP;
    }
    state.ResumeTiming();
  }
  if (divisions == 0 || lignes != divisions) state.SkipWithError("not one row per division");
  if (effectif != eleves) state.SkipWithError("the rows' head counts are not the staged students'");
  state.counters["lignes"] = lignes;
  state.counters["proposees"] = proposees;
  state.counters["eleves"] = eleves;
}
BENCHMARK(BM_LignesCorrespondanceClasseDuLycee)->Unit(benchmark::kMillisecond);

}  // namespace
