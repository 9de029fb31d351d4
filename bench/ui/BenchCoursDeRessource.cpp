// The courses of a resource and the teaching teams on the large lycée of the
// generator: the rows of all 160 teachers built at level 3, a change of
// level over those rows, 500 course rows selected, the teaching team of
// every class, and groups generated for every course of a copy of the base.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/ui/LyceeDesListes.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "ui/resources/classes/WinAffEquipePedagogique.h"
#include "store/NetBase.h"
#include "ui/resources/courses/WinAffCoursDeRessource.h"
#include "ui/courses/WinGroup.h"

namespace {

using namespace zem;
namespace CR = WinAffCoursDeRessource;

std::vector<CR::TRessourceSelectionnee> TousLesProfesseurs() {
  std::vector<CR::TRessourceSelectionnee> v;
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  WinProfesseur::Unite().Parcourir(0, [&] {
    if (WinProfesseur::Unite().NumeroCourant() != parDefaut)
      v.push_back({0, WinProfesseur::Unite().NumeroCourant()});
    return false;
  });
  return v;
}

void BM_CoursDeTousLesProfesseursNiveau3(benchmark::State& state) {
  bancs::LyceeDesListes();
  const auto selection = TousLesProfesseurs();
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  TableCoursRessource table;
  for (auto _ : state)
    CR::ConstruireLignes(selection, CR::ListeProfesseurs, table, WinDomaine::AnneeComplete, 0);
  state.counters["professeurs"] = static_cast<double>(selection.size());
  state.counters["lignes"] = static_cast<double>(table.Lignes.size());
}
BENCHMARK(BM_CoursDeTousLesProfesseursNiveau3)->Unit(benchmark::kMillisecond);

void BM_ChangementDeNiveau(benchmark::State& state) {
  bancs::LyceeDesListes();
  TableCoursRessource table;
  CR::ConstruireLignes(TousLesProfesseurs(), CR::ListeProfesseurs, table,
                       WinDomaine::AnneeComplete, 0);
  std::int32_t niveau = 1;
  std::size_t visibles = 0;
  for (auto _ : state) {
    niveau = niveau == 1 ? 3 : 1;
    CR::ChangerNiveau(table, niveau);
    visibles = CR::LignesVisibles(table).size();
  }
  state.counters["lignes"] = static_cast<double>(visibles);
}
BENCHMARK(BM_ChangementDeNiveau)->Unit(benchmark::kMillisecond);

// The first 500 course rows of the teachers' tree at level 3 selected: the
// course summary made of them, their occupations computed.
void BM_CinqCentsLignesDeCoursSelectionnees(benchmark::State& state) {
  bancs::LyceeDesListes();
  TableCoursRessource table;
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  CR::ConstruireLignes(TousLesProfesseurs(), CR::ListeProfesseurs, table,
                       WinDomaine::AnneeComplete, 0);
  const std::vector<std::uint32_t> visibles = CR::LignesVisibles(table);
  std::vector<int> rangees;
  for (std::size_t r = 0; r < visibles.size() && rangees.size() < 500; ++r)
    if (table.Lignes[visibles[r]].EstCours()) rangees.push_back(static_cast<int>(r));
  if (rangees.size() < 500) {
    state.SkipWithError("fewer than 500 course rows");
    return;
  }
  for (auto _ : state) CR::SelectionnerCoursDesLignes(table, visibles, rangees);
  state.counters["cours"] = static_cast<double>(WinRubri::SelectionCourante().Cours.Nombre);
  WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
}
BENCHMARK(BM_CinqCentsLignesDeCoursSelectionnees)->Unit(benchmark::kMillisecond);

void BM_EquipesPedagogiquesDeToutesLesClasses(benchmark::State& state) {
  bancs::LyceeDesListes();
  std::vector<std::uint32_t> classes;
  const std::uint32_t parDefaut = WinClasse::Unite().NumeroParDefaut();
  WinClasse::Unite().Parcourir(0, [&] {
    if (WinClasse::Unite().NumeroCourant() != parDefaut)
      classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    lignes = 0;
    for (const std::uint32_t c : classes) {
      TInfosAffichageListeEquipePedagogique equipe(2, c, false, WinDomaine::AnneeComplete);
      lignes += equipe.NombreLignes();
    }
  }
  state.counters["classes"] = static_cast<double>(classes.size());
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_EquipesPedagogiquesDeToutesLesClasses)->Unit(benchmark::kMillisecond);

// Groups generated for every course of the lycée that needs one. The
// generation changes the courses, so it runs on a copy read from a file
// (the reading not counted), the lycée the other benchmarks read untouched.
void BM_GroupesGeneresSurLesCoursDuLycee(benchmark::State& state) {
  bancs::TLyceeDesListes& l = bancs::LyceeDesListes();
  const std::string fichier =
      (std::filesystem::temp_directory_path() / "zem-bench-groupes.ZEM").string();
  if (!l.Programme.Enregistrer(fichier)) {
    state.SkipWithError("the lycée was not written");
    return;
  }
  std::uint32_t avant = 0, apres = 0;
  for (auto _ : state) {
    state.PauseTiming();
    l.Programme.Liberer(2);
    if (!l.Programme.Charger(fichier, 2)) state.SkipWithError("copy not read");
    NetBase::BaseCourante = 2;
    avant = WinGroupe::NombreDeGroupes();
    state.ResumeTiming();
    WinGroup::GenererGroupes(false, false, false);
    apres = WinGroupe::NombreDeGroupes();
    NetBase::BaseCourante = 0;
  }
  l.Programme.Liberer(2);
  NetBase::BaseCourante = 0;
  std::error_code erreur;
  std::filesystem::remove(fichier, erreur);
  if (apres <= avant) state.SkipWithError("no group generated");
  state.counters["groupes"] = static_cast<double>(apres - avant);
  state.counters["cours"] = static_cast<double>(l.Base.Cours.size());
}
BENCHMARK(BM_GroupesGeneresSurLesCoursDuLycee)->Unit(benchmark::kMillisecond);

}  // namespace
