// The list export on the generated lycée: its 2,000 students with their 50
// fields (their guardians among them) to separated text, under 0.5 s; its
// 160 teachers with their fields to dBase, under 0.3 s; its 2,500 courses
// with their 16 fields, deployed teacher by teacher over the whole year,
// under 1.5 s; the split of its complex courses and their compaction
// afterwards, under 2 s. Each cell is read from the current records the walk
// makes current, never searched for.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/text/ListeModules.h"
#include "exchange/text/WinExpor.h"
#include "exchange/text/WinImportExport.h"
#include "exchange/text/vclexpor.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

struct Ecole {
  generateur::TProgrammeDeBase Programme{Modules::Concatener({ModulesDBase(), ModulesEchangeTexte()})};
  generateur::TBaseGeneree Base;

  Ecole() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(7, Banc::Taille(generateur::Lycee(), generateur::College()), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
  }
};

// The component walking the records given, each made current by `aller`;
// the number of rows written.
std::int64_t Exporter(TFichierExport& e, const std::vector<std::uint32_t>& numeros,
                      bool (*aller)(std::uint32_t)) {
  std::size_t i = 0;
  std::int64_t lignes = 0;
  e.SurAccederAuPremier = [&](TFichierExport&) {
    i = 0;
    return !numeros.empty() && aller(numeros[0]) && ++lignes;
  };
  e.SurAvancer = [&](TFichierExport&) { return ++i < numeros.size() && aller(numeros[i]) && ++lignes; };
  WinExpor::NumeroLigneExport = 0;
  e.Executer(false);
  return lignes;
}

std::string Dossier() {
  const auto d = std::filesystem::temp_directory_path() / ("zem-bench-export-" + std::to_string(getpid()));
  std::filesystem::create_directories(d);
  return d.string() + "/";
}

template <std::size_t N>
void TousLesChamps(std::array<std::int16_t, N>& ordre) {
  std::iota(ordre.begin(), ordre.end(), std::int16_t{1});
}

void BM_ElevesEnTexteSepare(benchmark::State& state) {
  static Ecole ecole;
  auto& p = WinImportExport::ParametresImportExport();
  p.TypeFichier = 2;
  TousLesChamps(p.OrdreEleves);
  const std::string dossier = Dossier();
  std::int64_t lignes = 0;
  for (auto _ : state) {
    TFichierExport e;
    e.Repertoire = dossier;
    e.NomFichier = "EXP_ELEV.TXT";
    e.Separateur = "\t";
    WinExpor::DefinirColonnesEleves(e, 50);
    lignes = Exporter(e, ecole.Base.Eleves, &WinEleve::AllerAuEleve);
    if (e.Statut() != vclexpor::StatutFait) state.SkipWithError("the file was not written");
  }
  if (lignes != static_cast<std::int64_t>(ecole.Base.Eleves.size())) state.SkipWithError("a student is missing");
  state.counters["eleves"] = static_cast<double>(lignes);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ElevesEnTexteSepare)->Unit(benchmark::kMillisecond);

void BM_ProfesseursEnDBase(benchmark::State& state) {
  static Ecole ecole;
  auto& p = WinImportExport::ParametresImportExport();
  TousLesChamps(p.OrdreProfesseurs);
  p.TypeFichier = 0;
  const std::string dossier = Dossier();
  std::int64_t lignes = 0;
  for (auto _ : state) {
    TFichierExport e;
    e.Repertoire = dossier;
    e.NomFichier = "EXP_PROF.DBF";
    e.TypeExport = TFichierExport::TFormat::DbaseIII;
    WinExpor::DefinirColonnesProfesseurs(e, 40);
    lignes = Exporter(e, ecole.Base.Professeurs, &WinProfesseur::AllerAuProfesseur);
  }
  if (lignes != static_cast<std::int64_t>(ecole.Base.Professeurs.size())) state.SkipWithError("a teacher is missing");
  state.counters["professeurs"] = static_cast<double>(lignes);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ProfesseursEnDBase)->Unit(benchmark::kMillisecond);

// The courses' rows as the dialog's walk gives them: a row per teacher of
// a deployed course.
void BM_CoursDeployesEnTexte(benchmark::State& state) {
  static Ecole ecole;
  auto& p = WinImportExport::ParametresImportExport();
  p.TypeFichier = 2;
  p.CoursDeployes = 1;
  TousLesChamps(p.OrdreCours);
  WinExpor::SemainesExport = TypeDomaineHebdomadaire::Intervalle(1, 52);
  struct TRang {
    std::uint32_t Cours;
    std::int32_t Indice;
  };
  std::vector<TRang> rangs;
  for (std::uint32_t c : ecole.Base.Cours)
    if (WinCours::Unite().AllerA(c) && WinCours::Unite().Tampon()->Parente != WinCours::CoursPereDeFils)
      for (std::int32_t k = 1; k <= WinExpor::NombreLignesCoursCourant(); ++k) rangs.push_back({c, k});
  const std::string dossier = Dossier();
  std::int64_t lignes = 0;
  for (auto _ : state) {
    TFichierExport e;
    e.Repertoire = dossier;
    e.NomFichier = "EXP_CRS.TXT";
    e.Separateur = "\t";
    WinExpor::DefinirColonnesCours(e, 16);
    std::size_t i = 0;
    lignes = 0;
    const auto aller = [&] {
      if (i >= rangs.size()) return false;
      WinExpor::IndiceSousLigne = rangs[i].Indice;
      ++lignes;
      return WinCours::Unite().AllerA(rangs[i].Cours);
    };
    e.SurAccederAuPremier = [&](TFichierExport&) {
      i = 0;
      return aller();
    };
    e.SurAvancer = [&](TFichierExport&) {
      ++i;
      return aller();
    };
    WinExpor::NumeroLigneExport = 0;
    e.Executer(false);
    if (e.Statut() != vclexpor::StatutFait) state.SkipWithError("the file was not written");
  }
  if (lignes != static_cast<std::int64_t>(rangs.size())) state.SkipWithError("a course row is missing");
  state.counters["lignes"] = static_cast<double>(lignes);
  state.counters["cours"] = static_cast<double>(ecole.Base.Cours.size());
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_CoursDeployesEnTexte)->Unit(benchmark::kMillisecond);

// The courses of the base, the pieces the split made, and the courses after
// the compaction, which merges back the pieces that stay alike (a piece
// that lost a teacher stays apart). The split is made once on the lycée:
// one iteration, a second would find nothing to split.
void BM_DeployerPuisRecompacter(benchmark::State& state) {
  static Ecole ecole;
  const auto nombre = [] { return static_cast<double>(WinCours::Unite().NumerosDansLOrdre(WinCours::IndexTri).size()); };
  const double avant = nombre();
  double scindes = 0, apres = 0;
  for (auto _ : state) {
    WinExpor::DeployerCoursComplexes(1, 0);
    scindes = nombre() - avant;
    WinExpor::RecompacterCours();
    apres = nombre();
  }
  if (scindes <= 0) state.SkipWithError("no complex course was split");
  if (apres > avant + scindes) state.SkipWithError("the compaction made courses");
  state.counters["cours"] = avant;
  state.counters["apres"] = apres;
  state.counters["scindes"] = scindes;
}
BENCHMARK(BM_DeployerPuisRecompacter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
