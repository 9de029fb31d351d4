// Deleting the imported students of a generated lycée one by one, each
// deletion reaching through their indexes the base's students that come
// from it, its options and its groups: 2,000 GEP students, the lycée's
// students pointing to them, each with a set of guardians and an option,
// 300 of them in a GEP group. A new base is filled, untimed, before each
// pass.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiereGEP.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

// A fixed seed, so each pass fills its base from the same generator input and passes can be
// compared.
constexpr std::uint64_t kGraine = 2026;
const std::uint32_t kElevesGEP = Banc::Taille(2000u, 200u);
// The first kDansUnGroupe students created join the group. The value has to stay at or below
// kElevesGEP for the count of group links to match it.
const std::uint32_t kDansUnGroupe = Banc::Taille(300u, 30u);

// The lycée with its GEP students; their numbers.
std::vector<std::uint32_t> NouvelleBase(generateur::TProgrammeDeBase& programme) {
  programme.NouvelleBase(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  const generateur::TTaille taille =
      Banc::PourLesComptes ? generateur::College() : generateur::Lycee();
  if (!generateur::Generer(kGraine, taille, base, &erreur))
    throw std::runtime_error("the school was not generated: " + erreur);
  // The row is filled in the unit's own buffer and the insertion, which takes no argument, stores
  // it. NumeroCourant then gives its number, so it has to be read before another subject becomes
  // current.
  TMatiereGEP* m = WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(*m);
  m->Code = "0613";
  if (!WinMatiereGEP::InsererMatiereGEPCourante())
    throw std::runtime_error("no GEP subject");
  const std::uint32_t matiere = WinMatiereGEP::Unite().NumeroCourant();
  TGroupeGEP& g = *WinGroupeGEP::Unite().Tampon();
  WinGroupeGEP::InitialiserGroupeGEP(g);
  g.Nom = "G1";
  if (!WinGroupeGEP::InsererGroupeGEPCourant()) throw std::runtime_error("no GEP group");
  const std::uint32_t groupe = WinGroupeGEP::Unite().NumeroCourant();
  std::vector<std::uint32_t> eleves;
  for (std::uint32_t i = 0; i < kElevesGEP; ++i) {
    // The key 1000 + i differs for each student, so no two of them share a set of guardians.
    if (!WinResponsablesEleveGEP::CreerResponsablesEleveGEP(1000 + i))
      throw std::runtime_error("no set of guardians");
    TEleveGEP* e = WinEleveGEP::Unite().Tampon();
    WinEleveGEP::InitialiserEleveGEP(*e);
    e->Nom = "ELEVE" + std::to_string(i);
    e->Prenom = "Prenom";
    // The dates repeat after 365 students: student 365 gets the date of student 0, but their names
    // and numbers still differ.
    e->Date = 40000.0 + i % 365;
    e->NumeroDansEtablissement = std::to_string(10000 + i);
    // Takes the set created at the top of this pass, which is still the current row of its unit;
    // creating another set in between would attach the wrong one.
    e->ResponsablesEleveGEP = WinResponsablesEleveGEP::Unite().NumeroCourant();
    if (!WinEleveGEP::InsererEleveGEPCourant()) throw std::runtime_error("no GEP student");
    const std::uint32_t eleve = WinEleveGEP::Unite().NumeroCourant();
    eleves.push_back(eleve);
    // The && makes the group link only for the first kDansUnGroupe students. With 2,000 students
    // and 300 in the group, 2,300 links exist before the deletions.
    if (!WinRelationMatiereEleveGEP::CreerRelationMatiereEleveGEP(1, eleve, matiere) ||
        (i < kDansUnGroupe && !WinRelationGroupeEleveGEP::CreerRelationGroupeEleveGEP(eleve, groupe)))
      throw std::runtime_error("no link");
    // GEP students beyond the number of generated ones simply have no student of the base pointing
    // to them.
    if (i < base.Eleves.size() && !WinEleve::ModifierEleveGEPEleve(base.Eleves[i], eleve))
      throw std::runtime_error("no student from it");
  }
  return eleves;
}

void BM_SupprimerLesElevesGEP(benchmark::State& state) {
  generateur::TProgrammeDeBase programme;
  std::int64_t supprimes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::uint32_t> eleves = NouvelleBase(programme);
    state.ResumeTiming();
    // Walks a list of numbers taken beforehand, so the deletions do not disturb the loop. A
    // refused deletion is not counted and shows up in the final comparison.
    for (const std::uint32_t e : eleves)
      if (WinEleveGEP::SupprimerEleveGEP(e, false)) ++supprimes;
    state.PauseTiming();
    if (WinRelationMatiereEleveGEP::NombreDeRelationsMatiereEleveGEP() +
            WinRelationGroupeEleveGEP::NombreDeRelationsGroupeEleveGEP() !=
        0)
      state.SkipWithError("a link of a deleted student is left");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(supprimes);
  // Each pass has to delete every student it created: for one pass of 2,000, the total must be
  // exactly 2,000.
  if (supprimes != static_cast<std::int64_t>(kElevesGEP) * state.iterations())
    state.SkipWithError("a GEP student was not deleted");
}
// One pass is fixed, because each further one would generate and fill a whole base again outside
// the timing.
BENCHMARK(BM_SupprimerLesElevesGEP)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
