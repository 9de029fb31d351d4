// Cost of the list of the SMS sent on the generator's collège, with 50,000
// messages over its school year (5,000 in the build for the counts) to its
// students and guardians: the rows and totals of the year built (goal:
// under 200 ms), a level applied (under 10 ms), the sort column changed in
// the flat list (under 50 ms), a month total closed and opened again
// (under 10 ms).

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "framework/Format.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSMS.h"
#include "publish/letters/ListeModules.h"
#include "publish/sms/ListeModules.h"
#include "publish/sms/WinAffSMSEnvoyes.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
using I = TInfosAffichageSMSEnvoyes;

const int NombreSMS = Banc::Taille(50'000, 5'000);

struct CollegeAvecSMS {
  generateur::TProgrammeDeBase Programme{Modules::Concatener({ModulesLettres(), ModulesSMS()})};
  generateur::TBaseGeneree Base;
  TDateTime Debut = 0, Fin = 0;

  CollegeAvecSMS() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, generateur::College(), Base, &erreur))
      throw std::runtime_error("the collège was not generated: " + erreur);
    const TypeInfosBase& b = WinPreference::InfosBaseCourante();
    Debut = b.DateDebutAnnee;
    Fin = b.DateFinAnnee;
    if (Base.Eleves.empty()) throw std::runtime_error("the collège has no student");
    // Spread over the year, one in five to a guardian, their costs varied.
    const double pas = (Fin - Debut) / NombreSMS;
    for (int i = 0; i < NombreSMS; ++i) {
      const bool responsable = i % 5 == 4 && !Base.Responsables.empty();
      const std::uint8_t genre = responsable ? WinSMS::GenreResponsable : WinSMS::GenreEleve;
      const std::uint32_t d = responsable
                                  ? Base.Responsables[static_cast<std::size_t>(i) % Base.Responsables.size()]
                                  : Base.Eleves[static_cast<std::size_t>(i) % Base.Eleves.size()];
      if (!WinSMS::CreerSMS(Format("B%09d", i), genre, d, Debut + pas * i, 0, "0612345678",
                            "Votre enfant était absent ce matin.") ||
          !WinSMS::ModifierStatutSMSCourant(0, "", 0.07 + 0.001 * (i % 20)))
        throw std::runtime_error("an SMS was not created");
    }
  }
};

CollegeAvecSMS& LeCollege() {
  static CollegeAvecSMS c;
  return c;
}

void BM_LignesDeLAnnee(benchmark::State& state) {
  CollegeAvecSMS& c = LeCollege();
  I infos;
  infos.SetNiveau(4);
  for (auto _ : state) infos.Remplir(c.Debut, c.Fin);
  if (infos.NombreLignesVisibles() < NombreSMS) state.SkipWithError("messages missing from the tree");
  state.counters["sms"] = NombreSMS;
  state.counters["lignes"] = infos.NombreLignesVisibles();
}
BENCHMARK(BM_LignesDeLAnnee)->Unit(benchmark::kMillisecond);

void BM_NiveauApplique(benchmark::State& state) {
  CollegeAvecSMS& c = LeCollege();
  I infos;
  infos.Remplir(c.Debut, c.Fin);
  std::uint8_t niveau = 1;
  for (auto _ : state) {
    niveau = niveau == 1 ? 4 : 1;
    infos.SetNiveau(niveau);
  }
  state.counters["lignes"] = infos.NombreLignesVisibles();
}
BENCHMARK(BM_NiveauApplique)->Unit(benchmark::kMillisecond);

void BM_ColonneDeTriChangee(benchmark::State& state) {
  CollegeAvecSMS& c = LeCollege();
  I infos;
  infos.Remplir(c.Debut, c.Fin);
  infos.SetNiveau(0);
  bool cout = false;
  for (auto _ : state) {
    cout = !cout;
    infos.SetColonneTri(cout ? I::ColCout : I::ColNomDest);
    // The first row of the new order, as the list asks for it.
    benchmark::DoNotOptimize(infos.AllerALaLigne(1));
  }
}
BENCHMARK(BM_ColonneDeTriChangee)->Unit(benchmark::kMillisecond);

void BM_MoisFermeEtOuvert(benchmark::State& state) {
  CollegeAvecSMS& c = LeCollege();
  I infos;
  infos.Remplir(c.Debut, c.Fin);
  infos.SetNiveau(4);
  const int avant = infos.NombreLignesVisibles();
  for (auto _ : state) infos.BasculerLigne(1);
  if (infos.NombreLignesVisibles() > avant) state.SkipWithError("the month opened beyond its rows");
}
BENCHMARK(BM_MoisFermeEtOuvert)->Unit(benchmark::kMillisecond);

}  // namespace
